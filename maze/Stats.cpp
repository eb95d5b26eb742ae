#include "maze/Stats.h"

#include <array>
#include <optional>

#include "maze/Rooms.h"
#include "maze/Run.h"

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
    for (int32_t x = a.left; x <= a.right; ++x) {
      if (!isOpen(row[x])) continue;
      ++s.openCells;
      s.route += row[x] == Cell::Route;
    }
  }
}

// A room's ways out: the directions in which an open passage leads to a room of the arrangement.
template <Arrangement R>
struct Ways {
  Ways(const R& rooms, typename R::Room room) {
    for (int d = 0; d < rooms.directions(); ++d) {
      open[static_cast<size_t>(d)] =
          rooms.exists(rooms.neighbour(room, d)) && isOpen(rooms.passage(room, d));
      count += open[static_cast<size_t>(d)];
    }
  }
  std::array<bool, 8> open{};
  int count = 0;
};

// Counts the rooms by their ways out, and the passages between them; the first open room in
// reading order, or nothing.
template <Arrangement R>
std::optional<typename R::Room> countRooms(const R& rooms, Statistics& s) {
  std::optional<typename R::Room> first;
  for (int32_t index = 0; index < rooms.count(); ++index) {
    const typename R::Room room = rooms.roomAt(index);
    if (!isOpen(rooms.room(room))) continue;
    if (!first) first = room;
    ++s.rooms;
    const Ways<R> ways(rooms, room);
    for (int k = 0; k < rooms.edgeSlots(); ++k) {
      const int d = rooms.edgeDirection(k);
      s.passages +=
          ways.open[static_cast<size_t>(d)] && isOpen(rooms.room(rooms.neighbour(room, d)));
    }
    bool straight = false;
    for (int d = 0; d < rooms.directions(); ++d)
      straight |=
          ways.open[static_cast<size_t>(d)] && ways.open[static_cast<size_t>(rooms.opposite(d))];
    switch (ways.count) {
      case 0: break;
      case 1: ++s.deadEnds; break;
      case 2: (straight ? s.straights : s.turns) += 1; break;
      case 3: ++s.junctions; break;
      default: ++s.crossings; break;
    }
  }
  return first;
}

// Breadth-first over the open rooms through open passages, a level at a time. visit(room, level)
// sees every room reached; the first room reached at the greatest level comes back.
template <Arrangement R, class Visit>
typename R::Room spread(const R& rooms, typename R::Room from, Visit visit) {
  std::vector<uint64_t> seen((static_cast<size_t>(rooms.count()) + 63) / 64, 0);
  const auto mark = [&seen, &rooms](typename R::Room r) {
    const auto i = static_cast<size_t>(rooms.index(r));
    const uint64_t bit = uint64_t{1} << (i % 64);
    const bool had = seen[i / 64] & bit;
    seen[i / 64] |= bit;
    return !had;
  };
  std::vector<typename R::Room> queue{from};
  mark(from);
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
    visit(room, level);
    for (int d = 0; d < rooms.directions(); ++d) {
      const typename R::Room next = rooms.neighbour(room, d);
      if (!rooms.exists(next) || !isOpen(rooms.passage(room, d)) || !isOpen(rooms.room(next)))
        continue;
      if (mark(next)) queue.push_back(next);
    }
  }
  return far;
}

// In cells of the square arrangement, two to a step between rooms: any room will do to begin
// with, as in a tree the room farthest from it ends a longest path.
int64_t diameter(const SquareRooms& rooms, SquareRooms::Room anyRoom) {
  const SquareRooms::Room end = spread(rooms, anyRoom, [](SquareRooms::Room, int32_t) {});
  int32_t longest = 0;
  spread(rooms, end, [&longest](SquareRooms::Room, int32_t level) { longest = level; });
  return 2 * int64_t{longest} + 1;
}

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
  const SquareRooms rooms(grid, method.ends.inset);
  if (const auto first = countRooms(rooms, s)) s.diameter = diameter(rooms, *first);
  return s;
}

Statistics statistics(const Run& run) {
  return run.method() ? statistics(run.grid(), *run.method(), run.calls()) : Statistics{};
}

Distances distances(const Grid& grid, const Method& method) {
  Distances d;
  if (!grid.hasCells()) return d;
  d.cells.assign(grid.size(), -1);
  const Area area = areaOf(grid, method);
  const SquareRooms rooms(grid, method.ends.inset);
  if (!fits(grid, area) || rooms.count() == 0 || !isOpen(rooms.room({0, 0}))) return d;
  // Two cells to a step between rooms: the room's own, then the passage on to the next.
  spread(rooms, {0, 0}, [&](SquareRooms::Room room, int32_t level) {
    d.cells[grid.indexOf(rooms.cellOf(room).x, rooms.cellOf(room).y)] = 2 * level;
    for (int dir = 0; dir < rooms.directions(); ++dir) {
      if (!rooms.exists(rooms.neighbour(room, dir)) || !isOpen(rooms.passage(room, dir))) continue;
      const Point p = rooms.passageCell(room, dir);
      int32_t& cell = d.cells[grid.indexOf(p.x, p.y)];
      if (cell < 0) cell = 2 * level + 1;
    }
  });
  // Reading order, so that the farthest cell is the same whatever the search's order.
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
  return d;
}

Distances distances(const Run& run) {
  if (run.method()) return distances(run.grid(), *run.method());
  Distances none;
  if (run.grid().hasCells()) none.cells.assign(run.grid().size(), -1);
  return none;
}

namespace {

double count(int64_t n) { return static_cast<double>(n); }

// A share follows the count it is a share of.
const Statistic kStatistics[] = {
    {"rooms", "部屋", false, [](const Statistics& s) { return count(s.rooms); }},
    {"passages", "通路", false, [](const Statistics& s) { return count(s.passages); }},
    {"dead_ends", "行き止まり", false, [](const Statistics& s) { return count(s.deadEnds); }},
    {"dead_ends_pct", "行き止まりの割合", true,
     [](const Statistics& s) { return s.percentOfRooms(s.deadEnds); }},
    {"turns", "曲がり角", false, [](const Statistics& s) { return count(s.turns); }},
    {"turns_pct", "曲がり角の割合", true,
     [](const Statistics& s) { return s.percentOfRooms(s.turns); }},
    {"straights", "直線の通路", false, [](const Statistics& s) { return count(s.straights); }},
    {"straights_pct", "直線の通路の割合", true,
     [](const Statistics& s) { return s.percentOfRooms(s.straights); }},
    {"junctions", "三叉路", false, [](const Statistics& s) { return count(s.junctions); }},
    {"junctions_pct", "三叉路の割合", true,
     [](const Statistics& s) { return s.percentOfRooms(s.junctions); }},
    {"crossings", "十字路", false, [](const Statistics& s) { return count(s.crossings); }},
    {"crossings_pct", "十字路の割合", true,
     [](const Statistics& s) { return s.percentOfRooms(s.crossings); }},
    {"route", "経路の長さ", false, [](const Statistics& s) { return count(s.route); }},
    {"route_pct", "経路の割合", true, [](const Statistics& s) { return s.routePercent(); }},
    {"diameter", "最長の道 (直径)", false, [](const Statistics& s) { return count(s.diameter); }},
    {"calls", "手数", false, [](const Statistics& s) { return count(s.calls); }},
};

}  // namespace

std::span<const Statistic> statisticList() { return kStatistics; }

}  // namespace maze
