#!/usr/bin/env bash
# Sets up the machine, builds, and prints every benchmark figure with its comparisons.
# Extra arguments go to each benchmark program (e.g. --benchmark_filter=kabe).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target maze_bench floor_bench history_bench stats_bench cli_bench \
  booklet_bench animation_bench window_bench shape_bench shape_window_bench race_bench solver_bench \
  step_bench
build/default/bench/maze_bench "$@"
build/default/bench/floor_bench "$@"
build/default/bench/history_bench "$@"
build/default/bench/stats_bench "$@"
build/default/bench/cli_bench "$@"
build/default/bench/step_bench "$@"
QT_QPA_PLATFORM=offscreen build/default/bench/booklet_bench "$@"
QT_QPA_PLATFORM=offscreen build/default/bench/animation_bench "$@"
QT_QPA_PLATFORM=offscreen build/default/bench/window_bench "$@"
build/default/bench/shape_bench "$@"
build/default/bench/solver_bench "$@"
QT_QPA_PLATFORM=offscreen build/default/bench/shape_window_bench "$@"
# On a screen of its own that holds the designed board four times.
build/default/bench/race_bench "$@"
