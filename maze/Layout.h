#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "maze/Cell.h"

namespace maze {

// The arrangements of rooms a maze can be laid out in.
enum class Shape : uint8_t { Square = 0, Hex, Triangle, Circle, Masked };
inline constexpr int kShapeCount = 5;
constexpr uint32_t shapeBit(Shape shape) { return 1u << static_cast<unsigned>(shape); }

// Which square rooms a masked maze has: cols x rows of them, row-major, nonzero for a room.
struct Mask {
  int32_t cols = 0;
  int32_t rows = 0;
  std::vector<uint8_t> on;

  bool has(int32_t i, int32_t j) const {
    return i >= 0 && j >= 0 && i < cols && j < rows &&
           on[static_cast<size_t>(i) + static_cast<size_t>(j) * static_cast<size_t>(cols)] != 0;
  }
  int32_t count() const;
};

// The pieces a mask's rooms fall into, side by side counting as touching, and the mask with only
// its largest piece kept (the first in reading order among equals). A maze joins every room, so a
// mask in pieces keeps one.
struct MaskPieces {
  Mask largest;
  int32_t pieces = 0;
};
MaskPieces largestPiece(const Mask& mask);

// The mask with its pieces joined into one by corridors one room wide, each the shortest way
// from what is joined so far to the nearest piece not yet joined: for a word, whose letters (and
// a kanji's parts) seldom touch, so that the maze keeps every one of them. Past `most` pieces
// only the largest is kept, as a speckled picture would take a corridor per speck.
Mask joinPieces(const Mask& mask, int32_t most = 256);

// The numbering of a masked maze's rooms, made once per layout: the room index of every square
// position (-1 where the mask has none), the position of every room, and the first room of each
// row.
struct MaskIndex {
  Mask mask;
  std::vector<int32_t> indexAt;
  std::vector<Point> rooms;        // room i, j as x, y
  std::vector<int32_t> rowStarts;  // rows + 1 entries
};

// The rooms of a circle, made once per layout: how many each ring has, from the centre room out;
// the index of each ring's first room (rings + 1 entries); and how many rooms of the next ring
// lie beyond each room of a ring (0 for the outer ring), which every step outwards asks.
struct Rings {
  std::vector<int32_t> counts;
  std::vector<int32_t> starts;
  std::vector<int32_t> splits;
};

// The arrangement a run lays its grid out in, with its size: square cells as the board has always
// had (cols x rows of cells, the rooms on the odd ones), hexagons or triangles across x down,
// rings of a circle around its centre room, or the square rooms of a mask. Every room and every
// passage between neighbours is a cell of the grid, whose size follows from the arrangement's.
class Layout {
 public:
  Layout() = default;
  static Layout square(int32_t cols, int32_t rows);
  static Layout hex(int32_t across, int32_t down);
  static Layout triangle(int32_t across, int32_t down);
  static Layout circle(int32_t rings);
  // The mask's largest piece (see largestPiece()).
  static Layout masked(Mask mask);

  Shape shape() const { return shape_; }
  // Rooms across and down; square: cells; circle: rings and the outer ring's rooms.
  int32_t across() const { return across_; }
  int32_t down() const { return down_; }
  // The grid's size in cells.
  int32_t cols() const { return cols_; }
  int32_t rows() const { return rows_; }
  // Rooms in all; square: 0, its rooms depending on the method.
  int32_t roomCount() const;

  // Where the route runs, as room cells; square layouts take the method's ends instead.
  Point start() const { return start_; }
  Point goal() const { return goal_; }

  const Rings& rings() const { return *rings_; }
  const MaskIndex& mask() const { return *mask_; }

  bool operator==(const Layout& other) const;

 private:
  static Layout rowsOf(Shape shape, int32_t across, int32_t down);

  Shape shape_ = Shape::Square;
  int32_t across_ = 0;
  int32_t down_ = 0;
  int32_t cols_ = 0;
  int32_t rows_ = 0;
  Point start_;
  Point goal_;
  std::shared_ptr<const Rings> rings_;
  std::shared_ptr<const MaskIndex> mask_;
};

// The rooms in each ring of a circle of so many rings, the centre room first: each ring split
// into as many rooms as keep them about as wide as they are deep, as a multiple of the ring
// inside it, so that every room has one neighbour inwards and one or two outwards.
std::vector<int32_t> ringCounts(int32_t rings);

}  // namespace maze
