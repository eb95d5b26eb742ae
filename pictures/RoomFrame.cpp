#include "pictures/RoomFrame.h"

#include <algorithm>
#include <cmath>

namespace pictures {

namespace {

// Whole rooms that fit in so many units; a hair of rounding error must not cost a room.
int32_t whole(double units) {
  return units <= 0 ? 0 : static_cast<int32_t>(std::floor(std::min(units, 1e9) + 1e-9));
}

}  // namespace

RoomFrame fitFrame(const maze::Geometry& geometry, int width, int height) {
  RoomFrame frame;
  const double w = framedWidth(geometry);
  const double h = framedHeight(geometry);
  if (width <= 0 || height <= 0 || geometry.count() == 0) return frame;
  frame.scale = std::min(width / w, height / h);
  frame.left = (width - frame.scale * geometry.width()) / 2;
  frame.top = (height - frame.scale * geometry.height()) / 2;
  return frame;
}

maze::Layout fitLayout(maze::Shape shape, int width, int height) {
  const double across = std::max(width, 0) / double{kRoomPixels} - kWallWidth;
  const double down = std::max(height, 0) / double{kRoomPixels} - kWallWidth;
  switch (shape) {
    case maze::Shape::Hex: {
      // Rows of hexagons one unit across their flat sides overlap by a quarter of their height,
      // and every other row stands half a room to the right.
      const double side = 1 / std::sqrt(3.0);
      const int32_t rows = down < 2 * side ? 0 : whole((down - 2 * side) / (1.5 * side)) + 1;
      return maze::Layout::hex(whole(across - (rows > 1 ? 0.5 : 0.0)), rows);
    }
    case maze::Shape::Triangle:
      // Each triangle after the first adds half a unit to the row.
      return maze::Layout::triangle(std::max(whole(2 * across) - 1, 0),
                                    whole(down / (std::sqrt(3.0) / 2)));
    case maze::Shape::Circle: return maze::Layout::circle(whole(std::min(across, down) / 2));
    case maze::Shape::Square:
    case maze::Shape::Masked: break;
  }
  return {};
}

RoomCount squareRoomsFitting(int width, int height) {
  return {whole(std::max(width, 0) / double{kRoomPixels} - kWallWidth),
          whole(std::max(height, 0) / double{kRoomPixels} - kWallWidth)};
}

}  // namespace pictures
