/*
 * Builds the printed names of cards from catalogue texts. A suit or rank is added to the id of the
 * first text of its run, which works only while the catalogue keeps each run unbroken and in
 * order. The long names then go through FillText with the catalogue's own pattern, while the short
 * one joins two strings directly. Numbers outside the deck are caught before an id is computed and
 * read "?".
 */
#include "model/CardNames.h"

#include <cstdio>

#include "model/Catalogue.h"

namespace tarvik {

namespace {

using T = TextId;

// The first rank of each form; the nine ranks follow in order in the catalogue.
constexpr T kFirstRank[3] = {T::Card_Rank_Six, T::Card_RankWith_Six, T::Card_RankObject_Six};
// Each assert compares only the ends of a run, so a text added or removed inside it stops the
// build; the order between the ends is the catalogue's to keep.
static_assert(static_cast<int>(T::Card_Rank_Ace) - static_cast<int>(T::Card_Rank_Six) == 8);
static_assert(static_cast<int>(T::Card_RankWith_Ace) - static_cast<int>(T::Card_RankWith_Six) == 8);
static_assert(static_cast<int>(T::Card_RankObject_Ace) -
                  static_cast<int>(T::Card_RankObject_Six) == 8);
static_assert(static_cast<int>(T::Card_Letter_Ace) - static_cast<int>(T::Card_Letter_Six) == 8);
static_assert(static_cast<int>(T::Card_Of_Hearts) - static_cast<int>(T::Card_Of_Clubs) == 3);
static_assert(static_cast<int>(T::Suit_Hearts) - static_cast<int>(T::Suit_Clubs) == 3);

// The twos to fives of the deck of 52, each form's four in order.
constexpr T kFirstLowRank[3] = {T::Card_Rank_Two, T::Card_RankWith_Two, T::Card_RankObject_Two};
static_assert(static_cast<int>(T::Card_Rank_Five) - static_cast<int>(T::Card_Rank_Two) == 3);
static_assert(static_cast<int>(T::Card_RankWith_Five) - static_cast<int>(T::Card_RankWith_Two) == 3);
static_assert(static_cast<int>(T::Card_RankObject_Five) - static_cast<int>(T::Card_RankObject_Two) ==
              3);

// Indexed by SuitId, so the order must stay clubs, spades, diamonds, hearts.
const char* const kSuitSigns[kSuits] = {"♣", "♠", "♦", "♥"};

// No range check here: callers test n first, or the id would land on an unrelated text.
T Nth(T first, int n) { return static_cast<T>(static_cast<int>(first) + n); }

}  // namespace

const char* RankName(int language, int rank, CardForm form) {
  return rank >= 0 && rank < kRanks ? Text(language, Nth(kFirstRank[static_cast<int>(form)], rank))
                               : "?";
}

const char* SuitName(int language, int suit) {
  return suit >= 0 && suit < kSuits ? Text(language, Nth(T::Card_Of_Clubs, suit)) : "?";
}

const char* SuitNameAlone(int language, int suit) {
  return suit >= 0 && suit < kSuits ? Text(language, Nth(T::Suit_Clubs, suit)) : "?";
}

void CardName(int language, const TCard& card, char* out, size_t size, CardForm form) {
  // InDeck looks at suit and rank only, so a slot with Present cleared still gets its name.
  if (!InDeck(card)) {
    std::snprintf(out, size, "?");
    return;
  }
  const Filling parts[2] = {{"rank", RankName(language, card.Rank, form)},
                            {"suit", SuitName(language, card.Suit)}};
  FillText(Text(language, T::Card_Name), parts, 2, out, size);
}

void CardName13(int language, int suit, int rank13, char* out, size_t size, CardForm form) {
  constexpr int kLowRanks = 4;  // the two to the five
  if (suit < 0 || suit >= kSuits || rank13 < 0 || rank13 >= kLowRanks + kRanks) {
    std::snprintf(out, size, "?");
    return;
  }
  // Ranks 0 to 3 have a run of their own; from 4 on the number shifts down to the nine-rank scale:
  // 5 gives 5 - 4 = 1, the seven, and 12 gives 8, the ace.
  const char* rank = rank13 < kLowRanks
                         ? Text(language, Nth(kFirstLowRank[static_cast<int>(form)], rank13))
                         : RankName(language, rank13 - kLowRanks, form);
  const Filling parts[2] = {{"rank", rank}, {"suit", SuitName(language, suit)}};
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
