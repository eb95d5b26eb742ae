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

#include "maze/RoomMethod.h"

namespace maze {

template <class R>
class HuntAndKill {
 public:
  void begin(RoomMaze<R>& m) {
    walker_ = m.startRoom(Cell::Open);
    visited_ = 1;
  }

  void advance(RoomMaze<R>& m) {
    if (!hunting_) {
      const Exits ways = m.exits(walker_, Cell::Wall);
      if (ways.count > 0) {
        carve(m, walker_, ways.direction[static_cast<size_t>(m.draw(ways.count))]);
        return;
      }
      startHunt(m.rooms);
    }
    huntRow(m);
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
    for (int32_t index = first; index < end; ++index) {
      const Room room = rooms.roomAt(index);
      if (rooms.room(room) == Cell::Open) continue;
      const Exits ways = m.exits(room, Cell::Open);
      if (ways.count == 0) continue;
      hunting_ = false;
      const int d = ways.direction[static_cast<size_t>(m.draw(ways.count))];
      carve(m, rooms.neighbour(room, d), rooms.opposite(room, d));
      return;
    }
    m.cursorTo(rooms.roomAt(first));
    ++row_;
  }

  Room walker_;
  int32_t visited_ = 0;
  int32_t done_ = 0;  // rooms before it in reading order are all visited
  bool hunting_ = false;
  int32_t row_ = 0;  // the row the hunt examines next
};

std::unique_ptr<Generator> makeHuntAndKill(Grid& grid, Random& random, const Layout& layout) {
  return onRooms<HuntAndKill>(grid, random, layout, StartPattern::AllWalls);
}

}  // namespace maze
