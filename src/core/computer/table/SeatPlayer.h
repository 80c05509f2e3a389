#pragma once
// The computer at a table of two to six seats: every style's choice for one seat over
// LegalMoves, and the hint for the player's seat. Pure functions of the table, what the seat
// has seen and a seed: the window may run them on another thread. A seat's choice never reads a
// hand it has not seen; the searching styles deal the unseen cards afresh from what it saw.
#include <cstdint>

#include "computer/Hint.h"
#include "computer/Search.h"
#include "ports/Clock.h"
#include "rules/table/Moves.h"

namespace tarvik {

// A seat's style and level: the stored "StyleGame" (0 child, 1 simpleton, 2 enthusiast,
// 3 aggressor, 4 sharper, 5 professional, 6 expert) and "Level" (0..2). The sharper cheats and
// exists at two seats only: at a larger table it plays as the professional.
struct SeatStyle {
  int style = Professional;
  int level = 1;
};

// What one seat has seen: the cards it knows in each hand (its own hand whole; of another seat,
// the cards it saw that seat pick up and not yet play, and the turned-up trump card once drawn)
// and the cards beaten off. Everything else not on the table is unseen to it.
struct SeatKnowledge {
  int8_t seat = -1;
  table::CardSet held[table::kMaxSeats] = {};
  table::CardSet out = 0;
};

// The knowledge of `seat` at a fresh deal: its own hand.
SeatKnowledge StartKnowledge(const table::Table& t, int seat);

// Brings the knowledge up to date with the events of one Apply (any seat's move).
void Observe(SeatKnowledge& k, const table::Events& events);

// How long a choice may think: playouts at most, and with a clock a cap in milliseconds on its
// steady time (checked between playouts). Without a clock only the playouts count, so that a
// choice is the same on every machine (the tests).
struct SeatLimits {
  int playouts = 0;
  int capMs = 0;
  Clock* clock = nullptr;
};

// The expert's limits at Level 0, 1, 2 and the hint's, on `clock` (may be null).
SeatLimits ExpertSeatLimits(int level, Clock* clock);
SeatLimits HintSeatLimits(Clock* clock);

// The move of `seat` (whose turn it must be): one of LegalMoves(t, rules, seat). The styles
// that search read the limits; the others answer at once.
table::Move ChooseMove(const table::Table& t, const table::RuleSet& rules, int seat,
                       SeatStyle style, const SeatKnowledge& knowledge, uint64_t seed,
                       const SeatLimits& limits);

// The hint at the player's seat: the move, why (HintText reads the reason), and the search's
// estimate of not being the loser (HintOdds reads it: "wins about 7 in 10").
struct SeatAdvice {
  table::Move move;
  HintReason reason = HintReason::None;
  SearchReport report;
};

SeatAdvice Advise(const table::Table& t, const table::RuleSet& rules, int seat,
                  const SeatKnowledge& knowledge, uint64_t seed, const SeatLimits& limits);

}  // namespace tarvik
