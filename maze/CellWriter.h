#pragma once

#include <cstddef>

#include "maze/Cell.h"
#include "maze/Grid.h"

namespace maze {

// The writes of a method's loop of its own (Generator::finish): straight into the cells while
// nobody watches them, else through the grid's write path, which tells the watchers. Straight,
// a write is a store; through set() it also reads the cell before and the watchers, and those
// reads come again after every store, a cell being a byte, which may change any object.
class CellWriter {
 public:
  explicit CellWriter(Grid& grid) : grid_(grid), cells_(grid.unwatchedCells()) {}

  void set(size_t index, Cell value) {
    if (cells_) [[likely]]
      cells_[index] = value;
    else
      grid_.set(index, value);
  }

 private:
  Grid& grid_;
  Cell* const cells_;
};

}  // namespace maze
