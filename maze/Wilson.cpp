// Wilson: one random room is the maze at first. From the first room not yet in the maze a random
// walk goes out, red, until it reaches the maze; where it runs into itself, the loop it just made
// is erased. On reaching the maze the walk, a path without loops by then, turns open. Each walk
// adds a branch that touches the maze at one end only, so the maze stays a tree, and walks go on
// until every room is in it. Loop-erased walks make every spanning tree of the rooms equally
// likely, whichever room is first and in whatever order the walks start.
//
// The first room is a random one rather than a corner: a corner is the hardest room for a walk to
// find, and on the 8K board the runs took about two and a half times as many steps with it.
#include <vector>

#include "maze/RoomMethod.h"
#include "maze/Text.h"

namespace maze {

namespace {

constexpr const char* kCode[] = {
    MAZE_TEXT("すべてを壁にし、部屋をひとつ選んで迷路に入れる"),
    MAZE_TEXT("迷路にない部屋がある間:"),
    MAZE_TEXT("  迷路にない最初の部屋から、赤い道を歩き始める"),
    MAZE_TEXT("  隣の部屋をでたらめにひとつ選んで歩く"),
    MAZE_TEXT("  自分の赤い道に戻ったら、そこから先（できた輪）を消す"),
    MAZE_TEXT("  迷路に着いたら、赤い道を迷路に加える"),
    MAZE_TEXT("すべての部屋が迷路に入れば完成"),
};
constexpr Saying kSayings[] = {
    {MAZE_TEXT("すべてを壁にし、%1 を迷路の最初の部屋にした")},
    {MAZE_TEXT("%1 から %2 へ赤い道を伸ばした")},
    {MAZE_TEXT("%1 から新しく歩き始め、%2 へ伸ばした")},
    {MAZE_TEXT("%1 から迷路の %2 に着き、赤い道を迷路に加えた"), MAZE_TEXT("つないだ")},
    {MAZE_TEXT("%1 から迷路の %2 に着き、すべての部屋が迷路に入った"), MAZE_TEXT("つないだ")},
    {MAZE_TEXT("%1 から自分の赤い道の %2 に戻ったので、%2 から先を消した")},
};
constexpr const char* kFigures[] = {MAZE_TEXT("赤い道の部屋"), MAZE_TEXT("迷路の部屋"),
                                    MAZE_TEXT("つないだ道"), MAZE_TEXT("消した輪")};
constexpr LegendRow kLegend[] = {
    {Swatch::Growing, MAZE_TEXT("歩いている赤い道")},
    {Swatch::Open, MAZE_TEXT("迷路に入った部屋と通路")},
    {Swatch::Wall, MAZE_TEXT("壁・迷路にない部屋")},
    {Swatch::Cursor, MAZE_TEXT("赤い道の先")},
    {Swatch::Route, MAZE_TEXT("探索した経路")},
};

}  // namespace

extern const Explanation kWilsonExplanation{kCode, kSayings, kFigures, kLegend};

template <class R>
class Wilson {
 public:
  void begin(RoomMaze<R>& m) {
    m.say(0, 0, m.startRoom(Cell::Open));
    inMaze_ = 1;
    findStart(m.rooms);
  }

  void advance(RoomMaze<R>& m) {
    const bool fresh = walk_.empty();
    if (fresh) {
      walk_.push_back({m.rooms.roomAt(next_)});
      m.rooms.setRoom(walk_.back().room, Cell::Growing);
    }
    const Room here = walk_.back().room;
    const int d = m.randomWay(here);
    const Room to = m.rooms.neighbour(here, d);
    m.cursorTo(to);
    const Cell cell = m.rooms.room(to);
    if (cell == Cell::Open) {
      join(m, d);
      m.say(m.done() ? 6 : 5, m.done() ? 4 : 3, here, to, d);
    } else if (cell == Cell::Growing) {
      eraseLoop(m.rooms, to);
      ++erased_;
      m.sayShown(4, 5, here, to, d);
    } else {
      m.rooms.setPassage(here, d, Cell::Growing);
      m.rooms.setRoom(to, Cell::Growing);
      walk_.push_back({to, d});
      m.sayShown(3, fresh ? 2 : 1, here, to, d);
    }
  }

  Figures figures(const RoomMaze<R>& /*m*/) const {
    return {static_cast<int64_t>(walk_.size()), inMaze_, joined_, erased_};
  }

 private:
  using Room = typename R::Room;
  struct Step {
    Room room;
    int from = 0;  // the direction it was walked into from the room before it
  };

  // Moves the pointer past rooms in the maze; false when every room is.
  bool findStart(const R& rooms) {
    while (next_ < rooms.count() && rooms.room(rooms.roomAt(next_)) == Cell::Open) ++next_;
    return next_ < rooms.count();
  }

  void join(RoomMaze<R>& m, int d) {
    m.rooms.setPassage(walk_.back().room, d, Cell::Open);
    for (size_t k = 0; k < walk_.size(); ++k) {
      m.rooms.setRoom(walk_[k].room, Cell::Open);
      if (k > 0) m.rooms.setPassage(walk_[k - 1].room, walk_[k].from, Cell::Open);
    }
    inMaze_ += static_cast<int64_t>(walk_.size());
    ++joined_;
    walk_.clear();
    if (!findStart(m.rooms)) m.finish();
  }

  void eraseLoop(R& rooms, Room to) {
    while (walk_.back().room != to) {
      const Step gone = walk_.back();
      walk_.pop_back();
      rooms.setRoom(gone.room, Cell::Wall);
      rooms.setPassage(walk_.back().room, gone.from, Cell::Wall);
    }
  }

  // The walk, first room first. Its rooms read red, so a step tells at once whether it has run
  // into itself, and erasing a loop pops just the loop.
  std::vector<Step> walk_;
  int32_t next_ = 0;  // rooms before it in reading order are all in the maze
  int64_t inMaze_ = 0;
  int64_t joined_ = 0;  // walks
  int64_t erased_ = 0;  // loops
};

std::unique_ptr<Generator> makeWilson(Grid& grid, Random& random, const Layout& layout) {
  return onRooms<Wilson>(grid, random, layout, StartPattern::AllWalls);
}

}  // namespace maze
