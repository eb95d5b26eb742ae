// Statistics and distances of finished mazes: hand-made ones whose figures can be counted by
// hand, then properties of every method's real runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "maze/Stats.h"
#include "tests/Support.h"

namespace {

using maze::Cell;
using maze::Statistics;

// A maze drawn as text, border included: '#' wall, '.' open, 'o' route.
std::unique_ptr<maze::Grid> drawMaze(const std::vector<std::string>& art) {
  const auto rows = static_cast<int32_t>(art.size());
  const auto cols = static_cast<int32_t>(art.front().size());
  auto grid = std::make_unique<maze::Grid>();
  grid->reset(cols, rows);
  for (int32_t y = 0; y < rows; ++y) {
    for (int32_t x = 0; x < cols; ++x) {
      const char c = art[static_cast<size_t>(y)][static_cast<size_t>(x)];
      grid->set(x, y, c == '#' ? Cell::Wall : c == 'o' ? Cell::Route : Cell::Open);
    }
  }
  return grid;
}

// The statistics of a drawn maze as made by the method, whose row of the table says where its
// area lies, in 42 steps.
Statistics drawnStatistics(const std::vector<std::string>& art, const char* method) {
  return maze::statistics(*drawMaze(art), *maze::methodNamed(method), 42);
}

struct THandMade {
  const char* name;
  const char* method;
  std::vector<std::string> art;
  Statistics expected;
  int32_t farthest;  // the greatest distance from the area's top-left corner
  int32_t farthestX, farthestY;
};

void PrintTo(const THandMade& m, std::ostream* os) { *os << m.name; }

// Fields: rooms, passages, dead ends, turns, straights, junctions, crossings, open cells, route,
// diameter, calls.
const THandMade kHandMade[] = {
    {"Corridor",
     "bou",
     {
         "#########",
         "#ooooooo#",
         "#########",
         "#########",
         "#########",
         "#########",
         "#########",
     },
     {4, 3, 2, 0, 2, 0, 0, 7, 7, 7, 42},
     6,
     7,
     1},
    // A spine along the top with four teeth hanging from it.
    {"Comb",
     "bou",
     {
         "#########",
         "#ooooooo#",
         "#.#.#.#o#",
         "#.#.#.#o#",
         "#.#.#.#o#",
         "#.#.#.#o#",
         "#########",
     },
     {12, 11, 4, 2, 4, 2, 0, 23, 11, 15, 42},
     10,
     7,
     5},
    // One path through all sixteen rooms, winding inwards.
    {"Spiral",
     "bou",
     {
         "#########",
         "#ooooooo#",
         "#######o#",
         "#.....#o#",
         "#.###.#o#",
         "#.#...#o#",
         "#.#####o#",
         "#......o#",
         "#########",
     },
     {16, 15, 2, 6, 8, 0, 0, 31, 13, 31, 42},
     30,
     3,
     5},
    {"Cross",
     "bou",
     {
         "#########",
         "###.#####",
         "###.#####",
         "#.......#",
         "###.#####",
         "###.#####",
         "###.#####",
         "###.#####",
         "#########",
     },
     // The start's corner is wall, so nothing is reached from it.
     {7, 6, 4, 0, 2, 0, 1, 13, 0, 9, 42},
     -1,
     -1,
     -1},
    // The hole-digger's area lies one ring further in, inside an open outer ring that is no part
    // of the maze.
    {"CorridorInsideAnOpenRing",
     "ana",
     {
         ".........",
         ".#######.",
         ".#ooooo#.",
         ".#.#####.",
         ".#######.",
         ".#######.",
         ".........",
     },
     {3, 2, 1, 1, 1, 0, 0, 6, 5, 5, 42},
     4,
     6,
     2},
};

class HandMadeTest : public testing::TestWithParam<THandMade> {};

TEST_P(HandMadeTest, StatisticsAreTheHandCountedOnes) {
  const THandMade& m = GetParam();
  EXPECT_EQ(drawnStatistics(m.art, m.method), m.expected);
}

TEST_P(HandMadeTest, FarthestCellIsTheHandCountedOne) {
  const THandMade& m = GetParam();
  const maze::Distances d = maze::distances(*drawMaze(m.art), *maze::methodNamed(m.method));
  EXPECT_EQ(d.farthest, m.farthest);
  EXPECT_EQ(d.farthestX, m.farthestX);
  EXPECT_EQ(d.farthestY, m.farthestY);
  ASSERT_EQ(d.cells.size(), m.art.size() * m.art.front().size());
  // Walls and the open ring outside the area have no distance.
  for (size_t i = 0; i < d.cells.size(); ++i) {
    const char c = m.art[i / m.art.front().size()][i % m.art.front().size()];
    const bool ring = std::string_view(m.method) == "ana" &&
                      (i < m.art.front().size() || i % m.art.front().size() == 0);
    if (c == '#' || ring) {
      EXPECT_EQ(d.cells[i], -1) << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Mazes, HandMadeTest, testing::ValuesIn(kHandMade),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StatsTest, SharesAreOfTheRoomsAndOfTheOpenCells) {
  const Statistics s = drawnStatistics(kHandMade[1].art, "bou");
  const auto figure = [&s](std::string_view id) {
    for (const maze::Statistic& f : maze::statisticList())
      if (id == f.id) return f.value(s);
    ADD_FAILURE() << id;
    return 0.0;
  };
  EXPECT_DOUBLE_EQ(figure("dead_ends_pct"), 100.0 * 4 / 12);
  EXPECT_DOUBLE_EQ(figure("turns_pct"), 100.0 * 2 / 12);
  EXPECT_DOUBLE_EQ(figure("straights_pct"), 100.0 * 4 / 12);
  EXPECT_DOUBLE_EQ(figure("junctions_pct"), 100.0 * 2 / 12);
  EXPECT_DOUBLE_EQ(figure("crossings_pct"), 0.0);
  EXPECT_DOUBLE_EQ(figure("route_pct"), 100.0 * 11 / 23);
  EXPECT_DOUBLE_EQ(figure("diameter"), 15.0);
}

TEST(StatsTest, NoRunAndNoGridGiveNothing) {
  auto painted = paintedGrid(21, 15);
  EXPECT_EQ(maze::statistics(painted->run), Statistics{});
  EXPECT_EQ(maze::distances(painted->run).cells, std::vector<int32_t>(size_t{21} * 15, -1));
  maze::Grid tiny;
  tiny.reset(3, 3);
  EXPECT_EQ(maze::statistics(tiny, maze::methods().front(), 0).rooms, 0);
  EXPECT_EQ(maze::distances(tiny, maze::methods().front()).farthest, -1);
}

// An independent oracle: breadth-first distances over the open cells of the area.
std::vector<int32_t> bfs(const maze::Grid& grid, maze::Area a, int32_t sx, int32_t sy) {
  const auto open = [&](int32_t x, int32_t y) {
    return x >= a.left && x <= a.right && y >= a.top && y <= a.bottom &&
           grid.at(x, y) != Cell::Wall;
  };
  const int32_t cols = grid.cols();
  std::vector<int32_t> dist(static_cast<size_t>(cols) * grid.rows(), -1);
  std::deque<std::pair<int32_t, int32_t>> queue{{sx, sy}};
  dist[sx + sy * cols] = 0;
  while (!queue.empty()) {
    const auto [x, y] = queue.front();
    queue.pop_front();
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      if (!open(x + dx, y + dy) || dist[x + dx + (y + dy) * cols] >= 0) continue;
      dist[x + dx + (y + dy) * cols] = dist[x + y * cols] + 1;
      queue.emplace_back(x + dx, y + dy);
    }
  }
  return dist;
}

class RunStatsTest : public testing::TestWithParam<MethodCase> {
 protected:
  void SetUp() override {
    const auto [method, size, number] = GetParam();
    painted = paintedGrid(size.cols, size.rows);
    painted->run.setAnimated(false);
    painted->start(*method, number);
    painted->run.end();
    ASSERT_EQ(painted->run.phase(), maze::Phase::Idle);
    area = maze::areaOf(painted->run.grid(), *method);
  }

  const maze::Grid& grid() const { return painted->run.grid(); }

  std::unique_ptr<PaintedRun> painted;
  maze::Area area{};
};

TEST_P(RunStatsTest, FiguresAgreeWithEachOtherAndWithTheGrid) {
  const Statistics s = maze::statistics(painted->run);
  EXPECT_GT(s.rooms, 0);
  EXPECT_EQ(s.deadEnds + s.turns + s.straights + s.junctions + s.crossings, s.rooms);
  EXPECT_EQ(s.passages, s.rooms - 1);
  EXPECT_GE(s.diameter, s.route);
  EXPECT_EQ(s.calls, painted->run.calls());
  int64_t red = 0;
  int64_t open = 0;
  for (int32_t y = area.top; y <= area.bottom; ++y) {
    for (int32_t x = area.left; x <= area.right; ++x) {
      red += grid().at(x, y) == Cell::Route;
      open += grid().at(x, y) != Cell::Wall;
    }
  }
  EXPECT_EQ(s.route, red);
  EXPECT_EQ(s.openCells, open);
}

// The longest path between two rooms, from a search out of every room.
TEST_P(RunStatsTest, DiameterIsTheLongestPathBetweenAnyTwoRooms) {
  int32_t longest = -1;
  for (int32_t y = area.top; y <= area.bottom; y += 2) {
    for (int32_t x = area.left; x <= area.right; x += 2) {
      if (grid().at(x, y) == Cell::Wall) continue;
      const auto dist = bfs(grid(), area, x, y);
      for (int32_t ry = area.top; ry <= area.bottom; ry += 2)
        for (int32_t rx = area.left; rx <= area.right; rx += 2)
          longest = std::max(longest, dist[rx + ry * grid().cols()]);
    }
  }
  EXPECT_EQ(maze::statistics(painted->run).diameter, longest + 1);
}

TEST_P(RunStatsTest, DistancesAreTheSearchFromTheStartAndCountAlongTheRoute) {
  const maze::Distances d = maze::distances(painted->run);
  const auto expected = bfs(grid(), area, area.left, area.top);
  EXPECT_EQ(d.cells, expected);
  EXPECT_EQ(d.farthest, *std::max_element(expected.begin(), expected.end()));
  EXPECT_EQ(d.cells[grid().indexOf(d.farthestX, d.farthestY)], d.farthest);
  // Walk the route from the start: the n-th cell along it is n away.
  int32_t x = area.left;
  int32_t y = area.top;
  int32_t px = -1;
  int32_t py = -1;
  int32_t index = 0;
  for (;;) {
    ASSERT_EQ(grid().at(x, y), Cell::Route) << x << "," << y;
    ASSERT_EQ(d.cells[grid().indexOf(x, y)], index) << x << "," << y;
    if (x == area.right && y == area.bottom) break;
    int32_t nx = -1;
    int32_t ny = -1;
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      if ((x + dx == px && y + dy == py) || grid().at(x + dx, y + dy) != Cell::Route) continue;
      nx = x + dx;
      ny = y + dy;
    }
    ASSERT_GE(nx, 0) << "route breaks off at " << x << "," << y;
    px = x;
    py = y;
    x = nx;
    y = ny;
    ++index;
  }
  EXPECT_EQ(index + 1, maze::statistics(painted->run).route);
}

INSTANTIATE_TEST_SUITE_P(All, RunStatsTest,
                         testing::Combine(testing::ValuesIn(allMethods()),
                                          testing::Values(GridSize{7, 7}, GridSize{21, 15},
                                                          GridSize{59, 37}),
                                          testing::Values(1u, 2u, 3u)));

}  // namespace
