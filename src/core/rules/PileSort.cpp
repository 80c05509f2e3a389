// The pile-sort cache: each pile sorted again only when something changed it.
#include "rules/PileSort.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tarvik {

namespace {

// Stable move of the present cards to the front; the same result as the
// repeated neighbour exchanges, in one pass. Slots below `from` are known to
// hold cards and slots from `reach` on to be empty: both stay as they are.
int Pack(TCard* pile, int from = 0, int reach = kPileSlots) {
  // Already packed (the usual case): nothing to move.
  int n = from;
  while (n < reach && IsPresent(pile[n])) ++n;
  int i = n;
  while (i < reach && !IsPresent(pile[i])) ++i;
  if (i >= reach) return n;
  // The emptied slots keep their last cards (the save file shows them), in
  // order behind the others. Raw room: no need to clear it first. Runs of
  // cards move in one copy each.
  alignas(TCard) unsigned char room[sizeof(TCard) * kPileSlots];
  int e = 0;
  int k = n;
  while (k < reach) {
    int h = k;
    while (h < reach && !IsPresent(pile[h])) ++h;
    std::memcpy(room + sizeof(TCard) * e, &pile[k], sizeof(TCard) * (h - k));
    e += h - k;
    int c = h;
    while (c < reach && IsPresent(pile[c])) ++c;
    std::memmove(&pile[n], &pile[h], sizeof(TCard) * (c - h));
    n += c - h;
    k = c;
  }
  std::memcpy(&pile[n], room, sizeof(TCard) * e);
  return n;
}

// Display key of a card: trumps first by rank, then the other suits; a card
// outside the deck (only from damaged data) keeps a place at the end. Room
// for four plain suits, so a trump outside 0..3 cannot run off the table.
constexpr int kLastKey = kRanks + kSuits * kRanks;
int HandKey(int suit, int rank, int trump, bool bySuit) {
  if (static_cast<uint32_t>(suit) >= kSuits || static_cast<uint32_t>(rank) >= kRanks)
    return kLastKey;
  if (suit == trump) return Ace - rank;
  const int p = suit - (trump >= 0 && trump < suit ? 1 : 0);
  return bySuit ? kRanks + p * kRanks + (Ace - rank) : kRanks + (Ace - rank) * kSuits + p;
}

// Orders the n packed cards of a hand by display key, stably; mirrored, the
// exact mirror image of that order. False when the hand was in order already.
// *ties is set when two cards share a key (only damaged data): the mirrored
// order of such a hand is not a fixed point of the sort.
bool OrderHand(TCard* pile, int n, int sorted, const int8_t* table, bool mirrored, bool* ties) {
  int8_t keys[kPileSlots];
  for (int i = 0; i < n; ++i) {
    const TCard& c = pile[i];
    keys[i] = InDeck(c) ? table[CardIndex(c.Suit, c.Rank)] : int8_t{kLastKey};
  }
  // Insertion: a hand gains a card or two between sorts, behind the first
  // `sorted` cards, which are in order already. Mirrored, a card passes the
  // cards of its own key too, so equal keys end in reverse order.
  bool moved = false;
  for (int i = sorted > 1 ? sorted : 1; i < n; ++i) {
    const int k = keys[i];
    if (mirrored ? keys[i - 1] > k : keys[i - 1] <= k) continue;
    const TCard card = pile[i];
    int j = i;
    for (; j > 0 && (mirrored ? keys[j - 1] <= k : keys[j - 1] > k); --j) {
      pile[j] = pile[j - 1];
      keys[j] = keys[j - 1];
    }
    pile[j] = card;
    keys[j] = static_cast<int8_t>(k);
    moved = true;
  }
  *ties = false;
  if (mirrored)
    for (int i = 1; i < n; ++i) *ties |= keys[i - 1] == keys[i];
  return moved;
}

void OrderForCheck(TCard* pile) {
  const int n = Pack(pile);
  TCard cards[kPileSlots];
  bool used[kPileSlots] = {};
  for (int i = 0; i < n; ++i) cards[i] = pile[i];
  int placed = 0;
  for (int r = 8; r >= 0; --r)
    for (int s = 0; s < 4; ++s)
      for (int i = 0; i < n; ++i)
        if (!used[i] && cards[i].Suit == s && cards[i].Rank == r) {
          used[i] = true;
          pile[placed++] = cards[i];
        }
  for (int i = 0; i < n; ++i)
    if (!used[i]) pile[placed++] = cards[i];
}

}  // namespace

void PileSort::Emptied(const GameState& S, int pile) {
  // Every card was taken out where it lay: the pile is packed as it stands.
  SortedOrder[pile] = Order(S, pile);
  SortedCount[pile] = 0;
  PileLow[pile] = kPileSlots;
  PileLostAt[pile] = -1;
  PileAppended[pile] = 0;
}

void PileSort::AllChanged() {
  for (int32_t& reach : PileReach) reach = kPileSlots;
  for (int32_t& low : PileLow) low = 0;
  for (int32_t& lost : PileLostAt) lost = -2;
  for (int32_t& appended : PileAppended) appended = -1;
}

const int8_t* PileSort::KeysFor(int trump, bool bySuit) const {
  if (Keys.trump != trump) {
    for (int c = 0; c < kDeckSize; ++c) {
      Keys.bySuit[c] = static_cast<int8_t>(HandKey(SuitOfIndex(c), RankOfIndex(c), trump, true));
      Keys.byRank[c] = static_cast<int8_t>(HandKey(SuitOfIndex(c), RankOfIndex(c), trump, false));
    }
    Keys.trump = trump;
  }
  return bySuit ? Keys.bySuit : Keys.byRank;
}

// The order a pile is kept in under the current settings: 0 packed only,
// else the hand order with its trump (Czech hands sort as if clubs were trumps).
int64_t PileSort::Order(const GameState& S, int pile) {
  if (pile != CompHand && pile != PlayerHand && pile != SparePile) return 0;
  const int64_t trump = S.VidGame == Czech ? int{Clubs} : S.Trump;
  const bool bySuit = pile == PlayerHand && S.TrumpSuitOrOld == 0;
  const bool mirrored = pile == PlayerHand && S.TrumpLeftOrRight == 1;
  return trump * 8 + 4 + (bySuit ? 2 : 0) + (mirrored ? 1 : 0);
}

// Packs the pile and orders a hand; true when the result is the sort's fixed
// point. Two cards of one key (only damaged data) in the mirrored order are
// not: the next recount sorts them again, as every recount always did.
bool PileSort::SortCards(const GameState& S, TCard* cards, int from, int reach, int pile,
                         int64_t order, int* count) const {
  *count = Pack(cards, from, reach);
  return order == 0 || OrderCards(S, cards, *count, 0, pile);
}

// Orders the n packed cards of a hand, the first `sorted` of them in order
// already; the same answer as SortCards.
bool PileSort::OrderCards(const GameState& S, TCard* cards, int n, int sorted, int pile) const {
  const int trump = S.VidGame == Czech ? int{Clubs} : S.Trump;
  const bool bySuit = pile == PlayerHand && S.TrumpSuitOrOld == 0;
  const bool mirrored = pile == PlayerHand && S.TrumpLeftOrRight == 1;
  bool ties = false;
  OrderHand(cards, n, sorted, KeysFor(trump, bySuit), mirrored, &ties);
  return !(ties && mirrored);
}

int PileSort::Sort(GameState& S, int pile) {
  if (S.CheckMode) {
    // The check game orders the player's hand whatever the pile; rare, and
    // every pile is sorted afresh once it is over.
    const int n = Pack(S.Piles[pile]);
    OrderForCheck(S.Piles[PlayerHand]);
    AllChanged();
    return n;
  }
  return SortIn(S, pile, Order(S, pile));
}

#ifndef NDEBUG
void PileSort::CheckSorted(const GameState& S, int pile, int64_t order) const {
  // A pile taken as sorted must be one: a direct write that skipped
  // PilesChanged would go unsorted.
  TCard copy[kPileSlots];
  std::copy(S.Piles[pile], S.Piles[pile] + kPileSlots, copy);
  int count = 0;
  SortCards(S, copy, 0, kPileSlots, pile, order, &count);
  if (count != SortedCount[pile] || std::memcmp(copy, S.Piles[pile], sizeof copy) != 0) {
    std::fprintf(stderr, "pile %d was written without PilesChanged\n", pile);
    std::abort();
  }
}
#endif

int PileSort::Resort(GameState& S, int pile, int64_t order) {
  int n = SortedCount[pile];
  TCard* cards = S.Piles[pile];
  bool fixed = true;
  const int lost = PileLostAt[pile];
  const int appended = PileAppended[pile];
#ifndef NDEBUG
  // The short ways must end where sorting the whole pile afresh ends.
  TCard fresh[kPileSlots];
  std::copy(cards, cards + kPileSlots, fresh);
  int freshCount = 0;
  const bool freshFixed = SortCards(S, fresh, 0, kPileSlots, pile, order, &freshCount);
#endif
  if (lost >= 0 && appended == 0 && lost < n && SortedOrder[pile] == order) {
    // One card out of a sorted pile: the cards behind it close up, its slot
    // goes to the end of them.
    const TCard gone = cards[lost];
    std::memmove(&cards[lost], &cards[lost + 1], sizeof(TCard) * (n - 1 - lost));
    cards[n - 1] = gone;
    --n;
  } else if (lost == -1 && appended > 0) {
    // Cards laid on behind the last: the pile is packed; a hand is ordered.
    const int sorted = SortedOrder[pile] == order ? n : 0;
    n += appended;
    if (order != 0) fixed = OrderCards(S, cards, n, sorted, pile);
  } else {
    // Slots below both the lowest change and the last count still hold the
    // cards they held when sorted.
    const int from = PileLow[pile] < n ? PileLow[pile] : n;
    if (appended == 0 && SortedOrder[pile] == order)
      n = Pack(cards, from, PileReach[pile]);
    else
      fixed = SortCards(S, cards, from, PileReach[pile], pile, order, &n);
  }
#ifndef NDEBUG
  if (n != freshCount || fixed != freshFixed || std::memcmp(fresh, cards, sizeof fresh) != 0) {
    std::fprintf(stderr, "pile %d sorted otherwise than afresh\n", pile);
    std::abort();
  }
#endif
  SortedOrder[pile] = order;
  SortedCount[pile] = n;
  PileReach[pile] = n;
  if (fixed) {
    PileLow[pile] = kPileSlots;
    PileLostAt[pile] = -1;
    PileAppended[pile] = 0;
  } else {
    PileLow[pile] = 0;
    PileLostAt[pile] = -2;
    PileAppended[pile] = -1;
  }
  return n;
}

void PileSort::Recount(GameState& S) {
  if (S.CheckMode) {
    S.CompCount = Sort(S, CompHand);
    S.PlayerCount = Sort(S, PlayerHand);
    S.AttackCount = Sort(S, AttackRow);
    S.DefenceCount = Sort(S, DefenceRow);
    S.StockCount = Sort(S, Stock);
    return;
  }
  S.CompCount = SortIn(S, CompHand, Order(S, CompHand));
  S.PlayerCount = SortIn(S, PlayerHand, Order(S, PlayerHand));
  S.AttackCount = SortIn(S, AttackRow, 0);
  S.DefenceCount = SortIn(S, DefenceRow, 0);
  S.StockCount = SortIn(S, Stock, 0);
}

}  // namespace tarvik
