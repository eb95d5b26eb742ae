/*
 * Draws mazes made of rooms onto a QPainter, as SVG text, and in an image that is kept up to date
 * room by room. visitRoom decides what a room contributes, its fill and the sides it owns, and the
 * painter and SVG code turn that into shapes, so both follow the same rules. Fills go down first,
 * then coloured lines, then walls; whole pictures other than the canvas get the end marks on top.
 * RoomCanvas works out in its constructor which pixels each room can touch, and paint then redraws
 * only rectangles around the changed rooms, so the grid must hold its new state before paint is
 * called.
 */
#include "pictures/RoomPicture.h"

#include <QBuffer>
#include <QLineF>
#include <QPen>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <numeric>
#include <string>

#include "pictures/EndMarks.h"
#include "pictures/TextSink.h"

namespace pictures {

namespace {

using maze::Side;
using maze::Vec;

QPointF point(Vec v) { return {v.x, v.y}; }

// Corners are computed, so equal ones may differ by rounding. The tolerance is in room units,
// which is why callers pass plane coordinates and not pixels.
bool sameCorner(Vec a, Vec b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) < 1e-9; }

// The arc's sweep in Qt's degrees (anticlockwise on the screen), the shorter way from a to b; a
// whole turn, clockwise, where a side ends where it starts (a circle of one ring).
double sweepOf(QPointF centre, Vec a, Vec b) {
  // The difference of the angles would be zero here and the ring would vanish, so the full turn is
  // given outright.
  if (sameCorner(a, b)) return -360;
  // Each angle lies between 0 and 360, so the plain difference can go the long way round: from 350
  // to 10 degrees it is -340, which the loops bring to 20. The result is above -180 and at most
  // 180.
  double sweep = QLineF(centre, point(b)).angle() - QLineF(centre, point(a)).angle();
  while (sweep > 180) sweep -= 360;
  while (sweep <= -180) sweep += 360;
  return sweep;
}

// The layers of the SVG, in drawing order.
constexpr std::array<Look, 3> kFillLooks = {Look::Wall, Look::Red, Look::Tried};
// Walls come last, as in paintRooms, so that they cover the ends of the coloured lines at the
// corners.
constexpr std::array<Look, 3> kLineLooks = {Look::Red, Look::Tried, Look::Wall};

// What one room adds to a picture: its fill, and its own sides by their looks.
template <class Fill, class Line>
void visitRoom(const MazeView& view, const maze::Geometry& geometry, PictureKind kind, int32_t room,
               Fill&& fill, Line&& line) {
  const auto lookAt = [&](maze::Point cell) { return lookOf(view.cells().at(cell), kind); };
  const Look look = lookAt(geometry.cellOf(room));
  const std::vector<Side> sides = geometry.sides(room);
  if (look != Look::Floor) fill(look, sides);
  for (size_t k = 0; k < sides.size(); ++k) {
    const Side& side = sides[k];
    // A shared side belongs to the room with the lower number: between rooms 3 and 7 it is
    // reported for 3 and skipped for 7. A list of rooms that holds 7 without 3 therefore leaves
    // that side undrawn. Border sides have a negative neighbour and are always the room's own.
    if (side.neighbour >= 0 && side.neighbour < room) continue;
    Look sideLook = side.neighbour >= 0                                 ? lookAt(side.passage)
                    : isDoor(view, geometry, room, static_cast<int>(k)) ? Look::Floor
                                                                        : Look::Wall;
    // Open between two rooms of one colour: a line of that colour hides the seam between them.
    if (sideLook == Look::Floor && look != Look::Floor &&
        lookAt(geometry.cellOf(side.neighbour)) == look)
      sideLook = look;
    if (sideLook != Look::Floor) line(sideLook, side);
  }
}

QPen linePen(const Palette& palette, Look look, const RoomFrame& frame) {
  const QColor colour = QColor::fromRgb(palette.colourOf(look));
  // At 20 pixels a room unit the line is 3 pixels wide, for walls and passages alike; only the
  // caps differ.
  if (look == Look::Wall) return wallPen(colour, frame);
  // A passage's colour stops at the corners, where the walls take over.
  return QPen(colour, kWallWidth * frame.scale, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
}

std::vector<int32_t> everyRoom(const maze::Geometry& geometry) {
  std::vector<int32_t> rooms(static_cast<size_t>(geometry.count()));
  std::iota(rooms.begin(), rooms.end(), 0);
  return rooms;
}

// Room units to trace an arc's bounds with: far finer than the margin kept around a room.
constexpr double kTraceStep = 0.05;

QPointF placed(Vec v, const RoomFrame& frame) { return {frame.x(v.x), frame.y(v.y)}; }

QRectF circleOf(QPointF centre, double radius) {
  return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

}  // namespace

// A square layout is rebuilt from the grid's columns and rows instead of being taken from
// view.layout. Without a method the inset is 1. The geometry is built anew on each call, so
// callers keep the result for the whole drawing.
maze::Geometry geometryOf(const MazeView& view) {
  const int32_t inset = view.method ? view.method->ends.inset : 1;
  if (view.layout.shape() == maze::Shape::Square)
    return maze::Geometry(maze::Layout::square(view.cols(), view.rows()), inset);
  return maze::Geometry(view.layout, inset);
}

void addSide(QPainterPath& path, const maze::Geometry& geometry, const Side& side) {
  path.moveTo(point(side.a));
  if (!side.arc) {
    path.lineTo(point(side.b));
    return;
  }
  const QPointF centre = point(geometry.circleCentre());
  const double radius = std::hypot(side.a.x - centre.x(), side.a.y - centre.y());
  path.arcTo(circleOf(centre, radius), QLineF(centre, point(side.a)).angle(),
             sweepOf(centre, side.a, side.b));
}

// Relies on the sides coming in order round the room, each starting where the one before it ended;
// only the first start is moved to. A room with no sides gives an empty path.
QPainterPath roomOutline(const maze::Geometry& geometry, int32_t room) {
  QPainterPath path;
  const std::vector<Side> sides = geometry.sides(room);
  if (sides.empty()) return path;
  path.moveTo(point(sides.front().a));
  const QPointF centre = point(geometry.circleCentre());
  for (const Side& side : sides) {
    if (!side.arc) {
      path.lineTo(point(side.b));
      continue;
    }
    // The radius is taken from the side's own start, so inner and outer arcs of a ring room each
    // get theirs.
    const double radius = std::hypot(side.a.x - centre.x(), side.a.y - centre.y());
    path.arcTo(circleOf(centre, radius), QLineF(centre, point(side.a)).angle(),
               sweepOf(centre, side.a, side.b));
  }
  path.closeSubpath();
  return path;
}

QPen wallPen(const QColor& colour, const RoomFrame& frame) {
  return QPen(colour, kWallWidth * frame.scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Like roomOutline, this needs the sides in order round the room. With straight sides the start
// corners alone are enough, since each end is the next start and drawPolygon closes the shape.
void drawRoom(QPainter& painter, const maze::Geometry& geometry, const std::vector<Side>& sides,
              const RoomFrame& frame) {
  if (sides.empty()) return;
  const bool arcs = std::any_of(sides.begin(), sides.end(), [](const Side& s) { return s.arc; });
  if (!arcs) {
    // Straight sides: a polygon, which Qt fills without building a path.
    QVarLengthArray<QPointF, 8> corners;
    for (const Side& side : sides) corners.append(placed(side.a, frame));
    painter.drawPolygon(corners.constData(), static_cast<int>(corners.size()));
    return;
  }
  const QPointF centre = placed(geometry.circleCentre(), frame);
  QPainterPath path;
  path.moveTo(placed(sides.front().a, frame));
  for (const Side& side : sides) {
    if (!side.arc) {
      path.lineTo(placed(side.b, frame));
      continue;
    }
    // Radius and start angle are taken in pixels, but the sweep from plane coordinates: the frame
    // scales both axes alike, so angles do not change, and the test for a whole turn keeps its
    // tolerance in room units.
    const QPointF a = placed(side.a, frame);
    path.arcTo(circleOf(centre, QLineF(centre, a).length()), QLineF(centre, a).angle(),
               sweepOf(point(geometry.circleCentre()), side.a, side.b));
  }
  path.closeSubpath();
  painter.drawPath(path);
}

// The painter must have no brush when the side is an arc: drawPath would fill the area between the
// arc and its chord.
void drawSide(QPainter& painter, const maze::Geometry& geometry, const Side& side,
              const RoomFrame& frame) {
  const QPointF a = placed(side.a, frame);
  if (!side.arc) {
    painter.drawLine(QLineF(a, placed(side.b, frame)));
    return;
  }
  const QPointF centre = placed(geometry.circleCentre(), frame);
  QPainterPath path(a);
  path.arcTo(circleOf(centre, QLineF(centre, a).length()), QLineF(centre, a).angle(),
             sweepOf(point(geometry.circleCentre()), side.a, side.b));
  painter.drawPath(path);
}

// Walks the rooms three times, for fills, coloured lines and walls, because one room's fill would
// otherwise cover half of a wall already drawn for its neighbour. The painter's pen, brush and
// hints are put back at the end.
void paintRooms(QPainter& painter, const MazeView& view, const maze::Geometry& geometry,
                PictureKind kind, std::span<const int32_t> rooms, const RoomFrame& frame) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  // Every fill under every line: a wall stands half over each of its rooms.
  for (const int32_t room : rooms)
    visitRoom(
        view, geometry, kind, room,
        [&](Look look, const std::vector<Side>& sides) {
          painter.setBrush(QColor::fromRgb(view.palette.colourOf(look)));
          drawRoom(painter, geometry, sides, frame);
        },
        [](Look, const Side&) {});
  painter.setBrush(Qt::NoBrush);
  // The passages' colours, then the walls over them, where they meet at the corners.
  for (const bool walls : {false, true})
    for (const int32_t room : rooms)
      visitRoom(
          view, geometry, kind, room, [](Look, const std::vector<Side>&) {},
          [&](Look look, const Side& side) {
            if ((look == Look::Wall) != walls) return;
            painter.setPen(linePen(view.palette, look, frame));
            drawSide(painter, geometry, side, frame);
          });
  painter.restore();
}

void paintRoomsInto(QPainter& painter, const QRectF& area, const MazeView& view, PictureKind kind) {
  const maze::Geometry geometry = geometryOf(view);
  const double scale =
      std::min(area.width() / framedWidth(geometry), area.height() / framedHeight(geometry));
  // The negation also stops a NaN scale. An area without width or height is left untouched,
  // without even a background.
  if (!(scale > 0) || geometry.count() == 0) return;
  painter.fillRect(area, QColor::fromRgb(view.palette.floor));
  // Centring the bare plane leaves room for the border's walls by itself: a plane 10 units wide in
  // 203 pixels at scale 20 starts 1.5 pixels in, exactly half of a 3 pixel wall.
  const RoomFrame frame{scale, area.left() + (area.width() - scale * geometry.width()) / 2,
                        area.top() + (area.height() - scale * geometry.height()) / 2};
  paintRooms(painter, view, geometry, kind, everyRoom(geometry), frame);
  // Takes room units to device units, with the same origin and scale as the frame, so that the
  // marks land on the rooms they belong to. They are painted last and lie over the walls.
  QTransform toDevice;
  toDevice.translate(frame.x(0), frame.y(0));
  toDevice.scale(scale, scale);
  paintEndMarks(painter, view, toDevice);
}

QImage roomImage(const MazeView& view, PictureKind kind, double roomPixels) {
  const maze::Geometry geometry = geometryOf(view);
  if (!(roomPixels > 0) || geometry.count() == 0) return {};
  // Rounded up so that the border is not cut: 10.15 units at 25 pixels are 253.75, which gives
  // 254. paintRoomsInto then fits the maze into these whole sizes, so its scale can come out
  // slightly above roomPixels.
  const double width = std::ceil(framedWidth(geometry) * roomPixels);
  const double height = std::ceil(framedHeight(geometry) * roomPixels);
  // Checked while still a double, since converting a value too large for int is undefined.
  if (width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max())
    return {};
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
  if (image.isNull()) return {};
  QPainter painter(&image);
  // A new QImage holds undefined pixels; the background fill covers the whole rectangle, so none
  // of them remain.
  paintRoomsInto(painter, QRectF(image.rect()), view, kind);
  return image;
}

namespace {

// Plane units as SVG text: four decimals, a hundredth of a pixel at 100 pixels a room, with no
// trailing zeros, so the same maze gives the same bytes.
class Coordinates {
 public:
  // Holds only a reference and no text of its own, so writes through it and straight to the sink
  // may alternate and keep their order. The sink must outlive it.
  explicit Coordinates(TextSink& out) : out_(out) {}
  Coordinates& operator<<(double value) {
    std::array<char, 32> text{};
    const double rounded = std::round(value * 1e4) / 1e4;
    // std::to_chars writes a point as decimal sign in every locale, as SVG needs. A small negative
    // such as -0.00001 rounds to minus zero, which is replaced by plain zero so that it is not
    // written as -0. A number too long for the buffer writes nothing.
    auto [end, error] = std::to_chars(text.data(), text.data() + text.size(),
                                      rounded == 0 ? 0.0 : rounded, std::chars_format::fixed, 4);
    if (error != std::errc()) end = text.data();
    char* last = end;
    while (last > text.data() && last[-1] == '0') --last;
    // Fixed notation always has a point here, which stops the loop above: 20.0000 shrinks to "20."
    // and then to 20, and 1.5000 to 1.5, without touching zeros before the point.
    if (last > text.data() && last[-1] == '.') --last;
    out_ << std::string_view(text.data(), static_cast<size_t>(last - text.data()));
    return *this;
  }
  Coordinates& operator<<(std::string_view text) {
    out_ << text;
    return *this;
  }
  Coordinates& operator<<(Vec v) { return *this << v.x << " " << v.y; }

 private:
  TextSink& out_;
};

// The mask drops the alpha, so 0xFF1A2B3C becomes #1a2b3c. Seven characters and the closing zero
// fill the buffer exactly.
std::string hexColour(uint32_t argb) {
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "#%06x", argb & 0xFFFFFFu);
  return text.data();
}

// An arc as SVG draws it: radius, no rotation, the short way (flag 0), clockwise on the screen
// (flag 1) when b lies clockwise of a. A whole turn takes two halves.
void writeArc(Coordinates& d, Vec centre, Vec a, Vec b) {
  const double radius = std::hypot(a.x - centre.x, a.y - centre.y);
  if (sameCorner(a, b)) {
    // SVG leaves out an arc whose two ends are the same point, so the ring goes by way of the
    // point across the centre and back.
    const Vec opposite{2 * centre.x - a.x, 2 * centre.y - a.y};
    d << "A" << radius << " " << radius << " 0 0 1 " << opposite;
    d << "A" << radius << " " << radius << " 0 0 1 " << b;
    return;
  }
  // With y growing downwards a positive cross product means clockwise on the screen: round (0, 0)
  // from (1, 0) to (0, 1) it is 1, a turn from the right to the bottom.
  const double cross = (a.x - centre.x) * (b.y - centre.y) - (a.y - centre.y) * (b.x - centre.x);
  d << "A" << radius << " " << radius << (cross > 0 ? " 0 0 1 " : " 0 0 0 ") << b;
}

}  // namespace

bool writeRoomSvg(QIODevice& out, const MazeView& view, PictureKind kind, double roomPixels) {
  const maze::Geometry geometry = geometryOf(view);
  // The viewBox starts this far left of and above the plane's origin, which brings in the outer
  // half of the border's walls.
  const double margin = kWallWidth / 2;
  const double width = framedWidth(geometry);
  const double height = framedHeight(geometry);
  TextSink svg(out);
  Coordinates d(svg);
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
  d << std::ceil(width * roomPixels) << "\" height=\"" << std::ceil(height * roomPixels)
    << "\" viewBox=\"" << -margin << " " << -margin << " " << width << " " << height << "\">\n";
  svg << "<rect x=\"";
  d << -margin << "\" y=\"" << -margin << "\" width=\"" << width << "\" height=\"" << height;
  svg << "\" fill=\"" << hexColour(view.palette.floor) << "\"/>\n";
  const Vec centre = geometry.circleCentre();
  const std::vector<int32_t> rooms = everyRoom(geometry);
  // One path per look: a path's subpaths meet without the seams separate shapes leave.
  for (const Look wanted : kFillLooks) {
    // The element is started by the first shape that has this look, so a look that does not occur
    // leaves no empty path behind.
    bool open = false;
    for (const int32_t room : rooms)
      visitRoom(
          view, geometry, kind, room,
          [&](Look look, const std::vector<Side>& sides) {
            if (look != wanted || sides.empty()) return;
            if (!open)
              svg << "<path fill=\"" << hexColour(view.palette.colourOf(look)) << "\" d=\"";
            open = true;
            d << "M" << sides.front().a;
            for (const Side& side : sides) {
              if (side.arc)
                writeArc(d, centre, side.a, side.b);
              else
                d << "L" << side.b;
            }
            d << "Z";
          },
          [](Look, const Side&) {});
    if (open) svg << "\"/>\n";
  }
  for (const Look wanted : kLineLooks) {
    bool open = false;
    for (const int32_t room : rooms)
      visitRoom(
          view, geometry, kind, room, [](Look, const std::vector<Side>&) {},
          [&](Look look, const Side& side) {
            if (look != wanted) return;
            if (!open) {
              svg << "<path fill=\"none\" stroke=\"" << hexColour(view.palette.colourOf(look))
                  << "\" stroke-width=\"";
              // The viewBox is in room units, so the stroke width is too and needs no scale.
              d << kWallWidth;
              svg << (look == Look::Wall ? "\" stroke-linecap=\"round\"" : "\"")
                  << " stroke-linejoin=\"round\" d=\"";
              open = true;
            }
            d << "M" << side.a;
            if (side.arc)
              writeArc(d, centre, side.a, side.b);
            else
              d << "L" << side.b;
          });
    if (open) svg << "\"/>\n";
  }
  writeEndMarksSvg(svg, view);
  svg << "</svg>\n";
  // The result is the sink's flush, so a caller learns only here, at the end, whether the output
  // was written.
  return svg.flush();
}

// The canvas.

RoomCanvas::RoomCanvas(const maze::Grid& grid, const maze::Layout& layout, const Palette& palette,
                       int width, int height)
    : view_(MazeView::ofGrid(&grid, layout, palette, true)),
      geometry_(layout),
      frame_(fitFrame(geometry_, width, height)) {
  // On either early return image_ is null and reach_ stays empty: paint and paintAll then do
  // nothing, and reach must not be asked for a room.
  if (width <= 0 || height <= 0) return;
  image_ = QImage(width, height, QImage::Format_RGB32);
  if (image_.isNull()) return;
  const int count = geometry_.count();
  reach_.resize(static_cast<size_t>(count));
  // A wall's half width beyond the outline, and two pixels for the antialiased edge.
  const double pad = frame_.scale * kWallWidth / 2 + 2;
  // The outline is followed in small steps because an arc can bulge beyond its corners. At scale
  // 20 the pad is 3.5 pixels. Boxes are rounded outwards and clipped to the image, which later
  // lets paintArea copy rows without checking bounds.
  for (int32_t room = 0; room < count; ++room) {
    double left = std::numeric_limits<double>::max(), top = left;
    double right = std::numeric_limits<double>::lowest(), bottom = right;
    for (const Vec v : geometry_.outline(room, kTraceStep)) {
      left = std::min(left, v.x);
      right = std::max(right, v.x);
      top = std::min(top, v.y);
      bottom = std::max(bottom, v.y);
    }
    const QRect box(QPoint(static_cast<int>(std::floor(frame_.x(left) - pad)),
                           static_cast<int>(std::floor(frame_.y(top) - pad))),
                    QPoint(static_cast<int>(std::ceil(frame_.x(right) + pad)),
                           static_cast<int>(std::ceil(frame_.y(bottom) + pad))));
    reach_[static_cast<size_t>(room)] = box & image_.rect();
  }
  // Buckets about a room's size, so a room's query meets few others.
  bucket_ = std::clamp(static_cast<int>(frame_.scale * 1.5), 16, 256);
  // Rounded up so that the last, partly filled bucket counts: 800 pixels with buckets of 30 make
  // 27. The clamp above keeps the size at 16 or more, so the divisions hold even for a frame of
  // scale zero.
  bucketCols_ = (width + bucket_ - 1) / bucket_;
  bucketRows_ = (height + bucket_ - 1) / bucket_;
  const size_t buckets = static_cast<size_t>(bucketCols_) * static_cast<size_t>(bucketRows_);
  // Counts are kept one place further on, so that the running sum turns them into starts: buckets
  // with 2, 0 and 3 rooms give 0, 2, 0, 3 and then 0, 2, 2, 5. Bucket b owns the entries from
  // start b up to, but not including, start b + 1.
  std::vector<int32_t> counts(buckets + 1, 0);
  const auto eachBucket = [&](const QRect& r, auto&& f) {
    if (r.isEmpty()) return;
    for (int by = r.top() / bucket_; by <= r.bottom() / bucket_; ++by)
      for (int bx = r.left() / bucket_; bx <= r.right() / bucket_; ++bx)
        f(static_cast<size_t>(bx) + static_cast<size_t>(by) * static_cast<size_t>(bucketCols_));
  };
  for (const QRect& r : reach_) eachBucket(r, [&](size_t b) { ++counts[b + 1]; });
  std::partial_sum(counts.begin(), counts.end(), counts.begin());
  // Copied before the filling below, which moves each entry of counts forward as it places rooms.
  bucketStarts_ = counts;
  bucketRooms_.resize(static_cast<size_t>(counts.back()));
  for (int32_t room = 0; room < count; ++room)
    eachBucket(reach_[static_cast<size_t>(room)],
               [&](size_t b) { bucketRooms_[static_cast<size_t>(counts[b]++)] = room; });
  // Zero means not met yet: query_ is raised before it is used, so the first query is number 1.
  seen_.assign(static_cast<size_t>(count), 0);
  paintAll();
}

void RoomCanvas::roomsNear(const QRect& area, std::vector<int32_t>& out) {
  out.clear();
  // Each query marks the rooms it met with its own number; numbers start over, marks cleared,
  // before they run out.
  if (query_ == std::numeric_limits<uint32_t>::max()) {
    std::fill(seen_.begin(), seen_.end(), 0);
    query_ = 0;
  }
  ++query_;
  const QRect r = area & image_.rect();
  if (r.isEmpty()) return;
  for (int by = r.top() / bucket_; by <= r.bottom() / bucket_; ++by)
    for (int bx = r.left() / bucket_; bx <= r.right() / bucket_; ++bx) {
      const size_t b =
          static_cast<size_t>(bx) + static_cast<size_t>(by) * static_cast<size_t>(bucketCols_);
      for (int32_t k = bucketStarts_[b]; k < bucketStarts_[b + 1]; ++k) {
        const int32_t room = bucketRooms_[static_cast<size_t>(k)];
        uint32_t& seen = seen_[static_cast<size_t>(room)];
        // A room whose reach spans several buckets turns up once in each. Marking it before the
        // test below means it is tested and listed once at most.
        if (seen == query_) continue;
        seen = query_;
        if (reach_[static_cast<size_t>(room)].intersects(r)) out.push_back(room);
      }
    }
  // The same order as the whole picture draws them in.
  std::sort(out.begin(), out.end());
}

// Draws the rooms alone, without end marks. It must use the same picture kind, order and frame as
// paintArea, or repainted rectangles would stand out from the rest.
void RoomCanvas::paintAll() {
  if (image_.isNull()) return;
  image_.fill(QColor::fromRgb(view_.palette.floor));
  QPainter painter(&image_);
  paintRooms(painter, view_, geometry_, PictureKind::Answer, everyRoom(geometry_), frame_);
}

// Expects area to lie within the image, as the rectangles from paint do, being unions of clipped
// reaches. It finds the rooms near the area, draws them whole on the scratch image and copies back
// only the area.
void RoomCanvas::paintArea(const QRect& area) {
  roomsNear(area, near_);
  // Whole, every room whose drawing reaches the area: the scratch image holds them all.
  QRect whole = area;
  for (const int32_t room : near_) whole |= reach_[static_cast<size_t>(room)];
  whole &= image_.rect();
  // The scratch image only grows, each side by itself: after 120 by 40, a need for 60 by 90 makes
  // it 120 by 90. What it held before does not matter, as the part in use is filled with floor
  // first.
  if (scratch_.width() < whole.width() || scratch_.height() < whole.height())
    scratch_ = QImage(std::max(whole.width(), scratch_.width()),
                      std::max(whole.height(), scratch_.height()), QImage::Format_RGB32);
  // Without memory for the scratch image the area keeps its old pixels.
  if (scratch_.isNull()) return;
  {
    QPainter painter(&scratch_);
    painter.fillRect(QRect(QPoint(0, 0), whole.size()), QColor::fromRgb(view_.palette.floor));
    // Shifted by whole pixels only, so each edge keeps its place within a pixel and is antialiased
    // as on the full image.
    const RoomFrame shifted{frame_.scale, frame_.left - whole.left(), frame_.top - whole.top()};
    paintRooms(painter, view_, geometry_, PictureKind::Answer, near_, shifted);
  }
  const int x = area.left() - whole.left();
  // bottom() is the last row inside the rectangle, hence the inclusive bound. Both images are
  // Format_RGB32, four bytes a pixel, so rows can be copied as they are.
  for (int y = area.top(); y <= area.bottom(); ++y)
    std::memcpy(image_.scanLine(y) + static_cast<size_t>(area.left()) * 4,
                scratch_.constScanLine(y - whole.top()) + static_cast<size_t>(x) * 4,
                static_cast<size_t>(area.width()) * 4);
}

// Merges the reaches of the given rooms into rectangles, then repaints each. It is enough to name
// the rooms that changed, since paintArea looks up the neighbours that share their pixels.
std::vector<QRect> RoomCanvas::paint(std::span<const int32_t> rooms) {
  std::vector<QRect> areas;
  if (image_.isNull()) return areas;
  // Rooms side by side share one repaint: a step's room and passage usually touch.
  for (const int32_t room : rooms) {
    QRect r = reach_[static_cast<size_t>(room)];
    if (r.isEmpty()) continue;
    for (auto it = areas.begin(); it != areas.end();) {
      // A rectangle that meets r is taken out and absorbed, so columns 0 to 26 and 20 to 46 become
      // 0 to 46. Rectangles passed before r grew are not compared again, so callers must not count
      // on the results being disjoint; an overlap is merely painted twice with the same pixels.
      if (it->intersects(r)) {
        r |= *it;
        it = areas.erase(it);
      } else {
        ++it;
      }
    }
    areas.push_back(r);
  }
  for (const QRect& area : areas) paintArea(area);
  return areas;
}

}  // namespace pictures
