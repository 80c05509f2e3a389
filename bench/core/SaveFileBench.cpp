// The undo point is written before every card the player plays: its cost.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "Fixture.h"
#include "store/SaveFile.h"

namespace tarvik::testing {
namespace {

struct BenchGame : TestGame {
  BenchGame() {
    pres.record = false;
    // A fixed position instead of a shuffled deal, so runs start from the same cards.
    Setup(Hearts, "6C 7C 8C 9C 10C JC", "6S 7S 8S 9S 10S JS", "", "", "6H",
          "QC KC AC QS KS AS 7H 8H 9H 10H JH QH");
    s.Mover = Side::Player;
    std::filesystem::create_directories(folder);
    game.SaveFolder = folder.string();
  }
  ~BenchGame() {
    // The error_code overload reports a failed removal without throwing; an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  // Initialised before the constructor body uses it. The name is fixed, so two instances alive at
  // once would share the folder, and the first destroyed would delete it under the other.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tarvik-save-bench";
};

void BM_WriteUndoPoint(benchmark::State& state) {
  BenchGame t;
  for (auto _ : state) t.game.WriteSaveFile(0);
  state.counters["saves/s"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WriteUndoPoint);

void BM_Undo(benchmark::State& state) {
  BenchGame t;
  // Written once outside the timed loop, so the figure leaves out the cost of saving.
  t.game.WriteSaveFile(0);
  for (auto _ : state) t.game.UndoClick();
  state.counters["restores/s"] =
      benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Undo);

void BM_DecodeAndCheckRecord(benchmark::State& state) {
  BenchGame t;
  uint8_t bytes[kRecordSize];
  // Encoded once into memory, so the loop times ReadRecord alone.
  EncodeRecord(t.s, bytes);
  SaveRecord r;
  for (auto _ : state) benchmark::DoNotOptimize(ReadRecord(bytes, sizeof bytes, &r));
}
BENCHMARK(BM_DecodeAndCheckRecord);

}  // namespace
}  // namespace tarvik::testing
