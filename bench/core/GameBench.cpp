// Whole games per second: the engine plays against a simple player with a
// presentation that draws nothing and no undo file. A Czech game here is one
// deal, played to its end (points counted, the next deal dealt), not a match.
#include <benchmark/benchmark.h>

#include "Fixture.h"

namespace tarvik::testing {
namespace {

struct Table : TestGame {
  explicit Table(int kind, int form) {
    pres.record = false;
    clock.advance = true;  // every deal differs
    game.UndoPoints = false;
    game.CreateSettingsKey();
    game.StoreSetting("VidGame", kind);
    game.StoreSetting("FormGame", form);
    game.StoreSetting("Animation", 0);
    game.StoreSetting("CheckingSharper", 0);
    game.LoadSettings();
    game.NewDeal();
  }

  // The player lays the first card of his hand that the rules take, else presses the button;
  // asked for a suit (Czech), he names one.
  void PlayOneGame() {
    const int ended = s.GamesEnded;
    const bool czech = s.VidGame == Czech;
    for (int moves = 0; s.GamesEnded == ended && moves < 2000; ++moves) {
      if (s.SuitCallOpen) {
        game.CallSuit(moves % 4);
        continue;
      }
      bool played = false;
      for (int i = 0; i < s.PlayerCount && !played; ++i) {
        const int before = s.PlayerCount;
        if (czech)
          game.CzechPlayerCard(i);
        else
          game.PlayerCard(i);
        played = s.PlayerCount != before || s.GamesEnded != ended;
      }
      if (!played) game.MoveButtonClick();
    }
  }
};

void BM_WholeGame(benchmark::State& state) {
  Table t(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const int before = t.s.GamesEnded;
  for (auto _ : state) t.PlayOneGame();
  state.counters["games/s"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
  // 1 when every measured game was played to its end.
  state.counters["ended"] =
      static_cast<double>(t.s.GamesEnded - before) / static_cast<double>(state.iterations());
}
// Kind (plain, piled, reverse, Japanese, Czech, road) and form.
BENCHMARK(BM_WholeGame)
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({3, 1})
    ->Args({5, 1})
    ->ArgNames({"kind", "form"});
// Czech deals a fixed number of times from a fresh start: this simple player
// meets a deal it cannot finish (empty stock, nothing it may lay) at the
// 211,810th deal, and every deal after that would count the move limit.
BENCHMARK(BM_WholeGame)->Args({4, 3})->ArgNames({"kind", "form"})->Iterations(100000);

}  // namespace
}  // namespace tarvik::testing
