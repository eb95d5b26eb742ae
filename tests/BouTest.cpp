#include <gtest/gtest.h>

#include "tests/Support.h"

namespace {

using maze::Cell;
using maze::Phase;
using maze::Point;

const maze::Method& bou() { return *maze::methodNamed("bou"); }

class BouRunTest : public testing::TestWithParam<std::tuple<GridSize, uint64_t>> {};

TEST_P(BouRunTest, EndsInAPerfectMazeWithItsRoute) {
  const auto [grid, seed] = GetParam();
  SCOPED_TRACE("seed " + std::to_string(seed));
  auto painted = paintedGrid(grid.cols, grid.rows);
  ASSERT_TRUE(painted->start(bou(), seed));
  const StepCount run = runCounted(*painted);
  EXPECT_EQ(run.generating, ((grid.cols - 3) / 2) * ((grid.rows - 3) / 2))
      << "one step per inner pillar";
  EXPECT_EQ(run.solving, 1);
  EXPECT_EQ(painted->run.cursor(), (Point{1, 1}));
  EXPECT_EQ(painted->run.goal(), (Point{grid.cols - 2, grid.rows - 2}));
  const maze::Area area = maze::areaOf(painted->run.grid(), bou());
  EXPECT_EQ(perfectionFault(painted->run.grid(), area), "");
  EXPECT_EQ(routeFault(painted->run.grid(), area, {1, 1}, {grid.cols - 2, grid.rows - 2}), "");
}

INSTANTIATE_TEST_SUITE_P(Grids, BouRunTest,
                         testing::Combine(testing::Values(GridSize{7, 7}, GridSize{9, 7},
                                                          GridSize{7, 11}, GridSize{13, 9},
                                                          GridSize{59, 37}, GridSize{101, 61}),
                                          testing::Values(1u, 2u, 3u, 1234567u)));

TEST(BouTest, StartPatternIsPillarsInsideAWalledBorder) {
  auto painted = paintedGrid(59, 37);
  painted->start(bou(), 1);
  EXPECT_EQ(painted->run.phase(), Phase::Generating);
  EXPECT_EQ(painted->run.cursor(), (Point{2, 2}));
  for (int32_t y = 0; y < 37; ++y) {
    for (int32_t x = 0; x < 59; ++x) {
      const bool wall = x == 0 || y == 0 || x == 58 || y == 36 || (x % 2 == 0 && y % 2 == 0);
      ASSERT_EQ(painted->run.grid().at(x, y), wall ? Cell::Wall : Cell::Open) << x << "," << y;
    }
  }
}

// Every step topples one bar next to its pillar, up only from the first pillar row.
TEST(BouTest, EachStepTopplesOneBarFromItsPillar) {
  for (uint64_t seed : {1u, 5u, 9u, 77u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto painted = paintedGrid(21, 15);
    painted->start(bou(), seed);
    while (painted->run.phase() == Phase::Generating) {
      const Point pillar = painted->run.cursor();
      const auto before = cells(painted->run.grid());
      painted->step();
      const auto after = cells(painted->run.grid());
      int changed = 0;
      for (size_t i = 0; i < after.size(); ++i) {
        if (before[i] == after[i]) continue;
        ++changed;
        const int32_t x = static_cast<int32_t>(i % 21);
        const int32_t y = static_cast<int32_t>(i / 21);
        EXPECT_EQ(before[i], Cell::Open);
        EXPECT_EQ(after[i], Cell::Wall);
        EXPECT_EQ(std::abs(x - pillar.x) + std::abs(y - pillar.y), 1)
            << "bar not next to pillar " << pillar.x << "," << pillar.y;
        if (y < pillar.y) {
          EXPECT_EQ(pillar.y, 2) << "pillar " << pillar.x << "," << pillar.y << " toppled up";
        }
      }
      ASSERT_EQ(changed, 1);
    }
    EXPECT_EQ(painted->run.phase(), Phase::Solving);
  }
}

TEST(BouTest, BoardsUnder7x7AreRefusedWithoutPainting) {
  for (auto [cols, rows] : {std::pair{5, 37}, {59, 5}, {3, 3}}) {
    auto painted = paintedGrid(cols, rows);
    painted->painter.picture().takeDirty();
    EXPECT_FALSE(painted->start(bou(), 1));
    EXPECT_EQ(painted->run.phase(), Phase::Idle);
    EXPECT_TRUE(painted->painter.picture().takeDirty().empty());
  }
}

}  // namespace
