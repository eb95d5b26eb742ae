#include <gtest/gtest.h>

#include "maze/Solver.h"
#include "tests/Support.h"

namespace {

using maze::Cell;

// A grid of cols x rows cells: the border ring walls, and every cell inside for which wall says
// so.
template <class Wall>
std::unique_ptr<maze::Grid> drawGrid(int32_t cols, int32_t rows, Wall wall) {
  auto grid = std::make_unique<maze::Grid>();
  grid->reset(cols, rows);
  for (int32_t y = 0; y < rows; ++y)
    for (int32_t x = 0; x < cols; ++x)
      grid->set(x, y,
                (x == 0 || y == 0 || x == cols - 1 || y == rows - 1 || wall(x, y)) ? Cell::Wall
                                                                                   : Cell::Open);
  return grid;
}

// A hand-made 9x7 grid: open corridors, the goal walled off.
TEST(SolverTest, UnreachableGoalEndsWithEveryCellOpenAgain) {
  auto grid = drawGrid(9, 7, [](int32_t x, int32_t) { return x == 5; });
  const auto before = cells(*grid);
  maze::makeDepthFirst(*grid, {1, 1}, {7, 5})->solve();
  EXPECT_EQ(cells(*grid), before);
  // One move at a time, the same.
  const auto search = maze::makeDepthFirst(*grid, {1, 1}, {7, 5});
  for (int moves = 0; !search->step(); ++moves) ASSERT_LT(moves, 10000);
  EXPECT_EQ(cells(*grid), before);
  EXPECT_EQ(search->cursor(), (maze::Point{1, 1})) << "back at the start when it ends";
}

// The search tries right first and never leaves the grid through the border it walls.
TEST(SolverTest, PaintsTheRouteAndTheStartOfAnOpenField) {
  auto grid = drawGrid(7, 7, [](int32_t, int32_t) { return false; });
  maze::makeDepthFirst(*grid, {1, 1}, {5, 5})->solve();
  // Right along the top row, then down the right column.
  for (int32_t y = 1; y <= 5; ++y) {
    for (int32_t x = 1; x <= 5; ++x) {
      const bool route = y == 1 || x == 5;
      EXPECT_EQ(grid->at(x, y), route ? Cell::Route : Cell::Open) << x << "," << y;
    }
  }
}

}  // namespace
