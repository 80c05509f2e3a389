#!/usr/bin/env bash
# Checks the include directions of the two layers:
#   src/core never includes Qt or anything of src/ui;
#   inside the core each folder includes only its own rung and the rungs below:
#     ports  (the interfaces)  include nothing of ours
#     model                    model
#     store                    model, ports, store
#     rules, computer          model, ports, store, rules, computer
#     session                  all of the above and session
#   src/ui may include the core and itself.
# Prints every include that points the wrong way; exit status 1 if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

allowed() {
  case "$1" in
    ports) echo "" ;;
    model) echo "model" ;;
    store) echo "model ports store" ;;
    rules | computer) echo "model ports store rules computer" ;;
    session) echo "model ports store rules computer session" ;;
    *) echo "?" ;;
  esac
}

bad=0
report() {
  echo "$1: $2" >&2
  bad=1
}

while IFS= read -r -d '' file; do
  rel=${file#src/core/}
  folder=${rel%%/*}
  ok=$(allowed "$folder")
  if [ "$ok" = "?" ]; then
    report "$file" "a folder of the core that has no place on the ladder"
    continue
  fi
  while IFS= read -r line; do
    if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Q[A-Za-z]*|qt[a-z]*/) ]]; then
      report "$file" "includes Qt: $line"
    elif [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"/]+)/ ]]; then
      target=${BASH_REMATCH[1]}
      case " $ok " in
        *" $target "*) ;;
        *) report "$file" "$folder may not include $target: $line" ;;
      esac
    elif [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\" ]]; then
      report "$file" "names no folder: $line"
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(find src/core -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

if [ "$bad" -ne 0 ]; then
  echo "check_layers: includes point the wrong way (see above)" >&2
  exit 1
fi
echo "check_layers: every include of src/core points down the ladder"
