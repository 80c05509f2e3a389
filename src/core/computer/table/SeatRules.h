#pragma once
// The styles that answer by rule, child to professional, for one seat at any table size. Each
// reads the seat's own hand and what lies open (the rows, the hand counts, the trump, the
// stock's count), never another hand; so the expert's playouts use the professional's rule on
// a sampled deal as they would at the real table.
#include <cstdint>

#include "computer/table/SeatPlayer.h"
#include "model/SplitMix.h"

namespace tarvik {

// The seat's own generator, so that a choice depends on its seed alone.
using SeatRandom = SplitMix;

// The style's move among the seat's legal moves moves[0..n) (n > 0). The expert and the
// sharper answer as the professional does.
table::Move RuleMove(const table::Table& t, const table::RuleSet& rules, int seat, SeatStyle style,
                     const table::Move* moves, int n, SeatRandom& rng);

// The same, working out the legal moves itself; Done when the seat has none.
table::Move RuleMove(const table::Table& t, const table::RuleSet& rules, int seat, SeatStyle style,
                     SeatRandom& rng);

// Why a move is the one the common rules give, for the hint; None when it is not.
HintReason ReasonFor(const table::Table& t, const table::RuleSet& rules, int seat,
                     table::Move move);

}  // namespace tarvik
