#pragma once
// The rules of one kind and variant as data: one row a kind and variant for the two-seat game,
// and the larger table's rows (plain kind, 2 to 6 seats, decks of 24, 36 and 52 cards). A rule
// option is one field here.
#include <cstdint>

#include "model/BoutRules.h"
#include "model/Codes.h"
#include "rules/table/Cards.h"

namespace tarvik::table {

// Who may throw in at a table of more than two.
enum class Throwers : uint8_t { AllOthers, Neighbours };

// When a seat holding one card may still finish the game by covering, though the other side is
// out: never, only at a seat the player holds, or at every seat.
enum class LastCover : uint8_t { Never, PlayerSeats, EverySeat };

struct CzechCards {
  int8_t drawTwo = -1;            // the other side draws two and misses its turn
  int8_t skip = -1;               // the other side draws one and misses its turn
  int8_t wild = -1;               // any suit may follow; the player calls the suit in force
  int8_t again = -1;              // the same side plays again
  bool sixAlwaysMatches = false;  // pentagon: a six follows anything, the computer only the suit
  bool aceCallsOnTrump = false;   // English: a card of the suit in force after an ace calls a suit
  bool drawUntilFits = false;     // simple: the computer draws until a card fits
};

struct RuleSet {
  Kind kind = Plain;
  Variant variant = Variant::ThrowUp;
  int8_t seats = 2;
  bool playerAndComputer = false;  // the two-seat game: seat 0 the computer, seat 1 the player
  CardSet deck = 0;                // the cards in play
  int8_t handSize = 6;             // dealt to each seat
  int8_t refillTo = 6;             // hands are filled up to this after a bout
  bool wholeDeckDeal = false;      // piled, road: no stock, the first dealt card's suit is trump
  int8_t fixedTrump = -1;          // Japanese: diamonds, the first diamond of the stock turned up
  int8_t firstBoutLimit = BoutLimit(0);  // attack cards in the first bout
  int8_t boutLimit = BoutLimit(1);       // later bouts
  bool throwIn = true;             // cards of the ranks on the table may follow the lead
  bool coverRanks = true;          // the covering cards' ranks count too (not in the simple form)
  bool transfer = false;           // a defender may pass the attack on with the led rank
  bool piles = false;              // the player may lay several cards of one rank unanswered
  bool wrongCards = false;         // reverse: any card may be laid; a wrong one costs the table
  bool roadChain = false;          // road: a throw-in must beat the last covering card (one row)
  bool throwInCovered = false;     // road: nothing is thrown in while a card lies open
  CoverRule playerCover = CoverRule::Standard;
  CoverRule computerCover = CoverRule::Standard;
  // Transfer room: the new defender must hold this many cards beyond the attack after the pass.
  // The player passes only while fewer than playerTransferBelow cards lie on the table.
  int8_t playerTransferBelow = 6;
  int8_t computerPassRoomOnLead = 0, computerPassRoom = 0, playerPassRoom = kPlayerPassRoom;
  // A taker of the player's seat takes at once; a computer taker declares, and the attacker
  // may still add cards (at the larger table every taker declares).
  bool playerTakesAtOnce = false;
  bool takerDraws = true;  // the taker refills too, last
  // The player covering when the attack has reached the limit ends the bout at once.
  bool playerCoverAtLimitEnds = false;
  LastCover lastCover = LastCover::EverySeat;
  Throwers throwers = Throwers::AllOthers;
  bool czech = false;
  CzechCards czechCards;

  int Limit(bool firstBoutDone) const { return firstBoutDone ? boutLimit : firstBoutLimit; }
};

// The described two-seat game of a kind and variant (seat 0 the computer, seat 1 the player).
RuleSet TwoSeatRules(Kind kind, Variant variant);
// The same rows made once, for callers that ask at every move (a kind or variant out of range
// reads as the plain kind's throw-in form).
const RuleSet& TwoSeatRow(Kind kind, Variant variant);

// The plain kind at a table of 2 to 6 seats with a deck from `lowestRank` (kNine 24, kSix 36,
// kTwo 52 cards): every seat plays by the same rules.
struct LargerTableOptions {
  Throwers throwers = Throwers::AllOthers;
  bool firstBoutOfFive = false;  // else every bout allows six
};
RuleSet LargerTableRules(int seats, int lowestRank, Variant variant,
                         LargerTableOptions options = {});

}  // namespace tarvik::table
