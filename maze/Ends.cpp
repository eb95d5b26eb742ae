// Where a route runs. The farthest pair is found by two breadth-first sweeps: from any room to
// the farthest, then from there to the farthest again. In a tree, a perfect maze, that pair is
// the maze's diameter, among all rooms or among those of the outer wall alike; with loops it is
// a long route, though not always the longest.
#include "maze/Ends.h"

#include <cmath>
#include <vector>

#include "maze/Directions.h"
#include "maze/Geometry.h"
#include "maze/Rooms.h"
#include "maze/Shapes.h"

namespace maze {

namespace {

bool isOpen(Cell c) { return c != Cell::Wall && c != Cell::Growing; }

// Steps from one room to every room it reaches through open passages; -1 for the rest.
template <Arrangement R>
std::vector<int32_t> stepsFrom(const R& rooms, int32_t from) {
  std::vector<int32_t> steps(static_cast<size_t>(rooms.count()), -1);
  std::vector<int32_t> queue{from};
  steps[static_cast<size_t>(from)] = 0;
  for (size_t head = 0; head < queue.size(); ++head) {
    const auto at = rooms.roomAt(queue[head]);
    const int32_t next = steps[static_cast<size_t>(queue[head])] + 1;
    for (int d = 0; d < rooms.directions(); ++d) {
      const auto to = rooms.neighbour(at, d);
      if (!rooms.exists(to) || !isOpen(rooms.passage(at, d)) || !isOpen(rooms.room(to))) continue;
      int32_t& seen = steps[static_cast<size_t>(rooms.index(to))];
      if (seen >= 0) continue;
      seen = next;
      queue.push_back(rooms.index(to));
    }
  }
  return steps;
}

// The first room in the arrangement's order, among those wanted, farthest from the given one.
int32_t farthestFrom(const std::vector<int32_t>& steps, const std::vector<bool>& wanted) {
  int32_t best = -1;
  for (size_t k = 0; k < steps.size(); ++k)
    if (wanted[k] && steps[k] >= 0 && (best < 0 || steps[k] > steps[static_cast<size_t>(best)]))
      best = static_cast<int32_t>(k);
  return best;
}

template <Arrangement R>
Ends farthestEnds(const R& rooms, const std::vector<bool>& wanted, Ends corners) {
  const int32_t first = rooms.index(rooms.roomOf(corners.start));
  if (first < 0 || first >= rooms.count()) return corners;
  const int32_t a = farthestFrom(stepsFrom(rooms, first), wanted);
  if (a < 0) return corners;
  const int32_t b = farthestFrom(stepsFrom(rooms, a), wanted);
  if (b < 0) return corners;
  return {rooms.cellOf(rooms.roomAt(a)), rooms.cellOf(rooms.roomAt(b))};
}

template <Arrangement R>
Ends borderEnds(const R& rooms, const std::vector<bool>& outer, Ends corners, Random& random) {
  std::vector<int32_t> border;
  for (size_t k = 0; k < outer.size(); ++k)
    if (outer[k] && isOpen(rooms.room(rooms.roomAt(static_cast<int32_t>(k)))))
      border.push_back(static_cast<int32_t>(k));
  const auto n = static_cast<int32_t>(border.size());
  if (n < 2) return corners;
  const int32_t a = random.next(n);
  int32_t b = random.next(n - 1);
  if (b >= a) ++b;
  return {rooms.cellOf(rooms.roomAt(border[static_cast<size_t>(a)])),
          rooms.cellOf(rooms.roomAt(border[static_cast<size_t>(b)]))};
}

}  // namespace

std::vector<bool> outerRooms(const Layout& layout, int32_t inset) {
  const Geometry geometry(layout, inset);
  std::vector<bool> outer(static_cast<size_t>(geometry.count()), false);
  for (int32_t room = 0; room < geometry.count(); ++room)
    for (const Side& side : geometry.sides(room))
      if (side.neighbour < 0) outer[static_cast<size_t>(room)] = true;
  return outer;
}

int doorSide(const Geometry& geometry, int32_t room) {
  if (room < 0 || room >= geometry.count()) return -1;
  const std::vector<Side> sides = geometry.sides(room);
  const double cx = geometry.width() / 2;
  const double cy = geometry.height() / 2;
  int best = -1;
  double farthest = -1;
  for (size_t k = 0; k < sides.size(); ++k) {
    if (sides[k].neighbour >= 0) continue;
    // An arc's middle lies off the line between its ends, but every arc of a room's rim is as
    // far out as the others: its chord's middle ranks it as well.
    const double dx = (sides[k].a.x + sides[k].b.x) / 2 - cx;
    const double dy = (sides[k].a.y + sides[k].b.y) / 2 - cy;
    const double d = std::hypot(dx, dy);
    // A hair's margin, so that rounding never decides between two sides equally far.
    if (d > farthest + 1e-9) {
      farthest = d;
      best = static_cast<int>(k);
    }
  }
  return best;
}

std::optional<Point> squareDoorCell(const Layout& layout, int32_t inset, Point room) {
  const Geometry geometry(layout, inset);
  const int side = doorSide(geometry, geometry.roomAtCell(room));
  if (side < 0) return std::nullopt;
  // Geometry lists a square's sides top, right, bottom, left.
  constexpr int kWays[] = {kUp, kRight, kDown, kLeft};
  return stepped(room, kWays[side]);
}

std::optional<Point> roomCellAt(const Grid& grid, const Layout& layout, int32_t inset,
                                RoomSpot spot) {
  return withRooms(grid, layout, inset, [&](const auto& rooms) -> std::optional<Point> {
    using Room = typename std::decay_t<decltype(rooms)>::Room;
    const Room room{spot.x, spot.y};
    if (!rooms.exists(room)) return std::nullopt;
    return rooms.cellOf(room);
  });
}

Ends chooseEnds(const Grid& grid, const Layout& layout, int32_t inset, Ends corners,
                const PuzzleOptions& options, Random& random) {
  switch (options.ends) {
    case EndsChoice::Corners: return corners;
    case EndsChoice::Given: {
      const auto start = roomCellAt(grid, layout, inset, options.start);
      const auto goal = roomCellAt(grid, layout, inset, options.goal);
      if (!start || !goal) return corners;
      return {*start, *goal};
    }
    case EndsChoice::Border:
      return withRooms(grid, layout, inset, [&](const auto& rooms) {
        return borderEnds(rooms, outerRooms(layout, inset), corners, random);
      });
    case EndsChoice::Farthest:
      return withRooms(grid, layout, inset, [&](const auto& rooms) {
        const std::vector<bool> wanted =
            options.openings ? outerRooms(layout, inset)
                             : std::vector<bool>(static_cast<size_t>(rooms.count()), true);
        return farthestEnds(rooms, wanted, corners);
      });
  }
  return corners;
}

}  // namespace maze
