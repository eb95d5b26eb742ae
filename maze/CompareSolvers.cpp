#include "maze/CompareSolvers.h"

#include <algorithm>
#include <cmath>

#include "maze/Run.h"

namespace maze {

namespace {

constexpr int64_t kStepsBetweenChecks = 4096;

}  // namespace

Summary summarizeValues(std::span<const double> values) {
  Summary s;
  if (values.empty()) return s;
  const auto n = static_cast<double>(values.size());
  s.min = *std::min_element(values.begin(), values.end());
  s.max = *std::max_element(values.begin(), values.end());
  double sum = 0;
  for (const double v : values) sum += v;
  s.mean = sum / n;
  double squares = 0;
  for (const double v : values) squares += (v - s.mean) * (v - s.mean);
  s.sd = values.size() > 1 ? std::sqrt(squares / (n - 1)) : 0.0;
  return s;
}

SolverComparison compareSolvers(const SolverCompareRequest& request,
                                const std::atomic<bool>& cancel, const CompareProgress& progress) {
  SolverComparison table;
  if (!request.method || !request.method->worksOn(request.layout.shape())) return table;
  const int64_t total = static_cast<int64_t>(request.solvers.size()) * request.count;
  int64_t done = 0;
  Run run;
  run.setRecording(false);
  run.setPuzzle(request.puzzle);
  for (const SolverKind& solver : request.solvers) {
    std::vector<double> visited, moves, route;
    SolverSummary summary{&solver, {}, {}, {}, 0, 0};
    run.setSolver(&solver);
    for (int32_t k = 0; k < request.count; ++k) {
      if (cancel.load(std::memory_order_relaxed)) return SolverComparison{};
      run.layOut(request.layout);
      // One step at a time, so that a cancel is seen within a long solve; the search is watched
      // so that its moves are the steps a learner sees.
      run.setAnimated(true);
      run.setWatchedSearch(true);
      if (!run.start(*request.method, request.firstNumber + static_cast<uint64_t>(k)))
        return SolverComparison{};
      for (int64_t step = 2; run.phase() != Phase::Idle; ++step) {
        if (step % kStepsBetweenChecks == 0 && cancel.load(std::memory_order_relaxed))
          return SolverComparison{};
        run.step();
      }
      const SolveReport r = run.solveReport();
      visited.push_back(static_cast<double>(r.visited));
      moves.push_back(static_cast<double>(r.moves));
      route.push_back(static_cast<double>(r.route));
      summary.found += r.found;
      const Ends ends = run.ends();
      summary.shortest +=
          r.found && r.route == shortestRoute(run.grid(), run.layout(), ends.start, ends.goal);
      if (progress) progress(++done, total);
    }
    summary.visited = summarizeValues(visited);
    summary.moves = summarizeValues(moves);
    summary.route = summarizeValues(route);
    table.solvers.push_back(summary);
  }
  table.complete = true;
  return table;
}

}  // namespace maze
