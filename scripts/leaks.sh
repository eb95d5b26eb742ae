#!/usr/bin/env bash
# Runs one program under valgrind memcheck and fails on any definite or indirect leak or memory
# error. Reports from system libraries (Qt, fontconfig, ...) that are not ours are suppressed in
# scripts/valgrind.supp, each with its reason; anything reaching our code must be fixed instead.
#   scripts/leaks.sh PROGRAM [ARGS...]
# Use a normal (not sanitizer) build, e.g.
#   scripts/leaks.sh build/default/tests/stress/maze_stress --gtest_filter=StressTest.WholeSessionEndsClean
#   scripts/leaks.sh build/default/app/mazetest      (a window session: click, resize, close by hand)
# To draft a suppression for a new library report, add --gen-suppressions=all before PROGRAM's
# output is read, then copy only library frames into the file with a comment saying why.
set -euo pipefail
[ $# -ge 1 ] || { sed -n '2,12p' "$0"; exit 2; }
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"; fi
exec valgrind --tool=memcheck --quiet --leak-check=full --show-leak-kinds=definite,indirect \
  --errors-for-leak-kinds=definite,indirect --error-exitcode=1 --num-callers=40 \
  --suppressions="$root/scripts/valgrind.supp" ${VALGRIND_FLAGS:-} "$@"
