#!/usr/bin/env bash
# Sets up the machine, builds the program and starts its window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default
# The window alone: the tests and benchmarks are scripts/test.sh's to build.
cmake --build --preset default --target mazetest
exec build/default/app/mazetest
