#!/usr/bin/env bash
# Runs cppcheck over our sources in a build; fails on any finding.
# Usage: scripts/cppcheck.sh [build-dir]     (default build/default; it must be configured)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/default}"
mapfile -t files < <("$root/scripts/sources.sh" "$build")
echo "cppcheck: ${#files[@]} files"
# unusedStructMember and useStlAlgorithm fight the tests' tables of cases and plain loops; a
# QApplication that lives for main's scope is not an unread variable.
cppcheck --std=c++20 --language=c++ -j "$(nproc)" --quiet --error-exitcode=1 \
  --enable=warning,style,performance,portability --inline-suppr \
  --suppress=missingIncludeSystem --suppress=unusedStructMember --suppress=useStlAlgorithm \
  --suppress="unreadVariable:$root/tests/app/main.cpp" \
  --suppress="unreadVariable:$root/tests/app/LanguageMain.cpp" \
  --cppcheck-build-dir="$(mkdir -p "$build/cppcheck" && echo "$build/cppcheck")" \
  --library=googletest --library=qt --include="$root/scripts/cppcheck-gtest.h" -I "$root" -D__GNUC__ "${files[@]}"
