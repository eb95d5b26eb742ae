#include <gtest/gtest.h>

#include "tests/Support.h"

namespace {

TEST(AnaTest, StartPatternIsWallInsideAnOpenRingAndOneDugCell) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    auto maze = makeGrid(21, 15, seed);
    maze->mzAnaInit();
    EXPECT_EQ(maze->mzMode, mmAnaStep);
    const int32_t sx = maze->mzX;
    const int32_t sy = maze->mzY;
    EXPECT_TRUE(sx % 2 == 0 && sx >= 2 && sx <= 18 && sy % 2 == 0 && sy >= 2 && sy <= 12);
    for (int32_t y = 0; y < 15; ++y) {
      for (int32_t x = 0; x < 21; ++x) {
        const bool open = x == 0 || y == 0 || x == 20 || y == 14 || (x == sx && y == sy);
        ASSERT_EQ(maze->mzGet(x, y), open ? ceOpen : ceWall) << x << "," << y;
      }
    }
  }
}

// Each dig opens one new lattice cell and the cell between it and a dug one; the call after the
// last dig hands over to the solver and changes nothing.
TEST(AnaTest, EachCallDigsOneStretchUntilTheLatticeIsDug) {
  const struct { int32_t cols, rows; } grids[] = {{7, 7}, {21, 15}, {59, 37}};
  for (auto [cols, rows] : grids) {
    for (uint64_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(std::to_string(cols) + "x" + std::to_string(rows) + " seed " +
                   std::to_string(seed));
      auto maze = makeGrid(cols, rows, seed);
      maze->mzAnaInit();
      const int lattice = ((cols - 3) / 2) * ((rows - 3) / 2);
      int digs = 0;
      while (maze->mzMode == mmAnaStep) {
        const auto before = cells(*maze);
        maze->mzAnaStep();
        const auto after = cells(*maze);
        std::vector<std::pair<int32_t, int32_t>> opened;
        for (size_t i = 0; i < after.size(); ++i) {
          if (before[i] == after[i]) continue;
          ASSERT_EQ(before[i], ceWall);
          ASSERT_EQ(after[i], ceOpen);
          opened.emplace_back(static_cast<int32_t>(i) % cols, static_cast<int32_t>(i) / cols);
        }
        if (maze->mzMode == mmSolve) {
          EXPECT_TRUE(opened.empty()) << "the closing call digs nothing";
          break;
        }
        ++digs;
        ASSERT_EQ(opened.size(), 2u);
        const auto [ax, ay] = opened[0];
        const auto [bx, by] = opened[1];
        const bool aBetween = (ax % 2) != (ay % 2);
        const auto [mx, my] = aBetween ? opened[0] : opened[1];
        const auto [lx, ly] = aBetween ? opened[1] : opened[0];
        EXPECT_TRUE(lx % 2 == 0 && ly % 2 == 0) << "new cell " << lx << "," << ly;
        EXPECT_EQ(std::abs(ax - bx) + std::abs(ay - by), 1);
        EXPECT_EQ(maze->mzX, lx);
        EXPECT_EQ(maze->mzY, ly);
        // The far side of the opening is an already dug lattice cell.
        EXPECT_EQ(maze->mzGet(2 * mx - lx, 2 * my - ly), ceOpen);
        EXPECT_TRUE(lx >= 2 && lx <= cols - 3 && ly >= 2 && ly <= rows - 3);
      }
      EXPECT_EQ(digs, lattice - 1);
      EXPECT_EQ(maze->mzMode, mmSolve);
      EXPECT_EQ(maze->mzX, 2);
      EXPECT_EQ(maze->mzY, 2);
      EXPECT_EQ(maze->mzGoalX, cols - 3);
      EXPECT_EQ(maze->mzGoalY, rows - 3);
    }
  }
}

}  // namespace
