#pragma once

#include <cstdint>

#include "maze/Grid.h"
#include "maze/Method.h"
#include "maze/Run.h"
#include "pictures/Palette.h"

namespace pictures {

// What a picture of a maze is drawn from: its grid, read only; the method that made it and its
// number, for captions and names; the colours; the arrangement its rooms are laid out in; and
// whether walls are drawn as thin lines between the rooms rather than as cells (always, for any
// arrangement but the square one).
struct MazeView {
  const maze::Grid* grid = nullptr;
  const maze::Method* method = nullptr;  // nullptr: no run on the grid
  uint64_t number = 0;
  Palette palette;
  maze::Layout layout;
  bool thinWalls = false;

  static MazeView of(const maze::Run& run, const Palette& palette = {}) {
    return {&run.grid(), run.method(), run.number(), palette, run.layout(), false};
  }
  // Rooms as shapes and walls as lines rather than cells.
  bool drawsRooms() const { return thinWalls || layout.shape() != maze::Shape::Square; }
  const maze::Grid& cells() const { return *grid; }
  int32_t cols() const { return grid->cols(); }
  int32_t rows() const { return grid->rows(); }
};

}  // namespace pictures
