#include <gtest/gtest.h>

#include "tests/Support.h"

namespace {

using maze::Cell;
using maze::Phase;
using maze::Point;

const maze::Method& ana() { return *maze::methodNamed("ana"); }

TEST(AnaTest, StartPatternIsWallInsideAnOpenRingAndOneDugCell) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    auto painted = paintedGrid(21, 15);
    painted->start(ana(), seed);
    EXPECT_EQ(painted->run.phase(), Phase::Generating);
    const Point s = painted->run.cursor();
    EXPECT_TRUE(s.x % 2 == 0 && s.x >= 2 && s.x <= 18 && s.y % 2 == 0 && s.y >= 2 && s.y <= 12);
    for (int32_t y = 0; y < 15; ++y) {
      for (int32_t x = 0; x < 21; ++x) {
        const bool open = x == 0 || y == 0 || x == 20 || y == 14 || Point{x, y} == s;
        ASSERT_EQ(painted->run.grid().at(x, y), open ? Cell::Open : Cell::Wall) << x << "," << y;
      }
    }
  }
}

// Each dig opens one new lattice cell and the cell between it and a dug one; the step after the
// last dig hands over to the search and changes nothing.
TEST(AnaTest, EachStepDigsOneStretchUntilTheLatticeIsDug) {
  const struct { int32_t cols, rows; } grids[] = {{7, 7}, {21, 15}, {59, 37}};
  for (auto [cols, rows] : grids) {
    for (uint64_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(std::to_string(cols) + "x" + std::to_string(rows) + " seed " +
                   std::to_string(seed));
      auto painted = paintedGrid(cols, rows);
      const maze::Run& run = painted->run;
      painted->start(ana(), seed);
      const int lattice = ((cols - 3) / 2) * ((rows - 3) / 2);
      int digs = 0;
      while (run.phase() == Phase::Generating) {
        const auto before = cells(run.grid());
        painted->step();
        const auto after = cells(run.grid());
        std::vector<Point> opened;
        for (size_t i = 0; i < after.size(); ++i) {
          if (before[i] == after[i]) continue;
          ASSERT_EQ(before[i], Cell::Wall);
          ASSERT_EQ(after[i], Cell::Open);
          opened.push_back(run.grid().pointOf(i));
        }
        if (run.phase() == Phase::Solving) {
          EXPECT_TRUE(opened.empty()) << "the closing step digs nothing";
          break;
        }
        ++digs;
        ASSERT_EQ(opened.size(), 2u);
        const bool aBetween = (opened[0].x % 2) != (opened[0].y % 2);
        const Point between = aBetween ? opened[0] : opened[1];
        const Point dug = aBetween ? opened[1] : opened[0];
        EXPECT_TRUE(dug.x % 2 == 0 && dug.y % 2 == 0) << "new cell " << dug.x << "," << dug.y;
        EXPECT_EQ(std::abs(opened[0].x - opened[1].x) + std::abs(opened[0].y - opened[1].y), 1);
        EXPECT_EQ(run.cursor(), dug);
        // The far side of the opening is an already dug lattice cell.
        EXPECT_EQ(run.grid().at(2 * between.x - dug.x, 2 * between.y - dug.y), Cell::Open);
        EXPECT_TRUE(dug.x >= 2 && dug.x <= cols - 3 && dug.y >= 2 && dug.y <= rows - 3);
      }
      EXPECT_EQ(digs, lattice - 1);
      EXPECT_EQ(run.phase(), Phase::Solving);
      EXPECT_EQ(run.cursor(), (Point{2, 2}));
      EXPECT_EQ(run.goal(), (Point{cols - 3, rows - 3}));
    }
  }
}

}  // namespace
