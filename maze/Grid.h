#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "maze/Cell.h"

namespace maze {

// Told of every write to a grid it watches, after the cell holds its new value: the run's
// history, the board's picture, the bookkeeping a method keeps beside the cells.
class GridObserver {
 public:
  virtual ~GridObserver() = default;
  virtual void cellWritten(int32_t x, int32_t y, size_t index, Cell before, Cell after) = 0;
};

// The cells of a maze, row-major, and the one way to write them. A grid too small for any maze,
// or one whose storage cannot be had, keeps its size but no cells: every read gives Open and
// every write is dropped.
class Grid {
 public:
  // The cells a grid of this size may hold, or 0 where it gets none: below 6x6, or more cells
  // than the 32-bit indices of the history and the methods' lists can name.
  static size_t cellCount(int32_t cols, int32_t rows);

  Grid() = default;
  Grid(const Grid&) = delete;
  Grid& operator=(const Grid&) = delete;

  // A fresh grid of cols x rows cells, all open. Observers stay.
  void reset(int32_t cols, int32_t rows);

  int32_t cols() const { return cols_; }
  int32_t rows() const { return rows_; }
  bool hasCells() const { return cells_ != nullptr; }
  // Whether a method may lay a maze here: at least 7x7 cells, and the cells themselves. Without
  // them every read gives Open and no method would find the walls that end it.
  bool canHoldMaze() const { return cols_ >= 7 && rows_ >= 7 && cells_; }
  // Cells held: 0 without storage.
  size_t size() const {
    return cells_ ? static_cast<size_t>(cols_) * static_cast<size_t>(rows_) : 0;
  }
  size_t heldBytes() const { return size() * sizeof(Cell); }

  bool contains(int32_t x, int32_t y) const {
    return cells_ && x >= 0 && x < cols_ && y >= 0 && y < rows_;
  }
  size_t indexOf(int32_t x, int32_t y) const {
    return static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(cols_);
  }
  Point pointOf(size_t index) const {
    return {static_cast<int32_t>(index % static_cast<size_t>(cols_)),
            static_cast<int32_t>(index / static_cast<size_t>(cols_))};
  }

  Cell at(int32_t x, int32_t y) const {
    return contains(x, y) ? cells_[indexOf(x, y)] : Cell::Open;
  }
  Cell at(Point p) const { return at(p.x, p.y); }
  Cell at(size_t index) const { return cells_[index]; }
  // Row y, cols() cells; nullptr without storage.
  const Cell* row(int32_t y) const { return cells_ ? cells_.get() + indexOf(0, y) : nullptr; }
  const Cell* data() const { return cells_.get(); }

  // The one write path: stores the value and tells every observer. Outside the grid, nothing.
  void set(int32_t x, int32_t y, Cell value) {
    if (!contains(x, y)) return;
    const size_t index = indexOf(x, y);
    const Cell before = cells_[index];
    cells_[index] = value;
    if (!observers_.empty()) notify(x, y, index, before, value);
  }
  void set(Point p, Cell value) { set(p.x, p.y, value); }
  // A cell by its index, which must be below size().
  void set(size_t index, Cell value) {
    const Cell before = cells_[index];
    cells_[index] = value;
    if (observers_.empty()) return;
    const Point p = pointOf(index);
    notify(p.x, p.y, index, before, value);
  }
  // The cells to write straight while nobody watches them, for a method's loop of its own
  // (CellWriter); nullptr while an observer does, and every write must be told.
  Cell* unwatchedCells() { return observers_.empty() ? cells_.get() : nullptr; }
  // Row y as set() would write its cells one by one; a single copy when nobody watches.
  void setRow(int32_t y, const Cell* values);
  // A start pattern: the outermost ring of cells one value, everything inside it the other.
  void fillRing(Cell ring, Cell inside);

  void watch(GridObserver& observer) { observers_.push_back(&observer); }
  // The newest observer goes at once: a run watches its writes for the length of every step.
  void unwatch(GridObserver& observer) {
    if (!observers_.empty() && observers_.back() == &observer)
      observers_.pop_back();
    else
      unwatchOlder(observer);
  }

 private:
  void unwatchOlder(GridObserver& observer);
  // The first observers each from a call of their own: one call in a loop would jump to a
  // different observer every time, which the processor cannot foresee, and a wall-extending
  // run on the 8K board writes a million cells with three observers watching.
  void notify(int32_t x, int32_t y, size_t index, Cell before, Cell after) {
    GridObserver* const* watching = observers_.data();
    const size_t count = observers_.size();
    watching[0]->cellWritten(x, y, index, before, after);
    if (count == 1) return;
    watching[1]->cellWritten(x, y, index, before, after);
    for (size_t i = 2; i < count; ++i) watching[i]->cellWritten(x, y, index, before, after);
  }

  int32_t cols_ = 0;
  int32_t rows_ = 0;
  std::unique_ptr<Cell[]> cells_;
  std::vector<GridObserver*> observers_;
};

}  // namespace maze
