#include "maze/Bitmap.h"

#include <algorithm>
#include <new>

void TBitmap::setSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  try {
    pixels_.assign(static_cast<size_t>(width) * height, 0);
    width_ = width;
    height_ = height;
  } catch (const std::bad_alloc&) {
    pixels_.clear();
    pixels_.shrink_to_fit();
    width_ = 0;
    height_ = 0;
  }
  dirty_ = {};
}

void TBitmap::fillRect(TRect r, uint32_t color) {
  r.left = std::max(r.left, 0);
  r.top = std::max(r.top, 0);
  r.right = std::min(r.right, width_);
  r.bottom = std::min(r.bottom, height_);
  if (r.empty()) return;
  for (int y = r.top; y < r.bottom; ++y) {
    uint32_t* row = pixels_.data() + index(r.left, y);
    std::fill(row, row + r.width(), color);
  }
  if (dirty_.empty()) {
    dirty_ = r;
  } else {
    dirty_ = {std::min(dirty_.left, r.left), std::min(dirty_.top, r.top),
              std::max(dirty_.right, r.right), std::max(dirty_.bottom, r.bottom)};
  }
}

TRect TBitmap::takeDirty() {
  TRect r = dirty_;
  dirty_ = {};
  return r;
}
