// Statistics, distances and the comparison on the arrangements beside the square one: small
// mazes drawn by hand whose figures can be counted on their pictures, then the figures of real
// runs checked against their own grids.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "maze/Compare.h"
#include "maze/Geometry.h"
#include "maze/Shapes.h"
#include "maze/Stats.h"
#include "tests/Support.h"

namespace {

using maze::Cell;
using maze::Layout;
using maze::Statistics;

// A maze drawn on a layout's arrangement: every cell wall, then the rooms listed open and the
// passages between the pairs listed open; rooms of the route, and passages between two rooms
// next to each other along it, red.
struct TDrawn {
  const char* name;
  Layout layout;
  std::vector<int32_t> rooms;
  std::vector<std::pair<int32_t, int32_t>> passages;
  std::vector<int32_t> route;
  Statistics expected;
};
void PrintTo(const TDrawn& d, std::ostream* os) { *os << d.name; }

std::unique_ptr<maze::Grid> draw(const TDrawn& d) {
  auto drawn = std::make_unique<maze::Grid>();
  maze::Grid& grid = *drawn;
  grid.reset(d.layout.cols(), d.layout.rows());
  grid.fillRing(Cell::Wall, Cell::Wall);
  const auto onRoute = [&](int32_t room) {
    return std::find(d.route.begin(), d.route.end(), room) != d.route.end();
  };
  const auto alongRoute = [&](int32_t a, int32_t b) {
    for (size_t k = 1; k < d.route.size(); ++k)
      if ((d.route[k - 1] == a && d.route[k] == b) || (d.route[k - 1] == b && d.route[k] == a))
        return true;
    return false;
  };
  maze::withRooms(grid, d.layout, [&](auto rooms) {
    for (const int32_t room : d.rooms)
      rooms.setRoom(rooms.roomAt(room), onRoute(room) ? Cell::Route : Cell::Open);
    for (const auto& [a, b] : d.passages) {
      int found = 0;
      for (int dir = 0; dir < rooms.directions(); ++dir) {
        const auto next = rooms.neighbour(rooms.roomAt(a), dir);
        if (!rooms.exists(next) || rooms.index(next) != b) continue;
        rooms.setPassage(rooms.roomAt(a), dir, alongRoute(a, b) ? Cell::Route : Cell::Open);
        ++found;
      }
      EXPECT_EQ(found, 1) << d.name << ": rooms " << a << " and " << b << " are no neighbours";
    }
  });
  return drawn;
}

std::vector<int32_t> upTo(int32_t n) {
  std::vector<int32_t> all(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) all[static_cast<size_t>(i)] = i;
  return all;
}

// Statistics fields: rooms, passages, dead ends, turns, straights, junctions, crossings, open
// cells, route, diameter, calls, other corridors. Rooms are numbered in reading order; the
// pictures of each are in the comments.
const TDrawn kDrawn[] = {
    // Three rows of three hexagons, the middle row half a room to the right:
    //    0 1 2      0-1 and 1-2 east; 2-4, 4-7, 3-6 and 5-8 south-west; 3-4 and 4-5 east
    //     3 4 5
    //    6 7 8
    // 1 goes straight through west to east; 2 (west, south-west), 3 (east, south-west) and 5
    // (west, south-west) turn; 4 has four ways, a crossing.
    {"Hex",
     Layout::hex(3, 3),
     upTo(9),
     {{0, 1}, {1, 2}, {2, 4}, {3, 4}, {4, 5}, {4, 7}, {3, 6}, {5, 8}},
     {0, 1, 2, 4, 5, 8},
     {9, 8, 4, 3, 1, 0, 1, 17, 11, 11, 42, 0}},
    // Five of those hexagons open, a path 2-4-7-3-0: 4 goes straight from north-east to
    // south-west, 3 from north-west to south-east; 7 (north-east, north-west) turns.
    {"HexOtherAxes",
     Layout::hex(3, 3),
     {0, 2, 3, 4, 7},
     {{2, 4}, {4, 7}, {3, 7}, {0, 3}},
     {},
     {5, 4, 2, 1, 2, 0, 0, 9, 0, 9, 42, 0}},
    // Three rows of three triangles, up and down in turn from an upward one:
    //    0 1 2      0-1, 1-2, 0-3 (below 0), 3-4, 4-7 (below 4), 7-6, 7-8, 2-5 (below 2)
    //    3 4 5
    //    6 7 8
    // A triangle has no opposite sides: its five rooms with two ways are neither turns nor
    // straights. 7 has three ways.
    {"Triangle",
     Layout::triangle(3, 3),
     upTo(9),
     {{0, 1}, {1, 2}, {0, 3}, {3, 4}, {4, 7}, {6, 7}, {7, 8}, {2, 5}},
     {0, 3, 4, 7, 8},
     {9, 8, 3, 0, 0, 1, 0, 17, 9, 15, 42, 5}},
    // Four rings: the centre 0, then rooms 1-6, 7-18 (two beyond each of the first ring) and
    // 19-42; only some of them open. 1 (inwards, outwards to 7) and 6 (inwards, outwards to its
    // second room beyond, 18) are straight, as is 3 (anticlockwise, clockwise); 2 (inwards,
    // clockwise) and 7 (inwards, clockwise) turn; the centre has three ways, 4 four.
    {"Circle",
     Layout::circle(4),
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 18},
     {{0, 1}, {0, 2}, {0, 6}, {1, 7}, {7, 8}, {2, 3}, {3, 4}, {4, 5}, {4, 13}, {4, 14}, {6, 18}},
     {8, 7, 1, 0, 2, 3, 4, 5},
     {12, 11, 5, 2, 3, 1, 1, 23, 15, 15, 42, 0}},
};

class DrawnShapeTest : public testing::TestWithParam<TDrawn> {};

TEST_P(DrawnShapeTest, StatisticsAreTheHandCountedOnes) {
  const TDrawn& d = GetParam();
  const auto grid = draw(d);
  const Statistics s = maze::statistics(*grid, d.layout, *maze::methodNamed("backtracker"), 42);
  EXPECT_EQ(s, d.expected);
  EXPECT_EQ(s.deadEnds + s.turns + s.straights + s.otherCorridors + s.junctions + s.crossings,
            s.rooms);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DrawnShapeTest, testing::ValuesIn(kDrawn),
                         [](const auto& info) { return std::string(info.param.name); });

// From the hexagons' start, the top left room: every room twice its steps away, every passage
// one more than the nearer of its rooms, every other cell none; the farthest cell the first in
// reading order of the two rooms five steps away (6, ahead of 8).
TEST(ShapeDistancesTest, HexDistancesCountStepsAlongTheMaze) {
  const TDrawn& hex = kDrawn[0];
  const auto drawn = draw(hex);
  const maze::Grid& grid = *drawn;
  const maze::Distances d = maze::distances(grid, hex.layout, *maze::methodNamed("prim"));
  const maze::HexRooms rooms(grid, hex.layout);
  const int32_t steps[] = {0, 1, 2, 4, 3, 4, 5, 4, 5};
  std::vector<int32_t> expected(grid.size(), -1);
  for (int32_t room = 0; room < 9; ++room) {
    const maze::Point p = rooms.cellOf(rooms.roomAt(room));
    expected[grid.indexOf(p.x, p.y)] = 2 * steps[room];
  }
  for (const auto& [a, b] : hex.passages) {
    for (int dir = 0; dir < rooms.directions(); ++dir) {
      const auto next = rooms.neighbour(rooms.roomAt(a), dir);
      if (!rooms.exists(next) || rooms.index(next) != b) continue;
      const maze::Point p = rooms.passageCell(rooms.roomAt(a), dir);
      expected[grid.indexOf(p.x, p.y)] = 2 * std::min(steps[a], steps[b]) + 1;
    }
  }
  EXPECT_EQ(d.cells, expected);
  EXPECT_EQ(d.farthest, 10);
  EXPECT_EQ(d.farthestX, 0);
  EXPECT_EQ(d.farthestY, 4);
}

// Real mazes on every arrangement: the figures agree with each other and with the grid, a
// perfect maze's passages are one fewer than its rooms, and along the route from the layout's
// start the n-th cell is n away.
struct ShapeRun {
  const char* name;
  Layout layout;
  const char* method;
};
void PrintTo(const ShapeRun& r, std::ostream* os) { *os << r.name << " " << r.method; }

class ShapeRunStatsTest : public testing::TestWithParam<ShapeRun> {};

TEST_P(ShapeRunStatsTest, FiguresAgreeWithTheGridAndDistancesFollowTheRoute) {
  const ShapeRun& c = GetParam();
  maze::Run run;
  run.setRecording(false);
  run.setAnimated(false);
  run.layOut(c.layout);
  ASSERT_TRUE(run.start(*maze::methodNamed(c.method), 2026));
  run.end();
  const maze::Grid& grid = run.grid();
  const Statistics s = maze::statistics(run);
  EXPECT_EQ(s.rooms, c.layout.roomCount());
  EXPECT_EQ(s.passages, s.rooms - 1);
  EXPECT_EQ(s.deadEnds + s.turns + s.straights + s.otherCorridors + s.junctions + s.crossings,
            s.rooms);
  EXPECT_EQ(s.otherCorridors > 0, c.layout.shape() == maze::Shape::Triangle);
  EXPECT_EQ(s.turns + s.straights > 0, c.layout.shape() != maze::Shape::Triangle);
  EXPECT_GE(s.diameter, s.route);
  EXPECT_EQ(s.calls, run.calls());
  int64_t red = 0;
  int64_t open = 0;
  for (size_t i = 0; i < grid.size(); ++i) {
    red += grid.at(i) == Cell::Route;
    open += grid.at(i) != Cell::Wall;
  }
  EXPECT_EQ(s.route, red);
  EXPECT_EQ(s.openCells, open);
  EXPECT_EQ(s.openCells, 2 * s.rooms - 1);

  // The route, walked cell by cell from the start: each cell one further than the last. From a
  // room the way on is its red passage that does not lead back; from a passage, its other room.
  const maze::Distances d = maze::distances(run);
  const maze::Geometry geometry(c.layout);
  maze::Point at = c.layout.start();
  maze::Point from{-1, -1};
  for (int32_t n = 0;; ++n) {
    ASSERT_EQ(d.cells[grid.indexOf(at.x, at.y)], n) << at.x << "," << at.y;
    if (at == c.layout.goal()) {
      EXPECT_EQ(n + 1, s.route);
      break;
    }
    maze::Point next{-1, -1};
    const auto [first, second] = geometry.roomsOfCell(at);
    if (second >= 0) {
      next = geometry.cellOf(geometry.cellOf(first) == from ? second : first);
    } else {
      for (const maze::Side& side : geometry.sides(first))
        if (side.neighbour >= 0 && !(side.passage == from) && grid.at(side.passage) == Cell::Route)
          next = side.passage;
    }
    ASSERT_GE(next.x, 0) << "route breaks off at " << at.x << "," << at.y;
    from = at;
    at = next;
  }
}

std::vector<ShapeRun> shapeRuns() {
  maze::Mask ring{5, 4, {1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1}};
  std::vector<ShapeRun> runs;
  for (const char* method : {"backtracker", "wilson", "kruskal"}) {
    runs.push_back({"hex", Layout::hex(9, 7), method});
    runs.push_back({"triangle", Layout::triangle(11, 6), method});
    runs.push_back({"circle", Layout::circle(6), method});
    runs.push_back({"mask", Layout::masked(ring), method});
  }
  return runs;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeRunStatsTest, testing::ValuesIn(shapeRuns()),
                         [](const auto& info) {
                           std::string name =
                               std::string(info.param.name) + "_" + info.param.method;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// A comparison over hexagons runs each method that works on them, the same mazes as runs of
// their own, and leaves out the rest by name.
TEST(ShapeCompareTest, ComparesTheMethodsThatRunOnTheArrangementAndNamesTheRest) {
  const std::atomic<bool> goOn{false};
  maze::CompareRequest request{0, 0, 3, 11, 2};
  request.layout = Layout::triangle(7, 5);
  const maze::Comparison table = maze::compare(request, goOn);
  ASSERT_TRUE(table.complete);
  EXPECT_EQ(table.shape, maze::Shape::Triangle);
  std::vector<std::string> ran;
  std::vector<std::string> skipped;
  for (const maze::MethodSummary& m : table.methods) ran.emplace_back(m.method->id);
  for (const maze::Method* m : table.skipped) skipped.emplace_back(m->id);
  EXPECT_EQ(ran,
            (std::vector<std::string>{"backtracker", "aldous-broder", "wilson", "prim",
                                      "simple-prim", "kruskal", "growing-tree", "hunt-and-kill"}));
  EXPECT_EQ(skipped, (std::vector<std::string>{"bou", "ana", "kabe", "eller", "binary-tree",
                                               "sidewinder", "division"}));
  for (const maze::MethodSummary& m : table.methods) {
    SCOPED_TRACE(m.method->id);
    std::vector<Statistics> direct;
    for (uint64_t n = 11; n < 14; ++n) {
      maze::Run run;
      run.setRecording(false);
      run.setAnimated(false);
      run.layOut(*request.layout);
      ASSERT_TRUE(run.start(*m.method, n));
      run.end();
      direct.push_back(maze::statistics(run));
    }
    EXPECT_EQ(m, maze::summarize(*m.method, direct, maze::Shape::Triangle));
    EXPECT_EQ(m.figures.size(), maze::statisticList(maze::Shape::Triangle).size());
  }
  maze::Run run;
  EXPECT_EQ(maze::compareOne(run, *maze::methodNamed("eller"), *request.layout, 1, goOn),
            Statistics{});
}

}  // namespace
