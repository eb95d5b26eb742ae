// Properties every method's finished maze must have, over method x grid x seed.
#include <gtest/gtest.h>

#include "tests/Support.h"

namespace {

using maze::Cell;
using maze::Phase;
using maze::Point;

class MethodRunTest : public testing::TestWithParam<MethodCase> {};

TEST_P(MethodRunTest, EndsInAPerfectMazeWhoseRedCellsAreTheOnePath) {
  const auto [method, grid, seed] = GetParam();
  SCOPED_TRACE(std::string(method->id) + " number " + std::to_string(seed));
  auto painted = paintedGrid(grid.cols, grid.rows);
  const maze::Run& run = painted->run;
  ASSERT_TRUE(painted->start(*method, seed));
  const StepCount steps = runCounted(*painted);
  EXPECT_EQ(steps.solving, 1);
  const maze::Area area = maze::areaOf(run.grid(), *method);
  EXPECT_EQ(run.cursor(), (Point{area.left, area.top}));
  EXPECT_EQ(run.goal(), (Point{area.right, area.bottom}));
  EXPECT_EQ(perfectionFault(run.grid(), area), "");
  EXPECT_EQ(routeFault(run.grid(), area, {area.left, area.top}, {area.right, area.bottom}), "");
  for (int32_t y = 0; y < grid.rows; ++y) {
    for (int32_t x = 0; x < grid.cols; ++x) {
      const bool inside = x >= area.left && x <= area.right && y >= area.top && y <= area.bottom;
      if (inside) continue;
      // Outside the maze: the hole-digger's open ring around its wall, else the border wall.
      const bool ring = x == 0 || y == 0 || x == grid.cols - 1 || y == grid.rows - 1;
      const Cell expected =
          (std::string_view(method->id) == "ana" && ring) ? Cell::Open : Cell::Wall;
      ASSERT_EQ(run.grid().at(x, y), expected) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(All, MethodRunTest,
                         testing::Combine(testing::ValuesIn(allMethods()),
                                          testing::Values(GridSize{7, 7}, GridSize{9, 7},
                                                          GridSize{7, 13}, GridSize{21, 15},
                                                          GridSize{59, 37}, GridSize{101, 61}),
                                          testing::Values(1u, 2u, 3u, 987654321u)));

// Starting another method mid-run leaves nothing of the old run behind.
TEST(MethodsTest, StartDuringAnotherRunRestartsCleanly) {
  const char* designed[] = {"bou", "ana", "kabe"};
  for (const char* first : designed) {
    for (const char* second : designed) {
      auto painted = paintedGrid(21, 15);
      const maze::Run& run = painted->run;
      painted->start(*maze::methodNamed(first), 5);
      for (int i = 0; i < 12; ++i) painted->step();
      painted->start(*maze::methodNamed(second), 5);
      SCOPED_TRACE(std::string(first) + " then " + second);
      EXPECT_EQ(run.phase(), Phase::Generating);
      EXPECT_EQ(run.method(), maze::methodNamed(second));
      int red = 0;
      for (const Cell v : cells(run.grid())) red += v == Cell::Growing || v == Cell::Route;
      EXPECT_EQ(red, std::string_view(second) == "kabe" ? 1 : 0);
      EXPECT_EQ(runCounted(*painted).solving, 1);
      EXPECT_EQ(perfectionFault(run.grid(), maze::areaOf(run.grid(), *run.method())), "");
    }
  }
}

}  // namespace

namespace {

// Without cells every read gives open: a run started there would never meet the walls that end
// it, and an instant one would hang the window. A grid too large for 32-bit indices has its size
// and no cells, as one whose storage could not be had.
TEST(MethodsTest, NoMethodStartsWithoutCellStorage) {
  maze::Run run;
  run.setRecording(false);
  run.layOut(65537, 65537);
  ASSERT_FALSE(run.grid().hasCells());
  for (const maze::Method& m : maze::methods()) {
    EXPECT_FALSE(run.start(m, 1)) << m.id;
    EXPECT_FALSE(run.hasRun()) << m.id;
    EXPECT_FALSE(run.step()) << m.id;
  }
}

}  // namespace
