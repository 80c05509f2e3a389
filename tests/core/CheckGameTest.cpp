// The check game after a loss to the sharper: the deck face up, the guesses,
// the result.
#include <gtest/gtest.h>

#include <algorithm>

#include "Fixture.h"

namespace tarvik::testing {
namespace {

// Fixture for the check game. The constructor writes the options through StoreSetting and reads
// them back with LoadSettings, then puts the state where a lost game leaves it. Tests start the
// check game themselves, so they can lay out piles beforehand or mark cheat records afterwards.
struct CheckTable : TestGame {
  explicit CheckTable(int levelSharper, int language = 0) {
    game.CreateSettingsKey();
    game.StoreSetting("StyleGame", 4);
    game.StoreSetting("LevelSharper", levelSharper);
    game.StoreSetting("CheckingSharper", 1);
    game.StoreSetting("VidGame", Code(Plain));
    game.StoreSetting("FormGame", 1);
    game.StoreSetting("Animation", 0);
    game.StoreSetting("Language", language);
    game.LoadSettings();
    // As the lost game leaves it: the computer to move, the mover kept.
    s.Mover = Side::Computer;
    s.KeepMover = 1;
    game.UndoPoints = false;
    // Drops whatever the setup recorded, so the tests see only their own calls.
    pres.Clear();
  }
  // Present is overwritten after the card is assigned: with inUse false the record keeps its suit
  // and rank but no longer counts as a cheat.
  void Cheated(int entry, const std::string& card, bool inUse = true) {
    s.CheatList[entry] = Card(card);
    s.CheatList[entry].Present = inUse ? 1 : 0;
  }
  // Looks the slot up by name each time, because every guess takes a card out of the hand and
  // slots can shift. A failed assertion leaves only this helper; the calling test goes on.
  void Guess(const std::string& card) {
    const int slot = SlotOf(PlayerHand, card);
    ASSERT_GE(slot, 0) << card;
    game.CheckGuess(slot);
  }
  // Reads the settings store rather than the game state, so a result counts only once it has been
  // written there.
  int Stat(const char* name) { return store.values[name]; }
};

TEST(CheckGame, DealsTheWholeDeckFaceUpByRank) {
  for (int level : {0, 1}) {
    SCOPED_TRACE(level);
    CheckTable t(level);
    // Cards are spread over both hands, the table, the stock and the trump place, so the deal has
    // to gather them from everywhere.
    t.Setup(Hearts, "6C 7C", "AS KS", "8D", "9D", "10H", "JH QH");
    t.pres.Clear();
    t.game.StartCheckGame();
    EXPECT_EQ(t.s.CheckMode, 1);
    EXPECT_EQ(t.s.TablePos, 0);
    EXPECT_EQ(t.s.PlayerCount, 36);
    EXPECT_EQ(t.s.CompCount + t.s.AttackCount + t.s.DefenceCount + t.s.StockCount, 0);
    EXPECT_FALSE(t.s.TrumpCardLies());
    EXPECT_EQ(CheckCardInvariant(t.game, 36), "");
    EXPECT_EQ(CountAllCards(t.game), 36);
    for (int i = 0; i < 36; ++i) {
      // Four suits to a rank, highest rank first: slot 5 holds rank 8 - 5 / 4 = 7 and suit 1, slot
      // 35 rank 0 and suit 3.
      EXPECT_EQ(t.s.Piles[PlayerHand][i].Rank, 8 - i / 4) << i;
      EXPECT_EQ(t.s.Piles[PlayerHand][i].Suit, i % 4) << i;
    }
    ASSERT_FALSE(t.pres.prompts.empty());
    EXPECT_EQ(t.pres.prompts.back(), std::make_pair(level ? 10 : 9, 5));
    EXPECT_TRUE(t.pres.Called("DrawTable"));
  }
}

TEST(CheckGame, RightFirstGuessCountsOneWinAndNoLoss) {
  const char* expected[2] = {"Тарвик|Вы угадали, вам засчитывается победа!",
                             "Tarvik|You guessed right: the game counts as your win!"};
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    CheckTable t(0, language);
    t.game.StartCheckGame();
    t.Cheated(1, "9D");
    // An unused record ahead of the real one must not stop the search before entry 1.
    t.Cheated(0, "AS", false);
    t.pres.Clear();
    t.Guess("9D");
    ASSERT_EQ(t.pres.messages.size(), 1u);
    EXPECT_EQ(t.pres.messages[0], expected[language]);
    const auto& calls = t.pres.calls;
    const auto blink = std::find(calls.begin(), calls.end(), "BlinkCheckCard(0)");
    const auto hide = std::find(calls.begin(), calls.end(), "SetPromptVisible(0)");
    const auto message = std::find(calls.begin(), calls.end(), "ShowMessage");
    // Positions in the call log stand for time; a missing blink would give end() and fail the
    // first comparison.
    EXPECT_TRUE(blink < hide && hide < message) << "blink, hide the prompt, then the message";
    EXPECT_EQ(t.Stat("StatMy"), 1);
    EXPECT_EQ(t.Stat("StatComp"), 0);
    EXPECT_EQ(t.Stat("StatNobodys"), 0);
    EXPECT_EQ(t.s.CheckMode, 0);
    // The fixture set the computer as mover, so the hit itself must have changed it.
    EXPECT_EQ(t.s.Mover, Side::Player) << "the human attacks first after a hit";
  }
}

struct MissCase {
  int level, attempts, language;
  const char* message;
};

class SharperWithoutCheats : public ::testing::TestWithParam<MissCase> {};

TEST_P(SharperWithoutCheats, CannotBeCaught) {
  const MissCase& c = GetParam();
  CheckTable t(c.level, c.language);
  t.game.StartCheckGame();
  // Records of an earlier deal: suit and rank remain, the in-use marks do not.
  const char* stale[5] = {"AS", "KH", "10D", "9C", "6S"};
  // The same cards are guessed below, so each guess matches a record in suit and rank and can miss
  // only because of the cleared mark.
  for (int k = 0; k < 5; ++k) t.Cheated(k, stale[k], false);
  t.pres.Clear();
  for (int k = 0; k < c.attempts; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(t.pres.messages.empty());
    // TablePos counts the guesses already used.
    EXPECT_EQ(t.s.TablePos, k);
    t.Guess(stale[k]);
    // The last guess ends the check game, so the state in between is checked only before it.
    if (k + 1 < c.attempts) {
      EXPECT_EQ(t.s.CheckMode, 1);
      // After guess k the hand has lost k + 1 of 36 cards: 35 after the first, each laid in attack
      // slot k.
      EXPECT_EQ(t.s.PlayerCount, 35 - k);
      EXPECT_EQ(Name(t.s.Piles[AttackRow][k]), stale[k]);
      EXPECT_EQ(t.pres.prompts.back(), std::make_pair(c.level ? 10 : 9, 5));
    }
  }
  ASSERT_EQ(t.pres.messages.size(), 1u);
  EXPECT_EQ(t.pres.messages[0], c.message);
  EXPECT_EQ(t.Stat("StatMy"), 0);
  EXPECT_EQ(t.Stat("StatComp"), 1);
  EXPECT_EQ(t.s.CheckMode, 0);
  EXPECT_EQ(t.s.Mover, Side::Computer) << "the computer attacks first after a miss";
}

INSTANTIATE_TEST_SUITE_P(
    CheckGame, SharperWithoutCheats,
    ::testing::Values(
        MissCase{0, 5, 0, "Тарвик|Вы не угадали, поэтому вам засчитывается поражение!"},
        MissCase{1, 3, 0, "Тарвик|Вы не угадали, поэтому вам засчитывается поражение!"},
        MissCase{1, 3, 1, "Tarvik|You guessed wrong: the game counts as your loss!"}));

TEST(CheckGame, HighLevelLooksAtTheFirstThreeRecordsOnly) {
  {
    CheckTable t(1);
    t.game.StartCheckGame();
    // Entry 3 is the fourth record, so naming its card is still a miss at this level.
    t.Cheated(3, "QC");
    t.Guess("QC");
    t.Guess("JC");
    t.Guess("10C");
    ASSERT_EQ(t.pres.messages.size(), 1u);
    EXPECT_EQ(t.Stat("StatComp"), 1);
  }
  {
    CheckTable t(1);
    t.game.StartCheckGame();
    t.Cheated(2, "10C");
    t.Guess("QC");
    t.Guess("JC");
    t.Guess("10C");  // the last attempt may still hit
    ASSERT_EQ(t.pres.messages.size(), 1u);
    EXPECT_EQ(t.Stat("StatMy"), 1);
    EXPECT_EQ(t.Stat("StatComp"), 0);
  }
}

TEST(CheckGame, EndsEvenWhenTheLevelIsLoweredMidway) {
  CheckTable t(0);
  t.game.StartCheckGame();
  t.Guess("AC");
  t.Guess("AS");
  t.Guess("AD");
  t.Guess("AH");
  // Four guesses are already used and the lower limit is three. The fifth brings the count to
  // five, so an end test for exactly three would never fire.
  t.s.LevelSharper = 1;  // the options were changed during the check game
  t.Guess("KC");
  EXPECT_EQ(t.s.CheckMode, 0);
  EXPECT_EQ(t.Stat("StatComp"), 1);
}

TEST(CheckGame, GuessOutsideTheCheckGameOrTheHandDoesNothing) {
  CheckTable t(0);
  t.Setup(Hearts, "6C 7C", "AS KS", "", "", "10H", "JH QH");
  t.pres.Clear();
  // Slot 0 holds a card, so only the inactive check game can refuse this guess.
  t.game.CheckGuess(0);
  EXPECT_EQ(t.s.PlayerCount, 2);
  t.game.StartCheckGame();
  t.pres.Clear();
  t.game.CheckGuess(-1);
  // One past the last slot, 35, of the full hand.
  t.game.CheckGuess(36);
  EXPECT_EQ(t.s.PlayerCount, 36);
  EXPECT_TRUE(t.pres.calls.empty());
}

}  // namespace
}  // namespace tarvik::testing
