// Every solver of the table on the mazes of every arrangement, with loops and without, searched at
// once and watched a move at a time. The checks walk the maze through the rooms' sides as the
// pictures draw them, not through the arrangements the solvers search.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "maze/Geometry.h"
#include "maze/Layout.h"
#include "maze/Method.h"
#include "maze/Run.h"
#include "maze/Solver.h"
#include "tests/Support.h"

namespace {

using maze::Cell;
using maze::Layout;
using maze::Point;
using Cells = std::vector<Cell>;

// The finished maze's rooms as the pictures draw them, with their sides clockwise.
struct Rooms {
  explicit Rooms(const maze::Run& run)
      : cols(run.grid().cols()),
        geometry(run.layout(), run.method()->ends.inset),
        roomAt(run.grid().size(), -1) {
    for (int32_t r = 0; r < geometry.count(); ++r) {
      cells.push_back(geometry.cellOf(r));
      sides.push_back(geometry.sides(r));
      roomAt[slot(cells.back())] = r;
    }
  }
  size_t slot(Point p) const {
    return static_cast<size_t>(p.x) + static_cast<size_t>(p.y) * static_cast<size_t>(cols);
  }
  int32_t room(Point cell) const { return roomAt[slot(cell)]; }
  bool open(const maze::Side& s, const Cells& grid) const {
    return s.neighbour >= 0 && grid[slot(s.passage)] != Cell::Wall;
  }
  // Moves from a room to every other through open ways; -1 where none leads.
  std::vector<int32_t> movesFrom(int32_t from, const Cells& grid) const {
    std::vector<int32_t> moves(cells.size(), -1);
    std::vector<int32_t> queue{from};
    moves[static_cast<size_t>(from)] = 0;
    for (size_t head = 0; head < queue.size(); ++head) {
      for (const maze::Side& s : sides[static_cast<size_t>(queue[head])]) {
        if (!open(s, grid) || moves[static_cast<size_t>(s.neighbour)] >= 0) continue;
        moves[static_cast<size_t>(s.neighbour)] = moves[static_cast<size_t>(queue[head])] + 1;
        queue.push_back(s.neighbour);
      }
    }
    return moves;
  }

  int32_t cols;
  maze::Geometry geometry;
  std::vector<Point> cells;
  std::vector<std::vector<maze::Side>> sides;
  std::vector<int32_t> roomAt;  // by cell
};

// Empty when the route cells are exactly a path from start to goal through open ways that never
// comes to a room twice, and every other cell is as before; else why not. `rooms` gets the
// path's rooms.
std::string routeFault(const Rooms& m, const Cells& before, const Cells& after, int32_t start,
                       int32_t goal, int64_t& rooms) {
  rooms = 0;
  int64_t others = 0;
  for (size_t k = 0; k < after.size(); ++k) {
    if (after[k] == Cell::Route) {
      if (before[k] == Cell::Wall) return "a wall painted as route";
      (m.roomAt[k] >= 0 ? rooms : others) += 1;
    } else if (after[k] != before[k]) {
      return "a cell off the route changed";
    }
  }
  if (rooms == 0) return "no route";
  if (others != rooms - 1)
    return std::to_string(others) + " route cells between " + std::to_string(rooms) + " rooms";
  const auto onRoute = [&](const maze::Side& s) {
    return m.open(s, after) && after[m.slot(s.passage)] == Cell::Route &&
           after[m.slot(m.cells[static_cast<size_t>(s.neighbour)])] == Cell::Route;
  };
  // Each end one way along the route, every other route room two, all of them one piece.
  std::vector<int32_t> queue{start};
  std::vector<bool> reached(m.cells.size(), false);
  reached[static_cast<size_t>(start)] = true;
  for (size_t head = 0; head < queue.size(); ++head) {
    const int32_t at = queue[head];
    if (after[m.slot(m.cells[static_cast<size_t>(at)])] != Cell::Route) return "an end is no route";
    const auto ways = std::count_if(m.sides[static_cast<size_t>(at)].begin(),
                                    m.sides[static_cast<size_t>(at)].end(), onRoute);
    const bool end = at == start || at == goal;
    if (ways != (start == goal ? 0 : end ? 1 : 2)) return "the route branches or breaks";
    for (const maze::Side& s : m.sides[static_cast<size_t>(at)]) {
      if (!onRoute(s) || reached[static_cast<size_t>(s.neighbour)]) continue;
      reached[static_cast<size_t>(s.neighbour)] = true;
      queue.push_back(s.neighbour);
    }
  }
  if (!reached[static_cast<size_t>(goal)]) return "the route does not reach the goal";
  if (static_cast<int64_t>(queue.size()) != rooms) return "route rooms apart from the route";
  return {};
}

// Empty when, in the middle of a watched walk, what shows as the route runs on from the start
// to the room the walker stands in, with every room it has given up on shown as tried, not as
// the route: every route room but those two has two ways along the route at least, and the
// route's cells between rooms are its ways. Only open cells may be painted.
std::string walkFault(const Rooms& m, const Cells& before, const Cells& now, int32_t start,
                      int32_t at) {
  int64_t others = 0;
  for (size_t k = 0; k < now.size(); ++k) {
    if (now[k] == before[k]) continue;
    if (before[k] == Cell::Wall || (now[k] != Cell::Route && now[k] != Cell::Tried))
      return "a cell painted that was wall, or other than route or tried";
    others += now[k] == Cell::Route && m.roomAt[k] < 0;
  }
  const auto route = [&](int32_t room) {
    return now[m.slot(m.cells[static_cast<size_t>(room)])] == Cell::Route;
  };
  if (!route(start) || !route(at)) return "the start or the walker off the route";
  int64_t ways = 0;
  std::vector<int32_t> queue{start};
  std::vector<bool> reached(m.cells.size(), false);
  reached[static_cast<size_t>(start)] = true;
  for (size_t head = 0; head < queue.size(); ++head) {
    int along = 0;
    for (const maze::Side& s : m.sides[static_cast<size_t>(queue[head])]) {
      if (!m.open(s, now) || now[m.slot(s.passage)] != Cell::Route || !route(s.neighbour)) continue;
      ++along;
      if (reached[static_cast<size_t>(s.neighbour)]) continue;
      reached[static_cast<size_t>(s.neighbour)] = true;
      queue.push_back(s.neighbour);
    }
    ways += along;
    if (along < 2 && queue[head] != start && queue[head] != at)
      return "a room given up on still shows as the route";
  }
  int64_t rooms = 0;
  for (size_t r = 0; r < m.cells.size(); ++r) rooms += route(static_cast<int32_t>(r));
  if (rooms != static_cast<int64_t>(queue.size())) return "route rooms apart from the route";
  if (2 * others != ways) return "route cells between rooms that are not its ways";
  return {};
}

// A wall follower's walk worked out from the pictures' sides: from the side it came in by, the
// next open side clockwise (left hand) or anticlockwise (right hand); at the start, as though it
// came in by the first wall clockwise, or by the last side. The moves it takes, and whether it
// reaches the goal before it would repeat its first move.
struct Walk {
  int64_t moves = 0;
  bool found = false;
};
Walk followWall(const Rooms& m, const Cells& grid, int32_t start, int32_t goal, bool left) {
  const auto turn = [&](int32_t room, size_t came) -> int {
    const auto& sides = m.sides[static_cast<size_t>(room)];
    const size_t n = sides.size();
    for (size_t k = 1; k <= n; ++k) {
      const size_t s = left ? (came + k) % n : (came + n - k) % n;
      if (m.open(sides[s], grid)) return static_cast<int>(s);
    }
    return -1;
  };
  const auto& first = m.sides[static_cast<size_t>(start)];
  size_t came = first.size() - 1;
  for (size_t k = 0; k < first.size(); ++k) {
    if (m.open(first[k], grid)) continue;
    came = k;
    break;
  }
  const int firstOut = turn(start, came);
  Walk w;
  if (firstOut < 0) return w;
  int out = firstOut;
  for (int32_t at = start;;) {
    const maze::Side& s = m.sides[static_cast<size_t>(at)][static_cast<size_t>(out)];
    const auto& across = m.sides[static_cast<size_t>(s.neighbour)];
    came = static_cast<size_t>(std::find_if(across.begin(), across.end(),
                                            [&](const maze::Side& t) {
                                              return t.neighbour == at && t.passage == s.passage;
                                            }) -
                               across.begin());
    at = s.neighbour;
    ++w.moves;
    w.found = at == goal;
    if (w.found) return w;
    out = turn(at, came);
    if ((at == start && out == firstOut) || w.moves > 8 * static_cast<int64_t>(m.cells.size()))
      return w;
  }
}

struct MazeCase {
  const char* name;
  Layout layout;
  const char* method;
  maze::PuzzleOptions ends{};  // the default's corners, or rooms given
};
void PrintTo(const MazeCase& c, std::ostream* os) { *os << c.name; }

maze::Mask ringMask() {
  maze::Mask mask;
  mask.cols = 7;
  mask.rows = 5;
  for (const char* row : {"#######", "#.....#", "#.###.#", "#.....#", "#######"})
    for (const char* c = row; *c; ++c) mask.on.push_back(*c == '#');
  return mask;
}

// The route from a room inside the maze, where a wall follower's hand may start on no wall.
maze::PuzzleOptions from(maze::RoomSpot start, maze::RoomSpot goal) {
  maze::PuzzleOptions o;
  o.ends = maze::EndsChoice::Given;
  o.start = start;
  o.goal = goal;
  return o;
}

std::vector<MazeCase> mazeCases() {
  return {{"bou", Layout::square(21, 15), "bou"},
          {"ana", Layout::square(21, 15), "ana"},
          {"kabe", Layout::square(21, 15), "kabe"},
          {"backtracker", Layout::square(21, 15), "backtracker"},
          {"kruskal", Layout::square(21, 15), "kruskal"},
          {"eller", Layout::square(21, 15), "eller"},
          {"hex", Layout::hex(9, 7), "backtracker"},
          {"triangle", Layout::triangle(12, 6), "wilson"},
          {"circle", Layout::circle(6), "prim"},
          {"mask", Layout::masked(ringMask()), "hunt-and-kill"},
          {"hex_inside", Layout::hex(9, 7), "kruskal", from({4, 3}, {8, 0})},
          {"triangle_inside", Layout::triangle(12, 6), "prim", from({6, 2}, {0, 5})},
          {"circle_inside", Layout::circle(6), "wilson", from({0, 3}, {5, 5})}};
}

// Those that walk from room to room and show the way they walk as the route as they go.
bool walks(const maze::SolverKind& k) {
  const std::string id = k.id;
  return id == "left-hand" || id == "right-hand" || id == "tremaux";
}
bool isFollower(const maze::SolverKind& k) {
  return std::string(k.id) == "left-hand" || std::string(k.id) == "right-hand";
}
// Those that promise a shortest route on a maze with loops too.
bool findsShortest(const maze::SolverKind& k) {
  const std::string id = k.id;
  return id == "breadth-first" || id == "a-star" || id == "dead-end-filling";
}

// A run of the maze with the solver, up to its search; the cells then.
Cells upToSearch(maze::Run& run, const MazeCase& c, uint64_t number, int braid,
                 const maze::SolverKind& kind, bool watched) {
  run.setRecording(watched);
  run.setAnimated(watched);
  run.setWatchedSearch(watched);
  run.layOut(c.layout);
  maze::PuzzleOptions options = c.ends;
  options.braid = braid;
  run.setPuzzle(options);
  run.setSolver(&kind);
  EXPECT_TRUE(run.start(*maze::methodNamed(c.method), number));
  while (run.phase() != maze::Phase::Solving && run.step()) {
  }
  return cells(run.grid());
}

class SolversTest : public testing::TestWithParam<MazeCase> {};

// At once and watched, every solver paints a route that is a simple path of open ways between
// the run's ends and leaves every other cell as it was; a shortest one where it promises one, and
// on a perfect maze, where there is no other. Watched, each step is a move, and the search ends in
// the same cells and with the same report as at once, and the history steps it back and forth.
TEST_P(SolversTest, EverySolverPaintsASimpleRouteAndLeavesTheRestAsItWas) {
  const MazeCase& c = GetParam();
  for (const int braid : {0, 50, 100}) {
    for (uint64_t number = 1; number <= 3; ++number) {
      for (const maze::SolverKind& kind : maze::solvers()) {
        SCOPED_TRACE(testing::Message() << kind.id << " loops " << braid << "% #" << number);
        // Watched first: a search that never ends fails here rather than hangs.
        maze::Run watched;
        const Cells before = upToSearch(watched, c, number, braid, kind, true);
        const Rooms m(watched);
        // The square board is searched cell by cell: a room and the passage before it each.
        const bool square = c.layout.shape() == maze::Shape::Square;
        const int32_t start = m.room(watched.ends().start);
        const int32_t goal = m.room(watched.ends().goal);
        ASSERT_GE(start, 0);
        ASSERT_GE(goal, 0);
        int64_t steps = 0;
        while (watched.phase() == maze::Phase::Solving) {
          ASSERT_TRUE(watched.step());
          ASSERT_LE(++steps, 4 * static_cast<int64_t>(before.size())) << "the search does not end";
          if (watched.phase() != maze::Phase::Solving || kind.id == std::string("depth-first"))
            continue;
          const Cells now = cells(watched.grid());
          const int32_t at = m.room(watched.cursor());  // none on a square board's passage
          if (!walks(kind)) {
            // A room taken or filled a step, shown tried; the route only at the end.
            ASSERT_EQ(std::count(now.begin(), now.end(), Cell::Route), 0) << "step " << steps;
            int64_t tried = 0;
            for (size_t k = 0; k < now.size(); ++k)
              tried += now[k] == Cell::Tried && (square || m.roomAt[k] >= 0);
            ASSERT_EQ(tried, watched.solveReport().moves) << "step " << steps;
          } else if (at >= 0) {
            ASSERT_EQ(walkFault(m, before, now, start, at), "") << "step " << steps;
          }
        }

        maze::Run once;
        EXPECT_EQ(upToSearch(once, c, number, braid, kind, false), before);
        once.end();
        const Cells after = cells(once.grid());
        const maze::SolveReport report = once.solveReport();
        EXPECT_EQ(std::count(after.begin(), after.end(), Cell::Tried), 0);
        EXPECT_EQ(cells(watched.grid()), after);
        EXPECT_EQ(watched.solveReport(), report);
        EXPECT_EQ(steps, report.moves);
        watched.home();
        watched.end();
        EXPECT_EQ(cells(watched.grid()), after);

        if (report.circled) {
          EXPECT_TRUE(isFollower(kind) && braid > 0) << "circled without loops";
          EXPECT_FALSE(report.found);
          EXPECT_EQ(report.route, 0);
          EXPECT_EQ(after, before);
        } else {
          ASSERT_TRUE(report.found);
          int64_t rooms = 0;
          ASSERT_EQ(routeFault(m, before, after, start, goal, rooms), "");
          EXPECT_EQ(report.route, square ? 2 * rooms - 1 : rooms);
          EXPECT_LE(report.route, report.visited);
          if (braid == 0 || findsShortest(kind)) {
            EXPECT_EQ(rooms, m.movesFrom(start, before)[static_cast<size_t>(goal)] + 1);
            EXPECT_EQ(report.route, maze::shortestRoute(once.grid(), once.layout(),
                                                        once.ends().start, once.ends().goal));
          }
          // Every room off the one route of a perfect maze is filled, a move each, and painting
          // the route is one more.
          if (braid == 0 && kind.id == std::string("dead-end-filling")) {
            const auto off = static_cast<int64_t>(m.cells.size()) - rooms;
            EXPECT_EQ(report.moves, (square ? 2 * off : off) + 1);
          }
        }
        EXPECT_TRUE(report.found || isFollower(kind)) << "only a wall follower may miss the goal";
        if (isFollower(kind)) {
          const Walk walk = followWall(m, before, start, goal, std::string(kind.id) == "left-hand");
          EXPECT_EQ(report.found, walk.found);
          EXPECT_EQ(report.moves, walk.moves * (square ? 2 : 1));
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Mazes, SolversTest, testing::ValuesIn(mazeCases()),
                         [](const testing::TestParamInfo<MazeCase>& info) {
                           return std::string(info.param.name);
                         });

// Hand-made boards where a hand on the wall goes round and round: the start on a ring of corridor
// round an island of walls, and the goal inside walls that do not touch the outer wall.
struct IslandCase {
  const char* name;
  std::vector<const char*> rows;
};
void PrintTo(const IslandCase& c, std::ostream* os) { *os << c.name; }

class IslandTest : public testing::TestWithParam<IslandCase> {};

TEST_P(IslandTest, WallFollowersStopWhereTheyBeganWithTheGridAsItWas) {
  const auto& rows = GetParam().rows;
  const auto cols = static_cast<int32_t>(std::string(rows.front()).size());
  for (const char* id : {"left-hand", "right-hand"}) {
    for (const bool watched : {false, true}) {
      SCOPED_TRACE(testing::Message() << id << (watched ? " watched" : " at once"));
      maze::Run run;
      run.setRecording(false);
      run.setAnimated(false);
      run.setSolver(maze::solverNamed(id));
      run.layOut(Layout::square(cols, static_cast<int32_t>(rows.size())));
      ASSERT_TRUE(run.start(*maze::methodNamed("bou"), 1));
      run.end();
      Point start, goal;
      for (int32_t y = 0; y < static_cast<int32_t>(rows.size()); ++y) {
        for (int32_t x = 0; x < cols; ++x) {
          const char c = rows[static_cast<size_t>(y)][x];
          run.grid().set(x, y, c == '#' ? Cell::Wall : Cell::Open);
          if (c == 'S') start = {x, y};
          if (c == 'G') goal = {x, y};
        }
      }
      ASSERT_GT(maze::shortestRoute(run.grid(), run.layout(), start, goal), 0)
          << "the goal can be reached";
      const Cells before = cells(run.grid());
      run.setAnimated(watched);
      run.setWatchedSearch(watched);
      run.solveFrom(start, goal);
      if (watched) {
        for (int64_t steps = 0; run.phase() == maze::Phase::Solving; ++steps) {
          ASSERT_LT(steps, 4 * static_cast<int64_t>(before.size()));
          run.step();
        }
      } else {
        run.end();
      }
      EXPECT_EQ(run.phase(), maze::Phase::Idle);
      const maze::SolveReport report = run.solveReport();
      EXPECT_TRUE(report.circled);
      EXPECT_FALSE(report.found);
      EXPECT_EQ(report.route, 0);
      EXPECT_GT(report.moves, 0);
      EXPECT_EQ(cells(run.grid()), before);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Islands, IslandTest,
                         testing::Values(IslandCase{"StartOnARing",
                                                    {"###########",  //
                                                     "#.........#",  //
                                                     "#.#######.#",  //
                                                     "#.#######.#",  //
                                                     "#....S....#",  //
                                                     "#####.#####",  //
                                                     "#G........#",  //
                                                     "#.........#",  //
                                                     "###########"}},
                                         IslandCase{"GoalInsideWalls",
                                                    {"###########",  //
                                                     "#S........#",  //
                                                     "#.........#",  //
                                                     "#..#####..#",  //
                                                     "#..#G.....#",  //
                                                     "#..#####..#",  //
                                                     "#.........#",  //
                                                     "#.........#",  //
                                                     "###########"}}),
                         [](const testing::TestParamInfo<IslandCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(SolverTableTest, EveryRowIsFoundByItsIdAndItsName) {
  std::set<std::string> ids;
  std::set<std::string> names;
  for (const maze::SolverKind& kind : maze::solvers()) {
    EXPECT_TRUE(ids.insert(kind.id).second) << kind.id;
    EXPECT_TRUE(names.insert(kind.name).second) << kind.name;
    EXPECT_EQ(maze::solverNamed(kind.id), &kind);
    EXPECT_EQ(maze::solverNamed(kind.name), &kind);
  }
  for (const char* id : {"depth-first", "breadth-first", "a-star", "left-hand", "right-hand",
                         "dead-end-filling", "tremaux"})
    EXPECT_TRUE(ids.count(id)) << id;
  EXPECT_EQ(maze::solverNamed("left"), nullptr);
}

}  // namespace
