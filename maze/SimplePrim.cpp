// Simplified Prim: the frontier is the list of rooms next to the tree but not in it, shown red.
// Each step takes a random frontier room and joins it to the tree through the wall to one random
// neighbour already in the tree. A room joins once, through one wall, so the maze is connected and
// free of loops; a frontier room is marked red when listed, so it is never listed twice.
#include <vector>

#include "maze/RoomMethod.h"
#include "maze/Text.h"

namespace maze {

namespace {

constexpr const char* kCode[] = {
    MAZE_TEXT("すべてを壁にし、部屋をひとつ木に入れ、その隣を候補（赤）にする"),
    MAZE_TEXT("候補の部屋がある間:"),
    MAZE_TEXT("  候補をでたらめにひとつ選ぶ"),
    MAZE_TEXT("  隣にある木の部屋をひとつ選び、間の壁を開ける"),
    MAZE_TEXT("  選んだ部屋を木に入れ、まだ候補でない隣を候補にする"),
    MAZE_TEXT("候補がなくなれば完成"),
};
constexpr Saying kSayings[] = {
    {MAZE_TEXT("すべてを壁にし、%1 を木の最初の部屋にした")},
    {MAZE_TEXT("候補の %2 を選び、木の %1 との間を開けて木に入れた")},
    {MAZE_TEXT("最後の候補 %2 を、木の %1 との間を開けて木に入れた")},
};
constexpr const char* kFigures[] = {MAZE_TEXT("木の部屋"), MAZE_TEXT("候補の部屋"),
                                    MAZE_TEXT("まだの部屋")};
constexpr LegendRow kLegend[] = {
    {Swatch::Growing, MAZE_TEXT("木に隣り合う候補の部屋")},
    {Swatch::Open, MAZE_TEXT("木に入った部屋と通路")},
    {Swatch::Wall, MAZE_TEXT("壁・まだ候補でない部屋")},
    {Swatch::Cursor, MAZE_TEXT("いま木に入れた部屋")},
    {Swatch::Route, MAZE_TEXT("探索した経路")},
};

}  // namespace

extern const Explanation kSimplePrimExplanation{kCode, kSayings, kFigures, kLegend};

template <class R>
class SimplePrim {
 public:
  void begin(RoomMaze<R>& m) {
    const Room first = m.rooms.roomAt(m.draw(m.rooms.count()));
    join(m, first);
    m.say(0, 0, first);
  }

  void advance(RoomMaze<R>& m) {
    const auto pick = static_cast<size_t>(m.draw(static_cast<int32_t>(frontier_.size())));
    const Room room = frontier_[pick];
    frontier_[pick] = frontier_.back();
    frontier_.pop_back();
    const Exits tree = m.exits(room, Cell::Open);
    const int d = tree.direction[static_cast<size_t>(m.draw(tree.count))];
    m.rooms.setPassage(room, d, Cell::Open);
    join(m, room);
    const Room from = m.rooms.neighbour(room, d);
    if (frontier_.empty()) {
      m.finish();
      m.say(5, 2, from, room, m.rooms.opposite(room, d));
    } else {
      m.sayShown(4, 1, from, room, m.rooms.opposite(room, d));
    }
  }

  Figures figures(const RoomMaze<R>& m) const {
    const auto listed = static_cast<int64_t>(frontier_.size());
    return {joined_, listed, m.rooms.count() - joined_ - listed};
  }

 private:
  using Room = typename R::Room;

  // Opens the room and lists its neighbours that are neither in the tree nor listed yet.
  void join(RoomMaze<R>& m, Room room) {
    m.cursorTo(room);
    m.rooms.setRoom(room, Cell::Open);
    ++joined_;
    for (int d = 0; d < m.rooms.directions(); ++d) {
      const Room next = m.rooms.neighbour(room, d);
      if (!m.rooms.exists(next) || m.rooms.room(next) != Cell::Wall) continue;
      m.rooms.setRoom(next, Cell::Growing);
      frontier_.push_back(next);
    }
  }

  // Rooms in no particular order, as rooms rather than their numbers: a room from its number costs
  // a division, and every step takes one.
  std::vector<Room> frontier_;
  int64_t joined_ = 0;
};

std::unique_ptr<Generator> makeSimplePrim(Grid& grid, Random& random, const Layout& layout) {
  return onRooms<SimplePrim>(grid, random, layout, StartPattern::AllWalls);
}

}  // namespace maze
