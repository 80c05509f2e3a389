#!/usr/bin/env bash
# Settings-store figures (not a test): how long the game takes to start with a
# big settings file, and how fast the settings fuzzer runs and how much memory
# it holds.
#   tools/settings_figures.sh [BUILD_DIR] [FUZZ_SECONDS] [OTHER_RUN_FOLDER...]
# BUILD_DIR (default build/release) holds run/tarvik and startup_watch; the
# fuzzer is build/fuzz/SettingsFileFuzz (tools/fuzz.sh builds it). Each
# OTHER_RUN_FOLDER is another build's run folder (say an older one) whose
# tarvik is timed in the same turns. FUZZ_SECONDS 0 skips the fuzzer;
# SETTINGS_FUZZER names another fuzzer binary (an older build's).
# The settings file is a first run's with every counter at 7 and 100,000
# harmless extra lines (1.6 MB). Times: exec to the first window and to the
# first drawn frame, under Xvfb, the median of three starts.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build/release}" && pwd)
seconds=${2:-60}
shift $(( $# < 2 ? $# : 2 ))
watch="$build/startup_watch"
# $tmp (removed at exit) and start_xvfb, as the end-to-end scripts have them.
source tests/e2e/lib/xvfb.sh
need_tools Xvfb timeout
[ -x "$watch" ] || { echo "build startup_watch in $build first" >&2; exit 1; }

{
  echo "[General]"
  printf '%s\n' StyleGame=5 Level=1 LevelSharper=0 CheckingSharper=1 TrumpLeftOrRight=0 \
    TrumpSuitOrOld=1 AnimationSpeed=30 Animation=1 Statistica=1 StatisticaSeparate=0 \
    NumberOrPercent=0 SizeWindowGame=1 SizeStateWindow=0 Height=437 Width=600 SaveGame=1 \
    StBar=1 Suit=36 Suit1=0 PanelColor=0 ColorTable=0 FormGame=0 VidGame=0 PropertiesPage=0 \
    Language=0 Sound=0 VoiceSex=0 VoiceOld=0 CallNewGame=1 CardScale=0
  for stem in StatMy StatComp StatNobodys; do
    for kind in "" _p _r _j _c _road; do echo "$stem$kind=7"; done
  done
  seq -f 'Extra%05g=1234' 0 99999
} >"$tmp/big.conf"
echo "settings file: $(stat -c %s "$tmp/big.conf") bytes"

start_xvfb
unset QT_QPA_PLATFORM

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
printf '%-40s %10s %10s\n' program window_ms drawn_ms
for run_folder in "$build/run" "$@"; do
  program="$(cd "$run_folder" && pwd)/tarvik"
  : >"$tmp/figures"
  for _ in 1 2 3; do
    run="$tmp/run"
    mkdir -p "$run/config" "$run/data" "$run/work"
    cp "$tmp/big.conf" "$run/config/Velmora2_5.conf"
    (cd "$run/work" && XDG_CONFIG_HOME="$run/config" XDG_DATA_HOME="$run/data" \
      timeout 600 "$watch" tb 500 "$program" 2>/dev/null) >>"$tmp/figures" || true
    rm -rf "$run"
  done
  printf '%-40s %10.0f %10.0f\n' "$program" "$(awk '{ print $1 }' "$tmp/figures" | median)" \
    "$(awk '{ print $2 }' "$tmp/figures" | median)"
done

[ "$seconds" -gt 0 ] || exit 0
fuzzer=${SETTINGS_FUZZER:-build/fuzz/SettingsFileFuzz}
[ -x "$fuzzer" ] || { echo "no $fuzzer: run tools/fuzz.sh 1 1 SettingsFileFuzz first" >&2; exit 1; }
mkdir -p "$tmp/corpus"
/usr/bin/time -v "$fuzzer" "$tmp/corpus" tests/fuzz-corpus/settings -max_total_time="$seconds" \
  -print_final_stats=1 -rss_limit_mb=4096 >"$tmp/fuzz.log" 2>&1 || true
runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$tmp/fuzz.log" | grep -oE '[0-9]+$' | tail -1)
peak=$(grep -oE 'Maximum resident set size \(kbytes\): [0-9]+' "$tmp/fuzz.log" | grep -oE '[0-9]+$')
echo "SettingsFileFuzz: $runs runs in ${seconds}s = $((runs / seconds)) per second, peak memory $((peak / 1024)) MB"
