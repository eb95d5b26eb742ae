#include <gtest/gtest.h>

#include <set>

#include "tests/Support.h"

namespace {

using maze::Cell;
using maze::Phase;
using XY = std::pair<int32_t, int32_t>;

const maze::Method& kabe() { return *maze::methodNamed("kabe"); }

std::set<XY> redCells(const maze::Grid& grid) {
  std::set<XY> red;
  for (int32_t y = 0; y < grid.rows(); ++y)
    for (int32_t x = 0; x < grid.cols(); ++x)
      if (grid.at(x, y) == Cell::Growing) red.insert({x, y});
  return red;
}

// Empty when the red cells form one simple path that ends at the tip.
std::string redWallFault(const maze::Run& run) {
  const auto red = redCells(run.grid());
  if (red.empty()) return "no red wall";
  const XY tip{run.cursor().x, run.cursor().y};
  if (!red.count(tip)) return "tip not red";
  size_t joins = 0;
  for (auto [x, y] : red) {
    const int degree = static_cast<int>(red.count({x + 1, y}) + red.count({x - 1, y}) +
                                        red.count({x, y + 1}) + red.count({x, y - 1}));
    if (degree > 2) return "red wall branches";
    if (XY{x, y} == tip && degree > 1) return "tip inside the wall";
    joins += static_cast<size_t>(degree);
  }
  if (joins / 2 != red.size() - 1) return "red cells are not one path";
  return "";
}

TEST(KabeTest, StartPatternIsAnOpenFieldWithOneRedCell) {
  auto painted = paintedGrid(21, 15);
  const maze::Run& run = painted->run;
  painted->start(kabe(), 4);
  EXPECT_EQ(run.phase(), Phase::Generating);
  for (int32_t y = 0; y < 15; ++y) {
    for (int32_t x = 0; x < 21; ++x) {
      const bool border = x == 0 || y == 0 || x == 20 || y == 14;
      const bool start = maze::Point{x, y} == run.cursor();
      ASSERT_EQ(run.grid().at(x, y), border  ? Cell::Wall
                                     : start ? Cell::Growing
                                             : Cell::Open)
          << x << "," << y;
    }
  }
  EXPECT_TRUE(run.cursor().x % 2 == 0 && run.cursor().y % 2 == 0);
}

// After every step: one red wall, a simple path ending at the tip; a step either extends it by
// two cells or makes it permanent and starts the next wall as a single red cell.
TEST(KabeTest, EveryStepExtendsTheRedWallOrConnectsIt) {
  const struct { int32_t cols, rows; } grids[] = {{7, 7}, {11, 9}, {21, 15}, {59, 37}};
  const Cell red = Cell::Growing;
  for (auto [cols, rows] : grids) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
      SCOPED_TRACE(std::to_string(cols) + "x" + std::to_string(rows) + " seed " +
                   std::to_string(seed));
      auto painted = paintedGrid(cols, rows);
      const maze::Run& run = painted->run;
      painted->start(kabe(), seed);
      while (run.phase() == Phase::Generating) {
        const auto before = cells(run.grid());
        const size_t redBefore = redCells(run.grid()).size();
        painted->step();
        const auto after = cells(run.grid());
        for (int32_t y = 1; y < rows; y += 2)
          for (int32_t x = 1; x < cols; x += 2) ASSERT_EQ(run.grid().at(x, y), Cell::Open);
        if (run.phase() == Phase::Solving) {
          EXPECT_TRUE(redCells(run.grid()).empty());
          break;
        }
        ASSERT_EQ(redWallFault(run), "");
        const size_t redAfter = redCells(run.grid()).size();
        if (redAfter == 1) {
          // Connected (or abandoned and then connected): nothing red but the new start.
          for (size_t i = 0; i < after.size(); ++i) {
            if (before[i] == red) {
              ASSERT_NE(after[i], red) << "old red survived";
            }
          }
        } else {
          ASSERT_TRUE(redAfter == redBefore + 2 || redAfter == 3)
              << redBefore << " -> " << redAfter;
        }
      }
      EXPECT_EQ(run.phase(), Phase::Solving);
    }
  }
}

bool tipBoxedIn(const maze::Run& run) {
  const maze::Point t = run.cursor();
  const maze::Grid& g = run.grid();
  return g.at(t.x - 2, t.y) == Cell::Growing && g.at(t.x + 2, t.y) == Cell::Growing &&
         g.at(t.x, t.y - 2) == Cell::Growing && g.at(t.x, t.y + 2) == Cell::Growing;
}

int count(const maze::Grid& grid, Cell kind) {
  int n = 0;
  for (const Cell v : cells(grid)) n += v == kind;
  return n;
}

// A tip boxed in on all four sides by its own wall: the next step throws that wall away, starts
// afresh and extends or connects once from the new start.
TEST(KabeTest, BoxedInTipAbandonsItsWallAndStartsAfresh) {
  int boxedIn = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto painted = paintedGrid(31, 21);
    const maze::Run& run = painted->run;
    painted->start(kabe(), seed);
    while (run.phase() == Phase::Generating) {
      if (!tipBoxedIn(run)) {
        painted->step();
        continue;
      }
      ++boxedIn;
      const int solidBefore = count(run.grid(), Cell::Wall);
      painted->step();
      ASSERT_EQ(run.phase(), Phase::Generating);
      const int red = count(run.grid(), Cell::Growing);
      const int solidAfter = count(run.grid(), Cell::Wall);
      // Extended: the new start and two red cells. Connected: start and bar now wall, and the
      // next wall's single red start.
      const bool extended = red == 3 && solidAfter == solidBefore;
      const bool connected = red == 1 && solidAfter == solidBefore + 2;
      ASSERT_TRUE(extended || connected)
          << red << " red, " << solidAfter - solidBefore << " new walls";
      ASSERT_EQ(redWallFault(run), "");
    }
  }
  EXPECT_GT(boxedIn, 0) << "no run boxed its tip in; pick other seeds";
}

}  // namespace
