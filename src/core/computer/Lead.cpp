// The computer's choice of the card it leads while the stock lasts: the
// search's, the reverse kind's random card, else the style's
// (computer/styles/). RandomCard and FindTriple serve them.
//
// The computer's hand is always in its own order (trumps high to low, then
// the rest high to low), so the last slot is its lowest plain card and the
// choices read mostly from the end.
#include "computer/Styles.h"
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
  StyleView view(*this);
  return PolicyOf(S.StyleGame).lead(view);
}

}  // namespace tarvik
