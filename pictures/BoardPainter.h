#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "maze/Grid.h"
#include "pictures/Bitmap.h"
#include "pictures/Palette.h"

namespace pictures {

// Where a grid lies on a board of pixels: a square of fill pixels in every pitch (kFill in
// kPitch unless the board is zoomed), the rest of the pitch background, the grid centred.
struct BoardLayout {
  static constexpr int kPitch = 10;
  static constexpr int kFill = 9;
  // The zoom's range: below 4 pixels the background line between squares would take a third of
  // a wall, above 40 a projector shows a few dozen cells.
  static constexpr int kMinPitch = 4;
  static constexpr int kMaxPitch = 40;

  int width = 0;  // the board, in pixels
  int height = 0;
  int32_t cols = 0;  // the grid it shows: odd, as many as fit
  int32_t rows = 0;
  int32_t originX = 0;  // the top-left cell's square
  int32_t originY = 0;
  int pitch = kPitch;
  int fill = kFill;

  // The grid a board of this size shows at the pitch.
  static BoardLayout fit(int width, int height, int pitch = kPitch);
  // A board that just holds a grid of cols x rows cells.
  static BoardLayout around(int32_t cols, int32_t rows, int pitch = kPitch);
  // A grid of at most cols x rows cells (odd) centred on a board of this size: those that fit.
  static BoardLayout holding(int width, int height, int32_t cols, int32_t rows, int pitch);

  Rect square(int32_t x, int32_t y) const {
    const int left = originX + pitch * x;
    const int top = originY + pitch * y;
    return {left, top, left + fill, top + fill};
  }
  bool operator==(const BoardLayout&) const = default;
};

// The board's picture of a grid, kept by watching the grid's writes: every cell written since the
// last flush() is painted then, once, in the colour of its value by then. A cell written many
// times within one step (an instant run, the search's dead ends) costs one fill.
class BoardPainter final : public maze::GridObserver {
 public:
  explicit BoardPainter(maze::Grid& grid, Palette palette = {});
  BoardPainter(const BoardPainter&) = delete;
  BoardPainter& operator=(const BoardPainter&) = delete;
  ~BoardPainter() override { grid_.unwatch(*this); }

  // A fresh picture of the board in the background colour, for the grid as it has just been laid
  // out; nothing is painted without the cells.
  void layOut(const BoardLayout& layout);
  const BoardLayout& layout() const { return layout_; }
  const Palette& palette() const { return palette_; }
  const Bitmap& picture() const { return picture_; }
  Bitmap& picture() { return picture_; }

  void flush();
  // Memory held for the picture and the cells waiting to be painted.
  size_t heldBytes() const;

  void cellWritten(int32_t x, int32_t y, size_t index, maze::Cell before,
                   maze::Cell after) override;

 private:
  void paint(size_t index);

  maze::Grid& grid_;
  Palette palette_;
  BoardLayout layout_;
  Bitmap picture_;
  // Cells written since the last flush: one bit per cell, and their indices in writing order.
  std::vector<uint64_t> pending_;
  std::vector<size_t> queue_;
  bool sweep_ = false;  // too many for the list: the bits alone say what to paint
};

}  // namespace pictures
