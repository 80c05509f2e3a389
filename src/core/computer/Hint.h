#pragma once
#include <cstddef>

#include "model/Codes.h"

namespace tarvik {

// What the hint advises and why. The reason is one of a few short sentences
// (HintText); the card is a slot of the player's hand as it lies.
enum class HintMove { None, Card, MoveButton, Suit };

enum class HintReason {
  None,
  NotNow,           // no hint in this kind, or not the player's turn
  LeadLowest,       // the lowest card outside the trumps
  LeadLowestTrump,  // only trumps left: the lowest
  LeadEndgame,      // every card is known: the analysis of the endgame
  CoverSuit,        // the lowest card of the suit that beats
  CoverTrump,       // the lowest trump
  TakeNothing,      // nothing beats it
  TakeKeepAce,      // the only trump is the ace, kept while the stock is large
  Transfer,         // a card of the led rank passes the attack on
  ThrowIn,          // the lowest card of a rank on the table
  PassNothing,      // nothing to throw in
  PassKeepTrumps,   // only trumps would fit; kept while the stock lasts
  PassLimit,        // the bout is full
  // Why the search's move, where its candidates and result name a reason (after the move):
  KeepsTrumps,      // the button, where a trump would have covered or followed
  NoSuitLeft,       // a card of a suit the computer has none of (every other one is seen)
  TakeForEndgame,   // the take, with the win proven
  OnlyCover,        // the one card of the hand that covers
};

struct HintAdvice {
  HintMove move = HintMove::None;
  int slot = -1;  // the hand slot for HintMove::Card, the suit for HintMove::Suit
  HintReason reason = HintReason::None;
  bool transfer = false;   // the card passes the attack on rather than covering
  unsigned char code = 0;  // the search's own move code
};

// The reason as the prompt line shows it, in the language of the stored number; the search's
// reasons are said after its move (NoSuitLeft with %s for the suit, as after a rank).
const char* HintText(int language, HintReason reason);

// The search's estimate as the hint ends with it: " — wins about 7 in 10.", at the ends of the
// scale " — wins almost surely." / " — loses almost surely." (never 10 or 0 in 10: the playouts
// guess the other side's play and prove nothing); "." from too few deals to mean anything.
// Where the solver proved the game: " — wins for sure." / " — loses whatever you do.".
struct SearchReport;
void HintOdds(int language, const SearchReport& report, bool czech, char* out, size_t size);
// The chance of a win a search's share of wins turned out to mean for a player who follows the
// hint, in this kind and variant against the expert or another computer; -1 where it was not
// measured (the share is then shown as it is).
double HintChance(Kind kind, Variant variant, bool againstExpert, double share);
// The step of the scale it reads: 0 "loses almost surely", 1 to 9 the tenths, 10 "wins almost
// surely" (a proof reads as the end of the scale it proves); -1 no estimate.
int HintOddsStep(const SearchReport& report);

}  // namespace tarvik
