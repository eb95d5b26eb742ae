#!/usr/bin/env bash
# Builds the libFuzzer target (preset "fuzz": clang, AddressSanitizer, UndefinedBehaviorSanitizer)
# and fuzzes it, or only replays the seed corpus.
#   scripts/fuzz.sh [SECONDS]      fuzz for SECONDS (default 60) from fuzz/corpus; new inputs go to
#                                  build/fuzz/corpus, failures to build/fuzz/artifacts/
#   scripts/fuzz.sh --corpus-only  run each input of fuzz/corpus once and stop
# Extra libFuzzer flags may follow, e.g. scripts/fuzz.sh 600 -jobs=2 -workers=2.
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-60}"
shift || true
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
fuzzer=build/fuzz/fuzz/maze_fuzz
if [ "$mode" = "--corpus-only" ]; then
  "$fuzzer" -runs=1 "$@" fuzz/corpus/* 2>&1 | tail -n 3
  exit "${PIPESTATUS[0]}"
fi
mkdir -p build/fuzz/corpus build/fuzz/artifacts
# A stepwise run on an 8K board, checked after every tick, takes minutes under the sanitizers;
# -timeout only catches hangs.
exec "$fuzzer" -max_total_time="$mode" -timeout=900 -rss_limit_mb=4096 -print_final_stats=1 \
  -artifact_prefix=build/fuzz/artifacts/ "$@" build/fuzz/corpus fuzz/corpus
