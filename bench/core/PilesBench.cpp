/*
 * Times the recount of the pile sizes on one fixed table, two hands of six and 23 cards in the
 * stock, put out from a deck shuffled with seed 1 before timing starts.
 */
#include <benchmark/benchmark.h>

#include "Fixture.h"

namespace tarvik::testing {
namespace {

void BM_CountPiles(benchmark::State& state) {
  TestGame t;
  t.random.Seed(1);
  t.game.ShuffleDeck();
  for (int i = 0; i < 6; ++i) t.game.PutCard(CompHand, i, false, {});
  for (int i = 0; i < 6; ++i) t.game.PutCard(PlayerHand, i, false, {});
  for (int i = 0; i < 23; ++i) t.game.PutCard(Stock, i, false, {});
  for (auto _ : state) {
    t.game.CountPiles();
    benchmark::DoNotOptimize(t.s.CompCount);
  }
  state.counters["calls/s"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CountPiles);

}  // namespace
}  // namespace tarvik::testing
