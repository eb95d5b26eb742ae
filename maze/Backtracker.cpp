// Recursive backtracker: from a random room a path goes on into a random unvisited neighbour and,
// where it has none, backs up along itself until one has; it ends back at its first room. Every
// room is entered once, from the room it was carved from, so the carved cells are a tree over all
// rooms. The path still to be backed up along shows red. It lives in a list, not on the call
// stack, so a large board cannot exhaust the stack.
#include <vector>

#include "maze/RoomMethod.h"

namespace maze {

template <class R>
class Backtracker {
 public:
  void begin(RoomMaze<R>& m) { path_.push_back({m.startRoom(Cell::Growing)}); }

  void advance(RoomMaze<R>& m) {
    const Room here = path_.back().room;
    const Exits ways = m.exits(here, Cell::Wall);
    if (ways.count > 0)
      carve(m, here, ways.direction[static_cast<size_t>(m.draw(ways.count))]);
    else
      backUp(m);
  }

 private:
  using Room = typename R::Room;
  struct Step {
    Room room;
    int from = 0;  // the direction it was carved in from the room before it
  };

  void carve(RoomMaze<R>& m, Room from, int d) {
    const Room to = m.rooms.neighbour(from, d);
    m.rooms.setPassage(from, d, Cell::Growing);
    m.rooms.setRoom(to, Cell::Growing);
    path_.push_back({to, d});
    m.cursorTo(to);
  }

  void backUp(RoomMaze<R>& m) {
    const Step left = path_.back();
    path_.pop_back();
    m.rooms.setRoom(left.room, Cell::Open);
    if (path_.empty()) {
      m.finish();
      return;
    }
    m.rooms.setPassage(path_.back().room, left.from, Cell::Open);
    m.cursorTo(path_.back().room);
  }

  std::vector<Step> path_;  // from the first room to the cursor
};

std::unique_ptr<Generator> makeBacktracker(Grid& grid, Random& random, const Layout& layout) {
  return onRooms<Backtracker>(grid, random, layout, StartPattern::AllWalls);
}

}  // namespace maze
