// The player's moves: hit test, clicks, the move button, function keys and keyboard play.
#include <gtest/gtest.h>

#include <string>

#include "Scenario.h"
#include "rules/Legal.h"

namespace tarvik::testing {
namespace {

// With the AH trump card these give four cards to draw, so a test can work out refills exactly: a
// player left with two cards ends on six.
const char* kStock = "KH QH 10H";

// All four edges are exclusive: FirstX misses while FirstX + 1 hits, and 97 below the top hits
// while 98 misses. A miss in the gap between two cards must give -1, not the nearer card.
TEST(HitTest, SpreadCardsAreHitInsideTheirEdgesOnly) {
  Scenario t;
  t.Table(Side::Player, Hearts, "", "6C 7C 8C 9C 10C JC");
  const HandPlace h = t.s.L.HandLayout[6];
  // The gap probes below mean something only when the cards stand apart, so a layout change that
  // makes six cards overlap stops the test here.
  ASSERT_GT(h.Step, kCardW) << "a spread hand at this width";
  const int y = t.s.L.PlayerHandY + 40, top = t.s.L.PlayerHandY;
  const struct {
    int x, y, slot;
  } cases[] = {
      {h.FirstX + 1, y, 0},           {h.FirstX, y, -1},  // edges are outside
      {h.FirstX + kCardW + 1, y, -1},                     // between two cards
      {h.FirstX + h.Step + 10, y, 1}, {h.FirstX + 10, top + 97, 0},
      {h.FirstX + 10, top + 98, -1},  // the bottom edge
      {h.FirstX + 10, top, -1},       {h.FirstX + 5 * h.Step + 70, y, 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(t.game.HitTestHand(c.x, c.y), c.slot) << c.x << "," << c.y;
    EXPECT_EQ(t.s.SelectedCard, c.slot);
    EXPECT_EQ(t.s.HoverCard, c.slot);
    // The cursor call has to be the last one the hit test makes, with 1 over a card and 0 beside
    // the hand.
    EXPECT_EQ(t.pres.calls.back(), c.slot >= 0 ? "SetHandCursor(1)" : "SetHandCursor(0)");
  }
}

// With nine cards the step is smaller than a card, so a point can lie on two cards at once; the
// one drawn on top must win.
TEST(HitTest, OverlappingCardsAreHitOnTheirVisibleStrip) {
  Scenario t;
  t.Table(Side::Player, Hearts, "AS", "6C 7C 8C 9C 10C JC QC KC AC", "", "", "AH", kStock);
  const HandPlace h = t.s.L.HandLayout[9];
  ASSERT_LT(h.Step, kCardW);
  const int y = t.s.L.PlayerHandY + 40;
  // The third card lies under the fourth beyond its strip.
  EXPECT_EQ(t.game.HitTestHand(h.FirstX + 2 * h.Step + h.Step / 2, y), 2);
  EXPECT_EQ(t.game.HitTestHand(h.FirstX + 3 * h.Step + 1, y), 3);
  // Nothing covers the last card, so 70 pixels in, beyond the width of a strip, still belongs to
  // slot 8.
  EXPECT_EQ(t.game.HitTestHand(h.FirstX + 8 * h.Step + 70, y), 8);  // the last card whole
  t.Click("8C");
  EXPECT_EQ(t.Attack(), "8C");
}

TEST(PileAttack, ARankTwiceInHandOrTheFirstAttackCardsRank) {
  Scenario t;
  // Asks the rule without playing anything, and looks the card up by name so that the order of the
  // hand doesn't matter.
  auto pile = [&](const char* card) {
    return PlayerMay(t.s, table::MoveKind::Pile, t.SlotOf(PlayerHand, card));
  };
  t.Table(Side::Player, Hearts, "8C 8S 10D AD", "7C 7S 9D");
  EXPECT_TRUE(pile("7C"));
  EXPECT_FALSE(pile("9D"));
  t.Table(Side::Player, Hearts, "8C 8S 10D AD", "7C 7S 9D", "9S");
  EXPECT_TRUE(pile("9D"));
  t.Table(Side::Player, Hearts, "8C 8S 10D AD", "9D");
  EXPECT_TRUE(pile("9D"));  // a single card is its own partner
  // The 7C has both a pair and a matching rank here, but the uncovered 7D already claims the
  // computer's one card.
  t.Table(Side::Player, Hearts, "8C", "7C 7S", "7D");
  EXPECT_FALSE(pile("7C")) << "never more cards than the computer holds";
}

// While right clicks build the pile the computer holds its answer back: PileAttack stays 1 and
// TablePos stands behind both cards. The move button then has both covered in one go and clears
// the flag.
TEST(PileAttack, RightClicksLayARankThatTheComputerAnswersAsAWhole) {
  Scenario t;
  t.Table(Side::Player, Hearts, "8C 8S 10D AD", "7C 7S 9D 6D", "", "", "AH", kStock);
  t.Click("9D", RightButton);  // no partner
  EXPECT_EQ(t.s.AttackCount, 0);
  t.Click("7C", RightButton);
  t.Click("7S", RightButton);
  EXPECT_EQ(t.Attack(), "7C 7S");
  EXPECT_EQ(t.Defence(), "");
  EXPECT_EQ(t.s.PileAttack, 1);
  EXPECT_EQ(t.s.TablePos, 2);
  EXPECT_EQ(t.LastPrompt(), Prompt(3, 0));
  t.game.MoveButtonClick();
  EXPECT_EQ(t.Defence(), "8C 8S");
  EXPECT_EQ(t.s.PileAttack, 0);
  EXPECT_EQ(t.LastPrompt(), Prompt(3, 2));
  EXPECT_EQ(t.Invariant(), "");
}

// The click on 9D only ends the pile, so the 9D stays in hand. The computer goes from three cards
// to five with the two sevens, and the player's two cards grow to six with the four left to draw.
TEST(PileAttack, ALeftClickAsksForTheAnswerAndPlaysNothing) {
  Scenario t;
  // One eight for two sevens: the computer takes both.
  t.Table(Side::Player, Hearts, "8C 10D AD", "7C 7S 9D 6D", "", "", "AH", kStock);
  t.Click("7C", RightButton);
  t.Click("7S", RightButton);
  t.Click("9D");
  EXPECT_EQ(t.Player(), "AH KH QH 10H 9D 6D");  // the player refills, the taker draws nothing
  EXPECT_EQ(t.s.CompCount, 5);
  EXPECT_EQ(t.s.AttackCount, 0);
  EXPECT_EQ(t.s.Mover, Side::Player);
  EXPECT_EQ(t.Invariant(), "");
}

// With no card left to add to the pile there is nothing to wait for, so the single right click
// also triggers the answer. The player then draws all four remaining cards, which is why the count
// is 4 and not 6.
TEST(PileAttack, TheLastCardOfTheHandIsAnsweredAtOnce) {
  Scenario t(Plain, Variant::Simple);
  t.Table(Side::Player, Hearts, "8C 10D AD", "7C", "", "", "AH", kStock);
  t.Click("7C", RightButton);
  // Beaten, and in the simple form the bout ends at once: the player refills, the computer leads.
  EXPECT_EQ(t.s.PileAttack, 0);
  EXPECT_EQ(t.s.Mover, Side::Computer);
  EXPECT_EQ(t.s.AttackCount, 1);
  EXPECT_EQ(t.s.PlayerCount, 4);
  EXPECT_EQ(t.Invariant(), "");
}

// The 7S matches the rank of the covered 7C, yet the simple form takes no card after the lead. In
// check mode the 9D goes to the attack row although no nine was led.
TEST(Clicks, SimpleFormAfterTheLeadAndTheCheckGame) {
  Scenario t(Plain, Variant::Simple);
  t.Table(Side::Player, Hearts, "AC", "7S 9D", "7C", "9C", "AH", kStock);
  t.Click("7S");
  EXPECT_EQ(t.s.AttackCount, 1);

  t.s.CheckMode = 1;  // every click is a guess then
  t.Click("9D");
  EXPECT_EQ(PileText(t.game, AttackRow), "7C 9D");
  // Cleared so that the two checks below see just the calls made by the button and the Down key.
  t.pres.Clear();
  t.game.MoveButtonClick();
  t.game.PlayKey(Key::Down);
  EXPECT_FALSE(t.pres.Called("AnimateTake"));
  EXPECT_FALSE(t.pres.Called("AnimateRetreat"));
}

// The switch happens in the middle of a bout: the 7C must stay on the table and no new deal may be
// animated. F7 goes back and forth between these two forms and leaves the simple one as it is.
TEST(FunctionKeys, F7SwitchesThrowUpAndTransferAndKeepsTheCards) {
  Scenario t(Plain, Variant::ThrowUp);
  t.Table(Side::Computer, Hearts, "AC", "7S 9D", "7C", "", "AH", kStock);
  t.game.FunctionKey(Key::F7);
  EXPECT_EQ(t.s.FormGame, Variant::Transfer);
  EXPECT_EQ(t.store.values["FormGame"], 2);
  EXPECT_EQ(t.pres.title, "Переводной тарвик");
  EXPECT_EQ(t.Attack(), "7C");
  EXPECT_FALSE(t.pres.Called("AnimateDeal"));
  t.game.FunctionKey(Key::F7);
  EXPECT_EQ(t.s.FormGame, Variant::ThrowUp);

  Scenario simple(Plain, Variant::Simple);
  simple.game.FunctionKey(Key::F7);
  EXPECT_EQ(simple.s.FormGame, Variant::Simple);
}

// Each field holds 0 or 1, so a toggle must give 1 - before, both in the state and in the store
// under the listed name.
TEST(FunctionKeys, EachToggleIsStoredAtOnce) {
  Scenario t;
  t.Table(Side::Player, Hearts, "AC", "KC AH KS QC");
  const struct {
    Key key;
    const char* name;
    // A pointer to member lets the one loop below read a different field of the state for each
    // key.
    int32_t GameState::*field;
  } toggles[] = {
      {Key::F8, "Animation", &GameState::Animation},
      {Key::F9, "Language", &GameState::Language},
      {Key::F11, "NumberOrPercent", &GameState::NumberOrPercent},
      {Key::F12, "StatisticaSeparate", &GameState::StatisticaSeparate},
      {Key::One, "TrumpLeftOrRight", &GameState::TrumpLeftOrRight},
      {Key::Two, "TrumpSuitOrOld", &GameState::TrumpSuitOrOld},
  };
  for (const auto& k : toggles) {
    const int32_t before = t.s.*k.field;
    t.game.FunctionKey(k.key);
    EXPECT_EQ(t.s.*k.field, 1 - before) << k.name;
    EXPECT_EQ(t.store.values[k.name], 1 - before) << k.name;
  }
  EXPECT_EQ(t.pres.title, "Throw-in tarvik");  // F9 switched to English
}

// The first key moves the trump ace to the right end; the second brings the two clubs together and
// keeps the ace last. The hand must be sorted and drawn again without waiting for a move.
TEST(FunctionKeys, OneFlipsTheHandAtOnce) {
  Scenario t;
  t.Table(Side::Player, Hearts, "AC", "KC AH KS QC");
  // Set by hand so that the flip has a known prompt to show again: ThrowIn and Retreat are codes 3
  // and 2.
  t.s.PromptCode = tarvik::Prompt::ThrowIn;
  t.s.ButtonCode = Button::Retreat;
  t.game.FunctionKey(Key::One);
  EXPECT_EQ(t.Player(), "QC KS KC AH");
  EXPECT_EQ(t.LastPrompt(), Prompt(3, 2));
  EXPECT_TRUE(t.pres.Called("DrawTable"));
  t.game.FunctionKey(Key::Two);
  EXPECT_EQ(t.Player(), "KS QC KC AH");
}

struct ArrowCase {
  const char* name;
  int cards;
  int from;  // selected slot before the key, -1 none
  Key key;
  int to;
};

class Arrows : public ::testing::TestWithParam<ArrowCase> {};

// The start slot is set by a real mouse move, the key is sent, and the pointer's new x is
// hit-tested to prove that it really lies on the expected card.
TEST_P(Arrows, MoveThePointerFromCardToCardAndWrap) {
  const ArrowCase& c = GetParam();
  Scenario t;
  const char* all[] = {"6C", "7C", "8C", "9C", "10C", "JC", "QC", "KC", "AC"};
  std::string hand;
  for (int i = 0; i < c.cards; ++i) hand += std::string(all[i]) + " ";
  t.Table(Side::Player, Hearts, "AS", hand);
  if (c.from >= 0) {
    const auto [x, y] = CardPoint(t.game, c.from);
    t.game.MouseMove(x, y);
  } else {
    // The corner of the window lies off the hand, so this selects slot -1.
    t.game.MouseMove(0, 0);
  }
  t.game.PlayKey(c.key);
  EXPECT_EQ(t.s.SelectedCard, c.to);
  // The pointer rests 136 below the top of the hand, past the cards' bottom edge at 98, so the
  // check after this one probes the same x at 50.
  EXPECT_EQ(t.pres.pointerY, t.s.L.PlayerHandY + 136);
  EXPECT_EQ(t.game.HitTestHand(t.pres.pointerX, t.s.L.PlayerHandY + 50), c.to);
  EXPECT_TRUE(t.pres.Called("FocusMoveButton"));
}

// Without a selection Left goes to the first card and Right to the last. Nine cards repeat the
// steps and wraps with overlapping cards, where the x of a card is found differently.
INSTANTIATE_TEST_SUITE_P(
    Keys, Arrows,
    ::testing::Values(ArrowCase{"LeftFromNone", 3, -1, Key::Left, 0},
                      ArrowCase{"LeftFromFirstWraps", 3, 0, Key::Left, 2},
                      ArrowCase{"Left", 3, 2, Key::Left, 1},
                      ArrowCase{"RightFromNone", 3, -1, Key::Right, 2},
                      ArrowCase{"RightFromLastWraps", 3, 2, Key::Right, 0},
                      ArrowCase{"Right", 3, 0, Key::Right, 1},
                      ArrowCase{"LeftOverlapping", 9, 4, Key::Left, 3},
                      ArrowCase{"LeftFromFirstOverlapping", 9, 0, Key::Left, 8},
                      ArrowCase{"RightOverlapping", 9, 7, Key::Right, 8},
                      ArrowCase{"RightFromLastOverlapping", 9, 8, Key::Right, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Keys, UpPlaysTheCardUnderThePointerAndFocusesTheButtonWhenNothingWasPlayed) {
  Scenario t;
  t.Table(Side::Player, Hearts, "9C 10S", "7C 8S", "", "", "AH", kStock);
  t.Hover("7C");
  t.game.PlayKey(Key::Up);
  EXPECT_EQ(t.Attack(), "7C");
  EXPECT_EQ(t.Player(), "8S");
  EXPECT_EQ(t.s.SelectedCard, 0);  // the pointer rests on the card left

  // Without this the focus check could be met by a call left over from the first key press.
  t.pres.Clear();
  t.game.PlayKey(Key::Up);  // no eight on the table: nothing is played
  EXPECT_EQ(t.Player(), "8S");
  EXPECT_TRUE(t.pres.Called("FocusMoveButton"));
}

// Taking slot 2 out of three cards leaves a count of 2 and a selection of 2, so there is no card
// under the pointer. Up must still have the waiting pile answered instead of giving up for want of
// a card.
TEST(Keys, UpOnASelectionPastTheHandStillAnswersAPendingPile) {
  Scenario t;
  t.Table(Side::Player, Hearts, "8C 8S 10D AD", "7C 7S 9D", "", "", "AH", kStock);
  t.Click("7S", RightButton);  // the hand's last card: the selection now lies past the hand
  ASSERT_EQ(t.s.SelectedCard, t.s.PlayerCount);
  t.game.PlayKey(Key::Up);
  EXPECT_EQ(t.Defence(), "8S");
  EXPECT_EQ(t.s.PileAttack, 0);
  EXPECT_EQ(t.LastPrompt(), Prompt(3, 2));
  EXPECT_EQ(t.Invariant(), "");
}

// With KeysArmed at 0 a key must do nothing at all, not even move the focus. A mouse move arms the
// keys again, and the same key then works: two cards in hand and the 6S taken make three.
TEST(Keys, DownPressesTheMoveButtonAndNothingPlaysWhileDisarmed) {
  Scenario t;
  t.Table(Side::Computer, Hearts, "9C 10S", "7C 8S", "6S", "", "AH", kStock);
  t.s.KeysArmed = 0;
  t.game.PlayKey(Key::Down);
  EXPECT_EQ(t.s.AttackCount, 1);
  EXPECT_TRUE(t.pres.calls.empty());

  t.game.MouseMove(0, 0);
  EXPECT_EQ(t.s.KeysArmed, 1);
  t.game.PlayKey(Key::Down);  // the player takes; the computer leads again
  EXPECT_EQ(t.s.PlayerCount, 3);
  EXPECT_EQ(t.s.AttackCount, 1);
  EXPECT_EQ(t.s.Mover, Side::Computer);
  EXPECT_EQ(t.LastPrompt(), Prompt(1, 1));
}

// Ctrl sets the flag and End clears it. F8 toggles Animation through FunctionKey, so sending it to
// PlayKey must leave that setting at 0.
TEST(Keys, CtrlAndEndSetTheNoTransferKey) {
  Scenario t;
  t.game.PlayKey(Key::Ctrl);
  EXPECT_EQ(t.s.KeyNoTransfer, 1);
  t.game.PlayKey(Key::End);
  EXPECT_EQ(t.s.KeyNoTransfer, 0);
  t.game.PlayKey(Key::F8);  // a main-window key: not for keyboard play
  EXPECT_EQ(t.s.Animation, 0);
}

}  // namespace
}  // namespace tarvik::testing
