#pragma once

#include <cstdint>

#include "maze/Grid.h"
#include "maze/Method.h"
#include "maze/Run.h"
#include "pictures/Palette.h"

namespace pictures {

// What a picture of a maze is drawn from: its grid, read only; the method that made it and its
// number, for captions and names; and the colours.
struct MazeView {
  const maze::Grid* grid = nullptr;
  const maze::Method* method = nullptr;  // nullptr: no run on the grid
  uint64_t number = 0;
  Palette palette;

  static MazeView of(const maze::Run& run, const Palette& palette = {}) {
    return {&run.grid(), run.method(), run.number(), palette};
  }
  const maze::Grid& cells() const { return *grid; }
  int32_t cols() const { return grid->cols(); }
  int32_t rows() const { return grid->rows(); }
};

}  // namespace pictures
