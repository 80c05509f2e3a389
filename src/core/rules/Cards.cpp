// The deck, the seven piles and their primitive operations.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "model/Catalogue.h"
#include "rules/Game.h"

namespace tarvik {

void Game::BuildDeck() {
  for (int i = 0; i < kDeckSize; ++i) {
    S.Deck[i].Suit = SuitOfIndex(i);
    S.Deck[i].Rank = RankOfIndex(i);
    S.Deck[i].Present = 1;
  }
  DeckNext = 0;
}

void Game::ShuffleDeck() {
  for (TCard& c : S.Deck) SetPresent(c);
  DeckNext = 0;
  int32_t draws[600];
  Rng.NextMany(draws, 600);
  // Next() is never negative: the unsigned remainder is the same, cheaper,
  // and taken for all draws at once.
  uint8_t slots[600];
  for (int i = 0; i < 600; ++i)
    slots[i] = static_cast<uint8_t>(static_cast<uint32_t>(draws[i]) % kDeckSize);
  // The exchanges run on card numbers; the last one travels in a register and
  // an exchange with itself changes nothing.
  uint8_t order[kDeckSize];
  for (int i = 0; i < kDeckSize; ++i) order[i] = static_cast<uint8_t>(i);
  uint8_t last = 35;
  for (const uint8_t r : slots) {
    const uint8_t t = order[r];
    order[r] = last;
    last = r == 35 ? last : t;
  }
  order[35] = last;
  alignas(TCard) unsigned char before[sizeof S.Deck];
  std::memcpy(before, S.Deck, sizeof S.Deck);
  for (int i = 0; i < kDeckSize; ++i)
    std::memcpy(&S.Deck[i], before + sizeof(TCard) * order[i], sizeof(TCard));
}

TCard Game::DrawFromDeck() {
  // Draws come only after a shuffle, which marks every card present; nothing
  // else marks a deck card present, so the cards before DeckNext are gone.
  for (; DeckNext < kDeckSize; ++DeckNext) {
    TCard& c = S.Deck[DeckNext];
    if (IsPresent(c)) {
      ClearPresent(c);
      ++DeckNext;
      return c;
    }
  }
  // Only an internal fault gets here: a correct deal never draws a 37th card.
  P.ShowWarning(
      Text(S.Language, TextId::Message_EmptyDeck), Text(S.Language, TextId::Game_Name));
  TCard c = S.Deck[0];
  ClearPresent(c);
  return c;
}

void Game::PutCard(int pile, int slot, bool given, TCard card) {
  TCard& dst = S.Piles[pile][slot];
  dst = given ? card : DrawFromDeck();
  SetPresent(dst);
  PilePut(pile, slot);
}

bool Game::TakeCard(int pile, int slot, TCard* card) {
  TCard& src = S.Piles[pile][slot];
  if (!IsPresent(src)) return false;
  ClearPresent(src);
  PileLost(pile, slot);
  if (card) *card = src;
  return true;
}

void Game::PlayCard(int from, int fromSlot, int to, int toSlot, bool effects) {
  if (effects)
    PlayEffect(S.Mover == Side::Player ? Effect::PlayerAttackCard : Effect::ComputerAttackCard,
               Voice::None);
  if (S.VidGame == Czech) S.Trump = S.Piles[from][fromSlot].Suit;
  if (from == CompHand) {
    int start = fromSlot;
    if (S.Animation && S.CompCount > 0 && S.FormGame != Variant::Transfer) {
      // The flight starts from a random place so that it does not betray the card.
      Reseed();
      start = Rng.Next() % S.CompCount;
    }
    P.AnimateCompCard(to, fromSlot, toSlot, start);
  } else {
    P.AnimatePlayerCard(to, fromSlot, toSlot);
  }
  TCard card;
  if (TakeCard(from, fromSlot, &card)) {
    PutCard(to, toSlot, true, card);
    LogPlay(from, card, to);
  }
  if (effects) RecountPiles();
}

void Game::SwapSlots(int pile, int a, int b) {
  const TCard t = S.Piles[pile][a];
  S.Piles[pile][a] = S.Piles[pile][b];
  S.Piles[pile][b] = t;
  PileChanged(pile, a > b ? a : b);
}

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

void Game::PileChanged(int pile, int slot) {
  PileLow[pile] = 0;
  PileLostAt[pile] = -2;
  PileAppended[pile] = -1;
  if (slot >= PileReach[pile]) PileReach[pile] = slot + 1;
}

void Game::PilePut(int pile, int slot) {
  if (PileAppended[pile] >= 0 && PileLostAt[pile] == -1 &&
      slot == SortedCount[pile] + PileAppended[pile])
    ++PileAppended[pile];
  else
    PileAppended[pile] = -1;
  if (slot < PileLow[pile]) PileLow[pile] = slot;
  if (slot >= PileReach[pile]) PileReach[pile] = slot + 1;
}

void Game::PileLost(int pile, int slot) {
  if (PileAppended[pile] != 0) PileAppended[pile] = -1;
  PileLostAt[pile] = PileLostAt[pile] == -1 && PileAppended[pile] == 0 ? slot : -2;
  if (slot < PileLow[pile]) PileLow[pile] = slot;
  if (slot >= PileReach[pile]) PileReach[pile] = slot + 1;
}

void Game::PileEmptied(int pile) {
  // Every card was taken out where it lay: the pile is packed as it stands.
  SortedOrder[pile] = PileOrder(pile);
  SortedCount[pile] = 0;
  PileLow[pile] = kPileSlots;
  PileLostAt[pile] = -1;
  PileAppended[pile] = 0;
}

void Game::PilesChanged() {
  for (int32_t& reach : PileReach) reach = kPileSlots;
  for (int32_t& low : PileLow) low = 0;
  for (int32_t& lost : PileLostAt) lost = -2;
  for (int32_t& appended : PileAppended) appended = -1;
}

const int8_t* Game::KeysFor(int trump, bool bySuit) const {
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
int64_t Game::PileOrder(int pile) const {
  if (pile != CompHand && pile != PlayerHand && pile != SparePile) return 0;
  const int64_t trump = S.VidGame == Czech ? int{Clubs} : S.Trump;
  const bool bySuit = pile == PlayerHand && S.TrumpSuitOrOld == 0;
  const bool mirrored = pile == PlayerHand && S.TrumpLeftOrRight == 1;
  return trump * 8 + 4 + (bySuit ? 2 : 0) + (mirrored ? 1 : 0);
}

// Packs the pile and orders a hand; true when the result is the sort's fixed
// point. Two cards of one key (only damaged data) in the mirrored order are
// not: the next recount sorts them again, as every recount always did.
bool Game::SortCards(TCard* cards, int from, int reach, int pile, int64_t order, int* count) const {
  *count = Pack(cards, from, reach);
  return order == 0 || OrderCards(cards, *count, 0, pile);
}

// Orders the n packed cards of a hand, the first `sorted` of them in order
// already; the same answer as SortCards.
bool Game::OrderCards(TCard* cards, int n, int sorted, int pile) const {
  const int trump = S.VidGame == Czech ? int{Clubs} : S.Trump;
  const bool bySuit = pile == PlayerHand && S.TrumpSuitOrOld == 0;
  const bool mirrored = pile == PlayerHand && S.TrumpLeftOrRight == 1;
  bool ties = false;
  OrderHand(cards, n, sorted, KeysFor(trump, bySuit), mirrored, &ties);
  return !(ties && mirrored);
}

int Game::SortPile(int pile) {
  if (S.CheckMode) {
    // The check game orders the player's hand whatever the pile; rare, and
    // every pile is sorted afresh once it is over.
    const int n = Pack(S.Piles[pile]);
    OrderForCheck(S.Piles[PlayerHand]);
    PilesChanged();
    return n;
  }
  return SortPileIn(pile, PileOrder(pile));
}

#ifndef NDEBUG
void Game::CheckSorted(int pile, int64_t order) const {
  // A pile taken as sorted must be one: a direct write that skipped
  // PilesChanged would go unsorted.
  TCard copy[kPileSlots];
  std::copy(S.Piles[pile], S.Piles[pile] + kPileSlots, copy);
  int count = 0;
  SortCards(copy, 0, kPileSlots, pile, order, &count);
  if (count != SortedCount[pile] || std::memcmp(copy, S.Piles[pile], sizeof copy) != 0) {
    std::fprintf(stderr, "pile %d was written without PilesChanged\n", pile);
    std::abort();
  }
}
#endif

int Game::ResortPile(int pile, int64_t order) {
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
  const bool freshFixed = SortCards(fresh, 0, kPileSlots, pile, order, &freshCount);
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
    if (order != 0) fixed = OrderCards(cards, n, sorted, pile);
  } else {
    // Slots below both the lowest change and the last count still hold the
    // cards they held when sorted.
    const int from = PileLow[pile] < n ? PileLow[pile] : n;
    if (appended == 0 && SortedOrder[pile] == order)
      n = Pack(cards, from, PileReach[pile]);
    else
      fixed = SortCards(cards, from, PileReach[pile], pile, order, &n);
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

void Game::CountPiles() {
  PilesChanged();
  RecountPiles();
}

void Game::RecountPiles() {
  if (S.CheckMode) {
    S.CompCount = SortPile(CompHand);
    S.PlayerCount = SortPile(PlayerHand);
    S.AttackCount = SortPile(AttackRow);
    S.DefenceCount = SortPile(DefenceRow);
    S.StockCount = SortPile(Stock);
    return;
  }
  S.CompCount = SortPileIn(CompHand, PileOrder(CompHand));
  S.PlayerCount = SortPileIn(PlayerHand, PileOrder(PlayerHand));
  S.AttackCount = SortPileIn(AttackRow, 0);
  S.DefenceCount = SortPileIn(DefenceRow, 0);
  S.StockCount = SortPileIn(Stock, 0);
}

int Game::LowestTrump(int hand) const {
  const int n = hand == CompHand ? S.CompCount : S.PlayerCount;
  const TCard* h = S.Piles[hand];
  int best = -1;
  for (int i = 0; i < n; ++i) {
    if (IsPresent(h[i]) && h[i].Suit == S.Trump && (best < 0 || h[i].Rank < h[best].Rank)) best = i;
  }
  return best;
}

bool Game::DealIsBalanced() const {
  for (int hand : {CompHand, PlayerHand}) {
    int count[4] = {};
    for (int i = 0; i < 6; ++i) {
      const int s = S.Piles[hand][i].Suit;
      if (s >= 0 && s < 4 && ++count[s] > 3) return false;
    }
  }
  return true;
}

void Game::DrawCard(int hand) {
  if (S.StockCount > 0) {
    PlayEffect(Effect::Draw, Voice::None);
    TCard card;
    if (TakeCard(Stock, 0, &card)) {
      PutCard(hand, hand == CompHand ? S.CompCount : S.PlayerCount, true, card);
      Log.Add(LogKind::Draw, hand == PlayerHand, CardCode(card));
    }
  }
  if (S.Animation) P.AnimateCzechDraw(hand);
  RecountPiles();
  P.DrawTable();
  if (S.StockCount == 0) {
    MovePause();
    RecycleTable();
    S.TablePos = 0;
    RecountPiles();
    P.DrawTable();
  }
}

void Game::RecycleTable() {
  for (int i = 0; i <= S.AttackCount - 2; ++i) {
    TCard card;
    if (TakeCard(AttackRow, i, &card)) PutCard(Stock, i, true, card);
  }
  RecountPiles();
}

}  // namespace tarvik
