#pragma once
#include <cstddef>

#include "model/Card.h"

namespace tarvik {

// Names of cards for the review, the hint and the screen reader, in the language of
// the stored number (model/Catalogue.h). A card outside the deck reads "?".

// The form a sentence puts a card's name in. English has one form; Russian and
// Ukrainian decline the rank: the subject (nominative), the card played with
// (covering, leading, transferring: instrumental), the card thrown in, drawn, laid
// or picked (accusative). Each form is a row of the catalogue (Card.Rank*).
enum class CardForm { Subject, With, Object };

// "nine of spades"
const char* RankName(int language, int rank, CardForm form = CardForm::Subject);
const char* SuitName(int language, int suit);       // the suit after the rank ("spades")
const char* SuitNameAlone(int language, int suit);  // the trump or a called suit
void CardName(int language, const TCard& card, char* out, size_t size,
              CardForm form = CardForm::Subject);
// The same by the rank of a deck of 52, 0 the two to 12 the ace (the larger table's cards).
void CardName13(int language, int suit, int rank13, char* out, size_t size,
                CardForm form = CardForm::Subject);
// "9♠", "A♥": the rank's mark and the suit sign
void CardShort(int language, const TCard& card, char* out, size_t size);

// One byte per card for compact records: its CardIndex; kNoCard for none.
constexpr unsigned char kNoCard = 0xFF;
inline unsigned char CardCode(const TCard& c) {
  return InDeck(c) ? static_cast<unsigned char>(CardIndex(c.Suit, c.Rank)) : kNoCard;
}
inline TCard CardOfCode(unsigned char code) {
  TCard c;
  c.Suit = code < kDeckSize ? SuitOfIndex(code) : -1;
  c.Rank = code < kDeckSize ? RankOfIndex(code) : -1;
  c.Present = 1;
  return c;
}

}  // namespace tarvik
