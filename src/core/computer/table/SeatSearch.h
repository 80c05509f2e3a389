#pragma once
// The expert's and the hint's search at any table size: every round deals the cards the seat
// has not seen afresh (UnseenDeal), tries each of its moves on that deal and plays every seat on
// by the professional's rule to the end. A move scores for not leaving the seat the loser, and a
// little for an earlier place; the move with the best mean is chosen. Candidates far behind the
// best are dropped as the rounds go on, so the rest get the playouts.
#include "computer/table/SeatRules.h"

namespace tarvik {

struct SeatSearchResult {
  table::Move move;
  SearchReport report;  // rounds, and the chosen move's share of games not lost
};

// `minRounds` rounds are played whatever the cap says (but never past 140 ms on the clock); a single legal move is searched too
// when `estimateAlone` (the hint's estimate), else answered at once.
SeatSearchResult SearchSeat(const table::Table& t, const table::RuleSet& rules, int seat,
                            const SeatKnowledge& knowledge, uint64_t seed,
                            const SeatLimits& limits, int minRounds, bool estimateAlone);

}  // namespace tarvik
