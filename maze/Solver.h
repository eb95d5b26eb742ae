#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "maze/Cell.h"
#include "maze/Explain.h"
#include "maze/Grid.h"
#include "maze/Layout.h"

namespace maze {

// What a search did, for the learner to compare: counted in the rooms the search walks (every
// cell on the square board, whose search walks cells).
struct SolveReport {
  int64_t visited = 0;  // different rooms it entered or reached, the start included
  int64_t moves = 0;    // its moves: a step of the watched search each
  int64_t route = 0;    // rooms on the route it painted, both ends included; 0 without one
  bool found = false;
  // A wall follower that came back to where it began, facing the same way, without the goal: it
  // was circling an island of walls.
  bool circled = false;
  bool operator==(const SolveReport&) const = default;
};

// The search for a maze's route, from its start to its goal, handed the grid when it is made.
// solve() searches at once; step() is the same search one move at a time, a cell forward or a
// cell back, for a learner to watch, and says when it has ended. Either way the route's cells end
// Route, and every other cell as it was before the search.
class Solver : public Noted {
 public:
  Solver() = default;
  Solver(const Solver&) = delete;
  Solver& operator=(const Solver&) = delete;
  virtual ~Solver() = default;

  virtual void solve() = 0;
  virtual bool step() = 0;
  // Where a stepwise search stands; the start before it has begun and after it has ended.
  virtual Point cursor() const = 0;
  // What it has done so far; all of it once it has ended.
  virtual SolveReport report() const = 0;
};

// A way of solving as everything that lists them sees it: the run, the board's menu, mazegen,
// the races, the comparison and the tests. Adding one is its file, its row in Solvers.cpp and
// its line in CMakeLists.txt.
struct SolverKind {
  const char* id = "";       // ASCII, as the command line takes it
  const char* name = "";     // the program's own Japanese name, shown translated (MAZE_TEXT)
  const char* english = "";  // the usual English name
  std::unique_ptr<Solver> (*make)(Grid& grid, const Layout& layout, Point start,
                                  Point goal) = nullptr;
  // What the explanation beside the board says of it; nullptr for none. Its figures are the
  // report's rooms visited, moves and rooms on the route.
  const Explanation* explanation = nullptr;
};

std::span<const SolverKind> solvers();
// By ASCII id or Japanese name; nullptr when none matches.
const SolverKind* solverNamed(std::string_view name);

// Rooms on a shortest route between two room cells through open ways, both ends included (cells
// on the square board, as its search walks them); 0 when there is none. Counted apart from every
// solver, to tell whether a solver's route is a shortest one. On the square board it keeps off
// the grid's outermost ring of cells, as every route does: once the doors are open, that ring
// would lead round the outside of a hole-digging maze, whose start pattern leaves it open.
int64_t shortestRoute(const Grid& grid, const Layout& layout, Point start, Point goal);

// Depth-first from start to goal over every cell of the grid: right, down, left, up, never back
// the way it came. Dead ends are set open again as it retreats, so only the route stays red.
std::unique_ptr<Solver> makeDepthFirst(Grid& grid, Point start, Point goal);
// The same over the layout's arrangement, start and goal given by their room cells.
std::unique_ptr<Solver> makeDepthFirst(Grid& grid, const Layout& layout, Point start, Point goal);
// Breadth-first over the layout's arrangement: the route it paints is a shortest one, which on a
// maze with loops the depth-first search does not promise. Watched, the rooms it has reached show
// as tried, a wave spreading from the start.
std::unique_ptr<Solver> makeBreadthFirst(Grid& grid, const Layout& layout, Point start, Point goal);
// Best first by the moves so far and the fewest the goal could still be away: a shortest route,
// mostly found after fewer rooms than breadth-first's wave. Watched, the rooms it has taken show
// tried.
std::unique_ptr<Solver> makeAStar(Grid& grid, const Layout& layout, Point start, Point goal);
// A walk with one hand on the wall: at every room it turns towards that hand if it can, else goes
// straight on, else turns the other way, else back. It finds the goal of a perfect maze; on one
// with loops it may go round an island of walls, and then stops where it began, circled.
std::unique_ptr<Solver> makeLeftHand(Grid& grid, const Layout& layout, Point start, Point goal);
std::unique_ptr<Solver> makeRightHand(Grid& grid, const Layout& layout, Point start, Point goal);
// Fills every dead end, and every room that filling leaves a dead end, until none is left: what
// stays open holds every route. Watched, one room is filled a step, then the route painted in one.
std::unique_ptr<Solver> makeDeadEndFilling(Grid& grid, const Layout& layout, Point start,
                                           Point goal);
// Trémaux's walk, marking each passage as it goes through it, once and then twice: the passages
// marked once are the route. Watched, what it has given up on shows tried as it goes.
std::unique_ptr<Solver> makeTremaux(Grid& grid, const Layout& layout, Point start, Point goal);

}  // namespace maze
