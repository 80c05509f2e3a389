// The deck, the seven piles and their primitive operations.
#include <algorithm>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "rules/Game.h"

namespace tarvik {

void Game::BuildDeck() {
  for (int i = 0; i < kDeckSize; ++i) {
    S.Deck[i].Suit = i / 9;
    S.Deck[i].Rank = i % 9;
    S.Deck[i].Present = 1;
  }
  DeckNext = 0;
}

void Game::ShuffleDeck() {
  for (TCard& c : S.Deck) SetPresent(c);
  DeckNext = 0;
  int32_t draws[600];
  Rng.NextMany(draws, 600);
  // The exchanges run on card numbers; the last one travels in a register and
  // an exchange with itself changes nothing.
  uint8_t order[kDeckSize];
  for (int i = 0; i < kDeckSize; ++i) order[i] = static_cast<uint8_t>(i);
  uint8_t last = 35;
  for (const int32_t v : draws) {
    // Next() is never negative: the unsigned remainder is the same, and cheaper.
    const int r = static_cast<int>(static_cast<uint32_t>(v) % kDeckSize);
    const uint8_t t = order[r];
    order[r] = last;
    last = r == 35 ? last : t;
  }
  order[35] = last;
  TCard before[kDeckSize];
  std::copy(std::begin(S.Deck), std::end(S.Deck), before);
  for (int i = 0; i < kDeckSize; ++i) S.Deck[i] = before[order[i]];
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
  P.ShowMessage("Запрошена карта из пустой колоды", S.Language ? "Tarvik" : "Тарвик");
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
  // order behind the others. Raw room: no need to clear it first.
  alignas(TCard) unsigned char room[sizeof(TCard) * kPileSlots];
  int e = 0;
  for (int k = n; k < reach; ++k) {
    if (IsPresent(pile[k]))
      pile[n++] = pile[k];
    else
      std::memcpy(room + sizeof(TCard) * e++, &pile[k], sizeof(TCard));
  }
  std::memcpy(&pile[n], room, sizeof(TCard) * e);
  return n;
}

// Display key of a card: trumps first by rank, then the other suits; a card
// outside the deck (only from damaged data) keeps a place at the end. Room
// for four plain suits, so a trump outside 0..3 cannot run off the table.
constexpr int kLastKey = 9 + 4 * 9;
int HandKey(int suit, int rank, int trump, bool bySuit) {
  if (static_cast<uint32_t>(suit) > 3 || static_cast<uint32_t>(rank) > 8) return kLastKey;
  if (suit == trump) return 8 - rank;
  const int p = suit - (trump >= 0 && trump < suit ? 1 : 0);
  return bySuit ? 9 + p * 9 + (8 - rank) : 9 + (8 - rank) * 4 + p;
}

// Orders the n packed cards of a hand by display key, stably; mirrored, the
// exact mirror image of that order. False when the hand was in order already.
// *ties is set when two cards share a key (only damaged data): the mirrored
// order of such a hand is not a fixed point of the sort.
bool OrderHand(TCard* pile, int n, const int8_t* table, bool mirrored, bool* ties) {
  auto key = [&](const TCard& c) {
    if (static_cast<uint32_t>(c.Suit) > 3 || static_cast<uint32_t>(c.Rank) > 8) return kLastKey;
    return int{table[c.Suit * 9 + c.Rank]};
  };
  int keys[kPileSlots];
  bool ordered = true;
  *ties = false;
  for (int i = 0; i < n; ++i) {
    keys[i] = key(pile[i]);
    // Strictly rising keys (falling when mirrored) are the sort's own result.
    if (i > 0) ordered &= mirrored ? keys[i - 1] > keys[i] : keys[i - 1] < keys[i];
  }
  if (ordered) return false;
  // Insertion: a hand gains a card or two between sorts. Mirrored, a card
  // passes the cards of its own key too, so equal keys end in reverse order.
  for (int i = 1; i < n; ++i) {
    const TCard card = pile[i];
    const int k = keys[i];
    int j = i;
    for (; j > 0 && (mirrored ? keys[j - 1] <= k : keys[j - 1] > k); --j) {
      pile[j] = pile[j - 1];
      keys[j] = keys[j - 1];
    }
    pile[j] = card;
    keys[j] = k;
  }
  for (int i = 1; i < n; ++i) *ties |= keys[i - 1] == keys[i];
  return true;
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
  PilesToSort |= 1u << pile;
  PilesGained |= 1u << pile;
  PileLow[pile] = 0;
  if (slot >= PileReach[pile]) PileReach[pile] = slot + 1;
}

void Game::PilePut(int pile, int slot) {
  PilesToSort |= 1u << pile;
  PilesGained |= 1u << pile;
  if (slot < PileLow[pile]) PileLow[pile] = slot;
  if (slot >= PileReach[pile]) PileReach[pile] = slot + 1;
}

void Game::PileLost(int pile, int slot) {
  PilesToSort |= 1u << pile;
  if (slot < PileLow[pile]) PileLow[pile] = slot;
  if (slot >= PileReach[pile]) PileReach[pile] = slot + 1;
}

void Game::PilesChanged() {
  PilesToSort = PilesGained = (1u << kPileCount) - 1;
  for (int32_t& reach : PileReach) reach = kPileSlots;
  for (int32_t& low : PileLow) low = 0;
}

const int8_t* Game::KeysFor(int trump, bool bySuit) const {
  if (Keys.trump != trump) {
    for (int c = 0; c < kDeckSize; ++c) {
      Keys.bySuit[c] = static_cast<int8_t>(HandKey(c / 9, c % 9, trump, true));
      Keys.byRank[c] = static_cast<int8_t>(HandKey(c / 9, c % 9, trump, false));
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
bool Game::SortCards(TCard* cards, int from, int reach, int pile, int64_t order,
                     int* count) const {
  *count = Pack(cards, from, reach);
  if (order == 0) return true;
  const int trump = S.VidGame == Czech ? int{Clubs} : S.Trump;
  const bool bySuit = pile == PlayerHand && S.TrumpSuitOrOld == 0;
  const bool mirrored = pile == PlayerHand && S.TrumpLeftOrRight == 1;
  bool ties = false;
  OrderHand(cards, *count, KeysFor(trump, bySuit), mirrored, &ties);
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
  const int64_t order = PileOrder(pile);
  int n = SortedCount[pile];
  if (!(PilesToSort & (1u << pile)) && SortedOrder[pile] == order) {
#ifndef NDEBUG
    // A pile taken as sorted must be one: a direct write that skipped
    // PilesChanged would go unsorted.
    TCard copy[kPileSlots];
    std::copy(S.Piles[pile], S.Piles[pile] + kPileSlots, copy);
    int count = 0;
    SortCards(copy, 0, kPileSlots, pile, order, &count);
    if (count != n || std::memcmp(copy, S.Piles[pile], sizeof copy) != 0) {
      std::fprintf(stderr, "pile %d was written without PilesChanged\n", pile);
      std::abort();
    }
#endif
    return n;
  }
  const uint32_t bit = 1u << pile;
  // Slots below both the lowest change and the last count still hold the
  // cards they held when sorted.
  const int from = PileLow[pile] < n ? PileLow[pile] : n;
  bool fixed = true;
  if (!(PilesGained & bit) && SortedOrder[pile] == order)
    n = Pack(S.Piles[pile], from, PileReach[pile]);
  else
    fixed = SortCards(S.Piles[pile], from, PileReach[pile], pile, order, &n);
  SortedOrder[pile] = order;
  SortedCount[pile] = n;
  PileReach[pile] = n;
  if (fixed) {
    PilesToSort &= ~bit;
    PilesGained &= ~bit;
    PileLow[pile] = kPileSlots;
  } else {
    PileLow[pile] = 0;
  }
  return n;
}

void Game::CountPiles() {
  PilesChanged();
  RecountPiles();
}

void Game::RecountPiles() {
  S.CompCount = SortPile(CompHand);
  S.PlayerCount = SortPile(PlayerHand);
  S.AttackCount = SortPile(AttackRow);
  S.DefenceCount = SortPile(DefenceRow);
  S.StockCount = SortPile(Stock);
}

int Game::LowestTrump(int hand) const {
  const int n = hand == CompHand ? S.CompCount : S.PlayerCount;
  const TCard* h = S.Piles[hand];
  int best = -1;
  for (int i = 0; i < n; ++i) {
    if (IsPresent(h[i]) && h[i].Suit == S.Trump && (best < 0 || h[i].Rank < h[best].Rank))
      best = i;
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
