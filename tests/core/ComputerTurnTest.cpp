// The computer's turn: the move button ends a bout, answering a pile, the lead rule.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Scenario.h"

namespace tarvik::testing {
namespace {

const char* kStock = "KH QH 10H 9H 8H 7H";

TEST(ComputerTurn, AnEmptyTableOnlyEndsTheFirstBout) {
  Scenario t;
  t.Table(Side::Player, Hearts, "AC", "6D", "", "", "AH", kStock);
  t.game.MoveButtonClick();
  EXPECT_EQ(t.s.FirstBoutDone, 1);
  EXPECT_TRUE(t.pres.prompts.empty());
  EXPECT_EQ(t.s.Mover, Side::Player);
}

struct EndCase {
  const char* name;
  int mover;
  const char* attack;
  const char* defence;
  const char* comp;    // after the bout
  const char* player;  // after the bout
  int mover_after;
  Prompt prompt;
  int attackAfter;  // the computer's new lead, if any
};

class ButtonEndsTheBout : public ::testing::TestWithParam<EndCase> {};

TEST_P(ButtonEndsTheBout, TakeOrRetreatAndTheRightSideDrawsAndLeads) {
  const EndCase& c = GetParam();
  Scenario t(Plain, Variant::ThrowUp,
             Enthusiast);  // the enthusiast leads its lowest non-trump pair, else its last card
  t.Table(static_cast<Side>(c.mover), Hearts, "9S 9D", "6C", c.attack, c.defence, "AH",
          "KH QH 10H 9H 8H 7H 8D 7D 6D");
  t.game.MoveButtonClick();
  EXPECT_EQ(t.Comp(), c.comp);
  EXPECT_EQ(t.Player(), c.player);
  EXPECT_EQ(Code(t.s.Mover), c.mover_after);
  EXPECT_EQ(t.LastPrompt(), c.prompt);
  EXPECT_EQ(t.s.AttackCount, c.attackAfter);
  EXPECT_EQ(t.s.FirstBoutDone, 1);
  EXPECT_EQ(t.Invariant(), "");
}

INSTANTIATE_TEST_SUITE_P(
    ComputerTurn, ButtonEndsTheBout,
    ::testing::Values(
        // The player takes; the computer refills and leads again at once (its pair of nines).
        EndCase{"PlayerTakes", 0, "10C", "", "KH QH 10H 9H 9S", "10C 6C", 0, {1, 1}, 1},
        // The computer takes; only the player refills and attacks again.
        EndCase{"ComputerTakes", 1, "10C", "", "10C 9S 9D", "KH QH 10H 9H 8H 6C", 1, {0, 0}, 0},
        // Beaten off after the player's attack: he draws first, the computer leads.
        EndCase{"PlayerBeatenOff",
                1,
                "10C",
                "JC",
                "7H 9S 8D 7D 6D",
                "KH QH 10H 9H 8H 6C",
                0,
                {1, 1},
                1},
        // The player beat the computer off: the computer draws first, the player leads.
        EndCase{"ComputerBeatenOff",
                0,
                "10C",
                "JC",
                "KH QH 10H 9H 9S 9D",
                "8H 7H 8D 7D 6C 6D",
                1,
                {0, 0},
                0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DefendPile, AllOrNothing) {
  // Three sixes, and the computer can beat two of them: it takes all three.
  Scenario t;
  t.Table(Side::Player, Hearts, "7C 7S AC KC", "9D", "6C 6S 6D", "", "AH", kStock);
  t.s.PileAttack = 1;
  t.game.MoveButtonClick();
  EXPECT_EQ(t.Comp(), "AC KC 7C 7S 6C 6S 6D");
  EXPECT_EQ(t.s.Mover, Side::Player);
  EXPECT_EQ(t.LastPrompt(), Prompt(0, 0));
  EXPECT_EQ(t.s.PileAttack, 0);
  EXPECT_EQ(t.s.PlayerCount, 6);
}

TEST(DefendPile, EachCardNeedsACardOfItsOwn) {
  // One trump for two sixes of suits it has nothing of.
  Scenario t;
  t.Table(Side::Player, Hearts, "7H AD", "9D", "6C 6S", "", "AH", kStock);
  t.s.PileAttack = 1;
  t.game.MoveButtonClick();
  EXPECT_EQ(t.s.CompCount, 4);
  EXPECT_EQ(t.s.DefenceCount, 0);
}

TEST(DefendPile, BeatenInTheSimpleFormTheBoutEndsAtOnce) {
  Scenario t(Plain, Variant::Simple);
  t.Table(Side::Player, Hearts, "7C 7S AD KD", "9D", "6C 6S", "", "AH", kStock);
  t.s.PileAttack = 1;
  t.game.MoveButtonClick();
  // Beaten, beaten off, both refilled (the player first) and the computer leads.
  EXPECT_EQ(t.s.Mover, Side::Computer);
  EXPECT_EQ(t.s.AttackCount, 1);
  EXPECT_EQ(t.s.PlayerCount, 6);
  EXPECT_EQ(t.s.CompCount + t.s.AttackCount, 4);  // the last stock card and the trump card
  EXPECT_EQ(t.LastPrompt(), Prompt(1, 1));
  EXPECT_EQ(t.Invariant(), "");
}

TEST(DefendPile, APileOnTopOfADeclinedCardIsAnsweredWhole) {
  // The computer declined the lead; a pile of the led rank follows.
  Scenario t;
  t.Table(Side::Player, Hearts, "6S 6D 10S 10D JS", "7C 7S 7D 7H 9D 9S", "", "", "AH", "KH QH 10H");
  t.Click("7C");
  ASSERT_EQ(t.LastPrompt(), Prompt(2, 0));
  t.Click("9D", RightButton);  // a pair in hand, but no nine on the table
  EXPECT_EQ(t.Attack(), "7C");
  EXPECT_EQ(t.s.PileAttack, 0);
  for (const char* card : {"7S", "7D", "7H"}) t.Click(card, RightButton);
  EXPECT_EQ(t.Attack(), "7C 7S 7D 7H");
  EXPECT_EQ(t.s.PileAttack, 1);
  t.game.MoveButtonClick();
  EXPECT_EQ(t.s.CompCount, 9);  // all taken
  EXPECT_EQ(t.s.AttackCount, 0);
  EXPECT_EQ(t.s.Mover, Side::Player);
  EXPECT_EQ(t.Invariant(), "");
}

TEST(DefendPile, TheTrialPassLeavesTheSharpersHandAsItWas) {
  // Two cards gone out of play beat the seven; the sharper swaps one in, once.
  Scenario t(Plain, Variant::ThrowUp, Sharper);
  t.Table(Side::Player, Hearts, "9S 6C", "7C 7S", "", "", "AH", "KH QH 10H");
  for (const auto& [slot, card] : {std::pair{20, "8C"}, std::pair{21, "JC"}}) {
    t.s.Piles[DefenceRow][slot] = Card(card);
    ClearPresent(t.s.Piles[DefenceRow][slot]);
  }
  t.Click("7C", RightButton);
  t.game.MoveButtonClick();
  EXPECT_EQ(t.s.CheatCount, 1);
  EXPECT_EQ(t.Defence(), "JC");
  EXPECT_EQ(t.Comp(), "9S");
  EXPECT_EQ(t.Invariant(), "");
}

TEST(ComputerTurn, TheReverseKindTakesAnUncoveredFirstCard) {
  Scenario t(Reverse, Variant::ThrowUp);
  t.Table(Side::Computer, Hearts, "AC KC", "6D", "10S", "", "AH", kStock);
  t.game.MoveButtonClick();
  EXPECT_EQ(t.Player(), "10S 6D");
  EXPECT_EQ(t.s.Mover, Side::Computer);
}

TEST(ComputerTurn, AComputerWithoutCardsDoesNotLead) {
  Scenario t;
  t.Table(Side::Computer, Hearts, "", "6D 7D", "", "", "AH", "");
  t.game.ComputerLeads();
  EXPECT_EQ(t.s.AttackCount, 0);
  EXPECT_FALSE(t.pres.Called("AnimateCompCard"));
}

}  // namespace
}  // namespace tarvik::testing
