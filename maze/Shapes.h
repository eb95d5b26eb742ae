#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "maze/Cell.h"
#include "maze/Directions.h"
#include "maze/Grid.h"
#include "maze/Layout.h"
#include "maze/Random.h"
#include "maze/Rooms.h"

namespace maze {

// The arrangements of rooms beside the square one. Each keeps its rooms and passages on the grid
// as its layout places them, and reads and writes them only there.

// What every arrangement here shares: the grid it reads and the one it may write, the start
// patterns, and the reads and writes of rooms and passages by their cells. Derived is the
// arrangement itself (cellOf, passageCell and the numbering).
template <class Derived>
class RoomsOnGrid {
 public:
  explicit RoomsOnGrid(const Grid& grid) : grid_(&grid) {}

  Cell room(auto r) const { return grid_->at(self().cellOf(r)); }
  void setRoom(auto r, Cell value) { writable_->set(self().cellOf(r), value); }
  // A passage towards a room off the arrangement may lie off the grid; it is never read for
  // a way, only beside exists().
  Cell passage(auto r, int d) const { return grid_->at(self().passageCell(r, d)); }
  void setPassage(auto r, int d, Cell value) { writable_->set(self().passageCell(r, d), value); }

  // Everything wall first, then the rooms open, then the passages between them.
  void fill(StartPattern pattern) {
    writable_->fillRing(Cell::Wall, Cell::Wall);
    if (pattern == StartPattern::AllWalls) return;
    Derived& rooms = static_cast<Derived&>(*this);
    for (int32_t index = 0; index < rooms.count(); ++index) {
      const auto at = rooms.roomAt(index);
      rooms.setRoom(at, Cell::Open);
      if (pattern != StartPattern::OpenField) continue;
      for (int k = 0; k < rooms.edgeSlots(); ++k) {
        const int d = rooms.edgeDirection(k);
        if (rooms.exists(rooms.neighbour(at, d))) rooms.setPassage(at, d, Cell::Open);
      }
    }
  }

 protected:
  void writeTo(Grid& grid) { writable_ = &grid; }

 private:
  const Derived& self() const { return static_cast<const Derived&>(*this); }

  const Grid* grid_;
  Grid* writable_ = nullptr;
};

// A room given by its column and row in the arrangement.
struct RoomAt {
  int32_t i = 0;
  int32_t j = 0;
  bool operator==(const RoomAt&) const = default;
};
inline constexpr RoomAt kNoRoom = {-1, -1};

// Rooms in rows, room i, j at cell 2i, 2j with the passages it owns beside and below it: what
// hexagons and triangles share. Derived gives the neighbours and which passage cell is whose;
// every direction's opposite is its neighbour in the arrangement's order.
template <class Derived, int Slots>
class RoomRows : public RoomsOnGrid<Derived> {
 public:
  using Room = RoomAt;

  RoomRows(const Grid& grid, const Layout& layout)
      : RoomsOnGrid<Derived>(grid), cols_(layout.across()), rows_(layout.down()) {}

  int32_t cols() const { return cols_; }
  int32_t rows() const { return rows_; }
  int32_t count() const { return cols_ * rows_; }
  int opposite(Room /*from*/, int d) const { return d ^ 1; }
  bool exists(Room r) const { return r.i >= 0 && r.j >= 0 && r.i < cols_ && r.j < rows_; }
  int32_t index(Room r) const { return r.i + r.j * cols_; }
  Room roomAt(int32_t index) const { return {index % cols_, index / cols_}; }
  Room next(Room r) const { return {r.i + 1, r.j}; }
  Room roomOf(Point cell) const { return {cell.x / 2, cell.y / 2}; }
  int32_t rowOf(int32_t index) const { return index / cols_; }
  int32_t rowStart(int32_t row) const { return row * cols_; }
  Point cellOf(Room r) const { return {2 * r.i, 2 * r.j}; }
  Room randomRoom(Random& random) const {
    const int32_t i = random.next(cols_);
    return {i, random.next(rows_)};
  }

  int edgeSlots() const { return Slots; }
  std::pair<int32_t, int32_t> edgeRooms(int32_t edge) const {
    const Derived& self = static_cast<const Derived&>(*this);
    const int32_t first = edge / Slots;
    return {first, index(self.neighbour(roomAt(first), self.edgeDirection(edge % Slots)))};
  }

 private:
  int32_t cols_;
  int32_t rows_;
};

// Rows of hexagons with flat sides left and right, every odd row half a room to the right.
// Directions 0 east, 1 west, 2 north-east, 3 south-west, 4 north-west, 5 south-east. A room owns
// its edges east, south-west and south-east.
class HexRooms : public RoomRows<HexRooms, 3> {
 public:
  static constexpr int kEast = 0, kWest = 1, kNorthEast = 2, kSouthWest = 3, kNorthWest = 4,
                       kSouthEast = 5;

  HexRooms(Grid& grid, const Layout& layout) : HexRooms(static_cast<const Grid&>(grid), layout) {
    writeTo(grid);
  }
  HexRooms(const Grid& grid, const Layout& layout) : RoomRows(grid, layout) {}

  int directions() const { return 6; }
  Room neighbour(Room r, int d) const {
    const int32_t shift = r.j & 1;
    switch (d) {
      case kEast: return {r.i + 1, r.j};
      case kWest: return {r.i - 1, r.j};
      case kNorthEast: return {r.i + shift, r.j - 1};
      case kSouthWest: return {r.i - 1 + shift, r.j + 1};
      case kNorthWest: return {r.i - 1 + shift, r.j - 1};
      default: return {r.i + shift, r.j + 1};
    }
  }
  int edgeDirection(int k) const { return k == 0 ? kEast : k == 1 ? kSouthWest : kSouthEast; }
  int32_t edge(Room r, int d) const {
    switch (d) {
      case kEast: return index(r) * 3;
      case kSouthWest: return index(r) * 3 + 1;
      case kSouthEast: return index(r) * 3 + 2;
      default: return edge(neighbour(r, d), d ^ 1);
    }
  }
  Point passageCell(Room r, int d) const {
    switch (d) {
      case kEast: return {2 * r.i + 1, 2 * r.j};
      case kSouthWest: return {2 * r.i, 2 * r.j + 1};
      case kSouthEast: return {2 * r.i + 1, 2 * r.j + 1};
      default: return passageCell(neighbour(r, d), d ^ 1);
    }
  }
};
static_assert(Arrangement<HexRooms>);

// Rows of triangles, pointing up and down in turn, the top left one up. Directions 0 east,
// 1 west, 2 north, 3 south: a triangle pointing up has a neighbour south of its base and none
// north, one pointing down the other way round. A room owns its edges east and south.
class TriangleRooms : public RoomRows<TriangleRooms, 2> {
 public:
  static constexpr int kEast = 0, kWest = 1, kNorth = 2, kSouth = 3;

  TriangleRooms(Grid& grid, const Layout& layout)
      : TriangleRooms(static_cast<const Grid&>(grid), layout) {
    writeTo(grid);
  }
  TriangleRooms(const Grid& grid, const Layout& layout) : RoomRows(grid, layout) {}

  static bool pointsUp(Room r) { return ((r.i + r.j) & 1) == 0; }

  int directions() const { return 4; }
  Room neighbour(Room r, int d) const {
    switch (d) {
      case kEast: return {r.i + 1, r.j};
      case kWest: return {r.i - 1, r.j};
      case kNorth: return pointsUp(r) ? kNoRoom : Room{r.i, r.j - 1};
      default: return pointsUp(r) ? Room{r.i, r.j + 1} : kNoRoom;
    }
  }
  int edgeDirection(int k) const { return k == 0 ? kEast : kSouth; }
  int32_t edge(Room r, int d) const {
    if (d == kEast) return index(r) * 2;
    if (d == kSouth) return index(r) * 2 + 1;
    return edge(neighbour(r, d), d ^ 1);
  }
  Point passageCell(Room r, int d) const {
    if (d == kEast) return {2 * r.i + 1, 2 * r.j};
    if (d == kSouth) return {2 * r.i, 2 * r.j + 1};
    const Room n = neighbour(r, d);
    if (n == kNoRoom) return {-1, -1};
    return passageCell(n, d ^ 1);
  }
};
static_assert(Arrangement<TriangleRooms>);

// Rings around a centre room: room k of ring r is RoomAt{k, r}. Directions 0 clockwise,
// 1 anticlockwise, 2 inwards, then 3, 4, ... outwards to the rooms of the next ring that lie
// beyond it, in clockwise order: one or two, six for the centre. A room owns its edges clockwise
// and inwards.
class CircleRooms : public RoomsOnGrid<CircleRooms> {
 public:
  using Room = RoomAt;
  static constexpr int kClockwise = 0, kAnticlockwise = 1, kInwards = 2, kOutwards = 3;

  CircleRooms(Grid& grid, const Layout& layout)
      : CircleRooms(static_cast<const Grid&>(grid), layout) {
    writeTo(grid);
  }
  CircleRooms(const Grid& grid, const Layout& layout)
      : RoomsOnGrid(grid),
        counts_(layout.rings().counts.data()),
        starts_(layout.rings().starts.data()),
        splits_(layout.rings().splits.data()),
        rings_(static_cast<int32_t>(layout.rings().counts.size())),
        outwardMost_(rings_ > 1 ? counts_[1] : 0) {}

  int32_t rings() const { return rings_; }
  int32_t roomsIn(int32_t ring) const { return counts_[ring]; }
  // How many rooms of the next ring lie beyond each room of this one.
  int32_t split(int32_t ring) const { return splits_[ring]; }

  int32_t count() const { return rings_ > 0 ? starts_[rings_] : 0; }
  int directions() const { return kOutwards + outwardMost_; }
  int opposite(Room from, int d) const {
    if (d == kClockwise || d == kAnticlockwise) return d ^ 1;
    if (d == kInwards) return kOutwards + from.i % split(from.j - 1);
    return kInwards;
  }
  Room neighbour(Room r, int d) const {
    if (d < kOutwards) {
      if (r.j <= 0) return kNoRoom;
      const int32_t n = counts_[r.j];
      if (d == kClockwise) return {r.i + 1 == n ? 0 : r.i + 1, r.j};
      if (d == kAnticlockwise) return {r.i == 0 ? n - 1 : r.i - 1, r.j};
      return {r.i / split(r.j - 1), r.j - 1};
    }
    const int32_t k = split(r.j);
    if (d - kOutwards >= k) return kNoRoom;
    return {r.i * k + d - kOutwards, r.j + 1};
  }
  bool exists(Room r) const { return r.j >= 0 && r.j < rings_ && r.i >= 0 && r.i < counts_[r.j]; }
  int32_t index(Room r) const { return starts_[r.j] + r.i; }
  Room roomAt(int32_t index) const {
    const int32_t ring =
        static_cast<int32_t>(std::upper_bound(starts_, starts_ + rings_ + 1, index) - starts_) - 1;
    return {index - starts_[ring], ring};
  }
  Room next(Room r) const { return {r.i + 1, r.j}; }
  Room roomOf(Point cell) const { return {cell.x / 2, cell.y / 2}; }

  int edgeSlots() const { return 2; }
  int edgeDirection(int k) const { return k == 0 ? kClockwise : kInwards; }
  int32_t edge(Room r, int d) const {
    if (d == kClockwise) return index(r) * 2;
    if (d == kInwards) return index(r) * 2 + 1;
    if (d == kAnticlockwise) return index(neighbour(r, d)) * 2;
    return index(neighbour(r, d)) * 2 + 1;
  }
  std::pair<int32_t, int32_t> edgeRooms(int32_t edge) const {
    const int32_t first = edge / 2;
    return {first, index(neighbour(roomAt(first), edgeDirection(edge % 2)))};
  }
  int32_t rowOf(int32_t index) const { return roomAt(index).j; }
  int32_t rowStart(int32_t row) const { return starts_[std::min(row, rings_)]; }

  Point cellOf(Room r) const { return {2 * r.i, 2 * r.j}; }
  Point passageCell(Room r, int d) const {
    if (d == kClockwise) return {2 * r.i + 1, 2 * r.j};
    if (d == kInwards) return {2 * r.i, 2 * r.j - 1};
    const Room n = neighbour(r, d);
    if (n == kNoRoom) return {-1, -1};
    return passageCell(n, d == kAnticlockwise ? kClockwise : kInwards);
  }
  Room randomRoom(Random& random) const { return roomAt(random.next(count())); }
  // Uniform over the neighbours the room has, in one draw: most rooms have four of the nine
  // directions, and drawing until one fits would take two draws a step. Every room but the
  // centre has its ring's two and the one inwards, then those outwards.
  int randomWay(Room from, Random& random) const {
    if (from.j == 0) return kOutwards + random.next(split(0));
    return random.next(kOutwards + split(from.j));
  }

 private:
  const int32_t* counts_;
  const int32_t* starts_;
  const int32_t* splits_;
  int32_t rings_;
  int32_t outwardMost_;
};
static_assert(Arrangement<CircleRooms>);

// The square rooms a mask keeps, on the square board's cells: room i, j at cell 1 + 2i, 1 + 2j.
// Directions as on the square board; rooms are numbered in reading order among those the mask
// keeps.
class MaskedRooms : public RoomsOnGrid<MaskedRooms> {
 public:
  using Room = RoomAt;

  MaskedRooms(Grid& grid, const Layout& layout)
      : MaskedRooms(static_cast<const Grid&>(grid), layout) {
    writeTo(grid);
  }
  MaskedRooms(const Grid& grid, const Layout& layout) : RoomsOnGrid(grid), index_(&layout.mask()) {}

  int32_t count() const { return static_cast<int32_t>(index_->rooms.size()); }
  int directions() const { return 4; }
  int opposite(Room /*from*/, int d) const { return d ^ 1; }
  Room neighbour(Room r, int d) const {
    return {r.i + kStepX[static_cast<size_t>(d)], r.j + kStepY[static_cast<size_t>(d)]};
  }
  bool exists(Room r) const { return index_->mask.has(r.i, r.j); }
  int32_t index(Room r) const {
    return index_->indexAt[static_cast<size_t>(r.i) +
                           static_cast<size_t>(r.j) * static_cast<size_t>(index_->mask.cols)];
  }
  Room roomAt(int32_t index) const {
    const Point p = index_->rooms[static_cast<size_t>(index)];
    return {p.x, p.y};
  }
  // The next room by number: a mask's rows have gaps, which stepping along the row would land in.
  Room next(Room r) const {
    const int32_t following = index(r) + 1;
    return following < count() ? roomAt(following) : Room{r.i + 1, r.j};
  }
  Room roomOf(Point cell) const { return {(cell.x - 1) / 2, (cell.y - 1) / 2}; }

  int edgeSlots() const { return 2; }
  int edgeDirection(int k) const { return k == 0 ? kRight : kDown; }
  int32_t edge(Room r, int d) const {
    if (d == kRight) return index(r) * 2;
    if (d == kDown) return index(r) * 2 + 1;
    return edge(neighbour(r, d), d ^ 1);
  }
  std::pair<int32_t, int32_t> edgeRooms(int32_t edge) const {
    const int32_t first = edge / 2;
    return {first, index(neighbour(roomAt(first), edgeDirection(edge % 2)))};
  }
  int32_t rowOf(int32_t index) const { return roomAt(index).j; }
  int32_t rowStart(int32_t row) const {
    const auto& starts = index_->rowStarts;
    return starts[static_cast<size_t>(
        std::clamp<int32_t>(row, 0, static_cast<int32_t>(starts.size()) - 1))];
  }

  Point cellOf(Room r) const { return {1 + 2 * r.i, 1 + 2 * r.j}; }
  Point passageCell(Room r, int d) const { return stepped(cellOf(r), d); }
  Room randomRoom(Random& random) const { return roomAt(random.next(count())); }

 private:
  const MaskIndex* index_;
};
static_assert(Arrangement<MaskedRooms>);

// Calls f with the arrangement a layout lays out on the grid (the square one's rooms on the odd
// cells) and returns what it returns.
template <class G, class F>
decltype(auto) withRooms(G& grid, const Layout& layout, F&& f) {
  switch (layout.shape()) {
    case Shape::Hex: return f(HexRooms(grid, layout));
    case Shape::Triangle: return f(TriangleRooms(grid, layout));
    case Shape::Circle: return f(CircleRooms(grid, layout));
    case Shape::Masked: return f(MaskedRooms(grid, layout));
    case Shape::Square: break;
  }
  return f(SquareRooms(grid, 1));
}

// The same, a square layout's rooms `inset` from the edge, where the method laid them.
template <class G, class F>
decltype(auto) withRooms(G& grid, const Layout& layout, int32_t inset, F&& f) {
  if (layout.shape() == Shape::Square) return f(SquareRooms(grid, inset));
  return withRooms(grid, layout, std::forward<F>(f));
}

}  // namespace maze
