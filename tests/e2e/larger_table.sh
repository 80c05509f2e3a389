#!/usr/bin/env bash
# The built program under Xvfb at a table of three to six: one game of each case of the table
# below played to its result, by the mouse (clicks swept along the hand, then along the prompt's
# line for the move button) or by the keys (Right and Up, then Down for the button), in Russian
# and English and with each deck. Each case checks that the result box came, that the game was
# counted in the settings under its seat count, and that Ctrl+S wrote save.dat into the data
# folder and nothing into the working folder. Temporary config, data and working folders; every
# wait is bounded.
#   bash larger_table.sh RUN_DIR
set -euo pipefail
source "$(dirname "$0")/lib/xvfb.sh"

RUN_DIR=$(cd "${1:?usage: larger_table.sh RUN_DIR}" && pwd)
[ -x "$RUN_DIR/tarvik" ] || { echo "no program at $RUN_DIR/tarvik" >&2; exit 1; }
need_tools Xvfb xdotool timeout

# seats deck language(0 ru, 1 en) input
cases=(
  "3 24 1 mouse"
  "3 36 0 keys"
  "4 36 1 keys"
  "4 52 0 mouse"
  "6 52 1 mouse"
  "6 36 0 keys"
)

start_xvfb

key() { timeout 10 xdotool key --clearmodifiers "$@" >/dev/null 2>&1 || true; }
windows() { xdotool search --onlyvisible --classname tarvik 2>/dev/null | wc -l; }

# The default window: a table of 592 x 392 under the menu bar. The hand's cards lie between
# table heights 292 and 388, the prompt's line (and the move button) about 256 to 278.
menu_bar=22
hand_y=$((menu_bar + 340))
button_y=$((menu_bar + 267))

click_at() { timeout 10 xdotool mousemove --window "$wid" "$1" "$2" click 1 >/dev/null 2>&1 || true; }

play_case() {
  local seats=$1 deck=$2 language=$3 input=$4
  local run="$tmp/$seats-$deck-$language-$input"
  mkdir -p "$run/config" "$run/work" "$run/data"
  for f in "$RUN_DIR"/*; do
    [ "$(basename "$f")" = tarvik ] || ln -s "$f" "$run/work/"
  done
  # The player's choice in the settings, the rest as a first start leaves it.
  printf '[General]\nVidGame=0\nFormGame=1\nSeats=%s\nDeckCards=%s\nLanguage=%s\nAnimation=0\nAnimationSpeed=10\n' \
    "$seats" "$deck" "$language" >"$run/config/Velmora2_5.conf"
  (
    cd "$run/work"
    exec env XDG_CONFIG_HOME="$run/config" XDG_DATA_HOME="$run/data" HOME="$run" QT_QPA_PLATFORM=xcb \
      timeout 300 "$RUN_DIR/tarvik"
  ) >"$tmp/app.log" 2>&1 &
  app_pid=$!
  wid=$(timeout 30 xdotool search --sync --onlyvisible --classname tarvik | head -n1) ||
    fail "$seats seats: the window did not appear"
  timeout 10 xdotool windowfocus --sync "$wid" >/dev/null 2>&1 || fail "$seats seats: no focus"
  sleep 1

  key ctrl+s
  sleep 0.5
  [ -f "$run/data/tarvik/save.dat" ] || fail "$seats seats: Ctrl+S wrote no save.dat"

  local ended=0
  local deadline=$((SECONDS + 220))
  while [ $SECONDS -lt $deadline ]; do
    if [ "$(windows)" -ge 2 ]; then ended=1; break; fi
    if [ "$input" = keys ]; then
      for _ in 1 2 3 4 5 6 7 8; do key Right Up; done
      key Down
    else
      for x in 36 73 110 147 184 221 258 296 333 370 407 444 481 518 555; do click_at "$x" "$hand_y"; done
      [ "$(windows)" -ge 2 ] && { ended=1; break; }
      for x in 150 195 240 285 330 375 420 465 510 555; do click_at "$x" "$button_y"; done
    fi
  done
  [ "$ended" -eq 1 ] || fail "$seats seats, $deck cards, $input: no result within the time"
  # The result box: Enter closes it, and the next deal starts.
  key Return
  sleep 1
  timeout 10 xdotool windowfocus --sync "$wid" >/dev/null 2>&1 || true
  key alt+F4
  local rc=0
  wait "$app_pid" || rc=$?
  app_pid=""
  [ "$rc" -eq 0 ] || fail "$seats seats: the program ended with status $rc"

  local conf="$run/config/Velmora2_5.conf"
  local counted=0
  for name in StatMy StatComp StatNobodys; do
    v=$(sed -n "s/^${name}_${seats}=//p" "$conf")
    counted=$((counted + ${v:-0}))
  done
  [ "$counted" -eq 1 ] || fail "$seats seats: $counted games counted, not 1"
  [ -e "$run/work/save.dat" ] && fail "$seats seats: save.dat written into the working folder"
  [ -f "$run/data/tarvik/history.dat" ] || fail "$seats seats: no history.dat"
  echo "$seats seats, $deck cards, language $language, $input: counted, saved"
}

for c in "${cases[@]}"; do
  # shellcheck disable=SC2086
  play_case $c
done
