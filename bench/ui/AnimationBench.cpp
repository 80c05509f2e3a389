// What the card movements cost: the drawing of one step, one card's flight
// and a whole animated deal at three speeds, against the pauses the pacing
// rule alone asks for (counters "pauses" and "paced_ms").
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QThread>

#include "BenchApplication.h"
#include "Fixture.h"
#include "FrameHost.h"
#include "table/Animator.h"
#include "table/CardArt.h"
#include "table/TableRenderer.h"
#include "table/TableWidget.h"

namespace tarvik::testing {
namespace {

// Made before any benchmark runs so the composer's benchmarks find it too.
const bool kApplication = (EnsureApplication(), true);

// A 600 x 457 table with its widget on the screen and an animator that
// counts its pauses (and really sleeps unless told not to).
struct Bench {
  explicit Bench(int speed, bool sleep = true) {
    static const ui::CardArt art(1.0);
    t.s.Animation = 1;
    t.s.AnimationSpeed = speed;
    ui::ResizeImages(im, art, t.s.L.W, t.s.L.H);
    ui::ApplyBackground(im, art, t.s);
    animator = std::make_unique<ui::Animator>(t.s, im, art, widget, t.pres);
    animator->Sleep = [this, sleep](int ms) {
      ++pauses;
      pacedMs += ms;
      if (sleep) QThread::msleep(static_cast<unsigned long>(ms));
    };
    widget.resize(t.s.L.W, t.s.L.H);
    widget.show();
    QCoreApplication::processEvents();
    art_ = &art;
  }
  void Compose() { ui::ComposeTable(im, *art_, t.s); }
  void Report(benchmark::State& state) const {
    state.counters["pauses"] =
        benchmark::Counter(double(pauses), benchmark::Counter::kAvgIterations);
    state.counters["paced_ms"] =
        benchmark::Counter(double(pacedMs), benchmark::Counter::kAvgIterations);
  }

  TestGame t;
  ui::TableImages im;
  FrameHost host{im};
  ui::TableWidget widget{host};
  std::unique_ptr<ui::Animator> animator;
  const ui::CardArt* art_ = nullptr;
  long pauses = 0, pacedMs = 0;
};

// One step of a moving card: the repair, the card drawn into the frame and
// the rectangle put on the window (arg 1) or only into the images (arg 0).
void BM_MovementStep(benchmark::State& state) {
  Bench b(90, false);
  b.t.Setup(Diamonds, "10S 9S 6D 7C 8C KH", "AS 7D 9C QC JH 6S", "", "", "6H", "7S 8S 9D 10D");
  b.Compose();
  b.im.Clean = b.im.Frame.copy();
  if (state.range(0) == 0) b.widget.hide();
  const int card = 9 * Spades + 8;
  int x = 300;
  for (auto _ : state) {
    b.animator->DrawMovingCard(b.im.Clean, x, 150, card, 0, false);
    if (--x < 100) x = 300;
  }
  state.SetLabel(state.range(0) ? "drawn and shown" : "drawn only");
}
BENCHMARK(BM_MovementStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The player's card from the hand to the attack row, and the hand closing up.
void BM_CardFlight(benchmark::State& state) {
  Bench b(int(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    b.t.Setup(Diamonds, "10S 9S 6D 7C 8C KH", "AS 7D 9C QC JH 6S", "", "", "6H",
              "7S 8S 9D 10D JD QD");
    b.Compose();
    state.ResumeTiming();
    b.animator->AnimatePlayerCard(AttackRow, 0, 0);
  }
  b.Report(state);
}
BENCHMARK(BM_CardFlight)
    ->ArgName("speed")
    ->Arg(10)
    ->Arg(30)
    ->Arg(90)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A whole deal of the plain kind in one style, the player's hand turned up.
void BM_Deal(benchmark::State& state) {
  Bench b(int(state.range(0)));
  b.t.s.Animation = 0;
  b.t.s.KeepMover = 1;
  b.t.s.Mover = Side::Player;
  b.t.game.NewDeal();
  b.t.s.Animation = 1;
  for (auto _ : state) {
    b.t.s.DealStyle = int(state.range(1));
    b.animator->AnimateDeal();
  }
  b.Report(state);
}
BENCHMARK(BM_Deal)
    ->ArgNames({"speed", "style"})
    ->ArgsProduct({{10, 30, 90}, {0, 1, 2}})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace tarvik::testing
