#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRect>
#include <QRectF>
#include <cstdint>
#include <span>
#include <vector>

#include "maze/Geometry.h"
#include "pictures/MazeView.h"
#include "pictures/RoomFrame.h"

namespace pictures {

// The rooms of a view's arrangement in the plane: its layout's, or for a square layout the rooms
// of the grid at its method's inset.
maze::Geometry geometryOf(const MazeView& view);

// A room's outline and a side, in plane units: straight lines, and a circle's arcs as true arcs,
// so that a drawing stays sharp at any scale.
QPainterPath roomOutline(const maze::Geometry& geometry, int32_t room);
void addSide(QPainterPath& path, const maze::Geometry& geometry, const maze::Side& side);

// A room filled with the painter's brush, and a side drawn with its pen, placed by the frame on
// the painter's own coordinates.
void drawRoom(QPainter& painter, const maze::Geometry& geometry,
              const std::vector<maze::Side>& sides, const RoomFrame& frame);
void drawSide(QPainter& painter, const maze::Geometry& geometry, const maze::Side& side,
              const RoomFrame& frame);
// A wall's pen at the frame's scale: round where walls meet.
QPen wallPen(const QColor& colour, const RoomFrame& frame);

// Every room filled in its look (floor left as the background), then the sides that show a
// passage's colour, then the walls: a side is a wall where its passage is, and always on the
// border. A side between two rooms of one colour, open between them, takes their colour, so that
// the rooms read as one. Only the given rooms are drawn, with the sides each owns (its border
// and those towards rooms after it): drawing every room draws every side once. Each room and
// side is drawn on its own, in the order of the rooms given, so that a pixel comes out the same
// whichever other rooms are drawn with it.
void paintRooms(QPainter& painter, const MazeView& view, const maze::Geometry& geometry,
                PictureKind kind, std::span<const int32_t> rooms, const RoomFrame& frame);
// Every room, the background first, into area (device units), as large as fits and centred.
void paintRoomsInto(QPainter& painter, const QRectF& area, const MazeView& view, PictureKind kind);

// The maze at pixels per room unit (a room and its wall: two cells' pitch), just large enough
// for its border's walls. A null image when the memory cannot be had.
QImage roomImage(const MazeView& view, PictureKind kind, double roomPixels);

// The rooms as SVG: a viewBox in room units, one path per look and one per colour of line.
bool writeRoomSvg(QIODevice& out, const MazeView& view, PictureKind kind, double roomPixels);

// The board's picture of an arrangement of rooms, scaled to fit the board and kept in an image:
// after each step only the rooms it changed are repainted, within the rectangle their drawing
// reaches. Everything else drawn there is drawn again, whole and in the same order, on a scratch
// image of its own, and the rectangle copied back: clipped short, Qt would blend the edges with
// other rounding. So the picture always equals one drawn afresh, pixel for pixel.
class RoomCanvas {
 public:
  RoomCanvas(const maze::Grid& grid, const maze::Layout& layout, const Palette& palette, int width,
             int height);

  const QImage& image() const { return image_; }
  const RoomFrame& frame() const { return frame_; }
  const maze::Geometry& geometry() const { return geometry_; }
  // The pixels a room's drawing, its walls included, may touch.
  QRect reach(int32_t room) const { return reach_[static_cast<size_t>(room)]; }

  // The whole picture afresh.
  void paintAll();
  // The rooms again as the grid has them now; the rectangles repainted.
  std::vector<QRect> paint(std::span<const int32_t> rooms);

 private:
  void paintArea(const QRect& area);
  void roomsNear(const QRect& area, std::vector<int32_t>& out);

  MazeView view_;
  maze::Geometry geometry_;
  RoomFrame frame_;
  QImage image_;
  QImage scratch_;
  std::vector<QRect> reach_;
  // The rooms whose reach meets each square bucket of the image, bucket by bucket.
  int bucket_ = 32;
  int bucketCols_ = 0;
  int bucketRows_ = 0;
  std::vector<int32_t> bucketStarts_;
  std::vector<int32_t> bucketRooms_;
  std::vector<uint32_t> seen_;  // per room, the query that last met it
  uint32_t query_ = 0;
  std::vector<int32_t> near_;
};

}  // namespace pictures
