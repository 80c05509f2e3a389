// Table positions as functions of the window size.
#include "model/Layout.h"

#include <cstdint>

#include "model/GameState.h"

namespace tarvik {

namespace {

// Per hand size k = 1..kPileSlots: W * 1000 divided by these gives the first card's x
// and the step between cards. Small hands sit near the middle, large ones
// spread over the width.
struct HandDivisor {
  int32_t FirstX, Step;
};
constexpr HandDivisor kHandDivisors[kPileSlots] = {
    {2343, 7500},    {2727, 7500},    {3333, 7500},    {4285, 7500},    {5454, 8000},
    {8333, 8000},    {17142, 8000},   {190000, 8500},  {180000, 10000}, {180000, 11000},
    {180000, 12500}, {180000, 13500}, {140000, 15000}, {140000, 16000}, {120000, 17000},
    {90000, 18500},  {100000, 20000}, {100000, 21000}, {100000, 22000}, {100000, 24000},
    {120000, 25000}, {80000, 26000},  {80000, 27000},  {80000, 28000},  {80000, 29000},
    {80000, 31000},  {80000, 32000},  {80000, 32000},  {80000, 34000},  {80000, 34000},
    {80000, 36000},  {60000, 37600},  {60000, 38000},  {60000, 40800},  {60000, 40800},
    {60000, 40800},
};

constexpr int32_t kBelowAll = INT32_MIN;

struct HeightBand {
  int32_t From, To, PlayerRowOffset, StockRowDivisor;
};
constexpr HeightBand kHeightBands[] = {{kBelowAll, 599, 2, 3121},
                                       {600, 747, 0, 2900},
                                       {748, 863, 0, 2890},
                                       {864, 1023, 0, 2900},
                                       {1024, 1279, 0, 2950}};

struct WidthBand {
  int32_t From, To, TableColumnDivisor;
};
constexpr WidthBand kWidthBands[] = {
    {kBelowAll, 799, 60}, {800, 1023, 40}, {1024, 1151, 30}, {1152, 1299, 25}};

constexpr int32_t kMoveButtonW = 91, kMoveButtonH = 27;
constexpr int32_t kCzechMoveButtonW = 121, kCzechMoveButtonH = 30;
constexpr int32_t kTrumpPanelW = 121, kTrumpPanelH = 50;
constexpr int32_t kPointsPanelW = 150, kPointsPanelH = 77;

// Left edge of the Czech played pile, which the points panel keeps clear of.
int32_t PlayedPileX(const Layout& l) { return l.HandLayout[4].FirstX + l.HandLayout[4].Step - 13; }

}  // namespace

void ComputeLayout(Layout& l, int32_t W, int32_t H, int32_t CH) {
  l.W = W;
  l.H = H;
  l.CH = CH;

  l.HandLayout[0] = {0, 0};
  for (int k = 1; k <= kPileSlots; ++k)
    l.HandLayout[k] = {W * 1000 / kHandDivisors[k - 1].FirstX,
                       W * 1000 / kHandDivisors[k - 1].Step};

  // Sizes outside every band (the window limits prevent them) keep the old values.
  for (const HeightBand& b : kHeightBands) {
    if (H >= b.From && H <= b.To) {
      l.PlayerRowOffset = b.PlayerRowOffset;
      l.StockRowDivisor = b.StockRowDivisor;
      break;
    }
  }
  for (const WidthBand& b : kWidthBands) {
    if (W >= b.From && W <= b.To) {
      l.TableColumnDivisor = b.TableColumnDivisor;
      break;
    }
  }

  l.UpperLineY = H * 1000 / 4284;
  l.LowerLineY = H * 1000 / 1624;
  l.CompHandY = (l.UpperLineY - kCardH) / 2;
  l.PlayerHandY = (CH - l.LowerLineY - 115) / 3 + l.LowerLineY + l.PlayerRowOffset;
  l.TableY = l.UpperLineY + (l.LowerLineY - l.UpperLineY - 144) / 4;
  l.DefenceY = l.TableY + 48;
  l.AttackX = W / l.TableColumnDivisor;
  l.DefenceX = l.AttackX + 3;
  l.StockX = W * 10000 / 12711;
  l.StockY = H * 1000 / l.StockRowDivisor;
  l.CzechStockX = l.HandLayout[4].FirstX + 2 * l.HandLayout[4].Step + 13;
  l.TrumpCardX = l.StockX + 13;
  l.TrumpCardY = l.TableY;
  l.TrumpIconX = l.StockX + 40;
  l.TrumpIconY = l.TableY + 40;
}

ControlPlaces PlaceControlsGeometry(const Layout& l, Kind kind) {
  ControlPlaces c;
  if (kind != Czech) {
    c.MoveButton = {l.W * 10000 / 12711, l.H * 100 / 182, kMoveButtonW, kMoveButtonH};
    return c;
  }
  const int32_t left = l.W * 10000 / 14000;
  c.MoveButton = {left, l.H * 100 / 190, kCzechMoveButtonW, kCzechMoveButtonH};
  c.TrumpPanel = {left, l.H * 100 / 190 - 70, kTrumpPanelW, kTrumpPanelH};
  c.PointsPanel = {(PlayedPileX(l) - kPointsPanelW) / 2, l.TableY, kPointsPanelW, kPointsPanelH};
  return c;
}

int32_t PromptLeft(const Layout& l, int32_t playerCount, int32_t labelWidth) {
  // A count beyond the table can only come from damaged data; centre as for an empty hand.
  const int32_t n = playerCount >= 0 && playerCount <= kPileSlots ? playerCount : 0;
  const int32_t first = l.HandLayout[n].FirstX;
  const int32_t last = n > 1 ? first + (n - 1) * l.HandLayout[n].Step : first;
  return first + (last + kCardW - first) / 2 - labelWidth / 2;
}

int32_t PromptTop(const Layout& l) { return l.H * 1000 / 1740; }

}  // namespace tarvik
