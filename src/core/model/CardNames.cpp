#include "model/CardNames.h"

#include <cstdio>

#include "model/Catalogue.h"

namespace tarvik {

namespace {

using T = TextId;

// The first rank of each form; the nine ranks follow in order in the catalogue.
constexpr T kFirstRank[3] = {T::Card_Rank_Six, T::Card_RankWith_Six, T::Card_RankObject_Six};
static_assert(static_cast<int>(T::Card_Rank_Ace) - static_cast<int>(T::Card_Rank_Six) == 8);
static_assert(static_cast<int>(T::Card_RankWith_Ace) - static_cast<int>(T::Card_RankWith_Six) == 8);
static_assert(static_cast<int>(T::Card_RankObject_Ace) -
                  static_cast<int>(T::Card_RankObject_Six) == 8);
static_assert(static_cast<int>(T::Card_Letter_Ace) - static_cast<int>(T::Card_Letter_Six) == 8);
static_assert(static_cast<int>(T::Card_Of_Hearts) - static_cast<int>(T::Card_Of_Clubs) == 3);
static_assert(static_cast<int>(T::Suit_Hearts) - static_cast<int>(T::Suit_Clubs) == 3);

const char* const kSuitSigns[4] = {"♣", "♠", "♦", "♥"};

T Nth(T first, int n) { return static_cast<T>(static_cast<int>(first) + n); }
bool InDeck(const TCard& c) { return c.Suit >= 0 && c.Suit < 4 && c.Rank >= 0 && c.Rank < 9; }

}  // namespace

const char* RankName(int language, int rank, CardForm form) {
  return rank >= 0 && rank < 9 ? Text(language, Nth(kFirstRank[static_cast<int>(form)], rank))
                               : "?";
}

const char* SuitName(int language, int suit) {
  return suit >= 0 && suit < 4 ? Text(language, Nth(T::Card_Of_Clubs, suit)) : "?";
}

const char* SuitNameAlone(int language, int suit) {
  return suit >= 0 && suit < 4 ? Text(language, Nth(T::Suit_Clubs, suit)) : "?";
}

void CardName(int language, const TCard& card, char* out, size_t size, CardForm form) {
  if (!InDeck(card)) {
    std::snprintf(out, size, "?");
    return;
  }
  const Filling parts[2] = {{"rank", RankName(language, card.Rank, form)},
                            {"suit", SuitName(language, card.Suit)}};
  FillText(Text(language, T::Card_Name), parts, 2, out, size);
}

void CardShort(int language, const TCard& card, char* out, size_t size) {
  if (!InDeck(card)) {
    std::snprintf(out, size, "?");
    return;
  }
  std::snprintf(out, size, "%s%s", Text(language, Nth(T::Card_Letter_Six, card.Rank)),
                kSuitSigns[card.Suit]);
}

}  // namespace tarvik
