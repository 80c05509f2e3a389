// The composed table checked pixel by pixel against the card art: what lies
// where for each kind, the stock's stack, the background and its lines.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>
#include <QSet>
#include <vector>

#include "Fixture.h"
#include "table/CardArt.h"
#include "table/TableRenderer.h"

namespace tarvik::testing {
namespace {

using ui::CardArt;
using ui::TableImages;

// Faces fill indexes 0 to 35 of the card set, nine to a suit, and the backs follow from 36. Suit 2
// with rank 3 gives 2 * 9 + 3 = 21.
int Face(const std::string& card) {
  const TCard c = Card(card);
  return c.Suit * 9 + c.Rank;
}

// Every opaque pixel of `image` appears in `frame` with its top-left at (x, y);
// `part` limits the check to a rectangle of the image (the visible strip of
// an overlapped card).
::testing::AssertionResult Shows(const QImage& frame, const QImage& image, int x, int y, QRect part = {}) {
  // A null image has an empty rectangle, so without this check the loops would run zero times and
  // report success.
  if (image.isNull()) return ::testing::AssertionFailure() << "no image";
  // A default QRect is null and stands for the whole image. Any other part is clipped to the
  // image, so a strip wider than the card is harmless.
  part = part.isNull() ? image.rect() : part & image.rect();
  for (int iy = part.top(); iy <= part.bottom(); ++iy)
    for (int ix = part.left(); ix <= part.right(); ++ix) {
      const QRgb want = image.pixel(ix, iy);
      // Pixels that are not fully opaque take some of their colour from what lies beneath, so they
      // cannot be compared directly.
      if (qAlpha(want) != 255) continue;
      const QRgb got = frame.pixel(x + ix, y + iy);
      if (got != want)
        return ::testing::AssertionFailure() << "pixel (" << ix << "," << iy << ") of the image at (" << x << ","
                                             << y << ") is " << std::hex << got << ", want " << want;
    }
  return ::testing::AssertionSuccess();
}

// The offsets j (from y0, up to `last`) at which column x of the frame shows
// the top edge of `card`: the border colour of its straight top edge.
std::vector<int> TopEdgeRows(const QImage& frame, const QImage& card, int x, int y0, int last) {
  // The sample comes from the middle of the top row, well away from the corners.
  const QRgb edge = card.pixel(card.width() / 2, 0);
  std::vector<int> rows;
  // The scan starts two rows above y0, so a card drawn too high shows up as a negative offset
  // instead of going unnoticed.
  for (int j = -2; j <= last; ++j)
    if (frame.pixel(x, y0 + j) == edge) rows.push_back(j);
  return rows;
}

// Both images are read at the same coordinates. The tests compare a region of the frame with
// im.Table to prove that nothing was drawn there.
bool SameRect(const QImage& a, const QImage& b, const QRect& r) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

// The art is built once for each suite and shared by its tests, while the game and the images are
// new for every test. Suites derived from this one inherit the same static pointer; that works
// because one suite is torn down before the next is set up.
class TableRendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { art_ = new CardArt(1.0); }
  static void TearDownTestSuite() {
    delete art_;
    art_ = nullptr;
  }
  static const CardArt& Art() { return *art_; }

  void SetUp() override {
    s.ColorTable = 0;
    // The images need a size before the first Compose, since both drawing steps leave unsized
    // images alone.
    ui::ResizeImages(im, Art(), s.L.W, s.L.H);
  }
  // The background has to come first, because ComposeTable starts each frame from im.Table. The
  // result is a reference to im.Frame, so the next call changes what an earlier caller still
  // holds.
  const QImage& Compose() {
    ui::ApplyBackground(im, Art(), s);
    ui::ComposeTable(im, Art(), s);
    return im.Frame;
  }

  TestGame t;  // a 600 x 457 window
  // This binds to a member of t, so t must stay declared before it.
  GameState& s = t.s;
  TableImages im;

 private:
  static CardArt* art_;
};
CardArt* TableRendererTest::art_ = nullptr;

// --- the stock --------------------------------------------------------------

struct StockCase {
  Kind kind;
  int count, checkMode;
  std::vector<int> edges;  // offsets showing a back's top edge
};

// GoogleTest finds this by argument lookup and uses it to describe the parameter when a case
// fails.
void PrintTo(const StockCase& c, std::ostream* os) {
  *os << "kind " << c.kind << ", " << c.count << " cards, check mode " << c.checkMode;
}

class TableStockTest : public TableRendererTest, public ::testing::WithParamInterface<StockCase> {};

// The first back lies at offset 1 from the stock's corner and each further one at two more, both
// across and down. Reading one column downwards therefore meets a top edge at every odd offset up
// to the size of the stack.
TEST_P(TableStockTest, OneBackForEveryTwoCardsEachAPixelFurther) {
  const StockCase& c = GetParam();
  s.VidGame = c.kind;
  s.CheckMode = c.checkMode;
  // Card indexes count the 36 faces first, so upright back 45 is 36 + 9, the same design as lying
  // back 9.
  s.BackIndex = 45;
  s.LyingBackIndex = 9;
  s.StockCount = c.count;
  // The Czech kind stacks upright backs in the table row, while the other kinds stack lying backs
  // at the stock's own place.
  const bool czech = c.kind == Czech;
  const QImage& back = czech ? Art().Card(45) : Art().LyingBack(9);
  const int x0 = czech ? s.L.CzechStockX : s.L.StockX;
  const int y0 = czech ? s.L.TableY : s.L.StockY;
  const QImage& f = Compose();
  // The column runs through the middle of the first back. The deepest offset tested is 23, less
  // than half of a lying back's 96 pixels, so the column still crosses the straight edge of the
  // topmost back. Scanning to 27 would reveal one back too many.
  EXPECT_EQ(TopEdgeRows(f, back, x0 + back.width() / 2, y0, 27), c.edges);
  if (c.count > 0 && c.checkMode == 0) {
    // An odd card starts a new back and an even one adds none: 23 cards put the top back at 23,
    // and 24 cards leave it there.
    const int top = c.count % 2 ? c.count : c.count - 1;
    EXPECT_TRUE(Shows(f, back, x0 + top, y0 + top)) << "the top of the stack lies furthest down and right";
  }
}

// Odd(23) gives the twelve offsets 1, 3 and so on to 23; a limit below 1 gives an empty list.
std::vector<int> Odd(int upTo) {
  std::vector<int> v;
  for (int k = 1; k <= upTo; k += 2) v.push_back(k);
  return v;
}

// One card and two cards must look alike, as must 23 and 24, while zero cards must show no back at
// all.
INSTANTIATE_TEST_SUITE_P(Counts, TableStockTest,
                         ::testing::Values(StockCase{Plain, 23, 0, Odd(23)}, StockCase{Plain, 1, 0, {1}},
                                           StockCase{Plain, 2, 0, {1}}, StockCase{Plain, 0, 0, {}},
                                           StockCase{Japanese, 24, 0, Odd(23)},
                                           StockCase{Plain, 11, 1, {}},  // the check game hides it
                                           StockCase{Czech, 7, 0, {1, 3, 5, 7}}));

// --- hands --------------------------------------------------------------------

struct HandCase {
  Kind kind;
  int checkMode;
  bool compFaces, playerFaces;
};

void PrintTo(const HandCase& c, std::ostream* os) { *os << "kind " << c.kind << ", check mode " << c.checkMode; }

class TableHandTest : public TableRendererTest, public ::testing::WithParamInterface<HandCase> {};

// Each card but the last is covered by its right neighbour from Step pixels on, so only that strip
// is compared; the last card is checked whole. Card names are read back from the slots, so the
// order in which the hand is held does not matter.
TEST_P(TableHandTest, FacesOrBacksByKind) {
  const HandCase& c = GetParam();
  t.Setup(Hearts, "6C 7S 8D KH", "9H 10C JS QD AH");
  s.VidGame = c.kind;
  s.CheckMode = c.checkMode;
  s.BackIndex = 40;
  const QImage& f = Compose();
  const Layout& l = s.L;
  for (int i = 0; i < 4; ++i) {
    // 40 is the BackIndex set above, so a hidden card must show exactly that back.
    const QImage& want = Art().Card(c.compFaces ? Face(Name(s.Slot(CompHand, i))) : 40);
    const QRect strip = i < 3 ? QRect(0, 0, l.HandLayout[4].Step, 96) : QRect();
    EXPECT_TRUE(Shows(f, want, HandCardX(l, 4, i), l.CompHandY, strip)) << "computer's card " << i;
  }
  for (int i = 0; i < 5; ++i) {
    const QImage& want = Art().Card(c.playerFaces ? Face(Name(s.Slot(PlayerHand, i))) : 40);
    const QRect strip = i < 4 ? QRect(0, 0, l.HandLayout[5].Step, 96) : QRect();
    EXPECT_TRUE(Shows(f, want, HandCardX(l, 5, i), l.PlayerHandY, strip)) << "player's card " << i;
  }
}

// Reverse turns the usual view round: the computer's cards lie open and the player's are hidden.
// In check mode both hands are open.
INSTANTIATE_TEST_SUITE_P(Kinds, TableHandTest,
                         ::testing::Values(HandCase{Plain, 0, false, true}, HandCase{Road, 0, false, true},
                                           HandCase{Czech, 0, false, true}, HandCase{Reverse, 0, true, false},
                                           HandCase{Reverse, 1, true, true}));

TEST_F(TableRendererTest, LargeHandOverlapsLeavingEachIndexVisible) {
  t.Setup(Spades, "", "6C 7C 8C 9C 10C JC QC KC AC 6D 7D 8D 9D 10D JD QD KD AD");
  const QImage& f = Compose();
  const HandPlace& h = s.L.HandLayout[18];
  // A card is 71 pixels wide, so a smaller step proves that the cards really overlap; otherwise
  // the strips below would test nothing special.
  ASSERT_LT(h.Step, 71);
  for (int i = 0; i < 18; ++i) {
    const QRect strip = i < 17 ? QRect(0, 0, h.Step, 96) : QRect();
    EXPECT_TRUE(Shows(f, Art().Card(Face(Name(s.Slot(PlayerHand, i)))), h.FirstX + i * h.Step, s.L.PlayerHandY, strip))
        << "card " << i;
  }
}

// --- the table ------------------------------------------------------------------

TEST_F(TableRendererTest, RowsAdvanceAnEighthOfTheWidthPerSlotPresentOrNot) {
  t.Setup(Clubs, "", "", "6H 7H 8H", "9H 10H");
  ClearPresent(s.Slot(AttackRow, 1));  // a slot left empty mid-row
  // The count still covers the emptied slot, so the 8H in slot 2 must keep its place and not close
  // up.
  s.AttackCount = 3;
  s.DefenceCount = 1;  // slot 1 of the defence is beyond the count: not drawn
  const QImage& f = Compose();
  const Layout& l = s.L;
  // At a width of 600 the gap is 75, four pixels more than a card, so cards within one row do not
  // touch. Slot 2 starts 150 pixels from the row's start.
  const int gap = l.W / 8;
  // Only the upper 48 rows are compared, as the defence card may cover the lower part. The 8H has
  // no drawn defence card and is compared whole.
  EXPECT_TRUE(Shows(f, Art().Card(Face("6H")), l.AttackX, l.TableY, QRect(0, 0, 71, 48)));
  EXPECT_TRUE(Shows(f, Art().Card(Face("8H")), l.AttackX + 2 * gap, l.TableY));
  EXPECT_TRUE(Shows(f, Art().Card(Face("9H")), l.DefenceX, l.DefenceY));
  // The rectangle starts 8 pixels into slot 1 and is 75 - 8 = 67 wide, so it ends just before slot
  // 2.
  EXPECT_TRUE(SameRect(f, im.Table, QRect(l.AttackX + gap + 8, l.TableY, gap - 8, 30))) << "empty slot 1";
  EXPECT_TRUE(SameRect(f, im.Table, QRect(l.DefenceX + gap + 3, l.DefenceY + 60, 60, 30))) << "uncounted slot";
}

TEST_F(TableRendererTest, RoadKindLaysAttackAndDefenceAlternatelyInOneRow) {
  t.Setup(Clubs, "", "", "6H 7H 8H", "9H 10H");
  s.VidGame = Road;
  const QImage& f = Compose();
  const Layout& l = s.L;
  // The road borrows its spacing from the layout of a hand of thirteen cards.
  const int step = l.HandLayout[13].Step;
  // Attack card i goes to place 2 * i and defence card i to place 2 * i + 1, so the second defence
  // card, 10H, is at place 3.
  const char* places[] = {"6H", "9H", "7H", "10H", "8H"};
  for (int p = 0; p < 5; ++p) {
    const QRect strip = p < 4 ? QRect(0, 0, step, 96) : QRect();
    EXPECT_TRUE(Shows(f, Art().Card(Face(places[p])), l.AttackX + p * step, l.TableY, strip)) << "place " << p;
  }
  // The 8H at place 4 is 71 pixels wide, so starting 72 pixels after its left edge stays clear of
  // it.
  EXPECT_TRUE(SameRect(f, im.Table, QRect(l.AttackX + 4 * step + 72, l.TableY, 2 * step, 96))) << "place 5 and on";
  const int below = l.TableY + 97;  // under the road row, inside where a defence row would lie
  EXPECT_TRUE(SameRect(f, im.Table, QRect(l.DefenceX, below, 3 * step, l.DefenceY + 96 - below))) << "no second row";
}

TEST_F(TableRendererTest, TrumpCardWhileItLiesThenTheTrumpSuitIcon) {
  // The last argument lays the trump card on the table. The second Setup leaves it out, so the
  // icon must appear and the card's former place must show the bare table again.
  t.Setup(Diamonds, "", "", "", "", "QD");
  const Layout& l = s.L;
  EXPECT_TRUE(Shows(Compose(), Art().Card(Face("QD")), l.TrumpCardX, l.TrumpCardY));

  t.Setup(Diamonds, "", "");
  const QImage& f = Compose();
  EXPECT_TRUE(Shows(f, Art().SuitIcon(Diamonds), l.TrumpIconX, l.TrumpIconY));
  EXPECT_EQ(l.TrumpIconX, l.StockX + 40);
  EXPECT_EQ(l.TrumpIconY, l.TableY + 40);
  EXPECT_TRUE(SameRect(f, im.Table, QRect(l.TrumpCardX, l.TrumpCardY, 71, 30))) << "no card left behind";
}

// The played pile grows a pixel down and right for every two cards; the card
// played last is the one on top.
class TableCzechPileTest : public TableRendererTest, public ::testing::WithParamInterface<int> {};

TEST_P(TableCzechPileTest, PlayedPileOffsets) {
  const int count = GetParam();
  const char* cards[] = {"6C", "8S", "JD", "KH", "AC"};
  std::string attack;
  for (int k = 0; k < count; ++k) attack += std::string(cards[k]) + " ";
  t.Setup(Spades, "", "", attack);
  s.VidGame = Czech;
  const QImage& f = Compose();
  const Layout& l = s.L;
  // The pile stands 13 pixels to the left of the second card's place in a hand of four.
  const int px = l.HandLayout[4].FirstX + l.HandLayout[4].Step - 13;
  // Cards 0 and 1 share offset 0, cards 2 and 3 share offset 2, and card 4 moves on to offset 4,
  // across and down alike.
  const int offsets[] = {0, 0, 2, 2, 4};
  const int e = offsets[count - 1];
  EXPECT_TRUE(Shows(f, Art().Card(Face(cards[count - 1])), px + e, l.TableY + e));
  std::vector<int> edges;
  // Of two cards at the same offset only one edge can be seen, so five cards give the edges 0, 2
  // and 4.
  for (int k = 0; k < count; k += 2) edges.push_back(k);
  // Face 0 serves only as the source of the border colour, whichever cards are in the pile. The
  // scan to 7 goes beyond the deepest offset, 4.
  EXPECT_EQ(TopEdgeRows(f, Art().Card(0), px + 50, l.TableY, 7), edges);
}

INSTANTIATE_TEST_SUITE_P(Counts, TableCzechPileTest, ::testing::Values(1, 2, 3, 4, 5));

TEST_F(TableRendererTest, CzechSuitInForceShowsOverTheSuitCallOnceABoutRuns) {
  t.Setup(Hearts, "", "", "7H");
  s.VidGame = Czech;
  const QRect icon(479, 129, 18, 18);  // centred over the suit-call panel at 600 x 457
  Compose();
  EXPECT_TRUE(SameRect(im.Frame, im.Table, icon)) << "TablePos 0: no icon yet";
  // The place where other kinds show the trump icon must stay bare too, not just the panel.
  EXPECT_TRUE(SameRect(im.Frame, im.Table, QRect(s.L.TrumpIconX, s.L.TrumpIconY, 18, 18)));
  // These are the last 11 columns of the 71 that a trump card would cover.
  EXPECT_TRUE(SameRect(im.Frame, im.Table, QRect(s.L.TrumpCardX + 60, s.L.TrumpCardY, 11, 96))) << "no trump card";
  s.TablePos = 1;
  EXPECT_TRUE(Shows(Compose(), Art().SuitIcon(Hearts), icon.x(), icon.y()));
  // TablePos is still 1 here, so it is the check mode alone that takes the icon away.
  s.CheckMode = 1;
  const QImage& f = Compose();
  EXPECT_TRUE(SameRect(f, im.Table, icon));
  EXPECT_TRUE(SameRect(f, im.Table, QRect(s.L.HandLayout[4].FirstX + s.L.HandLayout[4].Step - 13, s.L.TableY, 71, 96)))
      << "the check game leaves the Czech table empty";
}

// --- background, lines, frames -------------------------------------------------------

class TableBackgroundTest : public TableRendererTest, public ::testing::WithParamInterface<int> {};

TEST_P(TableBackgroundTest, PromptColourLineTextureAndTiling) {
  const int b = GetParam();
  // The list is written out separately from IsDarkBackground, so a change to either one alone
  // fails the test.
  const bool dark = b == 0 || b == 3 || b == 4 || b == 5 || b == 10 || b == 11 || b == 12;
  EXPECT_EQ(CardArt::IsDarkBackground(b), dark);
  s.ColorTable = b;
  ui::ApplyBackground(im, Art(), s);
  // Dark tables take the prompt colour from the application's palette, so the expected value is
  // read from there; light tables use black.
  const QColor prompt = dark ? QGuiApplication::palette().color(QPalette::Active, QPalette::Button) : QColor(Qt::black);
  EXPECT_EQ(im.PromptColor, prompt);

  // The line contrasts with its table: dark tables take the top row of light tile 8, light tables
  // that of dark tile 10.
  const QImage& texture = Art().Background(dark ? 8 : 10);
  const QImage& tile = Art().Background(b);
  // The size is asserted because the pixel reads below depend on it.
  ASSERT_EQ(im.Line.size(), QSize(600, 1));
  for (int x : {0, 1, 63, 64, 200, 599}) {
    EXPECT_EQ(im.Line.pixel(x, 0), texture.pixel(x % texture.width(), 0)) << "line at " << x;
    EXPECT_EQ(im.Table.pixel(x, s.L.UpperLineY), im.Line.pixel(x, 0));
    EXPECT_EQ(im.Table.pixel(x, s.L.LowerLineY), im.Line.pixel(x, 0));
    // Tiles are laid from the image's top-left corner. The rows tried are the first, the one just
    // under the upper line and the last, 457 - 1 = 456.
    for (int y : {0, s.L.UpperLineY + 1, 456})
      EXPECT_EQ(im.Table.pixel(x, y), tile.pixel(x % tile.width(), y % tile.height())) << x << "," << y;
  }
}

// The end of the range is exclusive, so this runs backgrounds 0 to 13.
INSTANTIATE_TEST_SUITE_P(All, TableBackgroundTest, ::testing::Range(0, 14));

TEST_F(TableRendererTest, FillBackgroundAlignsTheTilesToTheImage) {
  s.ColorTable = 6;
  // The pattern must follow the image's origin and not the rectangle's corner, or a patch filled
  // later would not match the tiles around it.
  ui::FillBackground(im.Clean, Art(), s, QRect(100, 50, 30, 20));
  const QImage& tile = Art().Background(6);
  EXPECT_EQ(im.Clean.pixel(100, 50), tile.pixel(100 % tile.width(), 50 % tile.height()));
  // This is the last pixel inside: 100 + 30 - 1 = 129 and 50 + 20 - 1 = 69.
  EXPECT_EQ(im.Clean.pixel(129, 69), tile.pixel(129 % tile.width(), 69 % tile.height()));
  // No ApplyBackground has run in this test, so untouched pixels of Clean are still black.
  EXPECT_EQ(im.Clean.pixel(130, 50), qRgb(0, 0, 0)) << "nothing outside the rectangle";
  EXPECT_EQ(im.Clean.pixel(99, 50), qRgb(0, 0, 0));
}

// The images keep their memory through smaller sizes (a dragged edge costs
// no fresh pages), yet a copy of a frame taken before a resize never sees
// the next frames drawn over it.
TEST_F(TableRendererTest, ResizedImagesKeepTheirMemoryButNotUnderACopy) {
  t.Setup(Clubs, "6C 7C 8C", "6D 7D 8D", "6H", "", "QS");
  Compose();
  // constBits reads the address without detaching the image; bits could itself move a shared image
  // to new memory.
  const uchar* memory = im.Frame.constBits();
  t.game.Resize(580, 440, 394);
  ui::ResizeImages(im, Art(), s.L.W, s.L.H);
  EXPECT_EQ(im.Frame.constBits(), memory);
  ASSERT_EQ(im.Frame.size(), QSize(580, 440));
  const QImage kept = Compose();  // shares the frame's pixels
  // A deep copy holds the reference pixels, since kept shares its memory with the frame and would
  // change along with it if that memory were reused.
  const QImage snapshot = kept.copy();
  t.game.Resize(560, 430, 384);
  ui::ResizeImages(im, Art(), s.L.W, s.L.H);
  // While kept still refers to the old memory, the resize has to give the frame a different block.
  EXPECT_NE(im.Frame.constBits(), kept.constBits());
  t.Setup(Hearts, "AS KS", "AD", "", "", "");
  Compose();
  EXPECT_TRUE(kept == snapshot);
  // A frame drawn over kept memory is the frame fresh images give.
  TableImages fresh;
  ui::ResizeImages(fresh, Art(), s.L.W, s.L.H);
  ui::ApplyBackground(fresh, Art(), s);
  ui::ComposeTable(fresh, Art(), s);
  EXPECT_TRUE(fresh.Frame == im.Frame);
}

// A new art is made ready a picture at a time from the pictures another art
// holds, and the run ends, also where a tile serves as its own line.
TEST_F(TableRendererTest, ArtIsMadeReadyOnePictureAtATimeFromWhatIsShown) {
  const CardArt shown = CardArt::Resampled(Art(), 1.5);
  shown.Card(3);
  // This one call accounts for two of the six steps below, as the upright back 36 + 2 = 38 is
  // drawn along with its lying form.
  shown.LyingBack(2);
  shown.SuitIcon(1);
  shown.LineTexture(8);  // its top row alone, then the whole tile
  shown.Background(8);
  shown.LineTexture(10);
  const CardArt ready(1.5);
  // The limit of 20 ends the loop even if DrawOneLike never reports that it is done.
  int steps = 0;
  while (ready.DrawOneLike(shown) && steps < 20) ++steps;
  EXPECT_EQ(steps, 6);  // card 3, back 38 and its lying form, icon, tile 8 (line 8 with it), line 10
  EXPECT_FALSE(ready.DrawOneLike(shown));
  EXPECT_TRUE(ready.IsSharp());
  EXPECT_EQ(ready.Card(3).size(), shown.Card(3).size());
}

TEST_F(TableRendererTest, EachFrameStartsFromTheBareTable) {
  t.Setup(Clubs, "6C 7C 8C 9C 10C JC", "6D 7D 8D 9D 10D JD", "6H", "7H", "QS");
  s.StockCount = 20;
  Compose();
  t.Setup(Clubs, "", "");
  s.StockCount = 0;
  s.Trump = -1;  // no icon either: nothing at all to draw
  // The background is not applied again, so im.Table is unchanged and any leftover card, stock or
  // icon would make the frame differ from it.
  ui::ComposeTable(im, Art(), s);
  EXPECT_EQ(im.Frame, im.Table);
}

TEST_F(TableRendererTest, IndexesOutsideTheSetsDrawNothing) {
  t.Setup(Clubs, "6C 7C", "");
  s.BackIndex = 50;  // one past the last back
  // Lying backs run from 0 to 13 and suits from 0 to 3, so this index and the trump below are also
  // one past the end.
  s.LyingBackIndex = 14;
  s.StockCount = 5;
  s.Trump = 4;
  Compose();
  EXPECT_EQ(im.Frame, im.Table);

  // This shares the frame's pixels until something is drawn, when Qt detaches the frame; the
  // comparison would then see the difference.
  const QImage before = im.Frame;
  // The last argument picks the set: false for upright cards, with 50 entries, and true for lying
  // backs, with 14.
  for (int index : {-1, 50, 1000}) ui::DrawCardImage(im.Frame, Art(), index, 10, 10, false);
  for (int index : {-1, 14}) ui::DrawCardImage(im.Frame, Art(), index, 10, 10, true);
  EXPECT_EQ(im.Frame, before);
  // The last valid index of each set must still be drawn, which pins the limit from both sides.
  ui::DrawCardImage(im.Frame, Art(), 13, 10, 10, true);
  EXPECT_TRUE(Shows(im.Frame, Art().LyingBack(13), 10, 10));
  ui::DrawCardImage(im.Frame, Art(), 49, 200, 10, false);
  EXPECT_TRUE(Shows(im.Frame, Art().Card(49), 200, 10));
}

// Without a size the images are null; both calls must return without creating any.
TEST_F(TableRendererTest, ImagesNotYetSizedAreLeftAlone) {
  TableImages none;
  ui::ApplyBackground(none, Art(), s);
  ui::ComposeTable(none, Art(), s);
  EXPECT_TRUE(none.Table.isNull());
}

// --- the art itself -----------------------------------------------------------

double MeanGray(const QImage& im, int rows) {
  // Only the first rows are averaged, so 1 measures the strip used as a line and the full height
  // measures the tile. The divisor is rows times width, so neither may be zero.
  double sum = 0;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < im.width(); ++x) sum += qGray(im.pixel(x, y));
  return sum / (rows * im.width());
}

TEST_F(TableRendererTest, DarkBackgroundsAreDarkAndTheLineTexturesStandOut) {
  for (int b = 0; b < 14; ++b) {
    const QImage& tile = Art().Background(b);
    const double gray = MeanGray(tile, tile.height());
    // The gap between 90 and 170 keeps every tile clearly on one side, so the prompt and line
    // colours chosen from this flag stay readable.
    if (CardArt::IsDarkBackground(b)) EXPECT_LT(gray, 90) << "background " << b;
    else EXPECT_GT(gray, 170) << "background " << b;
  }
  EXPECT_GT(MeanGray(Art().Background(8), 1), 190) << "light line";
  EXPECT_LT(MeanGray(Art().Background(10), 1), 60) << "dark line";
}

TEST_F(TableRendererTest, EveryPictureIsItsOwn) {
  // Equal pictures have equal hashes and fall together in the set, so any duplicate leaves fewer
  // than the 82 entries expected.
  QSet<size_t> seen;
  auto add = [&](const QImage& im) { seen.insert(qHashBits(im.constBits(), size_t(im.sizeInBytes()))); };
  for (int i = 0; i < 50; ++i) add(Art().Card(i));
  for (int i = 0; i < 14; ++i) add(Art().LyingBack(i));
  for (int i = 0; i < 4; ++i) add(Art().SuitIcon(i));
  for (int i = 0; i < 14; ++i) add(Art().Background(i));
  EXPECT_EQ(seen.size(), 50 + 14 + 4 + 14);
}

TEST(CardArtTest, SizesAtEveryPixelRatio) {
  for (qreal dpr : {1.0, 2.0}) {
    const CardArt art(dpr);
    // Dividing by the pixel ratio gives the same logical size at every density: at 2.0 a card of
    // 142 x 192 pixels still counts as 71 x 96.
    auto logical = [](const QImage& im) { return im.deviceIndependentSize().toSize(); };
    for (int i = 0; i < 50; ++i) EXPECT_EQ(logical(art.Card(i)), QSize(71, 96)) << i;
    for (int i = 0; i < 14; ++i) EXPECT_EQ(logical(art.LyingBack(i)), QSize(96, 71)) << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(logical(art.SuitIcon(i)), QSize(18, 18)) << i;
    for (int i = 0; i < 14; ++i) EXPECT_FALSE(art.Background(i).isNull()) << i;
    EXPECT_EQ(art.Card(36).width(), qRound(71 * dpr)) << "drawn at the device's density";
    EXPECT_EQ(art.Card(0).devicePixelRatio(), dpr);
    EXPECT_TRUE(art.Card(50).isNull());
    EXPECT_TRUE(art.Card(-1).isNull());
    EXPECT_TRUE(art.LyingBack(14).isNull());
    EXPECT_TRUE(art.SuitIcon(4).isNull());
    EXPECT_TRUE(art.Background(14).isNull());
    EXPECT_FALSE(art.GamePicture().isNull());
  }
}

// The lying back is the upright one turned a quarter: the same design.
TEST(CardArtTest, LyingBackIsTheUprightBackTurned) {
  const CardArt art(1.0);
  for (int b = 0; b < 14; ++b) {
    const QImage& up = art.Card(36 + b);
    const QImage& lying = art.LyingBack(b);
    // A clockwise quarter turn takes upright (x, y) to lying (95 - y, x), so (35, 48) lands on
    // (47, 35). The second point lies far from the centre, where a turn the other way would end up
    // somewhere else.
    EXPECT_EQ(lying.pixel(95 - 48, 35), up.pixel(35, 48)) << b;
    EXPECT_EQ(lying.pixel(95 - 10, 60), up.pixel(60, 10)) << b;
  }
}

TEST(CardArtTest, ComposingAtDoubleDensityPlacesCardsAtLogicalPoints) {
  TestGame t;
  t.Setup(Clubs, "", "AS");
  const CardArt art(2.0);
  TableImages im;
  ui::ResizeImages(im, art, 600, 457);
  EXPECT_EQ(im.Frame.size(), QSize(1200, 914));
  EXPECT_EQ(im.Line.size(), QSize(1200, 2));
  ui::ApplyBackground(im, art, t.s);
  ui::ComposeTable(im, art, t.s);
  // The layout is in logical points but pixel() counts device pixels, so both coordinates are
  // doubled.
  const int x = 2 * HandCardX(t.s.L, 1, 0), y = 2 * t.s.L.PlayerHandY;
  const QImage& card = art.Card(Face("AS"));
  for (QPoint p : {QPoint(70, 96), QPoint(20, 30), QPoint(130, 170)})
    EXPECT_EQ(im.Frame.pixel(x + p.x(), y + p.y()), card.pixel(p)) << p.x() << "," << p.y();
  // At double density the line covers rows 2 * UpperLineY and the one after it; this checks the
  // second.
  EXPECT_EQ(im.Table.pixel(5, 2 * t.s.L.UpperLineY + 1), im.Line.pixel(5, 1)) << "the line is a logical pixel high";
}

}  // namespace
}  // namespace tarvik::testing
