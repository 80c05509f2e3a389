#pragma once
// Exact play once every card's place is known: the stock is gone (or a kind deals the whole
// deck), two seats. An alpha-beta search over LegalMoves/Apply with a transposition table
// proves the end of the game under best play of both sides, or says it does not know within
// its budget (the caller then samples as before).
//
// Endless play: at the two-seat table a take hands the lead back to the same attacker, so a
// position can only recur through transfers or the reverse kind's wrong cards, and only while
// no card goes out. A line that comes back to a position of its own is scored a draw: the
// rules let it go on forever, so neither side is proven to win it, and a side that is ahead
// and can do better than a draw is found to leave the cycle by the search itself.
#include <cstdint>
#include <vector>

#include "ports/Clock.h"
#include "rules/table/Moves.h"

namespace tarvik {

// What the search proved for the seat it was asked about.
enum class Proven : uint8_t {
  Unknown,  // not solved within the budget, or not a position of known cards
  Won,      // won for sure, whatever the other side does
  Drawn,    // neither side can force better than both going out together (or endless play)
  Lost,     // lost whatever this seat does
};

struct SolveLimits {
  int64_t nodes = 4'000'000;  // positions visited at most over the whole solve
  Clock* clock = nullptr;     // with capMs > 0: the wall-clock cap
  int capMs = 0;
  bool firstBest = false;  // one best move is enough: the cheapest, found first
};

struct Solution {
  Proven result = Proven::Unknown;
  // Moves to the end of the game with best play (the winner hurries, the loser holds out);
  // 0 for a draw.
  int plies = 0;
  // The moves of the seat to move that keep that exact value, the cheapest first (only that
  // one with SolveLimits::firstBest); empty when Unknown or ended.
  table::Move best[table::kMaxMoves];
  int bestCount = 0;
  int64_t nodes = 0;        // positions visited
  int64_t repetitions = 0;  // lines scored as endless play
};

// Two seats, no Czech, the stock gone: every card's place is known to both sides.
bool EveryCardKnown(const table::Table& t, const table::RuleSet& rules);

class Solver {
 public:
  // A transposition table of 2^tableBits entries (16 bytes each), allocated once here.
  explicit Solver(int tableBits = 18);

  // The value of the game for `seat`, and the best moves of the seat to move.
  Solution Solve(const table::Table& t, const table::RuleSet& rules, int seat,
                 const SolveLimits& limits = {});

 private:
  struct Entry {
    uint64_t key = 0;
    int16_t score = 0;
    uint16_t generation = 0;
    uint8_t bound = 0;
    table::Move move;
  };
  static constexpr int kMaxDepth = 1000;

  // `reach`: lowered to the depth of the shallowest position of the line a repetition met.
  int Search(const table::Table& t, int alpha, int beta, int depth, int& reach);
  // The score of the root's move (from seat 0's side, relative to the root).
  int RootMove(const table::Table& root, table::Move m, int alpha, int beta);
  int Ordered(const table::Table& t, int seat, const table::Move* hint, table::Move* out) const;
  bool OutOfBudget();

  std::vector<Entry> entries_;
  uint64_t mask_ = 0;
  uint16_t generation_ = 0;
  uint64_t ruleKey_ = 0;  // the rules the entries of this generation were found under

  // The solve in progress.
  const table::RuleSet* rules_ = nullptr;
  SolveLimits limits_;
  int64_t startMs_ = 0;
  int64_t nodes_ = 0, repetitions_ = 0;
  bool aborted_ = false;
  bool mayRepeat_ = false;
  uint64_t pathKey_[kMaxDepth] = {};
  table::Events events_;
};

}  // namespace tarvik
