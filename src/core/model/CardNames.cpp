/*
 * Turns a card, or a rank or suit alone, into Russian or English text taken from fixed tables.
 * CardName and CardShort first test the card with InDeck and write "?" when it fails, so the
 * tables are indexed only within their bounds. Both write into the caller's buffer, cut to its
 * size.
 */
#include "model/CardNames.h"

#include <cstdio>

#include "model/Codes.h"

namespace tarvik {

namespace {

const char* const kRanks[2][9] = {
    {"шестёрка", "семёрка", "восьмёрка", "девятка", "десятка", "валет", "дама", "король", "туз"},
    {"six", "seven", "eight", "nine", "ten", "jack", "queen", "king", "ace"},
};
const char* const kSuits[2][4] = {
    {"треф", "пик", "бубен", "червей"},
    {"clubs", "spades", "diamonds", "hearts"},
};
const char* const kRankLetters[2][9] = {
    {"6", "7", "8", "9", "10", "В", "Д", "К", "Т"},
    {"6", "7", "8", "9", "10", "J", "Q", "K", "A"},
};
const char* const kSuitSigns[4] = {"♣", "♠", "♦", "♥"};

// Folds every value but English into Russian, so a stray language number can't index past the two
// rows.
int Lang(int language) { return language == English ? English : Russian; }
bool InDeck(const TCard& c) { return c.Suit >= 0 && c.Suit < 4 && c.Rank >= 0 && c.Rank < 9; }

}  // namespace

const char* RankName(int language, int rank) {
  return rank >= 0 && rank < 9 ? kRanks[Lang(language)][rank] : "?";
}

const char* SuitName(int language, int suit) {
  return suit >= 0 && suit < 4 ? kSuits[Lang(language)][suit] : "?";
}

void CardName(int language, const TCard& card, char* out, size_t size) {
  if (!InDeck(card)) {
    std::snprintf(out, size, "?");
    return;
  }
  // The Russian suit words already stand in the genitive, so a space is enough: "девятка пик"
  // against "nine of spades".
  const char* of = Lang(language) == 1 ? " of " : " ";
  std::snprintf(out, size, "%s%s%s", RankName(language, card.Rank), of,
                SuitName(language, card.Suit));
}

void CardShort(int language, const TCard& card, char* out, size_t size) {
  if (!InDeck(card)) {
    std::snprintf(out, size, "?");
    return;
  }
  std::snprintf(out, size, "%s%s", kRankLetters[Lang(language)][card.Rank], kSuitSigns[card.Suit]);
}

}  // namespace tarvik
