#!/usr/bin/env bash
# Builds the Debian package tarvik_<version>_<arch>.deb from a release build:
# the program, its sound module, its sounds and help, the desktop entry, the
# icons, the AppStream file, the manual page and the copyright under /usr. The library dependencies (the Qt 6 runtime
# packages among them) come from dpkg-shlibdeps.
#   tools/package.sh [BUILD_DIR [OUT_DIR]]    (defaults: build/release, BUILD_DIR)
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(mkdir -p "${1:-$src/build/release}" && cd "${1:-$src/build/release}" && pwd)
out=$(mkdir -p "${2:-$build}" && cd "${2:-$build}" && pwd)
for tool in cmake dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

[ -f "$build/CMakeCache.txt" ] ||
  cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target tarvik run_assets icon_files man_page >/dev/null

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
[ -n "$version" ] || { echo "no project version in $build" >&2; exit 1; }

stage=$(mktemp -d "${TMPDIR:-/tmp}/tarvik-package.XXXXXX")
trap 'rm -rf "$stage"' EXIT
root="$stage/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr --strip >/dev/null

# dpkg-shlibdeps wants to run inside a source package: an empty one will do.
mkdir -p "$stage/source/debian"
: >"$stage/source/debian/control"
# The sound module brings Qt Multimedia and the audio libraries.
module=$(find "$root/usr/lib" -name libtarvik_sound.so -print -quit)
[ -n "$module" ] || { echo "the install has no sound module" >&2; exit 1; }
depends=$(cd "$stage/source" && dpkg-shlibdeps -O "$root/usr/games/tarvik" "$module" 2>/dev/null |
  sed -n 's/^shlibs:Depends=//p')
[ -n "$depends" ] || { echo "dpkg-shlibdeps found no dependencies" >&2; exit 1; }

# A native package's changelog: one entry for the version built.
doc="$root/usr/share/doc/tarvik"
[ -f "$doc/copyright" ] || { echo "the install has no copyright file" >&2; exit 1; }
cat >"$stage/changelog" <<CHANGELOG
tarvik ($version) unstable; urgency=medium

  * Tarvik $version.

 -- Tarvik developers <tarvik@example.org>  $(date -u -R -d @"${SOURCE_DATE_EPOCH:-$(git -C "$src" log -1 --format=%ct 2>/dev/null || date +%s)}")
CHANGELOG
gzip -9 -n -c "$stage/changelog" >"$doc/changelog.gz"

mkdir -p "$root/DEBIAN"
(cd "$root" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"
cat >"$root/DEBIAN/control" <<CONTROL
Package: tarvik
Version: $version
Architecture: $arch
Maintainer: Tarvik developers <tarvik@example.org>
Installed-Size: $(du -sk --exclude=DEBIAN "$root" | cut -f1)
Depends: $depends
Section: games
Priority: optional
Description: card games of the Tarvik family against the computer
 One player against the computer in the Tarvik family of card games: plain,
 piled, reverse, Japanese and road Tarvik and the Czech shedding game, with
 animated cards, sound and a spoken voice, in Russian and English.
 .
 A hint shows the card a strong player would play, a review retells the last
 game bout by bout, and a screen reader such as Orca hears the cards, the
 table and every move.
CONTROL

deb="$out/tarvik_${version}_${arch}.deb"
dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
echo "$deb"
