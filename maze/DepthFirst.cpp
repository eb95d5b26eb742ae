// The route search: depth-first from the start, trying the directions in the arrangement's order
// and never back the way it came. A room it retreats from is set open again, so only the route
// stays red. The trail lives in a list, never on the call stack, so any board size is safe. A bit
// per room remembers where it has been: in a perfect maze it never comes back to a room anyway,
// but on a maze with loops a search that forgot would try every way round every loop. Watched,
// the search paints every room it enters and leaves; unwatched, it takes the same walk without
// painting and writes the route once it has found it (solve()).
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "maze/SearchOn.h"
#include "maze/Text.h"

namespace maze {

namespace {

constexpr const char* kCode[] = {
    MAZE_TEXT("スタートの部屋から始める"),
    MAZE_TEXT("ゴールに着くまで繰り返す:"),
    MAZE_TEXT("  決まった順に、来た道でもなく、まだ入っていない隣を探す"),
    MAZE_TEXT("  あれば、そこへ進んで赤い道を伸ばす"),
    MAZE_TEXT("  なければ、いまの部屋に試した印をつけて一つ戻る"),
    MAZE_TEXT("ゴールに着けば、赤い道が経路"),
};
constexpr Saying kSayings[] = {
    {MAZE_TEXT("スタートの %1 から探し始め、%2 へ進んだ")},
    {MAZE_TEXT("%1 から %2 へ進んだ")},
    {MAZE_TEXT("%1 から先はすべて試したので、%2 へ戻った")},
    {MAZE_TEXT("%1 からゴールの %2 に着いた。赤い道が経路")},
    {MAZE_TEXT("すべて試したが、ゴールへの道はなかった")},
};
constexpr const char* kFigures[] = {MAZE_TEXT("入った部屋"), MAZE_TEXT("手数"),
                                    MAZE_TEXT("経路の部屋")};
constexpr LegendRow kLegend[] = {
    {Swatch::Route, MAZE_TEXT("スタートからいまの部屋までの赤い道")},
    {Swatch::Tried, MAZE_TEXT("試して戻った部屋")},
    {Swatch::Open, MAZE_TEXT("通路")},
    {Swatch::Wall, MAZE_TEXT("壁")},
    {Swatch::Cursor, MAZE_TEXT("いまいる部屋")},
};

// An entry of the unwatched search's trail: the way its room was left, 1-based, in the low half,
// and in the high half what else the walk keeps of the room. A type of its own rather than a
// byte, which may alias any object: after every store of one the walk would read again all it
// keeps in memory.
enum class Way : uint8_t {};
Way wayOf(unsigned left, unsigned kept) { return static_cast<Way>(left | kept << 4); }
unsigned leftOf(Way way) { return static_cast<unsigned>(way) & 15u; }
unsigned keptOf(Way way) { return static_cast<unsigned>(way) >> 4; }

// One bit a room: whether the search has entered it.
class Seen {
 public:
  explicit Seen(int32_t rooms) : words_((static_cast<size_t>(rooms) + 63) / 64) {}
  // Marks the room; false when it was marked already.
  bool enter(size_t index) {
    uint64_t& word = words_[index / 64];
    const uint64_t bit = uint64_t{1} << (index % 64);
    const bool first = (word & bit) == 0;
    word |= bit;
    return first;
  }

 private:
  std::vector<uint64_t> words_;
};

// Whether the square board's cells lie as a room method's rooms and passages, as far as the
// route search can tell before it starts: the start and the goal on the rooms' cells, the start
// inside the grid's outer ring, and no cell of the ring open, so that every cell the search
// enters, only open ones, has its four neighbours on the grid. Every method's finished maze but
// hole-digging's, whose ring stays open. The cells beside each passage are asked as it goes.
bool roomsOnCells(const Grid& grid, Point start, Point goal) {
  const int32_t cols = grid.cols();
  const int32_t rows = grid.rows();
  if (start.x < 1 || start.y < 1 || start.x > cols - 2 || start.y > rows - 2) return false;
  if (((start.x ^ goal.x) & 1) != 0 || ((start.y ^ goal.y) & 1) != 0) return false;
  const auto open = [](const Cell* from, size_t count, size_t stride) {
    for (size_t k = 0; k < count; ++k)
      if (from[k * stride] == Cell::Open) return true;
    return false;
  };
  const auto width = static_cast<size_t>(cols);
  const auto height = static_cast<size_t>(rows);
  return !open(grid.row(0), width, 1) && !open(grid.row(rows - 1), width, 1) &&
         !open(grid.row(0), height, width) && !open(grid.row(0) + width - 1, height, width);
}

template <Arrangement R>
class DepthFirst final : public Solver {
  using Room = typename R::Room;

 public:
  DepthFirst(Grid& grid, const Layout& layout, Point start, Point goal)
      : rooms_(grid, layout),
        start_(rooms_.roomOf(start)),
        goal_(rooms_.roomOf(goal)),
        at_(start_) {}

  // Unwatched, the same walk, the same rooms in the same order, without painting: a room it enters
  // is remembered by a bit rather than painted red and open again, and the trail keeps a byte a
  // room rather than the room itself. Only the route is written, once it is known, in the order
  // the painting search's writes leave net (its rooms from the start on, the start itself last),
  // so the cells, the report and a recorded step are the painting search's. On a large board this
  // is most of what the search costs: a 4095x4095 maze's search enters millions of cells to keep
  // a few thousand.
  void solve() override {
    report_ = {};
    // A start that is no room, which no run asks for, is left to the watched rules: their end is
    // the same.
    if (!rooms_.exists(start_)) {
      while (!step()) {
      }
      return;
    }
    std::vector<Way> trail;
    Walked walked;
    if constexpr (std::is_same_v<R, SquareCells>) {
      if (roomsOnCells(rooms_.grid(), start_, goal_)) walked = walkRooms(trail);
    }
    if (!walked.walked) walked = walk(trail);
    // Each room entered is left again but those on the route; having found nothing, the painting
    // search leaves the start twice, the second time from its trail's first entry.
    report_.visited = 1 + walked.advances;
    if (!walked.found) {
      report_.moves = 2 * walked.advances + 2;
      rooms_.setRoom(start_, Cell::Open);
      return;
    }
    const auto route = static_cast<int64_t>(trail.size()) * walked.roomsAWay;
    report_.moves = 2 * walked.advances - route;
    report_.found = true;
    report_.route = route + 1;
    paintRoute(trail, walked.roomsAWay);
  }

  // The same rules cut after every move. A room left behind is marked tried rather than open,
  // for the learner to see; in a tree the search never comes back to it either way, and the end
  // of the search opens every tried room again, so the cells end as solve() leaves them.
  bool step() override {
    const bool first = !begun_;
    if (!begun_) {
      begin();
      trail_.push_back({start_, 0, 0});
      begun_ = true;
    }
    for (;;) {
      const Room from = at_;
      if (++dir_ > rooms_.directions()) {
        if (!retreat(Cell::Tried)) {
          say(5, 4, rooms_.cellOf(from));
          return finish(false);
        }
        say(4, 2, rooms_.cellOf(from), rooms_.cellOf(at_));
        return false;
      }
      if (!advanced()) continue;
      if (at_ == goal_) {
        say(5, 3, rooms_.cellOf(from), rooms_.cellOf(at_));
        return finish(true);
      }
      say(3, first ? 0 : 1, rooms_.cellOf(from), rooms_.cellOf(at_));
      return false;
    }
  }

  Point cursor() const override { return rooms_.cellOf(begun_ ? at_ : start_); }
  SolveReport report() const override { return report_; }

 private:
  // A room on the trail and the direction it was left in (1-based; 0 for none yet), and the
  // direction back to the room before it.
  struct Visit {
    Room room;
    uint8_t dir;
    uint8_t back;
  };
  // A cell the watched search left: a room, or the passage from a room in a direction.
  struct Left {
    Room room;
    int way;  // -1 for the room itself
  };

  // Tries the direction dir_ from the room the search stands in, and moves on through it if it
  // leads to an open room by an open way.
  bool advanced() {
    if (dir_ == back_) return false;
    const int d = dir_ - 1;
    const Room next = rooms_.neighbour(at_, d);
    if (!rooms_.exists(next) || rooms_.passage(at_, d) != Cell::Open ||
        rooms_.room(next) != Cell::Open)
      return false;
    const auto slot = static_cast<size_t>(rooms_.index(next));
    if (seen_[slot]) return false;
    seen_[slot] = true;
    ++report_.visited;
    ++report_.moves;
    trail_.push_back({at_, static_cast<uint8_t>(dir_), static_cast<uint8_t>(back_)});
    rooms_.setPassage(at_, d, Cell::Route);
    back_ = rooms_.opposite(at_, d) + 1;
    at_ = next;
    rooms_.setRoom(at_, Cell::Route);
    dir_ = 0;
    return true;
  }

  // Leaves the room the search stands in, marked as given, back to the room before it; false
  // when there is none, the search having tried everything.
  bool retreat(Cell mark) {
    rooms_.setRoom(at_, mark);
    ++report_.moves;
    if (mark == Cell::Tried) tried_.push_back({at_, -1});
    if (trail_.empty()) return false;
    const Visit v = trail_.back();
    trail_.pop_back();
    at_ = v.room;
    dir_ = v.dir;
    back_ = v.back;
    if (dir_ > 0) {
      rooms_.setPassage(at_, dir_ - 1, mark);
      if (mark == Cell::Tried) tried_.push_back({at_, dir_ - 1});
    }
    return true;
  }

  struct Walked {
    bool walked = false;  // false where the walk did not apply, having written nothing
    bool found = false;
    int64_t advances = 0;  // moves into a room
    int roomsAWay = 1;     // rooms the search enters for each entry of the trail
  };

  // The walk of solve() over any arrangement, a direction at a time. The trail's entry for each
  // room below the start: the way the room before it was left (1-based, the low half) and that
  // room's own way back; rooms have at most twelve directions.
  Walked walk(std::vector<Way>& trail) const {
    Seen seen(rooms_.count());
    seen.enter(static_cast<size_t>(rooms_.index(start_)));
    const int directions = rooms_.directions();
    Room at = start_;
    int dir = 0;
    int back = 0;
    int64_t advances = 0;
    for (;;) {
      if (++dir > directions) {
        if (trail.empty()) return {true, false, advances};
        at = rooms_.neighbour(at, back - 1);
        dir = static_cast<int>(leftOf(trail.back()));
        back = static_cast<int>(keptOf(trail.back()));
        trail.pop_back();
        continue;
      }
      if (dir == back) continue;
      const int d = dir - 1;
      const Room next = rooms_.neighbour(at, d);
      if (!rooms_.exists(next) || rooms_.passage(at, d) != Cell::Open ||
          rooms_.room(next) != Cell::Open || !seen.enter(static_cast<size_t>(rooms_.index(next))))
        continue;
      trail.push_back(wayOf(static_cast<unsigned>(dir), static_cast<unsigned>(back)));
      ++advances;
      back = rooms_.opposite(at, d) + 1;
      at = next;
      dir = 0;
      if (at == goal_) return {true, true, advances};
    }
  }

  // The same walk over the square board's cells, two cells a move, where they lie as a room
  // method's rooms and passages do (roomsOnCells): from a room cell the search can only go into a
  // passage cell, and from there, the cells beside the passage being wall, only on into the room
  // beyond or back. A room's open passages are read at once as it is entered, straight from the
  // rows above, beside and below, and tried lowest direction first: the order of walk(), as the
  // cells do not change during the walk and whether a way leads to a cell already entered is
  // still asked when it is tried. That halves the moves, and every move waits on the cells it
  // reads. A passage with an open cell beside it ends this walk, unwritten, for walk(). The
  // trail's entry: the way the room before was left (1-based, the low half) and the ways it has
  // still to try.
  Walked walkRooms(std::vector<Way>& trail) const requires std::is_same_v<R, SquareCells> {
    const Grid& grid = rooms_.grid();
    Seen entered(rooms_.count());
    const Cell* cells = grid.data();
    const auto cols = static_cast<ptrdiff_t>(grid.cols());
    const std::array<ptrdiff_t, 4> stepBy = {1, cols, -1, -cols};  // right, down, left, up
    const auto open = [cells](ptrdiff_t at) { return cells[at] == Cell::Open; };
    const auto openWays = [&open, cols](ptrdiff_t at) {
      return static_cast<unsigned>(open(at + 1)) | static_cast<unsigned>(open(at + cols)) << 1 |
             static_cast<unsigned>(open(at - 1)) << 2 | static_cast<unsigned>(open(at - cols)) << 3;
    };
    const ptrdiff_t goal =
        rooms_.exists(goal_) ? static_cast<ptrdiff_t>(grid.indexOf(goal_.x, goal_.y)) : -1;
    auto at = static_cast<ptrdiff_t>(grid.indexOf(start_.x, start_.y));
    entered.enter(static_cast<size_t>(at));
    unsigned ways = openWays(at);
    int64_t advances = 0;
    for (;;) {
      if (ways == 0) {
        if (trail.empty()) return {true, false, advances, 2};
        const Way left = trail.back();
        trail.pop_back();
        at -= 2 * stepBy[leftOf(left) - 1];
        ways = keptOf(left);
        continue;
      }
      const auto d = static_cast<unsigned>(std::countr_zero(ways));
      ways &= ways - 1;
      const ptrdiff_t passage = at + stepBy[d];
      const ptrdiff_t beside = stepBy[d ^ 1];
      if (open(passage + beside) || open(passage - beside)) [[unlikely]] {
        trail.clear();
        return {};
      }
      if (!entered.enter(static_cast<size_t>(passage))) continue;
      ++advances;
      const ptrdiff_t next = passage + stepBy[d];
      if (!open(next) || !entered.enter(static_cast<size_t>(next))) continue;
      trail.push_back(wayOf(d + 1, ways));
      ++advances;
      at = next;
      if (at == goal) return {true, true, advances, 2};
      ways = openWays(at) & ~(1u << (d ^ 2));  // never back the way it came
    }
  }

  // The route solve() found, from the start's first neighbour on, then the start.
  void paintRoute(const std::vector<Way>& trail, int roomsAWay) {
    Room at = start_;
    for (const Way way : trail) {
      const int d = static_cast<int>(leftOf(way)) - 1;
      for (int k = 0; k < roomsAWay; ++k) {
        rooms_.setPassage(at, d, Cell::Route);
        at = rooms_.neighbour(at, d);
        rooms_.setRoom(at, Cell::Route);
      }
    }
    rooms_.setRoom(start_, Cell::Route);
  }

  bool finish(bool found) {
    for (const Left& t : tried_) {
      if (t.way < 0)
        rooms_.setRoom(t.room, Cell::Open);
      else
        rooms_.setPassage(t.room, t.way, Cell::Open);
    }
    tried_.clear();
    this->found(found);
    unwind(found ? Cell::Route : Cell::Open);
    at_ = start_;
    return true;
  }

  void begin() {
    seen_.assign(static_cast<size_t>(rooms_.count()), false);
    if (rooms_.exists(start_)) seen_[static_cast<size_t>(rooms_.index(start_))] = true;
    report_ = {};
    report_.visited = 1;
  }

  // The start's first entry and every room it left for the next: the route, the goal besides.
  void found(bool found) {
    report_.found = found;
    report_.route = found ? static_cast<int64_t>(trail_.size()) : 0;
    // The room the search ends on is the goal; an empty search never left the start.
    if (found && trail_.size() <= 1) report_.route = 1;
  }

  void unwind(Cell value) {
    for (; !trail_.empty(); trail_.pop_back()) rooms_.setRoom(trail_.back().room, value);
  }

  R rooms_;
  Room start_;
  Room goal_;
  Room at_;
  int dir_ = 0;
  int back_ = 0;
  bool begun_ = false;
  std::vector<Visit> trail_;
  std::vector<Left> tried_;
  std::vector<bool> seen_;
  SolveReport report_;
};

}  // namespace

extern const Explanation kDepthFirstExplanation{kCode, kSayings, kFigures, kLegend};

std::unique_ptr<Solver> makeDepthFirst(Grid& grid, Point start, Point goal) {
  return std::make_unique<DepthFirst<SquareCells>>(grid, Layout{}, start, goal);
}

std::unique_ptr<Solver> makeDepthFirst(Grid& grid, const Layout& layout, Point start, Point goal) {
  return searchOn<DepthFirst>(grid, layout, start, goal);
}

}  // namespace maze
