// Mazes on every arrangement of rooms: each finished maze a spanning tree of the arrangement's
// rooms with its route the one path between the ends, stepping back and forth and the maze number
// keeping it, and the methods that need square rows refusing the other arrangements.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "maze/Geometry.h"
#include "maze/Layout.h"
#include "maze/Method.h"
#include "maze/Run.h"
#include "maze/Shapes.h"
#include "tests/Support.h"

namespace {

using maze::Cell;
using maze::Grid;
using maze::Layout;

// The arrangements, with sizes from the least to a few hundred rooms.
struct ShapeCase {
  const char* name;
  Layout layout;
};
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

Layout maskOf(const std::vector<std::string>& rows) {
  maze::Mask mask;
  mask.rows = static_cast<int32_t>(rows.size());
  mask.cols = static_cast<int32_t>(rows.front().size());
  for (const std::string& row : rows)
    for (const char c : row) mask.on.push_back(c == '#');
  return Layout::masked(mask);
}

std::vector<ShapeCase> shapeCases() {
  return {
      {"hex3x3", Layout::hex(3, 3)},
      {"hex9x5", Layout::hex(9, 5)},
      {"hex16x16", Layout::hex(16, 16)},
      {"triangle3x3", Layout::triangle(3, 3)},
      {"triangle8x5", Layout::triangle(8, 5)},
      {"triangle20x12", Layout::triangle(20, 12)},
      {"circle4", Layout::circle(4)},
      {"circle9", Layout::circle(9)},
      // A ring round a hole with an island in it (which the layout drops), and a shape whose rows
      // start and end anywhere.
      {"maskRing", maskOf({"#######", "#.....#", "#.###.#", "#.....#", "#######"})},
      {"maskL", maskOf({"##......", "##......", "##......", "########", "########"})},
  };
}

class ShapeMazeTest : public testing::TestWithParam<ShapeCase> {};

// Every method that works on the arrangement, for a few numbers: watched, with its history, then
// stepped all the way back and forth again, and unwatched: the same spanning tree every time.
TEST_P(ShapeMazeTest, EveryMethodMakesASpanningTreeWithItsRoute) {
  const Layout& layout = GetParam().layout;
  maze::Run watched;
  maze::Run bare;
  watched.layOut(layout);
  bare.layOut(layout);
  bare.setRecording(false);
  bare.setAnimated(false);
  watched.setWatchedSearch(true);
  int ran = 0;
  for (const maze::Method& method : maze::methods()) {
    if (!method.worksOn(layout.shape())) {
      EXPECT_FALSE(watched.start(method, 1)) << method.id << " started on the wrong arrangement";
      EXPECT_FALSE(watched.hasRun());
      continue;
    }
    ++ran;
    for (const uint64_t number : {1ULL, 7ULL, 4242ULL}) {
      SCOPED_TRACE(testing::Message() << method.id << " number " << number);
      ASSERT_TRUE(watched.start(method, number));
      runOut(watched);
      ASSERT_TRUE(watched.finished());
      EXPECT_EQ(shapeFault(watched.grid(), layout), "");
      const std::vector<Cell> finished = cells(watched.grid());
      watched.home();
      watched.end();
      EXPECT_EQ(cells(watched.grid()), finished) << "stepped back and forth";

      ASSERT_TRUE(bare.start(method, number));
      bare.end();
      EXPECT_EQ(cells(bare.grid()), finished) << "unwatched";
    }
  }
  EXPECT_GE(ran, 8);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeMazeTest, testing::ValuesIn(shapeCases()),
                         [](const testing::TestParamInfo<ShapeCase>& info) {
                           return std::string(info.param.name);
                         });

// The methods that need square rows and columns keep to squares; the rest run everywhere.
TEST(ShapeMethodsTest, OnlyTheNeighbourMethodsWorkEverywhere) {
  std::vector<std::string> everywhere;
  for (const maze::Method& m : maze::methods()) {
    bool all = true;
    for (int s = 0; s < maze::kShapeCount; ++s) all &= m.worksOn(static_cast<maze::Shape>(s));
    EXPECT_TRUE(m.worksOn(maze::Shape::Square)) << m.id;
    if (all) everywhere.emplace_back(m.id);
  }
  EXPECT_EQ(everywhere,
            (std::vector<std::string>{"backtracker", "aldous-broder", "wilson", "prim",
                                      "simple-prim", "kruskal", "growing-tree", "hunt-and-kill"}));
}

// Each arrangement's rooms and the neighbours they have, as a learner would count them on the
// picture.
TEST(ShapeRoomsTest, RoomsHaveTheNeighboursOfTheirShape) {
  Grid grid;
  const Layout hex = Layout::hex(5, 4);
  grid.reset(hex.cols(), hex.rows());
  const maze::HexRooms h(grid, hex);
  EXPECT_EQ(maze::neighboursOf(h, {2, 1}).count, 6);
  EXPECT_EQ(maze::neighboursOf(h, {0, 0}).count, 2);  // east and south-east
  EXPECT_EQ(maze::neighboursOf(h, {4, 1}).count,
            3);  // an odd row's last room: west, both north-west and south-west
  for (int32_t index = 0; index < h.count(); ++index)
    for (int d = 0; d < h.directions(); ++d) {
      const auto room = h.roomAt(index);
      const auto next = h.neighbour(room, d);
      if (!h.exists(next)) continue;
      EXPECT_EQ(h.neighbour(next, h.opposite(room, d)), room);
      EXPECT_EQ(h.passageCell(next, h.opposite(room, d)), h.passageCell(room, d));
      EXPECT_EQ(h.edge(next, h.opposite(room, d)), h.edge(room, d));
    }

  const Layout tri = Layout::triangle(5, 4);
  grid.reset(tri.cols(), tri.rows());
  const maze::TriangleRooms t(grid, tri);
  EXPECT_EQ(maze::neighboursOf(t, {1, 1}).count, 3);
  EXPECT_EQ(maze::neighboursOf(t, {0, 0}).count, 2);  // up, at the corner: east and south
  EXPECT_EQ(maze::neighboursOf(t, {1, 0}).count, 2);  // down, on the top row: west and east

  const Layout circle = Layout::circle(6);
  EXPECT_EQ(circle.rings().counts, (std::vector<int32_t>{1, 6, 12, 24, 24, 24}));
  grid.reset(circle.cols(), circle.rows());
  const maze::CircleRooms c(grid, circle);
  EXPECT_EQ(c.count(), 91);
  EXPECT_EQ(maze::neighboursOf(c, {0, 0}).count, 6);  // the centre: the whole first ring
  EXPECT_EQ(maze::neighboursOf(c, {3, 1}).count, 5);  // its own ring, the centre, two beyond
  EXPECT_EQ(maze::neighboursOf(c, {3, 3}).count, 4);
  EXPECT_EQ(maze::neighboursOf(c, {23, 5}).count, 3);  // the outer ring
  for (int32_t index = 0; index < c.count(); ++index) {
    const auto room = c.roomAt(index);
    EXPECT_EQ(c.index(room), index);
    for (int d = 0; d < c.directions(); ++d) {
      const auto next = c.neighbour(room, d);
      if (!c.exists(next)) continue;
      EXPECT_EQ(c.neighbour(next, c.opposite(room, d)), room) << index << " " << d;
      EXPECT_EQ(c.passageCell(next, c.opposite(room, d)), c.passageCell(room, d));
      EXPECT_EQ(c.edge(next, c.opposite(room, d)), c.edge(room, d));
    }
  }
}

// The rooms of each arrangement tile its plane: every shared side is drawn the same from both
// rooms with the same passage cell, that cell leads back to the two rooms, and the rooms' areas
// add up to the whole shape's.
TEST(GeometryTest, RoomsTileThePlaneAndShareTheirSides) {
  const double root3 = std::sqrt(3.0);
  const struct {
    Layout layout;
    double area = 0;
  } cases[] = {
      {Layout::hex(7, 5), 35 * root3 / 2},
      {Layout::triangle(9, 4), 36 * root3 / 4},
      {Layout::circle(7), std::acos(-1.0) * 49},
      {maskOf({"#######", "#.....#", "#.###.#", "#.....#", "#######"}), 20},
      {Layout::square(13, 9), 24},
  };
  for (const auto& c : cases) {
    const maze::Geometry g(c.layout);
    SCOPED_TRACE(static_cast<int>(c.layout.shape()));
    double area = 0;
    for (int32_t room = 0; room < g.count(); ++room) {
      EXPECT_EQ(g.roomAtCell(g.cellOf(room)), room);
      const std::vector<maze::Vec> corners = g.outline(room, 0.01);
      for (size_t k = 0; k < corners.size(); ++k) {
        const maze::Vec a = corners[k];
        const maze::Vec b = corners[(k + 1) % corners.size()];
        area += (a.x * b.y - b.x * a.y) / 2;  // clockwise on the screen is positive with y down
        EXPECT_GE(a.x, -1e-9);
        EXPECT_LE(a.x, g.width() + 1e-9);
        EXPECT_LE(a.y, g.height() + 1e-9);
      }
      for (const maze::Side& s : g.sides(room)) {
        if (s.neighbour < 0) continue;
        const auto [first, second] = g.roomsOfCell(s.passage);
        EXPECT_TRUE((first == room && second == s.neighbour) ||
                    (first == s.neighbour && second == room))
            << room << " " << s.neighbour;
        bool matched = false;
        for (const maze::Side& back : g.sides(s.neighbour))
          matched |= back.neighbour == room && back.passage == s.passage &&
                     std::hypot(back.a.x - s.b.x, back.a.y - s.b.y) < 1e-9 &&
                     std::hypot(back.b.x - s.a.x, back.b.y - s.a.y) < 1e-9;
        EXPECT_TRUE(matched) << room << " to " << s.neighbour;
      }
    }
    EXPECT_NEAR(area, c.area, c.area * 1e-3);
  }
}

// A mask in pieces keeps its largest, and says how many there were.
TEST(MaskTest, KeepsTheLargestPiece) {
  maze::Mask mask{6,
                  3,
                  {1, 1, 0, 0, 1, 0,  //
                   1, 0, 0, 1, 1, 1,  //
                   0, 0, 1, 0, 1, 0}};
  const maze::MaskPieces pieces = maze::largestPiece(mask);
  EXPECT_EQ(pieces.pieces, 3);
  EXPECT_EQ(pieces.largest.on, (std::vector<uint8_t>{0, 0, 0, 0, 1, 0,  //
                                                     0, 0, 0, 1, 1, 1,  //
                                                     0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(maze::largestPiece(maze::Mask{2, 1, {0, 0}}).pieces, 0);
}

// Joined instead, every piece stays and the shortest corridors between them are added.
TEST(MaskTest, JoinsPiecesByTheShortestCorridors) {
  const maze::Mask mask{7, 3, {1, 1, 0, 0, 1, 0, 0,  //
                               1, 0, 0, 0, 1, 0, 1,  //
                               0, 0, 0, 0, 1, 0, 0}};
  const maze::Mask joined = maze::joinPieces(mask);
  EXPECT_EQ(maze::largestPiece(joined).pieces, 1);
  EXPECT_EQ(joined.count(), mask.count() + 3);  // two rooms to the left piece, one to the right
  for (size_t k = 0; k < mask.on.size(); ++k)
    if (mask.on[k]) {
      EXPECT_TRUE(joined.on[k]) << k;
    }
  EXPECT_EQ(maze::joinPieces(mask, 2).on, maze::largestPiece(mask).largest.on);
}

// Aldous-Broder and Wilson draw every spanning tree of a small hexagonal arrangement (3x3
// hexagons: 2071 trees) equally often; the backtracker, which prefers long corridors, does not.
struct TreeCounts {
  size_t distinct = 0;
  double chiSquare = 0;
};

constexpr int kHexTrees = 2071;

TreeCounts countHexTrees(const char* id, int runs) {
  const Layout layout = Layout::hex(3, 3);
  maze::Run run;
  run.layOut(layout);
  run.setRecording(false);
  run.setAnimated(false);
  const maze::Method& method = *maze::methodNamed(id);
  std::map<uint32_t, int> counts;
  const maze::HexRooms rooms(run.grid(), layout);
  for (int number = 1; number <= runs; ++number) {
    run.start(method, static_cast<uint64_t>(number));
    run.end();
    uint32_t tree = 0;
    for (int32_t index = 0; index < rooms.count(); ++index)
      for (int k = 0; k < rooms.edgeSlots(); ++k) {
        const int d = rooms.edgeDirection(k);
        if (rooms.exists(rooms.neighbour(rooms.roomAt(index), d)))
          tree = tree << 1 | (rooms.passage(rooms.roomAt(index), d) != Cell::Wall);
      }
    ++counts[tree];
  }
  const double expected = static_cast<double>(runs) / kHexTrees;
  TreeCounts result{counts.size(), 0};
  for (const auto& [tree, count] : counts)
    result.chiSquare += (count - expected) * (count - expected) / expected;
  result.chiSquare += static_cast<double>(kHexTrees - static_cast<int>(counts.size())) * expected;
  return result;
}

// The 0.999 quantile of chi-square with 2070 degrees of freedom.
constexpr double kHexChiSquareBound = 2275.0;

TEST(ShapeUniformityTest, AldousBroderAndWilsonDrawEveryHexagonalTreeEquallyOften) {
  for (const char* id : {"aldous-broder", "wilson"}) {
    const TreeCounts trees = countHexTrees(id, kHexTrees * 20);
    std::printf("    %s: %zu trees, chi-square %.1f over %d degrees of freedom\n", id,
                trees.distinct, trees.chiSquare, kHexTrees - 1);
    EXPECT_EQ(trees.distinct, static_cast<size_t>(kHexTrees)) << id;
    EXPECT_LT(trees.chiSquare, kHexChiSquareBound) << id;
  }
  const TreeCounts control = countHexTrees("backtracker", kHexTrees * 20);
  std::printf("    backtracker: %zu trees, chi-square %.1f\n", control.distinct, control.chiSquare);
  EXPECT_GT(control.chiSquare, 2 * kHexChiSquareBound);
}

}  // namespace
