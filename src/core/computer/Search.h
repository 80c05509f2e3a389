#pragma once
// The computer's search (computer/Search.cpp): the expert's choices and the hint.

namespace tarvik {

// How much a search may think: the playouts it runs at most (spread over its candidates, every
// candidate on the same sampled deals), and a wall-clock cap in milliseconds it stops at.
struct SearchBudget {
  int playouts;
  int capMs;
  int minRounds = 1;  // played whatever the clock says
};

// The expert's budget at Level 0, 1, 2.
SearchBudget ExpertBudget(int level);

// The hint thinks as the high level does, and plays enough rounds for its estimate to mean
// something on a slow machine too; an end of the scale ("almost surely") wants as many.
constexpr int kHintRounds = 32;
SearchBudget HintSearchBudget();

// What a search found: the rounds (sampled deals) it played, and the share of them the chosen
// move won (-1 when it did not search: a single candidate).
struct SearchReport {
  int rounds = 0;
  double share = -1.0;
  // The exact solver's proof where every card is known: 1 won whatever the other side does,
  // -1 lost whatever the player does (said only against the expert, who plays the proof too),
  // 0 not proven (then rounds and share are the sampling search's).
  int proven = 0;
  // The share as the chance of a win it turned out to be (HintChance); -1 where none is known.
  double chance = -1.0;
};

// The search's move codes: a card code (model/CardNames.h) with these flags, kNoCard for the
// move button.
constexpr unsigned char kPassFlag = 0x40;  // a candidate that passes the attack on with the card
constexpr unsigned char kSuitFlag = 0x80;  // the player's candidate: call this suit

}  // namespace tarvik
