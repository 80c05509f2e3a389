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

constexpr int kPileCount = 7;
constexpr int kPileSlots = 36;
constexpr int kDeckSize = 36;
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

// The card's picture among the 36 faces (suit by suit, six to ace); -1 for a
// slot that holds no real card.
inline int FaceIndex(const TCard& c) {
  if (c.Suit < 0 || c.Suit > 3 || c.Rank < 0 || c.Rank > 8) return -1;
  return c.Suit * 9 + c.Rank;
}

}  // namespace tarvik
