// The aggressor: leads its highest plain card.
#include "computer/Styles.h"

namespace tarvik {

namespace {

int AggressorLead(StyleView& view) {
  const GameState& S = view.State();
  const TCard* hand = S.Piles[CompHand];
  const int last = S.CompCount - 1;
  for (int i = 0; i < last; ++i)
    if (hand[i].Suit != S.Trump) return i;
  return last;
}

}  // namespace

constinit const StylePolicy kAggressorPolicy{AggressorLead, CommonCover, CommonThrowIn,
                                             CommonTransfer};

}  // namespace tarvik
