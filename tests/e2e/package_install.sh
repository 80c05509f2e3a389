#!/usr/bin/env bash
# The Debian package end to end: tools/package.sh builds it from the release
# build beside RUN_DIR, lintian finds no error in it (its warnings are
# printed), it is unpacked into a throwaway root, its files, dependencies and
# manual page are checked, and the unpacked program, started from an empty
# working folder under Xvfb, shows the first table (its window holds the felt
# and the white of the dealt cards). Every wait is bounded.
#   bash package_install.sh RUN_DIR
set -euo pipefail
source "$(dirname "$0")/lib/xvfb.sh"

RUN_DIR=$(cd "${1:?usage: package_install.sh RUN_DIR}" && pwd)
BUILD_DIR=$(dirname "$RUN_DIR")
SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)
need_tools Xvfb xdotool xwd dpkg-deb timeout lintian man

deb=$(bash "$SOURCE_DIR/tools/package.sh" "$BUILD_DIR" "$tmp") || fail "tools/package.sh failed"
case "$(basename "$deb")" in
  tarvik_*_"$(dpkg --print-architecture)".deb) ;;
  *) fail "unexpected package name $deb" ;;
esac
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6; do
  [[ "$depends" == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done

# Errors fail the test; warnings and notes are shown. (Run as root in a
# container, lintian says it would rather not: the note is left out.)
lint_rc=0
lintian --fail-on error --display-info "$deb" >"$tmp/lintian.log" 2>&1 || lint_rc=$?
grep -v "running with root privileges" "$tmp/lintian.log" | sed 's/^/lintian: /'
[ "$lint_rc" -eq 0 ] || fail "lintian found errors in the package"
echo "lintian: $(grep -c '^E:' "$tmp/lintian.log") errors, $(grep -c '^W:' "$tmp/lintian.log") warnings"

root="$tmp/root"
dpkg-deb -x "$deb" "$root"
for f in usr/games/tarvik usr/lib/tarvik/libtarvik_sound.so usr/share/tarvik/velmora_rus.hlp usr/share/tarvik/velmora_eng.hlp usr/share/tarvik/velmora_ukr.hlp \
  usr/share/tarvik/Voices/skoloda.wav usr/share/icons/hicolor/scalable/apps/tarvik.svg \
  usr/share/icons/hicolor/16x16/apps/tarvik.png usr/share/icons/hicolor/256x256/apps/tarvik.png; do
  [ -s "$root/$f" ] || fail "the package lacks $f"
done
grep -q "^License: GPL-3.0+" "$root/usr/share/doc/tarvik/copyright" ||
  fail "the copyright file names no GPL-3.0+ licence"
# The manual page as man shows it: the name, the keys, the files, the environment.
page=$(MANWIDTH=80 man -l "$root/usr/share/man/man6/tarvik.6.gz" 2>"$tmp/man.log") ||
  fail "man cannot show the manual page"
for part in "play the Tarvik card games" KEYS FILES ENVIRONMENT XDG_DATA_HOME Ctrl+Z; do
  grep -qF -- "$part" <<<"$page" || fail "the manual page lacks $part"
done
if [ -s "$tmp/man.log" ]; then fail "man warns about the page: $(cat "$tmp/man.log")"; fi
echo "manual page: $(wc -l <<<"$page") lines"
ls "$root"/usr/share/applications/*.desktop >/dev/null 2>&1 || fail "the package has no .desktop file"
ls "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null 2>&1 || fail "the package has no metainfo"
# Every language of the catalogues names the game in the desktop's menu and the software centre.
for field in 'Name[ru]=Тарвик' 'Name[uk]=Тарвік' 'Comment[uk]=' 'Keywords[uk]='; do
  grep -qF -- "$field" "$root"/usr/share/applications/*.desktop || fail "the desktop entry lacks $field"
done
grep -qF '<summary xml:lang="uk">' "$root"/usr/share/metainfo/*.metainfo.xml ||
  fail "the metainfo has no Ukrainian summary"

start_xvfb

# An empty working folder: the sounds and help come from the unpacked data.
mkdir -p "$tmp/config" "$tmp/work"
(
  cd "$tmp/work"
  exec env XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" HOME="$tmp" QT_QPA_PLATFORM=xcb \
    timeout 60 "$root/usr/games/tarvik"
) >"$tmp/app.log" 2>&1 &
app_pid=$!

wid=$(timeout 30 xdotool search --sync --onlyvisible --classname tarvik | head -n1) ||
  fail "the window did not appear"
[ -n "$wid" ] || fail "the window did not appear"

# Shares of white (card faces) and of green (the first-run felt) in the
# window, from an XWD dump of 32-bit pixels (blue, green, red, pad).
table_shares() {
  xwd -silent -id "$wid" >"$tmp/window.xwd" 2>/dev/null || return 1
  local -a h
  read -r -a h < <(od -An -v -tu4 --endian=big -N100 -w100 "$tmp/window.xwd")
  # header size, width, height, bits per pixel, colour map entries (12 bytes each)
  [ "${h[11]:-0}" -eq 32 ] || return 1
  od -An -v -tu1 -w4 -j $((h[0] + h[19] * 12)) -N $((h[12] * h[5])) "$tmp/window.xwd" |
    awk -v w="${h[4]}" -v bpl="${h[12]}" '
      { x = (NR - 1) % (bpl / 4) }
      x < w {
        n++
        if ($1 > 235 && $2 > 235 && $3 > 235) white++
        else if ($2 > $3 + 20 && $2 > $1 + 10) green++
      }
      END { if (n) printf "%d %d\n", 100 * white / n, 100 * green / n; else print "0 0" }'
}
shown=0
for _ in $(seq 30); do
  read -r white felt < <(table_shares) || true
  if [ "${white:-0}" -ge 12 ] && [ "${felt:-0}" -ge 40 ]; then shown=1; break; fi
  sleep 0.5
done
[ "$shown" -eq 1 ] || fail "no table in the window (white ${white:-?}%, felt ${felt:-?}%)"
echo "first table shown: white ${white}%, felt ${felt}%"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended early"

# A second start with the sound effects on: the first deal's first sound
# loads the sound module, which the installed program finds in its lib folder.
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
mkdir -p "$tmp/config2"
printf '[General]\nSound=1\n' >"$tmp/config2/Velmora2_5.conf"
(
  cd "$tmp/work"
  exec env XDG_CONFIG_HOME="$tmp/config2" XDG_DATA_HOME="$tmp/data" HOME="$tmp" QT_QPA_PLATFORM=xcb "$root/usr/games/tarvik"
) >"$tmp/app.log" 2>&1 &
app_pid=$!
loaded=0
for _ in $(seq 60); do
  grep -q "/usr/lib/tarvik/libtarvik_sound.so" "/proc/$app_pid/maps" 2>/dev/null && { loaded=1; break; }
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended early with sound on"
  sleep 0.5
done
[ "$loaded" -eq 1 ] || fail "the sound module was not loaded at the first deal"
grep -q "playing without sound" "$tmp/app.log" && fail "the program did not find its sound module"
echo "sound module loaded from the package"
