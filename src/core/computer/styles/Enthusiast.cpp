// The enthusiast: leads its lowest plain pair, so that the partner can follow.
#include "computer/Styles.h"

namespace tarvik {

namespace {

int EnthusiastLead(StyleView& view) {
  const GameState& S = view.State();
  const TCard* hand = S.Piles[CompHand];
  const int last = S.CompCount - 1;
  auto isTrump = [&](int i) { return hand[i].Suit == S.Trump; };
  for (int i = last; i >= 0; --i) {
    if (isTrump(i)) continue;
    for (int j = last; j >= 0; --j)
      if (j != i && !isTrump(j) && hand[j].Rank == hand[i].Rank) return i;
  }
  return last;
}

}  // namespace

constinit const StylePolicy kEnthusiastPolicy{EnthusiastLead, CommonCover, CommonThrowIn,
                                              CommonTransfer};

}  // namespace tarvik
