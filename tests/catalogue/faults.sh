#!/usr/bin/env bash
# The catalogue tool on a made-up language with every kind of fault: the check names
# each one, and the compiled tables give the English where a translation is missing,
# marked fuzzy or puts in other things than the English.
# Usage: faults.sh PATH-TO-CATALOGUE-TOOL
set -euo pipefail
tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/po" "$dir/src"

cat >"$dir/po/languages" <<'ROWS'
0 | en | &English | en.hlp |
1 | xx | &Xx | xx.hlp | yy
ROWS
header() {
  printf 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n"Plural-Forms: %s\\n"\n' "$1"
}
entry() {  # context, msgid, msgstr [, flag]
  printf '\n'
  [ -n "${4:-}" ] && printf '#, %s\n' "$4"
  printf 'msgctxt "%s"\nmsgid "%s"\nmsgstr "%s"\n' "$1" "$2" "$3"
}
plural() {  # context, forms...
  local ctx=$1
  shift
  printf '\nmsgctxt "%s"\nmsgid "%%d card"\nmsgid_plural "%%d cards"\n' "$ctx"
  local i=0
  for f in "$@"; do
    printf 'msgstr[%d] "%s"\n' $i "$f"
    i=$((i + 1))
  done
}
{
  header "nplurals=INTEGER; plural=EXPRESSION;"
  for c in Good Missing Fuzzy Swapped; do entry "T.$c" "take %s" ""; done
  plural T.Cards "" ""
} >"$dir/po/tarvik.pot"
{
  header "nplurals=2; plural=(n != 1);"
  for c in Good Missing Fuzzy Swapped; do entry "T.$c" "take %s" "take %s"; done
  plural T.Cards "%d card" "%d cards"
} >"$dir/po/en.po"
{
  header "nplurals=3; plural=(n==1 ? 0 : n<5 ? 1 : 2);"
  entry T.Good "take %s" "xx %s"
  entry T.Fuzzy "take %s" "xx fuzzy %s" fuzzy
  entry T.Swapped "take %s" "xx %d"
  entry T.Stale "old" "xx old"
  plural T.Cards "%d xx" "%d xxs"
} >"$dir/po/xx.po"
printf '// comment\nconst char* k = "\xd0\x94\xd0\xb0";\n' >"$dir/src/Stray.cpp"

fail=0
expect() {  # what the check must report
  if ! grep -qF -- "$1" "$dir/check.txt"; then
    echo "the check did not report: $1"
    fail=1
  fi
}
if "$tool" "$dir/po" check "$dir/src" 2>"$dir/check.txt"; then
  echo "the check passed a faulty catalogue"
  fail=1
fi
expect "xx.po: T.Missing: missing"
expect "xx.po: T.Fuzzy: marked fuzzy"
expect "xx.po: T.Swapped: puts in \"%d\" where the English puts in \"%s\""
expect "xx.po: T.Stale: is not in the template"
expect "xx.po: T.Cards: has 2 forms, the language has 3"
expect "Stray.cpp:2: a text outside the catalogues"

"$tool" "$dir/po" compile "$dir/out"
data="$dir/out/model/CatalogueData.cpp"
for want in '"xx %s",' '"take %s",' '{"%d card", "%d cards", "%d cards", },' \
    '{"%d xx", "%d xxs", "%d xxs", },' 'const int form = int((n==1 ? 0 : n<5 ? 1 : 2));' \
    '{"xx", "&Xx", "xx.hlp", "yy"},'; do
  grep -qF -- "$want" "$data" || { echo "the tables lack: $want"; fail=1; }
done
# The faulty translations are not in the tables: the English stands in.
for unwanted in 'xx fuzzy' '"xx %d"' 'xx old'; do
  if grep -qF -- "$unwanted" "$data"; then
    echo "the tables hold a faulty translation: $unwanted"
    fail=1
  fi
done
[ $fail = 0 ] || { cat "$dir/check.txt"; exit 1; }
echo "catalogue faults: all found"
