#!/usr/bin/env bash
# Speaks the computer's phrases in Russian, in four voices, into OUTPUT_FOLDER:
# m_ adult man, w_ adult woman, b_ boy, g_ girl. Uses espeak-ng; sox, when
# present, trims the silence espeak leaves around a phrase (a voice blocks the
# game until it ends), evens the loudness and lifts the children's voices.
#
#   voices.sh OUTPUT_FOLDER
set -u

out=${1:?usage: voices.sh OUTPUT_FOLDER}

if ! command -v espeak-ng >/dev/null 2>&1; then
  echo "voices.sh: espeak-ng not found, the voice files are skipped (the game stays silent there)"
  exit 0
fi
mkdir -p "$out" || exit 0

# prefix -> espeak-ng voice options
declare -A voice=(
  [m]="-v ru+m3 -p 35 -s 155"
  [w]="-v ru+f3 -p 50 -s 160"
  [b]="-v ru+m3 -p 99 -s 185"
  [g]="-v ru+f4 -p 95 -s 185"
)

# espeak's male variants go no higher than a low tenor; raising pitch and
# formants together (sox) shortens the voice like a child's.
declare -A raise=([m]="" [w]="" [b]="pitch 600" [g]="pitch 250")

# name -> phrase. otboy1 follows a beaten-off attack of the computer (the player
# moves next); otboy2 follows the player's attack, all of it beaten by the
# computer.
declare -A phrase=(
  [beru1]="Беру."
  [beru2]="Беру, давайте."
  [beru3]="Ладно, беру."
  [otboy1]="Отбой."
  [otboy2]="Всё побито, отбой."
  [victory1]="Поздравляю, вы победили!"
  [victory2]="Вы выиграли, браво!"
  [zabiray1]="Забирайте."
  [zabiray2]="Берите карты."
)

have_sox=0
command -v sox >/dev/null 2>&1 && have_sox=1

for v in m w b g; do
  for name in "${!phrase[@]}"; do
    # The girl has only two "beru" recordings.
    [ "$v" = g ] && [ "$name" = beru3 ] && continue
    file="$out/${v}_${name}.wav"
    tmp="$out/.${v}_${name}.tmp.wav"
    # shellcheck disable=SC2086
    if ! espeak-ng ${voice[$v]} -w "$tmp" "${phrase[$name]}"; then
      echo "voices.sh: espeak-ng failed on ${v}_${name}, skipped" >&2
      rm -f "$tmp"
      continue
    fi
    # shellcheck disable=SC2086
    if [ "$have_sox" = 1 ] &&
       sox -q "$tmp" -b 16 "$tmp.s.wav" \
         silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse \
         ${raise[$v]} pad 0.02 0.03 gain -n -2 2>/dev/null; then
      mv -f "$tmp.s.wav" "$file"
      rm -f "$tmp"
    else
      rm -f "$tmp.s.wav"
      mv -f "$tmp" "$file"
    fi
  done
done
exit 0
