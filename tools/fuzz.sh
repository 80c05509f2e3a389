#!/usr/bin/env bash
# Fuzzes the readers of the files that come from outside with libFuzzer for a
# bounded time each: the save record, the voice files' WAVE header, the
# settings file and the history of finished games.
#   tools/fuzz.sh [seconds] [jobs] [target...]
#     seconds  per target (default 60)
#     jobs     parallel fuzzing processes per target (default 1)
#     target   SaveRecordFuzz, WavHeaderFuzz, SettingsFileFuzz, HistoryFuzz (default all)
# Seeds come from tests/fuzz-corpus/<save|wav|settings|history>/; inputs the fuzzer
# finds stay in build/fuzz/corpus/<target>, crashing inputs in
# build/fuzz/crashes/<target>, the logs in build/fuzz/logs/<target>.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds="${1:-60}"
jobs="${2:-1}"
shift $(($# > 2 ? 2 : $#))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(SaveRecordFuzz WavHeaderFuzz SettingsFileFuzz HistoryFuzz)
build="$root/build/fuzz"

cmake -S tools/fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" >/dev/null

seeds_of() {
  case "$1" in
    SaveRecordFuzz) echo save ;;
    WavHeaderFuzz) echo wav ;;
    SettingsFileFuzz) echo settings ;;
    HistoryFuzz) echo history ;;
    *) echo "unknown target: $1" >&2; exit 2 ;;
  esac
}

failed=0
for target in "${targets[@]}"; do
  seeds="$root/tests/fuzz-corpus/$(seeds_of "$target")"
  corpus="$build/corpus/$target"
  crashes="$build/crashes/$target"
  logs="$build/logs/$target"
  rm -rf "$logs"
  mkdir -p "$corpus" "$crashes" "$logs"
  # With several jobs libFuzzer writes one fuzz-<n>.log per job into the
  # current folder: run there, so every log of this target is in one place.
  parallel=()
  [ "$jobs" -le 1 ] || parallel=(-jobs="$jobs" -workers="$jobs")
  set +e
  (cd "$logs" && "$build/$target" "$corpus" "$seeds" -max_total_time="$seconds" \
    "${parallel[@]}" -artifact_prefix="$crashes/" -print_final_stats=1 >"$logs/main.log" 2>&1)
  rc=$?
  set -e

  execs=0
  for log in "$logs"/*.log; do
    n=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' | tail -1 || true)
    execs=$((execs + ${n:-0}))
  done
  cov=$(cat "$logs"/*.log | grep -oE ' cov: [0-9]+' | grep -oE '[0-9]+' | sort -n | tail -1 || true)
  ft=$(cat "$logs"/*.log | grep -oE ' ft: [0-9]+' | grep -oE '[0-9]+' | sort -n | tail -1 || true)
  found=$(find "$crashes" -type f | wc -l)
  inputs=$(find "$corpus" -type f | wc -l)
  echo "$target: runs $execs in ${seconds}s x $jobs job(s), coverage ${cov:-?} edges" \
    "(${ft:-?} features), corpus $inputs, crashes $found  (logs: $logs)"
  if [ "$rc" -ne 0 ] || [ "$found" -ne 0 ]; then
    failed=1
    grep -hE 'ERROR|SUMMARY|==[0-9]+==|WAV header:|settings file:|history file:' "$logs"/*.log | head -20 || true
    find "$crashes" -type f
  fi
done
exit "$failed"
