#include <gtest/gtest.h>

#include <set>

#include "tests/Support.h"

namespace {

using Cell = std::pair<int32_t, int32_t>;

std::set<Cell> redCells(const TMaze& maze) {
  std::set<Cell> red;
  for (int32_t y = 0; y < maze.mzRows; ++y)
    for (int32_t x = 0; x < maze.mzCols; ++x)
      if (maze.mzGet(x, y) == ceGrowing) red.insert({x, y});
  return red;
}

// Empty when the red cells form one simple path that ends at the tip.
std::string redWallFault(const TMaze& maze) {
  const auto red = redCells(maze);
  if (red.empty()) return "no red wall";
  const Cell tip{maze.mzX, maze.mzY};
  if (!red.count(tip)) return "tip not red";
  size_t joins = 0;
  for (auto [x, y] : red) {
    const int degree = static_cast<int>(red.count({x + 1, y}) + red.count({x - 1, y}) +
                                        red.count({x, y + 1}) + red.count({x, y - 1}));
    if (degree > 2) return "red wall branches";
    if (Cell{x, y} == tip && degree > 1) return "tip inside the wall";
    joins += static_cast<size_t>(degree);
  }
  if (joins / 2 != red.size() - 1) return "red cells are not one path";
  return "";
}

TEST(KabeTest, StartPatternIsAnOpenFieldWithOneRedCell) {
  auto maze = makeGrid(21, 15, 4);
  maze->mzKabeInit();
  EXPECT_EQ(maze->mzMode, mmKabeStep);
  for (int32_t y = 0; y < 15; ++y) {
    for (int32_t x = 0; x < 21; ++x) {
      const bool border = x == 0 || y == 0 || x == 20 || y == 14;
      const bool start = x == maze->mzX && y == maze->mzY;
      ASSERT_EQ(maze->mzGet(x, y), border ? ceWall : start ? ceGrowing : ceOpen) << x << "," << y;
    }
  }
  EXPECT_TRUE(maze->mzX % 2 == 0 && maze->mzY % 2 == 0);
}

// After every call: one red wall, a simple path ending at the tip; a call either extends it by
// two cells or makes it permanent and starts the next wall as a single red cell.
TEST(KabeTest, EveryCallExtendsTheRedWallOrConnectsIt) {
  const struct { int32_t cols, rows; } grids[] = {{7, 7}, {11, 9}, {21, 15}, {59, 37}};
  for (auto [cols, rows] : grids) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
      SCOPED_TRACE(std::to_string(cols) + "x" + std::to_string(rows) + " seed " +
                   std::to_string(seed));
      auto maze = makeGrid(cols, rows, seed);
      maze->mzKabeInit();
      while (maze->mzMode == mmKabeStep) {
        const auto before = cells(*maze);
        const size_t redBefore = redCells(*maze).size();
        maze->mzKabeStep();
        const auto after = cells(*maze);
        for (int32_t y = 1; y < rows; y += 2)
          for (int32_t x = 1; x < cols; x += 2) ASSERT_EQ(maze->mzGet(x, y), ceOpen);
        if (maze->mzMode == mmSolve) {
          EXPECT_TRUE(redCells(*maze).empty());
          break;
        }
        ASSERT_EQ(redWallFault(*maze), "");
        const size_t redAfter = redCells(*maze).size();
        if (redAfter == 1) {
          // Connected (or abandoned and then connected): nothing red but the new start.
          for (size_t i = 0; i < after.size(); ++i) {
            if (before[i] == ceGrowing) {
              ASSERT_NE(after[i], ceGrowing) << "old red survived";
            }
          }
        } else {
          ASSERT_TRUE(redAfter == redBefore + 2 || redAfter == 3)
              << redBefore << " -> " << redAfter;
        }
      }
      EXPECT_EQ(maze->mzMode, mmSolve);
    }
  }
}

bool tipBoxedIn(const TMaze& maze) {
  return maze.mzGet(maze.mzX - 2, maze.mzY) == ceGrowing &&
         maze.mzGet(maze.mzX + 2, maze.mzY) == ceGrowing &&
         maze.mzGet(maze.mzX, maze.mzY - 2) == ceGrowing &&
         maze.mzGet(maze.mzX, maze.mzY + 2) == ceGrowing;
}

int solidCells(const TMaze& maze) {
  int solid = 0;
  for (int32_t v : cells(maze)) solid += v == ceWall;
  return solid;
}

// A tip boxed in on all four sides by its own wall: the next call throws that wall away, starts
// afresh and extends or connects once from the new start.
TEST(KabeTest, BoxedInTipAbandonsItsWallAndStartsAfresh) {
  int boxedIn = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto maze = makeGrid(31, 21, seed);
    maze->mzKabeInit();
    while (maze->mzMode == mmKabeStep) {
      if (!tipBoxedIn(*maze)) {
        maze->mzKabeStep();
        continue;
      }
      ++boxedIn;
      const int solidBefore = solidCells(*maze);
      maze->mzKabeStep();
      ASSERT_EQ(maze->mzMode, mmKabeStep);
      int red = 0;
      for (int32_t v : cells(*maze)) red += v == ceGrowing;
      const int solidAfter = solidCells(*maze);
      // Extended: the new start and two red cells. Connected: start and bar now wall, and the
      // next wall's single red start.
      const bool extended = red == 3 && solidAfter == solidBefore;
      const bool connected = red == 1 && solidAfter == solidBefore + 2;
      ASSERT_TRUE(extended || connected)
          << red << " red, " << solidAfter - solidBefore << " new walls";
      ASSERT_EQ(redWallFault(*maze), "");
    }
  }
  EXPECT_GT(boxedIn, 0) << "no run boxed its tip in; pick other seeds";
}

}  // namespace
