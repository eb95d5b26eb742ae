#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test: the normal build, the same suite
# under AddressSanitizer and UndefinedBehaviorSanitizer, the static analysers, a leak check under
# valgrind and the fuzz target over its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
stage() { echo "== $1 ($(date +%T))"; }
stage "default build and tests"
cmake --workflow --preset default
stage "sanitizer build and tests"
cmake --workflow --preset asan
stage "clang-tidy"
scripts/tidy.sh
stage "format"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
stage "cppcheck"
scripts/cppcheck.sh
stage "leaks (valgrind)"
scripts/leaks.sh build/default/tests/stress/maze_stress --gtest_filter=StressTest.WholeSessionEndsClean
scripts/leaks.sh build/default/tests/app/mazeapp_tests --gtest_filter=SessionTest.*
stage "fuzz target over its corpus"
scripts/fuzz.sh --corpus-only
stage "done"
