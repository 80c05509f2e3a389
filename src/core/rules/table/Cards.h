#pragma once
// Cards of the rules core: a card is a number suit * kRanksPerSuit + rank, where rank counts
// from the two (0) to the ace (12), so decks of 24, 36 and 52 cards share one numbering. A set
// of cards is one 64-bit mask.
#include <bit>
#include <cstdint>

#include "model/BoutRules.h"

namespace tarvik::table {

using CardId = uint8_t;
using CardSet = uint64_t;

constexpr int kSuitCount = 4;
constexpr int kRanksPerSuit = 13;  // two to ace
constexpr int kMaxDeck = kSuitCount * kRanksPerSuit;
constexpr int kMaxSeats = 6;
constexpr CardId kNoCard = 0xFF;

// Ranks by name, counted from the two.
enum Rank : int8_t {
  kTwo = 0,
  kFive = 3,
  kSix = 4,
  kNine = 7,
  kJack = 9,
  kQueen = 10,
  kAce = 12,
};

constexpr CardId MakeCard(int suit, int rank) {
  return static_cast<CardId>(suit * kRanksPerSuit + rank);
}
constexpr int SuitOf(CardId c) { return c / kRanksPerSuit; }
constexpr int RankOf(CardId c) { return c % kRanksPerSuit; }
constexpr CardSet Bit(CardId c) { return CardSet{1} << c; }
constexpr bool Holds(CardSet s, CardId c) { return (s >> c) & 1; }
constexpr int CountOf(CardSet s) { return std::popcount(s); }
constexpr CardId Lowest(CardSet s) { return static_cast<CardId>(std::countr_zero(s)); }

// Every card of one rank, of every suit.
constexpr CardSet RankSet(int rank) {
  CardSet s = 0;
  for (int suit = 0; suit < kSuitCount; ++suit) s |= Bit(MakeCard(suit, rank));
  return s;
}
// Every card of one suit.
constexpr CardSet SuitSet(int suit) {
  return ((CardSet{1} << kRanksPerSuit) - 1) << (suit * kRanksPerSuit);
}
// The deck from `lowest` to the ace in every suit: kNine 24 cards, kSix 36, kTwo 52.
constexpr CardSet DeckFrom(int lowest) {
  CardSet s = 0;
  for (int rank = lowest; rank < kRanksPerSuit; ++rank) s |= RankSet(rank);
  return s;
}

constexpr bool Beats(CardId a, CardId b, int trump) {
  return tarvik::Beats(SuitOf(a), RankOf(a), SuitOf(b), RankOf(b), trump);
}

// Visits every card of a set, lowest number first.
template <class F>
constexpr void ForEach(CardSet s, F&& f) {
  while (s) {
    f(Lowest(s));
    s &= s - 1;
  }
}

}  // namespace tarvik::table
