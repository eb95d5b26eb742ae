/*
 * Paints a maze and its caption on A4 pages. paintPages opens the painter and sends the puzzle,
 * the answer or both through paintPage, which sets the caption's height aside, fits the maze into
 * the rest and centres it. A maze drawn as rooms goes on to paintRoomsInto; a board of cells is
 * filled here, one look after another, over a floor-coloured rectangle. The page layout has to be
 * on the device beforehand, since paintPages only reads the device's size.
 */
#include "pictures/PrintPages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "common/Language.h"
#include "pictures/EndMarks.h"
#include "pictures/RoomPicture.h"

namespace pictures {

namespace {

constexpr double kMarginMm = 15;
constexpr double kCaptionPt = 9;
// Rectangles per filled path: one path keeps viewers from showing seams between the rows of a
// wall, while a bound keeps the memory of a huge grid's path in check.
constexpr int kRunsPerPath = 20000;

// Gathers the runs of one look, row by row, into a path and fills it whenever it holds
// kRunsPerPath rectangles: 45,000 runs make two full fills and a last one of 5,000. Runs of other
// looks are passed over, so the caller makes one call per look.
void paintLook(QPainter& painter, const MazeView& view, PictureKind kind, Look wanted,
               QPointF origin, double cell) {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  int runs = 0;
  const QColor colour = QColor::fromRgb(view.palette.colourOf(wanted));
  for (int32_t y = 0; y < view.rows(); ++y) {
    forEachRun(view.cells(), y, kind, [&](int32_t x, int32_t length, Look look) {
      if (look != wanted) return;
      path.addRect(origin.x() + x * cell, origin.y() + y * cell, length * cell, cell);
      if (++runs < kRunsPerPath) return;
      painter.fillPath(path, colour);
      path.clear();
      runs = 0;
    });
  }
  if (runs > 0) painter.fillPath(path, colour);
}

}  // namespace

QFont pageFont(double points, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic"),
                    QStringLiteral("Noto Sans CJK JP")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QPageLayout pageLayout(const MazeView& view) {
  bool wide = view.cols() > view.rows();
  if (view.drawsRooms()) {
    // Counts of rooms do not tell the proportions: 30 triangles make a row only 15.5 units wide
    // while 20 rows stand about 17.3 tall, so that maze gets a portrait page. A tie is portrait
    // too.
    const maze::Geometry geometry = geometryOf(view);
    wide = geometry.width() > geometry.height();
  }
  const auto orientation = wide ? QPageLayout::Landscape : QPageLayout::Portrait;
  return {QPageSize(QPageSize::A4), orientation,
          QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter};
}

QString sizeText(const MazeView& view) {
  const maze::Layout& layout = view.layout;
  const auto rooms = [&](const QString& shape) {
    return QStringLiteral("%1 %2×%3").arg(shape).arg(layout.across()).arg(layout.down());
  };
  switch (layout.shape()) {
    case maze::Shape::Hex: return rooms(common::translate("pictures", "六角形"));
    case maze::Shape::Triangle: return rooms(common::translate("pictures", "三角形"));
    case maze::Shape::Masked: return rooms(common::translate("pictures", "型抜き"));
    case maze::Shape::Circle: return common::translate("pictures", "円 %1 周").arg(layout.across());
    case maze::Shape::Square: break;
  }
  return QStringLiteral("%1×%2").arg(view.cols()).arg(view.rows());
}

QString caption(const MazeView& view, PictureKind kind) {
  QString text =
      view.method ? common::mazeText(view.method->name) + QStringLiteral("　") : QString();
  text += QStringLiteral("%1　No. %2").arg(sizeText(view)).arg(view.number);
  if (kind == PictureKind::Answer) text += common::translate("pictures", "　解答");
  return text;
}

void paintPage(QPainter& painter, const QRectF& area, const MazeView& view, PictureKind kind) {
  const QFont font = pageFont(kCaptionPt);
  painter.setFont(font);
  // Measured for the painter's own device, because its resolution sets how many units the
  // caption's points take.
  const QFontMetricsF metrics(font, painter.device());
  const double captionHeight = metrics.height() * 2;
  if (view.drawsRooms()) {
    const maze::Geometry geometry = geometryOf(view);
    const double w = framedWidth(geometry);
    const double h = framedHeight(geometry);
    const double scale = std::min(area.width() / w, (area.height() - captionHeight) / h);
    // The negation turns away a NaN scale along with zero and negative ones, which come up when
    // the caption needs the whole height.
    if (!(scale > 0)) return;
    // The rectangle has the framed maze's own proportions, so paintRoomsInto arrives at the same
    // scale and maze.bottom() is where the drawing really ends and the caption may start.
    const QRectF maze(area.left() + (area.width() - scale * w) / 2,
                      area.top() + (area.height() - captionHeight - scale * h) / 2, scale * w,
                      scale * h);
    paintRoomsInto(painter, maze, view, kind);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), maze.bottom(), area.width(), captionHeight),
                     Qt::AlignHCenter | Qt::AlignVCenter, caption(view, kind));
    return;
  }
  double cell = std::min(area.width() / view.cols(), (area.height() - captionHeight) / view.rows());
  // With 1000 units for 59 columns the cell is 16.9 and becomes 16, leaving 56 units to share
  // between the two sides. Below 2 the fraction stays, because cutting 1.9 to 1 would nearly halve
  // the maze.
  if (cell >= 2) cell = std::floor(cell);
  if (cell <= 0) return;
  const QSizeF size(cell * view.cols(), cell * view.rows());
  QPointF origin(area.left() + (area.width() - size.width()) / 2,
                 area.top() + (area.height() - captionHeight - size.height()) / 2);
  if (cell >= 2) origin = QPointF(std::round(origin.x()), std::round(origin.y()));

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  // Floor has no pass of its own below: this rectangle shows through wherever no other look is
  // painted.
  painter.fillRect(QRectF(origin, size), QColor::fromRgb(view.palette.floor));
  for (const Look look : {Look::Wall, Look::Red, Look::Tried})
    paintLook(painter, view, kind, look, origin, cell);
  painter.restore();
  QTransform toDevice;
  toDevice.translate(origin.x(), origin.y());
  toDevice.scale(cell, cell);
  paintEndMarks(painter, view, toDevice);

  const QRectF captionBox(area.left(), origin.y() + size.height(), area.width(), captionHeight);
  painter.setPen(Qt::black);
  painter.drawText(captionBox, Qt::AlignHCenter | Qt::AlignVCenter, caption(view, kind));
}

bool paintPages(QPagedPaintDevice& device, const MazeView& view, Pages pages) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const QRectF area(0, 0, device.width(), device.height());
  if (pages != Pages::Answer) paintPage(painter, area, view, PictureKind::Puzzle);
  // The break comes only between two pages, so a single page is not followed by a blank one. If it
  // fails, the puzzle is already painted and the answer is left out.
  if (pages == Pages::Both && !device.newPage()) return false;
  if (pages != Pages::Puzzle) paintPage(painter, area, view, PictureKind::Answer);
  return painter.end();
}

}  // namespace pictures
