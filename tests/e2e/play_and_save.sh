#!/usr/bin/env bash
# The built program under Xvfb: plays a card with the keys (Left, Up), saves
# with Ctrl+S, leaves with Alt+F4 and checks that save.dat holds both records.
# Runs with temporary config, data and working folders; every wait is bounded.
#   bash play_and_save.sh RUN_DIR
set -euo pipefail
source "$(dirname "$0")/lib/xvfb.sh"

RUN_DIR=$(cd "${1:?usage: play_and_save.sh RUN_DIR}" && pwd)
[ -x "$RUN_DIR/tarvik" ] || { echo "no program at $RUN_DIR/tarvik" >&2; exit 1; }
need_tools Xvfb xdotool timeout

# The working folder sees the run folder's assets (sounds, help), not its files.
mkdir -p "$tmp/config" "$tmp/work"
for f in "$RUN_DIR"/*; do
  [ "$(basename "$f")" = tarvik ] || ln -s "$f" "$tmp/work/"
done

start_xvfb

(
  cd "$tmp/work"
  exec env XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" HOME="$tmp" QT_QPA_PLATFORM=xcb \
    timeout 120 "$RUN_DIR/tarvik"
) >"$tmp/app.log" 2>&1 &
app_pid=$!

wid=$(timeout 30 xdotool search --sync --onlyvisible --classname tarvik | head -n1) ||
  fail "the window did not appear"
[ -n "$wid" ] || fail "the window did not appear"
timeout 10 xdotool windowfocus --sync "$wid" || fail "the window took no focus"
[ -f "$tmp/config/Velmora2_5.conf" ] || fail "no settings file after the start"

key() { timeout 10 xdotool key --clearmodifiers "$1" || fail "xdotool key $1"; }
save_exists_within() {  # tenths of a second
  for _ in $(seq "$1"); do
    [ -f "$tmp/data/tarvik/save.dat" ] && return 0
    sleep 0.1
  done
  return 1
}

# Left selects a card (the previous one each time), Up plays it. The first
# card the player plays writes the undo record, which creates save.dat. When
# no card of the hand may be played (it cannot beat the computer's), Down
# takes and the search goes on in the next bout. Keys that arrive during the
# deal wait for its end, in order.
played=0
for _round in 1 2 3; do
  for _card in 1 2 3 4 5 6; do
    key Left
    key Up
    if save_exists_within 10; then played=1; break 2; fi
  done
  key Down
  sleep 1
done
[ "$played" -eq 1 ] || fail "no card was played with Left and Up"

# The saved game (after the card) goes beside the undo record (before it).
key ctrl+s
sleep 1
cmp -s <(head -c 3076 "$tmp/data/tarvik/save.dat") <(tail -c 3076 "$tmp/data/tarvik/save.dat") &&
  fail "Ctrl+S did not write the saved game"
key alt+F4
rc=0
wait "$app_pid" || rc=$?
app_pid=""
[ "$rc" -eq 0 ] || fail "the program ended with status $rc"

[ -f "$tmp/data/tarvik/save.dat" ] || fail "no save.dat"
if [ -e "$tmp/work/save.dat" ]; then fail "save.dat written into the working folder"; fi
size=$(stat -c %s "$tmp/data/tarvik/save.dat")
[ "$size" -eq 6152 ] || fail "save.dat is $size bytes, not 6152"
echo "save.dat: $size bytes"
