#pragma once

#include <memory>

#include "maze/Cell.h"
#include "maze/Grid.h"
#include "maze/Layout.h"

namespace maze {

// The search for a maze's route, from its start to its goal, handed the grid when it is made.
// solve() searches at once; step() is the same search one move at a time, a cell forward or a
// cell back, for a learner to watch, and says when it has ended. Either way the route's cells end
// Route, and every other cell as it was before the search.
class Solver {
 public:
  Solver() = default;
  Solver(const Solver&) = delete;
  Solver& operator=(const Solver&) = delete;
  virtual ~Solver() = default;

  virtual void solve() = 0;
  virtual bool step() = 0;
  // Where a stepwise search stands; the start before it has begun and after it has ended.
  virtual Point cursor() const = 0;
};

// Depth-first from start to goal over every cell of the grid: right, down, left, up, never back
// the way it came. Dead ends are set open again as it retreats, so only the route stays red.
std::unique_ptr<Solver> makeDepthFirst(Grid& grid, Point start, Point goal);
// The same over the layout's arrangement, start and goal given by their room cells.
std::unique_ptr<Solver> makeDepthFirst(Grid& grid, const Layout& layout, Point start, Point goal);
// Breadth-first over the layout's arrangement: the route it paints is a shortest one, which on a
// maze with loops the depth-first search does not promise. Watched, the rooms it has reached show
// as tried, a wave spreading from the start.
std::unique_ptr<Solver> makeBreadthFirst(Grid& grid, const Layout& layout, Point start, Point goal);

}  // namespace maze
