#include "maze/Rooms.h"

namespace maze {

void SquareRooms::fill(StartPattern pattern) {
  const int32_t width = writable_->cols();
  const int32_t height = writable_->rows();
  std::vector<Cell> line(static_cast<size_t>(std::max(width, 0)));
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      Cell value = Cell::Wall;
      if (pattern == StartPattern::RoomsOpen && (x & y & 1)) value = Cell::Open;
      if (pattern == StartPattern::OpenField && x > 0 && y > 0 && x < width - 1 && y < height - 1)
        value = Cell::Open;
      line[static_cast<size_t>(x)] = value;
    }
    writable_->setRow(y, line.data());
  }
}

}  // namespace maze
