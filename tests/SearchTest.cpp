// The watched search: one move per step, never outside the maze, ending exactly as the one-step
// search does.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/Support.h"

namespace {

using maze::Cell;
using maze::Phase;

class WatchedSearchTest : public testing::TestWithParam<MethodCase> {};

TEST_P(WatchedSearchTest, MovesOneCellAStepAndEndsAsTheOneStepSearch) {
  const auto [method, grid, number] = GetParam();
  SCOPED_TRACE(std::string(method->id) + " number " + std::to_string(number));
  auto once = paintedGrid(grid.cols, grid.rows);
  once->start(*method, number);
  runOut(*once);

  auto watched = paintedGrid(grid.cols, grid.rows);
  const maze::Run& run = watched->run;
  watched->run.setWatchedSearch(true);
  watched->start(*method, number);
  while (run.phase() != Phase::Solving) watched->step();
  const maze::Area area = maze::areaOf(run.grid(), *method);
  const maze::Point start = watched->run.cursor();
  auto before = cells(run.grid());
  int64_t moves = 0;
  while (run.phase() == Phase::Solving) {
    watched->step();
    ++moves;
    ASSERT_LT(moves, 4LL * grid.cols * grid.rows) << "search does not end";
    const auto after = cells(run.grid());
    int changed = 0;
    for (size_t i = 0; i < after.size(); ++i) {
      if (after[i] == before[i]) continue;
      ++changed;
      const maze::Point p = run.grid().pointOf(i);
      ASSERT_TRUE(p.x >= area.left && p.x <= area.right && p.y >= area.top && p.y <= area.bottom)
          << "wrote (" << p.x << "," << p.y << ") outside the maze";
      if (run.phase() != Phase::Solving) continue;
      // The cursor stands where the move went: into the new route cell, or back from the tried
      // one to its neighbour.
      const int32_t dx = std::abs(run.cursor().x - p.x);
      const int32_t dy = std::abs(run.cursor().y - p.y);
      if (after[i] == Cell::Route) {
        ASSERT_EQ(dx + dy, 0) << "move " << moves;
      } else {
        ASSERT_EQ(after[i], Cell::Tried) << "move " << moves;
        ASSERT_EQ(dx + dy, 1) << "move " << moves;
      }
    }
    if (run.phase() == Phase::Solving) {
      ASSERT_EQ(changed, 1) << "move " << moves;
    }
    before = after;
  }
  EXPECT_GT(moves, 1);
  EXPECT_EQ(watched->run.cursor(), start) << "back at the start";
  EXPECT_EQ(cells(run.grid()), cells(once->run.grid()));
  EXPECT_EQ(hashBitmap(watched->painter.picture()), hashBitmap(once->painter.picture()));
}

INSTANTIATE_TEST_SUITE_P(All, WatchedSearchTest,
                         testing::Combine(testing::ValuesIn(allMethods()),
                                          testing::Values(GridSize{7, 7}, GridSize{13, 9},
                                                          GridSize{59, 37}),
                                          testing::Values(1u, 42u, 2718281828u)));

// Unanimated the search is one step, watched or not; a search under way finishes within the
// same call when the rest of the run goes at once.
TEST(WatchedSearchTest, TheRestAtOnceFinishesTheSearchInOneCall) {
  auto painted = paintedGrid(21, 15);
  const maze::Run& run = painted->run;
  painted->run.setWatchedSearch(true);
  painted->start(*maze::methodNamed("bou"), 3);
  while (run.phase() != Phase::Solving) painted->step();
  for (int i = 0; i < 5; ++i) painted->step();
  ASSERT_EQ(run.phase(), Phase::Solving);
  painted->run.end();
  EXPECT_EQ(run.phase(), Phase::Idle);
  for (const Cell v : cells(run.grid())) EXPECT_NE(v, Cell::Tried);
  const maze::Area a = maze::areaOf(run.grid(), *run.method());
  EXPECT_EQ(routeFault(run.grid(), a, {a.left, a.top}, {a.right, a.bottom}), "");
}

}  // namespace
