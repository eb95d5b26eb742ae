#pragma once

#include <cstdint>

#include "maze/Geometry.h"
#include "maze/Layout.h"

namespace pictures {

// A room and its wall take two cells of the square board: the arrangements of other rooms are
// drawn at that size, so a board holds about as many rooms whatever their shape.
inline constexpr int kRoomPixels = 20;
// Walls as lines, in room units: wide enough to read at a glance on the board, thin enough to
// leave most of a triangle, the smallest room, open.
inline constexpr double kWallWidth = 0.15;

// Where the plane of a maze's rooms lies on a picture: pixels per room unit and the pixel of the
// plane's origin.
struct RoomFrame {
  double scale = 0;
  double left = 0;
  double top = 0;

  double x(double planeX) const { return left + scale * planeX; }
  double y(double planeY) const { return top + scale * planeY; }
  bool operator==(const RoomFrame&) const = default;
};

// The plane's size with the border's walls, which stand half their width outside it.
inline double framedWidth(const maze::Geometry& geometry) { return geometry.width() + kWallWidth; }
inline double framedHeight(const maze::Geometry& geometry) {
  return geometry.height() + kWallWidth;
}

// The rooms as large as fit in width x height pixels, centred.
RoomFrame fitFrame(const maze::Geometry& geometry, int width, int height);

// The arrangement of the shape that a board of width x height pixels holds with rooms about
// kRoomPixels across (not the square board's, whose grid BoardLayout fits, nor a mask's). Too
// small a board gives a layout with no rooms.
maze::Layout fitLayout(maze::Shape shape, int width, int height);

// How many square rooms across and down such a board holds: the size a mask is made at.
struct RoomCount {
  int32_t across = 0;
  int32_t down = 0;
};
RoomCount squareRoomsFitting(int width, int height);

}  // namespace pictures
