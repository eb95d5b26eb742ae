#pragma once

#include <string>

#include "maze/Compare.h"
#include "maze/CompareSolvers.h"
#include "maze/Run.h"
#include "maze/Stats.h"

namespace cli {

// The finished maze's statistics as the statistics dialog lists them: a line per count with its
// share beside it, under a line naming the maze.
std::string statsText(const maze::Run& run, const maze::Statistics& stats);
// The same as one JSON object: the maze, and every statistic by its id.
std::string statsJson(const maze::Run& run, const maze::Statistics& stats);

// A comparison as a table, one row per method and one column per statistic (mean ± standard
// deviation), under a line saying which mazes were compared.
std::string comparisonText(const maze::CompareRequest& request, const maze::Comparison& comparison);
// The same as JSON, with the minimum and maximum besides.
std::string comparisonJson(const maze::CompareRequest& request, const maze::Comparison& comparison);

// The solvers compared: a row per solver, rooms visited, moves and the route's rooms (mean ±
// standard deviation), and on how many of the mazes it reached the goal and by a shortest route.
std::string solverComparisonText(const maze::SolverCompareRequest& request,
                                 const maze::SolverComparison& comparison);
// The same as JSON, with the minimum and maximum besides.
std::string solverComparisonJson(const maze::SolverCompareRequest& request,
                                 const maze::SolverComparison& comparison);

}  // namespace cli
