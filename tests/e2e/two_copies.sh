#!/usr/bin/env bash
# Two starts of the built program for one player under Xvfb: the second finds
# the first running, says so in a box and ends without touching the player's
# files; the first plays on and closes as ever. Temporary config, data and
# working folders; every wait is bounded; only the copies started here are
# ever stopped.
#   bash two_copies.sh RUN_DIR
set -euo pipefail
source "$(dirname "$0")/lib/xvfb.sh"

RUN_DIR=$(cd "${1:?usage: two_copies.sh RUN_DIR}" && pwd)
[ -x "$RUN_DIR/tarvik" ] || { echo "no program at $RUN_DIR/tarvik" >&2; exit 1; }
need_tools Xvfb xdotool timeout

mkdir -p "$tmp/config" "$tmp/work" "$tmp/runtime"
chmod 700 "$tmp/runtime"
for f in "$RUN_DIR"/*; do
  [ "$(basename "$f")" = tarvik ] || ln -s "$f" "$tmp/work/"
done
second_pid=""
trap '[ -n "$second_pid" ] && kill "$second_pid" 2>/dev/null; cleanup' EXIT

start_xvfb

start_copy() {  # log file; the program's own process
  cd "$tmp/work"
  exec env XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/runtime" \
    HOME="$tmp" LANGUAGE=en LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb "$RUN_DIR/tarvik" >"$1" 2>&1
}

(start_copy "$tmp/app.log") &
app_pid=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n1) ||
  fail "the first window did not appear"
[ -f "$tmp/config/Velmora2_5.conf" ] || fail "no settings file after the first start"
sleep 1
before=$(cd "$tmp" && find config data -type f -exec md5sum {} + | sort)

(start_copy "$tmp/second.log") &
second_pid=$!
box=$(timeout 30 xdotool search --sync --onlyvisible --pid "$second_pid" | head -n1) ||
  fail "the second start showed nothing"
title=$(xdotool getwindowname "$box")
[ "$title" = "Tarvik" ] || fail "the second start's box is titled '$title'"
kill -0 "$app_pid" 2>/dev/null || fail "the first copy ended at the second start"

# The box is the second start's only window: Enter closes it and the copy ends.
timeout 10 xdotool windowfocus --sync "$box" || fail "the box took no focus"
timeout 10 xdotool key --clearmodifiers Return || fail "xdotool key Return"
for _ in $(seq 100); do
  kill -0 "$second_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$second_pid" 2>/dev/null && fail "the second start did not end after its box"
rc=0
wait "$second_pid" || rc=$?
second_pid=""
[ "$rc" -eq 0 ] || fail "the second start ended with status $rc"
after=$(cd "$tmp" && find config data -type f -exec md5sum {} + | sort)
[ "$before" = "$after" ] || fail "the second start changed the player's files"

# The first copy plays on and closes as ever.
kill -0 "$app_pid" 2>/dev/null || fail "the first copy ended"
timeout 10 xdotool windowfocus --sync "$wid" || fail "the first window took no focus"
timeout 10 xdotool key --clearmodifiers alt+F4 || fail "xdotool key alt+F4"
rc=0
wait "$app_pid" || rc=$?
app_pid=""
[ "$rc" -eq 0 ] || fail "the first copy ended with status $rc"

# With the first copy gone a start runs again.
(start_copy "$tmp/third.log") &
app_pid=$!
timeout 30 xdotool search --sync --onlyvisible --pid "$app_pid" >/dev/null ||
  fail "no window at the start after the first copy ended"
title=$(xdotool getwindowname "$(xdotool search --onlyvisible --pid "$app_pid" | head -n1)")
[ "$title" != "Tarvik" ] || fail "the start after the first copy showed the box again"
echo "a second start handed over to the running copy and ended"
