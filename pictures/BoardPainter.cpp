#include "pictures/BoardPainter.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <new>

namespace pictures {

namespace {

// (size - pitch * cells) / 2 without overflow for any int size: the result always fits.
int32_t origin(int size, int32_t cells, int pitch) {
  return static_cast<int32_t>((int64_t{size} - int64_t{pitch} * cells) / 2);
}

int32_t oddCells(int size, int pitch) {
  const int32_t cells = size / pitch;
  return cells % 2 == 0 ? cells - 1 : cells;
}

int boardSide(int32_t cells, int pitch) {
  return static_cast<int>(
      std::clamp<int64_t>(int64_t{cells} * pitch, 0, std::numeric_limits<int32_t>::max()));
}

// Assigning an empty vector keeps its storage; a smaller board must not keep a larger one's.
template <class T>
void release(std::vector<T>& v) {
  std::vector<T>().swap(v);
}

}  // namespace

BoardLayout BoardLayout::fit(int width, int height, int pitch) {
  BoardLayout l;
  l.width = width;
  l.height = height;
  l.pitch = std::clamp(pitch, 1, kMaxPitch);
  // As the board image draws its squares: one pixel of background between them.
  l.fill = l.pitch >= 4 ? l.pitch - 1 : l.pitch;
  l.cols = oddCells(width, l.pitch);
  l.rows = oddCells(height, l.pitch);
  l.originX = origin(width, l.cols, l.pitch);
  l.originY = origin(height, l.rows, l.pitch);
  return l;
}

BoardLayout BoardLayout::holding(int width, int height, int32_t cols, int32_t rows, int pitch) {
  BoardLayout l = fit(width, height, pitch);
  l.cols = std::min(l.cols, cols);
  l.rows = std::min(l.rows, rows);
  l.originX = origin(width, l.cols, l.pitch);
  l.originY = origin(height, l.rows, l.pitch);
  return l;
}

BoardLayout BoardLayout::around(int32_t cols, int32_t rows, int pitch) {
  return fit(boardSide(cols, pitch), boardSide(rows, pitch), pitch);
}

BoardPainter::BoardPainter(maze::Grid& grid, Palette palette) : grid_(grid), palette_(palette) {
  grid_.watch(*this);
}

void BoardPainter::layOut(const BoardLayout& layout) {
  layout_ = layout;
  release(queue_);
  release(pending_);
  sweep_ = false;
  const size_t cells = grid_.size();
  // A board without pixels (the grid's rooms drawn elsewhere, as shapes) keeps no list either.
  if (cells != 0 && layout.width > 0 && layout.height > 0) {
    try {
      pending_.assign((cells + 63) / 64, 0);
      // Past a sixteenth of the board a sweep of the bits in board order is cheaper than a list.
      queue_.reserve(cells / 16);
    } catch (const std::bad_alloc&) {
      release(queue_);
      release(pending_);
    }
  }
  picture_.setSize(layout.width, layout.height);
  picture_.fillRect({0, 0, layout.width, layout.height}, palette_.floor);
}

void BoardPainter::cellWritten(int32_t, int32_t, size_t index, maze::Cell, maze::Cell) {
  if (pending_.empty()) return;
  uint64_t& word = pending_[index / 64];
  const uint64_t bit = uint64_t{1} << (index % 64);
  if (word & bit) return;
  word |= bit;
  if (sweep_) return;
  if (queue_.size() == queue_.capacity()) {
    sweep_ = true;
    return;
  }
  queue_.push_back(index);
}

void BoardPainter::paint(size_t index) {
  const maze::Point p = grid_.pointOf(index);
  picture_.fillRect(layout_.square(p.x, p.y), palette_.colourOf(grid_.at(index)));
}

void BoardPainter::flush() {
  if (!sweep_) {
    for (const size_t index : queue_) {
      pending_[index / 64] &= ~(uint64_t{1} << (index % 64));
      paint(index);
    }
  } else {
    // Board order keeps the writes to the picture sequential.
    for (size_t w = 0; w < pending_.size(); ++w) {
      for (uint64_t bits = pending_[w]; bits != 0; bits &= bits - 1)
        paint(w * 64 + static_cast<size_t>(std::countr_zero(bits)));
      pending_[w] = 0;
    }
    sweep_ = false;
  }
  queue_.clear();
}

size_t BoardPainter::heldBytes() const {
  return picture_.heldBytes() + pending_.capacity() * sizeof(uint64_t) +
         queue_.capacity() * sizeof(size_t);
}

}  // namespace pictures
