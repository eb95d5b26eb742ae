#pragma once

#include <optional>

#include "maze/Generator.h"
#include "maze/Grid.h"
#include "maze/Lattice.h"
#include "maze/Layout.h"
#include "maze/Random.h"

namespace maze {

// What the three methods that work on the grid's cells themselves share: the grid and the random
// source they are handed, the cell they work from, and the lattice hole-digging and
// wall-extending keep of their even cells.
class CellMethod : public Generator {
 public:
  CellMethod(Grid& grid, Random& random) : grid_(grid), random_(random) {}

 protected:
  // The ring and the inside of the start pattern, then the lattice kept from there on and the
  // cursor on a random lattice cell, written as first; false, with nothing written, where the
  // grid cannot hold a maze.
  bool layLattice(Cell ring, Cell inside, Cell first, Lattice::Keeps keeps) {
    if (!grid_.canHoldMaze()) return false;
    grid_.fillRing(ring, inside);
    lattice_.emplace(grid_, keeps);
    cursor_ = lattice_->randomCell(random_);
    grid_.set(cursor_, first);
    return true;
  }

  Grid& grid_;
  Random& random_;
  std::optional<Lattice> lattice_;
};

}  // namespace maze
