#pragma once
#include <cstddef>

#include "model/Card.h"

namespace tarvik {

// Names of cards for the review, the hint and the screen reader, in the
// language of the flag (0 Russian, 1 English). A card outside the deck reads "?".

// "девятка пик", "nine of spades"
const char* RankName(int language, int rank);
const char* SuitName(int language, int suit);  // "пик", "spades"
void CardName(int language, const TCard& card, char* out, size_t size);
// "9♠", "Т♥" / "A♥": the rank letter and the suit sign
void CardShort(int language, const TCard& card, char* out, size_t size);

// One byte per card for compact records: suit * 9 + rank; kNoCard for none.
constexpr unsigned char kNoCard = 0xFF;
inline unsigned char CardCode(const TCard& c) {
  return c.Suit >= 0 && c.Suit < 4 && c.Rank >= 0 && c.Rank < 9
             ? static_cast<unsigned char>(c.Suit * 9 + c.Rank)
             : kNoCard;
}
inline TCard CardOfCode(unsigned char code) {
  TCard c;
  c.Suit = code < kDeckSize ? code / 9 : -1;
  c.Rank = code < kDeckSize ? code % 9 : -1;
  c.Present = 1;
  return c;
}

}  // namespace tarvik
