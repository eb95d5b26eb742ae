#include "maze/Layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace maze {

int32_t Mask::count() const {
  return static_cast<int32_t>(std::count_if(on.begin(), on.end(), [](uint8_t v) { return v; }));
}

MaskPieces largestPiece(const Mask& mask) {
  MaskPieces result;
  result.largest.cols = mask.cols;
  result.largest.rows = mask.rows;
  result.largest.on.assign(mask.on.size(), 0);
  // Each room's piece, numbered from 1 in the order pieces are met; found with a list, never
  // the call stack, so a mask of millions of rooms is safe.
  std::vector<int32_t> piece(mask.on.size(), 0);
  std::vector<int32_t> sizes{0};
  std::vector<size_t> todo;
  const auto cols = static_cast<size_t>(mask.cols);
  for (size_t first = 0; first < mask.on.size(); ++first) {
    if (!mask.on[first] || piece[first]) continue;
    const auto id = static_cast<int32_t>(sizes.size());
    sizes.push_back(0);
    piece[first] = id;
    todo.push_back(first);
    while (!todo.empty()) {
      const size_t at = todo.back();
      todo.pop_back();
      ++sizes.back();
      const size_t x = at % cols;
      const auto visit = [&](size_t next) {
        if (mask.on[next] && !piece[next]) {
          piece[next] = id;
          todo.push_back(next);
        }
      };
      if (x > 0) visit(at - 1);
      if (x + 1 < cols) visit(at + 1);
      if (at >= cols) visit(at - cols);
      if (at + cols < mask.on.size()) visit(at + cols);
    }
  }
  result.pieces = static_cast<int32_t>(sizes.size()) - 1;
  if (result.pieces == 0) return result;
  const auto best =
      static_cast<int32_t>(std::max_element(sizes.begin() + 1, sizes.end()) - sizes.begin());
  for (size_t k = 0; k < piece.size(); ++k) result.largest.on[k] = piece[k] == best ? 1 : 0;
  return result;
}

std::vector<int32_t> ringCounts(int32_t rings) {
  std::vector<int32_t> counts;
  if (rings <= 0) return counts;
  counts.push_back(1);
  // Ring r lies between radius r and r + 1; a room of it is as wide, at its inner edge, as the
  // ring's circumference there over its count.
  for (int32_t r = 1; r < rings; ++r) {
    const double width = 2.0 * std::numbers::pi * r / counts.back();
    const auto ratio = std::max<int32_t>(1, static_cast<int32_t>(std::lround(width)));
    counts.push_back(counts.back() * ratio);
  }
  return counts;
}

Layout Layout::square(int32_t cols, int32_t rows) {
  Layout l;
  l.shape_ = Shape::Square;
  l.across_ = l.cols_ = cols;
  l.down_ = l.rows_ = rows;
  return l;
}

// Hexagons and triangles: room i, j at cell 2i, 2j, its passages beside and below it. The route
// runs between the top left room and the bottom right one.
Layout Layout::rowsOf(Shape shape, int32_t across, int32_t down) {
  constexpr int32_t kMost = 1 << 29;
  Layout l;
  l.shape_ = shape;
  l.across_ = std::clamp(across, 0, kMost);
  l.down_ = std::clamp(down, 0, kMost);
  l.cols_ = 2 * l.across_;
  l.rows_ = 2 * l.down_;
  l.start_ = {0, 0};
  l.goal_ = {std::max(l.cols_ - 2, 0), std::max(l.rows_ - 2, 0)};
  return l;
}

Layout Layout::hex(int32_t across, int32_t down) { return rowsOf(Shape::Hex, across, down); }
Layout Layout::triangle(int32_t across, int32_t down) {
  return rowsOf(Shape::Triangle, across, down);
}

// Ring r on row 2r, room k of it at column 2k with the passage to its clockwise neighbour after
// it and the passage inwards above it. The route runs from the outer ring's first room to the
// centre.
Layout Layout::circle(int32_t rings) {
  Layout l;
  l.shape_ = Shape::Circle;
  auto table = std::make_shared<Rings>();
  table->counts = ringCounts(std::clamp(rings, 0, 1 << 14));
  table->starts.push_back(0);
  for (const int32_t n : table->counts) table->starts.push_back(table->starts.back() + n);
  for (size_t r = 0; r < table->counts.size(); ++r)
    table->splits.push_back(r + 1 < table->counts.size() ? table->counts[r + 1] / table->counts[r]
                                                         : 0);
  l.across_ = static_cast<int32_t>(table->counts.size());
  l.down_ = table->counts.empty() ? 0 : table->counts.back();
  l.cols_ = 2 * l.down_;
  l.rows_ = std::max(2 * l.across_ - 1, 0);
  l.start_ = {0, std::max(2 * (l.across_ - 1), 0)};
  l.goal_ = {0, 0};
  l.rings_ = std::move(table);
  return l;
}

// Room i, j at cell 1 + 2i, 1 + 2j, as on the square board. The route runs from the first room
// in reading order to the last.
Layout Layout::masked(Mask mask) {
  Layout l;
  l.shape_ = Shape::Masked;
  auto index = std::make_shared<MaskIndex>();
  constexpr int32_t kMost = 1 << 14;
  if (mask.cols > kMost || mask.rows > kMost ||
      mask.on.size() !=
          static_cast<size_t>(std::max(mask.cols, 0)) * static_cast<size_t>(std::max(mask.rows, 0)))
    mask = {};
  // Rooms in pieces would leave a method looking for ever for rooms it cannot reach.
  mask = largestPiece(mask).largest;
  index->indexAt.assign(mask.on.size(), -1);
  index->rowStarts.push_back(0);
  for (int32_t j = 0; j < mask.rows; ++j) {
    for (int32_t i = 0; i < mask.cols; ++i) {
      if (!mask.has(i, j)) continue;
      index->indexAt[static_cast<size_t>(i) +
                     static_cast<size_t>(j) * static_cast<size_t>(mask.cols)] =
          static_cast<int32_t>(index->rooms.size());
      index->rooms.push_back({i, j});
    }
    index->rowStarts.push_back(static_cast<int32_t>(index->rooms.size()));
  }
  l.across_ = mask.cols;
  l.down_ = mask.rows;
  l.cols_ = 2 * mask.cols + 1;
  l.rows_ = 2 * mask.rows + 1;
  if (!index->rooms.empty()) {
    const Point first = index->rooms.front();
    const Point last = index->rooms.back();
    l.start_ = {1 + 2 * first.x, 1 + 2 * first.y};
    l.goal_ = {1 + 2 * last.x, 1 + 2 * last.y};
  }
  index->mask = std::move(mask);
  l.mask_ = std::move(index);
  return l;
}

int32_t Layout::roomCount() const {
  switch (shape_) {
    case Shape::Square: return 0;
    case Shape::Hex:
    case Shape::Triangle: return across_ * down_;
    case Shape::Circle: return rings_->starts.back();
    case Shape::Masked: return static_cast<int32_t>(mask_->rooms.size());
  }
  return 0;
}

bool Layout::operator==(const Layout& other) const {
  if (shape_ != other.shape_ || across_ != other.across_ || down_ != other.down_) return false;
  return shape_ != Shape::Masked || mask_->mask.on == other.mask_->mask.on;
}

}  // namespace maze
