// The bout: the player's card and the computer's immediate answer, retreat, take, refill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenario.h"

namespace tarvik::testing {
namespace {

const char* kStock = "KH QH JH";  // a stock under the trump card: no game can end

TEST(Bout, LeadIsCoveredAndThePlayerMayThrowIn) {
  Scenario t;
  t.Table(Side::Player, Hearts, "9C 10S", "7C 8S", "", "", "AH", kStock);
  t.Click("7C");
  EXPECT_EQ(t.Attack(), "7C");
  EXPECT_EQ(t.Defence(), "9C");
  EXPECT_EQ(t.s.TablePos, 1);
  EXPECT_EQ(t.LastPrompt(), Prompt(3, 2));
  EXPECT_EQ(t.s.Mover, Side::Player);
  EXPECT_EQ(t.Invariant(), "");
}

TEST(Bout, AComputerThatTakesGetsNoMoreCardsThanItCanTake) {
  Scenario t;
  // No club and no trump: the computer declines the lead.
  t.Table(Side::Player, Hearts, "6S 8S", "7C 7D 7S 9D", "", "", "AH", kStock);
  t.Click("7C");
  EXPECT_EQ(t.LastPrompt(), Prompt(2, 0));
  EXPECT_EQ(t.s.TablePos, 1);

  t.Click("9D");  // no nine on the table
  EXPECT_EQ(t.Attack(), "7C");

  t.Click("7D");
  EXPECT_EQ(t.Attack(), "7C 7D");
  EXPECT_EQ(t.Defence(), "");  // the computer covers none of them
  EXPECT_EQ(t.LastPrompt(), Prompt(2, 0));

  t.Click("7S");  // two attack cards for a hand of two: enough
  EXPECT_EQ(t.Attack(), "7C 7D");
  EXPECT_EQ(t.Player(), "9D 7S");
}

// The first bout allows five attack cards, later bouts six.
struct LimitCase {
  int firstBoutDone;
  Prompt afterFifth;
  bool sixthPlays;
};

class BoutLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(BoutLimit, HoldsForThePlayersThrowIns) {
  Scenario t;
  t.Table(Side::Player, Hearts, "9C 9S 9D 10C 10S 10D", "6D 7C", "6C 6S 7S 7D", "8C 8S JS 8D", "AH",
          kStock);
  t.s.FirstBoutDone = GetParam().firstBoutDone;
  t.Click("6D");
  EXPECT_EQ(t.s.AttackCount, 5);
  EXPECT_EQ(t.s.DefenceCount, 5);
  EXPECT_EQ(t.LastPrompt(), GetParam().afterFifth);
  t.Click("7C");
  EXPECT_EQ(t.s.AttackCount, GetParam().sixthPlays ? 6 : 5);
  if (GetParam().sixthPlays) EXPECT_EQ(t.LastPrompt(), Prompt(7, 2));  // six beaten: retreat
  EXPECT_EQ(t.Invariant(), "");
}

INSTANTIATE_TEST_SUITE_P(Bout, BoutLimit,
                         ::testing::Values(LimitCase{0, {5, 0}, false},
                                           LimitCase{1, {3, 2}, true}));

// A table past the first bout's limit (only a damaged record could lay it) takes no further
// card, covered or taken.
TEST(Bout, NoThrowInPassesTheFirstBoutsLimit) {
  for (const char* defence : {"9C 9D 9H 10C 10D 10S", "9C 9D 9H"}) {
    Scenario t;
    t.Table(Side::Player, Hearts, "QS KS AS JD", "7H JS", "7C 7D 7S 8C 8D 8H", defence, "AH",
            kStock);
    t.s.FirstBoutDone = 0;
    t.Click("7H");
    EXPECT_EQ(t.s.AttackCount, 6) << "on " << defence;
    EXPECT_GE(t.SlotOf(PlayerHand, "7H"), 0);
  }
}

// Simple form: only ranks of attack cards; throw-up: the covering cards' ranks too.
class ThrowInForm : public ::testing::TestWithParam<int> {};

TEST_P(ThrowInForm, CoveringRanksCountOnlyOutsideTheSimpleForm) {
  const Variant form = static_cast<Variant>(GetParam());
  Scenario t(Plain, form);
  t.Table(Side::Player, Hearts, "10D JD", "9D 6S", "7C", "9C", "AH", kStock);
  t.Hover("9D");
  t.game.PlayKey(Key::Up);  // the key has no simple-form block of the mouse
  EXPECT_EQ(t.Attack(), form == Variant::Simple ? "7C" : "7C 9D");
  if (form != Variant::Simple) EXPECT_EQ(t.Defence(), "9C 10D");
}

INSTANTIATE_TEST_SUITE_P(Bout, ThrowInForm, ::testing::Values(0, 1));

struct CoverCase {
  const char* card;
  bool covers;
};

class CoveringCard : public ::testing::TestWithParam<CoverCase> {};

TEST_P(CoveringCard, OnlyAHigherCardOfTheSuitOrATrumpCovers) {
  Scenario t;
  // The computer has nothing of the ranks that can lie on the table: no throw-in.
  t.Table(Side::Computer, Hearts, "AC KC QD", "9S 8D JS 6H", "10S", "", "7H", kStock);
  const std::string hand = t.Player();
  t.Click(GetParam().card);
  if (!GetParam().covers) {
    EXPECT_EQ(t.Player(), hand);
    EXPECT_EQ(t.Attack(), "10S");
    EXPECT_TRUE(t.pres.prompts.empty());
    return;
  }
  // Beaten off: the table is cleared, the computer draws first, the player leads.
  EXPECT_EQ(t.s.AttackCount + t.s.DefenceCount, 0);
  EXPECT_EQ(t.s.Mover, Side::Player);
  EXPECT_EQ(t.LastPrompt(), Prompt(0, 0));
  EXPECT_EQ(t.s.FirstBoutDone, 1);
  EXPECT_EQ(t.Comp(), "KH QH JH AC KC QD");
  EXPECT_EQ(t.s.PlayerCount, 4);
  EXPECT_FALSE(t.s.TrumpCardLies());
  EXPECT_EQ(t.Invariant(), "");
}

INSTANTIATE_TEST_SUITE_P(Bout, CoveringCard,
                         ::testing::Values(CoverCase{"9S", false}, CoverCase{"8D", false},
                                           CoverCase{"JS", true}, CoverCase{"6H", true}));

TEST(Bout, TheComputerThrowsInAfterTheCoverOneCardAtATime) {
  Scenario t;
  t.Table(Side::Computer, Hearts, "10C 6C AD", "JS 7C 8C", "10S", "", "AH", kStock);
  t.Click("JS");
  EXPECT_EQ(t.Attack(), "10S 10C");
  EXPECT_EQ(t.Defence(), "JS");
  EXPECT_EQ(t.LastPrompt(), Prompt(1, 1));
  EXPECT_EQ(t.s.TablePos, 1);
  t.Click("7C");  // too low for the ten of clubs: nothing
  EXPECT_EQ(t.Defence(), "JS");
  t.Click("8C");
  EXPECT_EQ(t.Defence(), "JS");
  EXPECT_EQ(t.Invariant(), "");
}

TEST(Bout, AtTheLimitCoveringTheLastCardEndsTheBoutWithoutAThrowIn) {
  Scenario t;
  // The computer holds a seven, which it would throw in below the limit.
  t.Table(Side::Computer, Hearts, "7D 7S", "QC AD", "6C 6S 7C 8C 8S 9C", "10C 10S JC QS JS", "AH",
          "6D 8D 9D 10D JD QD KD");
  t.s.FirstBoutDone = 1;
  t.Click("QC");
  EXPECT_EQ(t.s.AttackCount, 0);
  EXPECT_EQ(t.s.Mover, Side::Player);
  EXPECT_EQ(t.LastPrompt(), Prompt(0, 0));
  EXPECT_EQ(t.s.CompCount, 6);
  EXPECT_EQ(t.s.PlayerCount, 5);  // three from the stock and the trump card
  EXPECT_EQ(t.Invariant(), "");
}

TEST(Bout, RetreatRefillsTheAttackerFirst) {
  Scenario t;
  t.Table(Side::Computer, Hearts, "AC KC QD", "JS", "10S", "", "7H", "6D 7D 8D 9D 10D 6S");
  t.Click("JS");
  // Three for the computer, then the player's six, the trump card among them.
  std::vector<std::string> draws;
  for (const std::string& c : t.pres.calls)
    if (c.rfind("AnimateStockDraw", 0) == 0) draws.push_back(c);
  ASSERT_EQ(draws.size(), 7u);
  EXPECT_EQ(draws[0], "AnimateStockDraw(0,0,3)");
  EXPECT_EQ(draws[2], "AnimateStockDraw(0,0,5)");
  EXPECT_EQ(draws[3], "AnimateStockDraw(1,0,0)");
  EXPECT_EQ(t.s.CompCount, 6);
  EXPECT_EQ(t.s.PlayerCount, 4);
  EXPECT_EQ(t.SlotOf(PlayerHand, "7H"), 0);  // the trump card, drawn last
  EXPECT_EQ(t.s.StockCount, 0);
}

TEST(Bout, RefillDrawsTheTrumpCardLastAndStopsWhenNothingIsLeft) {
  Scenario t;
  t.Table(Side::Player, Hearts, "6C", "7C", "", "", "AH", "8C 9C");
  t.game.Refill(Side::Computer);
  EXPECT_EQ(t.Comp(), "AH 9C 8C 6C");  // sorted hand: the stock, then the trump card
  EXPECT_EQ(t.s.StockCount, 0);
  EXPECT_FALSE(t.s.TrumpCardLies());
  t.pres.Clear();
  t.game.Refill(Side::Player);
  EXPECT_EQ(t.Player(), "7C");  // nothing left: the hand stays short
  EXPECT_FALSE(t.pres.Called("AnimateStockDraw"));
  EXPECT_TRUE(t.pres.Called("DrawTable"));

  t.Table(Side::Player, Hearts, "6C 7C 8C 9C 10C JC", "6S", "", "", "AH", "6D");
  t.game.Refill(Side::Computer);  // a hand of six draws nothing
  EXPECT_EQ(t.s.StockCount, 1);
}

TEST(Bout, TakeTableMovesEveryTableCardIntoTheHand) {
  Scenario t;
  t.Table(Side::Computer, Hearts, "AC", "6D", "6S 7S", "8S", "AH", kStock);
  t.s.TablePos = 1;
  t.game.TakeTable(Side::Player);
  EXPECT_EQ(t.Player(), "8S 7S 6S 6D");
  EXPECT_EQ(t.s.AttackCount + t.s.DefenceCount, 0);
  EXPECT_EQ(t.s.TablePos, 0);
  EXPECT_TRUE(t.pres.Called("AnimateTake(1)"));
  EXPECT_EQ(t.Invariant(), "");
}

TEST(Bout, RetreatClearsTheTableButSlotsRememberTheirCards) {
  Scenario t;
  t.Table(Side::Player, Hearts, "AC", "6D", "6S 7S", "8S 9S", "AH", kStock);
  t.game.Retreat();
  EXPECT_EQ(t.s.AttackCount + t.s.DefenceCount, 0);
  EXPECT_EQ(t.s.TablePos, 0);
  EXPECT_EQ(t.s.FirstBoutDone, 1);
  EXPECT_EQ(Name(t.s.Piles[DefenceRow][1]), "9S");
  EXPECT_FALSE(IsPresent(t.s.Piles[DefenceRow][1]));
  EXPECT_TRUE(t.pres.Called("AnimateRetreat"));
}

TEST(Bout, UndoBringsBackTheTableBeforeThePlayersLastCard) {
  Scenario t;
  t.game.UndoPoints = true;
  t.Table(Side::Player, Hearts, "9C 10S", "7C 8S 6D", "", "", "AH", kStock);
  t.Click("7C");
  ASSERT_EQ(t.Defence(), "9C");
  t.Click("6D");  // refused: no six on the table; the undo point stays before the lead
  EXPECT_EQ(t.Player(), "8S 6D");
  t.game.UndoClick();
  EXPECT_TRUE(t.pres.messages.empty());
  EXPECT_EQ(t.Player(), "8S 7C 6D");
  EXPECT_EQ(t.Comp(), "10S 9C");
  EXPECT_EQ(t.s.AttackCount, 0);
}

TEST(Bout, CoveringTheLastCardWhileTheComputerHoldsNoneEndsTheBoutOnly) {
  Scenario t;
  // The computer has laid its last card and the stock still lies: no end, a normal retreat.
  t.Table(Side::Computer, Hearts, "", "JS 6C", "10S", "", "AH", kStock);
  t.Click("JS");
  EXPECT_EQ(t.s.Mover, Side::Player);
  EXPECT_EQ(t.s.CompCount, 4);  // the three stock cards and the trump card
  EXPECT_EQ(t.Invariant(), "");
}

}  // namespace
}  // namespace tarvik::testing
