#include "maze/Layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace maze {

int32_t Mask::count() const {
  return static_cast<int32_t>(std::count_if(on.begin(), on.end(), [](uint8_t v) { return v; }));
}

namespace {

// Each square's piece, numbered from 1 in the order pieces are met (0 off the mask), and the
// pieces' sizes by number (sizes[0] unused). Found with a list, never the call stack, so a mask
// of millions of rooms is safe.
struct Pieces {
  std::vector<int32_t> of;
  std::vector<int32_t> sizes{0};
};

// Calls f with each of the up to four squares beside square `at` of a mask `cols` wide.
template <class F>
void besides(size_t at, size_t cols, size_t size, F&& f) {
  const size_t x = at % cols;
  if (x > 0) f(at - 1);
  if (x + 1 < cols) f(at + 1);
  if (at >= cols) f(at - cols);
  if (at + cols < size) f(at + cols);
}

Pieces piecesOf(const Mask& mask) {
  Pieces p;
  p.of.assign(mask.on.size(), 0);
  std::vector<size_t> todo;
  const auto cols = static_cast<size_t>(mask.cols);
  for (size_t first = 0; first < mask.on.size(); ++first) {
    if (!mask.on[first] || p.of[first]) continue;
    const auto id = static_cast<int32_t>(p.sizes.size());
    p.sizes.push_back(0);
    p.of[first] = id;
    todo.push_back(first);
    while (!todo.empty()) {
      const size_t at = todo.back();
      todo.pop_back();
      ++p.sizes.back();
      besides(at, cols, mask.on.size(), [&](size_t next) {
        if (mask.on[next] && !p.of[next]) {
          p.of[next] = id;
          todo.push_back(next);
        }
      });
    }
  }
  return p;
}

int32_t largestOf(const Pieces& p) {
  return static_cast<int32_t>(std::max_element(p.sizes.begin() + 1, p.sizes.end()) -
                              p.sizes.begin());
}

}  // namespace

MaskPieces largestPiece(const Mask& mask) {
  MaskPieces result;
  result.largest.cols = mask.cols;
  result.largest.rows = mask.rows;
  result.largest.on.assign(mask.on.size(), 0);
  const Pieces p = piecesOf(mask);
  result.pieces = static_cast<int32_t>(p.sizes.size()) - 1;
  if (result.pieces == 0) return result;
  const int32_t best = largestOf(p);
  for (size_t k = 0; k < p.of.size(); ++k) result.largest.on[k] = p.of[k] == best ? 1 : 0;
  return result;
}

Mask joinPieces(const Mask& mask, int32_t most) {
  const Pieces p = piecesOf(mask);
  const auto count = static_cast<int32_t>(p.sizes.size()) - 1;
  if (count <= 1) return mask;
  if (count > most) return largestPiece(mask).largest;
  Mask joined = mask;
  const auto cols = static_cast<size_t>(mask.cols);
  const size_t size = mask.on.size();
  std::vector<uint8_t> inTree(size, 0);
  const int32_t first = largestOf(p);
  for (size_t k = 0; k < size; ++k) inTree[k] = p.of[k] == first;
  std::vector<size_t> from(size);
  std::vector<size_t> queue;
  for (int32_t joins = 1; joins < count; ++joins) {
    // Breadth-first out of everything joined so far, to the first square of another piece.
    constexpr size_t kUnseen = SIZE_MAX;
    std::fill(from.begin(), from.end(), kUnseen);
    queue.clear();
    for (size_t k = 0; k < size; ++k)
      if (inTree[k]) {
        from[k] = k;
        queue.push_back(k);
      }
    size_t reached = kUnseen;
    for (size_t head = 0; head < queue.size() && reached == kUnseen; ++head) {
      besides(queue[head], cols, size, [&](size_t next) {
        if (reached != kUnseen || from[next] != kUnseen) return;
        from[next] = queue[head];
        if (mask.on[next]) reached = next;
        queue.push_back(next);
      });
    }
    if (reached == kUnseen) break;
    // The corridor, then the whole piece it reached.
    for (size_t at = from[reached]; !inTree[at]; at = from[at]) {
      joined.on[at] = 1;
      inTree[at] = 1;
    }
    const int32_t piece = p.of[reached];
    for (size_t k = 0; k < size; ++k)
      if (p.of[k] == piece) inTree[k] = 1;
  }
  return joined;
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
