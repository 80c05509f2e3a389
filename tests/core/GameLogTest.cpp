// The game log: what it records against the engine's own doings, how undo and
// restore cut or renew it, and the review told from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Scenario.h"
#include "model/Texts.h"
#include "rules/GameReview.h"

namespace tarvik::testing {
namespace {

namespace fs = std::filesystem;

// Both sides of the swap comparison pass through here, so cards are matched as English short names
// such as 10♣ and a failed check prints readable lists. The suit sign takes three bytes in UTF-8,
// so that name needs six bytes with its end mark.
std::string Short(unsigned char code) {
  char out[16];
  CardShort(1, CardOfCode(code), out, sizeof out);
  return out;
}

// A card is turned into its code and back before it is named, so the engine's cards take the same
// path as the codes read from the log. The calls Code(Plain) further down pass a game kind, not a
// card, and resolve to another overload.
std::string Code(const TCard& c) { return Short(CardCode(c)); }

// Collects what BuildReview hands out line by line, in order. All() puts a line break after every
// line, the last one included, so an expected text compared with it must end in one too.
struct Lines : ReviewSink {
  std::vector<ReviewLine> lines;
  void Line(const ReviewLine& line) override { lines.push_back(line); }
  std::string All() const {
    std::string s;
    for (const ReviewLine& l : lines) s += std::string(l.text) + "\n";
    return s;
  }
};

// A whole game against the sharper played by a seeded player; after every action the cheat
// cards the engine added are collected, and at the end compared with the swaps of the log.
class SharperGames : public ::testing::TestWithParam<int> {};

// The two lists come from different sources: one from changes seen in CheatList after each action,
// the other from SharperSwaps on the finished log. Vectors are compared in order, so a swap that
// is missing, doubled or out of turn fails the test.
TEST_P(SharperGames, TheLogHoldsExactlyTheSwapsTheEngineMade) {
  Scenario t(Plain, Variant::ThrowUp, Sharper);
  // The level goes into the running state and into the stored settings alike, so the two agree
  // whichever the engine reads.
  t.s.LevelSharper = GetParam();
  t.game.StoreSetting("LevelSharper", GetParam());
  t.clock.advance = true;
  // The standard fixes the output of mt19937, and the rolls use a plain remainder instead of a
  // library distribution, so each level replays the same rolls with any standard library.
  std::mt19937 rng(7 + GetParam());
  auto roll = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };

  int totalSwaps = 0;
  for (int game = 0; game < 30; ++game) {
    t.game.NewDeal();
    // Read after NewDeal, so the loop stops only at an end reached by the actions below. The limit
    // of 4000 actions turns a game that never ends into a failure instead of a hang.
    const int ended = t.s.GamesEnded;
    std::vector<std::string> engine;
    for (int action = 0; action < 4000 && t.s.GamesEnded == ended; ++action) {
      // The list is copied before the action, since an entry can be recognised as new only against
      // its former value.
      TCard before[5];
      std::copy(std::begin(t.s.CheatList), std::end(t.s.CheatList), before);
      // Entries below this count were collected after earlier actions. The comparison starts here,
      // so they are not collected twice.
      const int count = t.s.CheatCount;
      // With cards in hand, two actions in three click a random card, and a quarter of those
      // clicks use the right button; the rest press the move button. The count is tested first
      // because roll(0) would divide by zero.
      if (t.s.PlayerCount > 0 && roll(3) != 0) {
        const auto [x, y] = CardPoint(t.game, roll(t.s.PlayerCount));
        t.game.ClickCard(roll(4) == 0 ? RightButton : LeftButton, x, y);
      } else {
        t.game.MoveButtonClick();
      }
      // A card cheated with is never used again, so every changed entry is a new cheat.
      for (int k = count; k < 5; ++k)
        if (t.s.CheatList[k].Suit != before[k].Suit || t.s.CheatList[k].Rank != before[k].Rank)
          engine.push_back(Code(t.s.CheatList[k]));
    }
    ASSERT_NE(t.s.GamesEnded, ended) << "game " << game << " did not end";
    // The finished game is read from LastGameLog, because the live Log may already belong to the
    // next deal.
    const GameLog& log = t.game.LastGameLog();
    ASSERT_TRUE(log.Ended());
    unsigned char in[8], out[8];
    // The result is a count of swaps and the arrays hold eight, so the loop below also stops at 8
    // and never reads past them.
    const int n = SharperSwaps(log, in, out, 8);
    std::vector<std::string> logged;
    for (int k = 0; k < n && k < 8; ++k) {
      logged.push_back(Short(in[k]));
      // A swap that gave and took the same card would be no swap, so the two codes must differ.
      EXPECT_NE(in[k], out[k]);
    }
    EXPECT_EQ(logged, engine) << "game " << game;
    totalSwaps += n;
  }
  // Empty lists on both sides would also be equal. At least four swaps over the 30 games show that
  // the comparison had something to compare.
  EXPECT_GT(totalSwaps, 3) << "too few swaps to test";
}

INSTANTIATE_TEST_SUITE_P(Levels, SharperGames, ::testing::Values(0, 1));

TEST(GameLog, ADealRecordsBothHandsTheTrumpAndEveryMoveUpToTheResult) {
  Scenario t(Plain, Variant::ThrowUp, Professional);
  t.game.NewDeal();
  const GameLog& log = t.game.Log;
  // The deal entry and the 13 cards counted below make 14 entries, so at least one more is
  // expected.
  ASSERT_GE(log.Count(), 15);
  EXPECT_EQ(log.At(0).kind, LogKind::Deal);
  EXPECT_EQ(log.At(0).c, t.s.Trump);
  // Counted by pile: the field a of a Holds entry is the pile constant and serves as the index
  // here.
  int held[5] = {};
  for (int i = 0; i < log.Count(); ++i)
    if (log.At(i).kind == LogKind::Holds) ++held[log.At(i).a];
  EXPECT_EQ(held[CompHand], 6);
  EXPECT_EQ(held[PlayerHand], 6);
  EXPECT_EQ(held[TrumpCard], 1);
  // Until a first game has ended there is no last game, and its log is empty.
  EXPECT_TRUE(t.game.LastGameLog().Empty());

  // Played to its end by the move button and the first card each time.
  for (int i = 0; i < 3000 && t.s.GamesEnded == 0; ++i) {
    // Steps 0, 3, 6 and so on press the button alone; the others click the first card of the hand
    // and then press it as well.
    if (t.s.PlayerCount > 0 && i % 3 != 0) t.Click(Name(t.s.Piles[PlayerHand][0]));
    // The end is tested again because the click just before may have finished the game, and a
    // press after that would already act on the next deal.
    if (t.s.GamesEnded == 0) t.game.MoveButtonClick();
  }
  ASSERT_EQ(t.s.GamesEnded, 1);
  const GameLog& last = t.game.LastGameLog();
  EXPECT_TRUE(last.Ended());
  EXPECT_NE(last.Serial(), t.game.Log.Serial()) << "the next deal has a log of its own";
  // When the end is seen here the next deal has already been recorded, so the live log opens with
  // its own Deal entry while the finished game stays readable in LastGameLog.
  EXPECT_EQ(t.game.Log.At(0).kind, LogKind::Deal);
}

// Gives each test a folder named after it, emptied first, so that saves left by an earlier run
// cannot be loaded. It asks GoogleTest for the running test, which is null outside one, so it must
// be created inside a test body.
struct SavingScenario : Scenario {
  fs::path folder;
  SavingScenario() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = fs::current_path() / (std::string("GameLog.") + info->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    game.SaveFolder = folder.string();
    game.UndoPoints = true;
  }
};

TEST(GameLog, UndoCutsTheLogBackToTheUndoPoint) {
  SavingScenario t;
  t.game.LogPosition(LogKind::Deal, Code(Plain), 1, Hearts);
  t.Table(Side::Player, Hearts, "10S 9D 6C", "8S 7C QD", "", "", "6H", "AC AD AS KC KD KS");
  t.s.MoveButtonVisible = 1;
  // Counted after the table is laid, so entries written by the preparation do not enter the
  // comparison.
  const int before = t.game.Log.Count();
  t.Click("8S");
  // Hearts are trumps and the computer holds 10♠ 9♦ 6♣, so 10♠ is the one card that can cover 8♠.
  // The reply is certain, and with it the two entries expected next.
  ASSERT_EQ(t.Defence(), "10S");
  ASSERT_EQ(t.game.Log.Count(), before + 2);  // the lead and the cover
  t.game.UndoClick();
  // The hand is compared as QD 8S 7C although it was laid as 8S 7C QD: the cards matter here, in
  // the order the game keeps them.
  EXPECT_EQ(t.Player(), "QD 8S 7C");
  EXPECT_EQ(t.game.Log.Count(), before);
  EXPECT_EQ(t.game.Log.At(0).kind, LogKind::Deal) << "the same game goes on";
}

TEST(GameLog, ARestoredGameStartsAFreshLogThatSaysSo) {
  SavingScenario t;
  t.game.LogPosition(LogKind::Deal, Code(Plain), 1, Hearts);
  t.Table(Side::Player, Hearts, "10S 9D 6C", "8S 7C QD", "", "", "6H", "AC AD AS KC KD KS");
  t.game.MSaveGameClick();
  // Played after the save, so the live game and the saved one differ. Only a real load puts 8♠
  // back in the hand, which the review is asked for below.
  t.Click("8S");
  // The serial is copied before the load, because t.game.Log is the same object afterwards and
  // only its contents are renewed.
  const uint32_t serial = t.game.Log.Serial();
  t.game.MLoadGameClick();
  const GameLog& log = t.game.Log;
  EXPECT_NE(log.Serial(), serial);
  ASSERT_GT(log.Count(), 0);
  EXPECT_EQ(log.At(0).kind, LogKind::Restored);
  // The 0 in this field goes with the wording about the saved game that is expected below.
  EXPECT_EQ(log.At(0).a, 0);
  Lines en, ru;
  BuildReview(log, 1, en);
  BuildReview(log, 0, ru);
  // The log opens with Restored instead of Deal, yet the heading must still name the kind and the
  // variant of the game.
  EXPECT_EQ(std::string(en.lines.at(0).text), GameTitle(Plain, Variant::ThrowUp, English));
  EXPECT_EQ(en.lines.at(0).kind, ReviewLineKind::Heading);
  EXPECT_EQ(std::string(en.lines.at(1).text),
            "The game was restored from the saved game; the record starts here.");
  EXPECT_EQ(std::string(ru.lines.at(1).text),
            "Игра восстановлена из сохранения; запись начинается отсюда.");
  // The hand of the saved moment, with 8♠ in it, though that card had been played before the load.
  EXPECT_NE(en.All().find("Your cards: Q♦ 8♠ 7♣"), std::string::npos) << en.All();

  // A damaged file changes nothing, the log included.
  std::FILE* f = std::fopen((t.folder / "save.dat").c_str(), "wb");
  // Opening with "wb" has emptied the real save, so these four letters are the whole file and the
  // load must refuse it.
  std::fputs("junk", f);
  std::fclose(f);
  // log is a reference to the live log, so the checks after the second load read its present
  // contents, not a copy.
  const int count = log.Count();
  t.game.MLoadGameClick();
  EXPECT_EQ(log.Count(), count);
  EXPECT_EQ(log.At(0).kind, LogKind::Restored);
}

TEST(GameLog, ABoutRestoredUnderWayHasItsHeadingAndItsEnd) {
  SavingScenario t;
  t.game.LogPosition(LogKind::Deal, Code(Plain), 1, Hearts);
  t.Table(Side::Player, Hearts, "10S 9D 6C", "8S 7C QD", "", "", "6H", "AC AD AS KC KD KS");
  // The game is saved with 8♠ and 10♠ lying on the table. The restored log therefore has no Play
  // entries for them, and the review has to build the bout from the position.
  t.Click("8S");
  ASSERT_EQ(t.Defence(), "10S");
  t.game.MSaveGameClick();
  t.game.MLoadGameClick();
  t.game.MoveButtonClick();  // the bout is beaten off
  Lines en;
  BuildReview(t.game.Log, 1, en);
  const std::string all = en.All();
  // The heading and the table are searched as one piece of text, so the cards on the table must
  // follow directly under the heading of their bout.
  const size_t bout = all.find("Bout 1: you attack\nOn the table: 8♠ / 10♠\n");
  ASSERT_NE(bout, std::string::npos) << all;
  // Both hands come before the bout. The computer's is 9♦ 6♣ only, since its 10♠ already lies on
  // the table.
  EXPECT_LT(all.find("Computer's cards: 9♦ 6♣"), bout) << all;
  EXPECT_NE(all.find("Beaten off\n", bout), std::string::npos) << all;

  // Its bout counts in the summary as well, before the computer's lead opens the second.
  GameLog log = t.game.Log;
  // The End goes into a copy, so the log of the running game stays unfinished. With 0 it reads as
  // a win for the player, as the summary below shows.
  log.Add(LogKind::End, 0);
  char summary[128];
  ReviewSummary(log, 1, summary, sizeof summary);
  // Two bouts: the one restored half played, for which no lead was recorded, and the one the
  // computer opened after it was beaten off.
  EXPECT_STREQ(summary, "You won in 2 bouts.") << all;
  EXPECT_NE(all.find("Bout 2: the computer attacks"), std::string::npos) << all;
}

TEST(GameLog, AFullLogStopsRecordingAndSaysSo) {
  GameLog log;
  log.Start(1);
  log.Add(LogKind::Deal, Code(Plain), 1, Spades);
  // The deal entry has taken one place, so of these kCapacity + 10 calls the last 11 find the log
  // full and are dropped without harm to the entries before them.
  for (int i = 0; i < GameLog::kCapacity + 10; ++i) log.Add(LogKind::Retreat);
  EXPECT_EQ(log.Count(), GameLog::kCapacity);
  EXPECT_TRUE(log.Full());
  Lines lines;
  BuildReview(log, 1, lines);
  EXPECT_NE(lines.All().find("The record is full"), std::string::npos);
}

// A short game by hand: the lines of the review and its summary in both languages.
GameLog ShortSharperGame() {
  GameLog log;
  log.Start(5);
  auto code = [](const char* c) { return CardCode(Card(c)); };
  log.Add(LogKind::Deal, Code(Plain), 1, Hearts);
  log.Add(LogKind::Setup, 4, 1, 1);
  for (const char* c : {"9S", "7H", "6C"}) log.Add(LogKind::Holds, CompHand, code(c));
  for (const char* c : {"8S", "JD", "7C"}) log.Add(LogKind::Holds, PlayerHand, code(c));
  log.Add(LogKind::Holds, TrumpCard, code("QH"));
  log.Add(LogKind::Play, 1, code("8S"), AttackRow);
  // The first card is the one the sharper gains and the second the one he gives up: A♠ comes in,
  // 6♣ goes out. A♠ can then be played by the next entry.
  log.Add(LogKind::Swap, code("AS"), code("6C"));
  log.Add(LogKind::Play, 0, code("AS"), DefenceRow);
  log.Add(LogKind::Play, 1, code("8D"), AttackRow);
  // The player opened this bout, so a card of his own in the attack row, like 8♦ above, reads as
  // thrown in, while the computer's card in that row reads as a transfer.
  log.Add(LogKind::Play, 0, code("9D"), AttackRow);
  log.Add(LogKind::Take, 1);
  log.Add(LogKind::Draw, 0, code("KC"));
  log.Add(LogKind::Draw, 0, code("KD"));
  // This swap stands after the draws and outside any bout, so the review is also tested on one
  // that no play follows.
  log.Add(LogKind::Swap, code("KH"), code("7H"));
  // End with 1 is the player's loss on the cards. Check with 0 then says that no card was found,
  // so the loss stands.
  log.Add(LogKind::End, 1);
  log.Add(LogKind::Check, 0);
  return log;
}

TEST(GameReview, TellsTheGameBoutByBoutWithEverySwap) {
  const GameLog log = ShortSharperGame();
  Lines en;
  BuildReview(log, 1, en);
  // The whole text is compared, so an extra line fails as surely as a missing one. The two draws
  // share one line, and each swap is told where it happened and again in the summary.
  EXPECT_EQ(en.All(), std::string(GameTitle(Plain, Variant::ThrowUp, English)) + "\n" +
                          "Opponent: sharper (high level)\n"
                          "Trump: hearts, the trump card Q♥\n"
                          "Your cards: 8♠ J♦ 7♣\n"
                          "Computer's cards: 9♠ 7♥ 6♣\n"
                          "You move first.\n"
                          "Bout 1: you attack\n"
                          "You lead 8♠\n"
                          "The sharper swapped 6♣ for A♠ from the beaten cards\n"
                          "The computer covers with A♠\n"
                          "You throw in 8♦\n"
                          "The computer transfers with 9♦\n"
                          "You take the cards\n"
                          "The computer draws K♣ K♦\n"
                          "The sharper swapped 7♥ for K♥ from the beaten cards\n"
                          "You lost.\n"
                          "Check game: no card of the sharper found, counted as a loss.\n"
                          "You lost in 1 bout and missed in the check game; the sharper cheated 2 "
                          "times: A♠ in place of 6♣, K♥ in place of 7♥.\n");
  EXPECT_EQ(en.lines.back().kind, ReviewLineKind::Summary);
  EXPECT_EQ(en.lines[8].kind, ReviewLineKind::Swap);

  // Cyrillic letters take two bytes and suit signs three in UTF-8, so this summary of about a
  // hundred characters needs far more than a hundred bytes.
  char ru[256];
  ReviewSummary(log, 0, ru, sizeof ru);
  EXPECT_STREQ(ru,
               "Вы проиграли за 1 кон и не угадали при проверке; катала жульничал 2 раза: Т♠ "
               "вместо 6♣, К♥ вместо 7♥.");
}

// The check game turns the loss: the summary and the last line tell the final result.
struct CheckCase {
  int language;
  int level;  // the sharper's: 5 guesses at 0, 3 at 1
  // Card names in the order they are guessed. Each list ends with the guess that must close the
  // check game: a hit, or the last miss the level allows.
  std::vector<const char*> guesses;
  const char* checkLine;
  const char* summary;
};

class CheckGameReview : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckGameReview, TellsTheGuessesAndTheResultTheyCounted) {
  const CheckCase& c = GetParam();
  Scenario t(Plain, Variant::ThrowUp, Sharper);
  t.game.StoreSetting("CheckingSharper", 1);
  t.game.StoreSetting("LevelSharper", c.level);
  t.game.StoreSetting("Language", c.language);
  // The settings are stored first and loaded here in one go, before the position is logged and
  // laid, so the check game runs with the level and language of the case.
  t.game.LoadSettings();
  t.game.LogPosition(LogKind::Deal, Code(Plain), 1, Hearts);
  t.Table(Side::Computer, Hearts, "", "7C 8C", "6S");
  // The swap is entered by hand in two places that must agree: the review tells it from the log,
  // and the guesses are judged by CheatList.
  t.game.Log.Add(LogKind::Swap, CardCode(Card("AS")), CardCode(Card("6D")));
  t.s.CheatList[0] = Card("AS");
  t.s.CheatList[0].Present = 1;
  // The computer has no cards left while the player still holds 7♣ and 8♣, so the loss is clear,
  // and the call opens the check game.
  ASSERT_FALSE(t.game.CheckGameEnd());  // lost on the cards
  ASSERT_EQ(t.s.CheckMode, 1);
  // The player was dealt only 7♣ and 8♣, yet the guesses are looked up in his pile: during the
  // check game it holds the cards to choose from. The slot is searched anew for every guess.
  for (const char* card : c.guesses) t.game.CheckGuess(t.SlotOf(PlayerHand, card));
  // The check game must have closed by itself: after a hit on the second of five guesses, after
  // three misses at level 1, or after a hit on the first guess.
  ASSERT_EQ(t.s.CheckMode, 0);
  Lines lines;
  BuildReview(t.game.LastGameLog(), c.language, lines);
  // The index below subtracts 2 from an unsigned size, which would wrap round to a huge number
  // with fewer lines.
  ASSERT_GE(lines.lines.size(), 2u);
  EXPECT_STREQ(lines.lines[lines.lines.size() - 2].text, c.checkLine);
  // No bout was played into this log, so the summary leaves out the number of bouts that the next
  // test expects in the same situation.
  EXPECT_STREQ(lines.lines.back().text, c.summary);
  EXPECT_TRUE(t.game.LastGameLog().Ended());
}

INSTANTIATE_TEST_SUITE_P(
    Results, CheckGameReview,
    ::testing::Values(
        CheckCase{1,
                  0,
                  {"9D", "AS"},
                  "Check game: you picked 9♦, A♠ — a card of the sharper found, counted as a win.",
                  "You won by the check game; the sharper cheated 1 time: A♠ in place of 6♦."},
        CheckCase{0,
                  1,
                  {"9D", "KH", "6C"},
                  "Проверка: вы назвали 9♦, К♥, 6♣ — карта каталы не угадана, засчитано "
                  "поражение.",
                  "Вы проиграли и не угадали при проверке; катала жульничал 1 раз: Т♠ вместо 6♦."},
        CheckCase{0,
                  0,
                  {"AS"},
                  "Проверка: вы назвали Т♠ — карта каталы угадана, засчитана победа.",
                  "Вы выиграли по проверке; катала жульничал 1 раз: Т♠ вместо 6♦."}));

TEST(GameReview, CountsTheBoutsInBothLanguages) {
  // Russian has three forms: 1 and 21 take кон, 2 and 24 take кона, 5 and 11 take конов. The 11 is
  // there because the last digit alone would wrongly give it the form of 1.
  const std::pair<int, const char*> cases[] = {
      {1, "Вы выиграли за 1 кон."},   {2, "Вы выиграли за 2 кона."},
      {5, "Вы выиграли за 5 конов."}, {11, "Вы выиграли за 11 конов."},
      {21, "Вы выиграли за 21 кон."}, {24, "Вы выиграли за 24 кона."},
  };
  for (const auto& [bouts, russian] : cases) {
    GameLog log;
    log.Start(1);
    log.Add(LogKind::Deal, Code(Plain), 1, Hearts);
    for (int b = 0; b < bouts; ++b) {
      // One lead and one Retreat make a whole bout, so the log holds exactly as many bouts as the
      // case asks for.
      log.Add(LogKind::Play, 1, CardCode(Card("6S")), AttackRow);
      log.Add(LogKind::Retreat);
    }
    log.Add(LogKind::End, 0);
    char out[128];
    ReviewSummary(log, 0, out, sizeof out);
    EXPECT_STREQ(out, russian);
    ReviewSummary(log, 1, out, sizeof out);
    EXPECT_EQ(std::string(out),
              "You won in " + std::to_string(bouts) + (bouts == 1 ? " bout." : " bouts."));
    // Lost on the cards, won by the check game.
    log.CutTo(log.Count() - 1);
    // CutTo has just removed the winning End, so this one takes its place: the bouts stay and the
    // log has a single result.
    log.Add(LogKind::End, 1);
    log.Add(LogKind::Check, 1);
    ReviewSummary(log, 1, out, sizeof out);
    EXPECT_EQ(std::string(out), "You won by the check game (you had lost in " +
                                    std::to_string(bouts) + (bouts == 1 ? " bout)." : " bouts)."));
  }
  GameLog log;
  log.Start(2);
  log.Add(LogKind::Deal, Code(Plain), 1, Hearts);
  // Three cards in a row by the same side, with no Retreat or Take between them, belong to one
  // bout, so the summary must say 1 кон, not 3.
  for (int b = 0; b < 3; ++b) log.Add(LogKind::Play, 0, CardCode(Card("6S")), AttackRow);
  log.Add(LogKind::Take, 1);
  log.Add(LogKind::End, 1);
  log.Add(LogKind::Check, 1);
  char out[128];
  ReviewSummary(log, 0, out, sizeof out);
  EXPECT_STREQ(out, "Вы выиграли по проверке (проигрыш за 1 кон).");
}

TEST(GameReview, OpenLinesForAnnouncementsHideTheComputersCardsAndSwaps) {
  const GameLog log = ShortSharperGame();
  Lines lines;
  ReviewOptions open;
  open.openOnly = true;
  open.fullNames = true;
  open.from = 8;  // from the first play on
  BuildReview(log, 1, lines, open);
  // Compared with the full review, both swap lines are gone, K♣ K♦ have become a mere number, and
  // the summary, which would list the swaps, is left out. Cards laid on the table are still named.
  EXPECT_EQ(lines.All(),
            "Bout 1: you attack\n"
            "You lead eight of spades\n"
            "The computer covers with ace of spades\n"
            "You throw in eight of diamonds\n"
            "The computer transfers with nine of diamonds\n"
            "You take the cards\n"
            "The computer draws 2 cards\n"
            "You lost.\n"
            "Check game: no card of the sharper found, counted as a loss.\n");
}

// Spoken lines name every card in full: a whole hand of the piled kind, or a long Czech draw,
// in Russian, is one line with every name whole; the computer's single hidden draw reads as one
// card.
TEST(GameReview, LongSpokenLinesKeepEveryCardWhole) {
  GameLog log;
  log.Start(7);
  log.Add(LogKind::Deal, Code(Piled), 1, Hearts);
  log.Add(LogKind::Setup, 4, 0, 1);
  // The codes 0 to 35 are dealt out without a repeat: 0 to 17 are the hand, 18 is led, 19 to 34
  // are drawn by the player and 35 by the computer.
  for (int c = 0; c < 18; ++c) log.Add(LogKind::Holds, PlayerHand, c);
  log.Add(LogKind::Play, 1, 18, AttackRow);
  log.Add(LogKind::Take, 0);
  for (int c = 19; c < 35; ++c) log.Add(LogKind::Draw, 1, c);
  log.Add(LogKind::Draw, 0, 35);
  ReviewOptions spoken;
  spoken.openOnly = true;
  spoken.fullNames = true;
  for (const int lang : {0, 1}) {
    Lines lines;
    BuildReview(log, lang, lines, spoken);
    std::vector<std::string> hand, draw;
    // Code 18, the card led, lands first in draw although it was never drawn, which is why the
    // check below starts at draw.begin() + 1.
    for (int c = 0; c < 35; ++c) {
      char name[64];
      CardName(lang, CardOfCode(static_cast<unsigned char>(c)), name, sizeof name,
               c < 18 ? CardForm::Subject : CardForm::Object);
      (c < 18 ? hand : draw).push_back(name);
    }
    // Looks only at the first line with this prefix and wants every name in it, so a list split
    // over two lines fails, and so does a line that is missing.
    auto holdsAll = [&](const std::string& prefix, const std::vector<std::string>& names) {
      for (const ReviewLine& l : lines.lines) {
        const std::string text = l.text;
        if (text.rfind(prefix, 0) != 0) continue;
        for (const std::string& n : names)
          if (text.find(n) == std::string::npos) return false;
        return true;
      }
      return false;
    };
    EXPECT_TRUE(holdsAll(lang ? "Your cards: " : "Ваши карты: ", hand)) << lines.All();
    EXPECT_TRUE(holdsAll(lang ? "You draw " : "Вы добираете ", {draw.begin() + 1, draw.end()}))
        << lines.All();
    // The log has no End, so no summary follows and the computer's draw is the last line. One card
    // reads in the singular, and its name stays hidden.
    EXPECT_EQ(lines.lines.back().text,
              std::string(lang ? "The computer draws a card" : "Компьютер добирает карту"));
  }
}

// A card named in a sentence takes the form the sentence needs: the card played with
// (leading, covering, transferring), the card thrown in or drawn.
TEST(GameReview, SentencesPutTheCardsNameInTheFormTheyNeed) {
  GameLog log;
  log.Start(3);
  log.Add(LogKind::Deal, Code(Plain), Code(Variant::Transfer), Hearts);
  // The computer opens this bout, so its later 7♣ in the attack row is thrown in, while the
  // player's 7♦ in the same row is a transfer. After the Take the player leads, and the roles are
  // reversed.
  log.Add(LogKind::Play, 0, CardCode(Card("6C")), AttackRow);
  log.Add(LogKind::Play, 1, CardCode(Card("10S")), DefenceRow);
  log.Add(LogKind::Play, 0, CardCode(Card("7C")), AttackRow);
  log.Add(LogKind::Play, 1, CardCode(Card("7D")), AttackRow);
  log.Add(LogKind::Take, 0);
  log.Add(LogKind::Draw, 1, CardCode(Card("KD")));
  log.Add(LogKind::Play, 1, CardCode(Card("10S")), AttackRow);
  log.Add(LogKind::Play, 0, CardCode(Card("9D")), DefenceRow);
  log.Add(LogKind::Play, 1, CardCode(Card("QS")), AttackRow);
  ReviewOptions spoken;
  spoken.fullNames = true;
  // The card played with and the card taken as an object differ in Russian and Ukrainian, as in
  // десяткой and семёрку, while English has one form for both. The nine moves cover each sentence
  // for both sides.
  const std::pair<int, std::vector<std::string>> cases[] = {
      {Russian,
       {"Компьютер ходит шестёркой треф", "Вы кроете десяткой пик",
        "Компьютер подкидывает семёрку треф", "Вы переводите семёркой бубен",
        "Компьютер берёт карты", "Вы добираете короля бубен", "Вы ходите десяткой пик",
        "Компьютер кроет девяткой бубен", "Вы подкидываете даму пик"}},
      {2,  // Ukrainian
       {"Комп'ютер ходить шісткою треф", "Ви криєте десяткою пік",
        "Комп'ютер підкидає сімку треф", "Ви переводите сімкою бубон", "Комп'ютер бере карти",
        "Ви добираєте короля бубон", "Ви ходите десяткою пік", "Комп'ютер криє дев'яткою бубон",
        "Ви підкидаєте даму пік"}},
      {English,
       {"The computer leads six of clubs", "You cover with ten of spades",
        "The computer throws in seven of clubs", "You transfer with seven of diamonds",
        "The computer takes the cards", "You draw king of diamonds", "You lead ten of spades",
        "The computer covers with nine of diamonds", "You throw in queen of spades"}},
  };
  for (const auto& [language, moves] : cases) {
    Lines lines;
    BuildReview(log, language, lines, spoken);
    // Only lines of the Move kind are gathered, so the expected lists need no title, hands or bout
    // headings.
    std::vector<std::string> said;
    for (const ReviewLine& l : lines.lines)
      if (l.kind == ReviewLineKind::Move) said.push_back(l.text);
    EXPECT_EQ(said, moves) << lines.All();
  }
}

TEST(CardNames, NameEveryCardInBothLanguages) {
  char out[64];
  CardName(0, Card("9S"), out, sizeof out);
  EXPECT_STREQ(out, "девятка пик");
  CardName(1, Card("9S"), out, sizeof out);
  EXPECT_STREQ(out, "nine of spades");
  CardName(0, Card("QD"), out, sizeof out);
  EXPECT_STREQ(out, "дама бубен");
  CardShort(0, Card("AH"), out, sizeof out);
  EXPECT_STREQ(out, "Т♥");
  CardShort(1, Card("10C"), out, sizeof out);
  EXPECT_STREQ(out, "10♣");
  // A suit outside the four must give a question mark instead of reading past the names.
  TCard bad;
  bad.Suit = 7;
  CardName(1, bad, out, sizeof out);
  EXPECT_STREQ(out, "?");
  // Each code must survive the way to a card and back, since the log stores cards as codes and the
  // review names them from there.
  for (int code = 0; code < kDeckSize; ++code)
    EXPECT_EQ(CardCode(CardOfCode(static_cast<unsigned char>(code))), code);
}

}  // namespace
}  // namespace tarvik::testing
