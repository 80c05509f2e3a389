// The exact solver on endgames of growing size: seeded deals played by random legal moves until
// the stock is gone and each hand holds at most N cards at the start of a bout, then solved
// from the seat to move. Shows what a 100 ms cap on one core holds: time a solve, the
// positions it visits, and the share it proves within the node budget.
#include <benchmark/benchmark.h>

#include <vector>

#include "computer/search/Solver.h"

namespace tarvik {
namespace {

using namespace table;

// Endgames with at most `cards` a hand, the table empty, `seat` to lead.
std::vector<Table> Endgames(const RuleSet& rules, int cards, int count) {
  std::vector<Table> found;
  Move moves[kMaxMoves];
  Events ev;
  for (uint64_t seed = 1; static_cast<int>(found.size()) < count && seed < 20000; ++seed) {
    Table t;
    Deal(t, rules, seed);
    uint64_t r = seed;
    for (int made = 0; made < 3000 && !t.ended; ++made) {
      if (t.StockGone() && t.attackCount == 0 && CountOf(t.hand[0]) <= cards &&
          CountOf(t.hand[1]) <= cards && CountOf(t.hand[0] | t.hand[1]) > cards) {
        found.push_back(t);
        break;
      }
      const int seat = ToAct(t, rules);
      const int n = LegalMoves(t, rules, seat, moves);
      r = r * 6364136223846793005ull + 1442695040888963407ull;
      Apply(t, rules, seat, moves[(r >> 33) % static_cast<uint64_t>(n)], ev);
    }
  }
  return found;
}

// Kind, variant, cards a hand at most.
void BM_SolveEndgame(benchmark::State& state) {
  const RuleSet rules =
      TwoSeatRules(static_cast<Kind>(state.range(0)), static_cast<Variant>(state.range(1)));
  const std::vector<Table> games = Endgames(rules, static_cast<int>(state.range(2)), 20);
  if (games.empty()) {
    state.SkipWithError("no endgame of that size");
    return;
  }
  Solver solver(20);
  SolveLimits limits;
  limits.nodes = 2'000'000;
  size_t i = 0;
  int64_t nodes = 0, proven = 0, solves = 0;
  for (auto _ : state) {
    const Table& t = games[i++ % games.size()];
    const Solution s = solver.Solve(t, rules, ToAct(t, rules), limits);
    nodes += s.nodes;
    proven += s.result != Proven::Unknown;
    ++solves;
  }
  state.counters["nodes/solve"] = static_cast<double>(nodes) / static_cast<double>(solves);
  state.counters["proven"] = static_cast<double>(proven) / static_cast<double>(solves);
  state.counters["nodes/s"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

void SolveRows(benchmark::internal::Benchmark* b) {
  b->ArgNames({"kind", "variant", "cards"});
  // Every kind that plays to an empty stock; piled and road deal the whole deck.
  const int rows[][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {2, 1}, {3, 1}, {3, 2}, {5, 1}};
  for (const auto& row : rows)
    for (int cards : {3, 5, 7, 9}) b->Args({row[0], row[1], cards});
  b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_SolveEndgame)->Apply(SolveRows);

}  // namespace
}  // namespace tarvik
