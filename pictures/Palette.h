#pragma once

#include <cstdint>

#include "maze/Cell.h"
#include "maze/Grid.h"

namespace pictures {

// The two pictures of a maze: the puzzle, with no red (the route and the search's tried cells show
// as floor, a wall still growing as wall), and the answer, coloured as the board shows it.
enum class PictureKind : uint8_t { Puzzle, Answer };

// What a cell looks like in a picture: the kinds of square, in the order of an indexed image's
// colour table.
enum class Look : uint8_t { Floor = 0, Wall = 1, Red = 2, Tried = 3 };
inline constexpr int kLooks = 4;

inline Look lookOf(maze::Cell cell, PictureKind kind) {
  using maze::Cell;
  if (cell == Cell::Wall) return Look::Wall;
  if (kind == PictureKind::Puzzle) return cell == Cell::Growing ? Look::Wall : Look::Floor;
  return cell == Cell::Open ? Look::Floor : cell == Cell::Tried ? Look::Tried : Look::Red;
}

// The colours of the looks, 0xAARRGGBB; they must stay distinct.
struct Palette {
  uint32_t floor = 0xFFFFFFFF;
  uint32_t wall = 0xFF000000;
  uint32_t red = 0xFFFF0000;
  uint32_t tried = 0xFFFFD8C8;  // light, so the red path stands out against what was tried

  uint32_t colourOf(Look look) const {
    switch (look) {
      case Look::Wall: return wall;
      case Look::Red: return red;
      case Look::Tried: return tried;
      case Look::Floor: break;
    }
    return floor;
  }
  uint32_t colourOf(maze::Cell cell) const { return colourOf(lookOf(cell, PictureKind::Answer)); }
};

// Calls f(x, length, look) for every horizontal run of equal looks in row y, floor included; a
// grid without cells is floor throughout.
template <class F>
void forEachRun(const maze::Grid& grid, int32_t y, PictureKind kind, F&& f) {
  const maze::Cell* row = grid.row(y);
  if (!row) {
    f(0, grid.cols(), Look::Floor);
    return;
  }
  int32_t start = 0;
  Look look = lookOf(row[0], kind);
  for (int32_t x = 1; x < grid.cols(); ++x) {
    const Look next = lookOf(row[x], kind);
    if (next == look) continue;
    f(start, x - start, look);
    start = x;
    look = next;
  }
  f(start, grid.cols() - start, look);
}

}  // namespace pictures
