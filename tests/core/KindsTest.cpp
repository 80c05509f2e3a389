/*
 * Exercises switching between kinds of game, from storing and titling the choice up to the menu
 * click that starts a switch. KindMenuClick refuses some pairs, swaps the trump first for
 * Japanese, and then goes on to change the kind; ChangeGameKind either deals anew or carries the
 * laid table over. The tests put a bout in a known position, make one call, and compare the piles
 * as text and the calls recorded in pres. Since that record builds up over a test, those that make
 * a second switch and count on a fresh record call pres.Clear() first.
 */
#include <gtest/gtest.h>

#include "Fixture.h"

namespace tarvik::testing {
namespace {

// A plain throw-up game in the middle of a bout, nothing animated.
struct MidGame : TestGame {
  // CallNewGame is 0 so that a deal seen in a test comes from the pair of kinds and not from the
  // setting. The two codes set last are the ones a re-prompt must repeat, seen as ShowPrompt(3,2).
  MidGame() {
    s.VidGame = Plain;
    s.FormGame = Variant::ThrowUp;
    s.CallNewGame = 0;
    Setup(Spades, "AS 9H 7C", "6S 10D KH JC", "8C", "QC", "10S", "QD 7H 6C");
    s.PromptCode = tarvik::Prompt::ThrowIn;
    s.ButtonCode = Button::Retreat;
  }
  // The bar after each pile keeps the boundaries visible, so a card that moves to a neighbouring
  // pile changes the text even when the overall card order stays the same.
  std::string Table() const {
    std::string out;
    for (int pile = 0; pile < kPileCount; ++pile) out += PileText(game, pile) + "|";
    return out;
  }
};

// The last argument asks for the menus and prompt to be redone; with false, only the state, the
// title and the stored values change. Language picks the wording of the title, English for 1 and
// Russian for 0.
TEST(Kinds, SetGameKindSetsTitleAndStoresOnlyIntoAnExistingKey) {
  TestGame t;
  t.store.exists = true;
  t.game.SetGameKind(Road, Variant::ThrowUp, 1, false);
  EXPECT_EQ(t.pres.title, "Road tarvik - throw-in");
  EXPECT_EQ(t.s.VidGame, Road);
  EXPECT_EQ(t.s.FormGame, Variant::ThrowUp);
  EXPECT_EQ(t.s.Language, 1);
  EXPECT_EQ(t.store.values["VidGame"], Code(Road));
  EXPECT_EQ(t.store.values["FormGame"], 1);
  EXPECT_EQ(t.store.values["Language"], 1);
  EXPECT_FALSE(t.pres.Called("RefreshMenus"));
  EXPECT_TRUE(t.pres.prompts.empty());

  TestGame gone;  // the key was removed while the game ran: it is not made again
  gone.game.SetGameKind(Czech, Variant::CzechVersion1, 0, false);
  EXPECT_FALSE(gone.store.exists);
  EXPECT_TRUE(gone.store.values.empty());
  EXPECT_EQ(gone.pres.title, "Чешский тарвик - 1 вариант");
  EXPECT_EQ(gone.s.VidGame, Czech);
}

// The prompt is repeated from PromptCode and ButtonCode because its text depends on the language;
// Defend with Take arrives as the pair (1, 1).
TEST(Kinds, SetGameKindWithRefreshRedoesMenusAndPrompt) {
  TestGame t;
  t.s.PromptCode = tarvik::Prompt::Defend;
  t.s.ButtonCode = Button::Take;
  t.game.SetGameKind(Plain, Variant::ThrowUp, 1, true);
  EXPECT_EQ(t.pres.title, "Throw-in tarvik");
  EXPECT_TRUE(t.pres.Called("RefreshMenus"));
  ASSERT_EQ(t.pres.prompts.size(), 1u);
  EXPECT_EQ(t.pres.prompts[0], std::make_pair(1, 1));
}

// The key exists here so that a needless store would show up in writes; the call has to return
// before it stores, draws or prompts.
TEST(Kinds, ChoosingTheKindBeingPlayedChangesNothing) {
  MidGame t;
  t.store.exists = true;
  const std::string before = t.Table();
  t.game.ChangeGameKind(Plain, Variant::ThrowUp);
  EXPECT_TRUE(t.pres.calls.empty());
  EXPECT_EQ(t.store.writes, 0);
  EXPECT_EQ(t.Table(), before);
}

// Variants are plain ints holding the stored code, cast to Variant in the test, so the Czech
// versions can be listed by number.
struct SwitchCase {
  Kind fromKind;
  int fromVariant;
  Kind toKind;
  int toVariant;
  bool deals;
};

class KindSwitch : public ::testing::TestWithParam<SwitchCase> {};

// The kind is written straight into the state after the cards are laid, so every case starts from
// the same piles. In the listed cases a deal follows when Road or Czech is on either side, even
// from one Czech version to another; Plain to Reverse, Piled or another Plain variant keeps the
// cards and the prompt.
TEST_P(KindSwitch, DealsAnewOnlyWhereTheTableCannotCarryOn) {
  const SwitchCase& c = GetParam();
  MidGame t;
  t.s.VidGame = c.fromKind;
  t.s.FormGame = static_cast<Variant>(c.fromVariant);
  const std::string before = t.Table();
  t.game.ChangeGameKind(c.toKind, static_cast<Variant>(c.toVariant));
  EXPECT_EQ(t.s.VidGame, c.toKind);
  EXPECT_EQ(Code(t.s.FormGame), c.toVariant);
  EXPECT_TRUE(t.pres.Called("PlaceControls"));
  EXPECT_EQ(t.pres.Called("AnimateDeal"), c.deals);
  if (!c.deals) {
    EXPECT_EQ(t.Table(), before);
    EXPECT_EQ(t.pres.calls.back(), "ShowPrompt(3,2)");  // animation off: redrawn and re-prompted
    EXPECT_TRUE(t.pres.Called("DrawTable"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindSwitch,
    ::testing::Values(SwitchCase{Plain, 1, Reverse, 1, false},
                      SwitchCase{Plain, 1, Plain, 2, false}, SwitchCase{Plain, 1, Piled, 1, false},
                      SwitchCase{Plain, 1, Road, 1, true}, SwitchCase{Road, 1, Plain, 1, true},
                      SwitchCase{Road, 1, Piled, 1, true}, SwitchCase{Plain, 1, Czech, 3, true},
                      SwitchCase{Czech, 3, Plain, 0, true}, SwitchCase{Czech, 4, Czech, 5, true}));

// Plain to Reverse would keep the table with CallNewGame at 0. With 1 it deals, and no hand is
// turned over because the old hands are gone.
TEST(Kinds, CallNewGameDealsOnEverySwitch) {
  MidGame t;
  t.s.CallNewGame = 1;
  t.game.ChangeGameKind(Reverse, Variant::ThrowUp);
  EXPECT_TRUE(t.pres.Called("AnimateDeal"));
  EXPECT_FALSE(t.pres.Called("TurnHand"));
}

// With animation on, turning the hands takes the place of the full redraw. The order is mirrored:
// TurnHand(1) then TurnHand(0) going in, and TurnHand(0) then TurnHand(1) coming out. These are
// the last calls recorded, so nothing may be drawn or prompted after them.
TEST(Kinds, TheHandsTurnOverIntoAndOutOfTheReverseKind) {
  MidGame t;
  t.s.Animation = 1;
  const std::string before = t.Table();
  t.game.ChangeGameKind(Reverse, Variant::ThrowUp);
  EXPECT_EQ(t.Table(), before);
  EXPECT_EQ(t.pres.Count("TurnHand"), 2);
  EXPECT_EQ(t.pres.calls[t.pres.calls.size() - 2], "TurnHand(1)");
  EXPECT_EQ(t.pres.calls.back(), "TurnHand(0)");
  EXPECT_FALSE(t.pres.Called("DrawTable"));

  t.pres.Clear();
  t.game.ChangeGameKind(Plain, Variant::ThrowUp);
  EXPECT_EQ(t.pres.calls[t.pres.calls.size() - 2], "TurnHand(0)");
  EXPECT_EQ(t.pres.calls.back(), "TurnHand(1)");

  t.pres.Clear();  // neither side reverse: nothing moves on the table
  t.game.ChangeGameKind(Plain, Variant::Transfer);
  EXPECT_FALSE(t.pres.Called("TurnHand"));
  EXPECT_FALSE(t.pres.Called("DrawTable"));
}

// Every case deals anew, so the deal itself must not clear the points. From 40 and 25, version 4
// to 5 gives 0 and 0, while leaving for Plain or Road keeps both.
TEST(Kinds, CzechPointsResetOnlyForAnotherCzechVersion) {
  struct Case {
    int fromVariant;
    Kind toKind;
    int toVariant;
    bool reset;
  };
  const Case cases[] = {{4, Czech, 5, true}, {3, Plain, 0, false}, {9, Road, 1, false}};
  for (const Case& c : cases) {
    MidGame t;
    t.s.VidGame = Czech;
    t.s.FormGame = static_cast<Variant>(c.fromVariant);
    t.s.CompPoints = 40;
    t.s.PlayerPoints = 25;
    t.game.ChangeGameKind(c.toKind, static_cast<Variant>(c.toVariant));
    EXPECT_TRUE(t.pres.Called("AnimateDeal"));
    EXPECT_EQ(t.s.CompPoints, c.reset ? 0 : 40) << c.toKind << "/" << c.toVariant;
    EXPECT_EQ(t.s.PlayerPoints, c.reset ? 0 : 25);
  }
}

// The swap is one for one: QD, the later of the two diamonds in the stock, becomes the trump card
// and 10S takes its exact place, so the stock still counts 4. Hands are sorted again, trumps first
// and then by falling rank, which brings 7D ahead of AS.
TEST(Kinds, JapaneseTrumpTakesTheLastDiamondOfTheStock) {
  MidGame t;
  t.Setup(Spades, "AS 9H 7D", "6S 10D KH JC", "8C", "QC", "10S", "JD 7H QD 6C");
  t.game.FixJapaneseTrump();
  EXPECT_EQ(t.s.Trump, Diamonds);
  EXPECT_EQ(PileText(t.game, TrumpCard), "QD");
  EXPECT_EQ(PileText(t.game, Stock), "JD 7H 10S 6C");
  EXPECT_EQ(t.s.StockCount, 4);
  EXPECT_EQ(t.s.CompCount, 3);
  EXPECT_EQ(t.s.PlayerCount, 4);
  EXPECT_EQ(PileText(t.game, CompHand), "7D AS 9H");  // sorted under the new trump
  EXPECT_EQ(CheckCardInvariant(t.game, 36), "");
  EXPECT_EQ(t.pres.prompts.back(), std::make_pair(3, 2));
  EXPECT_EQ(t.pres.calls.back(), "DrawTable");
}

// The stock holds no diamond here, so the search goes on to the hands. In the first row 7D leaves
// the computer and 10S comes in, sorted behind 9D and AS; the player's 10D stays because the
// search has already ended. The total is taken before the call to show that no card is lost or
// doubled.
TEST(Kinds, JapaneseTrumpSearchesTheComputerThenThePlayer) {
  struct Case {
    const char *comp, *player, *compAfter, *playerAfter, *trumpCardAfter;
  };
  const Case cases[] = {
      {"AS 9D 7D", "10D KH", "9D AS 10S", "10D KH", "7D"},  // the computer's last diamond
      {"AS 9H", "6S 10D KH", "AS 9H", "KH 10S 6S", "10D"},
      {"AS 9H", "6S KH", "AS 9H", "KH 6S", "10S"},  // no diamond anywhere: only the suit
  };
  for (const Case& c : cases) {
    MidGame t;
    t.Setup(Spades, c.comp, c.player, "", "", "10S", "QC 7H");
    const int total = CountAllCards(t.game);
    t.game.FixJapaneseTrump();
    EXPECT_EQ(t.s.Trump, Diamonds);
    EXPECT_EQ(PileText(t.game, CompHand), c.compAfter);
    EXPECT_EQ(PileText(t.game, PlayerHand), c.playerAfter);
    EXPECT_EQ(PileText(t.game, TrumpCard), c.trumpCardAfter);
    EXPECT_EQ(PileText(t.game, Stock), "QC 7H");
    EXPECT_EQ(CountAllCards(t.game), total);
    EXPECT_EQ(CheckCardInvariant(t.game, 36), "");
  }
}

// With no trump card on the table there is nothing to swap, so 10D stays with the player and only
// the suit and the sorting change.
TEST(Kinds, JapaneseTrumpAfterTheTrumpCardIsDrawn) {
  MidGame t;
  t.Setup(Spades, "AS 9D", "6S 10D KH");
  const std::string comp = PileText(t.game, CompHand);
  t.game.FixJapaneseTrump();
  EXPECT_EQ(t.s.Trump, Diamonds);
  EXPECT_EQ(PileText(t.game, TrumpCard), "");
  EXPECT_EQ(PileText(t.game, PlayerHand), "10D KH 6S");

  t.pres.Clear();  // already diamonds: nothing to do
  t.game.FixJapaneseTrump();
  EXPECT_TRUE(t.pres.calls.empty());
}

// A refused item must leave the state and the store alone: Road with Transfer only shows a message
// in the current language, and Czech with Simple does nothing at all. For Japanese, QD is the
// stock's only diamond, so it replaces 10S as the trump card.
TEST(Kinds, MenuItems) {
  MidGame t;
  t.store.exists = true;
  t.s.VidGame = Road;
  t.game.KindMenuClick(Road, Variant::Transfer);
  ASSERT_EQ(t.pres.messages.size(), 1u);
  EXPECT_EQ(t.pres.messages[0], "Тарвик|Данный вид игры находится в разработке!");
  EXPECT_EQ(t.s.FormGame, Variant::ThrowUp);
  EXPECT_EQ(t.store.writes, 0);

  t.s.Language = 1;
  t.game.KindMenuClick(Road, Variant::Transfer);
  EXPECT_EQ(t.pres.messages.back(), "Tarvik|This kind of game is still being developed!");

  MidGame j;  // Japanese items fix the trump before switching
  j.Setup(Spades, "AS 9H", "6S KH", "", "", "10S", "QD 7H");
  j.game.KindMenuClick(Japanese, Variant::ThrowUp);
  EXPECT_EQ(j.s.VidGame, Japanese);
  EXPECT_EQ(j.s.Trump, Diamonds);
  EXPECT_EQ(PileText(j.game, TrumpCard), "QD");

  MidGame bad;  // a pair no menu offers
  bad.game.KindMenuClick(Czech, Variant::Simple);
  EXPECT_EQ(bad.s.VidGame, Plain);
  EXPECT_TRUE(bad.pres.calls.empty());
}

}  // namespace
}  // namespace tarvik::testing
