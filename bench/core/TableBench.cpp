// Whole games per second through the rules core alone: every seat picks one of its legal moves
// at random, from a fresh seeded deal each game. Beside BM_WholeGame's engine figure for two
// seats; no presentation, no computer styles.
#include <benchmark/benchmark.h>

#include "rules/table/Moves.h"

namespace tarvik::table {
namespace {

// Returns the moves made, so that the game cannot be optimised away.
int PlayRandomGame(Table& t, const RuleSet& rules, uint64_t& seed) {
  Move moves[kMaxMoves];
  Events ev;
  Deal(t, rules, seed++);
  int made = 0;
  for (; !t.ended && made < 3000; ++made) {
    const int seat = ToAct(t, rules);
    const int n = LegalMoves(t, rules, seat, moves);
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    ev.Clear();
    Apply(t, rules, seat, moves[(seed >> 33) % static_cast<uint64_t>(n)], ev);
  }
  return made;
}

void Report(benchmark::State& state, int64_t moves) {
  state.counters["games/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["moves/game"] =
      static_cast<double>(moves) / static_cast<double>(state.iterations());
}

// Seats, the lowest rank of the deck (kNine 24 cards, kSix 36, kTwo 52), variant.
void BM_TableGame(benchmark::State& state) {
  const RuleSet rules =
      LargerTableRules(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                       static_cast<Variant>(state.range(2)));
  Table t;
  uint64_t seed = 1;
  int64_t moves = 0;
  for (auto _ : state) moves += PlayRandomGame(t, rules, seed);
  Report(state, moves);
}
BENCHMARK(BM_TableGame)
    ->ArgNames({"seats", "lowest", "variant"})
    ->Args({2, kSix, 1})
    ->Args({3, kNine, 1})
    ->Args({3, kSix, 1})
    ->Args({3, kTwo, 1})
    ->Args({4, kNine, 1})
    ->Args({4, kSix, 1})
    ->Args({4, kTwo, 1})
    ->Args({6, kSix, 1})
    ->Args({6, kTwo, 1})
    ->Args({4, kSix, 2})
    ->Args({6, kTwo, 2});

// The described two-seat game of a kind and variant, as BM_WholeGame's rows.
void BM_TableTwoSeats(benchmark::State& state) {
  const RuleSet rules =
      TwoSeatRules(static_cast<Kind>(state.range(0)), static_cast<Variant>(state.range(1)));
  Table t;
  uint64_t seed = 1;
  int64_t moves = 0;
  for (auto _ : state) moves += PlayRandomGame(t, rules, seed);
  Report(state, moves);
}
BENCHMARK(BM_TableTwoSeats)
    ->ArgNames({"kind", "variant"})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({3, 1})
    ->Args({4, 4})
    ->Args({5, 1});

}  // namespace
}  // namespace tarvik::table
