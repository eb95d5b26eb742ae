#include "pictures/DistanceTint.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>

#include "maze/Stats.h"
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
  const maze::Distances d = maze::distances(grid, *view.method);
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
  const maze::Distances d = maze::distances(grid, view.layout, *view.method);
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

}  // namespace pictures
