// The methods that work on rooms: what every one of them leaves for the search, and each one's
// own shape and way of working, checked on real runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>
#include <string>

#include "tests/Support.h"

namespace {

using maze::Cell;
using maze::Grid;
using maze::Phase;
using maze::Point;

// Points in reading order, for sets and maps.
struct XY {
  int32_t x = 0;
  int32_t y = 0;
  auto operator<=>(const XY&) const = default;
};
XY xy(Point p) { return {p.x, p.y}; }

int32_t roomCount(const Grid& grid) { return ((grid.cols() - 1) / 2) * ((grid.rows() - 1) / 2); }

bool isRoom(int32_t x, int32_t y) { return (x & y & 1) != 0; }

int openings(const Grid& grid, int32_t x, int32_t y) {
  return (grid.at(x - 1, y) != Cell::Wall) + (grid.at(x + 1, y) != Cell::Wall) +
         (grid.at(x, y - 1) != Cell::Wall) + (grid.at(x, y + 1) != Cell::Wall);
}

// The cells holding value that can be reached from one of them, and how they join up.
struct TPatch {
  int64_t cells = 0;    // of that value on the whole grid
  int64_t reached = 0;  // from the first
  int64_t joins = 0;    // pairs of side-by-side cells
  int maxDegree = 0;
};

int degree(const Grid& grid, XY c, Cell value) {
  return (grid.at(c.x - 1, c.y) == value) + (grid.at(c.x + 1, c.y) == value) +
         (grid.at(c.x, c.y - 1) == value) + (grid.at(c.x, c.y + 1) == value);
}

TPatch patchOf(const Grid& grid, Cell value, XY from) {
  TPatch p;
  for (int32_t y = 0; y < grid.rows(); ++y) {
    for (int32_t x = 0; x < grid.cols(); ++x) {
      if (grid.at(x, y) != value) continue;
      ++p.cells;
      const int d = degree(grid, {x, y}, value);
      p.joins += d;
      p.maxDegree = std::max(p.maxDegree, d);
    }
  }
  p.joins /= 2;
  std::set<XY> seen{from};
  std::deque<XY> todo{from};
  while (!todo.empty()) {
    const XY c = todo.front();
    todo.pop_front();
    for (XY n : {XY{c.x - 1, c.y}, XY{c.x + 1, c.y}, XY{c.x, c.y - 1}, XY{c.x, c.y + 1}})
      if (grid.at(n.x, n.y) == value && seen.insert(n).second) todo.push_back(n);
  }
  p.reached = static_cast<int64_t>(seen.size());
  return p;
}

// Empty when the open cells are one tree.
std::string openTreeFault(const Grid& grid) {
  XY first{-1, -1};
  for (int32_t y = 0; y < grid.rows() && first.x < 0; ++y)
    for (int32_t x = 0; x < grid.cols() && first.x < 0; ++x)
      if (grid.at(x, y) == Cell::Open) first = {x, y};
  if (first.x < 0) return "nothing open";
  const TPatch p = patchOf(grid, Cell::Open, first);
  if (p.reached != p.cells) return std::to_string(p.cells - p.reached) + " open cells cut off";
  if (p.joins != p.cells - 1) return "open cells close a loop";
  return "";
}

// Empty when the red cells are one simple path, one end at the cursor; nothing red is allowed
// only where the run may be between paths.
std::string redPathFault(const maze::Run& run, bool mayBeEmpty) {
  const Grid& grid = run.grid();
  const XY tip = xy(run.cursor());
  if (grid.at(tip.x, tip.y) != Cell::Growing) {
    if (mayBeEmpty && patchOf(grid, Cell::Growing, tip).cells == 0) return "";
    return "cursor not on red";
  }
  const TPatch p = patchOf(grid, Cell::Growing, tip);
  if (p.reached != p.cells) return "red cells in more than one piece";
  if (p.joins != p.cells - 1 || p.maxDegree > 2) return "red cells are not a simple path";
  if (degree(grid, tip, Cell::Growing) > 1) return "cursor inside the red path";
  return "";
}

std::vector<const maze::Method*> roomMethods() {
  std::vector<const maze::Method*> rooms;
  for (const maze::Method* m : allMethods())
    if (m->ends.inset == 1) rooms.push_back(m);
  return rooms;
}

// A whole run, step by step up to a bound, so that a method that never ends fails the test
// instead of hanging it. Without a picture or a history: thousands of whole runs take moments.
void runWhole(maze::Run& run, const char* id, uint64_t number) {
  run.start(*maze::methodNamed(id), number);
  const int64_t bound = 1000 + 100LL * run.grid().cols() * run.grid().rows();
  for (int64_t step = 0; run.step(); ++step) ASSERT_LT(step, bound) << id << " " << number;
}

// Steps a run from its start until the search is next, calling check with the cells and the
// cursor from before each step once the step is done.
template <class Check>
void stepThrough(PaintedRun& painted, const char* id, uint64_t number, Check check) {
  const maze::Run& run = painted.run;
  painted.start(*maze::methodNamed(id), number);
  const int64_t bound = 100LL * run.grid().cols() * run.grid().rows();
  for (int64_t step = 0; run.phase() == Phase::Generating; ++step) {
    ASSERT_LT(step, bound) << "run does not end";
    const auto before = cells(run.grid());
    const XY cursor = xy(run.cursor());
    painted.step();
    check(before, cursor);
    if (testing::Test::HasFatalFailure()) return;
  }
  EXPECT_EQ(run.phase(), Phase::Solving);
}

// The cells a step changed, and to what.
std::map<XY, Cell> changes(const Grid& grid, const std::vector<Cell>& before) {
  std::map<XY, Cell> changed;
  const auto after = cells(grid);
  for (size_t i = 0; i < after.size(); ++i)
    if (after[i] != before[i]) changed[xy(grid.pointOf(i))] = after[i];
  return changed;
}

Cell valueBefore(const Grid& grid, const std::vector<Cell>& before, XY c) {
  return before[grid.indexOf(c.x, c.y)];
}

XY between(XY a, XY b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

bool nextRoom(XY a, XY b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 2 && (a.x == b.x || a.y == b.y);
}

// --- What every method on rooms hands to the search ---

class RoomMethodTest : public testing::TestWithParam<MethodCase> {};

TEST_P(RoomMethodTest, HandsTheSearchAPerfectMazeOverEveryRoomWithNoRedLeft) {
  const auto [method, grid, number] = GetParam();
  SCOPED_TRACE(std::string(method->id) + " number " + std::to_string(number));
  auto painted = paintedGrid(grid.cols, grid.rows);
  const maze::Run& run = painted->run;
  painted->start(*method, number);
  const int64_t bound = 1000 + 100LL * grid.cols * grid.rows;
  for (int64_t step = 0; run.phase() != Phase::Solving; ++step) {
    ASSERT_LT(step, bound) << "run does not reach the search";
    painted->step();
    const Point c = run.cursor();
    ASSERT_TRUE(c.x >= 0 && c.y >= 0 && c.x < grid.cols && c.y < grid.rows)
        << "cursor (" << c.x << "," << c.y << ") off the grid";
  }
  for (int32_t y = 0; y < grid.rows; ++y) {
    for (int32_t x = 0; x < grid.cols; ++x) {
      const Cell v = run.grid().at(x, y);
      ASSERT_NE(v, Cell::Growing) << "red left at " << x << "," << y;
      if (isRoom(x, y)) {
        ASSERT_NE(v, Cell::Wall) << "room " << x << "," << y << " never opened";
      }
      if (x % 2 == 0 && y % 2 == 0) {
        ASSERT_EQ(v, Cell::Wall) << "corner " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(perfectionFault(run.grid(), maze::areaOf(run.grid(), *method)), "");
}

INSTANTIATE_TEST_SUITE_P(All, RoomMethodTest,
                         testing::Combine(testing::ValuesIn(roomMethods()),
                                          testing::Values(GridSize{7, 7}, GridSize{9, 7},
                                                          GridSize{7, 13}, GridSize{21, 15},
                                                          GridSize{59, 37}),
                                          testing::Values(1u, 2u, 987654321u)));

// Paths drawn red and erased again, run after run on one board, must not pile up bookkeeping.
TEST(RedCellTest, RunAfterRunOnOneBoardHoldsNoMoreMemory) {
  for (const maze::Method* method : allMethods()) {
    auto painted = paintedGrid(59, 37);
    painted->run.setRecording(false);
    painted->run.setAnimated(false);
    // As the window does after every slot: it takes the region to repaint.
    auto start = [&](uint64_t number) {
      painted->start(*method, number);
      painted->run.end();
      painted->painter.flush();
      painted->painter.picture().takeDirty();
    };
    start(1);
    const size_t first = painted->heldBytes();
    for (uint64_t number = 2; number <= 20; ++number) start(number);
    EXPECT_LE(painted->heldBytes(), first + maze::Grid::cellCount(59, 37)) << method->id;
  }
}

// --- Each method's way of working, step by step ---

const GridSize kSmallGrids[] = {{7, 7}, {11, 9}, {21, 15}};

std::string gridName(GridSize grid, uint64_t number) {
  return std::to_string(grid.cols) + "x" + std::to_string(grid.rows) + " number " +
         std::to_string(number);
}

TEST(BacktrackerTest, RedIsThePathBackToTheFirstRoomAndTheCursorNeverJumps) {
  for (GridSize grid : kSmallGrids) {
    for (uint64_t number : {1u, 2u, 3u}) {
      SCOPED_TRACE(gridName(grid, number));
      auto painted = paintedGrid(grid.cols, grid.rows);
      const maze::Run& run = painted->run;
      int64_t steps = 0;
      XY first{-1, -1};
      stepThrough(*painted, "backtracker", number, [&](const std::vector<Cell>&, XY from) {
        if (first.x < 0) first = from;
        ++steps;
        if (run.phase() == Phase::Solving) return;
        ASSERT_TRUE(nextRoom(from, xy(run.cursor()))) << "cursor jumped";
        ASSERT_EQ(redPathFault(run, false), "");
        ASSERT_EQ(run.grid().at(first.x, first.y), Cell::Growing) << "path lost its start";
      });
      // One carve into every room but the first, and one step back out of every room.
      EXPECT_EQ(steps, 2LL * roomCount(run.grid()) - 1);
    }
  }
}

// The walker shows as one red room, where the cursor is: late in a run it walks for thousands of
// steps through rooms already open, and a walker that left no trace would leave the board still.
TEST(AldousBroderTest, TheWalkerIsOneRedRoomMovingOneRoomAStepAndOpensOnlyRoomsNewToIt) {
  for (GridSize grid : kSmallGrids) {
    for (uint64_t number : {1u, 2u, 3u}) {
      SCOPED_TRACE(gridName(grid, number));
      auto painted = paintedGrid(grid.cols, grid.rows);
      const maze::Run& run = painted->run;
      const Grid& g = run.grid();
      int64_t opened = 0;
      stepThrough(*painted, "aldous-broder", number, [&](const std::vector<Cell>& before, XY from) {
        if (run.phase() == Phase::Solving) {  // the cursor has gone to where the search starts
          ++opened;
          ASSERT_EQ(patchOf(g, Cell::Growing, from).cells, 0) << "red left for the search";
          return;
        }
        const XY to = xy(run.cursor());
        ASSERT_TRUE(nextRoom(from, to)) << "walker jumped";
        ASSERT_EQ(g.at(to.x, to.y), Cell::Growing) << "walker not shown";
        ASSERT_EQ(patchOf(g, Cell::Growing, to).cells, 1) << "red besides the walker";
        const bool isNew = valueBefore(g, before, to) == Cell::Wall;
        opened += isNew;
        const auto changed = changes(g, before);
        for (const auto& [cell, value] : changed) {
          if (cell == to) continue;
          ASSERT_EQ(value, Cell::Open);
          ASSERT_TRUE(cell == from || (isNew && cell == between(from, to)))
              << "opened a cell off the walk";
        }
        if (isNew) {
          ASSERT_TRUE(changed.count(between(from, to))) << "entered a new room unopened";
        }
      });
      EXPECT_EQ(opened, roomCount(g) - 1);
    }
  }
}

TEST(WilsonTest, TheWalkIsARedPathToTheCursorAndTheMazeStaysATree) {
  for (GridSize grid : kSmallGrids) {
    for (uint64_t number : {1u, 2u, 3u, 4u}) {
      SCOPED_TRACE(gridName(grid, number));
      auto painted = paintedGrid(grid.cols, grid.rows);
      const maze::Run& run = painted->run;
      int erased = 0;
      int joined = 0;
      stepThrough(*painted, "wilson", number, [&](const std::vector<Cell>& before, XY) {
        const auto changed = changes(run.grid(), before);
        int toWall = 0;
        int toOpen = 0;
        for (const auto& [cell, value] : changed) {
          toWall += value == Cell::Wall;
          toOpen += value == Cell::Open;
        }
        erased += toWall > 0;
        joined += toOpen > 0;
        ASSERT_FALSE(toWall > 0 && toOpen > 0) << "one step both erased and joined";
        ASSERT_EQ(openTreeFault(run.grid()), "");
        if (run.phase() != Phase::Solving) {
          ASSERT_EQ(redPathFault(run, toOpen > 0), "");
        }
      });
      EXPECT_GT(joined, 0);
      if (grid.cols > 7) {
        EXPECT_GT(erased, 0) << "no loop was erased; pick other numbers";
      }
    }
  }
}

// Rooms in reading order before the one a hunt found: none of them was unvisited beside a
// visited room.
std::string huntOrderFault(const Grid& grid, const std::vector<Cell>& before, XY found) {
  auto at = [&](int32_t x, int32_t y) {
    return x < 0 || y < 0 || x >= grid.cols() || y >= grid.rows()
               ? Cell::Wall
               : valueBefore(grid, before, {x, y});
  };
  for (int32_t y = 1; y <= found.y; y += 2) {
    for (int32_t x = 1; x < (y == found.y ? found.x : grid.cols()); x += 2) {
      if (at(x, y) != Cell::Wall) continue;
      if (at(x - 2, y) == Cell::Open || at(x + 2, y) == Cell::Open || at(x, y - 2) == Cell::Open ||
          at(x, y + 2) == Cell::Open)
        return "hunt passed over room " + std::to_string(x) + "," + std::to_string(y);
    }
  }
  return "";
}

TEST(HuntAndKillTest, EachStepCarvesOneRoomOrHuntsOneRowAndHuntsFindTheFirstRoomInReadingOrder) {
  for (GridSize grid : kSmallGrids) {
    for (uint64_t number : {1u, 2u, 3u}) {
      SCOPED_TRACE(gridName(grid, number));
      auto painted = paintedGrid(grid.cols, grid.rows);
      const Grid& g = painted->run.grid();
      int64_t carves = 0;
      int hunts = 0;
      stepThrough(*painted, "hunt-and-kill", number, [&](const std::vector<Cell>& before, XY from) {
        const auto changed = changes(g, before);
        if (changed.empty()) return;  // a row hunted in vain
        ++carves;
        ASSERT_EQ(changed.size(), 2u);
        XY room{-1, -1};
        for (const auto& [cell, value] : changed) {
          ASSERT_EQ(value, Cell::Open);
          if (isRoom(cell.x, cell.y)) room = cell;
        }
        ASSERT_GE(room.x, 0) << "no room carved";
        ASSERT_EQ(openTreeFault(g), "");
        if (!nextRoom(from, room)) {
          ++hunts;
          ASSERT_EQ(huntOrderFault(g, before, room), "");
        }
      });
      EXPECT_EQ(carves, roomCount(g) - 1);
      if (grid.cols > 7) {
        EXPECT_GT(hunts, 0) << "the walk never got stuck; pick other numbers";
      }
    }
  }
}

TEST(GrowingTreeTest, EachStepCarvesFromAnActiveRoomOrRetiresOneAndOnlyRoomsShowRed) {
  for (GridSize grid : kSmallGrids) {
    for (uint64_t number : {1u, 2u, 3u}) {
      SCOPED_TRACE(gridName(grid, number));
      auto painted = paintedGrid(grid.cols, grid.rows);
      const Grid& g = painted->run.grid();
      int64_t steps = 0;
      stepThrough(*painted, "growing-tree", number, [&](const std::vector<Cell>& before, XY) {
        ++steps;
        const auto changed = changes(g, before);
        const auto [first, value] = *changed.begin();
        const bool retired = changed.size() == 1 && value == Cell::Open &&
                             valueBefore(g, before, first) == Cell::Growing;
        bool carved = changed.size() == 2;
        for (const auto& [cell, now] : changed)
          carved = carved && now == (isRoom(cell.x, cell.y) ? Cell::Growing : Cell::Open);
        ASSERT_TRUE(retired || carved) << changed.size() << " cells changed";
        for (int32_t y = 0; y < g.rows(); ++y)
          for (int32_t x = 0; x < g.cols(); ++x)
            if (g.at(x, y) == Cell::Growing) {
              ASSERT_TRUE(isRoom(x, y)) << x << "," << y;
            }
      });
      EXPECT_EQ(steps, 2LL * roomCount(g) - 1);
    }
  }
}

// --- The shapes of finished mazes ---

const GridSize kShapeGrids[] = {{7, 7}, {9, 7}, {7, 13}, {21, 15}, {59, 37}, {101, 61}};

TEST(BinaryTreeTest, EveryRoomButTheFirstOpensExactlyOneWayNorthOrWest) {
  int64_t north = 0;
  int64_t west = 0;
  for (GridSize grid : kShapeGrids) {
    for (uint64_t number : {1u, 2u, 3u}) {
      SCOPED_TRACE(gridName(grid, number));
      auto painted = paintedGrid(grid.cols, grid.rows);
      const Grid& g = painted->run.grid();
      painted->start(*maze::methodNamed("binary-tree"), number);
      const StepCount steps = runCounted(*painted);
      EXPECT_EQ(steps.generating, roomCount(g) - 1) << "one step a room";
      for (int32_t y = 1; y < grid.rows; y += 2) {
        for (int32_t x = 1; x < grid.cols; x += 2) {
          const bool n = g.at(x, y - 1) != Cell::Wall;
          const bool w = g.at(x - 1, y) != Cell::Wall;
          if (x == 1 && y == 1) {
            ASSERT_FALSE(n || w);
          } else {
            ASSERT_EQ(n + w, 1) << "room " << x << "," << y;
            if (y == 1) {
              ASSERT_TRUE(w) << "top row broken at " << x;
            }
            if (x == 1) {
              ASSERT_TRUE(n) << "left column broken at " << y;
            }
            if (x > 1 && y > 1) (n ? north : west) += 1;
          }
        }
      }
    }
  }
  // The choice is a coin toss: over thousands of rooms each side comes up near half the time.
  const double share = static_cast<double>(north) / static_cast<double>(north + west);
  EXPECT_GT(share, 0.45);
  EXPECT_LT(share, 0.55);
}

struct TDeadEnds {
  const char* id;
  double below, above;  // the share of dead ends lies between
};

// Dead ends among the rooms off the border of 101x61 mazes: few for the methods that carve on
// from the newest room, a share in between for the growing tree's half-and-half choice (near
// 10% when it always takes the newest room, 26% when it always takes a random one).
TEST(DeadEndTest, MethodsThatCarveOnFromTheNewestRoomLeaveFewDeadEnds) {
  const TDeadEnds cases[] = {
      {"backtracker", 0.0, 0.20}, {"hunt-and-kill", 0.0, 0.20}, {"growing-tree", 0.15, 0.24}};
  auto run = bareRun(101, 61);
  for (const TDeadEnds& c : cases) {
    int64_t rooms = 0;
    int64_t deadEnds = 0;
    for (uint64_t number = 1; number <= 8; ++number) {
      runWhole(*run, c.id, number);
      if (HasFatalFailure()) return;
      for (int32_t y = 3; y < run->grid().rows() - 3; y += 2) {
        for (int32_t x = 3; x < run->grid().cols() - 3; x += 2) {
          ++rooms;
          deadEnds += openings(run->grid(), x, y) == 1;
        }
      }
    }
    const double share = static_cast<double>(deadEnds) / static_cast<double>(rooms);
    EXPECT_GT(share, c.below) << c.id;
    EXPECT_LT(share, c.above) << c.id;
  }
}

// --- Uniform spanning trees ---

struct TTreeCounts {
  size_t distinct = 0;
  double chiSquare = 0;
};

// Runs the method on the smallest grid, 3x3 rooms with 192 spanning trees, once for each number
// from 1 to runs; each tree is named by which of the twelve cells between rooms are open.
TTreeCounts countTrees(const char* id, int runs) {
  auto run = bareRun(7, 7);
  std::map<uint32_t, int> counts;
  for (int number = 1; number <= runs; ++number) {
    runWhole(*run, id, static_cast<uint64_t>(number));
    if (testing::Test::HasFatalFailure()) return {};
    uint32_t tree = 0;
    for (int32_t y = 1; y <= 5; ++y)
      for (int32_t x = 1; x <= 5; ++x)
        if ((x + y) % 2 == 1) tree = tree << 1 | (run->grid().at(x, y) != Cell::Wall);
    ++counts[tree];
  }
  const double expected = static_cast<double>(runs) / 192;
  TTreeCounts result{counts.size(), 0};
  for (const auto& [tree, count] : counts)
    result.chiSquare += (count - expected) * (count - expected) / expected;
  result.chiSquare += static_cast<double>(192 - counts.size()) * expected;  // trees never drawn
  return result;
}

// Above it with probability 1/1000 for a uniform method: the 0.999 quantile of chi-square with
// 191 degrees of freedom.
constexpr double kChiSquareBound = 257.13;

TEST(UniformityTest, AldousBroderAndWilsonDrawEverySpanningTreeEquallyOften) {
  for (const char* id : {"aldous-broder", "wilson"}) {
    const TTreeCounts trees = countTrees(id, 192 * 100);
    std::printf("    %s: %zu trees, chi-square %.1f over 191 degrees of freedom\n", id,
                trees.distinct, trees.chiSquare);
    EXPECT_EQ(trees.distinct, 192u) << id;
    EXPECT_LT(trees.chiSquare, kChiSquareBound) << id;
  }
}

// The same test tells a method that is not uniform: the backtracker prefers long corridors.
TEST(UniformityTest, TellsANonUniformMethod) {
  const TTreeCounts trees = countTrees("backtracker", 192 * 100);
  std::printf("    backtracker: %zu trees, chi-square %.1f\n", trees.distinct, trees.chiSquare);
  EXPECT_GT(trees.chiSquare, 4 * kChiSquareBound);
}

}  // namespace
