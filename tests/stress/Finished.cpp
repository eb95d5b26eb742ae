/*
 * Checks a completed run from the outside: the grid is read back into a graph of rooms and open
 * passages, and what the run reports about itself is compared with that graph. The checks return
 * the first disagreement as text, and an empty string means they agree. finishedMazeFault builds
 * the graph, measures moves from the start once, and hands both to the checks of loops, route,
 * ends and figures, whose order matters because later ones rely on what earlier ones established.
 * freshRunFault instead makes the same maze a second time in another Run and compares the two
 * results.
 */
#include "tests/stress/Finished.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "maze/Ends.h"
#include "maze/Geometry.h"
#include "maze/Solver.h"
#include "maze/Stats.h"

using maze::Cell;
using maze::Grid;
using maze::Point;
using maze::Run;

namespace {

std::string at(Point p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

// The finished maze as a graph: its rooms, their sides, and the open ways between them.
struct Maze {
  // Keeps a reference to the run's grid, so the run must outlive this object and stay unchanged
  // while it is in use. The initialisers also depend on the order of the members below: rooms is
  // read from geometry, and part is sized from grid.
  explicit Maze(const Run& run)
      : grid(run.grid()),
        geometry(run.layout(), run.method()->ends.inset),
        rooms(geometry.count()),
        part(grid.size(), kNone) {
    for (int32_t r = 0; r < rooms; ++r) {
      cells.push_back(geometry.cellOf(r));
      sides.push_back(geometry.sides(r));
      part[grid.indexOf(cells.back().x, cells.back().y)] = kRoom;
    }
    // Sized before the loop because an open passage is entered under both its rooms, and the
    // second one has a higher index than the room being visited.
    ways.resize(static_cast<size_t>(rooms));
    for (int32_t r = 0; r < rooms; ++r)
      for (const maze::Side& s : sides[static_cast<size_t>(r)]) {
        if (s.neighbour < 0) continue;
        // Marked before the wall test below, so a closed passage counts as part of the lattice too
        // and otherCellsFault leaves it alone.
        part[grid.indexOf(s.passage.x, s.passage.y)] = kPassage;
        // Each passage once, from the room of the lower index.
        if (s.neighbour < r || grid.at(s.passage) == Cell::Wall) continue;
        // Entered in both directions so that a search can cross from either room, while passages
        // goes up by one only.
        ways[static_cast<size_t>(r)].push_back({s.neighbour, s.passage});
        ways[static_cast<size_t>(s.neighbour)].push_back({r, s.passage});
        ++passages;
      }
  }

  Cell room(int32_t r) const { return grid.at(cells[static_cast<size_t>(r)]); }
  // Moves from a room to every other through open ways, or through the route's alone; -1 where
  // none leads.
  std::vector<int32_t> movesFrom(int32_t from, bool routeOnly = false) const {
    // The -1 doubles as the mark of a room not yet reached.
    std::vector<int32_t> moves(static_cast<size_t>(rooms), -1);
    std::vector<int32_t> queue{from};
    moves[static_cast<size_t>(from)] = 0;
    // Breadth first, by index rather than iterator, because the queue grows inside the loop and
    // may move in memory.
    for (size_t head = 0; head < queue.size(); ++head) {
      const int32_t r = queue[head];
      for (const auto& [next, passage] : ways[static_cast<size_t>(r)]) {
        // Both the passage and the room beyond must be route cells. The room at from is not
        // tested, so a caller that wants a route alone has to check it separately.
        if (routeOnly && (grid.at(passage) != Cell::Route || room(next) != Cell::Route)) continue;
        int32_t& m = moves[static_cast<size_t>(next)];
        // The first arrival is by the fewest moves, so a room already numbered is left as it is.
        if (m >= 0) continue;
        m = moves[static_cast<size_t>(r)] + 1;
        queue.push_back(next);
      }
    }
    return moves;
  }
  bool outer(int32_t r) const {
    const auto& s = sides[static_cast<size_t>(r)];
    return std::any_of(s.begin(), s.end(), [](const maze::Side& d) { return d.neighbour < 0; });
  }
  // Counts adjoining rooms whether or not the passage to them is open; the open ones alone are
  // ways[r].size().
  int32_t neighbours(int32_t r) const {
    const auto& s = sides[static_cast<size_t>(r)];
    return static_cast<int32_t>(
        std::count_if(s.begin(), s.end(), [](const maze::Side& d) { return d.neighbour >= 0; }));
  }

  static constexpr uint8_t kNone = 0;
  static constexpr uint8_t kRoom = 1;
  static constexpr uint8_t kPassage = 2;

  const Grid& grid;
  maze::Geometry geometry;
  int32_t rooms;
  std::vector<Point> cells;
  std::vector<std::vector<maze::Side>> sides;
  // One entry for each open way out of a room, so a size of 1 means a dead end.
  std::vector<std::vector<std::pair<int32_t, Point>>> ways;  // the room beyond, the passage
  std::vector<uint8_t> part;                                 // by cell
  int64_t passages = 0;                                      // open ones
};

// The solvers held to a shortest route even in a maze with loops. They are matched by id, so
// renaming one in the solver table drops it from the stricter check.
bool promisesShortest(const maze::SolverKind* kind) {
  const std::string_view id = kind->id;
  return id == "breadth-first" || id == "a-star" || id == "dead-end-filling";
}
// The only solvers allowed to give up after circling an island.
bool followsAWall(const maze::SolverKind* kind) {
  const std::string_view id = kind->id;
  return id == "left-hand" || id == "right-hand";
}

// The cells that are no room's nor passage's: wall, but on the square board outside the maze's
// lattice, where hole-digging leaves a ring open and doors open in the border; never the route.
std::string otherCellsFault(const Run& run, const Maze& m) {
  const Grid& grid = run.grid();
  const bool square = run.layout().shape() == maze::Shape::Square;
  const int32_t inset = run.method()->ends.inset;
  for (size_t i = 0; i < grid.size(); ++i) {
    if (m.part[i] != Maze::kNone) continue;
    const Point p = grid.pointOf(i);
    // With an inset of 2 and 21 columns, x from 2 to 18 is inside. On the other arrangements the
    // whole grid is.
    const bool inside = !square || (p.x >= inset && p.y >= inset && p.x < grid.cols() - inset &&
                                    p.y < grid.rows() - inset);
    if (inside && grid.at(i) != Cell::Wall) return "cell " + at(p) + " between rooms is not wall";
    // Reached by a route cell only in the ring outside the inset, since inside it the test above
    // has already refused anything but wall.
    if (grid.at(i) == Cell::Route) return "route cell " + at(p) + " outside the maze";
  }
  return {};
}

std::string loopsFault(const Run& run, const Maze& m) {
  // A session can ask for shares below 0 or above the maximum, so the request is clamped before it
  // is compared with the result.
  const int asked = std::clamp(run.puzzle().braid, 0, maze::PuzzleOptions::kMaxBraid);
  if (asked == 0 && run.loopsOpened() != 0) return "loops opened though none were asked";
  if (run.hasLoops() != (run.loopsOpened() > 0)) return "loops opened but not counted, or not";
  // A connected maze without loops has one passage fewer than rooms, and each loop adds one: 20
  // rooms with 3 loops need 22 passages. That the rooms are connected is established by the caller
  // beforehand.
  if (m.passages != m.rooms - 1 + run.loopsOpened())
    return std::to_string(m.passages) + " passages between " + std::to_string(m.rooms) +
           " rooms with " + std::to_string(run.loopsOpened()) + " loops opened";
  if (asked == 0) return {};
  int64_t deadEnds = 0;
  int64_t lone = 0;  // rooms with a single neighbour: dead ends that nothing opens
  for (int32_t r = 0; r < m.rooms; ++r) {
    deadEnds += m.ways[static_cast<size_t>(r)].size() == 1;
    lone += m.neighbours(r) == 1;
  }
  const int64_t before = run.deadEndsBefore();
  // The share is rounded to the nearest whole dead end and capped by those that can be opened at
  // all. With 30 dead ends, 2 of them lone, and 25 % asked, (750 + 50) / 100 gives 8, below the
  // cap of 28.
  const int64_t want = std::min((before * asked + 50) / 100, before - lone);
  // One opened passage can join two dead ends and remove both, so the count may miss the target by
  // one: for 8 wanted, 7 to 9 pass.
  if (std::abs(before - deadEnds - want) > 1)
    return std::to_string(before - deadEnds) + " of " + std::to_string(before) +
           " dead ends opened for " + std::to_string(asked) + " %";
  return {};
}

std::string routeFault(const Run& run, const Maze& m, int32_t start, int32_t goal,
                       const std::vector<int32_t>& moves, int64_t& routeCells) {
  const Grid& grid = run.grid();
  const maze::SolveReport report = run.solveReport();
  // Set before any return, because the caller passes the count on to figuresFault. The whole grid
  // is counted, not just rooms and passages, so stray route cells show up in the comparison below.
  routeCells = std::count(grid.data(), grid.data() + grid.size(), Cell::Route);
  // A wall follower can go round an island only where loops exist. No route may then be reported
  // or drawn, and the remaining route checks do not apply.
  if (report.circled) {
    if (!followsAWall(run.searchKind()) || !run.hasLoops())
      return std::string(run.searchKind()->id) + " circled an island on a maze without loops";
    if (report.found || report.route != 0 || routeCells != 0)
      return "a route shown after circling an island";
    return {};
  }
  if (!report.found) return "the search found no route";
  int64_t routeRooms = 0;
  for (int32_t r = 0; r < m.rooms; ++r) {
    if (m.room(r) != Cell::Route) continue;
    ++routeRooms;
    int64_t along = 0;
    for (const auto& [next, passage] : m.ways[static_cast<size_t>(r)])
      along += grid.at(passage) == Cell::Route && m.room(next) == Cell::Route;
    // The number of route neighbours each route room must have: a route of three rooms gives 1, 2,
    // 1, and one whose start is its goal gives 0.
    const int64_t want = start == goal ? 0 : (r == start || r == goal) ? 1 : 2;
    if (along != want)
      return "the route " + std::string(along > want ? "branches" : "breaks") + " at " +
             at(m.cells[static_cast<size_t>(r)]);
  }
  if (m.room(start) != Cell::Route || m.room(goal) != Cell::Route)
    return "the route does not reach both ends";
  // The ends are known to be route rooms by now, which movesFrom itself does not check for its
  // first room.
  const std::vector<int32_t> along = m.movesFrom(start, true);
  const int32_t length = along[static_cast<size_t>(goal)];
  if (length < 0) return "the route does not join its ends";
  // A separate ring of route rooms passes the neighbour count above, as each has two. It is caught
  // here: a path of 4 moves has 5 rooms, and a ring of 6 beside it would make 11.
  if (length + 1 != routeRooms) return "route rooms apart from the path between the ends";
  // Route rooms and the passages between them, nothing else.
  if (routeCells != 2 * routeRooms - 1) return "route cells off the path between the ends";
  const bool square = run.layout().shape() == maze::Shape::Square;
  // On the square board the search counts cells, elsewhere rooms: 9 or 5 for the same five-room
  // route.
  if (report.route != (square ? routeCells : routeRooms))
    return "the search counts " + std::to_string(report.route) + " on its route";
  // Whether the route is a shortest one, as the menu's line says it, counts as the route does.
  const int64_t fewest = moves[static_cast<size_t>(goal)];
  const int64_t shortest = (square ? 2 * fewest : fewest) + 1;
  if (maze::shortestRoute(grid, run.layout(), run.ends().start, run.ends().goal) != shortest)
    return "a shortest route counted as " +
           std::to_string(
               maze::shortestRoute(grid, run.layout(), run.ends().start, run.ends().goal)) +
           ", not " + std::to_string(shortest);
  // Without loops there is just one path between two rooms, so every solver must find the
  // shortest. With loops only those that promise it are held to it.
  if ((!run.hasLoops() || promisesShortest(run.searchKind())) &&
      length != moves[static_cast<size_t>(goal)])
    return std::string(run.searchKind()->id) + "'s route of " + std::to_string(length) +
           " moves, a shortest one " + std::to_string(moves[static_cast<size_t>(goal)]);
  return {};
}

// Where the options put the ends; `given` rooms the maze lacks, and too few rooms on the outer
// wall, leave the corners.
std::string endsFault(const Run& run, const Maze& m, int32_t start, int32_t goal) {
  const maze::PuzzleOptions& p = run.puzzle();
  const Grid& grid = run.grid();
  const maze::Layout& layout = run.layout();
  const bool square = layout.shape() == maze::Shape::Square;
  const maze::Ends corners =
      square ? maze::Ends{run.method()->ends.start(grid), run.method()->ends.goal(grid)}
             : maze::Ends{layout.start(), layout.goal()};
  const maze::Ends ends = run.ends();
  const std::string placed = "the route from " + at(ends.start) + " to " + at(ends.goal);
  switch (p.ends) {
    case maze::EndsChoice::Corners:
      if (!(ends == corners)) return placed + ", not the corners";
      break;
    case maze::EndsChoice::Given: {
      const int32_t inset = run.method()->ends.inset;
      const auto from = maze::roomCellAt(grid, layout, inset, p.start);
      const auto to = maze::roomCellAt(grid, layout, inset, p.goal);
      // Both rooms must exist; if either is missing, both ends fall back to the corners.
      const maze::Ends want = from && to ? maze::Ends{*from, *to} : corners;
      if (!(ends == want)) return placed + ", not the rooms given";
      break;
    }
    case maze::EndsChoice::Border: {
      int32_t outer = 0;
      for (int32_t r = 0; r < m.rooms; ++r) outer += m.outer(r);
      // With fewer than two rooms on the outer wall the corners are expected. Otherwise both ends
      // must lie on it and differ.
      if (outer < 2 ? !(ends == corners) : !m.outer(start) || !m.outer(goal) || start == goal)
        return placed + ", not two rooms of the outer wall";
      break;
    }
    case maze::EndsChoice::Farthest: {
      // In a tree, among all rooms or those of the outer wall when they get doors: checked
      // pair by pair where that stays quick.
      std::vector<int32_t> wanted;
      for (int32_t r = 0; r < m.rooms; ++r)
        if (!p.openings || m.outer(r)) wanted.push_back(r);
      // The cost is one search of the whole maze per wanted room, so the product is limited to
      // 4194304: 2048 rooms all wanted are still checked, 2049 are not. Leaving here ends only the
      // switch, and the doors below are still looked at.
      if (run.hasLoops() || int64_t{m.rooms} * static_cast<int64_t>(wanted.size()) > (1 << 22))
        break;
      if (std::find(wanted.begin(), wanted.end(), start) == wanted.end() ||
          std::find(wanted.begin(), wanted.end(), goal) == wanted.end())
        return placed + ", not among the rooms weighed";
      int32_t farthest = 0;
      for (const int32_t a : wanted) {
        const std::vector<int32_t> moves = m.movesFrom(a);
        for (const int32_t b : wanted) farthest = std::max(farthest, moves[static_cast<size_t>(b)]);
      }
      // Only the distance is compared, since several pairs may be equally far apart and any of
      // them will do.
      if (m.movesFrom(start)[static_cast<size_t>(goal)] != farthest)
        return placed + ", not a pair farthest apart (" + std::to_string(farthest) + " moves)";
      break;
    }
  }
  if (p.openings && square) {
    // A door beside each end on the outer wall: the border cell beyond one of its outer sides.
    for (const int32_t r : {start, goal}) {
      if (!m.outer(r)) continue;
      const Point c = m.cells[static_cast<size_t>(r)];
      // Up, right, down, left. The index is shared with the room's sides, so this order must match
      // the one in which Geometry lists them on the square board.
      const Point beyond[] = {{c.x, c.y - 1}, {c.x + 1, c.y}, {c.x, c.y + 1}, {c.x - 1, c.y}};
      bool door = false;
      const auto& sides = m.sides[static_cast<size_t>(r)];
      // The side must have no neighbour, or an open passage into the next room would pass for a
      // door.
      for (size_t k = 0; k < sides.size(); ++k)
        door = door || (sides[k].neighbour < 0 && grid.at(beyond[k]) == Cell::Open);
      if (!door) return "no door beside the end at " + at(c);
    }
  }
  return {};
}

// What the statistics (I) and the distances (D) say of the maze: what it shows.
std::string figuresFault(const Run& run, const Maze& m, int32_t start,
                         const std::vector<int32_t>& moves, int64_t routeCells) {
  const maze::Statistics s = maze::statistics(run);
  int64_t deadEnds = 0;
  for (int32_t r = 0; r < m.rooms; ++r) deadEnds += m.ways[static_cast<size_t>(r)].size() == 1;
  // Open cells are rooms plus open passages, so doors and the open ring outside the lattice are
  // not part of the figure.
  if (s.rooms != m.rooms || s.passages != m.passages || s.deadEnds != deadEnds ||
      s.openCells != m.rooms + m.passages || s.route != routeCells || s.calls != run.calls())
    return "the statistics count " + std::to_string(s.rooms) + " rooms, " +
           std::to_string(s.passages) + " passages, " + std::to_string(s.deadEnds) +
           " dead ends, " + std::to_string(s.route) + " route cells; the maze shows " +
           std::to_string(m.rooms) + ", " + std::to_string(m.passages) + ", " +
           std::to_string(deadEnds) + ", " + std::to_string(routeCells);
  // The menu's first line: the finished maze at the step the statistics count, and a watched
  // search's moves after it.
  if (run.shownStep() != run.calls())
    return "the finished maze shown as step " + std::to_string(run.shownStep()) + " of " +
           std::to_string(run.calls());
  // A search that was not watched has to show 0 moves, whatever its report says.
  const int64_t watchedMoves = run.searchWatchedSoFar() ? run.solveReport().moves : 0;
  if (run.shownSearchMoves() != watchedMoves)
    return "the search shown at move " + std::to_string(run.shownSearchMoves()) + " of " +
           std::to_string(watchedMoves);
  const maze::Distances d = maze::distances(run);
  if (d.cells.size() != run.grid().size()) return "distances for another grid";
  for (int32_t r = 0; r < m.rooms; ++r) {
    const Point c = m.cells[static_cast<size_t>(r)];
    // Distances are in cells, two to a move, on every arrangement: a room 3 moves away holds 6. No
    // entry of moves is -1 here, because the caller has already refused mazes with rooms cut off.
    if (d.cells[run.grid().indexOf(c.x, c.y)] != 2 * moves[static_cast<size_t>(r)])
      return "the distance of " + at(c) + " from the start " +
             at(m.cells[static_cast<size_t>(start)]) + " is " +
             std::to_string(d.cells[run.grid().indexOf(c.x, c.y)]) + ", not " +
             std::to_string(2 * moves[static_cast<size_t>(r)]);
  }
  return {};
}

}  // namespace

std::string finishedMazeFault(const Run& run) {
  const Grid& grid = run.grid();
  // Growing and tried cells belong to work in progress and must be gone from a finished grid.
  for (size_t i = 0; i < grid.size(); ++i)
    if (grid.at(i) == Cell::Growing || grid.at(i) == Cell::Tried)
      return std::string(grid.at(i) == Cell::Growing ? "red" : "tried") + " cell left at " +
             at(grid.pointOf(i));
  const Maze m(run);
  if (m.rooms < 1) return "a finished maze without rooms";
  for (int32_t r = 0; r < m.rooms; ++r)
    if (m.room(r) == Cell::Wall) return "room " + at(m.cells[static_cast<size_t>(r)]) + " closed";
  std::string fault = otherCellsFault(run, m);
  if (!fault.empty()) return fault;

  const maze::Ends ends = run.ends();
  if (run.cursor() != ends.start || run.goal() != ends.goal)
    return "searched from " + at(run.cursor()) + " to " + at(run.goal()) + " for a route from " +
           at(ends.start) + " to " + at(ends.goal);
  const int32_t start = m.geometry.roomAtCell(ends.start);
  const int32_t goal = m.geometry.roomAtCell(ends.goal);
  // Checked before either index is used, as movesFrom and the later checks index their vectors
  // with them directly.
  if (start < 0 || goal < 0)
    return "an end of the route, " + at(ends.start) + " or " + at(ends.goal) + ", is no room";
  const std::vector<int32_t> moves = m.movesFrom(start);
  const auto cut = std::count(moves.begin(), moves.end(), -1);
  if (cut > 0) return std::to_string(cut) + " rooms cut off from the start";

  fault = loopsFault(run, m);
  int64_t routeCells = 0;
  // Sets routeCells, so figuresFault must come after it. Each check runs only while no fault has
  // been found, which keeps the first message.
  if (fault.empty()) fault = routeFault(run, m, start, goal, moves, routeCells);
  if (fault.empty()) fault = endsFault(run, m, start, goal);
  if (fault.empty()) fault = figuresFault(run, m, start, moves, routeCells);
  return fault;
}

// Overwrites the settings of fresh and leaves the second maze in it. The run must be finished and
// have a method, whose number and options are reused so that the outcome can be compared cell by
// cell.
std::string freshRunFault(const Run& run, Run& fresh) {
  fresh.setRecording(false);
  fresh.setAnimated(false);
  // Layout, puzzle and solver are all set before the start, so that the new run is made with the
  // same choices as the old one.
  fresh.layOut(run.layout());
  fresh.setPuzzle(run.puzzle());
  fresh.setSolver(run.solver());
  if (!fresh.start(*run.method(), run.number()))
    return "made again at once, the run does not start";
  fresh.end();
  const Grid& grid = run.grid();
  for (size_t i = 0; i < grid.size(); ++i)
    if (grid.at(i) != fresh.grid().at(i))
      return "made again at once, cell " + at(grid.pointOf(i)) + " holds " +
             std::to_string(static_cast<int>(fresh.grid().at(i))) + ", not " +
             std::to_string(static_cast<int>(grid.at(i)));
  if (!(run.ends() == fresh.ends()) || run.loopsOpened() != fresh.loopsOpened() ||
      run.deadEndsBefore() != fresh.deadEndsBefore())
    return "made again at once, the ends or the loops differ";
  if (!(run.solveReport() == fresh.solveReport()))
    return "made again at once, the search reports otherwise";
  // The step counts must agree although recording and animation are off here, so neither may
  // influence how a maze is made.
  if (run.calls() != fresh.calls())
    return "made again at once, the run takes " + std::to_string(fresh.calls()) + " steps, not " +
           std::to_string(run.calls());
  return {};
}
