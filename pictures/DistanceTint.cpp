#include "pictures/DistanceTint.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "maze/Stats.h"

namespace pictures {

namespace {

// A sequential ramp whose lightness falls all the way (the "YlGnBu" scheme of cartography), so
// that nearer and farther read the same on any screen and to most colour-blind eyes.
constexpr std::array<QRgb, 9> kRamp = {0xFFFFFFD9, 0xFFEDF8B1, 0xFFC7E9B4, 0xFF7FCDBB, 0xFF41B6C4,
                                       0xFF1D91C0, 0xFF225EA8, 0xFF253494, 0xFF081D58};

int mix(int a, int b, double f) { return static_cast<int>(std::lround(a + (b - a) * f)); }

QColor fromArgb(uint32_t argb) { return QColor::fromRgb(static_cast<QRgb>(argb)); }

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

}  // namespace pictures
