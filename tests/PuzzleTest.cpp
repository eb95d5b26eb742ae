// Mazes made to print: dead ends opened into loops, the route a shortest one then, and the ends
// of the route where the maker chose them. Every check walks the maze through the rooms' sides as
// the pictures draw them, not through the arrangements the core carves with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "maze/Ends.h"
#include "maze/Geometry.h"
#include "maze/Hardest.h"
#include "maze/Layout.h"
#include "maze/Method.h"
#include "maze/Run.h"
#include "maze/Solver.h"
#include "maze/Stats.h"

namespace {

using maze::Cell;
using maze::EndsChoice;
using maze::Layout;
using maze::Point;

// The finished maze as a graph of rooms joined where the passage between them is not wall.
struct Maze {
  explicit Maze(const maze::Run& run)
      : grid(run.grid()), geometry(run.layout(), run.method()->ends.inset) {
    for (int32_t r = 0; r < geometry.count(); ++r) {
      cells.push_back(geometry.cellOf(r));
      sides.push_back(geometry.sides(r));
    }
  }
  int32_t roomAt(Point cell) const {
    const auto it = std::find(cells.begin(), cells.end(), cell);
    return it == cells.end() ? -1 : static_cast<int32_t>(it - cells.begin());
  }
  // Open ways out of a room, to rooms of the maze.
  std::vector<maze::Side> ways(int32_t room) const {
    std::vector<maze::Side> out;
    for (const maze::Side& s : sides[static_cast<size_t>(room)])
      if (s.neighbour >= 0 && grid.at(s.passage) != Cell::Wall) out.push_back(s);
    return out;
  }
  // Steps from a room to every other through open ways; through route cells only if asked.
  std::vector<int32_t> stepsFrom(int32_t from, bool routeOnly = false) const {
    std::vector<int32_t> steps(cells.size(), -1);
    std::vector<int32_t> queue{from};
    steps[static_cast<size_t>(from)] = 0;
    for (size_t head = 0; head < queue.size(); ++head) {
      const int32_t at = queue[head];
      for (const maze::Side& s : ways(at)) {
        if (routeOnly && (grid.at(s.passage) != Cell::Route ||
                          grid.at(cells[static_cast<size_t>(s.neighbour)]) != Cell::Route))
          continue;
        if (steps[static_cast<size_t>(s.neighbour)] >= 0) continue;
        steps[static_cast<size_t>(s.neighbour)] = steps[static_cast<size_t>(at)] + 1;
        queue.push_back(s.neighbour);
      }
    }
    return steps;
  }
  int64_t deadEnds() const {
    int64_t n = 0;
    for (int32_t r = 0; r < geometry.count(); ++r) n += ways(r).size() == 1;
    return n;
  }
  // Rooms with a single neighbour, dead ends that nothing can open (a triangle in a corner).
  int64_t loneRooms() const {
    int64_t n = 0;
    for (const auto& s : sides)
      n += std::count_if(s.begin(), s.end(),
                         [](const maze::Side& d) { return d.neighbour >= 0; }) == 1;
    return n;
  }
  bool outer(int32_t room) const {
    return std::any_of(sides[static_cast<size_t>(room)].begin(),
                       sides[static_cast<size_t>(room)].end(),
                       [](const maze::Side& s) { return s.neighbour < 0; });
  }

  const maze::Grid& grid;
  maze::Geometry geometry;
  std::vector<Point> cells;
  std::vector<std::vector<maze::Side>> sides;
};

// Empty when every room is reached from the start and the route rooms are exactly a shortest
// path between the ends; else why not.
std::string routeFault(const maze::Run& run) {
  const Maze m(run);
  const int32_t start = m.roomAt(run.ends().start);
  const int32_t goal = m.roomAt(run.ends().goal);
  if (start < 0 || goal < 0) return "an end is no room";
  const std::vector<int32_t> steps = m.stepsFrom(start);
  if (std::count(steps.begin(), steps.end(), -1) > 0) return "not every room is reached";
  int64_t routeRooms = 0;
  for (const Point& c : m.cells) routeRooms += run.grid().at(c) == Cell::Route;
  const int32_t shortest = steps[static_cast<size_t>(goal)];
  if (routeRooms != shortest + 1)
    return "route rooms " + std::to_string(routeRooms) + ", shortest " + std::to_string(shortest);
  if (m.stepsFrom(start, true)[static_cast<size_t>(goal)] != shortest)
    return "the route does not join the ends";
  return {};
}

struct PuzzleCase {
  const char* name;
  Layout layout;
  const char* method;
};
void PrintTo(const PuzzleCase& c, std::ostream* os) { *os << c.name; }

maze::Mask ringMask() {
  maze::Mask mask;
  mask.cols = 7;
  mask.rows = 5;
  for (const char* row : {"#######", "#.....#", "#.###.#", "#.....#", "#######"})
    for (const char* c = row; *c; ++c) mask.on.push_back(*c == '#');
  return mask;
}

std::vector<PuzzleCase> puzzleCases() {
  return {{"bou", Layout::square(21, 15), "bou"},
          {"ana", Layout::square(21, 15), "ana"},
          {"kabe", Layout::square(21, 15), "kabe"},
          {"kruskal", Layout::square(31, 21), "kruskal"},
          {"hex", Layout::hex(9, 7), "backtracker"},
          {"triangle", Layout::triangle(12, 6), "wilson"},
          {"circle", Layout::circle(6), "prim"},
          {"mask", Layout::masked(ringMask()), "hunt-and-kill"}};
}

std::unique_ptr<maze::Run> finished(const PuzzleCase& c, uint64_t number,
                                    const maze::PuzzleOptions& options, bool recorded = false) {
  auto run = std::make_unique<maze::Run>();
  run->setRecording(recorded);
  run->setAnimated(recorded);
  run->layOut(c.layout);
  run->setPuzzle(options);
  EXPECT_TRUE(run->start(*maze::methodNamed(c.method), number));
  run->end();
  return run;
}

maze::PuzzleOptions braided(int percent) {
  maze::PuzzleOptions o;
  o.braid = percent;
  return o;
}
maze::PuzzleOptions endsAt(EndsChoice ends, bool openings = false) {
  maze::PuzzleOptions o;
  o.ends = ends;
  o.openings = openings;
  return o;
}
maze::PuzzleOptions given(maze::RoomSpot start, maze::RoomSpot goal) {
  maze::PuzzleOptions o = endsAt(EndsChoice::Given);
  o.start = start;
  o.goal = goal;
  return o;
}

class PuzzleTest : public testing::TestWithParam<PuzzleCase> {};

// The share of dead ends asked goes, give or take the last opening's second one, as far as they
// can be opened; the maze stays connected and its answer is a shortest route.
TEST_P(PuzzleTest, BraidingOpensTheShareOfDeadEndsAskedAndSolvesShortest) {
  for (const int percent : {25, 50, 100}) {
    for (uint64_t number = 1; number <= 3; ++number) {
      SCOPED_TRACE(testing::Message() << percent << "% #" << number);
      const auto run = finished(GetParam(), number, braided(percent));
      const int64_t before = run->deadEndsBefore();
      const Maze m(*run);
      const int64_t removed = before - m.deadEnds();
      const int64_t asked = std::min((before * percent + 50) / 100, before - m.loneRooms());
      EXPECT_LE(std::abs(removed - asked), 1) << "of " << before;
      EXPECT_TRUE(run->hasLoops());
      EXPECT_EQ(routeFault(*run), "");
    }
  }
}

// Watched and recorded, each braiding step opens one wall and changes nothing else, and stepping
// back to the start and forward again gives the same maze.
TEST_P(PuzzleTest, EachBraidingStepOpensOneWallAndStepsBackAndForth) {
  const auto run = finished(GetParam(), 7, braided(50), true);
  const std::vector<Cell> done(run->grid().data(), run->grid().data() + run->grid().size());
  run->home();
  int braidingSteps = 0;
  while (run->phase() != maze::Phase::Solving) {
    const bool braiding = run->phase() == maze::Phase::Braiding;
    const std::vector<Cell> before(run->grid().data(), run->grid().data() + run->grid().size());
    ASSERT_TRUE(run->step());
    if (!braiding) continue;
    ++braidingSteps;
    int changed = 0;
    for (size_t k = 0; k < before.size(); ++k) {
      if (before[k] == run->grid().data()[k]) continue;
      ++changed;
      EXPECT_EQ(before[k], Cell::Wall);
      EXPECT_EQ(run->grid().data()[k], Cell::Open);
    }
    EXPECT_EQ(changed, 1);
  }
  EXPECT_GT(braidingSteps, 0);
  run->end();
  EXPECT_TRUE(std::equal(done.begin(), done.end(), run->grid().data()));
}

TEST_P(PuzzleTest, EndsRunWhereTheyWereChosen) {
  const PuzzleCase& c = GetParam();
  for (uint64_t number = 1; number <= 3; ++number) {
    SCOPED_TRACE(number);
    // The farthest pair is the maze's diameter.
    auto run = finished(c, number, endsAt(EndsChoice::Farthest));
    const maze::Statistics s = maze::statistics(*run);
    EXPECT_EQ(s.route, s.diameter);
    EXPECT_EQ(routeFault(*run), "");

    // With doors, the farthest pair among the rooms of the outer wall.
    run = finished(c, number, endsAt(EndsChoice::Farthest, true));
    {
      const Maze m(*run);
      const int32_t a = m.roomAt(run->ends().start);
      const int32_t b = m.roomAt(run->ends().goal);
      ASSERT_TRUE(m.outer(a) && m.outer(b));
      int32_t longest = 0;
      for (int32_t r = 0; r < m.geometry.count(); ++r) {
        if (!m.outer(r)) continue;
        const std::vector<int32_t> steps = m.stepsFrom(r);
        for (int32_t q = 0; q < m.geometry.count(); ++q)
          if (m.outer(q)) longest = std::max(longest, steps[static_cast<size_t>(q)]);
      }
      EXPECT_EQ(m.stepsFrom(a)[static_cast<size_t>(b)], longest);
    }

    run = finished(c, number, endsAt(EndsChoice::Border));
    {
      const Maze m(*run);
      EXPECT_NE(run->ends().start, run->ends().goal);
      EXPECT_TRUE(m.outer(m.roomAt(run->ends().start)));
      EXPECT_TRUE(m.outer(m.roomAt(run->ends().goal)));
      EXPECT_EQ(routeFault(*run), "");
    }
  }
}

// The distances the board tints (D) run from the route's start, wherever the maze maker put it:
// two cells to each room along the maze, from none at the start.
TEST_P(PuzzleTest, DistancesRunFromTheStartTheMakerChose) {
  const PuzzleCase& c = GetParam();
  int awayFromTheCorner = 0;
  for (const EndsChoice ends : {EndsChoice::Farthest, EndsChoice::Border}) {
    for (uint64_t number = 1; number <= 3; ++number) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(ends) << " #" << number);
      const auto run = finished(c, number, endsAt(ends));
      const Maze m(*run);
      const std::vector<int32_t> steps = m.stepsFrom(m.roomAt(run->ends().start));
      const maze::Distances d = maze::distances(*run);
      for (int32_t r = 0; r < m.geometry.count(); ++r) {
        const Point cell = m.cells[static_cast<size_t>(r)];
        ASSERT_EQ(d.cells[run->grid().indexOf(cell.x, cell.y)], 2 * steps[static_cast<size_t>(r)])
            << "room " << r;
      }
      awayFromTheCorner += m.roomAt(run->ends().start) != 0;
    }
  }
  EXPECT_GT(awayFromTheCorner, 0);
}

INSTANTIATE_TEST_SUITE_P(Puzzles, PuzzleTest, testing::ValuesIn(puzzleCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzleEndsTest, GivenRoomsAreTheEndsAndUnknownOnesFallBackToTheCorners) {
  const PuzzleCase square{"square", Layout::square(21, 15), "backtracker"};
  auto run = finished(square, 5, given({3, 2}, {9, 0}));
  EXPECT_EQ(run->ends(), (maze::Ends{{7, 5}, {19, 1}}));
  EXPECT_EQ(routeFault(*run), "");
  run = finished(square, 5, given({3, 2}, {10, 0}));
  EXPECT_EQ(run->ends(), (maze::Ends{{1, 1}, {19, 13}}));

  const PuzzleCase circle{"circle", Layout::circle(5), "backtracker"};
  run = finished(circle, 5, given({0, 0}, {5, 2}));
  EXPECT_EQ(run->ends(), (maze::Ends{{0, 0}, {10, 4}}));
  EXPECT_EQ(routeFault(*run), "");
}

// On the square board a door is a cell of the outer wall beside each end, and the maze is
// otherwise the one made without doors; every other arrangement's end rooms have a side on the
// outer wall to leave open.
TEST(PuzzleDoorsTest, DoorsAreInTheOuterWallAtTheEndsAndNowhereElse) {
  for (const char* method : {"bou", "ana", "kabe"}) {
    for (const EndsChoice ends : {EndsChoice::Corners, EndsChoice::Border}) {
      SCOPED_TRACE(method);
      const PuzzleCase c{method, Layout::square(25, 17), method};
      const auto closed = finished(c, 3, endsAt(ends));
      const auto doors = finished(c, 3, endsAt(ends, true));
      ASSERT_EQ(closed->ends(), doors->ends());
      const Maze m(*doors);
      std::vector<Point> opened;
      for (int32_t y = 0; y < 17; ++y)
        for (int32_t x = 0; x < 25; ++x)
          if (closed->grid().at(x, y) != doors->grid().at(x, y)) {
            EXPECT_EQ(closed->grid().at(x, y), Cell::Wall);
            EXPECT_EQ(doors->grid().at(x, y), Cell::Open);
            opened.push_back({x, y});
          }
      ASSERT_EQ(opened.size(), 2u);
      for (const Point end : {doors->ends().start, doors->ends().goal}) {
        const int32_t room = m.roomAt(end);
        ASSERT_TRUE(m.outer(room));
        const bool beside = std::any_of(opened.begin(), opened.end(), [&](Point p) {
          return std::abs(p.x - end.x) + std::abs(p.y - end.y) == 1;
        });
        EXPECT_TRUE(beside);
      }
      for (const Point p : opened) EXPECT_LT(m.geometry.roomsOfCell(p).first, 0);
    }
  }
  for (const Layout& layout : {Layout::hex(6, 5), Layout::triangle(8, 4), Layout::circle(5)}) {
    const PuzzleCase c{"shape", layout, "backtracker"};
    const auto run = finished(c, 3, endsAt(EndsChoice::Farthest, true));
    const Maze m(*run);
    for (const Point end : {run->ends().start, run->ends().goal}) {
      const int side = maze::doorSide(m.geometry, m.roomAt(end));
      ASSERT_GE(side, 0);
      EXPECT_LT(m.sides[static_cast<size_t>(m.roomAt(end))][static_cast<size_t>(side)].neighbour,
                0);
    }
  }
}

// Whether a route is a shortest one is told apart from every solver, after the doors are open:
// hole-digging's start pattern leaves the ring of cells outside its walls open, and the doors
// must not make a way round the outside of the maze count as a shorter route.
TEST(PuzzleDoorsTest, AShortestRouteStaysInsideTheMazeThroughItsDoors) {
  const PuzzleCase c{"ana", Layout::square(21, 15), "ana"};
  for (uint64_t number = 1; number <= 8; ++number) {
    SCOPED_TRACE(number);
    const auto run = finished(c, number, endsAt(EndsChoice::Border, true));
    // A perfect maze's one route is its shortest.
    EXPECT_EQ(run->solveReport().route,
              maze::shortestRoute(run->grid(), run->layout(), run->ends().start, run->ends().goal));
  }
}

// The hardest of the numbers tried has the longest route of them all, and of those as long the
// fewest dead ends; a cancel before it starts gives nothing.
TEST(PuzzleHardestTest, KeepsTheLongestRouteAndTheFewestDeadEndsOfThose) {
  for (const PuzzleCase& c : {PuzzleCase{"bou", Layout::square(15, 11), "bou"},
                              PuzzleCase{"hex", Layout::hex(5, 4), "wilson"}}) {
    SCOPED_TRACE(c.name);
    const maze::HardestRequest request{maze::methodNamed(c.method), c.layout, braided(25), 40, 30};
    const std::atomic<bool> never{false};
    const maze::HardestMaze found = maze::findHardest(request, never);
    ASSERT_TRUE(found.complete);
    EXPECT_EQ(found.tried, 30);
    for (uint64_t number = 40; number < 70; ++number) {
      const maze::Statistics s = maze::statistics(*finished(c, number, braided(25)));
      EXPECT_TRUE(
          s.route < found.route || (s.route == found.route && s.deadEnds > found.deadEnds) ||
          (s.route == found.route && s.deadEnds == found.deadEnds && number >= found.number))
          << number;
      if (number == found.number) {
        EXPECT_EQ(s.route, found.route);
      }
    }
    const std::atomic<bool> cancelled{true};
    EXPECT_FALSE(maze::findHardest(request, cancelled).complete);
  }
}

// Without options the braiding and the ends draw nothing: every maze number keeps its maze.
TEST(PuzzleEndsTest, DefaultsLeaveTheMazeAsItWas) {
  const PuzzleCase c{"kabe", Layout::square(31, 21), "kabe"};
  const auto plain = finished(c, 11, {});
  const auto unbraided = finished(c, 11, braided(0));
  EXPECT_FALSE(plain->hasLoops());
  EXPECT_TRUE(std::equal(plain->grid().data(), plain->grid().data() + plain->grid().size(),
                         unbraided->grid().data()));
}

}  // namespace
