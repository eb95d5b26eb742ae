#include "maze/Stats.h"

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <type_traits>
#include <vector>

#include "maze/Rooms.h"
#include "maze/Run.h"
#include "maze/Shapes.h"
#include "maze/Text.h"

namespace maze {

namespace {

bool isOpen(Cell c) { return c != Cell::Wall && c != Cell::Growing; }

bool fits(const Grid& grid, const Area& a) {
  return grid.hasCells() && a.left >= 0 && a.top >= 0 && a.right < grid.cols() &&
         a.bottom < grid.rows() && a.left <= a.right && a.top <= a.bottom;
}

void countCells(const Grid& grid, const Area& a, Statistics& s) {
  for (int32_t y = a.top; y <= a.bottom; ++y) {
    const Cell* row = grid.row(y);
    // Without branches, so that it runs as fast as the cells stream in.
    int32_t open = 0;
    int32_t route = 0;
    for (int32_t x = a.left; x <= a.right; ++x) {
      open += isOpen(row[x]);
      route += row[x] == Cell::Route;
    }
    s.openCells += open;
    s.route += route;
  }
}

// A room's ways out, a bit per direction: open, where an open passage leads to a room of the
// arrangement; linked, where that room is open too, which is what the searches walk. Whether a
// way is open is a coin toss to the processor, so they are taken without branches.
struct Ways {
  unsigned open = 0;
  unsigned linked = 0;
  int count = 0;
};

template <Arrangement R>
[[gnu::always_inline]] inline Ways waysOf(const R& rooms, typename R::Room room) {
  Ways w;
  for (int d = 0; d < rooms.directions(); ++d) {
    const typename R::Room next = rooms.neighbour(room, d);
    if (!rooms.exists(next)) continue;
    const unsigned way = isOpen(rooms.passage(room, d));
    w.open |= way << d;
    w.count += static_cast<int>(way);
    w.linked |= (way & static_cast<unsigned>(isOpen(rooms.room(next)))) << d;
  }
  return w;
}

// Whether a room's open ways, a bit per direction, leave through two opposite sides. Squares and
// hexagons number each side next to its opposite (d ^ 1). A circle's room faces clockwise against
// anticlockwise, and inwards against each way outwards. Triangles have no opposite sides.
template <Arrangement R>
[[gnu::always_inline]] inline unsigned straightThrough(unsigned open) {
  if constexpr (std::same_as<R, CircleRooms>) {
    return static_cast<unsigned>((open & 3u) == 3u) |
           ((open >> CircleRooms::kInwards) & static_cast<unsigned>((open >> 3) != 0));
  } else {
    return static_cast<unsigned>((open & (open >> 1) & 0x55u) != 0);
  }
}

// A room's linked ways as the searches keep them: the circle's centre has nine directions.
template <Arrangement R>
using Links = std::conditional_t<std::same_as<R, CircleRooms>, uint16_t, uint8_t>;

// Counts the rooms by their ways out and the passages between them; per room, in index order,
// its linked ways, for the searches that follow.
template <Arrangement R>
std::vector<Links<R>> countRooms(const R& rooms, Statistics& s) {
  std::vector<Links<R>> links(static_cast<size_t>(rooms.count()), 0);
  // Row by row, stepping along each: the arrangement's way to a room by its index divides.
  for (int32_t row = 0, index = 0; index < rooms.count(); ++row) {
    const int32_t rowEnd = std::min(rooms.rowStart(row + 1), rooms.count());
    for (typename R::Room room = rooms.roomAt(index); index < rowEnd;
         ++index, room = rooms.next(room)) {
      if (!isOpen(rooms.room(room))) continue;
      const Ways w = waysOf(rooms, room);
      links[static_cast<size_t>(index)] = static_cast<Links<R>>(w.linked);
      ++s.rooms;
      for (int k = 0; k < rooms.edgeSlots(); ++k)
        s.passages += (w.linked >> rooms.edgeDirection(k)) & 1;
      switch (w.count) {
        case 0: break;
        case 1: ++s.deadEnds; break;
        case 2:
          if constexpr (std::same_as<R, TriangleRooms>)
            ++s.otherCorridors;
          else
            (straightThrough<R>(w.open) ? s.straights : s.turns) += 1;
          break;
        case 3: ++s.junctions; break;
        default: ++s.crossings; break;
      }
    }
  }
  return links;
}

// Breadth-first from an open room along the linked ways, a level at a time. ways(room) gives a
// room's Ways; visit(room, level, ways) sees every room reached. The first room reached at the
// greatest level comes back.
template <Arrangement R, class WaysOf, class Visit>
typename R::Room spread(const R& rooms, typename R::Room from, WaysOf ways, Visit visit) {
  std::vector<uint8_t> seen(static_cast<size_t>(rooms.count()), 0);
  std::vector<typename R::Room> queue{from};
  seen[static_cast<size_t>(rooms.index(from))] = 1;
  typename R::Room far = from;
  int32_t level = 0;
  size_t levelEnd = 1;
  for (size_t head = 0; head < queue.size(); ++head) {
    if (head == levelEnd) {
      ++level;
      levelEnd = queue.size();
      far = queue[head];
    }
    const typename R::Room room = queue[head];
    const Ways w = ways(room);
    visit(room, level, w);
    for (unsigned link = w.linked; link != 0; link &= link - 1) {
      const typename R::Room next = rooms.neighbour(room, std::countr_zero(link));
      const auto i = static_cast<size_t>(rooms.index(next));
      if (seen[i]) continue;
      seen[i] = 1;
      queue.push_back(next);
    }
  }
  return far;
}

// In cells, two to a step between rooms: any room will do to begin with, as in a tree the room
// farthest from it ends a longest path.
template <Arrangement R>
int64_t diameter(const R& rooms, const std::vector<Links<R>>& links, typename R::Room anyRoom) {
  using Room = typename R::Room;
  const auto ways = [&](Room r) { return Ways{0, links[static_cast<size_t>(rooms.index(r))], 0}; };
  const Room end = spread(rooms, anyRoom, ways, [](Room, int32_t, const Ways&) {});
  int32_t longest = 0;
  spread(rooms, end, ways, [&longest](Room, int32_t level, const Ways&) { longest = level; });
  return 2 * int64_t{longest} + 1;
}

// The rooms' figures and the longest path, from the first open room in reading order.
template <Arrangement R>
void countMaze(const R& rooms, Statistics& s) {
  const auto links = countRooms(rooms, s);
  for (int32_t index = 0; index < rooms.count(); ++index) {
    if (!isOpen(rooms.room(rooms.roomAt(index)))) continue;
    s.diameter = diameter(rooms, links, rooms.roomAt(index));
    break;
  }
}

// Every cell of a room or passage reached from the start: two cells to a step between rooms,
// the room's own, then the passage on to the next.
template <Arrangement R>
void spreadDistances(const Grid& grid, const R& rooms, typename R::Room start, Distances& d) {
  using Room = typename R::Room;
  const auto ways = [&rooms](Room r) { return waysOf(rooms, r); };
  spread(rooms, start, ways, [&](Room room, int32_t level, const Ways& w) {
    d.cells[grid.indexOf(rooms.cellOf(room).x, rooms.cellOf(room).y)] = 2 * level;
    for (unsigned open = w.open; open != 0; open &= open - 1) {
      const Point p = rooms.passageCell(room, std::countr_zero(open));
      int32_t& cell = d.cells[grid.indexOf(p.x, p.y)];
      if (cell < 0) cell = 2 * level + 1;
    }
  });
}

// Reading order, so that the farthest cell is the same whatever the search's order.
void findFarthest(const Grid& grid, const Area& area, Distances& d) {
  for (int32_t y = area.top; y <= area.bottom; ++y) {
    const int32_t* row = d.cells.data() + grid.indexOf(0, y);
    for (int32_t x = area.left; x <= area.right; ++x) {
      if (row[x] > d.farthest) {
        d.farthest = row[x];
        d.farthestX = x;
        d.farthestY = y;
      }
    }
  }
}

// Whether the grid is the one the layout's arrangement lies on; the whole of it is the area.
bool laidOut(const Grid& grid, const Layout& layout) {
  return grid.hasCells() && layout.shape() != Shape::Square && layout.roomCount() > 0 &&
         grid.cols() == layout.cols() && grid.rows() == layout.rows();
}

Area wholeOf(const Grid& grid) { return {0, 0, grid.cols() - 1, grid.rows() - 1}; }

}  // namespace

Area areaOf(const Grid& grid, const Method& method) {
  const Point start = method.ends.start(grid);
  const Point goal = method.ends.goal(grid);
  return {start.x, start.y, goal.x, goal.y};
}

Statistics statistics(const Grid& grid, const Method& method, int64_t calls) {
  Statistics s;
  s.calls = calls;
  const Area area = areaOf(grid, method);
  if (!fits(grid, area)) return s;
  countCells(grid, area, s);
  countMaze(SquareRooms(grid, method.ends.inset), s);
  return s;
}

Statistics statistics(const Grid& grid, const Layout& layout, const Method& method, int64_t calls) {
  if (layout.shape() == Shape::Square) return statistics(grid, method, calls);
  Statistics s;
  s.calls = calls;
  if (!laidOut(grid, layout)) return s;
  countCells(grid, wholeOf(grid), s);
  withRooms(grid, layout, [&s](const auto& rooms) { countMaze(rooms, s); });
  return s;
}

Statistics statistics(const Run& run) {
  return run.method() ? statistics(run.grid(), run.layout(), *run.method(), run.calls())
                      : Statistics{};
}

namespace {

Distances squareDistances(const Grid& grid, const Method& method, Point from) {
  Distances d;
  if (!grid.hasCells()) return d;
  d.cells.assign(grid.size(), -1);
  const Area area = areaOf(grid, method);
  const SquareRooms rooms(grid, method.ends.inset);
  if (!fits(grid, area) || rooms.count() == 0) return d;
  const SquareRooms::Room start = rooms.roomOf(from);
  if (!rooms.exists(start) || !isOpen(rooms.room(start))) return d;
  spreadDistances(grid, rooms, start, d);
  findFarthest(grid, area, d);
  return d;
}

}  // namespace

Distances distances(const Grid& grid, const Method& method) {
  return squareDistances(grid, method, method.ends.start(grid));
}

Distances distances(const Grid& grid, const Layout& layout, const Method& method) {
  return distances(grid, layout, method,
                   layout.shape() == Shape::Square ? method.ends.start(grid) : layout.start());
}

Distances distances(const Grid& grid, const Layout& layout, const Method& method, Point from) {
  if (layout.shape() == Shape::Square) return squareDistances(grid, method, from);
  Distances d;
  if (!grid.hasCells()) return d;
  d.cells.assign(grid.size(), -1);
  if (!laidOut(grid, layout)) return d;
  withRooms(grid, layout, [&](const auto& rooms) {
    const auto start = rooms.roomOf(from);
    if (!rooms.exists(start) || !isOpen(rooms.room(start))) return;
    spreadDistances(grid, rooms, start, d);
  });
  findFarthest(grid, wholeOf(grid), d);
  return d;
}

Distances distances(const Run& run) {
  if (run.method()) return distances(run.grid(), run.layout(), *run.method(), run.ends().start);
  Distances none;
  if (run.grid().hasCells()) none.cells.assign(run.grid().size(), -1);
  return none;
}

namespace {

double count(int64_t n) { return static_cast<double>(n); }

// A share follows the count it is a share of.
const Statistic kStatistics[] = {
    {"rooms", MAZE_TEXT("部屋"), false, [](const Statistics& s) { return count(s.rooms); }},
    {"passages", MAZE_TEXT("通路"), false, [](const Statistics& s) { return count(s.passages); }},
    {"dead_ends", MAZE_TEXT("行き止まり"), false,
     [](const Statistics& s) { return count(s.deadEnds); }},
    {"dead_ends_pct", MAZE_TEXT("行き止まりの割合"), true,
     [](const Statistics& s) { return s.percentOfRooms(s.deadEnds); }},
    {"turns", MAZE_TEXT("曲がり角"), false, [](const Statistics& s) { return count(s.turns); }},
    {"turns_pct", MAZE_TEXT("曲がり角の割合"), true,
     [](const Statistics& s) { return s.percentOfRooms(s.turns); }},
    {"straights", MAZE_TEXT("直線の通路"), false,
     [](const Statistics& s) { return count(s.straights); }},
    {"straights_pct", MAZE_TEXT("直線の通路の割合"), true,
     [](const Statistics& s) { return s.percentOfRooms(s.straights); }},
    {"junctions", MAZE_TEXT("三叉路"), false,
     [](const Statistics& s) { return count(s.junctions); }},
    {"junctions_pct", MAZE_TEXT("三叉路の割合"), true,
     [](const Statistics& s) { return s.percentOfRooms(s.junctions); }},
    {"crossings", MAZE_TEXT("十字路"), false,
     [](const Statistics& s) { return count(s.crossings); }},
    {"crossings_pct", MAZE_TEXT("十字路の割合"), true,
     [](const Statistics& s) { return s.percentOfRooms(s.crossings); }},
    {"route", MAZE_TEXT("経路の長さ"), false, [](const Statistics& s) { return count(s.route); }},
    {"route_pct", MAZE_TEXT("経路の割合"), true,
     [](const Statistics& s) { return s.routePercent(); }},
    {"diameter", MAZE_TEXT("最長の道 (直径)"), false,
     [](const Statistics& s) { return count(s.diameter); }},
    {"calls", MAZE_TEXT("手数"), false, [](const Statistics& s) { return count(s.calls); }},
};

// A triangle's, with its corridors that are neither turns nor straights after the straights.
const Statistic kTriangleStatistics[] = {
    kStatistics[0],
    kStatistics[1],
    kStatistics[2],
    kStatistics[3],
    kStatistics[4],
    kStatistics[5],
    kStatistics[6],
    kStatistics[7],
    {"other_corridors", MAZE_TEXT("その他の通路"), false,
     [](const Statistics& s) { return count(s.otherCorridors); }},
    {"other_corridors_pct", MAZE_TEXT("その他の通路の割合"), true,
     [](const Statistics& s) { return s.percentOfRooms(s.otherCorridors); }},
    kStatistics[8],
    kStatistics[9],
    kStatistics[10],
    kStatistics[11],
    kStatistics[12],
    kStatistics[13],
    kStatistics[14],
    kStatistics[15],
};
static_assert(std::size(kTriangleStatistics) == std::size(kStatistics) + 2);

}  // namespace

std::span<const Statistic> statisticList() { return kStatistics; }

std::span<const Statistic> statisticList(Shape shape) {
  if (shape == Shape::Triangle) return kTriangleStatistics;
  return kStatistics;
}

}  // namespace maze
