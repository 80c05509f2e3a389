#include <benchmark/benchmark.h>

#include "Fixture.h"

namespace tarvik::testing {
namespace {

// Whole deals as the engine runs them with animation off: shuffle, redeals,
// the first mover and the computer's opening card. Argument: the kind.
void BM_NewDeal(benchmark::State& state) {
  TestGame t;
  t.pres.record = false;
  t.s.Animation = 0;
  t.clock.advance = true;
  t.s.VidGame = static_cast<Kind>(state.range(0));
  t.s.FormGame = t.s.VidGame == Czech ? Variant::CzechVersion1 : Variant::ThrowUp;
  for (auto _ : state) {
    t.s.KeepMover = 0;
    t.game.NewDeal();
    benchmark::DoNotOptimize(t.s.Mover);
  }
  state.counters["deals/s"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NewDeal)->Arg(Code(Plain))->Arg(Code(Piled))->Arg(Code(Czech));

}  // namespace
}  // namespace tarvik::testing
