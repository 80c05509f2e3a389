// The rules most styles share: the lowest plain lead, the common cover, the
// throw-in and the transfer.
#include "computer/Styles.h"
#include "model/BoutRules.h"

namespace tarvik {

int LowestPlainLead(StyleView& view) { return view.State().CompCount - 1; }

int CommonCover(StyleView& view, int pile, int slot) {
  const GameState& S = view.State();
  const TCard x = S.Piles[pile][slot];
  const TCard* hand = S.Piles[CompHand];

  // From the end of the hand: the lowest card of the suit that beats X.
  for (int i = S.CompCount - 1; i >= 0; --i)
    if (IsPresent(hand[i]) && hand[i].Suit == x.Suit && hand[i].Rank > x.Rank) return i;

  // The Japanese kind beats only within the suit.
  if (S.VidGame == Japanese) return -1;

  const int t = view.LowestTrump();
  if (t < 0 || x.Suit == S.Trump) return -1;
  // Its only trump is the ace: keep it while the stock is still large.
  if (S.StockCount > 3 && hand[t].Rank == Ace) return -1;
  return t;
}

int CommonThrowIn(StyleView& view) {
  const GameState& S = view.State();
  const TCard* hand = S.Piles[CompHand];

  if (S.VidGame == Road) {
    // The road is one chain: only a card that beats the last covering card.
    if (S.DefenceCount <= 0) return -1;
    const TCard& d = S.Piles[DefenceRow][S.DefenceCount - 1];
    for (int i = S.CompCount - 1; i >= 0; --i)
      if (Beats(hand[i], d, S.Trump)) return i;
    return -1;
  }

  bool onTable[kRanks] = {};
  auto mark = [&](const TCard& c) {
    if (c.Rank >= 0 && c.Rank < kRanks) onTable[c.Rank] = true;
  };
  for (int i = 0; i < S.AttackCount; ++i) mark(S.Piles[AttackRow][i]);
  for (int i = 0; i < S.DefenceCount; ++i) mark(S.Piles[DefenceRow][i]);
  // Trumps are held back while the stock can still refill the hand.
  const bool keepTrumps = S.TrumpCardLies() && S.StockCount >= 3;

  for (int r = 0; r < kRanks; ++r) {
    if (!onTable[r]) continue;
    for (int i = S.CompCount - 1; i >= 0; --i)
      if (hand[i].Rank == r && !(keepTrumps && hand[i].Suit == S.Trump)) return i;
  }
  return -1;
}

int CommonTransfer(StyleView& view) {
  const GameState& S = view.State();
  const int rank = S.Piles[AttackRow][0].Rank;
  const TCard* hand = S.Piles[CompHand];
  const bool keepTrumps = S.TrumpCardLies();
  for (int i = S.CompCount - 1; i >= 0; --i)
    if (hand[i].Rank == rank && !(keepTrumps && hand[i].Suit == S.Trump)) return i;
  return -1;
}

}  // namespace tarvik
