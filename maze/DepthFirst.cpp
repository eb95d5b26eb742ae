// The route search: depth-first from the start, trying the directions in the arrangement's order
// and never back the way it came. A room it retreats from is set open again, so only the route
// stays red. The trail lives in a list, never on the call stack, so any board size is safe. A bit
// per room remembers where it has been: in a perfect maze it never comes back to a room anyway,
// but on a maze with loops a search that forgot would try every way round every loop.
#include <cstdint>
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

template <Arrangement R>
class DepthFirst final : public Solver {
  using Room = typename R::Room;

 public:
  DepthFirst(Grid& grid, const Layout& layout, Point start, Point goal)
      : rooms_(grid, layout),
        start_(rooms_.roomOf(start)),
        goal_(rooms_.roomOf(goal)),
        at_(start_) {}

  void solve() override {
    begin();
    trail_.push_back({start_, 0, 0});
    for (;;) {
      if (++dir_ > rooms_.directions()) {
        if (!retreat(Cell::Open)) return;
        continue;
      }
      if (advanced() && at_ == goal_) break;
    }
    // The search never marks the start itself; unwinding the trail paints it with the route.
    found(true);
    unwind(Cell::Route);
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
