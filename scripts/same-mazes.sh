#!/usr/bin/env bash
# Compares what two builds of mazegen make, byte for byte: the answer as text for every method of
# the table on several grids and maze numbers, the maze as a graph (JSON) on every arrangement it
# works on, pictures (PNG, SVG), the statistics, loops, other ends, doors, a chosen solver and the
# comparisons. For a change that must keep every maze, route and picture as they were:
#
#   scripts/same-mazes.sh OLD/mazegen NEW/mazegen
#
# Prints each case that differs and exits with 1 if any did.
set -uo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 OLD_MAZEGEN NEW_MAZEGEN" >&2
  exit 2
fi
old=$1
new=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The method table as --help lists it.
methods=$(LANGUAGE=en "$new" --help | sed -n 's/.*--method <METHOD> *[^:]*: *\([a-z, -]*\) (.*/\1/p' |
  tr -d ',')
cases=0
differ=0

# Runs both with the arguments; a FILE among them is written by each to a file of its own.
same() {
  cases=$((cases + 1))
  local a=() b=()
  for arg in "$@"; do
    a+=("${arg//FILE/$scratch/old}")
    b+=("${arg//FILE/$scratch/new}")
  done
  rm -f "$scratch"/old* "$scratch"/new*
  "$old" "${a[@]}" >"$scratch/old.out" 2>&1
  "$new" "${b[@]}" >"$scratch/new.out" 2>&1
  local diff=0
  cmp -s "$scratch/old.out" "$scratch/new.out" || diff=1
  for f in "$scratch"/old.*; do
    [ "$f" = "$scratch/old.out" ] && continue
    cmp -s "$f" "${f/old/new}" || diff=1
  done
  if [ "$diff" -ne 0 ]; then
    differ=$((differ + 1))
    echo "differs: mazegen $*"
  fi
}

for m in $methods; do
  for size in 7x7 31x21 59x37 201x151 1001x777; do
    for number in 0 1 2 3141592653 9999999999; do
      same -m "$m" -s "$size" -n "$number" -a -
    done
  done
  same -m "$m" -s 59x37 -n 3141592653 --stats
  same -m "$m" -s 201x151 -n 2 --stats --json
  same -m "$m" -s 59x37 -n 1 --braid 50 -a -
  same -m "$m" -s 59x37 -n 1 --ends farthest --openings -a -
  same -m "$m" -s 59x37 -n 2 --ends border -a -
  same -m "$m" -s 59x37 -n 3 --ends 3,4:20,10 -a -
  same -m "$m" -s 59x37 -n 4 --solver right-hand -a -
  same -m "$m" -s 59x37 -n 5 --solver depth-first --braid 30 -a -
  same -m "$m" -s 31x21 -n 6 -a FILE.json
  same -m "$m" -s 59x37 -n 10 -o FILE-puzzle.png -a FILE.png
  same -m "$m" -s 31x21 -n 11 -a FILE.svg --walls lines
  for shape in hex:12x9 triangle:12x9 circle:8; do
    same -m "$m" --shape "${shape%%:*}" -s "${shape#*:}" -n 7 -a FILE.json
    same -m "$m" --shape "${shape%%:*}" -s "${shape#*:}" -n 8 --stats
  done
  same -m "$m" --text 迷路 -s 40x20 -n 9 -a FILE.json
done
same --compare 3 -s 31x21
same --compare 2 -s 15x11 --shape hex
same --compare-solvers 3 -m kabe --braid 50

echo "$cases cases, $differ differ"
[ "$differ" -eq 0 ]
