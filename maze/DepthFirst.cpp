// The route search: depth-first from the start, trying the directions in the arrangement's order
// and never back the way it came. A room it retreats from is set open again, so only the route
// stays red. The trail lives in a list, never on the call stack, so any board size is safe. A bit
// per room remembers where it has been: in a perfect maze it never comes back to a room anyway,
// but on a maze with loops a search that forgot would try every way round every loop.
#include <cstdint>
#include <vector>

#include "maze/SearchOn.h"

namespace maze {

namespace {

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
    if (!begun_) {
      begin();
      trail_.push_back({start_, 0, 0});
      begun_ = true;
    }
    for (;;) {
      if (++dir_ > rooms_.directions()) {
        if (!retreat(Cell::Tried)) return finish(false);
        return false;
      }
      if (!advanced()) continue;
      if (at_ == goal_) return finish(true);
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

std::unique_ptr<Solver> makeDepthFirst(Grid& grid, Point start, Point goal) {
  return std::make_unique<DepthFirst<SquareCells>>(grid, Layout{}, start, goal);
}

std::unique_ptr<Solver> makeDepthFirst(Grid& grid, const Layout& layout, Point start, Point goal) {
  return searchOn<DepthFirst>(grid, layout, start, goal);
}

}  // namespace maze
