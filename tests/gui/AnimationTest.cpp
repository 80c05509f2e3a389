// Card movements drawn for real and checked pixel by pixel: after each kind
// of movement the frame, and everything put on the window, equal what the
// table composer draws for the state the rules leave.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPainter>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Fixture.h"
#include "FrameHost.h"
#include "table/Animator.h"
#include "table/CardArt.h"
#include "table/TableRenderer.h"
#include "table/TableWidget.h"

namespace tarvik::testing {
namespace {

using ui::Animator;
using ui::CardArt;

// Records like the engine's double and hands every movement to the animator
// under test. DrawTable stays a record: the frame is what the movements left.
class MovingPresentation : public RecordingPresentation {
 public:
  // Not owned: SetUp stores the fixture's animator here. The overrides below use it unchecked, so
  // no movement may be asked for before that, not even by SetUp's own game.Resize.
  Animator* m = nullptr;
  // The entry is recorded before the movement runs, so it precedes whatever the animator does
  // meanwhile. The other overrides keep the same order.
  void AnimatePlayerCard(int t, int i, int j) override {
    RecordingPresentation::AnimatePlayerCard(t, i, j);
    m->AnimatePlayerCard(t, i, j);
  }
  void AnimateCompCard(int t, int i, int j, int r) override {
    RecordingPresentation::AnimateCompCard(t, i, j, r);
    m->AnimateCompCard(t, i, j, r);
  }
  void AnimateRetreat() override {
    RecordingPresentation::AnimateRetreat();
    m->AnimateRetreat();
  }
  void AnimateTake(int side) override {
    RecordingPresentation::AnimateTake(side);
    m->AnimateTake(side);
  }
  void SlideHand(int side, int leave) override {
    RecordingPresentation::SlideHand(side, leave);
    m->SlideHand(side, leave);
  }
  void AnimateStockDraw(int side, int a, int j) override {
    RecordingPresentation::AnimateStockDraw(side, a, j);
    m->AnimateStockDraw(side, a, j);
  }
  void AnimateCzechDraw(int side) override {
    RecordingPresentation::AnimateCzechDraw(side);
    m->AnimateCzechDraw(side);
  }
  void AnimateDeal() override {
    RecordingPresentation::AnimateDeal();
    m->AnimateDeal();
  }
  void TurnHand(int side) override {
    RecordingPresentation::TurnHand(side);
    m->TurnHand(side);
  }
  void ShowLowestTrump(int side, int slot, int place) override {
    RecordingPresentation::ShowLowestTrump(side, slot, place);
    m->ShowLowestTrump(side, slot, place);
  }
  void BlinkCheckCard(int slot) override {
    RecordingPresentation::BlinkCheckCard(slot);
    m->BlinkCheckCard(slot);
  }
  void BlinkSuit(int suit) override {
    RecordingPresentation::BlinkSuit(suit);
    m->BlinkSuit(suit);
  }
};

// Pixels of `got` that differ from `want`, outside `except`.
::testing::AssertionResult SamePixels(const QImage& got, const QImage& want,
                                      const QRect& except = {}) {
  // Sizes are in image pixels, so an image of the wrong density fails here, before pixel() could
  // be asked for a point outside the image.
  if (got.size() != want.size()) return ::testing::AssertionFailure() << "sizes differ";
  int bad = 0;
  QPoint first;
  for (int y = 0; y < want.height(); ++y)
    for (int x = 0; x < want.width(); ++x) {
      // These coordinates are image pixels, not points. The default rectangle is empty and
      // contains nothing, so the whole image is then compared.
      if (except.contains(x, y)) continue;
      // The increment sits behind the comparison, so bad counts differing pixels alone, and the
      // test against 0 keeps first at the earliest one, going row by row.
      if (got.pixel(x, y) != want.pixel(x, y) && bad++ == 0) first = QPoint(x, y);
    }
  if (bad == 0) return ::testing::AssertionSuccess();
  // std::hex comes after the count and the coordinates, so those stay decimal and just the two
  // colours print in hex.
  return ::testing::AssertionFailure()
         << bad << " pixels differ, the first at (" << first.x() << ", " << first.y()
         << "): " << std::hex << got.pixel(first) << " instead of " << want.pixel(first);
}

// Puts a real Animator on top of a game whose presentation is recorded. The rules change s, the
// animator draws into im.Frame and reports rectangles through Shown, and the fixture copies those
// into window, which plays the part of the screen. A test calls Setup, then Show for the starting
// picture, moves something and compares both images with a fresh composition of the state it
// expects. Sleeps, sounds and event calls are noted down, and nothing waits.
class AnimationTest : public ::testing::Test {
 public:
  // GoogleTest runs this once for each suite built on the fixture, so the card art is shared by
  // the tests of a suite and made again for the next one.
  static void SetUpTestSuite() {
    arts_[0] = new CardArt(1.0);
    arts_[1] = new CardArt(2.0);
    // 1272 / 600.0 is 2.12, a fractional density: a card edge at a whole point can fall between
    // two pixels.
    arts_[2] = new CardArt(kMagnified);
  }
  static void TearDownTestSuite() {
    // Taken by reference so that the null reaches the array and no dangling pointer stays behind
    // for the next suite.
    for (CardArt*& art : arts_) {
      delete art;
      art = nullptr;
    }
  }
  // The art of a plain screen, of a dense one (two pixels a point), or of the
  // largest window with the cards scaled.
  static constexpr qreal kMagnified = 1272 / 600.0;
  // magnified wins over dense. SetUp hands the result to the animator once, so the flags have to
  // be set before SetUp runs; DenseAnimationTest does that in its constructor.
  const CardArt& Art() const { return *arts_[magnified ? 2 : dense ? 1 : 0]; }

  void SetUp() override {
    animator = std::make_unique<Animator>(s, im, Art(), widget, pres);
    // The layout comes first: the images and the widget below take their size from s.L.
    game.Resize(600, 457, 411);
    s.Animation = 1;
    // The number of steps between two pauses, as OnePausePerSpeedSteps measures it. The pauses
    // themselves are just noted by the Sleep hook.
    s.AnimationSpeed = 90;
    // Sound off does not empty the effects list: the hook below notes an effect when the animator
    // asks for it, before passing it to the game.
    s.Sound = 0;
    s.ColorTable = 0;
    ui::ResizeImages(im, Art(), s.L.W, s.L.H);
    ui::ApplyBackground(im, Art(), s);
    pres.m = animator.get();
    animator->Sleep = [this](int ms) { sleeps.push_back(ms); };
    animator->LetEventsRun = [this] { ++events; };
    animator->PlayEffect = [this](Effect effect, Voice voice) {
      effects.push_back(Code(effect));
      game.PlayEffect(effect, voice);
    };
    animator->HideControls = [this] { ++hidden; };
    // window receives just the rectangles reported here, so a change drawn in the frame but not
    // reported shows up as a difference in window.
    animator->Shown = [this](const QImage& source, const QRect& r) {
      ++shows;
      // The window's pixels: those the rectangle covers at the images' density.
      const QRect pixels = ui::DevicePixels(r, source.devicePixelRatio()) & window.rect();
      // Rows are copied raw at four bytes a pixel, so source and window must have the same size
      // and a 32-bit format; that is why window is made as a copy of the frame. The clipping above
      // keeps the copy in bounds, and with a null window no row is copied.
      for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        std::memcpy(window.scanLine(y) + pixels.left() * 4, source.constScanLine(y) + pixels.left() * 4,
                    size_t(pixels.width()) * 4);
    };
    widget.resize(s.L.W, s.L.H);
    widget.show();
  }

  // Empties the table, fills the named piles and recounts (hands sorted).
  void Setup(int trump, const std::string& comp, const std::string& player,
             const std::string& attack = "", const std::string& defence = "",
             const std::string& trumpCard = "", const std::string& stock = "") {
    // Some tests lay several tables one after another; cards left from the last one would be
    // counted with the new ones.
    for (auto& pile : s.Piles)
      for (TCard& c : pile) c = TCard{};
    s.Trump = trump;
    const std::pair<int, const std::string*> piles[] = {
        {CompHand, &comp},      {PlayerHand, &player},   {AttackRow, &attack},
        {DefenceRow, &defence}, {TrumpCard, &trumpCard}, {Stock, &stock}};
    for (const auto& [pile, cards] : piles) {
      int i = 0;
      // Cards go in from slot 0 in the order written, but the recount sorts the hands, so a test
      // finds a hand card with SlotOf and not by its place in the text.
      for (const TCard& c : Cards(*cards)) s.Piles[pile][i++] = c;
    }
    // AttackCount and the other counts fit the new table from here on. Tests that need TablePos
    // set it after Setup.
    game.CountPiles();
  }
  // Compares suit and rank in occupied slots and gives -1 when the card is not in the pile.
  int SlotOf(int pile, const std::string& card) const {
    const TCard c = Card(card);
    for (int i = 0; i < kPileSlots; ++i)
      if (s.Has(pile, i) && s.Piles[pile][i].Suit == c.Suit && s.Piles[pile][i].Rank == c.Rank)
        return i;
    return -1;
  }
  // The table as shown before the movement: composed, on the window too.
  void Show() {
    ui::ComposeTable(im, Art(), s);
    // A deep copy, so drawing into the frame leaves window as it was until Shown is called. The
    // lists and shows start afresh here, while events and hidden keep counting from the start of
    // the test.
    window = im.Frame.copy();
    sleeps.clear();
    effects.clear();
    shows = 0;
  }
  QImage Composed(const GameState& state) const {
    // A separate set of images that borrows just the background, so composing the wanted picture
    // leaves im.Frame, the thing under test, untouched.
    ui::TableImages e;
    e.Table = im.Table;
    ui::ComposeTable(e, Art(), state);
    return e.Frame;
  }
  // Both the frame and the window show exactly what the composer draws.
  void ExpectComposed(const QRect& except = {}) { ExpectShowing(Composed(s), except); }
  // The frame tells whether the drawing is right, the window whether all of it was shown. A frame
  // that matches beside a window that does not points to a rectangle missing from the calls to
  // Shown, or too small.
  void ExpectShowing(const QImage& want, const QRect& except = {}) {
    EXPECT_TRUE(SamePixels(im.Frame, want, except)) << "frame";
    EXPECT_TRUE(SamePixels(window, want, except)) << "window";
  }
  void Draw(QImage& on, int index, int x, int y) const {
    ui::DrawCardImage(on, Art(), index, x, y, false);
  }
  static int Face(const std::string& card) {
    const TCard c = Card(card);
    // Nine images a suit, with the ranks in order inside it. s.BackIndex is an index into the same
    // images.
    return c.Suit * 9 + c.Rank;
  }
  // Deals without animation, the player to move (no first move is made),
  // then animates that deal from the bare table.
  void AnimateDealInStyle(int style) {
    // With animation off the rules place the cards at once, and the movement can then be run alone
    // in the chosen style.
    s.Animation = 0;
    // With the player kept as the mover the computer makes no first move; the assertion below
    // holds the helper to that. If it fails, it returns from this helper but not from the calling
    // test.
    s.KeepMover = 1;
    s.Mover = Side::Player;
    game.NewDeal();
    ASSERT_EQ(s.AttackCount, 0);
    s.Animation = 1;
    // Set after NewDeal, which can move DealStyle on by itself.
    s.DealStyle = style;
    // The animator is called here without NewDeal around it, so the mark of a running deal is
    // raised and lowered by hand.
    s.DealRunning = 1;
    window = im.Frame.copy();
    animator->AnimateDeal();
    s.DealRunning = 0;
  }
  int Pauses(int ms) const { return int(std::count(sleeps.begin(), sleeps.end(), ms)); }

  // The order of declaration matters: game refers to the four objects before it, and animator
  // comes after the state, images and widget it works on, so it is destroyed before them.
  MovingPresentation pres;
  MemoryStore store;
  LcgRandom random;
  FixedClock clock;
  OpenGame game{pres, store, random, clock};
  GameState& s = game.S;
  ui::TableImages im;
  FrameHost host{im};
  ui::TableWidget widget{host};
  bool dense = false, magnified = false;
  std::unique_ptr<Animator> animator;
  QImage window;
  std::vector<int> sleeps, effects;
  int events = 0, hidden = 0, shows = 0;

 private:
  // Plain, dense, magnified: the order in which Art() picks them.
  static CardArt* arts_[3];
};
CardArt* AnimationTest::arts_[3] = {};

TEST_F(AnimationTest, StepRatioHalvesUntilARunWouldBeOnePixel) {
  // 200 by 150 halves through 100/75, 50/37, 25/18, 12/9 and 6/4 to 3/2; the next halving would
  // make a side 1, so it stops. 2 by 175 cannot be halved even once. A side of 0 does not stop the
  // other, which goes on from 150 to 2, and two zeros must end at once instead of halving for
  // ever.
  struct Case {
    int dx, dy, x, y;
  } cases[] = {{200, 150, 3, 2}, {400, 175, 6, 2}, {2, 175, 2, 175}, {0, 150, 0, 2}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    const Animator::Ratio r = Animator::StepRatio(c.dx, c.dy);
    EXPECT_EQ(r.x, c.x) << c.dx << "," << c.dy;
    EXPECT_EQ(r.y, c.y) << c.dx << "," << c.dy;
  }
}

// --- Cards played from a hand

const char* const kStock = "7S 8S 9D 10D JD QD KD AD 7H 8H 9H 10H";
constexpr int kOnThePile = -1;  // the Czech pile's next slot, as the rules lay it

// A table, and one card the rules play from it.
struct PlayCase {
  const char* name;
  Kind kind;
  // Plain ints, cast to Variant and Side in the test; mover 1 is the player attacking, 0 the
  // computer.
  int variant, mover, checkMode, trump;
  const char *comp, *player, *attack, *defence, *trumpCard, *stock;
  int from;
  // Given by name, because sorting decides its slot in the hand. The slot below is the place in
  // the target row, or kOnThePile.
  const char* card;
  int to, slot;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

class PlayedCard : public AnimationTest, public ::testing::WithParamInterface<PlayCase> {};

// The wanted picture is composed from the state after the move, so the card must be gone from its
// old place, the hand closed up and the background along the flight restored.
TEST_P(PlayedCard, LandsOnItsPlaceAndLeavesNoTrail) {
  const PlayCase& c = GetParam();
  s.VidGame = c.kind;
  s.FormGame = static_cast<Variant>(c.variant);
  s.Mover = static_cast<Side>(c.mover);
  s.CheckMode = c.checkMode;
  Setup(c.trump, c.comp, c.player, c.attack, c.defence, c.trumpCard, c.stock);
  // Setup has just counted the attack row. With two cards on the Czech pile this is 2, and
  // kOnThePile below becomes slot 2.
  s.TablePos = s.AttackCount;
  Show();
  game.PlayCard(c.from, SlotOf(c.from, c.card), c.to, c.slot == kOnThePile ? s.TablePos : c.slot,
                true);
  ExpectComposed();
  EXPECT_GT(shows, 0);
}

// These tables are laid for their look, not dealt from one deck: a card may lie on the table and
// in the stock too. What matters is that it occurs once in the pile SlotOf searches.
const char* const kSixComp = "10S 9S 6D 7C 8C KH";
const char* const kSixPlayer = "AS 7D 9C QC JH 6S";
// Twenty cards without a club, so they do not clash with the computer's 6C 7C 8C. The check game's
// hand below has no heart, since AH lies on the table there.
const char* const kTwenty = "6S 7S 8S 9S 10S JS QS KS AS 6D 7D 8D 9D 10D JD QD KD AD 6H 7H";
const char* const kCheckHand = "6C 7C 8C 9C 10C JC QC KC AC 6S 7S 8S 9S 10S JS QS KS AS 6D 7D";

// Slots count from 0: the third cover goes to slot 2, and the last defence place on the road is
// slot 5, after five covered attacks.
INSTANTIATE_TEST_SUITE_P(
    Flights, PlayedCard,
    ::testing::Values(
        PlayCase{"PlayerAttacks", Plain, 0, 1, 0, Diamonds, kSixComp, kSixPlayer, "", "", "6H",
                 kStock, PlayerHand, "9C", AttackRow, 0},
        PlayCase{"PlayerCoversTheThirdCard", Plain, 0, 0, 0, Diamonds, "10S 9S 6D", kSixPlayer,
                 "6C 6H 8S", "7C 7H", "6H", kStock, PlayerHand, "AS", DefenceRow, 2},
        PlayCase{"ComputerAttacksFromAnotherPlace", Plain, 0, 0, 0, Diamonds, kSixComp, kSixPlayer,
                 "", "", "6H", kStock, CompHand, "7C", AttackRow, 0},
        PlayCase{"ComputerCoversInTheTransferVariant", Plain, 2, 1, 0, Diamonds, "10S 9S 6D 7C 8C",
                 kSixPlayer, "8S", "", "6H", kStock, CompHand, "10S", DefenceRow, 0},
        PlayCase{"ReverseKindComputerShowsItsFaces", Reverse, 0, 0, 0, Diamonds, kSixComp,
                 kSixPlayer, "", "", "6H", kStock, CompHand, "8C", AttackRow, 0},
        PlayCase{"OverlappedHandClosesUp", Piled, 0, 1, 0, Hearts, "6C 7C 8C", kTwenty, "", "", "",
                 "", PlayerHand, "JS", AttackRow, 0},
        PlayCase{"RoadDefenceJoinsTheChain", Road, 1, 0, 0, Hearts, "6C 7C 8C 9C",
                 "JS QS KS AS 10D", "6S 8S", "7S", "", "", PlayerHand, "JS", DefenceRow, 1},
        PlayCase{"RoadLastPlaceStaysUnderTheTrumpIcon", Road, 1, 0, 0, Hearts, "6C 7C", "AS KD",
                 "6S 7S 8S 9S 10S JS", "7D 8D 9D 10D JD", "", "", PlayerHand, "AS", DefenceRow, 5},
        PlayCase{"ComputerAttacksOnTheRoad", Road, 1, 0, 0, Hearts, "6C 7C 8C 9C",
                 "JS QS KS AS 10D", "6S 8S", "7S 9S", "", "", CompHand, "9C", AttackRow, 2},
        PlayCase{"CzechPileGrowsAndShowsTheSuitInForce", Czech, 3, 1, 0, Clubs, "6H 7H 8H",
                 "9C 10D JS", "7C 8C", "", "", "QH KH AH 6S 7S", PlayerHand, "10D", AttackRow,
                 kOnThePile},
        PlayCase{"CzechComputerCard", Czech, 3, 0, 0, Clubs, "6H 7H 8H", "9C 10D JS", "7C", "", "",
                 "QH KH AH 6S 7S", CompHand, "7H", AttackRow, kOnThePile},
        PlayCase{"GuessInTheCheckGame", Plain, 0, 1, 1, Hearts, "", kCheckHand, "AH", "", "", "",
                 PlayerHand, "QS", AttackRow, 1}),
    [](const ::testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

// --- Cards leaving the table

TEST_F(AnimationTest, RetreatSlidesEveryPairOffTheLeftEdge) {
  s.Mover = Side::Player;
  Setup(Diamonds, "10S 9S 6D", "AS 7D", "6C 6H 8S", "7C 7H 9S", "6H", kStock);
  Show();
  // The rules empty the rows themselves, so the live state can be composed afterwards. The next
  // test has to build that state by hand.
  game.Retreat();
  ExpectComposed();
  // Effect code 3 goes with cards leaving the table; the two cards of a pair share one.
  EXPECT_EQ(std::count(effects.begin(), effects.end(), 3), 3) << "one sound a pair";
}

TEST_F(AnimationTest, RetreatAtTheEndOfAGameTakesAnUncoveredCardToo) {
  Setup(Diamonds, "", "AS 7D", "6C 6H", "7C", "", "");
  Show();
  // Called without the rules that would empty the rows, so the bare table is made in a copy of the
  // state. Two attack cards against one cover leave 6H alone in its pair.
  animator->AnimateRetreat();
  GameState after = s;
  for (auto* row : {&after.Piles[AttackRow], &after.Piles[DefenceRow]})
    for (TCard& c : *row) ClearPresent(c);
  // Cards and counts are cleared together, so that the composer gets a state that agrees with
  // itself.
  after.AttackCount = after.DefenceCount = 0;
  ExpectShowing(Composed(after));
}

TEST_F(AnimationTest, RoadRetreatLeavesFromTheLastPlaceLettingEventsRun) {
  s.VidGame = Road;
  s.Mover = Side::Computer;
  Setup(Hearts, "6C 7C", "AS KD", "6S 7S 8S 9S 10S JS", "7D 8D 9D 10D JD QD");
  Show();
  game.Retreat();
  ExpectComposed();
  // Six attack cards and six covers make twelve, where the plain table sounds once a pair.
  EXPECT_EQ(std::count(effects.begin(), effects.end(), 3), 12) << "one sound a card";
  EXPECT_GT(events, 0);
}

// The taken cards lie in the taker's row at their own x, the last to move on
// top, until the rules compose the sorted hand.
class TakeTest : public AnimationTest,
                 public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(TakeTest, EachCardGoesStraightIntoTheTakersRow) {
  const auto [kind, side] = GetParam();
  s.VidGame = static_cast<Kind>(kind);
  if (kind == Code(Road))
    Setup(Hearts, "6C 7C 8C", "AS KD 9H", "6S 8S 10S", "7S 9S");
  else
    Setup(Diamonds, "6C 7C 8C", "AS KD 9H", "6S 8S 10S", "7S 9S", "6H", kStock);
  Show();
  // Kept before the rules run: TakeTable sorts the cards into the hand, while the picture still
  // shows the old hands with the taken cards laid over them.
  GameState before = s;
  // Where each card lands, in the order the cards move.
  std::vector<std::pair<int, QPoint>> landings;
  // Outside the road kind a card changes its y but keeps its column; the columns are an eighth of
  // the table's width apart.
  const int y = side == 1 ? s.L.PlayerHandY : s.L.CompHandY;
  const int gap = s.L.W / 8;
  if (kind == Code(Road)) {
    // The chain is taken from its end: the last card lands four steps from AttackX, and the first,
    // at p = 4, on AttackX itself.
    const int order[][2] = {
        {AttackRow, 2}, {DefenceRow, 1}, {AttackRow, 1}, {DefenceRow, 0}, {AttackRow, 0}};
    for (int p = 0; p < 5; ++p)
      landings.push_back({Face(Name(s.Piles[order[p][0]][order[p][1]])),
                          QPoint(s.L.AttackX + (4 - p) * s.L.HandLayout[13].Step, y)});
  } else {
    auto attack = [&](int n) {
      landings.push_back({Face(Name(s.Piles[AttackRow][n])), QPoint(s.L.AttackX + n * gap, y)});
    };
    auto defence = [&](int n) {
      landings.push_back({Face(Name(s.Piles[DefenceRow][n])), QPoint(s.L.DefenceX + n * gap, y)});
    };
    // The order decides which card lies on top where they overlap. The player's row receives
    // attack cards 2, 1, 0 and then covers 0, 1; the computer's receives covers 1, 0 and then
    // attack cards 0, 1, 2.
    if (side == 1) {
      for (int n = 2; n >= 0; --n) attack(n);
      for (int n = 0; n < 2; ++n) defence(n);
    } else {
      for (int n = 1; n >= 0; --n) defence(n);
      for (int n = 0; n < 3; ++n) attack(n);
    }
  }
  game.TakeTable(static_cast<Side>(side));
  for (auto* row : {&before.Piles[AttackRow], &before.Piles[DefenceRow]})
    for (TCard& c : *row) ClearPresent(c);
  before.AttackCount = before.DefenceCount = 0;
  QImage want = Composed(before);
  for (const auto& [face, at] : landings) Draw(want, face, at.x(), at.y());
  ExpectShowing(want);
}

INSTANTIATE_TEST_SUITE_P(Sides, TakeTest,
                         ::testing::Values(std::make_tuple(int(Plain), 1),
                                           std::make_tuple(int(Plain), 0),
                                           std::make_tuple(int(Road), 1),
                                           std::make_tuple(int(Road), 0)));

// --- Refills

struct RefillCase {
  const char* name;
  Kind kind;
  int side, trump;
  const char *comp, *player, *stock;
  const char* afterward;  // the refilled hand, sorted
};

void PrintTo(const RefillCase& c, std::ostream* os) { *os << c.name; }

class Refill : public AnimationTest, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(Refill, MakesRoomThenDrawsFromTheStock) {
  const RefillCase& c = GetParam();
  s.VidGame = c.kind;
  Setup(c.trump, c.comp, c.player, "", "", "6H", c.stock);
  Show();
  game.Refill(static_cast<Side>(c.side));
  // The text checks which cards came and how they are sorted; the pixels below check that the
  // drawn hand agrees.
  EXPECT_EQ(PileText(game, c.side == 1 ? PlayerHand : CompHand), c.afterward);
  ExpectComposed();
}

// The stock is drawn from its front until the hand has six cards: three plus 7S 8S 9D in the first
// case, one plus five in the last. With 7S alone in the stock the trump card 6H follows it, and
// the hand ends at four.
INSTANTIATE_TEST_SUITE_P(
    Sides, Refill,
    ::testing::Values(RefillCase{"Computer", Plain, 0, Diamonds, "10S 9S 6D", "AS 7D 9C QC JH 6S",
                                 kStock, "9D 6D 10S 9S 8S 7S"},
                      // The lowest cards: the sorted hand keeps them where they were drawn.
                      RefillCase{"PlayerDrawsLowCards", Plain, 1, Hearts, "10S 9S 6D 7C 8C KH",
                                 "AH AS KC", "7S 6C 6D JD", "AH AS KC 7S 6C 6D"},
                      RefillCase{"ShortStockEndsWithTheTrumpCard", Plain, 0, Diamonds, "10S 9S",
                                 "AS 7D 9C QC JH 6S", "7S", "10S 9S 7S 6H"},
                      RefillCase{"ReverseKindPlayerDrawsBacks", Reverse, 1, Diamonds,
                                 "10S 9S 6D 7C 8C KH", "9C", "7S 8S 9D 10D JD QD KD",
                                 "JD 10D 9D 9C 8S 7S"}),
    [](const ::testing::TestParamInfo<RefillCase>& info) { return std::string(info.param.name); });

// --- The Czech stock

TEST_F(AnimationTest, CzechDrawShrinksTheStockAndDropsABackInTheRow) {
  s.VidGame = Czech;
  s.FormGame = Variant::CzechSimple;
  Setup(Clubs, "6H 7H 8H", "9C 10D JS", "7C", "", "", "QH KH AH 6S 7S");
  s.TablePos = 1;
  Show();
  // The wanted picture is this earlier state with one card less in the stock: the new card lies
  // over the row as a back, and the hand is still drawn as it was.
  GameState before = s;
  // The count before the draw also gives the landing place: with five cards the back lies at
  // CzechStockX + 5, beside a stock drawn as 4.
  const int stock = s.StockCount;
  game.DrawCard(PlayerHand);
  before.StockCount = stock - 1;
  QImage want = Composed(before);
  Draw(want, s.BackIndex, s.L.CzechStockX + stock, s.L.PlayerHandY);
  ExpectShowing(want);
}

// --- The end of a game

TEST_F(AnimationTest, LosersHandLeavesCardByCard) {
  // Five cards and twenty, one hand on either side of the 18 tested below.
  for (const char* hand :
       {"AS 7D 9C QC JH", "6C 7C 8C 9C 10C JC QC KC AC 6S 7S 8S 9S 10S JS QS KS AS 6D 7D"}) {
    Setup(Diamonds, "", hand);
    Show();
    const int n = s.PlayerCount;
    animator->SlideHand(1, 1);
    EXPECT_EQ(std::count(effects.begin(), effects.end(), 3), n);
    // SlideHand is called without the rules, so the hand is emptied in a copy.
    GameState after = s;
    for (TCard& c : after.Piles[PlayerHand]) ClearPresent(c);
    after.PlayerCount = 0;
    ExpectShowing(Composed(after));
    // The long hand must record no sleep of whatever length, not merely no pause of 1.
    if (n < 18)
      EXPECT_GT(Pauses(1), 0) << n;
    else
      EXPECT_EQ(sleeps.size(), 0u) << "a hand of " << n << " leaves without pauses";
  }
}

// --- Pacing

TEST_F(AnimationTest, OnePausePerSpeedSteps) {
  // One pair: the defence card slides from DefenceX, the attack card from
  // AttackX, each to 71 pixels past the left edge; one counter for both.
  s.AnimationSpeed = 10;
  Setup(Diamonds, "10S", "AS", "6C", "7C", "6H", kStock);
  Show();
  animator->AnimateRetreat();
  // If the two slides took 105 and 107 steps, one shared counter would give 212 / 10 = 21 pauses,
  // while a counter restarted for the second card would give 10 + 10 = 20. Steps left over after
  // the last full ten bring no pause.
  const int steps = (s.L.DefenceX + 71) + (s.L.AttackX + 71);
  EXPECT_EQ(Pauses(1), steps / 10);
  EXPECT_EQ(int(sleeps.size()), steps / 10);
}

TEST_F(AnimationTest, WithAnimationOffNothingMovesOrWaits) {
  s.Animation = 0;
  s.Mover = Side::Player;
  Setup(Diamonds, "10S 9S 6D", "AS 7D 9C QC JH 6S", "6C", "7C", "6H", kStock);
  Show();
  const QImage before = im.Frame.copy();
  animator->AnimatePlayerCard(AttackRow, 0, 1);
  animator->AnimateCompCard(AttackRow, 0, 1, 2);
  animator->AnimateRetreat();
  animator->AnimateTake(1);
  animator->SlideHand(0, 0);
  animator->SlideHand(1, 1);
  animator->AnimateStockDraw(0, 0, 3);
  animator->AnimateCzechDraw(0);
  animator->AnimateDeal();
  animator->TurnHand(1);
  EXPECT_EQ(shows, 0);
  EXPECT_TRUE(sleeps.empty());
  EXPECT_TRUE(effects.empty());
  EXPECT_EQ(hidden, 0);
  EXPECT_TRUE(SamePixels(im.Frame, before));
  // Reading the flag clears it, so the owner is asked for one redraw however many movements were
  // skipped.
  EXPECT_TRUE(animator->TakeRedraw()) << "the owner redraws instead";
  EXPECT_FALSE(animator->TakeRedraw());
}

// --- The deal

struct DealCase {
  Kind kind;
  int variant, style;
};

void PrintTo(const DealCase& c, std::ostream* os) {
  *os << "kind " << c.kind << " style " << c.style;
}

class DealTest : public AnimationTest, public ::testing::WithParamInterface<DealCase> {};

// kKinds is indexed by the kind's code, so its order must follow the enum. The variant is not part
// of the name, and GoogleTest wants unique names, so two cases that differ in the variant alone
// would clash.
std::string DealName(const ::testing::TestParamInfo<DealCase>& info) {
  static const char* const kKinds[] = {"Plain", "Piled", "Reverse", "Japanese", "Czech", "Road"};
  return std::string(kKinds[Code(info.param.kind)]) + "Style" + std::to_string(info.param.style);
}

TEST_P(DealTest, EndsOnTheComposedTable) {
  const DealCase c = GetParam();
  s.VidGame = c.kind;
  s.FormGame = static_cast<Variant>(c.variant);
  AnimateDealInStyle(c.style);
  ExpectComposed();
  // The animated deal hides the controls once; the silent one before it does not touch them.
  EXPECT_EQ(hidden, 1);
  EXPECT_GT(events, 0);
  // Cards in one hand: the piled and road kinds deal out the whole pack of 36, 18 a side.
  const int n = (c.kind == Piled || c.kind == Road) ? 18 : c.kind == Czech ? 5 : 6;
  // Two hands dealt and one turned over make 3 * n sounds of code 0: 18 for hands of six, 54 for
  // hands of eighteen. More are allowed.
  EXPECT_GE(std::count(effects.begin(), effects.end(), 0), 3 * n)
      << "a sound a card dealt and a card turned";
}

INSTANTIATE_TEST_SUITE_P(KindsAndStyles, DealTest,
                         ::testing::Values(DealCase{Plain, 0, 0}, DealCase{Plain, 0, 1},
                                           DealCase{Plain, 0, 2}, DealCase{Piled, 0, 0},
                                           DealCase{Piled, 0, 2}, DealCase{Reverse, 0, 1},
                                           DealCase{Japanese, 0, 2}, DealCase{Czech, 3, 0},
                                           DealCase{Czech, 3, 2}, DealCase{Road, 1, 1}),
                         DealName);

TEST_F(AnimationTest, AnimatedNewDealAndFirstMoveEndOnTheComposedTable) {
  // Show is not called here, so the window gets its size and first contents by hand before Shown
  // copies into it.
  window = im.Frame.copy();
  for (int deal = 0; deal < 3; ++deal) {
    clock.seconds += 7;
    // The whole path through the rules runs animated, including a first move if the computer
    // begins. Here NewDeal has to lower DealRunning itself.
    game.NewDeal();
    ExpectComposed();
    EXPECT_EQ(s.DealRunning, 0);
  }
  EXPECT_EQ(s.DealStyle, 0) << "three deals, three styles";
}

// --- A dense screen

// Two image pixels a point, or the fractional density of a magnified table
// (the largest window with the cards scaled): every copy and stretch works in
// the images' own pixels, and the table still ends as composed.
class DenseAnimationTest : public AnimationTest, public ::testing::WithParamInterface<bool> {
 public:
  DenseAnimationTest() {
    dense = !GetParam();
    magnified = GetParam();
  }
};

// The steps share one table: what one movement leaves behind is the ground for the next, as in a
// real game.
TEST_P(DenseAnimationTest, MovementsDealsAndTurnsEndOnTheComposedTable) {
  s.Mover = Side::Player;
  Setup(Diamonds, kSixComp, kSixPlayer, "", "", "6H", kStock);
  Show();
  game.PlayCard(PlayerHand, SlotOf(PlayerHand, "9C"), AttackRow, 0, true);
  ExpectComposed();
  game.Retreat();
  ExpectComposed();
  for (int style : {1, 2}) {
    AnimateDealInStyle(style);
    ExpectComposed();
  }
  s.CallNewGame = 0;
  game.ChangeGameKind(Reverse, Variant::Simple);
  ExpectComposed();
}

INSTANTIATE_TEST_SUITE_P(Densities, DenseAnimationTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Magnified" : "TwoPixelsAPoint"; });

// --- Turning over

TEST_F(AnimationTest, KindChangeTurnsBothHandsOver) {
  s.CallNewGame = 0;
  for (const char* player : {"AS 7D 9C QC JH 6S", "6C 7C 8C 9C 10C JC QC KC AC 6S 7S 8S"}) {
    s.VidGame = Plain;
    Setup(Diamonds, "10S 9S 6D 7C 8C KH", player, "", "", "6H", kStock);
    Show();
    game.ChangeGameKind(Reverse, Variant::Simple);
    // Without this a refused change would pass unnoticed, since an untouched table still equals
    // its own composition.
    ASSERT_EQ(s.VidGame, Reverse);
    ExpectComposed();
    Show();
    game.ChangeGameKind(Plain, Variant::Simple);
    ExpectComposed();
  }
}

TEST_F(AnimationTest, LowestTrumpIsShownAndHiddenAgain) {
  for (Kind kind : {Plain, Piled}) {
    s.VidGame = kind;
    Setup(Diamonds, kind == Plain ? "10S 9D 6D 7C 8C KH" : "10S 9D 6D 7C 8C KH 6S 7S 8S 9S",
          "AS 7D 9C QC JH 6S", "", "", kind == Plain ? "6H" : "", kind == Plain ? kStock : "");
    Show();
    const QImage before = im.Frame.copy();
    // The lower of the computer's two diamonds is 6D. The movement has to turn it face down again,
    // in the frame and on the window alike.
    animator->ShowLowestTrump(0, game.LowestTrump(CompHand), 2);
    // The plain table with its trump card gets two pauses of a second, the piled one without it
    // gets one.
    EXPECT_EQ(Pauses(1000), kind == Plain ? 2 : 1);
    EXPECT_TRUE(SamePixels(im.Frame, before));
    EXPECT_TRUE(SamePixels(window, before)) << "the window shows the back again";
  }
}

// --- Blinks

TEST_F(AnimationTest, CaughtCardBlinksSixTimesAndStaysFaceUp) {
  s.CheckMode = 1;
  Setup(Hearts, "", "6C 7C 8C 9C", "AH KS");
  Show();
  // Slot 1 of the attack row holds KS, the place where the check game lays the guess.
  animator->BlinkCheckCard(1);
  EXPECT_EQ(Pauses(200), 6);
  // One show for one pause. The last of the six has to leave the face visible, because that is
  // what the composer draws.
  EXPECT_EQ(shows, 6);
  ExpectComposed();
}

TEST_F(AnimationTest, CalledSuitBlinksAndStaysShown) {
  s.VidGame = Czech;
  s.FormGame = Variant::CzechSimple;
  Setup(Spades, "6H 7H 8H", "9C 10D JS", "7C 8C", "", "", "QH KH AH 6S 7S");
  s.TablePos = 2;
  Show();
  // Erased at odd steps, drawn at even ones: watch the icon's middle pixel.
  const QRect square = [&] {
    // The centre of the icon is the middle of the trump panel across, and halfway between the
    // upper line and the panel's top. The square reaches 9 to either side of it; points and pixels
    // coincide at the plain density used here.
    const Rect panel = PlaceControlsGeometry(s.L, s.VidGame).TrumpPanel;
    return QRect(panel.Left + panel.Width / 2 - 9,
                 (panel.Top - s.L.UpperLineY) / 2 + s.L.UpperLineY - 9, 18, 18);
  }();
  std::vector<bool> drawn;
  // Copied before the hook is replaced: the new hook calls it first, so that window is up to date
  // when the square is examined. Calling animator->Shown from inside would recurse.
  auto shown = animator->Shown;
  animator->Shown = [&](const QImage& source, const QRect& r) {
    shown(source, r);
    // True when the square differs from the bare background, that is, when the icon is drawn.
    drawn.push_back(!bool(SamePixels(window.copy(square), im.Table.copy(square))));
  };
  animator->BlinkSuit(Spades);
  // Ten steps that begin with an erasure, so the last one draws and the suit stays visible.
  EXPECT_EQ(drawn,
            (std::vector<bool>{false, true, false, true, false, true, false, true, false, true}));
  EXPECT_EQ(Pauses(150), 10);
  ExpectComposed();
}

}  // namespace
}  // namespace tarvik::testing
