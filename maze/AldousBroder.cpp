// Aldous–Broder: a walker wanders from a random room to a uniformly random neighbouring room at
// every step; the first time it enters a room it opens that room and the way it came through.
// Each room is opened once, joined to the room the walker came from, so the openings are a tree
// over all rooms; and because the walk forgets where it has been, every spanning tree of the
// rooms comes out equally often. The walk ends once the count of opened rooms is complete.
//
// The walker's room shows red: late in a run it wanders for thousands of steps through rooms
// already open, and without it the board would sit still for minutes at an ordinary pace. A run
// whose steps are not shown leaves the red out: on the 8K board that is ten million writes fewer,
// and a history a quarter of the size.
#include "maze/RoomMethod.h"
#include "maze/Text.h"

namespace maze {

namespace {

constexpr const char* kCode[] = {
    MAZE_TEXT("すべてを壁にし、部屋をひとつ選んで開け、そこから歩く"),
    MAZE_TEXT("開いていない部屋がある間:"),
    MAZE_TEXT("  隣の部屋をでたらめにひとつ選んで移る"),
    MAZE_TEXT("  初めて入った部屋なら、その部屋と来た壁を開ける"),
    MAZE_TEXT("すべての部屋が開けば完成"),
};
constexpr Saying kSayings[] = {
    {MAZE_TEXT("すべてを壁にし、%1 を開けて歩き始めた")},
    {MAZE_TEXT("%1 から、もう開いている %2 へ移った")},
    {MAZE_TEXT("%1 から初めての %2 へ入ったので、%2 と間の壁を開けた")},
    {MAZE_TEXT("%1 から最後の %2 へ入り、すべての部屋が開いた")},
};
constexpr const char* kFigures[] = {MAZE_TEXT("開けた部屋"), MAZE_TEXT("残りの部屋"),
                                    MAZE_TEXT("歩いた歩数"), MAZE_TEXT("最後に開けてからの歩数")};
constexpr LegendRow kLegend[] = {
    {Swatch::Growing, MAZE_TEXT("歩いている部屋")},
    {Swatch::Open, MAZE_TEXT("開けた部屋と通路")},
    {Swatch::Wall, MAZE_TEXT("壁・まだ入っていない部屋")},
    {Swatch::Cursor, MAZE_TEXT("いまいる部屋")},
    {Swatch::Route, MAZE_TEXT("探索した経路")},
};

}  // namespace

extern const Explanation kAldousBroderExplanation{kCode, kSayings, kFigures, kLegend};

template <class R>
class AldousBroder {
 public:
  void begin(RoomMaze<R>& m) {
    walker_ = m.startRoom(m.shown() ? Cell::Growing : Cell::Open);
    opened_ = 1;
    m.say(0, 0, walker_);
  }

  Figures figures(const RoomMaze<R>& m) const {
    return {opened_, m.rooms.count() - opened_, walked_, walked_ - openedAt_};
  }

  void advance(RoomMaze<R>& m) {
    const Room here = walker_;
    const int d = m.randomWay(here);
    const Room next = m.rooms.neighbour(here, d);
    if (m.rooms.room(here) == Cell::Growing) m.rooms.setRoom(here, Cell::Open);
    walker_ = next;
    m.cursorTo(next);
    const bool isNew = m.rooms.room(next) == Cell::Wall;
    // Said while the rooms are at hand; the last room, always a new one, says so instead.
    m.sayShown(isNew ? 3 : 2, isNew ? 2 : 1, here, next, d);
    ++walked_;
    if (isNew) {
      m.rooms.setPassage(here, d, Cell::Open);
      openedAt_ = walked_;
      if (++opened_ == m.rooms.count()) m.say(4, 3, here, next, d);
    }
    const bool done = opened_ == m.rooms.count();
    if (m.shown() && !done)
      m.rooms.setRoom(next, Cell::Growing);
    else if (isNew)
      m.rooms.setRoom(next, Cell::Open);
    if (done) m.finish();
  }

  // Unwatched, the walk in a loop of its own: nothing shows the walker, so a step is a draw and a
  // look at the room it leads to, until the last room is new. The cells, the draws and the counts
  // of advance(); a walk takes some twenty steps a room.
  int64_t rest(RoomMaze<R>& m) {
    R& rooms = m.rooms;
    // Shown steps before these left the walker's room red.
    if (rooms.room(walker_) == Cell::Growing) rooms.setRoom(walker_, Cell::Open);
    for (int64_t steps = 1;; ++steps) {
      const Room here = walker_;
      const int d = m.randomWay(here);
      walker_ = rooms.neighbour(here, d);
      ++walked_;
      if (rooms.room(walker_) != Cell::Wall) continue;
      rooms.setPassage(here, d, Cell::Open);
      rooms.setRoom(walker_, Cell::Open);
      openedAt_ = walked_;
      if (++opened_ < rooms.count()) continue;
      m.cursorTo(walker_);
      m.say(4, 3, here, walker_, d);
      m.finish();
      return steps;
    }
  }

 private:
  using Room = typename R::Room;

  Room walker_;
  int32_t opened_ = 0;
  int64_t walked_ = 0;    // steps of the walk
  int64_t openedAt_ = 0;  // the step that opened a room last
};

std::unique_ptr<Generator> makeAldousBroder(Grid& grid, Random& random, const Layout& layout) {
  return onRooms<AldousBroder>(grid, random, layout, StartPattern::AllWalls);
}

}  // namespace maze
