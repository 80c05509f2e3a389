#pragma once
#include <cstdint>

namespace tarvik {

enum SuitId : int32_t { Clubs = 0, Spades = 1, Diamonds = 2, Hearts = 3 };

enum PileId : int32_t {
  CompHand = 0,
  PlayerHand = 1,
  AttackRow = 2,
  DefenceRow = 3,
  TrumpCard = 4,
  Stock = 5,
  SparePile = 6,
};

// The engine's 36 cards: four suits of nine ranks, six to ace, each counted once here. The
// rules core numbers its cards for decks of 24 to 52 (rules/table/Cards.h).
constexpr int kSuits = 4;
constexpr int kRanks = 9;
constexpr int kDeckSize = kSuits * kRanks;
enum RankId : int32_t { Six = 0, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace };
static_assert(Ace + 1 == kRanks);

constexpr int kPileCount = 7;
constexpr int kPileSlots = kDeckSize;  // a pile can hold the whole deck
constexpr int kCardW = 71;
constexpr int kCardH = 96;

// One card slot. Only the low byte of Present is the flag; the upper bytes
// travel with the record (the save file copies the word whole).
struct TCard {
  int32_t Suit = 0;
  int32_t Rank = 0;
  int32_t Present = 0;
};

inline bool IsPresent(const TCard& c) { return (c.Present & 0xFF) != 0; }
inline void SetPresent(TCard& c) { c.Present = (c.Present & ~0xFF) | 1; }
inline void ClearPresent(TCard& c) { c.Present &= ~0xFF; }

// A card of the deck by number, suit by suit, six to ace: its picture, its byte in records.
constexpr int CardIndex(int suit, int rank) { return suit * kRanks + rank; }
constexpr int SuitOfIndex(int index) { return index / kRanks; }
constexpr int RankOfIndex(int index) { return index % kRanks; }
inline bool InDeck(const TCard& c) {
  return c.Suit >= 0 && c.Suit < kSuits && c.Rank >= 0 && c.Rank < kRanks;
}

// The card's picture among the faces; -1 for a slot that holds no real card.
inline int FaceIndex(const TCard& c) { return InDeck(c) ? CardIndex(c.Suit, c.Rank) : -1; }

}  // namespace tarvik
