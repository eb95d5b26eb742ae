#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over our sources in the default build; fails on any finding.
# Usage: scripts/tidy.sh [build-dir]     (the default build must exist: cmake --preset default)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/default}"
mapfile -t files < <("$root/scripts/sources.sh" "$build")
echo "clang-tidy: ${#files[@]} files"
printf '%s\n' "${files[@]}" |
  xargs -P "$(nproc)" -n 1 clang-tidy -p "$build" --quiet 2> >(grep -vE '^[0-9]+ warnings? generated|^Suppressed [0-9]+ warnings|^Use -header-filter|^$' >&2)
