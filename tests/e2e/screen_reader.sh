#!/usr/bin/env bash
# The game heard through the desktop's screen reader: Orca and the built
# program in a D-Bus session of their own under Xvfb, the program's
# accessibility bridge on. Moves are played with keys as a blind player plays
# them, and every check reads Orca's own record of what it spoke (the
# "SPEECH OUTPUT" lines of its debug file): the moves of both sides, the
# prompts and the hint, in order, in English, Russian and Ukrainian (the cards
# named in the form each sentence needs); a plain bout (lead, the computer's
# answer, a take) with the hand, the table and the state read aloud by their
# keys and a card on the table reached by Tab, a Czech queen with a suit
# called by its key, a Czech deal to its end (the result said once, then the
# statistics) and the options dialog as Tab meets it. Every wait is bounded
# and polls; config, data and the working
# folder are temporary. The test's Orca is an instance of its own: another
# process named orca, started here as the user's screen reader would run,
# must outlive the test.
#   bash screen_reader.sh RUN_DIR
set -euo pipefail
here=$(dirname "$0")
source "$here/lib/xvfb.sh"

RUN_DIR=$(cd "${1:?usage: screen_reader.sh RUN_DIR}" && pwd)
[ -x "$RUN_DIR/tarvik" ] || { echo "no program at $RUN_DIR/tarvik" >&2; exit 1; }
need_tools Xvfb xdotool timeout dbus-run-session orca speech-dispatcher
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "at-spi2-core is not installed" >&2; exit 1; }

start_xvfb
mkdir -p "$tmp/other"
cp "$(command -v sleep)" "$tmp/other/orca"
"$tmp/other/orca" 3600 &
other_orca=$!
trap 'kill "$other_orca" 2>/dev/null || true; cleanup' EXIT

rc=0
# Three languages, each with a Czech deal played to its end, take about five minutes on a quiet
# machine; a slower one gets room before the session is cut.
timeout 1200 dbus-run-session -- bash "$here/lib/reader_session.sh" "$RUN_DIR" "$tmp" || rc=$?
kill -0 "$other_orca" 2>/dev/null || { echo "FAIL: the test stopped another process named orca" >&2; exit 1; }
[ "$rc" -eq 77 ] && exit 77
if [ "$rc" -ne 0 ]; then
  for log in orca.log app.log; do
    [ -s "$tmp/$log" ] && { echo "--- $log" >&2; tail -n 15 "$tmp/$log" >&2; }
  done
  [ -s "$tmp/spoken.txt" ] && { echo "--- what Orca spoke" >&2; tail -n 40 "$tmp/spoken.txt" >&2; }
  exit "$rc"
fi
