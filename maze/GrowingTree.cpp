// Growing tree: a list of active rooms starts with one random room. Each step takes the newest
// active room or, as often, a random one, and carves from it into a random unvisited neighbour,
// which joins the list; a room with no unvisited neighbour leaves the list instead. Every room is
// carved into once, from a room already in the maze, so the maze is a tree over all rooms; the
// half-newest choice gives long corridors like the backtracker's with the random choice's
// branching. Active rooms show red.
#include <vector>

#include "maze/RoomMethod.h"
#include "maze/Text.h"

namespace maze {

namespace {

constexpr const char* kCode[] = {
    MAZE_TEXT("すべてを壁にし、部屋をひとつ選んで作業中（赤）にする"),
    MAZE_TEXT("作業中の部屋がある間:"),
    MAZE_TEXT("  半々で、いちばん新しい部屋か、でたらめな部屋を選ぶ"),
    MAZE_TEXT("  まだ掘っていない隣があれば、そこへ掘って作業中にする"),
    MAZE_TEXT("  なければ、その部屋を作業中から外す"),
    MAZE_TEXT("作業中の部屋がなくなれば完成"),
};
constexpr Saying kSayings[] = {
    {MAZE_TEXT("すべてを壁にし、%1 を作業中にした")},
    {MAZE_TEXT("いちばん新しい %1 から %2 へ掘り、%2 を作業中にした")},
    {MAZE_TEXT("でたらめに選んだ %1 から %2 へ掘り、%2 を作業中にした")},
    {MAZE_TEXT("%1 には掘れる隣がないので、作業中から外した")},
    {MAZE_TEXT("%1 を作業中から外し、作業中の部屋がなくなった")},
};
constexpr const char* kFigures[] = {MAZE_TEXT("作業中の部屋"), MAZE_TEXT("外した部屋"),
                                    MAZE_TEXT("まだの部屋")};
constexpr LegendRow kLegend[] = {
    {Swatch::Growing, MAZE_TEXT("作業中の部屋")},
    {Swatch::Open, MAZE_TEXT("外した部屋と通路")},
    {Swatch::Wall, MAZE_TEXT("壁・まだ掘っていない部屋")},
    {Swatch::Cursor, MAZE_TEXT("いま選んだ部屋")},
    {Swatch::Route, MAZE_TEXT("探索した経路")},
};

}  // namespace

extern const Explanation kGrowingTreeExplanation{kCode, kSayings, kFigures, kLegend};

template <class R>
class GrowingTree {
 public:
  void begin(RoomMaze<R>& m) {
    active_.push_back(m.startRoom(Cell::Growing));
    live_ = 1;
    m.say(0, 0, active_.back());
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
    m.sayShown(3, newest_ ? 1 : 2, here, to, d);
  }

  Figures figures(const RoomMaze<R>& m) const {
    const auto live = static_cast<int64_t>(live_);
    return {live, retired_, m.rooms.count() - live - retired_};
  }

 private:
  using Room = typename R::Room;

  static bool isActive(const R& rooms, Room room) { return rooms.room(room) == Cell::Growing; }

  size_t pick(RoomMaze<R>& m) {
    newest_ = m.draw(2) == 0;
    if (newest_) {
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
    ++retired_;
    if (--live_ == 0) {
      m.finish();
      m.say(5, 4, room);
      return;
    }
    m.sayShown(4, 3, room);
    if (2 * live_ < active_.size())
      std::erase_if(active_, [&m](Room r) { return !isActive(m.rooms, r); });
  }

  // Rooms in the order they were carved. A room that has left the list reads open and stays in
  // it until enough have left to compact it, so a removal keeps the order without shifting.
  std::vector<Room> active_;
  size_t live_ = 0;
  int64_t retired_ = 0;
  bool newest_ = false;  // the last pick took the newest room
};

std::unique_ptr<Generator> makeGrowingTree(Grid& grid, Random& random, const Layout& layout) {
  return onRooms<GrowingTree>(grid, random, layout, StartPattern::AllWalls);
}

}  // namespace maze
