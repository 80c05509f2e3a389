/*
 * Plays a seeded deal with pseudo-random legal moves and stops with the table at the first
 * position the caller's test accepts, or returns false once the game ends or 3000 moves are made.
 */
#include "Endgames.h"

#include <algorithm>

namespace tarvik::testing {

using namespace table;

bool PlayToEndgame(Table& t, const RuleSet& rules, uint64_t seed,
                   const std::function<bool(const Table&)>& reached) {
  const RuleSet sound = TwoSeatRules(Plain, rules.variant);
  Deal(t, rules, seed);
  Move moves[kMaxMoves], allowed[kMaxMoves];
  Events ev;
  for (int made = 0; made < 3000 && !t.ended; ++made) {
    if (reached(t)) return true;
    const int seat = ToAct(t, rules);
    int n = LegalMoves(t, rules, seat, moves);
    if (rules.wrongCards) {
      const int m = LegalMoves(t, sound, seat, allowed);
      // When none of the sound moves is on offer, they replace the list. Without m > 0, all_of
      // over an empty range is true and n would become 0, the divisor below.
      if (m > 0 && std::all_of(allowed, allowed + m,
                               [&](Move a) { return std::find(moves, moves + n, a) != moves + n; }))
        n = static_cast<int>(std::copy(allowed, allowed + m, moves) - moves);
    }
    // The low bits of such a generator repeat quickly, so the pick uses the high ones.
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    Apply(t, rules, seat, moves[(seed >> 33) % static_cast<uint64_t>(n)], ev);
  }
  return false;
}

}  // namespace tarvik::testing
