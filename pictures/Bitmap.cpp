#include "pictures/Bitmap.h"

#include <algorithm>
#include <exception>

namespace pictures {

void Bitmap::setSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // Released first: assigning keeps the old storage when it is larger, and the old pixels need
  // not stay alive while the new ones are allocated.
  std::vector<uint32_t>().swap(pixels_);
  try {
    pixels_.assign(static_cast<size_t>(width) * height, 0);
    width_ = width;
    height_ = height;
  } catch (const std::exception&) {  // no memory, or more pixels than a vector can hold
    width_ = 0;
    height_ = 0;
  }
  dirty_ = {};
  dirtyRects_.clear();
}

void Bitmap::fillRect(Rect r, uint32_t color) {
  r.left = std::max(r.left, 0);
  r.top = std::max(r.top, 0);
  r.right = std::min(r.right, width_);
  r.bottom = std::min(r.bottom, height_);
  if (r.empty()) return;
  for (int y = r.top; y < r.bottom; ++y) {
    uint32_t* row = pixels_.data() + index(r.left, y);
    std::fill(row, row + r.width(), color);
  }
  addDirty(r);
}

namespace {

Rect unite(Rect a, Rect b) {
  if (a.empty()) return b;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

int64_t area(Rect r) { return static_cast<int64_t>(r.width()) * r.height(); }

}  // namespace

void Bitmap::addDirty(Rect r) {
  dirty_ = unite(dirty_, r);
  if (!dirtyRects_.empty()) {
    // Neighbouring cells (a row of the start pattern, a stretch of wall) join into one rectangle
    // as long as that adds no more than the gaps between them.
    Rect& last = dirtyRects_.back();
    const Rect joined = unite(last, r);
    if (area(joined) <= area(last) + area(r) + joined.width() + joined.height()) {
      last = joined;
      return;
    }
  }
  if (dirtyRects_.size() >= kMaxDirtyRects) {
    dirtyRects_.assign(1, dirty_);
    return;
  }
  dirtyRects_.push_back(r);
}

Rect Bitmap::takeDirty() {
  Rect r = dirty_;
  dirty_ = {};
  dirtyRects_.clear();
  return r;
}

std::vector<Rect> Bitmap::takeDirtyRects() {
  std::vector<Rect> rects;
  rects.swap(dirtyRects_);
  dirty_ = {};
  return rects;
}

}  // namespace pictures
