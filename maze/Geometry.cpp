/*
 * Places a maze's rooms on a plane, for square, masked, hexagonal, triangular and circular
 * layouts, and maps between room numbers and grid cells. The constructor works out the room count
 * and the overall size from the layout, and the other methods compute their answers from these at
 * the call. sides() builds on centre(), cellOf() and the arrangements' neighbours; outline()
 * strings those sides together through trace(). roomsOfCell() goes the other way, from a cell to
 * the room or the two rooms it belongs to. A room number has to lie between 0 and the count less
 * one, since cellOf(), centre() and sides() do not check it.
 */
#include "maze/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "maze/Directions.h"
#include "maze/Grid.h"
#include "maze/Shapes.h"

namespace maze {

namespace {

constexpr double kPi = std::numbers::pi;
const double kHexSide = 1.0 / std::sqrt(3.0);       // a hexagon one unit across its flat sides
const double kTriangleHeight = std::sqrt(3.0) / 2;  // a triangle of sides one unit

// The arrangements answer for neighbours and cells without reading a cell: they are made over a
// grid without cells.
const Grid& noCells() {
  // Static, so that the reference returned stays valid after the call.
  static const Grid kNoCells;
  return kNoCells;
}

// The y axis points down, so angle 0 gives the point straight above the centre and a quarter turn
// the point to its right.
Vec onCircle(Vec centre, double radius, double angle) {
  // Angles run clockwise from the top, as a clock's hands do on the screen.
  return {centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)};
}

// The inverse of onCircle(), as an angle from minus pi to pi. It jumps by a full turn straight
// below the centre, which trace() has to allow for.
double angleOf(Vec centre, Vec p) { return std::atan2(p.x - centre.x, centre.y - p.y); }

// The side's far room and passage, from the arrangement.
template <class R>
Side sideTo(const R& rooms, typename R::Room room, int d, Vec a, Vec b, bool arc = false) {
  // Starts as a side of the outer wall: neighbour -1 and an empty passage, both replaced when the
  // arrangement has a room beyond.
  Side s{a, b, arc, -1, {}};
  const typename R::Room next = rooms.neighbour(room, d);
  if (rooms.exists(next)) {
    s.neighbour = rooms.index(next);
    s.passage = rooms.passageCell(room, d);
  }
  return s;
}

}  // namespace

// Lengths are in units of one room: a square's side, a hexagon's width across its flat sides, a
// triangle's side, or the thickness of a ring.
Geometry::Geometry(const Layout& layout, int32_t inset) : layout_(layout), inset_(inset) {
  switch (layout.shape()) {
    case Shape::Square:
      // Rooms take every second cell between the insets: 21 columns with an inset of 1 hold rooms
      // at 1, 3, up to 19, so (21 - 2 + 1) / 2 = 10. A board too small for its insets gets 0
      // rooms, not a negative count.
      across_ = std::max((layout.cols() - 2 * inset + 1) / 2, 0);
      down_ = std::max((layout.rows() - 2 * inset + 1) / 2, 0);
      count_ = across_ * down_;
      width_ = across_;
      height_ = down_;
      break;
    case Shape::Masked:
      across_ = layout.across();
      down_ = layout.down();
      count_ = layout.roomCount();
      width_ = across_;
      height_ = down_;
      break;
    case Shape::Hex:
      across_ = layout.across();
      down_ = layout.down();
      count_ = layout.roomCount();
      // Odd rows sit half a unit to the right, so a second row widens the whole by that half.
      width_ = across_ + (down_ > 1 ? 0.5 : 0.0);
      // Rows interlock: the first takes two side lengths and a further one adds one and a half, so
      // three rows are five side lengths high.
      height_ = down_ > 0 ? 2 * kHexSide + 1.5 * kHexSide * (down_ - 1) : 0.0;
      break;
    case Shape::Triangle:
      across_ = layout.across();
      down_ = layout.down();
      count_ = layout.roomCount();
      // Neighbouring triangles in a row overlap by half a unit: five of them span (5 + 1) / 2 = 3
      // units.
      width_ = (across_ + 1) / 2.0;
      height_ = down_ * kTriangleHeight;
      break;
    case Shape::Circle:
      count_ = layout.roomCount();
      // The radius is the number of rings, the room in the middle counting as one. across_ and
      // down_ are not set here, so circle code must not divide by them.
      width_ = height_ = 2.0 * layout.across();
      break;
  }
}

Point Geometry::cellOf(int32_t room) const {
  switch (layout_.shape()) {
    // With 10 rooms across and an inset of 1, room 23 is column 3 of row 2, at cell (7, 5).
    case Shape::Square: return {inset_ + 2 * (room % across_), inset_ + 2 * (room / across_)};
    case Shape::Hex:
    case Shape::Triangle: return {2 * (room % across_), 2 * (room / across_)};
    case Shape::Circle: {
      const CircleRooms rooms(noCells(), layout_);
      return rooms.cellOf(rooms.roomAt(room));
    }
    case Shape::Masked:
      return MaskedRooms(noCells(), layout_).cellOf(MaskedRooms(noCells(), layout_).roomAt(room));
  }
  return {};
}

Vec Geometry::centre(int32_t room) const {
  switch (layout_.shape()) {
    case Shape::Square: {
      const int32_t row = room / across_;
      return {(room % across_) + 0.5, row + 0.5};
    }
    case Shape::Masked: {
      // A masked room's number is its place in the mask's list, so its position is looked up, not
      // calculated.
      const Point p = layout_.mask().rooms[static_cast<size_t>(room)];
      return {p.x + 0.5, p.y + 0.5};
    }
    case Shape::Hex: {
      const int32_t i = room % across_;
      const int32_t j = room / across_;
      return {0.5 + i + 0.5 * (j & 1), kHexSide + 1.5 * kHexSide * j};
    }
    case Shape::Triangle: {
      const int32_t i = room % across_;
      const int32_t j = room / across_;
      // Triangles alternate along a row and from row to row. The centre of gravity lies a third of
      // the height from the base: two thirds down for one pointing up, one third down for one
      // pointing down.
      const bool up = ((i + j) & 1) == 0;
      return {0.5 * i + 0.5, kTriangleHeight * (j + (up ? 2.0 / 3 : 1.0 / 3))};
    }
    case Shape::Circle: {
      const CircleRooms rooms(noCells(), layout_);
      const RoomAt r = rooms.roomAt(room);
      // The middle room is a full disc, so its centre is the circle's own and not a point halfway
      // out along a ring.
      if (r.j == 0) return circleCentre();
      const double n = rooms.roomsIn(r.j);
      return onCircle(circleCentre(), r.j + 0.5, 2 * kPi * (r.i + 0.5) / n);
    }
  }
  return {};
}

// Sides come clockwise, and one starts where the one before it ends; outline() depends on that.
// The order also matters to callers that keep a side's index, as doorSide() returns one and
// squareDoorCell() turns it into a direction.
std::vector<Side> Geometry::sides(int32_t room) const {
  std::vector<Side> out;
  switch (layout_.shape()) {
    case Shape::Square:
    case Shape::Masked: {
      // Top, right, bottom, left.
      const Vec c = centre(room);
      const Vec tl{c.x - 0.5, c.y - 0.5}, tr{c.x + 0.5, c.y - 0.5}, br{c.x + 0.5, c.y + 0.5},
          bl{c.x - 0.5, c.y + 0.5};
      const std::pair<Vec, Vec> ends[] = {{tl, tr}, {tr, br}, {br, bl}, {bl, tl}};
      const int ways[] = {kUp, kRight, kDown, kLeft};
      const Point cell = cellOf(room);
      // The centre is the room's column and row plus a half, so cutting off the fraction gives
      // them back, for a masked layout too.
      const int32_t i = static_cast<int32_t>(c.x);
      const int32_t j = static_cast<int32_t>(c.y);
      for (int k = 0; k < 4; ++k) {
        Side s{ends[k].first, ends[k].second, false, -1, stepped(cell, ways[k])};
        const int32_t ni = i + kStepX[static_cast<size_t>(ways[k])];
        const int32_t nj = j + kStepY[static_cast<size_t>(ways[k])];
        s.neighbour = squareAt(ni, nj);
        // The cell stepped to above is a passage only if a room lies beyond; on the outer wall it
        // is cleared, as sideTo() leaves it.
        if (s.neighbour < 0) s.passage = {};
        out.push_back(s);
      }
      break;
    }
    case Shape::Hex: {
      const HexRooms rooms(noCells(), layout_);
      const RoomAt r = rooms.roomAt(room);
      const Vec c = centre(room);
      const double s = kHexSide;
      const Vec top{c.x, c.y - s}, ur{c.x + 0.5, c.y - s / 2}, lr{c.x + 0.5, c.y + s / 2},
          bottom{c.x, c.y + s}, ll{c.x - 0.5, c.y + s / 2}, ul{c.x - 0.5, c.y - s / 2};
      out.push_back(sideTo(rooms, r, HexRooms::kNorthEast, top, ur));
      out.push_back(sideTo(rooms, r, HexRooms::kEast, ur, lr));
      out.push_back(sideTo(rooms, r, HexRooms::kSouthEast, lr, bottom));
      out.push_back(sideTo(rooms, r, HexRooms::kSouthWest, bottom, ll));
      out.push_back(sideTo(rooms, r, HexRooms::kWest, ll, ul));
      out.push_back(sideTo(rooms, r, HexRooms::kNorthWest, ul, top));
      break;
    }
    case Shape::Triangle: {
      const TriangleRooms rooms(noCells(), layout_);
      const RoomAt r = rooms.roomAt(room);
      const double h = kTriangleHeight;
      // A triangle's box is one unit wide but starts half a unit after the one before it.
      const double left = 0.5 * r.i;
      const double top = h * r.j;
      if (TriangleRooms::pointsUp(r)) {
        const Vec apex{left + 0.5, top}, br{left + 1, top + h}, bl{left, top + h};
        out.push_back(sideTo(rooms, r, TriangleRooms::kEast, apex, br));
        out.push_back(sideTo(rooms, r, TriangleRooms::kSouth, br, bl));
        out.push_back(sideTo(rooms, r, TriangleRooms::kWest, bl, apex));
      } else {
        const Vec tl{left, top}, tr{left + 1, top}, apex{left + 0.5, top + h};
        out.push_back(sideTo(rooms, r, TriangleRooms::kNorth, tl, tr));
        out.push_back(sideTo(rooms, r, TriangleRooms::kEast, tr, apex));
        out.push_back(sideTo(rooms, r, TriangleRooms::kWest, apex, tl));
      }
      break;
    }
    case Shape::Circle: {
      const CircleRooms rooms(noCells(), layout_);
      const RoomAt r = rooms.roomAt(room);
      const Vec o = circleCentre();
      const int32_t n = rooms.roomsIn(r.j);
      const double from = 2 * kPi * r.i / n;
      const double to = 2 * kPi * (r.i + 1) / n;
      const double inner = r.j;
      const double outer = r.j + 1;
      // Outwards first, clockwise: one arc to each room beyond, or the border.
      const int32_t split = rooms.split(r.j);
      if (split == 0) {
        out.push_back({onCircle(o, outer, from), onCircle(o, outer, to), true, -1, {}});
      } else {
        for (int32_t m = 0; m < split; ++m) {
          const double a = from + (to - from) * m / split;
          const double b = from + (to - from) * (m + 1) / split;
          out.push_back(sideTo(rooms, r, CircleRooms::kOutwards + m, onCircle(o, outer, a),
                               onCircle(o, outer, b), true));
        }
      }
      // The middle room has no side walls and nothing further in, so its outer arcs are its whole
      // outline.
      if (r.j == 0) break;
      out.push_back(sideTo(rooms, r, CircleRooms::kClockwise, onCircle(o, outer, to),
                           onCircle(o, inner, to)));
      out.push_back(sideTo(rooms, r, CircleRooms::kInwards, onCircle(o, inner, to),
                           onCircle(o, inner, from), true));
      out.push_back(sideTo(rooms, r, CircleRooms::kAnticlockwise, onCircle(o, inner, from),
                           onCircle(o, outer, from)));
      break;
    }
  }
  return out;
}

// Turns a side into points no further apart along the arc than about the step; a straight side is
// just its two ends. The centre must be that of the arc's circle, as the radius is measured from
// it.
std::vector<Vec> Geometry::trace(const Side& side, Vec centre, double step) {
  if (!side.arc) return {side.a, side.b};
  const double radius = std::hypot(side.a.x - centre.x, side.a.y - centre.y);
  const double from = angleOf(centre, side.a);
  double sweep = angleOf(centre, side.b) - from;
  // The shorter way round: no side of a room turns half a circle.
  while (sweep > kPi) sweep -= 2 * kPi;
  while (sweep < -kPi) sweep += 2 * kPi;
  // A quarter circle of radius 2 is about 3.14 long, so a step of 0.5 gives 7 pieces and 8 points.
  // The floor of 0.001 keeps a zero or negative step from breaking the division.
  const auto steps = std::max<int>(
      1, static_cast<int>(std::ceil(std::abs(sweep) * radius / std::max(step, 1e-3))));
  std::vector<Vec> points;
  points.reserve(static_cast<size_t>(steps) + 1);
  // The ends are copied rather than recalculated, so that adjoining sides meet without a rounding
  // gap.
  points.push_back(side.a);
  for (int k = 1; k < steps; ++k)
    points.push_back(onCircle(centre, radius, from + sweep * k / steps));
  points.push_back(side.b);
  return points;
}

std::vector<Vec> Geometry::outline(int32_t room, double step) const {
  std::vector<Vec> corners;
  for (const Side& s : sides(room)) {
    std::vector<Vec> along = trace(s, circleCentre(), step);
    // Drops a side's last point, which the next side repeats as its first. trace() returns at
    // least two points, so end() - 1 is valid. The polygon is left open: its first point is not
    // repeated at the end.
    corners.insert(corners.end(), along.begin(), along.end() - 1);
  }
  return corners;
}

// The room's number at a column and row, or -1 where there is none. A full square board needs just
// the bounds; a masked one has to ask its mask.
int32_t Geometry::squareAt(int32_t i, int32_t j) const {
  if (layout_.shape() == Shape::Square)
    return i >= 0 && j >= 0 && i < across_ && j < down_ ? i + j * across_ : -1;
  const MaskedRooms rooms(noCells(), layout_);
  return rooms.exists({i, j}) ? rooms.index({i, j}) : -1;
}

// A passage cell belongs to two rooms and gives -1 here, as does a cell that belongs to none.
int32_t Geometry::roomAtCell(Point cell) const {
  const auto [first, second] = roomsOfCell(cell);
  return second < 0 ? first : -1;
}

// Gives {room, -1} for a room's cell, both rooms for the passage between them, and {-1, -1} for
// walls and cells off the board.
std::pair<int32_t, int32_t> Geometry::roomsOfCell(Point cell) const {
  constexpr std::pair<int32_t, int32_t> kNone{-1, -1};
  if (cell.x < 0 || cell.y < 0 || cell.x >= layout_.cols() || cell.y >= layout_.rows())
    return kNone;
  switch (layout_.shape()) {
    case Shape::Square:
    case Shape::Masked: {
      const int32_t inset = layout_.shape() == Shape::Square ? inset_ : 1;
      const int32_t x = cell.x - inset;
      const int32_t y = cell.y - inset;
      // Must come before the parity tests: a border cell at x = -1 is odd and -1 / 2 is 0, so it
      // would pass for the passage between columns 0 and 1.
      if (x < 0 || y < 0) return kNone;
      const auto at = [this](int32_t i, int32_t j) { return squareAt(i, j); };
      const bool oddX = (x & 1) != 0;
      const bool oddY = (y & 1) != 0;
      // Odd both ways is the corner post between four rooms, never a passage.
      if (oddX && oddY) return kNone;
      if (!oddX && !oddY) return {at(x / 2, y / 2), -1};
      const int32_t a = at(x / 2, y / 2);
      // With an inset of 1, cell (4, 3) becomes (3, 2): odd across, so it joins column 1 and
      // column 2 of row 1.
      const int32_t b = oddX ? at(x / 2 + 1, y / 2) : at(x / 2, y / 2 + 1);
      // A missing room on either side makes the cell part of a wall.
      return a >= 0 && b >= 0 ? std::pair{a, b} : kNone;
    }
    case Shape::Hex:
    case Shape::Triangle:
    case Shape::Circle: break;
  }
  // The arrangements whose rooms lie on even cells, each owning the passages after and below it.
  return withRooms(noCells(), layout_, [&](const auto& rooms) -> std::pair<int32_t, int32_t> {
    // Rounding both coordinates down to even finds the room that owns the cell: (5, 4) belongs to
    // the room at (4, 4).
    const auto room = rooms.roomOf({cell.x & ~1, cell.y & ~1});
    const bool oddX = (cell.x & 1) != 0;
    const bool oddY = (cell.y & 1) != 0;
    if (layout_.shape() == Shape::Circle && oddY && !oddX) {
      // The passage inwards lies above its room.
      const auto outer = rooms.roomOf({cell.x, cell.y + 1});
      if (!rooms.exists(outer)) return kNone;
      // Asked from the outer room because it has a single neighbour inwards, while the inner one
      // may have several outwards.
      return {rooms.index(outer), rooms.index(rooms.neighbour(outer, CircleRooms::kInwards))};
    }
    if (!rooms.exists(room)) return kNone;
    if (!oddX && !oddY) return {rooms.index(room), -1};
    // Compares the cell with the passages this room owns; an odd cell that matches none of them is
    // wall.
    for (int k = 0; k < rooms.edgeSlots(); ++k) {
      const int d = rooms.edgeDirection(k);
      if (!(rooms.passageCell(room, d) == cell)) continue;
      const auto next = rooms.neighbour(room, d);
      // The room may own a passage slot at the edge of the maze, where no room lies beyond.
      if (!rooms.exists(next)) return kNone;
      return {rooms.index(room), rooms.index(next)};
    }
    return kNone;
  });
}

}  // namespace maze
