#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "maze/Cell.h"
#include "maze/Directions.h"
#include "maze/Grid.h"
#include "maze/Layout.h"
#include "maze/Random.h"

namespace maze {

// An arrangement of rooms over a grid: what the methods that carve from room to room, the route
// search and the statistics ask of a maze, whatever shape its rooms have. Every room and every
// passage between two neighbouring rooms is a cell of the grid, so the one write path, the
// history and the pictures serve every arrangement alike.
//
// - Rooms are numbered 0 .. count() - 1 in reading order (index, roomAt); the arrangement's own
//   Room handle is cheap to step with, and next() steps to the following room of its row.
// - A room has up to directions() neighbours, one per direction 0 .. directions() - 1, in the
//   arrangement's fixed order; neighbour() may lie off the arrangement, which exists() tells.
//   opposite(room, d) is the direction from that neighbour back to the room.
// - Each pair of neighbours shares one edge, numbered index(room) * edgeSlots() + k for the k-th
//   of the directions that own an edge (edgeDirection(k)); edgeRooms() gives back the indices
//   of its two rooms. Some edge numbers past the arrangement's side name no edge.
// - Rooms come in rows (rows of squares, later rings of a circle): rowOf() and rowStart() in
//   room indices, for the methods that sweep them.
// - room()/setRoom() and passage()/setPassage() read and write the cells; cellOf() and
//   passageCell() say where they are, for the cursor.
// - fill() lays one of the start patterns over the whole arrangement.

// The start patterns of the methods that carve or wall rooms: every room and passage wall; the
// rooms alone open; every room and passage open, walls only around them.
enum class StartPattern : uint8_t { AllWalls, RoomsOpen, OpenField };

template <class R>
concept Arrangement = requires(R rooms, const R& view, typename R::Room room, int direction,
                               int32_t index, Cell value, Random& random) {
  { view.count() } -> std::same_as<int32_t>;
  { view.directions() } -> std::same_as<int>;
  { view.opposite(room, direction) } -> std::same_as<int>;
  { view.neighbour(room, direction) } -> std::same_as<typename R::Room>;
  { view.exists(room) } -> std::same_as<bool>;
  { view.index(room) } -> std::same_as<int32_t>;
  { view.roomAt(index) } -> std::same_as<typename R::Room>;
  { view.next(room) } -> std::same_as<typename R::Room>;
  { view.edgeSlots() } -> std::same_as<int>;
  { view.edgeDirection(direction) } -> std::same_as<int>;
  { view.edge(room, direction) } -> std::same_as<int32_t>;
  { view.edgeRooms(index) } -> std::same_as<std::pair<int32_t, int32_t>>;
  { view.rowOf(index) } -> std::same_as<int32_t>;
  { view.rowStart(index) } -> std::same_as<int32_t>;
  { view.room(room) } -> std::same_as<Cell>;
  rooms.setRoom(room, value);
  { view.passage(room, direction) } -> std::same_as<Cell>;
  rooms.setPassage(room, direction, value);
  { view.cellOf(room) } -> std::same_as<Point>;
  { view.passageCell(room, direction) } -> std::same_as<Point>;
  { view.randomRoom(random) } -> std::same_as<typename R::Room>;
  rooms.fill(StartPattern::AllWalls);
};

// The directions from a room towards neighbours whose room cell reads a given value.
struct Exits {
  std::array<int, 12> direction{};
  int count = 0;
};

// Counted without a branch on the cell: to the processor whether a neighbour reads the value is
// a coin, and a walk asks it of every neighbour of every room it stands in.
template <Arrangement R>
Exits exitsOf(const R& rooms, typename R::Room from, Cell value) {
  Exits exits;
  for (int d = 0; d < rooms.directions(); ++d) {
    const typename R::Room to = rooms.neighbour(from, d);
    if (!rooms.exists(to)) continue;
    exits.direction[static_cast<size_t>(exits.count)] = d;
    exits.count += rooms.room(to) == value;
  }
  return exits;
}

// Whether a neighbour of the room reads the value: whether exitsOf() would find any, without
// making the list.
template <Arrangement R>
bool touches(const R& rooms, typename R::Room from, Cell value) {
  for (int d = 0; d < rooms.directions(); ++d) {
    const typename R::Room to = rooms.neighbour(from, d);
    if (rooms.exists(to) && rooms.room(to) == value) return true;
  }
  return false;
}

// The directions from a room towards every neighbour it has.
template <Arrangement R>
Exits neighboursOf(const R& rooms, typename R::Room from) {
  Exits exits;
  for (int d = 0; d < rooms.directions(); ++d)
    if (rooms.exists(rooms.neighbour(from, d))) exits.direction[exits.count++] = d;
  return exits;
}

// Rooms on the square grid of cells: room (i, j) is cell (inset + 2i, inset + 2j), and the cell
// halfway between two neighbouring rooms is their passage. The cells around and between them
// (the border ring, the corners between four rooms) belong to no room. Directions are 0 up,
// 1 down, 2 left, 3 right; the edges a room owns go right and down.
class SquareRooms {
 public:
  struct Room {
    int32_t i = 0;
    int32_t j = 0;
    bool operator==(const Room&) const = default;
  };
  // The rooms of a grid whose route runs from (inset, inset): inset 1 puts them on odd cells.
  explicit SquareRooms(Grid& grid, int32_t inset = 1)
      : SquareRooms(static_cast<const Grid&>(grid), inset) {
    writable_ = &grid;
  }
  // The rooms of a square layout, on its odd cells.
  SquareRooms(Grid& grid, const Layout& /*layout*/) : SquareRooms(grid, 1) {}
  SquareRooms(const Grid& grid, const Layout& /*layout*/) : SquareRooms(grid, 1) {}
  Room roomOf(Point cell) const { return {(cell.x - inset_) / 2, (cell.y - inset_) / 2}; }
  // Rooms to read only, as the statistics do: they must not be written. Without cells, none.
  explicit SquareRooms(const Grid& grid, int32_t inset = 1)
      : cells_(grid.data()),
        stride_(grid.cols()),
        inset_(inset),
        cols_(grid.hasCells() ? std::max((grid.cols() - 2 * inset + 1) / 2, 0) : 0),
        rows_(grid.hasCells() ? std::max((grid.rows() - 2 * inset + 1) / 2, 0) : 0) {}

  int32_t cols() const { return cols_; }
  int32_t rows() const { return rows_; }
  int32_t count() const { return cols_ * rows_; }
  int directions() const { return 4; }
  int opposite(Room /*from*/, int d) const { return d ^ 1; }
  Room neighbour(Room r, int d) const {
    return {r.i + kStepX[static_cast<size_t>(d)], r.j + kStepY[static_cast<size_t>(d)]};
  }
  bool exists(Room r) const { return r.i >= 0 && r.j >= 0 && r.i < cols_ && r.j < rows_; }
  int32_t index(Room r) const { return r.i + r.j * cols_; }
  Room roomAt(int32_t index) const { return {index % cols_, index / cols_}; }
  Room next(Room r) const { return {r.i + 1, r.j}; }

  int edgeSlots() const { return 2; }
  int edgeDirection(int k) const { return k == 0 ? kRight : kDown; }
  int32_t edge(Room r, int d) const {
    if (d == kUp || d == kLeft) return edge(neighbour(r, d), d ^ 1);
    return index(r) * 2 + (d == kDown);
  }
  std::pair<int32_t, int32_t> edgeRooms(int32_t edge) const {
    const int32_t first = edge / 2;
    return {first, first + (edge & 1 ? cols_ : 1)};
  }
  int32_t rowOf(int32_t index) const { return index / cols_; }
  int32_t rowStart(int32_t row) const { return row * cols_; }

  Point cellOf(Room r) const { return {inset_ + 2 * r.i, inset_ + 2 * r.j}; }
  Point passageCell(Room r, int d) const { return stepped(cellOf(r), d); }
  // A room and every passage out of it, to a neighbour or to the border, lie on the grid: the
  // reads need no bounds checks, and the methods' walks make millions of them.
  Cell room(Room r) const { return at(cellOf(r)); }
  void setRoom(Room r, Cell value) { writable_->set(cellOf(r), value); }
  Cell passage(Room r, int d) const { return at(passageCell(r, d)); }
  void setPassage(Room r, int d, Cell value) { writable_->set(passageCell(r, d), value); }
  // Its column first, then its row.
  Room randomRoom(Random& random) const {
    const int32_t i = random.next(cols_);
    return {i, random.next(rows_)};
  }

  // Written row by row over the whole grid, for rooms on odd cells (inset 1): the ring and the
  // corners between rooms are wall in every pattern.
  void fill(StartPattern pattern);

  // A room's cell among all the cells, for a loop that reads many rooms straight; the room of the
  // next row's is two rows of cells on.
  const Cell* cellAt(Room r) const { return &cells_[indexOf(cellOf(r))]; }
  ptrdiff_t rowOfCells() const { return stride_; }

 private:
  size_t indexOf(Point p) const {
    return static_cast<size_t>(p.x) + static_cast<size_t>(p.y) * static_cast<size_t>(stride_);
  }
  Cell at(Point p) const { return cells_[indexOf(p)]; }

  const Cell* cells_;
  Grid* writable_ = nullptr;
  int32_t stride_;
  int32_t inset_;
  int32_t cols_;
  int32_t rows_;
};
static_assert(Arrangement<SquareRooms>);

// Every cell of the square grid a room of its own, joined straight to its four neighbours with
// no passage cell between: what the route search walks, so that it can search any pattern of
// cells, open fields and loops included. Directions are 0 right, 1 down, 2 left, 3 up.
class SquareCells {
 public:
  using Room = Point;

  explicit SquareCells(Grid& grid) : grid_(&grid) {}
  SquareCells(Grid& grid, const Layout& /*layout*/) : grid_(&grid) {}
  const Grid& grid() const { return *grid_; }
  Room roomOf(Point cell) const { return cell; }

  int32_t count() const { return static_cast<int32_t>(grid_->size()); }
  int directions() const { return 4; }
  int opposite(Room /*from*/, int d) const { return (d + 2) % 4; }
  Room neighbour(Room r, int d) const {
    constexpr std::array<int32_t, 4> kDx = {1, 0, -1, 0};
    constexpr std::array<int32_t, 4> kDy = {0, 1, 0, -1};
    return {r.x + kDx[static_cast<size_t>(d)], r.y + kDy[static_cast<size_t>(d)]};
  }
  bool exists(Room r) const { return grid_->contains(r.x, r.y); }
  int32_t index(Room r) const { return static_cast<int32_t>(grid_->indexOf(r.x, r.y)); }
  Room roomAt(int32_t index) const { return grid_->pointOf(static_cast<size_t>(index)); }
  Room next(Room r) const { return {r.x + 1, r.y}; }

  int edgeSlots() const { return 2; }
  int edgeDirection(int k) const { return k; }
  int32_t edge(Room r, int d) const {
    if (d >= 2) return edge(neighbour(r, d), d - 2);
    return index(r) * 2 + d;
  }
  std::pair<int32_t, int32_t> edgeRooms(int32_t edge) const {
    const int32_t first = edge / 2;
    return {first, first + (edge & 1 ? grid_->cols() : 1)};
  }
  int32_t rowOf(int32_t index) const { return index / grid_->cols(); }
  int32_t rowStart(int32_t row) const { return row * grid_->cols(); }

  Point cellOf(Room r) const { return r; }
  Point passageCell(Room r, int /*d*/) const { return r; }
  Cell room(Room r) const { return grid_->at(r); }
  void setRoom(Room r, Cell value) { grid_->set(r, value); }
  // Neighbouring cells touch: the way between them is always open and has no cell to write.
  Cell passage(Room /*r*/, int /*d*/) const { return Cell::Open; }
  void setPassage(Room /*r*/, int /*d*/, Cell /*value*/) {}
  Room randomRoom(Random& random) const {
    const int32_t x = random.next(grid_->cols());
    return {x, random.next(grid_->rows())};
  }
  // Every cell wall, or every cell open.
  void fill(StartPattern pattern) {
    grid_->fillRing(pattern == StartPattern::OpenField ? Cell::Open : Cell::Wall,
                    pattern == StartPattern::OpenField ? Cell::Open : Cell::Wall);
  }

 private:
  Grid* grid_;
};
static_assert(Arrangement<SquareCells>);

}  // namespace maze
