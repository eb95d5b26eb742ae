#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <vector>

#include "pictures/BoardPainter.h"
#include "pictures/MazeView.h"
#include "pictures/RoomFrame.h"

class QPainter;

namespace pictures {

// The colour of a cell at share t (0 to 1) of the greatest distance from the start: pale yellow
// at the start through green to dark blue at the farthest cells, darker with every step.
QColor distanceColour(double t);

// A finished maze's distances from its start as colours, one pixel per cell: what the board draws
// over its picture, square by square, while distances are shown. It keeps nothing of the maze, so
// the maze may go on; the board drops it when the picture changes.
struct DistanceTint {
  QImage cells;  // one pixel a cell; clear for walls and cells the start does not reach
  // Rooms drawn as shapes instead: the whole board, each reached room in its colour under the
  // walls, the route a red line from room to room, clear outside the rooms.
  QImage rooms;
  std::vector<uint8_t> route;  // 1 for the route's cells, row-major
  QPoint origin;               // the top-left cell's square on the board
  // The squares' pitch and size on the board.
  int pitch = BoardLayout::kPitch;
  int fill = BoardLayout::kFill;
  QColor background;  // of the gaps between the squares
  QColor routeColour;
  int64_t run = -1;  // the run it was made for (maze::Run::serial), set by whoever shows it
  int32_t farthest = -1;
  int32_t farthestX = -1;
  int32_t farthestY = -1;

  bool isNull() const { return cells.isNull() && rooms.isNull(); }
  bool onRoute(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && x < cells.width() && y < cells.height() &&
           route[static_cast<size_t>(x) + static_cast<size_t>(y) * cells.width()] != 0;
  }
};

// The tint of the maze on a board laid out so; null when the maze has no cells or no run.
DistanceTint makeDistanceTint(const MazeView& view, const BoardLayout& layout);
// The tint of a maze of rooms drawn as shapes, framed so on a board of that size; each room takes
// the distance of its own cell.
DistanceTint makeRoomDistanceTint(const MazeView& view, const RoomFrame& frame, QSize board);

// Paints the tint over the maze's picture where bounds asks (in the picture's pixels): every
// reached cell's square in its colour with the background between the squares and the route a
// red line through them, or the rooms' tint. What the board draws over its picture, and the
// tinted answer draws over its own.
void paintDistanceTint(QPainter& painter, const DistanceTint& tint, const QRect& bounds);

// The answer at pitch pixels a cell (rooms of other shapes at two pitches a room, as
// boardImage draws them) with the distances tinted over it and the ends marked over the tint:
// what the board shows while its distances are shown. Null for a maze with no run, or when the
// memory cannot be had.
QImage tintedAnswerImage(const MazeView& view, int pitch = BoardLayout::kPitch);

}  // namespace pictures
