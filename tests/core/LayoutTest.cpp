/*
 * Checks the window geometry in whole pixels. ComputeLayout fills a Layout from the window size,
 * and the helpers for hands, controls and prompts then read their places from it, so it has to run
 * before them. Widths and heights fall into bands that choose divisors, and a size beyond the
 * bands leaves the earlier divisors in place. The final test goes through Resize to show that the
 * game recomputes its own layout and repeats its prompt.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "model/Layout.h"

namespace tarvik::testing {
namespace {

// Expected pixels for one window size. In each row CH is 46 less than H, and six is the first
// card's x and the step for a hand of six, the step being an eighth of W, such as 600 / 8 = 75.
struct SizeCase {
  int W, H, CH;
  int upper, lower, compY, playerY, tableY, stockX, stockY, attackX;
  int stockDivisor, rowOffset;
  HandPlace six;
};

class LayoutAtSize : public ::testing::TestWithParam<SizeCase> {};

// Places are whole numbers cut down, not rounded: 1280 / 25 gives AttackX 51, and 600 * 1000 /
// 2900 gives StockY 206. HandLayout is indexed by the number of cards, and entry 0 must stay zero
// because an empty hand is looked up too.
TEST_P(LayoutAtSize, RowsColumnsAndHands) {
  const SizeCase& c = GetParam();
  Layout l;
  ComputeLayout(l, c.W, c.H, c.CH);
  EXPECT_EQ(l.UpperLineY, c.upper);
  EXPECT_EQ(l.LowerLineY, c.lower);
  EXPECT_EQ(l.CompHandY, c.compY);
  EXPECT_EQ(l.PlayerHandY, c.playerY);
  EXPECT_EQ(l.TableY, c.tableY);
  EXPECT_EQ(l.DefenceY, c.tableY + 48);
  EXPECT_EQ(l.StockX, c.stockX);
  EXPECT_EQ(l.StockY, c.stockY);
  EXPECT_EQ(l.AttackX, c.attackX);
  EXPECT_EQ(l.DefenceX, c.attackX + 3);
  EXPECT_EQ(l.StockRowDivisor, c.stockDivisor);
  EXPECT_EQ(l.PlayerRowOffset, c.rowOffset);
  EXPECT_EQ(l.TrumpCardX, c.stockX + 13);
  EXPECT_EQ(l.TrumpCardY, c.tableY);
  EXPECT_EQ(l.TrumpIconX, c.stockX + 40);
  EXPECT_EQ(l.TrumpIconY, c.tableY + 40);
  EXPECT_EQ(l.HandLayout[6].FirstX, c.six.FirstX);
  EXPECT_EQ(l.HandLayout[6].Step, c.six.Step);
  EXPECT_EQ(l.HandLayout[0].FirstX, 0);
  EXPECT_EQ(l.HandLayout[0].Step, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Layout, LayoutAtSize,
    ::testing::Values(
        SizeCase{600, 457, 411, 106, 281, 5, 288, 113, 472, 146, 10, 3121, 2, {72, 75}},
        SizeCase{1280, 1024, 978, 239, 630, 71, 707, 300, 1007, 347, 51, 2950, 0, {153, 160}},
        SizeCase{800, 600, 554, 140, 369, 22, 392, 161, 629, 206, 20, 2900, 0, {96, 100}}));

// A card's x is the first x plus its index times the step, so the sixth card starts at 72 + 5 * 75
// = 447 and ends at 518 with a card width of 71.
TEST(Layout, SmallestWindowDetails) {
  Layout l;
  ComputeLayout(l, 600, 457, 411);
  EXPECT_EQ(l.CzechStockX, 313);
  EXPECT_EQ(l.HandLayout[1].FirstX, 256);
  EXPECT_EQ(l.HandLayout[18].FirstX, 6);
  EXPECT_EQ(l.HandLayout[18].Step, 28);
  EXPECT_EQ(l.HandLayout[36].FirstX, 10);
  EXPECT_EQ(l.HandLayout[36].Step, 14);
  // The start jumps between 7 and 8 cards rather than sliding.
  EXPECT_EQ(l.HandLayout[7].FirstX, 35);
  EXPECT_EQ(l.HandLayout[7].Step, 75);
  EXPECT_EQ(l.HandLayout[8].FirstX, 3);
  EXPECT_EQ(l.HandLayout[8].Step, 70);
  // Six cards span 72..518.
  EXPECT_EQ(HandCardX(l, 6, 0), 72);
  EXPECT_EQ(HandCardX(l, 6, 5) + kCardW, 518);
}

// The step is constant within a hand, so checking both end cards covers those between. At width
// 600, 36 cards end at 10 + 35 * 14 + 71 = 571.
TEST(Layout, EveryHandStaysInsideTheWindow) {
  for (int W : {600, 799, 800, 1000, 1024, 1152, 1280}) {
    Layout l;
    ComputeLayout(l, W, 457, 411);
    for (int k = 1; k <= 36; ++k) {
      EXPECT_GE(HandCardX(l, k, 0), 0) << W << "/" << k;
      EXPECT_LE(HandCardX(l, k, k - 1) + kCardW, W) << W << "/" << k;
    }
  }
}

// Both calls must use the same Layout: the first sets 40 and 2900, and the second finds no band
// for 1400 by 1300 and divides by what is there, giving 35 and 448.
TEST(Layout, SizesOutsideTheBandsKeepTheLastDivisors) {
  Layout l;
  ComputeLayout(l, 800, 600, 554);
  ComputeLayout(l, 1400, 1300, 1254);
  EXPECT_EQ(l.TableColumnDivisor, 40);
  EXPECT_EQ(l.StockRowDivisor, 2900);
  EXPECT_EQ(l.AttackX, 1400 / 40);
  EXPECT_EQ(l.StockY, 1300 * 1000 / 2900);
}

// Each pair of neighbours sits on either side of a limit. The width alone picks the column divisor
// and the height the stock divisor, as the two rows with width 1280 show.
TEST(Layout, BandEdges) {
  struct Edge {
    int W, H, columnDivisor, stockDivisor;
  };
  const Edge edges[] = {{799, 599, 60, 3121},   {800, 600, 40, 2900},  {1023, 747, 40, 2900},
                        {1024, 748, 30, 2890},  {1151, 863, 30, 2890}, {1152, 864, 25, 2900},
                        {1280, 1023, 25, 2900}, {1280, 1024, 25, 2950}};
  for (const Edge& e : edges) {
    Layout l;
    ComputeLayout(l, e.W, e.H, e.H - 46);
    EXPECT_EQ(l.TableColumnDivisor, e.columnDivisor) << e.W;
    EXPECT_EQ(l.StockRowDivisor, e.stockDivisor) << e.H;
  }
}

// Czech has its own button place, with the trump panel above it at the same left and width. The
// points panel is 150 wide before a pile at 207, so its left is (207 - 150) / 2, cut down to 28.
TEST(Layout, ControlsByKind) {
  Layout l;
  ComputeLayout(l, 600, 457, 411);
  for (Kind kind : {Plain, Piled, Reverse, Japanese, Road}) {
    const ControlPlaces c = PlaceControlsGeometry(l, kind);
    EXPECT_EQ(c.MoveButton.Left, 472);
    EXPECT_EQ(c.MoveButton.Top, 251);
    EXPECT_EQ(c.MoveButton.Width, 91);
    EXPECT_EQ(c.MoveButton.Height, 27);
  }
  const ControlPlaces c = PlaceControlsGeometry(l, Czech);
  EXPECT_EQ(c.MoveButton.Left, 428);
  EXPECT_EQ(c.MoveButton.Top, 240);
  EXPECT_EQ(c.MoveButton.Width, 121);
  EXPECT_EQ(c.MoveButton.Height, 30);
  EXPECT_EQ(c.TrumpPanel.Left, 428);
  EXPECT_EQ(c.TrumpPanel.Top, 170);
  EXPECT_EQ(c.TrumpPanel.Width, 121);
  EXPECT_EQ(c.TrumpPanel.Height, 50);
  // Half-way between the window's edge and the played pile (x 207).
  EXPECT_EQ(c.PointsPanel.Left, 28);
  EXPECT_EQ(c.PointsPanel.Top, l.TableY);
  EXPECT_EQ(c.PointsPanel.Width, 150);
  EXPECT_EQ(c.PointsPanel.Height, 77);
}

// The left edge is the middle of the hand less half the text width: 295 - 50 = 245 for six cards
// and a width of 100. Counts outside 0 to 36 are treated as an empty hand, so they never index
// past the table.
TEST(Layout, PromptIsCentredOnThePlayersHand) {
  Layout l;
  ComputeLayout(l, 600, 457, 411);
  EXPECT_EQ(PromptTop(l), 262);
  EXPECT_EQ(PromptLeft(l, 0, 0), 35);  // empty hand: one card width from x 0
  EXPECT_EQ(PromptLeft(l, 0, 40), 15);
  EXPECT_EQ(PromptLeft(l, 1, 0), 256 + 35);
  EXPECT_EQ(PromptLeft(l, 6, 100), (72 + 518) / 2 - 50);
  EXPECT_EQ(PromptLeft(l, 37, 0), 35);
  EXPECT_EQ(PromptLeft(l, -1, 0), 35);
}

// The prompt has to be shown again because its place is worked out from the layout, which the new
// size has just changed.
TEST(Layout, ResizeRecomputesAndShowsTheLastPromptAgain) {
  TestGame t;
  t.s.PromptCode = tarvik::Prompt::ThrowIn;
  t.s.ButtonCode = Button::Retreat;
  t.game.Resize(1280, 1024, 978);
  EXPECT_EQ(t.s.L.W, 1280);
  EXPECT_EQ(t.s.L.TableY, 300);
  ASSERT_EQ(t.pres.prompts.size(), 1u);
  EXPECT_EQ(t.pres.prompts[0], std::make_pair(3, 2));
  EXPECT_TRUE(t.pres.Called("PlaceControls"));
}

}  // namespace
}  // namespace tarvik::testing
