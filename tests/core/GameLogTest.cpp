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

std::string Short(unsigned char code) {
  char out[16];
  CardShort(1, CardOfCode(code), out, sizeof out);
  return out;
}

std::string Code(const TCard& c) { return Short(CardCode(c)); }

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

TEST_P(SharperGames, TheLogHoldsExactlyTheSwapsTheEngineMade) {
  Scenario t(Plain, Variant::ThrowUp, Sharper);
  t.s.LevelSharper = GetParam();
  t.game.StoreSetting("LevelSharper", GetParam());
  t.clock.advance = true;
  std::mt19937 rng(7 + GetParam());
  auto roll = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };

  int totalSwaps = 0;
  for (int game = 0; game < 30; ++game) {
    t.game.NewDeal();
    const int ended = t.s.GamesEnded;
    std::vector<std::string> engine;
    for (int action = 0; action < 4000 && t.s.GamesEnded == ended; ++action) {
      TCard before[5];
      std::copy(std::begin(t.s.CheatList), std::end(t.s.CheatList), before);
      const int count = t.s.CheatCount;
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
    const GameLog& log = t.game.LastGameLog();
    ASSERT_TRUE(log.Ended());
    unsigned char in[8], out[8];
    const int n = SharperSwaps(log, in, out, 8);
    std::vector<std::string> logged;
    for (int k = 0; k < n && k < 8; ++k) {
      logged.push_back(Short(in[k]));
      EXPECT_NE(in[k], out[k]);
    }
    EXPECT_EQ(logged, engine) << "game " << game;
    totalSwaps += n;
  }
  EXPECT_GT(totalSwaps, 3) << "too few swaps to test";
}

INSTANTIATE_TEST_SUITE_P(Levels, SharperGames, ::testing::Values(0, 1));

TEST(GameLog, ADealRecordsBothHandsTheTrumpAndEveryMoveUpToTheResult) {
  Scenario t(Plain, Variant::ThrowUp, Professional);
  t.game.NewDeal();
  const GameLog& log = t.game.Log;
  ASSERT_GE(log.Count(), 15);
  EXPECT_EQ(log.At(0).kind, LogKind::Deal);
  EXPECT_EQ(log.At(0).c, t.s.Trump);
  int held[5] = {};
  for (int i = 0; i < log.Count(); ++i)
    if (log.At(i).kind == LogKind::Holds) ++held[log.At(i).a];
  EXPECT_EQ(held[CompHand], 6);
  EXPECT_EQ(held[PlayerHand], 6);
  EXPECT_EQ(held[TrumpCard], 1);
  EXPECT_TRUE(t.game.LastGameLog().Empty());

  // Played to its end by the move button and the first card each time.
  for (int i = 0; i < 3000 && t.s.GamesEnded == 0; ++i) {
    if (t.s.PlayerCount > 0 && i % 3 != 0) t.Click(Name(t.s.Piles[PlayerHand][0]));
    if (t.s.GamesEnded == 0) t.game.MoveButtonClick();
  }
  ASSERT_EQ(t.s.GamesEnded, 1);
  const GameLog& last = t.game.LastGameLog();
  EXPECT_TRUE(last.Ended());
  EXPECT_NE(last.Serial(), t.game.Log.Serial()) << "the next deal has a log of its own";
  EXPECT_EQ(t.game.Log.At(0).kind, LogKind::Deal);
}

struct SavingScenario : Scenario {
  fs::path folder;
  SavingScenario() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = fs::current_path() / (std::string("GameLog.") + info->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::snprintf(game.SaveFolder, sizeof game.SaveFolder, "%s", folder.c_str());
    game.UndoPoints = true;
  }
};

TEST(GameLog, UndoCutsTheLogBackToTheUndoPoint) {
  SavingScenario t;
  t.game.LogPosition(LogKind::Deal, Code(Plain), 1, Hearts);
  t.Table(Side::Player, Hearts, "10S 9D 6C", "8S 7C QD", "", "", "6H", "AC AD AS KC KD KS");
  t.s.MoveButtonVisible = 1;
  const int before = t.game.Log.Count();
  t.Click("8S");
  ASSERT_EQ(t.Defence(), "10S");
  ASSERT_EQ(t.game.Log.Count(), before + 2);  // the lead and the cover
  t.game.UndoClick();
  EXPECT_EQ(t.Player(), "QD 8S 7C");
  EXPECT_EQ(t.game.Log.Count(), before);
  EXPECT_EQ(t.game.Log.At(0).kind, LogKind::Deal) << "the same game goes on";
}

TEST(GameLog, ARestoredGameStartsAFreshLogThatSaysSo) {
  SavingScenario t;
  t.game.LogPosition(LogKind::Deal, Code(Plain), 1, Hearts);
  t.Table(Side::Player, Hearts, "10S 9D 6C", "8S 7C QD", "", "", "6H", "AC AD AS KC KD KS");
  t.game.MSaveGameClick();
  t.Click("8S");
  const uint32_t serial = t.game.Log.Serial();
  t.game.MLoadGameClick();
  const GameLog& log = t.game.Log;
  EXPECT_NE(log.Serial(), serial);
  ASSERT_GT(log.Count(), 0);
  EXPECT_EQ(log.At(0).kind, LogKind::Restored);
  EXPECT_EQ(log.At(0).a, 0);
  Lines en, ru;
  BuildReview(log, 1, en);
  BuildReview(log, 0, ru);
  EXPECT_EQ(std::string(en.lines.at(0).text),
            "The game was restored from the saved game; the record starts here.");
  EXPECT_EQ(std::string(ru.lines.at(0).text),
            "Игра восстановлена из сохранения; запись начинается отсюда.");
  EXPECT_NE(en.All().find("Your cards: Q♦ 8♠ 7♣"), std::string::npos) << en.All();

  // A damaged file changes nothing, the log included.
  std::FILE* f = std::fopen((t.folder / "save.dat").c_str(), "wb");
  std::fputs("junk", f);
  std::fclose(f);
  const int count = log.Count();
  t.game.MLoadGameClick();
  EXPECT_EQ(log.Count(), count);
  EXPECT_EQ(log.At(0).kind, LogKind::Restored);
}

TEST(GameLog, AFullLogStopsRecordingAndSaysSo) {
  GameLog log;
  log.Start(1);
  log.Add(LogKind::Deal, Code(Plain), 1, Spades);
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
  log.Add(LogKind::Swap, code("AS"), code("6C"));
  log.Add(LogKind::Play, 0, code("AS"), DefenceRow);
  log.Add(LogKind::Play, 1, code("8D"), AttackRow);
  log.Add(LogKind::Play, 0, code("9D"), AttackRow);
  log.Add(LogKind::Take, 1);
  log.Add(LogKind::Draw, 0, code("KC"));
  log.Add(LogKind::Draw, 0, code("KD"));
  log.Add(LogKind::Swap, code("KH"), code("7H"));
  log.Add(LogKind::End, 1);
  log.Add(LogKind::Check, 0);
  return log;
}

TEST(GameReview, TellsTheGameBoutByBoutWithEverySwap) {
  const GameLog log = ShortSharperGame();
  Lines en;
  BuildReview(log, 1, en);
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
                          "You lost in 1 bout; the sharper cheated 2 times: 6♣ → A♠, 7♥ → K♥.\n");
  EXPECT_EQ(en.lines.back().kind, ReviewLineKind::Summary);
  EXPECT_EQ(en.lines[8].kind, ReviewLineKind::Swap);

  char ru[256];
  ReviewSummary(log, 0, ru, sizeof ru);
  EXPECT_STREQ(ru, "Вы проиграли, конов: 1; катала жульничал 2 раза: 6♣ → Т♠, 7♥ → К♥.");
}

TEST(GameReview, OpenLinesForAnnouncementsHideTheComputersCardsAndSwaps) {
  const GameLog log = ShortSharperGame();
  Lines lines;
  ReviewOptions open;
  open.openOnly = true;
  open.fullNames = true;
  open.from = 8;  // from the first play on
  BuildReview(log, 1, lines, open);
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
  TCard bad;
  bad.Suit = 7;
  CardName(1, bad, out, sizeof out);
  EXPECT_STREQ(out, "?");
  for (int code = 0; code < kDeckSize; ++code)
    EXPECT_EQ(CardCode(CardOfCode(static_cast<unsigned char>(code))), code);
}

}  // namespace
}  // namespace tarvik::testing
