// Transfer: the player passes the computer's attack on, the computer passes it back.
#include <gtest/gtest.h>

#include <string>

#include "Scenario.h"

namespace tarvik::testing {
namespace {

const char* kStock = "KH QH 10H";

struct PassOnCase {
  const char* name;
  int trump;
  const char* player;
  bool passedBack;
  const char* attack;   // after the answer
  const char* defence;  // after the answer
};

class PlayerPassesOn : public ::testing::TestWithParam<PassOnCase> {};

TEST_P(PlayerPassesOn, TheComputerPassesBackOrAnswersEveryCard) {
  const PassOnCase& c = GetParam();
  Scenario t(Plain, Variant::Transfer);
  t.Table(Side::Computer, c.trump, "8S 9C JH 10C", c.player, "8C", "",
          c.trump == Diamonds ? "AD" : "AS", kStock);
  t.Click("8H");
  EXPECT_EQ(t.Attack(), c.attack);
  EXPECT_EQ(t.Defence(), c.defence);
  EXPECT_EQ(t.s.Mover, c.passedBack ? Side::Computer : Side::Player);
  EXPECT_EQ(t.LastPrompt(), c.passedBack ? Prompt(1, 1) : Prompt(3, 2));
  EXPECT_EQ(t.s.TablePos, c.passedBack ? 0 : 2);
  EXPECT_EQ(t.s.TransferBlocked, 1);
  EXPECT_EQ(t.Invariant(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Transfer, PlayerPassesOn,
    ::testing::Values(
        // Five cards left against three on the table: enough to be passed back to.
        PassOnCase{"Back", Diamonds, "8H 6C 7C 6S 7S 9S", true, "8C 8H 8S", ""},
        // Four left: the computer beats both eights, each with a card of its own.
        PassOnCase{"FewCards", Diamonds, "8H 6C 7C 6S 7S", false, "8C 8H", "9C JH"},
        // Its other eight is a trump, kept while the trump card lies.
        PassOnCase{"OnlyATrump", Spades, "8H 6C 7C 6D 7D 9D", false, "8C 8H", "9C JH"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Transfer, TheRightButtonCoversInstead) {
  for (const int trump : {Hearts, Diamonds}) {
    Scenario t(Plain, Variant::Transfer);
    t.Table(Side::Computer, trump, "8S 10C", "8H 6S", "8C", "", trump == Hearts ? "AH" : "AD",
            "AS KS QS");
    t.Click("8H", RightButton);
    // Covered, the computer throws in its eight; otherwise nothing is played.
    EXPECT_EQ(t.Defence(), trump == Hearts ? "8H" : "") << "trump " << trump;
    EXPECT_EQ(t.Attack(), trump == Hearts ? "8C 8S" : "8C");
  }
}

TEST(Transfer, NoTransferOnceACardIsCovered) {
  Scenario t(Plain, Variant::Transfer);
  t.Table(Side::Computer, Hearts, "9D 10C JD", "8H 6S", "8C 8S", "JC", "AH", kStock);
  t.Click("8H");  // covers the eight of spades with a trump; the computer throws in its jack
  EXPECT_EQ(t.Defence(), "JC 8H");
  EXPECT_EQ(t.Attack(), "8C 8S JD");
}

TEST(Transfer, NothingIsPlayedWhenTheComputerCouldNotFaceOneMoreCard) {
  Scenario t(Plain, Variant::Transfer);
  t.Table(Side::Computer, Diamonds, "9C JH", "8H 6S 7S", "8C 8S", "", "AD", kStock);
  t.Click("8H");
  EXPECT_EQ(t.Player(), "8H 7S 6S");
  EXPECT_EQ(t.Attack(), "8C 8S");
  EXPECT_EQ(t.s.TransferBlocked, 1);
}

// The computer passes the player's lead back only to a player left with three cards or more.
class ComputerPassesBack : public ::testing::TestWithParam<int> {};

TEST_P(ComputerPassesBack, OnlyWhenThePlayerHoldsEnoughCards) {
  const int handAfterLead = GetParam();
  const std::string hands[] = {"6C 10S", "6C 10S JS", "6C 10S JS QS"};
  Scenario t(Plain, Variant::Transfer);
  t.Table(Side::Player, Diamonds, "6S 9C 7C", hands[handAfterLead - 1], "", "", "AD", kStock);
  t.Click("6C");
  if (handAfterLead >= 3) {
    EXPECT_EQ(t.Attack(), "6C 6S");
    EXPECT_EQ(t.s.Mover, Side::Computer);
    EXPECT_EQ(t.s.TablePos, 0);
    EXPECT_EQ(t.LastPrompt(), Prompt(1, 1));
  } else {
    EXPECT_EQ(t.Attack(), "6C");
    EXPECT_EQ(t.Defence(), "7C");
    EXPECT_EQ(t.s.Mover, Side::Player);
    EXPECT_EQ(t.LastPrompt(), Prompt(3, 2));
  }
}

INSTANTIATE_TEST_SUITE_P(Transfer, ComputerPassesBack, ::testing::Values(1, 2, 3));

TEST(Transfer, F7InAThrowUpGameAllowsTransfersFromTheNextCardOn) {
  Scenario t(Plain, Variant::ThrowUp);
  t.Table(Side::Computer, Diamonds, "9C JH 10C", "8H 6C 7C", "8C", "", "AD", kStock);
  t.game.FunctionKey(Key::F7);
  EXPECT_EQ(t.s.FormGame, Variant::Transfer);
  EXPECT_EQ(t.Attack(), "8C");
  t.Click("8H");
  EXPECT_EQ(t.Attack(), "8C 8H");
  EXPECT_EQ(t.s.Mover, Side::Player);
}

TEST(Transfer, TheUpKeyTransfersUnlessCtrlWasPressed) {
  for (const bool ctrl : {false, true}) {
    Scenario t(Plain, Variant::Transfer);
    t.Table(Side::Computer, Hearts, "9C 8D 10H", "8H 6C 7C", "8C", "", "AH", "AS KS QS");
    if (ctrl) t.game.PlayKey(Key::Ctrl);
    t.Hover("8H");
    t.game.PlayKey(Key::Up);
    // Offered as a covering card the trump eight beats the eight of clubs, and the computer
    // throws in its eight; passed on, the computer beats both eights.
    EXPECT_EQ(t.Attack(), ctrl ? "8C 8D" : "8C 8H") << "ctrl " << ctrl;
    EXPECT_EQ(t.Defence(), ctrl ? "8H" : "9C 10H");
    EXPECT_EQ(t.s.KeyNoTransfer, 0);
  }
}

}  // namespace
}  // namespace tarvik::testing
