#pragma once
#include <cstdint>

#include "model/Card.h"
#include "model/Codes.h"

namespace tarvik {

struct HandPlace {
  int32_t FirstX = 0;
  int32_t Step = 0;
};

// Every table position, derived from the window's outer size (W, H) and
// client height (CH). Recomputed on each resize; nothing here is persisted.
struct Layout {
  int32_t W = 0, H = 0, CH = 0;
  HandPlace HandLayout[kPileSlots + 1];  // by the hand's count, 0 to every card
  int32_t UpperLineY = 0, LowerLineY = 0;
  int32_t PlayerRowOffset = 0, StockRowDivisor = 3121, TableColumnDivisor = 60;
  int32_t CompHandY = 0, PlayerHandY = 0, TableY = 0, DefenceY = 0;
  int32_t AttackX = 0, DefenceX = 0, StockX = 0, StockY = 0;
  int32_t TrumpCardX = 0, TrumpCardY = 0, TrumpIconX = 0, TrumpIconY = 0;
  int32_t CzechStockX = 0;
};

struct Rect {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

// Fills every value of l from W, H and CH. A size outside every band keeps the
// divisor l held before.
void ComputeLayout(Layout& l, int32_t W, int32_t H, int32_t CH);

// x of the n-th card of a hand of `count` cards.
inline int32_t HandCardX(const Layout& l, int32_t count, int32_t n) {
  return l.HandLayout[count].FirstX + n * l.HandLayout[count].Step;
}

// Geometry of the on-table controls for a kind (PlaceControls' arithmetic).
struct ControlPlaces {
  Rect MoveButton;
  Rect TrumpPanel;   // Czech kind only
  Rect PointsPanel;  // Czech kind only
};
ControlPlaces PlaceControlsGeometry(const Layout& l, Kind kind);

// Left edge of the prompt label of the given pixel width, centred on the
// player's hand of `playerCount` cards; its top is PromptTop.
int32_t PromptLeft(const Layout& l, int32_t playerCount, int32_t labelWidth);
int32_t PromptTop(const Layout& l);

}  // namespace tarvik
