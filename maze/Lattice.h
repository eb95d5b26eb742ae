#pragma once

#include <cstdint>
#include <vector>

#include "maze/Grid.h"
#include "maze/Random.h"

namespace maze {

// The lattice of hole-digging and wall-extending: the cells at even columns and rows from 2 to
// the grid's size less 3, where their diggers and walls stand. It keeps, for every write whoever
// makes it, which lattice cells read open, as bits small enough to stay in cache for the methods'
// random restarts (which near the end of a run on a large board take hundreds of thousands of
// draws), and how many do, so a step asks a count instead of scanning the board.
class Lattice final : public GridObserver {
 public:
  // Read off the grid as it stands, then kept up to date until destroyed.
  explicit Lattice(Grid& grid);
  Lattice(const Lattice&) = delete;
  Lattice& operator=(const Lattice&) = delete;
  ~Lattice() override { grid_.unwatch(*this); }

  int32_t cells() const { return cols_ * rows_; }
  int32_t openCells() const { return open_; }
  // grid.at(p) == Cell::Open, from the bits where they answer it.
  bool readsOpen(Point p) const { return isLattice(p) ? isOpen(p) : grid_.at(p) == Cell::Open; }
  // A lattice cell drawn uniformly: its column, then its row.
  Point randomCell(Random& random) const {
    const int32_t x = 2 + 2 * random.next(cols_);
    return {x, 2 + 2 * random.next(rows_)};
  }
  // Draws lattice cells until one reads open; there must be one. Inline with its draws: near the
  // end of a run on a large board one restart takes hundreds of thousands of them.
  Point randomOpenCell(Random& random) const {
    Point p;
    do p = randomCell(random);
    while (!isOpen(p));
    return p;
  }

  void cellWritten(int32_t x, int32_t y, size_t index, Cell before, Cell after) override;

 private:
  bool isLattice(Point p) const {
    return p.x >= 2 && p.y >= 2 && p.x <= 2 * cols_ && p.y <= 2 * rows_ && ((p.x | p.y) & 1) == 0;
  }
  // Only ever asked for lattice cells, whose coordinates are positive and even.
  size_t bit(Point p) const {
    return static_cast<size_t>((p.x >> 1) - 1) + static_cast<size_t>((p.y >> 1) - 1) * cols_;
  }
  bool isOpen(Point p) const {
    const size_t i = bit(p);
    return (openBits_[i / 64] >> (i % 64)) & 1;
  }

  Grid& grid_;
  int32_t cols_;
  int32_t rows_;
  int32_t open_ = 0;
  std::vector<uint64_t> openBits_;
};

}  // namespace maze
