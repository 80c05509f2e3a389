#!/usr/bin/env bash
# Resize figures (not a test): one step of the main window resized with the
# cards scaled (bench/ui/ResizeBench.cpp), at 1280 x 1024 on a plain screen and
# at 1280 x 800 on a screen of twice the density (2560 x 1600 pixels), while
# an edge is dragged and at a size that rests. Wall and CPU time per step.
#   tools/resize_figures.sh [UI_BENCH...]
# Several builds of ui_bench (an older one for a before/after comparison) are
# measured in turn in the same run.
set -euo pipefail
benches=("$@")
[ ${#benches[@]} -gt 0 ] || benches=(build/release/ui_bench)
export QT_QPA_PLATFORM=offscreen
for bench in "${benches[@]}"; do
  [ -x "$bench" ] || { echo "no ui_bench at $bench (cmake --build ... --target ui_bench)" >&2; exit 1; }
  echo "== $bench"
  QT_SCALE_FACTOR=1 "$bench" --benchmark_filter='BM_ScaledResizeStep/W:1280/H:1024' 2>/dev/null | grep '^BM_'
  QT_SCALE_FACTOR=2 "$bench" --benchmark_filter='BM_ScaledResizeStep/W:1280/H:800' 2>/dev/null | grep '^BM_'
done
