// The computer's choice of the card it leads while the stock lasts.
//
// The computer's hand is always in its own order (trumps high to low, then
// the rest high to low), so the last slot is its lowest plain card and the
// choices below read mostly from the end.
#include "rules/Game.h"

namespace tarvik {

int Game::RandomCard() {
  // An empty hand has no card to name; the modulo would divide by zero.
  if (S.CompCount <= 0) return -1;
  Reseed();
  return Rng.Next() % S.CompCount;
}

int Game::FindTriple() const {
  const TCard* hand = S.Piles[CompHand];
  for (int i = 0; i < S.CompCount; ++i) {
    int found = 0;
    for (int k = 0; k < S.CompCount; ++k) {
      if (k == i || hand[k].Rank != hand[i].Rank) continue;
      if (++found == 2) return k;
    }
  }
  return -1;
}

int Game::ChooseLead() {
  if (S.VidGame == Reverse) return RandomCard();

  const TCard* hand = S.Piles[CompHand];
  const int last = S.CompCount - 1;
  auto isTrump = [&](int i) { return hand[i].Suit == S.Trump; };

  switch (S.StyleGame) {
    case Child:
      return RandomCard();

    case Simpleton: {
      bool plain = false;
      for (int i = 0; i <= last; ++i) plain = plain || !isTrump(i);
      // Only trumps or a single card: nothing worth gambling with.
      if (S.CompCount <= 1 || !plain) return last;
      return RandomCard();
    }

    case Enthusiast:
      // Its lowest plain pair, so that the partner can follow.
      for (int i = last; i >= 0; --i) {
        if (isTrump(i)) continue;
        for (int j = last; j >= 0; --j)
          if (j != i && !isTrump(j) && hand[j].Rank == hand[i].Rank) return i;
      }
      return last;

    case Aggressor:
      for (int i = 0; i < last; ++i)
        if (!isTrump(i)) return i;
      return last;

    default:  // sharper, professional and anything unknown: the lowest plain card
      return last;
  }
}

}  // namespace tarvik
