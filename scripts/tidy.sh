#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over our sources in a build; fails on any finding.
# Usage: scripts/tidy.sh [--core|--all] [build-dir]   (default build/default; it must be configured)
# Without an option it checks the program's own code (maze/, pictures/, masks/, cli/, app/,
# fuzz/): about four minutes on two cores, as every file with Qt in it parses Qt's headers first.
# The test command checks the core (--core: maze/ and fuzz/, a minute) and leaves the rest to be
# run by hand when that code changes. --all adds the test suites, four times as long again
# (GoogleTest's macros).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
scope='^'"$root"'/(maze|pictures|masks|common|cli|app|fuzz)/'
case "${1:-}" in
  --all) scope='.'; shift ;;
  --core) scope='^'"$root"'/(maze|fuzz)/'; shift ;;
esac
build="${1:-$root/build/default}"
mapfile -t files < <("$root/scripts/sources.sh" "$build" | grep -E "$scope")
echo "clang-tidy: ${#files[@]} files"
printf '%s\n' "${files[@]}" |
  xargs -P "$(nproc)" -n 1 clang-tidy -p "$build" --quiet 2> >(grep -vE '^[0-9]+ warnings? generated|^Suppressed [0-9]+ warnings|^Use -header-filter|^$' >&2)
