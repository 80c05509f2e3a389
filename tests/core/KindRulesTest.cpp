// Where the piled, reverse, Japanese and road kinds change the bout.
#include <gtest/gtest.h>

#include <string>

#include "Scenario.h"

namespace tarvik::testing {
namespace {

const char* kStock = "KH QH 10H";

TEST(Reverse, ACardThatDoesNotBeatIsLaidAndThePlayerMustTake) {
  Scenario t(Reverse, Variant::ThrowUp);
  t.Table(Side::Computer, Hearts, "AC KC QC 9D", "6S 7D 8D", "10S", "", "AH", kStock);
  t.Click("6S");
  EXPECT_EQ(t.Defence(), "6S");
  EXPECT_EQ(t.LastPrompt(), Prompt(8, 1));
  EXPECT_EQ(t.s.TablePos, 1);

  t.Click("7D");  // while told to take, clicks do nothing
  EXPECT_EQ(t.Player(), "8D 7D");

  t.game.MoveButtonClick();  // the last pair does not hold: the player takes everything
  EXPECT_NE(t.SlotOf(PlayerHand, "10S"), -1);
  EXPECT_NE(t.SlotOf(PlayerHand, "6S"), -1);
  EXPECT_EQ(t.s.PlayerCount, 4);
  EXPECT_EQ(t.s.Mover, Side::Computer);
  EXPECT_EQ(t.s.AttackCount, 1);  // and the computer leads again at once
  EXPECT_EQ(t.LastPrompt(), Prompt(1, 1));
  EXPECT_EQ(t.Invariant(), "");
}

TEST(Reverse, AnAttackCardOfARankNotOnTheTableMakesThePlayerTakeAndTheComputerLead) {
  Scenario t(Reverse, Variant::ThrowUp);
  t.Table(Side::Player, Hearts, "AC KC QC", "8D 6S", "7C", "9C", "AH", kStock);
  t.Click("8D");
  EXPECT_EQ(t.Player(), "9C 8D 7C 6S");
  EXPECT_EQ(t.s.CompCount, 5);  // refilled to six from the stock, less its lead
  EXPECT_EQ(t.s.Mover, Side::Computer);
  EXPECT_EQ(t.s.AttackCount, 1);
  EXPECT_EQ(t.s.DefenceCount, 0);
  EXPECT_EQ(t.LastPrompt(), Prompt(1, 1));
  EXPECT_EQ(t.Invariant(), "");
}

TEST(Reverse, AWrongCardThatLetsTheComputerLeadItsLastCardLosesAtOnce) {
  Scenario t(Reverse, Variant::ThrowUp);
  // The stock is gone; the player takes the table back and the computer leads its only card.
  t.Table(Side::Player, Hearts, "10S", "8D 6S", "7C", "9C");
  t.Click("8D");
  EXPECT_EQ(t.store.values["StatComp_r"], 1);
  EXPECT_EQ(t.pres.messages.size(), 1u);
  EXPECT_EQ(t.s.GamesEnded, 1);
}

TEST(Reverse, AFullyCoveredAttackWaitsForTheButton) {
  Scenario t(Reverse, Variant::ThrowUp);
  t.Table(Side::Computer, Hearts, "AC KC QC", "JS 6D", "10S", "", "AH", kStock);
  t.Click("JS");
  EXPECT_EQ(t.LastPrompt(), Prompt(7, 2));
  EXPECT_EQ(t.s.AttackCount, 1);
  EXPECT_EQ(t.s.DefenceCount, 1);
  t.game.MoveButtonClick();
  EXPECT_EQ(t.s.AttackCount, 0);
  EXPECT_EQ(t.s.Mover, Side::Player);  // beaten off: the player leads
  EXPECT_EQ(t.LastPrompt(), Prompt(0, 0));
}

TEST(Reverse, LayingTheLastCardWronglyDoesNotWin) {
  Scenario t(Reverse, Variant::ThrowUp);
  t.Table(Side::Computer, Hearts, "AC KC", "6S", "10S");
  t.Click("6S");
  EXPECT_TRUE(t.pres.messages.empty());
  EXPECT_EQ(t.LastPrompt(), Prompt(8, 1));
  t.game.MoveButtonClick();
  EXPECT_TRUE(t.pres.messages.empty());
  EXPECT_EQ(t.s.Mover, Side::Computer);
  EXPECT_GE(t.s.PlayerCount, 2);
}

TEST(Reverse, TheButtonChecksOnlyTheLastPair) {
  // The computer attacked and the last cover is good: a retreat.
  Scenario t(Reverse, Variant::ThrowUp);
  t.Table(Side::Computer, Hearts, "AC KC QC", "6D", "9S 10S", "10C JS");
  t.game.MoveButtonClick();
  EXPECT_EQ(t.s.PlayerCount, 1);  // the player took nothing
  EXPECT_EQ(t.s.Mover, Side::Player);

  // The player attacked and the computer's last cover is wrong: the computer takes.
  t.Table(Side::Player, Hearts, "AC KC", "6D", "10S 9S", "JS 10C");
  t.game.MoveButtonClick();
  EXPECT_EQ(t.s.CompCount, 6);
  EXPECT_EQ(t.s.Mover, Side::Player);
  EXPECT_EQ(t.LastPrompt(), Prompt(0, 0));
}

TEST(Japanese, SpadesFallOnlyToHigherSpades) {
  for (const char* attack : {"10S", "10C"}) {
    Scenario t(Japanese, Variant::ThrowUp);
    // The computer throws in its six, so a cover stays on the table.
    t.Table(Side::Computer, Diamonds, "AC KC 6C", "6D 9H", attack, "", "AD", kStock);
    t.Click("6D");
    EXPECT_EQ(t.Defence(), std::string(attack) == "10S" ? "" : "6D") << attack;
  }
}

TEST(Japanese, TheComputerNeverCoversWithATrump) {
  Scenario t(Japanese, Variant::ThrowUp);
  t.Table(Side::Player, Diamonds, "AD KD", "7C 9H", "", "", "QD", kStock);
  t.Click("7C");
  EXPECT_EQ(t.Defence(), "");
  EXPECT_EQ(t.LastPrompt(), Prompt(2, 0));
}

struct RoadCase {
  const char* card;
  bool plays;
};

class RoadThrowIn : public ::testing::TestWithParam<RoadCase> {};

TEST_P(RoadThrowIn, MustBeatTheLastCoveringCard) {
  Scenario t(Road, Variant::ThrowUp);
  t.Table(Side::Player, Hearts, "AS KS 7D", "QC 8S 6H 9D", "8C", "JC");
  t.Click(GetParam().card);
  EXPECT_EQ(t.s.AttackCount, GetParam().plays ? 2 : 1) << GetParam().card;
  EXPECT_EQ(t.SlotOf(PlayerHand, GetParam().card) == -1, GetParam().plays);
}

INSTANTIATE_TEST_SUITE_P(Road, RoadThrowIn,
                         ::testing::Values(RoadCase{"QC", true}, RoadCase{"6H", true},
                                           RoadCase{"8S", false}, RoadCase{"9D", false}));

TEST(Road, NoCardWhileThePlayersLastCardIsUncoveredAndNeverByTheRightButton) {
  Scenario t(Road, Variant::ThrowUp);
  t.Table(Side::Player, Hearts, "AS KS 7D", "QC QS 6H", "8C");
  t.s.TablePos = 1;  // the computer declined it
  t.Click("QC");
  EXPECT_EQ(t.s.AttackCount, 1);

  t.Table(Side::Player, Hearts, "AS KS 7D", "QC QS 6H");
  t.Click("QC", RightButton);  // a pair in hand, but no pile attack here
  EXPECT_EQ(t.s.AttackCount, 0);
  t.Click("QC");
  EXPECT_EQ(t.s.AttackCount, 1);
}

TEST(Piled, NoRefillsAndTheComputerLeadsByItsEndgameRule) {
  Scenario t(Piled, Variant::ThrowUp);
  t.Table(Side::Player, Clubs, "9C 10D 6S 7S", "7C 8D 9D");
  t.Click("7C");
  ASSERT_EQ(t.Defence(), "9C");
  t.game.MoveButtonClick();
  EXPECT_EQ(t.s.PlayerCount, 2);  // nothing to draw
  EXPECT_EQ(t.s.Mover, Side::Computer);
  EXPECT_EQ(t.s.CompCount + t.s.AttackCount, 3);
  EXPECT_EQ(t.s.AttackCount, 1);
  EXPECT_EQ(t.Invariant(), "");
}

}  // namespace
}  // namespace tarvik::testing
