#include "pictures/DistanceTint.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>

#include "maze/Stats.h"
#include "pictures/BoardImage.h"
#include "pictures/EndMarks.h"
#include "pictures/RoomPicture.h"

namespace pictures {

namespace {

// A sequential ramp whose lightness falls all the way (the "YlGnBu" scheme of cartography), so
// that nearer and farther read the same on any screen and to most colour-blind eyes.
constexpr std::array<QRgb, 9> kRamp = {0xFFFFFFD9, 0xFFEDF8B1, 0xFFC7E9B4, 0xFF7FCDBB, 0xFF41B6C4,
                                       0xFF1D91C0, 0xFF225EA8, 0xFF253494, 0xFF081D58};

int mix(int a, int b, double f) { return static_cast<int>(std::lround(a + (b - a) * f)); }

QColor fromArgb(uint32_t argb) { return QColor::fromRgb(static_cast<QRgb>(argb)); }

// The route over the tint, as wide as on the square board: a third of a room.
constexpr double kRouteWidth = 0.3;

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// One scaled drawing of the cells' colours for the whole area, then the gaps between the squares
// put back: a whole 8K board takes two image operations and a line per row and column, not one
// fill per cell.
void paintCells(QPainter& painter, const DistanceTint& tint, const QRect& bounds) {
  const int pitch = tint.pitch;
  const int fill = tint.fill;
  const QImage& cells = tint.cells;
  const int left = std::max(floorDiv(bounds.left() - tint.origin.x(), pitch), 0);
  const int top = std::max(floorDiv(bounds.top() - tint.origin.y(), pitch), 0);
  const int right = std::min(floorDiv(bounds.right() - tint.origin.x(), pitch), cells.width() - 1);
  const int bottom =
      std::min(floorDiv(bounds.bottom() - tint.origin.y(), pitch), cells.height() - 1);
  if (left > right || top > bottom) return;
  const QRect source(QPoint(left, top), QPoint(right, bottom));
  const QRect target(tint.origin + source.topLeft() * pitch, source.size() * pitch);
  painter.drawImage(target, cells, source);
  for (int x = left; x <= right; ++x)
    painter.fillRect(target.left() + (x - left) * pitch + fill, target.top(), pitch - fill,
                     target.height(), tint.background);
  for (int y = top; y <= bottom; ++y)
    painter.fillRect(target.left(), target.top() + (y - top) * pitch + fill, target.width(),
                     pitch - fill, tint.background);

  // From the middle of each route square towards each route neighbour, up to the square's edge:
  // a line a third of the square wide.
  const int inset = fill / 3;
  const int width = fill - 2 * inset;
  const int reach = fill - inset;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      if (!tint.onRoute(x, y)) continue;
      const QPoint square = tint.origin + QPoint(x, y) * pitch;
      const int from = tint.onRoute(x - 1, y) ? 0 : inset;
      const int to = tint.onRoute(x + 1, y) ? fill : reach;
      painter.fillRect(square.x() + from, square.y() + inset, to - from, width, tint.routeColour);
      const int up = tint.onRoute(x, y - 1) ? 0 : inset;
      const int down = tint.onRoute(x, y + 1) ? fill : reach;
      painter.fillRect(square.x() + inset, square.y() + up, width, down - up, tint.routeColour);
    }
}

}  // namespace

QColor distanceColour(double t) {
  const double at = std::clamp(t, 0.0, 1.0) * (kRamp.size() - 1);
  const size_t i = std::min(static_cast<size_t>(at), kRamp.size() - 2);
  const double f = at - static_cast<double>(i);
  const QRgb a = kRamp[i];
  const QRgb b = kRamp[i + 1];
  return {mix(qRed(a), qRed(b), f), mix(qGreen(a), qGreen(b), f), mix(qBlue(a), qBlue(b), f)};
}

DistanceTint makeDistanceTint(const MazeView& view, const BoardLayout& layout) {
  DistanceTint tint;
  const maze::Grid& grid = view.cells();
  if (!grid.hasCells() || !view.method) return tint;
  // From the route's start, wherever the maze maker put it: where the S mark stands.
  const maze::Distances d = maze::distances(grid, view.layout, *view.method, view.ends.start);
  tint.cells = QImage(grid.cols(), grid.rows(), QImage::Format_ARGB32_Premultiplied);
  if (tint.cells.isNull()) return tint;
  tint.cells.fill(Qt::transparent);
  tint.route.assign(d.cells.size(), 0);
  const double scale = d.farthest > 0 ? 1.0 / d.farthest : 0.0;
  // One colour per distance, not per cell: a large maze has far fewer distances than cells.
  std::vector<QRgb> colours(static_cast<size_t>(std::max(d.farthest, 0)) + 1);
  for (size_t k = 0; k < colours.size(); ++k)
    colours[k] = distanceColour(static_cast<double>(k) * scale).rgba();
  for (int32_t y = 0; y < grid.rows(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(tint.cells.scanLine(y));
    for (int32_t x = 0; x < grid.cols(); ++x) {
      const size_t i = grid.indexOf(x, y);
      if (d.cells[i] < 0) continue;
      row[x] = colours[static_cast<size_t>(d.cells[i])];
      tint.route[i] = grid.at(i) == maze::Cell::Route;
    }
  }
  tint.origin = {layout.originX, layout.originY};
  tint.pitch = layout.pitch;
  tint.fill = layout.fill;
  tint.background = fromArgb(view.palette.floor);
  tint.routeColour = fromArgb(view.palette.red);
  tint.farthest = d.farthest;
  tint.farthestX = d.farthestX;
  tint.farthestY = d.farthestY;
  return tint;
}

DistanceTint makeRoomDistanceTint(const MazeView& view, const RoomFrame& frame, QSize board) {
  DistanceTint tint;
  const maze::Grid& grid = view.cells();
  if (!grid.hasCells() || !view.method || board.isEmpty() || !(frame.scale > 0)) return tint;
  const maze::Distances d = maze::distances(grid, view.layout, *view.method, view.ends.start);
  const maze::Geometry geometry = geometryOf(view);
  const auto distanceOf = [&](int32_t room) {
    const maze::Point cell = geometry.cellOf(room);
    return d.cells[grid.indexOf(cell.x, cell.y)];
  };
  int32_t farthest = -1;
  for (int32_t room = 0; room < geometry.count(); ++room) {
    const int32_t at = distanceOf(room);
    if (at <= farthest) continue;
    farthest = at;
    const maze::Point cell = geometry.cellOf(room);
    tint.farthestX = cell.x;
    tint.farthestY = cell.y;
  }
  tint.rooms = QImage(board, QImage::Format_ARGB32_Premultiplied);
  if (tint.rooms.isNull()) return tint;
  tint.rooms.fill(Qt::transparent);
  QPainter painter(&tint.rooms);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  const double scale = farthest > 0 ? 1.0 / farthest : 0.0;
  // One colour per distance, not per room: a large maze has far fewer distances than rooms.
  std::vector<QColor> colours(static_cast<size_t>(std::max(farthest, 0)) + 1);
  for (size_t k = 0; k < colours.size(); ++k)
    colours[k] = distanceColour(static_cast<double>(k) * scale);
  for (int32_t room = 0; room < geometry.count(); ++room) {
    const int32_t at = distanceOf(room);
    if (at < 0) continue;
    painter.setBrush(colours[static_cast<size_t>(at)]);
    drawRoom(painter, geometry, geometry.sides(room), frame);
  }
  painter.setBrush(Qt::NoBrush);
  // The route from room to room through their middles, then the walls over the rooms' edges.
  painter.setPen(QPen(fromArgb(view.palette.red), kRouteWidth * frame.scale, Qt::SolidLine,
                      Qt::RoundCap, Qt::RoundJoin));
  for (int32_t room = 0; room < geometry.count(); ++room) {
    const maze::Vec centre = geometry.centre(room);
    for (const maze::Side& side : geometry.sides(room)) {
      if (side.neighbour < room || grid.at(side.passage.x, side.passage.y) != maze::Cell::Route)
        continue;
      const maze::Vec next = geometry.centre(side.neighbour);
      painter.drawLine(
          QLineF(frame.x(centre.x), frame.y(centre.y), frame.x(next.x), frame.y(next.y)));
    }
  }
  painter.setPen(wallPen(fromArgb(view.palette.wall), frame));
  for (int32_t room = 0; room < geometry.count(); ++room)
    for (const maze::Side& side : geometry.sides(room))
      if (side.neighbour < 0 ||
          (side.neighbour > room && grid.at(side.passage.x, side.passage.y) == maze::Cell::Wall))
        drawSide(painter, geometry, side, frame);
  painter.end();
  tint.background = fromArgb(view.palette.floor);
  tint.routeColour = fromArgb(view.palette.red);
  tint.farthest = farthest;
  return tint;
}

void paintDistanceTint(QPainter& painter, const DistanceTint& tint, const QRect& bounds) {
  if (!tint.rooms.isNull())
    painter.drawImage(bounds, tint.rooms, bounds);
  else if (!tint.cells.isNull())
    paintCells(painter, tint, bounds);
}

QImage tintedAnswerImage(const MazeView& view, int pitch) {
  if (!view.method) return {};
  QImage image = boardImage(view, PictureKind::Answer, pitch).convertToFormat(QImage::Format_RGB32);
  if (image.isNull()) return {};
  DistanceTint tint;
  QTransform toDevice;
  if (view.drawsRooms()) {
    const RoomFrame frame = fitFrame(geometryOf(view), image.width(), image.height());
    tint = makeRoomDistanceTint(view, frame, image.size());
    toDevice = QTransform(frame.scale, 0, 0, frame.scale, frame.left, frame.top);
  } else {
    BoardLayout at;
    at.pitch = pitch;
    at.fill = fillFor(pitch);
    tint = makeDistanceTint(view, at);
    toDevice = QTransform::fromScale(pitch, pitch);
  }
  if (tint.isNull()) return {};
  QPainter painter(&image);
  paintDistanceTint(painter, tint, image.rect());
  paintEndMarks(painter, view, toDevice);
  return image;
}

}  // namespace pictures
