// One step of the main window being resized with "Scale the cards with the
// window" on, as the player meets it: the window's new size, the art at the
// new magnification, the layout, the off-screen images, the composed table
// and the window painted. "drag" steps follow each other as fast as they can
// (an edge being dragged); "rest" steps come a third of a second apart (a
// window maximized); "settle" is the work once the size has rested: the
// cards drawn sharp at that size, a picture per turn of the event loop, and
// the table drawn with them ("turn_ms": the longest of those turns). The
// window's size is in logical pixels: run with QT_SCALE_FACTOR=2 for a dense
// screen (tools/resize_figures.sh).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "BenchApplication.h"
#include "store/Settings.h"
#include "window/MainWindow.h"
#include "window/QtSettingsStore.h"

namespace tarvik::testing {
namespace {

// The player's settings and data in a folder of the run's own.
QTemporaryDir& Home() {
  static QTemporaryDir dir;
  static const bool set = [] {
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "HOME"})
      qputenv(name, dir.path().toLocal8Bit());
    return true;
  }();
  (void)set;
  return dir;
}

// A window of W x H with the cards scaled, no movements, a game dealt.
std::unique_ptr<ui::MainWindow> OpenWindow(int W, int H) {
  Home();
  EnsureApplication();
  QtSettingsStore store;
  store.Create();
  QSettings file(store.Location(), QSettings::IniFormat);
  for (const SettingInfo& s : kSettings) file.setValue(QString::fromLatin1(s.Name), s.FirstRun);
  const std::pair<const char*, int> values[] = {{"CardScale", 1},       {"Width", W},
                                                {"Height", H},          {"SizeWindowGame", 1},
                                                {"SizeStateWindow", 0}, {"Animation", 0}};
  for (const auto& [name, value] : values) file.setValue(QString::fromLatin1(name), value);
  file.sync();
  ui::MainWindow::MessageHook = [](const QString&, const QString&) {};
  auto form = std::make_unique<ui::MainWindow>();
  QCoreApplication::processEvents();
  return form;
}

enum Pace { Drag, Rest, Settle };

// Each step takes the window a few pixels smaller (40 steps, then again), so
// every step is a new magnification.
void BM_ScaledResizeStep(benchmark::State& state) {
  const int W = int(state.range(0)), H = int(state.range(1));
  const Pace pace = Pace(state.range(2));
  auto form = OpenWindow(W, H);
  int step = 0;
  double longestTurns = 0;
  auto resize = [&] {
    const int k = step++ % 40;
    form->SetOuterSize(W - 4 * k, H - 3 * k);
    QCoreApplication::processEvents();
  };
  if (pace == Settle) resize();
  for (auto _ : state) {
    if (pace == Rest) {
      state.PauseTiming();
      QThread::msleep(330);
      QCoreApplication::processEvents();
      state.ResumeTiming();
    }
    if (pace != Settle) {
      resize();
      continue;
    }
    // A step of the drag, then the wait for the size to be taken as resting.
    state.PauseTiming();
    resize();
    QThread::msleep(200);
    state.ResumeTiming();
    qint64 longest = 0;
    do {
      QElapsedTimer turn;
      turn.start();
      QCoreApplication::processEvents();
      longest = std::max(longest, turn.nsecsElapsed());
    } while (form->ArtTimer->isActive());
    longestTurns += double(longest) / 1e6;
  }
  if (pace == Settle)
    state.counters["turn_ms"] =
        benchmark::Counter(longestTurns, benchmark::Counter::kAvgIterations);
  const qreal dpr = form->devicePixelRatioF();
  state.SetLabel(
      QStringLiteral("%1x%2 device px").arg(qRound(W * dpr)).arg(qRound(H * dpr)).toStdString());
  form.reset();
  QCoreApplication::processEvents();
}
BENCHMARK(BM_ScaledResizeStep)
    ->ArgNames({"W", "H", "pace"})
    ->Args({1280, 1024, Drag})
    ->Args({1280, 1024, Rest})
    ->Args({1280, 1024, Settle})
    ->Args({1280, 800, Drag})
    ->Args({1280, 800, Rest})
    ->Args({1280, 800, Settle})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvik::testing
