#include "maze/Maze.h"

#include <algorithm>
#include <new>

TMaze::TMaze() { mzRandomize(); }

void TMaze::mzLayout() {
  const int width = Board.Width;
  const int height = Board.Height;
  mzCols = width / kPitch;
  if (mzCols % 2 == 0) --mzCols;
  mzOrgX = (width - kPitch * mzCols) / 2;
  mzRows = height / kPitch;
  if (mzRows % 2 == 0) --mzRows;
  mzOrgY = (height - kPitch * mzRows) / 2;

  const size_t count = (mzCols > 5 && mzRows > 5) ? static_cast<size_t>(mzCols) * mzRows : 0;
  mzCells.reset();
  if (count != 0) {
    mzCells.reset(new (std::nothrow) int32_t[count]);
    if (mzCells) std::fill_n(mzCells.get(), count, static_cast<int32_t>(ceOpen));
  }

  Board.Picture.setSize(width, height);
  Board.Picture.fillRect({0, 0, width, height}, Colors.clWindow);
}

int32_t TMaze::mzGet(int32_t x, int32_t y) const {
  if (!inGrid(x, y)) return ceOpen;
  return mzCells[x + static_cast<size_t>(y) * mzCols];
}

void TMaze::mzSet(int32_t x, int32_t y, int32_t value) {
  if (!inGrid(x, y)) return;
  mzCells[x + static_cast<size_t>(y) * mzCols] = value;
  const uint32_t color = value == ceOpen   ? Colors.clWindow
                         : value == ceWall ? Colors.clWindowText
                                           : Colors.clRed;
  const int left = mzOrgX + kPitch * x;
  const int top = mzOrgY + kPitch * y;
  Board.Picture.fillRect({left, top, left + kFill, top + kFill}, color);
}

void TMaze::mzRandomPos() {
  mzX = 2 + 2 * mzRandom((mzCols - 3) / 2);
  mzY = 2 + 2 * mzRandom((mzRows - 3) / 2);
}
