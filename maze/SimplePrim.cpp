// Simplified Prim: the frontier is the list of rooms next to the tree but not in it, shown red.
// Each step takes a random frontier room and joins it to the tree through the wall to one random
// neighbour already in the tree. A room joins once, through one wall, so the maze is connected and
// free of loops; a frontier room is marked red when listed, so it is never listed twice.
#include <vector>

#include "maze/RoomMethod.h"

namespace maze {

template <class R>
class SimplePrim {
 public:
  void begin(RoomMaze<R>& m) { join(m, m.rooms.roomAt(m.draw(m.rooms.count()))); }

  void advance(RoomMaze<R>& m) {
    const auto pick = static_cast<size_t>(m.draw(static_cast<int32_t>(frontier_.size())));
    const Room room = m.rooms.roomAt(frontier_[pick]);
    frontier_[pick] = frontier_.back();
    frontier_.pop_back();
    const Exits tree = m.exits(room, Cell::Open);
    m.rooms.setPassage(room, tree.direction[static_cast<size_t>(m.draw(tree.count))], Cell::Open);
    join(m, room);
    if (frontier_.empty()) m.finish();
  }

 private:
  using Room = typename R::Room;

  // Opens the room and lists its neighbours that are neither in the tree nor listed yet.
  void join(RoomMaze<R>& m, Room room) {
    m.cursorTo(room);
    m.rooms.setRoom(room, Cell::Open);
    for (int d = 0; d < m.rooms.directions(); ++d) {
      const Room next = m.rooms.neighbour(room, d);
      if (!m.rooms.exists(next) || m.rooms.room(next) != Cell::Wall) continue;
      m.rooms.setRoom(next, Cell::Growing);
      frontier_.push_back(m.rooms.index(next));
    }
  }

  std::vector<int32_t> frontier_;  // rooms by index, in no particular order
};

std::unique_ptr<Generator> makeSimplePrim(Grid& grid, Random& random, const Layout& layout) {
  return onRooms<SimplePrim>(grid, random, layout, StartPattern::AllWalls);
}

}  // namespace maze
