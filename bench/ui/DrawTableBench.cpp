// Composing a whole table frame, the work of every DrawTable, at the smallest
// and the largest window.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "BenchApplication.h"
#include "Fixture.h"
#include "table/CardArt.h"
#include "table/TableRenderer.h"

namespace tarvik::testing {
namespace {

// The art at a pixel ratio given in hundredths.
const ui::CardArt& Art(int percent = 100) {
  EnsureApplication();
  static std::map<int, std::unique_ptr<ui::CardArt>> arts;
  auto& art = arts[percent];
  if (!art) art = std::make_unique<ui::CardArt>(percent / 100.0);
  return *art;
}

// Both hands of `hand` cards, six beaten pairs, the trump card and the rest
// of the deck in the stock.
void FullTable(TestGame& t, int hand) {
  t.ClearTable();
  int next = 0;
  auto put = [&](int pile, int n) {
    for (int i = 0; i < n; ++i, ++next) t.s.Piles[pile][i] = TCard{next / 9, next % 9, 1};
  };
  put(CompHand, hand);
  put(PlayerHand, hand);
  put(AttackRow, 6 * (hand <= 6));
  put(DefenceRow, 6 * (hand <= 6));
  put(TrumpCard, 1);
  put(Stock, 36 - next);
  t.game.CountPiles();
}

void BM_ComposeTable(benchmark::State& state) {
  const int W = int(state.range(0)), H = int(state.range(1)), hand = int(state.range(2));
  const ui::CardArt& art = Art(int(state.range(3)));
  TestGame t;
  t.game.Resize(W, H, H - 46);
  FullTable(t, hand);
  ui::TableImages im;
  ui::ResizeImages(im, art, W, H);
  ui::ApplyBackground(im, art, t.s);
  for (auto _ : state) {
    ui::ComposeTable(im, art, t.s);
    benchmark::DoNotOptimize(im.Frame.constBits());
  }
  state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
// W, H, cards in each hand (6: with six pairs on the table and the stock),
// pixel ratio in hundredths (200: a dense screen, four times the pixels; 212:
// the largest window with the cards scaled, the small table magnified).
BENCHMARK(BM_ComposeTable)
    ->ArgNames({"W", "H", "hand", "dpr%"})
    ->Args({600, 457, 6, 100})
    ->Args({600, 457, 18, 100})
    ->Args({1280, 1024, 6, 100})
    ->Args({1280, 1024, 18, 100})
    ->Args({1280, 1024, 6, 200})
    ->Args({608, 507, 6, 212})
    ->Unit(benchmark::kMicrosecond);

void BM_ApplyBackground(benchmark::State& state) {
  const int W = int(state.range(0)), H = int(state.range(1));
  const ui::CardArt& art = Art();
  TestGame t;
  t.game.Resize(W, H, H - 46);
  ui::TableImages im;
  ui::ResizeImages(im, art, W, H);
  for (auto _ : state) ui::ApplyBackground(im, art, t.s);
}
BENCHMARK(BM_ApplyBackground)->Args({600, 457})->Args({1280, 1024})->Unit(benchmark::kMicrosecond);

// The first table at a new pixel ratio: the felt, the lines and every card
// it shows drawn afresh, then composed (the cost of art drawn sharp for a
// window's new size). "resampled": the same art made from the art at 100%.
void BM_FirstTableAtRatio(benchmark::State& state) {
  const int percent = int(state.range(0));
  const bool resampled = state.range(1) != 0;
  const ui::CardArt& model = Art();
  TestGame t;
  t.game.Resize(600, 457, 411);
  FullTable(t, 6);
  ui::TableImages im;
  ui::ResizeImages(im, ui::CardArt(percent / 100.0), 600, 457);
  for (auto _ : state) {
    const qreal ratio = percent / 100.0;
    const ui::CardArt art = resampled ? ui::CardArt::Resampled(model, ratio) : ui::CardArt(ratio);
    ui::ApplyBackground(im, art, t.s);
    ui::ComposeTable(im, art, t.s);
    benchmark::DoNotOptimize(im.Frame.constBits());
  }
}
BENCHMARK(BM_FirstTableAtRatio)
    ->ArgNames({"dpr%", "resampled"})
    ->Args({213, 0})
    ->Args({213, 1})
    ->Args({367, 0})
    ->Args({367, 1})
    ->Unit(benchmark::kMillisecond);

void BM_BuildCardArt(benchmark::State& state) {
  EnsureApplication();
  for (auto _ : state) {
    ui::CardArt art(state.range(0) / 100.0);
    benchmark::DoNotOptimize(art.Card(0).constBits());
  }
}
BENCHMARK(BM_BuildCardArt)->Arg(100)->Arg(200)->Arg(212)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvik::testing
