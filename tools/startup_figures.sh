#!/usr/bin/env bash
# Start-up figures of the main window (not a test): runs the screenshot tool's
# --figures mode a few times on the offscreen platform.
#   tools/startup_figures.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build/release}
runs=${2:-5}
tool="$build/screenshot"
[ -x "$tool" ] || { echo "build the screenshot target in $build first" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for i in $(seq "$runs"); do
  echo "run $i"
  "$tool" "$out/figures.png" --figures 2>/dev/null | sed 's/^/  /'
done
