// The methods compared: each maze is the run its number gives, the table is the same however the
// mazes are shared out, and a cancel stops it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "maze/Compare.h"
#include "maze/CompareSolvers.h"
#include "maze/Run.h"
#include "tests/Support.h"

namespace {

using maze::CompareRequest;
using maze::Comparison;
using maze::MethodSummary;
using maze::Statistics;
using maze::Summary;

// What the window's no-wait run of the method with this number leaves.
Statistics noWaitRun(const maze::Method& method, int32_t cols, int32_t rows, uint64_t number) {
  auto painted = paintedGrid(cols, rows);
  painted->run.setAnimated(false);
  painted->start(method, number);
  painted->run.end();
  return maze::statistics(painted->run);
}

const std::atomic<bool> kGoOn{false};

TEST(CompareTest, EachMazeIsTheNoWaitRunOfItsNumberWhateverCameBefore) {
  maze::Run reused;
  for (const maze::Method& method : maze::methods()) {
    SCOPED_TRACE(method.id);
    // A larger maze of another method first: nothing of it may carry over.
    ASSERT_TRUE(maze::compareOne(reused, maze::methods().back(), 59, 37, 9, kGoOn));
    const auto stats = maze::compareOne(reused, method, 21, 15, 77, kGoOn);
    ASSERT_TRUE(stats);
    EXPECT_EQ(*stats, noWaitRun(method, 21, 15, 77));
    // No history is kept.
    EXPECT_EQ(reused.history().phases(), 0u);
  }
}

TEST(CompareTest, TableSummarizesTheNumbersInOrderForEveryMethod) {
  const CompareRequest request{21, 15, 6, 1000, 1};
  const Comparison table = maze::compare(request, kGoOn);
  ASSERT_TRUE(table.complete);
  ASSERT_EQ(table.methods.size(), maze::methods().size());
  for (size_t m = 0; m < maze::methods().size(); ++m) {
    const maze::Method& method = maze::methods()[m];
    SCOPED_TRACE(method.id);
    std::vector<Statistics> direct;
    for (uint64_t n = 1000; n < 1006; ++n) direct.push_back(noWaitRun(method, 21, 15, n));
    EXPECT_EQ(table.methods[m], maze::summarize(method, direct));
    EXPECT_EQ(table.methods[m].figures.size(), maze::statisticList().size());
  }
  const Comparison other = maze::compare({21, 15, 6, 2000, 1}, kGoOn);
  EXPECT_NE(other, table);
  const Comparison last = maze::compare({21, 15, 6, 1000, 1, maze::methods().last(1)}, kGoOn);
  ASSERT_EQ(last.methods.size(), 1u);
  EXPECT_EQ(last.methods[0], table.methods.back());
}

TEST(CompareTest, SameRequestGivesTheSameTableOnOneThreadOrSeveral) {
  CompareRequest request{25, 17, 9, 31, 1};
  const Comparison once = maze::compare(request, kGoOn);
  ASSERT_TRUE(once.complete);
  EXPECT_EQ(maze::compare(request, kGoOn), once);
  for (const int32_t workers : {2, 3, 0}) {
    request.workers = workers;
    EXPECT_EQ(maze::compare(request, kGoOn), once) << workers << " workers";
  }
}

TEST(CompareTest, SummaryIsMeanSampleDeviationAndRange) {
  std::vector<Statistics> mazes(4);
  const int64_t rooms[] = {1, 2, 3, 6};
  for (size_t i = 0; i < 4; ++i) {
    mazes[i].rooms = rooms[i];
    mazes[i].deadEnds = 1;
  }
  const MethodSummary s = maze::summarize(maze::methods().front(), mazes);
  ASSERT_EQ(s.method, &maze::methods().front());
  const auto& r = s.figures[0];  // rooms come first
  EXPECT_DOUBLE_EQ(r.mean, 3.0);
  EXPECT_DOUBLE_EQ(r.sd, std::sqrt(14.0 / 3.0));
  EXPECT_EQ(r.min, 1.0);
  EXPECT_EQ(r.max, 6.0);
  const auto& share = s.figures[3];  // dead ends as a share of the rooms
  EXPECT_DOUBLE_EQ(share.mean, (100.0 + 50.0 + 100.0 / 3 + 100.0 / 6) / 4);
  const MethodSummary one = maze::summarize(maze::methods().front(), std::span(mazes).first(1));
  EXPECT_EQ(one.figures[0], (Summary{1, 0, 1, 1}));
  const MethodSummary none = maze::summarize(maze::methods().front(), {});
  EXPECT_EQ(none.figures[0], Summary{});
}

TEST(CompareTest, ProgressCountsUpToAllMazesOnTheCallingThread) {
  std::vector<int64_t> seen;
  const auto caller = std::this_thread::get_id();
  const Comparison table = maze::compare({21, 15, 5, 1, 2}, kGoOn, [&](int64_t done, int64_t all) {
    EXPECT_EQ(std::this_thread::get_id(), caller);
    EXPECT_EQ(all, static_cast<int64_t>(5 * maze::methods().size()));
    seen.push_back(done);
  });
  ASSERT_TRUE(table.complete);
  ASSERT_FALSE(seen.empty());
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(seen.back(), static_cast<int64_t>(5 * maze::methods().size()));
}

TEST(CompareTest, CancelStopsBetweenMazesAndGivesNoFigures) {
  for (const int32_t workers : {1, 2}) {
    std::atomic<bool> cancel{false};
    int reports = 0;
    const Comparison table =
        maze::compare({21, 15, 1000, 1, workers}, cancel, [&](int64_t, int64_t) {
          if (++reports == 3) cancel = true;
        });
    EXPECT_FALSE(table.complete);
    EXPECT_TRUE(table.methods.empty());
    EXPECT_EQ(reports, 3) << workers << " workers";
  }
  const std::atomic<bool> cancelled{true};
  int reports = 0;
  EXPECT_FALSE(
      maze::compare({21, 15, 10, 1, 1}, cancelled, [&](int64_t, int64_t) { ++reports; }).complete);
  EXPECT_EQ(reports, 0);
}

// Within a run the cancel is looked at every few thousand steps: a run that long stops, a
// shorter one ends.
TEST(CompareTest, CancelStopsALongRunPartWay) {
  const std::atomic<bool> cancelled{true};
  for (const maze::Method& method : maze::methods()) {
    SCOPED_TRACE(method.id);
    maze::Run run;
    const auto whole = maze::compareOne(run, method, 201, 201, 5, kGoOn);
    ASSERT_TRUE(whole);
    const auto cut = maze::compareOne(run, method, 201, 201, 5, cancelled);
    EXPECT_EQ(cut.has_value(), whole->calls < 4096) << whole->calls << " calls";
  }
}

TEST(CompareTest, NoMazesIsAnEmptyButCompleteTable) {
  const Comparison table = maze::compare({21, 15, 0, 1, 2}, kGoOn);
  EXPECT_TRUE(table.complete);
  ASSERT_EQ(table.methods.size(), maze::methods().size());
  EXPECT_EQ(table.methods[0].figures[0], Summary{});
}

// Every solver solves the very mazes a run of its own makes for each number: its figures are
// those runs' reports, and "shortest" counts the mazes where its route was a shortest one.
TEST(CompareSolversTest, FiguresAreThoseOfEachSolversOwnRuns) {
  maze::SolverCompareRequest request;
  request.method = maze::methodNamed("kruskal");
  request.layout = maze::Layout::square(21, 15);
  request.puzzle.braid = 60;
  request.count = 4;
  request.firstNumber = 90;
  const std::atomic<bool> never{false};
  int64_t lastDone = 0;
  const maze::SolverComparison table =
      maze::compareSolvers(request, never, [&](int64_t done, int64_t) { lastDone = done; });
  ASSERT_TRUE(table.complete);
  ASSERT_EQ(table.solvers.size(), maze::solvers().size());
  EXPECT_EQ(lastDone, 4 * static_cast<int64_t>(maze::solvers().size()));
  for (const maze::SolverSummary& row : table.solvers) {
    SCOPED_TRACE(row.solver->id);
    std::vector<double> routes;
    int64_t shortest = 0;
    for (uint64_t number = 90; number < 94; ++number) {
      maze::Run run;
      run.setAnimated(false);
      run.layOut(request.layout);
      run.setPuzzle(request.puzzle);
      run.setSolver(row.solver);
      ASSERT_TRUE(run.start(*request.method, number));
      run.end();
      int64_t red = 0;
      for (size_t i = 0; i < run.grid().size(); ++i) red += run.grid().at(i) == maze::Cell::Route;
      routes.push_back(static_cast<double>(red));
      shortest +=
          red == maze::shortestRoute(run.grid(), run.layout(), run.ends().start, run.ends().goal);
    }
    EXPECT_EQ(row.route, maze::summarizeValues(routes));
    EXPECT_EQ(row.found, 4);
    EXPECT_EQ(row.shortest, shortest);
  }
  const std::atomic<bool> cancelled{true};
  EXPECT_FALSE(maze::compareSolvers(request, cancelled).complete);
}

}  // namespace
