#!/usr/bin/env bash
# Fuzzes the save-record reader with libFuzzer for a bounded time.
#   tools/fuzz.sh [seconds]     (default 60)
# Seeds come from tests/fuzz-corpus/; inputs the fuzzer finds stay in
# build/fuzz/corpus, crashing inputs in build/fuzz/crashes.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build/fuzz

cmake -S tools/fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" >/dev/null
mkdir -p "$build/corpus" "$build/crashes"

log="$build/fuzz.log"
set +e
"$build/SaveRecordFuzz" "$build/corpus" tests/fuzz-corpus -max_total_time="$seconds" \
  -artifact_prefix="$build/crashes/" -print_final_stats=1 >"$log" 2>&1
rc=$?
set -e

execs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' || true)
rate=$(grep -oE 'stat::average_exec_per_sec: *[0-9]+' "$log" | grep -oE '[0-9]+$' || true)
crashes=$(find "$build/crashes" -type f | wc -l)
echo "runs: ${execs:-?}  execs/s: ${rate:-?}  crashes: $crashes  (log: $log)"
if [ "$rc" -ne 0 ] || [ "$crashes" -ne 0 ]; then
  grep -E 'ERROR|SUMMARY|==[0-9]+==' "$log" | head -20 || true
  find "$build/crashes" -type f
  exit 1
fi
