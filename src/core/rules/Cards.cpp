// The deck, the seven piles and their primitive operations.
#include <initializer_list>

#include "rules/Game.h"

namespace tarvik {

void Game::BuildDeck() {
  for (int i = 0; i < kDeckSize; ++i) {
    S.Deck[i].Suit = i / 9;
    S.Deck[i].Rank = i % 9;
    S.Deck[i].Present = 1;
  }
}

void Game::ShuffleDeck() {
  for (TCard& c : S.Deck) SetPresent(c);
  for (int k = 0; k < 600; ++k) {
    const int r = Rng.Next() % kDeckSize;
    const TCard t = S.Deck[35];
    S.Deck[35] = S.Deck[r];
    S.Deck[r] = t;
  }
}

TCard Game::DrawFromDeck() {
  for (TCard& c : S.Deck) {
    if (IsPresent(c)) {
      ClearPresent(c);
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
}

bool Game::TakeCard(int pile, int slot, TCard* card) {
  TCard& src = S.Piles[pile][slot];
  if (!IsPresent(src)) return false;
  ClearPresent(src);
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
  if (effects) CountPiles();
}

void Game::SwapSlots(int pile, int a, int b) {
  const TCard t = S.Piles[pile][a];
  S.Piles[pile][a] = S.Piles[pile][b];
  S.Piles[pile][b] = t;
}

namespace {

// Stable move of the present cards to the front; the same result as the
// repeated neighbour exchanges, in one pass.
int Pack(TCard* pile) {
  // Already packed (the usual case): nothing to move.
  int n = 0;
  while (n < kPileSlots && IsPresent(pile[n])) ++n;
  int i = n;
  while (i < kPileSlots && !IsPresent(pile[i])) ++i;
  if (i == kPileSlots) return n;
  TCard empty[kPileSlots];
  int e = 0;
  for (int k = n; k < kPileSlots; ++k) {
    if (IsPresent(pile[k]))
      pile[n++] = pile[k];
    else
      empty[e++] = pile[k];
  }
  for (int k = 0; k < e; ++k) pile[n + k] = empty[k];
  return n;
}

// Orders the n packed cards of a hand (stable counting sort by display key).
void OrderHand(TCard* pile, int n, int trump, bool bySuit, bool mirrored) {
  // Trumps first by rank, then the other suits; a card outside the deck (only
  // from damaged data) keeps a place at the end. Room for four plain suits, so
  // a trump outside 0..3 cannot run off the table.
  constexpr int kLast = 9 + 4 * 9;
  auto key = [&](const TCard& c) {
    if (c.Suit < 0 || c.Suit > 3 || c.Rank < 0 || c.Rank > 8) return kLast;
    if (c.Suit == trump) return 8 - c.Rank;
    const int p = c.Suit - (trump >= 0 && trump < c.Suit ? 1 : 0);
    return bySuit ? 9 + p * 9 + (8 - c.Rank) : 9 + (8 - c.Rank) * 4 + p;
  };
  int start[kLast + 2] = {};
  int keys[kPileSlots];
  TCard cards[kPileSlots];
  for (int i = 0; i < n; ++i) {
    cards[i] = pile[i];
    keys[i] = key(cards[i]);
    ++start[keys[i] + 1];
  }
  for (int k = 1; k < kLast + 2; ++k) start[k] += start[k - 1];
  for (int i = 0; i < n; ++i) {
    const int placed = start[keys[i]]++;
    pile[mirrored ? n - 1 - placed : placed] = cards[i];
  }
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

int Game::SortPile(int pile) {
  const int savedTrump = S.Trump;
  if (S.VidGame == Czech) S.Trump = Clubs;  // Czech hands sort as if clubs were trumps
  TCard* cards = S.Piles[pile];
  const int n = Pack(cards);
  if (S.CheckMode) {
    OrderForCheck(S.Piles[PlayerHand]);
  } else if (pile == CompHand || pile == SparePile) {
    OrderHand(cards, n, S.Trump, false, false);
  } else if (pile == PlayerHand) {
    OrderHand(cards, n, S.Trump, S.TrumpSuitOrOld == 0, S.TrumpLeftOrRight == 1);
  }
  S.Trump = savedTrump;
  return n;
}

void Game::CountPiles() {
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
  CountPiles();
  P.DrawTable();
  if (S.StockCount == 0) {
    MovePause();
    RecycleTable();
    S.TablePos = 0;
    CountPiles();
    P.DrawTable();
  }
}

void Game::RecycleTable() {
  for (int i = 0; i <= S.AttackCount - 2; ++i) {
    TCard card;
    if (TakeCard(AttackRow, i, &card)) PutCard(Stock, i, true, card);
  }
  CountPiles();
}

}  // namespace tarvik
