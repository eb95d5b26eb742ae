#include "maze/Maze.h"

#include <algorithm>
#include <bit>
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
  // Fresh containers, so a smaller board does not keep a larger one's memory.
  paintQueue_ = {};
  paintSweep_ = false;
  paintPending_ = {};
  growing_ = {};
  latticeOpen_ = {};
  latticeCols_ = 0;
  openLattice_ = 0;
  if (count != 0) {
    mzCells.reset(new (std::nothrow) int32_t[count]);
    if (mzCells) std::fill_n(mzCells.get(), count, static_cast<int32_t>(ceOpen));
  }
  if (mzCells) {
    try {
      paintPending_.assign((count + 63) / 64, 0);
      // Past a sixteenth of the board a sweep of the bits in board order is cheaper than a list.
      paintQueue_.reserve(count / 16);
      growing_.reserve(count / 2);
      // Every cell reads open now, the lattice included.
      latticeCols_ = (mzCols - 3) / 2;
      openLattice_ = latticeCells();
      latticeOpen_.assign((static_cast<size_t>(openLattice_) + 63) / 64, ~uint64_t{0});
    } catch (const std::bad_alloc&) {
      mzCells.reset();
    }
  }

  Board.Picture.setSize(width, height);
  Board.Picture.fillRect({0, 0, width, height}, Colors.clWindow);
}

void TMaze::mzSet(int32_t x, int32_t y, int32_t value) {
  if (!inGrid(x, y)) return;
  const size_t index = static_cast<size_t>(x) + static_cast<size_t>(y) * mzCols;
  noteWrite(x, y, index, value);
  mzCells[index] = value;
  uint64_t& word = paintPending_[index / 64];
  const uint64_t bit = uint64_t{1} << (index % 64);
  if (word & bit) return;
  word |= bit;
  if (paintSweep_) return;
  if (paintQueue_.size() == paintQueue_.capacity()) {
    paintSweep_ = true;
    return;
  }
  paintQueue_.push_back(index);
}

void TMaze::mzFillRing(int32_t ring, int32_t inside) {
  for (int32_t y = 0; y < mzRows; ++y)
    for (int32_t x = 0; x < mzCols; ++x)
      mzSet(x, y, (x > 0 && x < mzCols - 1 && y > 0 && y < mzRows - 1) ? inside : ring);
}

void TMaze::noteWrite(int32_t x, int32_t y, size_t index, int32_t value) {
  if (((x | y) & 1) == 0 && isLattice(x, y)) {
    const size_t i = latticeIndex(x, y);
    const uint64_t bit = uint64_t{1} << (i % 64);
    const bool wasOpen = latticeOpen_[i / 64] & bit;
    const bool isOpen = value == ceOpen;
    if (wasOpen != isOpen) {
      latticeOpen_[i / 64] ^= bit;
      openLattice_ += isOpen ? 1 : -1;
    }
  }
  if (value == ceGrowing && mzCells[index] != ceGrowing)
    growing_.push_back(static_cast<uint32_t>(index));
}

void TMaze::paintCell(size_t index) {
  const int32_t value = mzCells[index];
  const uint32_t color = value == ceOpen   ? Colors.clWindow
                         : value == ceWall ? Colors.clWindowText
                                           : Colors.clRed;
  const int left = mzOrgX + kPitch * static_cast<int>(index % mzCols);
  const int top = mzOrgY + kPitch * static_cast<int>(index / mzCols);
  Board.Picture.fillRect({left, top, left + kFill, top + kFill}, color);
}

void TMaze::mzFlush() {
  if (!paintSweep_) {
    for (size_t index : paintQueue_) {
      paintPending_[index / 64] &= ~(uint64_t{1} << (index % 64));
      paintCell(index);
    }
  } else {
    // Board order keeps the writes to the picture sequential.
    for (size_t w = 0; w < paintPending_.size(); ++w) {
      for (uint64_t bits = paintPending_[w]; bits != 0; bits &= bits - 1)
        paintCell(w * 64 + static_cast<size_t>(std::countr_zero(bits)));
      paintPending_[w] = 0;
    }
    paintSweep_ = false;
  }
  paintQueue_.clear();
}
