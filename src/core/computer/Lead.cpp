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

// The third card, in hand order, of the first rank the hand holds three of.
int Game::FindTriple() const {
  const TCard* hand = S.Piles[CompHand];
  const int n = S.CompCount < kPileSlots ? S.CompCount : kPileSlots;
  int count[9] = {};
  bool inDeck = true;
  for (int i = 0; i < n; ++i) {
    const uint32_t rank = static_cast<uint32_t>(hand[i].Rank);
    if (rank > 8) inDeck = false;
    else ++count[rank];
  }
  if (inDeck) {
    for (int i = 0; i < n; ++i) {
      const int rank = hand[i].Rank;
      if (count[rank] < 3) continue;
      for (int k = i + 1, seen = 1; k < n; ++k)
        if (hand[k].Rank == rank && ++seen == 3) return k;
    }
    return -1;
  }
  // A rank outside the deck (only from damaged data): each card against all.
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
  if (ExpertPlays()) return ExpertChooses(Choice::Lead);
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
