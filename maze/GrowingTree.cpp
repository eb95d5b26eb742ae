// Growing tree: a list of active rooms starts with one random room. Each step takes the newest
// active room or, as often, a random one, and carves from it into a random unvisited neighbour,
// which joins the list; a room with no unvisited neighbour leaves the list instead. Every room is
// carved into once, from a room already in the maze, so the maze is a tree over all rooms; the
// half-newest choice gives long corridors like the backtracker's with the random choice's
// branching. Active rooms show red.
#include <vector>

#include "maze/RoomMethod.h"

namespace maze {

template <class R>
class GrowingTree {
 public:
  void begin(RoomMaze<R>& m) {
    active_.push_back(m.startRoom(Cell::Growing));
    live_ = 1;
  }

  void advance(RoomMaze<R>& m) {
    const Room here = active_[pick(m)];
    m.cursorTo(here);
    const Exits ways = m.exits(here, Cell::Wall);
    if (ways.count == 0) {
      retire(m, here);
      return;
    }
    const int d = ways.direction[static_cast<size_t>(m.draw(ways.count))];
    const Room to = m.rooms.neighbour(here, d);
    m.rooms.setPassage(here, d, Cell::Open);
    m.rooms.setRoom(to, Cell::Growing);
    active_.push_back(to);
    ++live_;
    m.cursorTo(to);
  }

 private:
  using Room = typename R::Room;

  static bool isActive(const R& rooms, Room room) { return rooms.room(room) == Cell::Growing; }

  size_t pick(RoomMaze<R>& m) {
    if (m.draw(2) == 0) {
      while (!isActive(m.rooms, active_.back())) active_.pop_back();
      return active_.size() - 1;
    }
    // At least half the entries are active, so this takes two draws on average.
    size_t k = 0;
    do k = static_cast<size_t>(m.draw(static_cast<int32_t>(active_.size())));
    while (!isActive(m.rooms, active_[k]));
    return k;
  }

  void retire(RoomMaze<R>& m, Room room) {
    m.rooms.setRoom(room, Cell::Open);
    if (--live_ == 0) {
      m.finish();
      return;
    }
    if (2 * live_ < active_.size())
      std::erase_if(active_, [&m](Room r) { return !isActive(m.rooms, r); });
  }

  // Rooms in the order they were carved. A room that has left the list reads open and stays in
  // it until enough have left to compact it, so a removal keeps the order without shifting.
  std::vector<Room> active_;
  size_t live_ = 0;
};

std::unique_ptr<Generator> makeGrowingTree(Grid& grid, Random& random, const Layout& layout) {
  return onRooms<GrowingTree>(grid, random, layout, StartPattern::AllWalls);
}

}  // namespace maze
