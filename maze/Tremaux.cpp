// Trémaux's walk: each passage is marked every time the walker goes through it, at most twice.
// Reaching a room it has not been in, it takes a passage not yet marked; coming along a new
// passage into a room it has been in before, or into a dead end, it turns back; coming along a
// passage it had walked before, it takes one not yet marked if there is one, else the one marked
// once, back the way it first came. It never goes through a passage a third time, so it ends
// within two moves a passage: at the goal, or back at the start with every passage walked twice
// when the goal cannot be reached. The passages marked once then run from the start to where it
// stands, without a room twice: the route.
//
// The marks live beside the cells, two bits for each edge of the arrangement, since the square
// board's cells have no passage cells to write them in. Watched, what is marked once shows as
// the route as it goes, and what is marked twice, with the rooms it leaves for good, as tried.
#include <cstdint>
#include <vector>

#include "maze/SearchOn.h"
#include "maze/Text.h"

namespace maze {

namespace {

constexpr const char* kCode[] = {
    MAZE_TEXT("スタートから歩き、通った道には印をつけていく"),
    MAZE_TEXT("ゴールに着くまで:"),
    MAZE_TEXT("  印のない道で初めての部屋に来たら、印のない道を選んで進む"),
    MAZE_TEXT("  印のない道で来た部屋が前に来た部屋か行き止まりなら、引き返す"),
    MAZE_TEXT("  印のある道で戻ったら、印のない道、なければ印一つの道を進む"),
    MAZE_TEXT("  印が二つの道は通らない。進める道がなければ、ゴールへの道はない"),
    MAZE_TEXT("ゴールに着けば、印が一つの道が経路"),
};
constexpr Saying kSayings[] = {
    {MAZE_TEXT("スタートの %1 から %2 へ進み、通った道に印をつけた")},
    {MAZE_TEXT("%1 から初めての %2 へ進み、通った道に印をつけた")},
    {MAZE_TEXT("%1 から %2 へ進んだが、前に来た部屋なので引き返す")},
    {MAZE_TEXT("%1 から %2 へ進んだが、行き止まりなので引き返す")},
    {MAZE_TEXT("%1 から %2 へ戻り、道に二つ目の印をつけた")},
    {MAZE_TEXT("%1 からゴールの %2 に着いた。印が一つの道が経路")},
    {MAZE_TEXT("どの道も印が二つになり、ゴールへの道はなかった")},
};
constexpr const char* kFigures[] = {MAZE_TEXT("入った部屋"), MAZE_TEXT("手数"),
                                    MAZE_TEXT("経路の部屋")};
constexpr LegendRow kLegend[] = {
    {Swatch::Route, MAZE_TEXT("印が一つの道（経路の候補）")},
    {Swatch::Tried, MAZE_TEXT("印が二つの道と、あきらめた部屋")},
    {Swatch::Open, MAZE_TEXT("まだ通っていない通路")},
    {Swatch::Wall, MAZE_TEXT("壁")},
    {Swatch::Cursor, MAZE_TEXT("いまいる部屋")},
};

template <Arrangement R>
class Tremaux final : public Solver {
  using Room = typename R::Room;

 public:
  Tremaux(Grid& grid, const Layout& layout, Point start, Point goal)
      : rooms_(grid, layout), start_(rooms_.roomOf(start)), goal_(rooms_.roomOf(goal)) {}

  void solve() override {
    begin(false);
    while (!done_) move(false);
    finish(false);
  }

  // A move a step; the end opens what it gave up on again.
  bool step() override {
    const bool first = !begun_;
    begin(true);
    const Room from = at_;
    const int d = next_;
    if (!done_) move(true);
    const Point was = rooms_.cellOf(from);
    const Point now = rooms_.cellOf(at_);
    if (found_) {
      say(6, 5, was, now);
    } else if (done_) {
      say(5, 6, now);
    } else if (mark(from, d) == 2) {
      say(4, 4, was, now);
    } else if (next_ == came_) {
      say(3, survey().old ? 2 : 3, was, now);
    } else {
      say(2, first ? 0 : 1, was, now);
    }
    if (!done_) return false;
    finish(true);
    return true;
  }

  Point cursor() const override { return rooms_.cellOf(at_); }
  SolveReport report() const override { return report_; }

 private:
  void begin(bool watched) {
    if (begun_) return;
    begun_ = true;
    at_ = start_;
    if (!rooms_.exists(start_) || !rooms_.exists(goal_) || rooms_.room(start_) != Cell::Open) {
      done_ = true;
      return;
    }
    const auto edges =
        static_cast<size_t>(rooms_.count()) * static_cast<size_t>(rooms_.edgeSlots());
    marks_.assign((edges + 3) / 4, 0);
    report_.visited = 1;
    if (watched) rooms_.setRoom(start_, Cell::Route);
    found_ = done_ = start_ == goal_;
    if (done_) return;
    next_ = survey().fresh;
    done_ = next_ < 0;
  }

  int mark(Room room, int d) const {
    const auto edge = static_cast<size_t>(rooms_.edge(room, d));
    return (marks_[edge / 4] >> (edge % 4 * 2)) & 3;
  }
  int addMark(Room room, int d) {
    const auto edge = static_cast<size_t>(rooms_.edge(room, d));
    marks_[edge / 4] = static_cast<uint8_t>(marks_[edge / 4] + (1 << (edge % 4 * 2)));
    return (marks_[edge / 4] >> (edge % 4 * 2)) & 3;
  }

  // Whether the walk has been in the room: the start, or a room with a passage marked.
  bool entered(Room room) const {
    if (room == start_) return true;
    for (int d = 0; d < rooms_.directions(); ++d)
      if (rooms_.exists(rooms_.neighbour(room, d)) && mark(room, d) > 0) return true;
    return false;
  }

  // Whether a passage the walk has not been through is open, into a room open before the walk.
  bool open(int d, Room to) const {
    if (rooms_.passage(at_, d) != Cell::Open) return false;
    const Cell room = rooms_.room(to);
    return room == Cell::Open || ((room == Cell::Route || room == Cell::Tried) && entered(to));
  }

  // What the rules ask of the room the walk stands in, from one look at each way out of it.
  struct Survey {
    bool old = false;  // a way besides the one it came in by is marked: it has been here before
    int fresh = -1;    // the first open way not marked yet
    int once = -1;     // the first way marked once besides the one it came in by
  };
  Survey survey() const {
    Survey s;
    for (int d = 0; d < rooms_.directions(); ++d) {
      const Room to = rooms_.neighbour(at_, d);
      if (!rooms_.exists(to)) continue;
      const int marks = mark(at_, d);
      if (marks == 0) {
        if (s.fresh < 0 && open(d, to)) s.fresh = d;
      } else if (d != came_) {
        s.old = true;
        if (marks == 1 && s.once < 0) s.once = d;
      }
    }
    return s;
  }

  void move(bool watched) {
    const int d = next_;
    const Room from = at_;
    const int marks = addMark(from, d);
    ++report_.moves;
    if (watched) {
      rooms_.setPassage(from, d, marks == 1 ? Cell::Route : Cell::Tried);
      if (marks == 2 && survey().once < 0) rooms_.setRoom(from, Cell::Tried);
    }
    at_ = rooms_.neighbour(from, d);
    came_ = rooms_.opposite(from, d);
    const Survey s = survey();
    // Along a new passage into a room with no other passage marked: a room it had not been in.
    if (marks == 1 && !s.old) {
      ++report_.visited;
      if (watched) rooms_.setRoom(at_, Cell::Route);
    }
    if (at_ == goal_) {
      found_ = done_ = true;
      return;
    }
    // Trémaux's rules: along a new passage, back from a room it has been in or from a dead end,
    // else on by a passage not marked; along an old passage, on by one not marked if there is
    // one, else by the one marked once.
    if (marks == 1)
      next_ = s.old || s.fresh < 0 ? came_ : s.fresh;
    else
      next_ = s.fresh >= 0 ? s.fresh : s.once;
    done_ = next_ < 0;
  }

  void finish(bool watched) {
    report_.found = found_;
    if (!marks_.empty()) {
      if (found_) route(watched);
      if (watched) reopen();
    }
    at_ = start_;
    std::vector<uint8_t>().swap(marks_);
  }

  // Along the passages marked once from the start to the goal; watched, they are painted already.
  void route(bool watched) {
    Room room = start_;
    int back = -1;
    // A route holds no room twice.
    for (int32_t left = rooms_.count(); left > 0; --left) {
      ++report_.route;
      if (!watched) rooms_.setRoom(room, Cell::Route);
      if (room == goal_) return;
      int d = 0;
      while (d < rooms_.directions() &&
             (d == back || !rooms_.exists(rooms_.neighbour(room, d)) || mark(room, d) != 1))
        ++d;
      if (d == rooms_.directions()) return;
      if (!watched) rooms_.setPassage(room, d, Cell::Route);
      back = rooms_.opposite(room, d);
      room = rooms_.neighbour(room, d);
    }
  }

  // Everything tried open again, and without a route what was painted as one.
  void reopen() {
    for (int32_t k = 0; k < rooms_.count(); ++k) {
      const Room room = rooms_.roomAt(k);
      if (!entered(room)) continue;
      if (rooms_.room(room) == Cell::Tried || !found_) rooms_.setRoom(room, Cell::Open);
      for (int d = 0; d < rooms_.directions(); ++d) {
        if (!rooms_.exists(rooms_.neighbour(room, d)) || mark(room, d) == 0) continue;
        if (mark(room, d) == 2 || !found_) rooms_.setPassage(room, d, Cell::Open);
      }
    }
  }

  R rooms_;
  Room start_;
  Room goal_;
  Room at_{};
  int came_ = -1;  // the side of the room it stands in that it came in by
  int next_ = -1;  // its next move
  bool begun_ = false;
  bool done_ = false;
  bool found_ = false;
  std::vector<uint8_t> marks_;
  SolveReport report_;
};

}  // namespace

extern const Explanation kTremauxExplanation{kCode, kSayings, kFigures, kLegend};

std::unique_ptr<Solver> makeTremaux(Grid& grid, const Layout& layout, Point start, Point goal) {
  return searchOn<Tremaux>(grid, layout, start, goal);
}

}  // namespace maze
