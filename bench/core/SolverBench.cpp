// The exact solver on endgames of growing size: seeded deals played by random legal moves until
// the stock is gone and each hand holds at most N cards at the start of a bout, then solved
// from the seat to move under a 100 ms cap. Shows what the cap holds on one core: time a
// solve, the positions it visits, and the share it proves ("proven").
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "Endgames.h"
#include "computer/search/Solver.h"

namespace tarvik {
namespace {

using namespace table;

// Endgames with at most `cards` a hand (more than `cards` in both), the table empty.
std::vector<Table> Endgames(const RuleSet& rules, int cards, int count) {
  std::vector<Table> found;
  for (uint64_t seed = 1; static_cast<int>(found.size()) < count && seed < 20000; ++seed) {
    Table t;
    if (testing::PlayToEndgame(t, rules, seed, [&](const Table& at) {
          return at.StockGone() && at.attackCount == 0 && CountOf(at.hand[0]) <= cards &&
                 CountOf(at.hand[1]) <= cards && CountOf(at.hand[0] | at.hand[1]) > cards;
        }))
      found.push_back(t);
  }
  return found;
}

class SteadyClock final : public Clock {
 public:
  int64_t NowSeconds() override { return 0; }
  int64_t SteadyMs() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

// Kind, variant, cards a hand at most; each of the 20 endgames solved once under a 100 ms cap.
void BM_SolveEndgame(benchmark::State& state) {
  const RuleSet rules =
      TwoSeatRules(static_cast<Kind>(state.range(0)), static_cast<Variant>(state.range(1)));
  const std::vector<Table> games = Endgames(rules, static_cast<int>(state.range(2)), 20);
  if (games.empty()) {
    state.SkipWithError("no endgame of that size");
    return;
  }
  Solver solver(20);
  SteadyClock clock;
  SolveLimits limits{1'000'000'000, &clock, 100};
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
  b->Unit(benchmark::kMillisecond)->Iterations(20);
}
BENCHMARK(BM_SolveEndgame)->Apply(SolveRows);

}  // namespace
}  // namespace tarvik
