#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pictures {

// A rectangle in pixels; right and bottom are exclusive.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool empty() const { return right <= left || bottom <= top; }
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

// A picture as plain memory: 32-bit pixels 0xAARRGGBB, row-major, no padding, so a
// window can show it without converting. It remembers the rectangle it has touched since the
// owner last took it, so the owner can repaint just that part.
class Bitmap {
 public:
  // Storage that cannot be had leaves an empty 0x0 bitmap rather than failing.
  void setSize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }

  // Fills the part of r that lies on the bitmap.
  void fillRect(Rect r, uint32_t color);

  uint32_t pixel(int x, int y) const { return pixels_[index(x, y)]; }
  // The memory the pixels hold, which a smaller size gives back.
  size_t heldBytes() const { return pixels_.capacity() * sizeof(uint32_t); }
  const uint32_t* bits() const { return pixels_.data(); }

  // What was painted since last taken: its bounding box, or a few rectangles that cover it
  // without much more, so that scattered changes on a large board repaint little. Taking either
  // form clears both.
  Rect dirty() const { return dirty_; }
  Rect takeDirty();
  std::vector<Rect> takeDirtyRects();

  // Beyond this many separate rectangles the bounding box is cheaper to keep and to repaint.
  static constexpr size_t kMaxDirtyRects = 64;

 private:
  void addDirty(Rect r);
  size_t index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
  Rect dirty_;
  std::vector<Rect> dirtyRects_;
};

}  // namespace pictures
