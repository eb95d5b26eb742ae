// Hunt-and-kill: a walk from a random room carves into a random unvisited neighbour at every
// step. Stuck, it hunts: rooms are examined row by row for an unvisited one beside a visited one,
// which is joined to a random visited neighbour, and the walk goes on from there. Each room is
// carved into once, from a visited room, so the maze is a tree over all rooms.
//
// A step is one carve, by the walk or by a hunt that found its room, or one row hunted through in
// vain. The hunt starts at a pointer before which every room is visited. Past the top row the
// room at the pointer always has a visited room above it, so a hunt there ends at once; only in
// the top row can it take whole rows.
#include <algorithm>
#include <type_traits>

#include "maze/RoomMethod.h"
#include "maze/Text.h"

namespace maze {

namespace {

constexpr const char* kCode[] = {
    MAZE_TEXT("すべてを壁にし、部屋をひとつ選んで掘り、そこから歩く"),
    MAZE_TEXT("まだの部屋がある間:"),
    MAZE_TEXT("  まだの隣があれば、そのひとつへ掘って進む"),
    MAZE_TEXT("  なければ狩り: 上の行から、掘った隣のあるまだの部屋を探す"),
    MAZE_TEXT("    見つけたら、掘った隣との間を開け、そこから歩き直す"),
    MAZE_TEXT("すべての部屋を掘れば完成"),
};
constexpr Saying kSayings[] = {
    {MAZE_TEXT("すべてを壁にし、%1 を掘って歩き始めた")},
    {MAZE_TEXT("%1 から %2 へ掘り進んだ")},
    {MAZE_TEXT("狩り: %1 から行の終わりまで、つなげる部屋はなかった")},
    {MAZE_TEXT("狩りで %2 を見つけ、掘った %1 との間を開けた"), MAZE_TEXT("狩り")},
    {MAZE_TEXT("%1 から %2 へ掘り、すべての部屋を掘った")},
    {MAZE_TEXT("狩りで %2 を見つけて %1 とつなぎ、すべての部屋を掘った"), MAZE_TEXT("狩り")},
};
constexpr const char* kFigures[] = {MAZE_TEXT("掘った部屋"), MAZE_TEXT("残りの部屋"),
                                    MAZE_TEXT("狩りで見つけた部屋")};
constexpr LegendRow kLegend[] = {
    {Swatch::Open, MAZE_TEXT("掘った部屋と通路")},
    {Swatch::Wall, MAZE_TEXT("壁・まだの部屋")},
    {Swatch::Cursor, MAZE_TEXT("歩いている部屋・狩りで見ている行")},
    {Swatch::Route, MAZE_TEXT("探索した経路")},
};

}  // namespace

extern const Explanation kHuntAndKillExplanation{kCode, kSayings, kFigures, kLegend};

template <class R>
class HuntAndKill {
 public:
  void begin(RoomMaze<R>& m) {
    walker_ = m.startRoom(Cell::Open);
    visited_ = 1;
    m.say(0, 0, walker_);
  }

  void advance(RoomMaze<R>& m) {
    if (!hunting_) {
      const Exits ways = m.exits(walker_, Cell::Wall);
      if (ways.count > 0) {
        const int d = ways.direction[static_cast<size_t>(m.draw(ways.count))];
        const Room from = walker_;
        carve(m, from, d);
        if (m.done())
          m.say(5, 4, from, walker_, d);
        else
          m.sayShown(2, 1, from, walker_, d);
        return;
      }
      startHunt(m.rooms);
    }
    huntRow(m);
  }

  Figures figures(const RoomMaze<R>& m) const {
    return {visited_, m.rooms.count() - visited_, found_};
  }

 private:
  using Room = typename R::Room;

  // Opens the room d of from and the way to it; the walk goes on from there.
  void carve(RoomMaze<R>& m, Room from, int d) {
    const Room to = m.rooms.neighbour(from, d);
    m.rooms.setPassage(from, d, Cell::Open);
    m.rooms.setRoom(to, Cell::Open);
    walker_ = to;
    m.cursorTo(to);
    if (++visited_ == m.rooms.count()) m.finish();
  }

  void startHunt(const R& rooms) {
    while (rooms.room(rooms.roomAt(done_)) == Cell::Open) ++done_;
    hunting_ = true;
    row_ = rooms.rowOf(done_);
  }

  void huntRow(RoomMaze<R>& m) {
    const R& rooms = m.rooms;
    const int32_t first = row_ == rooms.rowOf(done_) ? done_ : rooms.rowStart(row_);
    const int32_t end = std::min(rooms.rowStart(row_ + 1), rooms.count());
    const int32_t index = firstBeside(rooms, first, end);
    if (index < end) {
      const Room room = rooms.roomAt(index);
      const Exits ways = m.exits(room, Cell::Open);
      hunting_ = false;
      const int d = ways.direction[static_cast<size_t>(m.draw(ways.count))];
      const Room from = rooms.neighbour(room, d);
      carve(m, from, rooms.opposite(room, d));
      ++found_;
      m.say(m.done() ? 5 : 4, m.done() ? 5 : 3, from, room, rooms.opposite(room, d));
      return;
    }
    m.cursorTo(rooms.roomAt(first));
    m.sayShown(3, 2, rooms.roomAt(first));
    ++row_;
  }

  // The first room of one row, from first to end, that is not yet visited and has a visited
  // neighbour; end where there is none. Most rooms a hunt reads are visited or not yet beside the
  // maze, and a hunt reads whole rows, a few hundred thousand of them on 4095x4095: room after
  // room by next(), as finding a room from its number costs a division, and on the square board
  // straight from the cells of the row and the rows above and below.
  static int32_t firstBeside(const R& rooms, int32_t first, int32_t end) {
    Room room = rooms.roomAt(first);
    if constexpr (std::is_same_v<R, SquareRooms>) {
      const Cell* cell = rooms.cellAt(room);
      const ptrdiff_t down = 2 * rooms.rowOfCells();
      const bool above = room.j > 0;
      const bool below = room.j + 1 < rooms.rows();
      for (int32_t index = first, i = room.i; index < end; ++index, ++i, cell += 2) {
        if (*cell == Cell::Open) continue;
        if ((i > 0 && cell[-2] == Cell::Open) || (i + 1 < rooms.cols() && cell[2] == Cell::Open) ||
            (above && cell[-down] == Cell::Open) || (below && cell[down] == Cell::Open))
          return index;
      }
      return end;
    }
    for (int32_t index = first; index < end; ++index, room = rooms.next(room))
      if (rooms.room(room) != Cell::Open && touches(rooms, room, Cell::Open)) return index;
    return end;
  }

  Room walker_;
  int32_t visited_ = 0;
  int32_t done_ = 0;  // rooms before it in reading order are all visited
  bool hunting_ = false;
  int32_t row_ = 0;    // the row the hunt examines next
  int64_t found_ = 0;  // rooms the hunts found
};

std::unique_ptr<Generator> makeHuntAndKill(Grid& grid, Random& random, const Layout& layout) {
  return onRooms<HuntAndKill>(grid, random, layout, StartPattern::AllWalls);
}

}  // namespace maze
