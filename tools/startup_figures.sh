#!/usr/bin/env bash
# Start-up figures (not a test): a bare Qt 6 window (tools/startup/floor.cpp)
# and the game, started in turn under Xvfb, each as a first start in a fresh
# config folder and working folder. startup_watch times from exec to the
# first mapped window and to the first frame with its menu bar, status bar
# (and, for the game, the table across the middle) drawn, and reads the
# resident memory 3 s after the window appeared (the first deal is over).
#   tools/startup_figures.sh [BUILD_DIR] [RUNS] [OTHER_GAME...]
# OTHER_GAME: further builds of the game to measure in the same turns, e.g.
# an older build for a before/after comparison.
set -euo pipefail
build=$(cd "${1:-build/release}" && pwd)
runs=${2:-5}
shift $(( $# < 2 ? $# : 2 ))
watch="$build/startup_watch"
floor="$build/startup_floor"
for f in "$watch" "$floor" "$build/run/tarvik"; do
  [ -x "$f" ] || { echo "build the startup_watch, startup_floor and tarvik targets in $build first" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/tarvik-startup.XXXXXX")
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$tmp"' EXIT
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "Xvfb gave no display" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$tmp/display")"
unset QT_QPA_PLATFORM

names=(floor tarvik)
programs=("$floor" "$build/run/tarvik")
bands=(tb tmb)
for other in "$@"; do
  names+=("$(basename "$(dirname "$(dirname "$(dirname "$(cd "$(dirname "$other")" && pwd)")")")"):tarvik")
  programs+=("$(cd "$(dirname "$other")" && pwd)/$(basename "$other")")
  bands+=(tmb)
done

# One warm-up start each, not counted: the first start of a binary reads it from disk.
for round in $(seq 0 "$runs"); do
  for i in "${!programs[@]}"; do
    run="$tmp/run-$round-$i"
    mkdir -p "$run/config" "$run/work"
    line=$(cd "$run/work" && XDG_CONFIG_HOME="$run/config" "$watch" "${bands[$i]}" 3000 "${programs[$i]}" 2>/dev/null)
    [ "$round" -gt 0 ] && echo "$i $line" >>"$tmp/figures"
    rm -rf "$run"
  done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column_of() { awk -v p="$1" -v c="$2" '$1 == p { print $c }' "$tmp/figures" | median; }
floor_map=$(column_of 0 2)
floor_drawn=$(column_of 0 3)
printf '%d runs each, medians; exec to the first window and to the first drawn frame\n' "$runs"
printf '%-22s %9s %9s %9s %11s %11s\n' program window_ms drawn_ms rss_MB window/floor drawn/floor
for i in "${!programs[@]}"; do
  map=$(column_of "$i" 2)
  drawn=$(column_of "$i" 3)
  rss=$(column_of "$i" 4)
  printf '%-22s %9.1f %9.1f %9.1f %11.2f %11.2f\n' "${names[$i]}" "$map" "$drawn" \
    "$(echo "$rss / 1024" | bc -l)" "$(echo "$map / $floor_map" | bc -l)" "$(echo "$drawn / $floor_drawn" | bc -l)"
done
