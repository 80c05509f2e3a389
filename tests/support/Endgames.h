#pragma once
// Endgames from real deals: a seeded deal of the rules core played by random legal moves.
#include <cstdint>
#include <functional>

#include "rules/table/Moves.h"

namespace tarvik::testing {

// Deals from `seed` and plays random legal moves until `reached` holds; false if the game
// ended (or went on for 3,000 moves) first. In the reverse kind the moves are drawn from those
// the plain kind allows too: random wrong cards hand the table back and forth for ever.
bool PlayToEndgame(table::Table& t, const table::RuleSet& rules, uint64_t seed,
                   const std::function<bool(const table::Table&)>& reached);

}  // namespace tarvik::testing
