// The simpleton: leads at random, trumps included, unless it holds nothing
// but trumps or a single card.
#include "computer/Styles.h"

namespace tarvik {

namespace {

int SimpletonLead(StyleView& view) {
  const GameState& S = view.State();
  const TCard* hand = S.Piles[CompHand];
  const int last = S.CompCount - 1;
  bool plain = false;
  for (int i = 0; i <= last; ++i) plain = plain || hand[i].Suit != S.Trump;
  // Only trumps or a single card: nothing worth gambling with.
  if (S.CompCount <= 1 || !plain) return last;
  return view.RandomCard();
}

}  // namespace

constinit const StylePolicy kSimpletonPolicy{SimpletonLead, CommonCover, CommonThrowIn,
                                             CommonTransfer};

}  // namespace tarvik
