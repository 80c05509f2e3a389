// The coach's analysis of a whole game (every decision of the player estimated), on games the
// engine played against a simple player who lays the first card the rules take. The target: a
// game within 2 s on one core; run with taskset -c 1.
#include <benchmark/benchmark.h>

#include <vector>

#include "Fixture.h"
#include "computer/Coach.h"

namespace tarvik::testing {
namespace {

std::vector<GameLog> Games(int kind, int form, int count) {
  TestGame t;
  t.pres.record = false;
  t.clock.advance = true;
  t.game.UndoPoints = false;
  t.game.CreateSettingsKey();
  t.game.StoreSetting("VidGame", kind);
  t.game.StoreSetting("FormGame", form);
  t.game.StoreSetting("Animation", 0);
  t.game.StoreSetting("CheckingSharper", 0);
  t.game.LoadSettings();
  std::vector<GameLog> logs;
  while (int(logs.size()) < count) {
    t.game.NewDeal();
    const int ended = t.s.GamesEnded;
    for (int moves = 0; t.s.GamesEnded == ended && moves < 2000; ++moves) {
      bool played = false;
      for (int i = 0; i < t.s.PlayerCount && !played; ++i) {
        const int before = t.s.PlayerCount;
        t.game.PlayerCard(i);
        played = t.s.PlayerCount != before || t.s.GamesEnded != ended;
      }
      if (!played) t.game.MoveButtonClick();
    }
    if (t.game.LastGameLog().Ended()) logs.push_back(t.game.LastGameLog());
  }
  return logs;
}

void BM_CoachGame(benchmark::State& state) {
  const std::vector<GameLog> logs =
      Games(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 8);
  size_t next = 0;
  double decisions = 0, exact = 0;
  for (auto _ : state) {
    const CoachAnalysis a = Analyse(logs[next++ % logs.size()]);
    decisions += double(a.decisions.size());
    for (const CoachDecision& d : a.decisions) exact += d.exact;
    benchmark::DoNotOptimize(a.decisions.data());
  }
  const double games = static_cast<double>(state.iterations());
  state.counters["decisions/game"] = decisions / games;
  state.counters["exact/game"] = exact / games;
}
// Kind (plain, piled, Japanese, road) and form.
BENCHMARK(BM_CoachGame)
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({1, 1})
    ->Args({3, 1})
    ->Args({5, 1})
    ->ArgNames({"kind", "form"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8);

}  // namespace
}  // namespace tarvik::testing
