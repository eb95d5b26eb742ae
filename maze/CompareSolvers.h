#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "maze/Compare.h"
#include "maze/Layout.h"
#include "maze/Method.h"
#include "maze/Puzzle.h"
#include "maze/Solver.h"

namespace maze {

// The solvers over count mazes of one method, numbered from firstNumber, on the layout, with the
// puzzle options (loops make the solvers differ most). Every solver solves the very same mazes.
struct SolverCompareRequest {
  const Method* method = nullptr;
  Layout layout = Layout::square(59, 37);
  PuzzleOptions puzzle;
  int32_t count = 100;
  uint64_t firstNumber = 1;
  std::span<const SolverKind> solvers = maze::solvers();
};

// One solver's figures over the mazes: rooms visited, moves and the route's rooms, and on how
// many mazes it found the goal and found a shortest route.
struct SolverSummary {
  const SolverKind* solver = nullptr;
  Summary visited;
  Summary moves;
  Summary route;
  int64_t found = 0;
  int64_t shortest = 0;
  bool operator==(const SolverSummary&) const = default;
};

struct SolverComparison {
  bool complete = false;  // false when cancelled, and then without figures
  std::vector<SolverSummary> solvers;
  bool operator==(const SolverComparison&) const = default;
};

// Mazes are made once per solver (a maze number makes one maze), one after another on the calling
// thread; progress counts the solves. Setting cancel stops it within a solve.
SolverComparison compareSolvers(const SolverCompareRequest& request,
                                const std::atomic<bool>& cancel,
                                const CompareProgress& progress = {});

// The summary of a list of figures, as the methods' comparison sums them.
Summary summarizeValues(std::span<const double> values);

}  // namespace maze
