#include <gtest/gtest.h>

#include "tests/Support.h"

namespace {

struct Grid {
  int32_t cols, rows;
};

class BouRunTest : public testing::TestWithParam<std::tuple<Grid, uint64_t>> {};

TEST_P(BouRunTest, EndsInAPerfectMazeWithItsRoute) {
  const auto [grid, seed] = GetParam();
  SCOPED_TRACE("seed " + std::to_string(seed));
  auto maze = makeGrid(grid.cols, grid.rows, seed);
  const TRunCount run = runMethod(*maze, mmBouStart);
  EXPECT_EQ(run.starts, 1);
  EXPECT_EQ(run.steps, ((grid.cols - 3) / 2) * ((grid.rows - 3) / 2))
      << "one call per inner pillar";
  EXPECT_EQ(run.solves, 1);
  EXPECT_EQ(maze->mzX, 1);
  EXPECT_EQ(maze->mzY, 1);
  EXPECT_EQ(maze->mzGoalX, grid.cols - 2);
  EXPECT_EQ(maze->mzGoalY, grid.rows - 2);
  const TArea area = mazeArea(*maze, mmBouStart);
  EXPECT_EQ(perfectionFault(*maze, area), "");
  EXPECT_EQ(routeFault(*maze, area, 1, 1, grid.cols - 2, grid.rows - 2), "");
}

INSTANTIATE_TEST_SUITE_P(Grids, BouRunTest,
                         testing::Combine(testing::Values(Grid{7, 7}, Grid{9, 7}, Grid{7, 11},
                                                          Grid{13, 9}, Grid{59, 37}, Grid{101, 61}),
                                          testing::Values(1u, 2u, 3u, 1234567u)));

TEST(BouTest, StartPatternIsPillarsInsideAWalledBorder) {
  auto maze = makeGrid(59, 37);
  maze->mzBouInit();
  EXPECT_EQ(maze->mzMode, mmBouStep);
  EXPECT_EQ(maze->mzX, 2);
  EXPECT_EQ(maze->mzY, 2);
  for (int32_t y = 0; y < 37; ++y) {
    for (int32_t x = 0; x < 59; ++x) {
      const bool wall = x == 0 || y == 0 || x == 58 || y == 36 || (x % 2 == 0 && y % 2 == 0);
      ASSERT_EQ(maze->mzGet(x, y), wall ? ceWall : ceOpen) << x << "," << y;
    }
  }
}

// Every step topples one bar next to its pillar, up only from the first pillar row.
TEST(BouTest, EachStepTopplesOneBarFromItsPillar) {
  for (uint64_t seed : {1u, 5u, 9u, 77u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto maze = makeGrid(21, 15, seed);
    maze->mzBouInit();
    while (maze->mzMode == mmBouStep) {
      const int32_t px = maze->mzX;
      const int32_t py = maze->mzY;
      const auto before = cells(*maze);
      maze->mzBouStep();
      const auto after = cells(*maze);
      int changed = 0;
      for (size_t i = 0; i < after.size(); ++i) {
        if (before[i] == after[i]) continue;
        ++changed;
        const int32_t x = static_cast<int32_t>(i % 21);
        const int32_t y = static_cast<int32_t>(i / 21);
        EXPECT_EQ(before[i], ceOpen);
        EXPECT_EQ(after[i], ceWall);
        EXPECT_EQ(std::abs(x - px) + std::abs(y - py), 1)
            << "bar not next to pillar " << px << "," << py;
        if (y < py) {
          EXPECT_EQ(py, 2) << "pillar " << px << "," << py << " toppled up";
        }
      }
      ASSERT_EQ(changed, 1);
    }
    EXPECT_EQ(maze->mzMode, mmSolve);
  }
}

TEST(BouTest, BoardsUnder7x7AreRefusedWithoutPainting) {
  for (auto [cols, rows] : {std::pair{5, 37}, {59, 5}, {3, 3}}) {
    auto maze = makeGrid(cols, rows);
    maze->Board.Picture.takeDirty();
    maze->mzMode = mmBouStart;
    maze->mzBouInit();
    EXPECT_EQ(maze->mzMode, mmIdle);
    EXPECT_TRUE(maze->Board.Picture.takeDirty().empty());
  }
}

}  // namespace
