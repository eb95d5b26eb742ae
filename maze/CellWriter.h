#pragma once

#include <cstddef>

#include "maze/Cell.h"
#include "maze/Grid.h"

namespace maze {

// The writes of a method's loop of its own (Generator::finish): straight into the cells while
// nobody watches them, else through the grid's write path, which tells the watchers.
// ensure() leaves a cell holding a value whatever it held: straight, without asking first, which
// would be a branch on a coin; told, only a cell that changes is written.
struct StraightCells {
  Cell* cells;
  void set(size_t index, Cell value) const { cells[index] = value; }
  void ensure(size_t index, Cell value) const { cells[index] = value; }
};
struct ToldCells {
  Grid& grid;
  void set(size_t index, Cell value) const { grid.set(index, value); }
  void ensure(size_t index, Cell value) const {
    if (grid.at(index) != value) grid.set(index, value);
  }
};

// Runs loop(cells), with cells one of the two, and gives back what it returns. The loop is made
// once for each, so that the straight one holds no call to a watcher: such a call could change
// anything, and the loop would read again after every write all that it keeps between them.
template <class Loop>
auto withCells(Grid& grid, Loop loop) {
  if (Cell* cells = grid.unwatchedCells()) return loop(StraightCells{cells});
  return loop(ToldCells{grid});
}

}  // namespace maze
