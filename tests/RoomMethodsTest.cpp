// The methods that work on rooms: what each one's rule makes of the maze, checked on real runs,
// step by step where the rule is about a step.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>

#include "tests/Support.h"

namespace {

using maze::Cell;
using maze::Phase;

struct TCase {
  int32_t cols, rows;
  uint64_t number;
};
const TCase kCases[] = {{7, 7, 1}, {9, 13, 2}, {21, 15, 3}, {15, 9, 987654321}, {41, 29, 4242}};

std::string caseName(const char* id, const TCase& c) {
  return std::string(id) + " " + std::to_string(c.cols) + "x" + std::to_string(c.rows) +
         " number " + std::to_string(c.number);
}

// Room (i, j) is cell (2i + 1, 2j + 1); the route counts as open.
struct TRooms {
  const maze::Grid& grid;
  int32_t cols = (grid.cols() - 1) / 2;
  int32_t rows = (grid.rows() - 1) / 2;

  int32_t count() const { return cols * rows; }
  int32_t index(int32_t i, int32_t j) const { return i + j * cols; }
  bool open(int32_t x, int32_t y) const {
    const Cell v = grid.at(x, y);
    return v == Cell::Open || v == Cell::Route;
  }
  bool room(int32_t i, int32_t j) const { return open(2 * i + 1, 2 * j + 1); }
  bool east(int32_t i, int32_t j) const { return open(2 * i + 2, 2 * j + 1); }
  bool south(int32_t i, int32_t j) const { return open(2 * i + 1, 2 * j + 2); }
  // Open cells between two rooms.
  int32_t openWalls() const {
    int32_t n = 0;
    for (int32_t j = 0; j < rows; ++j)
      for (int32_t i = 0; i < cols; ++i)
        n += (i + 1 < cols && east(i, j)) + (j + 1 < rows && south(i, j));
    return n;
  }
};

// Sets of rooms for the checks, apart from the program's own.
struct TSets {
  std::vector<int32_t> up;
  explicit TSets(int32_t n) : up(static_cast<size_t>(n)) { std::iota(up.begin(), up.end(), 0); }
  int32_t find(int32_t x) {
    while (up[x] != x) x = up[x] = up[up[x]];
    return x;
  }
  void join(int32_t a, int32_t b) { up[find(a)] = find(b); }
  // Sets among the rooms the filter passes.
  template <class Filter>
  size_t distinct(int32_t n, Filter pass) {
    std::set<int32_t> roots;
    for (int32_t r = 0; r < n; ++r)
      if (pass(r)) roots.insert(find(r));
    return roots.size();
  }
};

// The rooms joined by the open walls; with only is a room that may be joined at all.
template <class Only>
TSets joinedRooms(const TRooms& g, Only only) {
  TSets sets(g.count());
  for (int32_t j = 0; j < g.rows; ++j) {
    for (int32_t i = 0; i < g.cols; ++i) {
      if (i + 1 < g.cols && g.east(i, j) && only(i, j) && only(i + 1, j))
        sets.join(g.index(i, j), g.index(i + 1, j));
      if (j + 1 < g.rows && g.south(i, j) && only(i, j) && only(i, j + 1))
        sets.join(g.index(i, j), g.index(i, j + 1));
    }
  }
  return sets;
}

// Starts the method and runs it one step at a time until it hands over to the search, calling
// check(step, cells before the step) after each.
template <class Check>
void eachStep(PaintedRun& painted, const char* id, uint64_t number, Check check) {
  const maze::Run& run = painted.run;
  const maze::Grid& grid = run.grid();
  painted.start(*maze::methodNamed(id), number);
  const int64_t bound = 4LL * grid.cols() * grid.rows();
  for (int64_t step = 1; run.phase() != Phase::Solving; ++step) {
    ASSERT_LE(step, bound) << "the run does not end";
    ASSERT_NE(run.phase(), Phase::Idle);
    const auto before = cells(grid);
    painted.step();
    const maze::Point c = run.cursor();
    ASSERT_TRUE(c.x >= 0 && c.y >= 0 && c.x < grid.cols() && c.y < grid.rows())
        << "cursor off the grid after step " << step;
    check(step, before);
    if (testing::Test::HasFatalFailure()) return;
  }
}

// Both Prims grow one tree: every step adds exactly one room, through exactly one wall, and the
// red rooms are exactly those outside the tree next to it.
class TreeGrowthTest : public testing::TestWithParam<std::tuple<const char*, TCase>> {};

TEST_P(TreeGrowthTest, EveryStepJoinsOneRoomAndTheFrontierIsRed) {
  // Named apart rather than bound: a lambda below uses them.
  const char* id = std::get<0>(GetParam());
  const TCase c = std::get<1>(GetParam());
  SCOPED_TRACE(caseName(id, c));
  auto painted = paintedGrid(c.cols, c.rows);
  const maze::Run& run = painted->run;
  const TRooms g{run.grid()};
  eachStep(*painted, id, c.number, [&](int64_t step, const std::vector<Cell>& before) {
    const auto inTree = [&](int32_t i, int32_t j) {
      return run.grid().at(2 * i + 1, 2 * j + 1) == Cell::Open;
    };
    int32_t tree = 0;
    for (int32_t j = 0; j < g.rows; ++j) {
      for (int32_t i = 0; i < g.cols; ++i) {
        tree += inTree(i, j);
        bool nextToTree = false;
        for (auto [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int32_t ni = i + di;
          const int32_t nj = j + dj;
          nextToTree |= ni >= 0 && nj >= 0 && ni < g.cols && nj < g.rows && inTree(ni, nj);
        }
        const int32_t x = 2 * i + 1;
        const int32_t y = 2 * j + 1;
        ASSERT_EQ(run.grid().at(x, y) == Cell::Growing, !inTree(i, j) && nextToTree)
            << "room " << x << "," << y << " after step " << step;
        if (inTree(i, j) && before[x + y * c.cols] != Cell::Open && run.phase() != Phase::Solving) {
          ASSERT_EQ(run.cursor(), (maze::Point{x, y})) << "cursor not on the room that joined";
        }
      }
    }
    ASSERT_EQ(tree, step + 1) << "rooms in the tree after step " << step;
    ASSERT_EQ(g.openWalls(), tree - 1) << "walls opened after step " << step;
    TSets sets = joinedRooms(g, inTree);
    ASSERT_EQ(sets.distinct(g.count(), [&](int32_t r) { return inTree(r % g.cols, r / g.cols); }),
              1u)
        << "the tree falls apart after step " << step;
  });
}

INSTANTIATE_TEST_SUITE_P(Prims, TreeGrowthTest,
                         testing::Combine(testing::Values("prim", "simple-prim"),
                                          testing::ValuesIn(kCases)));

// Kruskal's: each step opens one wall, only ever between two sets, so the sets always number the
// rooms less the walls opened; the run takes rooms - 1 steps.
TEST(KruskalTest, EachStepOpensOneWallBetweenTwoSets) {
  for (const TCase& c : kCases) {
    SCOPED_TRACE(caseName("kruskal", c));
    auto painted = paintedGrid(c.cols, c.rows);
    const maze::Run& run = painted->run;
    const TRooms g{run.grid()};
    int64_t steps = 0;
    eachStep(*painted, "kruskal", c.number, [&](int64_t step, const std::vector<Cell>& before) {
      steps = step;
      const auto after = cells(run.grid());
      std::vector<size_t> changed;
      for (size_t i = 0; i < after.size(); ++i)
        if (after[i] != before[i]) changed.push_back(i);
      ASSERT_EQ(changed.size(), 1u) << "cells changed by step " << step;
      const auto x = static_cast<int32_t>(changed[0]) % c.cols;
      const auto y = static_cast<int32_t>(changed[0]) / c.cols;
      ASSERT_TRUE((x + y) % 2 == 1 && x > 0 && y > 0 && x < c.cols - 1 && y < c.rows - 1)
          << "step " << step << " opened (" << x << "," << y << "), not a wall between rooms";
      if (run.phase() != Phase::Solving) {
        ASSERT_EQ(run.cursor(), (maze::Point{x, y})) << "cursor not on the opened wall";
      }
      TSets sets = joinedRooms(g, [](int32_t, int32_t) { return true; });
      ASSERT_EQ(sets.distinct(g.count(), [](int32_t) { return true; }),
                static_cast<size_t>(g.count() - step))
          << "after step " << step;
    });
    EXPECT_EQ(steps, g.count() - 1);
    EXPECT_EQ(g.openWalls(), g.count() - 1);
  }
}

// Eller's works row by row and never leaves a set behind: cut the maze below any row, and every
// part of what is above still reaches that row. Each step writes only in its row and the next.
TEST(EllerTest, RowByRowEveryPartAboveReachesTheRowItWasCutBelow) {
  for (const TCase& c : kCases) {
    SCOPED_TRACE(caseName("eller", c));
    auto painted = paintedGrid(c.cols, c.rows);
    const maze::Run& run = painted->run;
    int32_t row = 1;
    eachStep(*painted, "eller", c.number, [&](int64_t step, const std::vector<Cell>& before) {
      if (run.phase() != Phase::Solving) {
        ASSERT_GE(run.cursor().y, row) << "went back up at step " << step;
        row = run.cursor().y;
      }
      const auto after = cells(run.grid());
      for (size_t i = 0; i < after.size(); ++i) {
        const auto y = static_cast<int32_t>(i) / c.cols;
        if (after[i] != before[i]) {
          ASSERT_TRUE(y >= row && y <= row + 2) << "wrote row " << y << " at step " << step;
        }
      }
    });
    const TRooms g{run.grid()};
    for (int32_t cut = 0; cut < g.rows; ++cut) {
      TSets sets = joinedRooms(g, [cut](int32_t, int32_t j) { return j <= cut; });
      const size_t above = sets.distinct(g.count(), [&](int32_t r) { return r / g.cols <= cut; });
      const size_t inRow = sets.distinct(g.count(), [&](int32_t r) { return r / g.cols == cut; });
      EXPECT_EQ(above, inRow) << "cut below row " << cut;
    }
  }
}

// Sidewinder's: the top row is one corridor, and every run of rooms joined east-west in a later
// row opens north exactly once. One room per step, in reading order.
TEST(SidewinderTest, TopCorridorAndOneOpeningNorthPerRun) {
  for (const TCase& c : kCases) {
    SCOPED_TRACE(caseName("sidewinder", c));
    auto painted = paintedGrid(c.cols, c.rows);
    const maze::Run& run = painted->run;
    const TRooms g{run.grid()};
    eachStep(*painted, "sidewinder", c.number, [&](int64_t step, const std::vector<Cell>&) {
      const int64_t room = step - 1;
      if (run.phase() == Phase::Solving) return;
      ASSERT_EQ(run.cursor().x, 2 * (room % g.cols) + 1) << "step " << step;
      ASSERT_EQ(run.cursor().y, 2 * (room / g.cols) + 1) << "step " << step;
    });
    for (int32_t i = 0; i + 1 < g.cols; ++i) EXPECT_TRUE(g.east(i, 0)) << "top row at " << i;
    for (int32_t j = 1; j < g.rows; ++j) {
      int32_t north = 0;
      for (int32_t i = 0; i < g.cols; ++i) {
        north += g.south(i, j - 1);
        if (i + 1 < g.cols && g.east(i, j)) continue;
        EXPECT_EQ(north, 1) << "run ending at room " << i << " of row " << j;
        north = 0;
      }
    }
  }
}

// Empty when the cells one step turned to wall are one straight wall along an even line, across
// a chamber from wall to wall, with exactly one gap at a room.
std::string dividingWallFault(const maze::Grid& grid, const std::vector<Cell>& before) {
  const auto after = cells(grid);
  std::vector<std::pair<int32_t, int32_t>> added;
  for (size_t i = 0; i < after.size(); ++i) {
    if (after[i] == before[i]) continue;
    if (before[i] != Cell::Open || after[i] != Cell::Wall)
      return "a cell changed other than to wall";
    added.emplace_back(static_cast<int32_t>(i) % grid.cols(),
                       static_cast<int32_t>(i) / grid.cols());
  }
  if (added.empty()) return "no wall";
  const bool down = std::all_of(added.begin(), added.end(),
                                [&](auto cell) { return cell.first == added[0].first; });
  const bool across = std::all_of(added.begin(), added.end(),
                                  [&](auto cell) { return cell.second == added[0].second; });
  if (!down && !across) return "not straight";
  const int32_t line = down ? added[0].first : added[0].second;
  if (line % 2 != 0) return "on an odd line";
  const auto at = [&](int32_t t) {
    return static_cast<size_t>(down ? line + t * grid.cols() : t + line * grid.cols());
  };
  const auto along = [down](auto cell) { return down ? cell.second : cell.first; };
  int32_t lo = along(added.front());
  int32_t hi = along(added.back());
  while (before[at(lo - 1)] != Cell::Wall) --lo;
  while (before[at(hi + 1)] != Cell::Wall) ++hi;
  int32_t gaps = 0;
  for (int32_t t = lo; t <= hi; ++t) {
    if (before[at(t)] == Cell::Wall) return "crosses a wall";
    if (after[at(t)] == Cell::Open) {
      ++gaps;
      if (t % 2 == 0) return "gap not at a room";
    }
  }
  return gaps == 1 ? "" : std::to_string(gaps) + " gaps";
}

TEST(DivisionTest, EachStepDrawsOneStraightWallAcrossAChamberWithOneGap) {
  for (const TCase& c : kCases) {
    SCOPED_TRACE(caseName("division", c));
    auto painted = paintedGrid(c.cols, c.rows);
    eachStep(*painted, "division", c.number, [&](int64_t step, const std::vector<Cell>& before) {
      ASSERT_EQ(dividingWallFault(painted->run.grid(), before), "") << "step " << step;
    });
  }
}

}  // namespace
