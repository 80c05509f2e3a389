#!/usr/bin/env bash
# Run by screen_reader.sh inside a D-Bus session of its own (DISPLAY set):
# the accessibility bus, Orca with a debug file, then the program, started
# afresh for each game, played with keys. Orca's spoken lines are checked in
# order: each expectation is looked for after the line the previous one
# matched.
#   bash reader_session.sh RUN_DIR TMP
set -euo pipefail
RUN_DIR=$1
tmp=$2
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data"
export XDG_RUNTIME_DIR="$tmp/runtime" LANG=C.UTF-8 LC_ALL=C.UTF-8
# Settings in memory: a settings service of the desktop's own may not answer in time.
export GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$tmp/orca-prefs"
chmod 700 "$XDG_RUNTIME_DIR"

bus_pid="" speech_pid="" orca_pid="" app_pid=""
stop() {
  local pid
  for pid in "$app_pid" "$orca_pid" "$speech_pid" "$bus_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  # Orca may hang on its way out: it gets a few seconds.
  for _ in $(seq 30); do
    kill -0 "${orca_pid:-0}" 2>/dev/null || break
    sleep 0.1
  done
  for pid in "$app_pid" "$orca_pid" "$speech_pid" "$bus_pid"; do
    [ -n "$pid" ] && { kill -KILL "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
  done
  return 0  # the session's own status stands (a skip among them)
}
trap stop EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# What Orca spoke, one utterance a line, from its debug file (an utterance of several lines,
# a message box's text, joined by blanks).
spoken() {
  awk -v q="'" '
    index($0, "SPEECH OUTPUT: " q) { buf = substr($0, index($0, "SPEECH OUTPUT: " q) + 16); open = 1 }
    !index($0, "SPEECH OUTPUT: ") && open { line = $0; sub(/^[ \t]+/, "", line); buf = buf " " line }
    open && match(buf, q "( voice=[a-z]*)? *[{].*$") { print substr(buf, 1, RSTART - 1); open = 0 }
  ' "$tmp/orca.debug" 2>/dev/null
}
save_spoken() { spoken >"$tmp/spoken.txt"; }

# expect REGEX [SECONDS]: waits for a spoken line matching REGEX after the
# last one matched; `said` holds it. Polls; gives up after SECONDS.
mark=0
said=""
# heard REGEX SECONDS: as expect, but answers 1 when nothing matched in time.
heard() {
  local re=$1 limit=$2 n
  local end=$((SECONDS + limit))
  while :; do
    n=$(spoken | tail -n +$((mark + 1)) | grep -n -m1 -E -- "$re" | cut -d: -f1 || true)
    if [ -n "$n" ]; then
      mark=$((mark + n))
      said=$(spoken | sed -n "${mark}p")
      echo "  heard: $said"
      return 0
    fi
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.3
  done
}
expect() {
  local re=$1 limit=${2:-40}
  heard "$re" "$limit" && return 0
  save_spoken
  fail "Orca did not speak /$re/ within ${limit}s (after its line $mark)"
}
# never REGEX FROM: no line Orca spoke after line FROM and up to the mark matches.
never() {
  local line
  line=$(spoken | sed -n "$(($2 + 1)),${mark}p" | grep -m1 -E -- "$1" || true)
  [ -z "$line" ] || { save_spoken; fail "Orca spoke \"$line\""; }
}
# The mark moves to the end: what follows is looked for among new lines only.
skip_spoken() { mark=$(spoken | wc -l); }

key() { timeout 10 xdotool key --clearmodifiers "$1" || fail "xdotool key $1"; }

why=$(/usr/bin/python3 "$(dirname "$0")/private_orca.py" --check) || {
  rc=$?
  [ "$rc" -eq 77 ] && echo "SKIP: no Orca of the test's own can be started ($why); the screen reader test does not run"
  exit "$rc"
}

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$tmp/bus.log" 2>&1 &
bus_pid=$!
# The speech server Orca talks to, started here with its silent module and sound going
# nowhere: left to Orca, its start on demand may hang.
mkdir -p "$tmp/speechd"
cp -r /etc/speech-dispatcher/. "$tmp/speechd/"
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\nAudioOutputMethod "libao"\n' \
  >>"$tmp/speechd/speechd.conf"
echo "default_driver=null" >"$HOME/.libao"
speech-dispatcher -s -t 0 -C "$tmp/speechd" -L "$tmp" >"$tmp/speechd.log" 2>&1 &
speech_pid=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
  sleep 0.1
done
# Orca of the test's own: it neither stops nor blocks any other Orca of the
# user (his screen reader may be running).
/usr/bin/python3 "$(dirname "$0")/private_orca.py" "$tmp/orca.debug" "$tmp/orca-prefs" \
  >"$tmp/orca.log" 2>&1 &
orca_pid=$!
expect "^Screen reader on" 90

# start_game LANGUAGE KIND VARIANT [SETTING=VALUE]: the program afresh, on a fresh working
# folder, with settings that pick the language and kind and turn the
# animation off.
start_game() {
  if [ -n "$app_pid" ]; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
  fi
  rm -rf "$tmp/work" "$XDG_CONFIG_HOME"/*
  mkdir -p "$tmp/work"
  for f in "$RUN_DIR"/*; do
    [ "$(basename "$f")" = tarvik ] || ln -s "$f" "$tmp/work/"
  done
  printf '[General]\nLanguage=%s\nVidGame=%s\nFormGame=%s\nAnimation=0\nSound=0\nSaveGame=0\nStyleGame=5\nCheckingSharper=0\n%s\n' \
    "$1" "$2" "$3" "${4:-}" >"$XDG_CONFIG_HOME/Velmora2_5.conf"
  skip_spoken
  (
    cd "$tmp/work"
    exec env QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb \
      "$RUN_DIR/tarvik"
  ) >>"$tmp/app.log" 2>&1 &
  app_pid=$!
  wid=$(timeout 60 xdotool search --sync --onlyvisible --classname tarvik | head -n1) ||
    fail "the window did not appear"
  refocus
}
# The keyboard back to the window: no window manager here gives it back after a message box.
wid=""
refocus() { timeout 20 xdotool windowfocus --sync "$wid" || fail "the window took no focus"; }

# The words of each language: [0] Russian, [1] English, [2] Ukrainian. A card the
# player or the computer leads or covers with is named in the instrumental, the
# Czech queen laid in the accusative.
declare -A W
words() {
  if [ "$1" -eq 2 ]; then
    W=([first]='Першими ходите ви\.' [compfirst]='Першим ходить комп.ютер\.'
      [yourmove]='Ваш хід!' [defend]='Відбивайтеся!' [bout]='Кон [0-9]+: атакуєте ви\.'
      [compbout]='Кон [0-9]+: атакує комп.ютер\.' [lead]='Ви ходите [^ ]+(ою|ом|ем) [^ ]+\.'
      [answer]='(Комп.ютер криє [^ ]+(ою|ом|ем) [^ ]+\.|Беру(, давайте ще)?!)'
      [covers]='Комп.ютер криє' [after]='(Підкидайте, якщо є|Відбій|Більше карт немає)!'
      [beaten]='Бито\.' [compleads]='Комп.ютер ходить [^ ]+(ою|ом|ем) [^ ]+\.'
      [comptakes]='Комп.ютер бере карти\.' [take]='Ви берете карти\.'
      [hint]='Підказка: .+ — (виграш приблизно в [1-9] з 10|виграш майже напевно|програш майже напевно|виграш напевно|програш, хоч би що ви робили)\.'
      [card]='[^ ]+ [^ ]+\.' [queen]='^дама '
      [play]='Ви кладете даму [^ ]+\.' [callprompt]='Замовте масть або пропустіть!'
      [call]='Ви замовляєте чирви\.' [saved]='Гру збережено\.'
      [figure]='Простий, Ігри: [0-9]+' [figure2]='Простий, Виграші: [0-9]+'
      [hand]='Ваші карти, 6: ([^ ]+: [^;]+; )*(козирі, )?[^ ]+: [^;]+\.'
      [empty]='На столі: порожньо\.'
      [trump]='Козир: [^ ]+; козирна карта: [^ ]+ [^ ]+\.' [stock]='Карт у колоді: 24\.'
      [comp]='Карт у комп.ютера: 6\.' [mine]='Ваші карти: 6\.' [attacker]='Атакуєте ви\.'
      [uncovered]='На столі: атака: [^ ]+ [^ ]+, захисту немає\.'
      [stop]='атака: [^ ]+ [^ ]+\.' [result]='(Ви виграли|Ви програли|Нічия)\.'
      [box]='(Ви (виграли|програли) (партію|матч)|Нічия)'
      [figures]='Виграш: [0-9]+, Програш: [0-9]+, Нічиї: [0-9]+\.'
      [options]='Параметри' [cancel]='Скасувати' [ok]='Гаразд' [style]='професіонал'
      [gamepage]='Гра' [general]='Загальні'
      [switching]='Під час переходу на інший вид гри роздавати карти наново')
  elif [ "$1" -eq 1 ]; then
    W=([first]='You move first\.' [compfirst]='The computer moves first\.'
      [yourmove]='Your move!' [defend]='Defend!' [bout]='Bout [0-9]+: you attack\.'
      [compbout]='Bout [0-9]+: the computer attacks\.' [lead]='You lead [a-z]+ of [a-z]+\.'
      [answer]='(The computer covers with [a-z]+ of [a-z]+\.|I take(, give me more)?!)'
      [covers]='The computer covers with' [after]='(Throw in if you can|All beaten|No more cards)!'
      [beaten]='Beaten off\.' [compleads]='The computer leads [a-z]+ of [a-z]+\.'
      [comptakes]='The computer takes the cards\.' [take]='You take the cards\.'
      [hint]='Hint: .+ — (wins about [1-9] in 10|wins almost surely|loses almost surely|wins for sure|loses whatever you do)\.'
      [card]='[a-z]+ of [a-z]+\.' [queen]='queen of'
      [play]='You play queen of [a-z]+\.' [callprompt]='Call a suit or pass!'
      [call]='You call hearts\.' [saved]='The game is saved\.'
      [figure]='Plain, Games: [0-9]+' [figure2]='Plain, Won: [0-9]+'
      [hand]='Your cards, 6: ([a-z]+: [a-z, ]+; )*(trumps, )?[a-z]+: [a-z, ]+\.'
      [empty]='On the table: nothing\.'
      [trump]='Trump: [a-z]+; the trump card: [a-z]+ of [a-z]+\.' [stock]='Cards in the stock: 24\.'
      [comp]="Computer's cards: 6\." [mine]='Your cards: 6\.' [attacker]='You attack\.'
      [uncovered]='On the table: attack: [a-z]+ of [a-z]+, no cover\.'
      [stop]='attack: [a-z]+ of [a-z]+\.' [result]='(You won|You lost|A draw)\.'
      [box]='(You (won|lost) the (deal|match)|It.s a draw)'
      [figures]='Wins: [0-9]+, Losses: [0-9]+, Draws: [0-9]+\.'
      [options]='Options' [cancel]='Cancel' [ok]='OK' [style]='Professional'
      [gamepage]='Game' [general]='General'
      [switching]='When switching to another kind of game, deal the cards anew')
  else
    W=([first]='Первыми ходите вы\.' [compfirst]='Первым ходит компьютер\.'
      [yourmove]='Ваш ход!' [defend]='Отбивайтесь!' [bout]='Кон [0-9]+: атакуете вы\.'
      [compbout]='Кон [0-9]+: атакует компьютер\.' [lead]='Вы ходите [^ ]+(ой|ом|ём) [^ ]+\.'
      [answer]='(Компьютер кроет [^ ]+(ой|ом|ём) [^ ]+\.|Беру(, давайте ещё)?!)'
      [covers]='Компьютер кроет' [after]='(Подбрасывайте, если есть|Отбой|Больше карт нет)!'
      [beaten]='Бито\.' [compleads]='Компьютер ходит [^ ]+(ой|ом|ём) [^ ]+\.'
      [comptakes]='Компьютер берёт карты\.' [take]='Вы берёте карты\.'
      [hint]='Подсказка: .+ — (выигрыш примерно в [1-9] из 10|выигрыш почти наверняка|проигрыш почти наверняка|выигрыш наверняка|проигрыш, что бы вы ни делали)\.'
      [card]='[^ ]+ [^ ]+\.' [queen]='^дама '
      [play]='Вы кладёте даму [^ ]+\.' [callprompt]='Закажите масть или пропустите!'
      [call]='Вы заказываете червы\.' [saved]='Игра сохранена\.'
      [figure]='Простой, Игры: [0-9]+' [figure2]='Простой, Выигрыши: [0-9]+'
      [hand]='Ваши карты, 6: ([^ ]+: [^;]+; )*(козыри, )?[^ ]+: [^;]+\.'
      [empty]='На столе: пусто\.'
      [trump]='Козырь: [^ ]+; козырная карта: [^ ]+ [^ ]+\.' [stock]='Карт в колоде: 24\.'
      [comp]='Карт у компьютера: 6\.' [mine]='Ваши карты: 6\.' [attacker]='Атакуете вы\.'
      [uncovered]='На столе: атака: [^ ]+ [^ ]+, защиты нет\.'
      [stop]='атака: [^ ]+ [^ ]+\.' [result]='(Вы выиграли|Вы проиграли|Ничья)\.'
      [box]='(Вы (выиграли|проиграли) (партию|матч)|Ничья)'
      [figures]='Выигрыш: [0-9]+, Проигрыш: [0-9]+, Ничьи: [0-9]+\.'
      [options]='Параметры' [cancel]='Отмена' [ok]='ОК' [style]='профессионал'
      [gamepage]='Игра' [general]='Общие'
      [switching]='При переключении на другой вид игры, раздавать карты заново')
  fi
}
note() { expect "^notification $1" "${2:-40}"; }

# A plain bout: the player leads, the computer covers (deals and bouts go
# on until it does), the player calls it done, the computer leads, the
# player asks for a hint and takes.
plain_bout() {
  local lang=$1 tries
  words "$lang"
  for tries in 1 2 3 4 5 6 7 8; do
    start_game "$lang" 0 0
    note "(${W[first]}|${W[compfirst]})" 90
    [[ "$said" =~ ${W[first]} ]] && break
    [ "$tries" -lt 8 ] || fail "the computer moved first in eight deals"
  done
  # The hand, the table and the state read aloud on request, before the first lead.
  note "${W[yourmove]}" 60
  key c
  note "${W[hand]}$"
  key t
  note "${W[empty]}$"
  key s
  for line in trump stock comp mine attacker yourmove; do note "${W[$line]}$"; done
  local bouts
  for bouts in 1 2 3 4 5 6; do
    [ "$bouts" -eq 1 ] || note "${W[yourmove]}" 60
    key Left
    expect "^${W[card]}$"
    key Up
    note "${W[bout]}"
    note "${W[lead]}"
    note "${W[answer]}"
    [[ "$said" =~ ${W[covers]} ]] && break
    key Down
    note "${W[comptakes]}"
    [ "$bouts" -lt 6 ] || fail "the computer covered nothing in six bouts"
  done
  note "${W[after]}"
  key Down
  note "${W[beaten]}"
  note "${W[compbout]}"
  note "${W[compleads]}"
  note "${W[defend]}"
  # The computer's card read aloud, then reached by Tab.
  key t
  note "${W[uncovered]}$"
  local tabs
  for tabs in 1 2 3; do
    key Tab
    heard "^${W[stop]}$" 5 && break
    [ "$tabs" -lt 3 ] || fail "Tab reached no card on the table"
  done
  key h
  note "${W[hint]}"
  # The card in words, as every other line names it.
  case "$said" in *♣* | *♠* | *♦* | *♥*) fail "the hint spoke a suit sign: $said" ;; esac
  key Down
  note "${W[take]}"
  # Ctrl+S says so; in the statistics window each figure is heard with its row and column.
  key ctrl+s
  note "${W[saved]}"
  key ctrl+t
  key shift+Tab
  key Right
  expect "${W[figure2]}"
  key Left
  expect "${W[figure]}"
  key Escape
}

# A Czech deal: the player's turn with a queen in hand (deals go on until
# there is one), the queen found by the arrows and played, hearts called
# by its key.
czech_call() {
  local lang=$1 tries found=""
  words "$lang"
  for tries in $(seq 10); do
    start_game "$lang" 4 3
    note "${W[yourmove]}" 90
    local seen="" step
    for step in $(seq 12); do
      key Left
      expect "^${W[card]}$"
      [[ "$said" =~ ${W[queen]} ]] && { found=1; break; }
      [[ " $seen " == *" |$said| "* ]] && break  # round the hand: no queen
      seen="$seen |$said|"
    done
    [ -n "$found" ] && break
  done
  [ -n "$found" ] || fail "no queen in the player's hand in ten deals"
  key Up
  note "${W[play]}"
  note "${W[callprompt]}"
  key 6
  note "${W[call]}"
}

# A Czech deal to its end, the player trying the next card of his hand each turn, else drawing
# or passing: the result said once, by its box, then the statistics line.
czech_end() {
  local lang=$1 turns from k
  words "$lang"
  start_game "$lang" 4 4
  from=$mark
  # The computer moves first at times, and may shed its hand before the player's turn.
  expect "^(notification ${W[yourmove]}|alert )" 90
  # A deal may need many turns, more when the machine is slow to speak.
  for turns in $(seq 120); do
    [[ "$said" == alert* ]] && break
    for k in Left Up Down; do
      key "$k"
      heard "^(notification ${W[yourmove]}|alert )" 3 || true
      [[ "$said" == alert* ]] && break 2
    done
  done
  [[ "$said" == alert* ]] || expect "^alert " 30
  never "^notification ${W[result]}$" "$from"
  expect "^${W[box]}"
  key Return
  note "${W[figures]}$"
  refocus
}

# The options dialog as Tab meets it: the style group entered on the selected style, the OK
# button in the dialog's language, the two-line check box by its whole sentence.
options_dialog() {
  local lang=$1
  words "$lang"
  key F5
  expect "^${W[options]} dialog\.$" 20
  expect "^${W[cancel]} push button\.$"
  key Tab
  expect "^${W[gamepage]} page tab list\.$"
  key Tab
  expect "^${W[style]}\.$"
  expect "^selected radio button$"
  key shift+Tab
  key shift+Tab
  expect "^${W[cancel]} push button\.$"
  key shift+Tab
  expect "^${W[ok]} push button\.$"
  key Tab
  key Tab
  expect "^${W[gamepage]} page tab list\.$"
  for _ in 1 2 3 4; do key Right; done
  expect "^${W[general]} page tab\.$"
  for _ in 1 2 3 4; do key Tab; done
  expect "^${W[switching]} check box"
  key Escape
}

# A table of four in English: the prompt names the seats, S reads every seat's count, and the
# computer players' moves are heard by their seats' names.
larger_table() {
  local seat='(West|North|East)' tries
  start_game 1 0 1 "Seats=4"
  expect "^notification (You attack $seat|$seat attacks you: cover or take|Throw in to $seat or press Done|$seat takes: throw in or press Done)\.?$" 90
  key s
  expect "^notification West: [0-9]+ cards?\.?$" 20
  expect "^notification North: [0-9]+ cards?\.?$" 10
  expect "^notification East: [0-9]+ cards?\.?$" 10
  for tries in 1 2 3 4 5 6 7 8; do
    key Right
    key Up
    key Down
    heard "^notification $seat (leads|throws in|covers with|transfers with|takes|passes)" 20 && return 0
  done
  save_spoken
  fail "no computer player's move was heard by its seat's name"
}

for lang in 1 0 2; do
  echo "plain bout, language $lang"
  plain_bout "$lang"
  echo "Czech suit call, language $lang"
  czech_call "$lang"
  echo "Czech deal to its end, language $lang"
  czech_end "$lang"
  echo "options dialog, language $lang"
  options_dialog "$lang"
done
echo "a table of four, language 1"
larger_table
save_spoken
echo "screen reader: every move, prompt, hint, summary, result and dialog control was spoken"
