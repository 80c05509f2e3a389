// Whole games a second at a table of three to six with every seat played by one computer
// style through its chooser (each seat keeping what it saw), beside BM_TableGame's random moves
// and BM_WholeGame's two-seat engine. The expert's row thinks on a small fixed budget (its
// decision times under the real cap: table_strength_bench --times).
#include <benchmark/benchmark.h>

#include "computer/table/SeatPlayer.h"

namespace tarvik {
namespace {

using namespace table;

int PlayGame(Table& t, const RuleSet& rules, SeatStyle style, uint64_t& seed) {
  Deal(t, rules, seed++);
  SeatKnowledge know[kMaxSeats];
  for (int s = 0; s < t.seats; ++s) know[s] = StartKnowledge(t, s);
  const SeatLimits limits{60, 0, nullptr};
  Events ev;
  int made = 0;
  for (; !t.ended && made < 5000; ++made) {
    const int seat = ToAct(t, rules);
    const Move m = ChooseMove(t, rules, seat, style, know[seat], seed * 131 + made, limits);
    ev.Clear();
    Apply(t, rules, seat, m, ev);
    for (int s = 0; s < t.seats; ++s) Observe(know[s], ev);
  }
  return made;
}

// Seats, the lowest rank of the deck (kNine 24 cards, kSix 36, kTwo 52), style, level.
void BM_SeatGame(benchmark::State& state) {
  const int seats = static_cast<int>(state.range(0));
  const RuleSet rules = LargerTableRules(seats, static_cast<int>(state.range(1)), Variant::ThrowUp);
  const SeatStyle style{static_cast<int>(state.range(2)), static_cast<int>(state.range(3))};
  Table t;
  uint64_t seed = 1;
  int64_t moves = 0;
  for (auto _ : state) moves += PlayGame(t, rules, style, seed);
  state.counters["games/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["moves/game"] =
      static_cast<double>(moves) / static_cast<double>(state.iterations());
}

void SeatGameRows(benchmark::internal::Benchmark* b) {
  b->ArgNames({"seats", "lowest", "style", "level"});
  for (const int style : {Child, Aggressor, Professional})
    for (const int seats : {3, 4, 6})
      for (const int lowest : {kNine, kSix, kTwo})
        if (seats * 6 <= CountOf(DeckFrom(lowest))) b->Args({seats, lowest, style, 2});
  for (const int seats : {3, 4, 6}) b->Args({seats, seats == 6 ? kTwo : kSix, Expert, 0});
}
BENCHMARK(BM_SeatGame)->Apply(SeatGameRows);

}  // namespace
}  // namespace tarvik
