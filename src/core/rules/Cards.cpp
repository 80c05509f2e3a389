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
  Piles_.Put(pile, slot);
}

bool Game::TakeCard(int pile, int slot, TCard* card) {
  TCard& src = S.Piles[pile][slot];
  if (!IsPresent(src)) return false;
  ClearPresent(src);
  Piles_.Lost(pile, slot);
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

void Game::PileChanged(int pile, int slot) { Piles_.Changed(pile, slot); }

void Game::PilesChanged() { Piles_.AllChanged(); }

int Game::SortPile(int pile) { return Piles_.Sort(S, pile); }

void Game::CountPiles() {
  PilesChanged();
  RecountPiles();
}

void Game::RecountPiles() { Piles_.Recount(S); }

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
