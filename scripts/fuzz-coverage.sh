#!/usr/bin/env bash
# Counts the functions of the core (maze/) that the fuzz target's inputs reach: builds the replay
# with clang's source-based coverage (preset "fuzz-coverage", build/fuzz-coverage), runs it once
# over every input, and reports the core's files and the total.
#   scripts/fuzz-coverage.sh [DIR|FILE...]   default: build/fuzz/corpus (a campaign's inputs, if
#                                           any) and fuzz/corpus
# The last line reads "maze/: functions REACHED of TOTAL (PERCENT)". Every object of the core is
# linked, so TOTAL counts the functions the target never calls too.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/fuzz-coverage
if [ $# -eq 0 ]; then
  set -- fuzz/corpus
  [ -d build/fuzz/corpus ] && set -- build/fuzz/corpus "$@"
fi
cmake --preset fuzz-coverage >/dev/null
cmake --build --preset fuzz-coverage --target maze_fuzz_replay -j "$(($(nproc) < 8 ? $(nproc) : 8))"
rm -f "$build"/replay-*.profraw
LLVM_PROFILE_FILE="$build/replay-%p.profraw" "$build/fuzz/maze_fuzz_replay" "$@"
llvm-profdata merge -sparse "$build"/replay-*.profraw -o "$build/replay.profdata"
llvm-cov report "$build/fuzz/maze_fuzz_replay" -instr-profile="$build/replay.profdata" \
  "$PWD/maze" | tee "$build/report.txt"
# The summary's Functions columns: the total, and the functions missed.
awk '/^TOTAL/ { total = $5; missed = $6 }
     END { if (total == "") exit 1
           printf "maze/: functions %d of %d (%.1f%%)\n", total - missed, total, 100 * (total - missed) / total }' \
  "$build/report.txt"
