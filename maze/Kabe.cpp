// Wall-extending: an open field inside a walled border; a red wall grows two cells at a time from
// a random lattice cell until it touches any other wall, then turns permanent. A wall whose tip is
// boxed in by itself would close a loop, so it is thrown away and begun again elsewhere.
#include <algorithm>
#include <memory>
#include <vector>

#include "maze/CellMethod.h"
#include "maze/Directions.h"
#include "maze/Text.h"

namespace maze {

namespace {

constexpr const char* kCode[] = {
    MAZE_TEXT("外周を壁にし、空いた格子点から赤い壁を伸ばし始める"),
    MAZE_TEXT("繰り返す:"),
    MAZE_TEXT("  四方が自分の赤い壁なら、赤い壁を捨てて別の格子点から"),
    MAZE_TEXT("  向きをひとつ選び、2 マス先を見る"),
    MAZE_TEXT("  自分の赤い壁なら選び直す（輪になるから）"),
    MAZE_TEXT("  空いていれば、赤い壁を 2 マス伸ばす"),
    MAZE_TEXT("  壁なら、そこへつないで赤い壁を確定し、別の格子点から"),
    MAZE_TEXT("空いた格子点がなくなれば完成"),
};
constexpr Saying kSayings[] = {
    {MAZE_TEXT("外周を壁にし、%1 から壁を伸ばし始めた")},
    {MAZE_TEXT("%1 から%3へ壁を伸ばして %2 に進んだ")},
    {MAZE_TEXT("%1 から%3の壁につないで、赤い壁を確定した"), MAZE_TEXT("つないだ")},
    {MAZE_TEXT("%1 から%3の壁につないで確定し、空いた格子点がなくなった"), MAZE_TEXT("つないだ")},
    {MAZE_TEXT("囲まれたので赤い壁を捨て、%1 から%3へ伸ばし直した"), MAZE_TEXT("捨てた")},
    {MAZE_TEXT("囲まれたので赤い壁を捨て、%1 から%3の壁につないだ"), MAZE_TEXT("捨てた")},
};
constexpr const char* kFigures[] = {MAZE_TEXT("赤い壁のマス"), MAZE_TEXT("残りの格子点"),
                                    MAZE_TEXT("確定した壁"), MAZE_TEXT("捨てた壁")};
constexpr LegendRow kLegend[] = {
    {Swatch::Growing, MAZE_TEXT("伸ばしている赤い壁")},
    {Swatch::Wall, MAZE_TEXT("確定した壁")},
    {Swatch::Open, MAZE_TEXT("空き")},
    {Swatch::Cursor, MAZE_TEXT("赤い壁の先")},
    {Swatch::Route, MAZE_TEXT("探索した経路")},
};

class Kabe final : public CellMethod {
 public:
  using CellMethod::CellMethod;

  bool start() override {
    if (!layLattice(Cell::Wall, Cell::Open, Cell::Growing, Lattice::Keeps::Open)) return false;
    prefetch_ = grid_.size() > kCachedCells;
    wall_.push_back(cursor_);
    say(0, 0, cursor_);
    return true;
  }

  Figures figures() const override {
    return {static_cast<int64_t>(wall_.size()), lattice_->openCells(), joined_, thrown_};
  }

  bool step() override {
    bool thrown = false;
    while (boxedIn()) {
      recolourWall(Cell::Open);
      startWall();
      thrown = true;
      ++thrown_;
    }
    const Point from = cursor_;
    for (;;) {
      const int32_t d = random_.next(4);
      const Cell target = grid_.at(stepped(cursor_, d, 2));
      if (target == Cell::Growing) continue;  // towards its own wall: a loop
      if (target == Cell::Wall) {
        grid_.set(stepped(cursor_, d), Cell::Wall);
        say(6, thrown ? 5 : 2, from, stepped(from, d, 2), d);
        break;
      }
      grow(stepped(cursor_, d));
      cursor_ = stepped(cursor_, d, 2);
      grow(cursor_);
      prefetchAround(cursor_);
      say(5, thrown ? 4 : 1, from, cursor_, d);
      return false;
    }
    recolourWall(Cell::Wall);
    ++joined_;
    if (lattice_->openCells() == 0) {
      if (!thrown) say(7, 3, from, note_.to, note_.way);
      return true;
    }
    startWall();
    return false;
  }

 private:
  bool boxedIn() const {
    for (int d = 0; d < 4; ++d)
      if (grid_.at(stepped(cursor_, d, 2)) != Cell::Growing) return false;
    return true;
  }

  // On a grid far larger than the processor's caches the rows around a wall's tip are seldom in
  // cache, and every step reads and writes up to two rows above or below it, each a whole row of
  // cells away in memory: on a 16383x16383 grid a step waited for them most of its time. Bits of
  // the lattice would not help, as the cells are written anyway. So the rows within six of the tip
  // are asked for ahead: all of them when a wall begins, and as it grows the two that come within
  // reach on either side, a step or two before it could touch them. On a grid that fits in cache
  // the prefetches would only cost. Inlined by force: a function of prefetches alone is taken for
  // one without effects, and its calls dropped.
  [[gnu::always_inline]] void prefetchRows(Point tip, int32_t from, int32_t to) const {
    if (!prefetch_) return;
    const Cell* const column = grid_.data() + tip.x;
    const auto cols = static_cast<size_t>(grid_.cols());
    const int32_t first = std::max(tip.y + from, 0);
    const int32_t last = std::min(tip.y + to, grid_.rows() - 1);
    for (int32_t y = first; y <= last; ++y)
      __builtin_prefetch(column + static_cast<size_t>(y) * cols);
  }
  [[gnu::always_inline]] void prefetchAround(Point tip) const {
    prefetchRows(tip, -6, -5);
    prefetchRows(tip, 5, 6);
  }

  void grow(Point p) {
    grid_.set(p, Cell::Growing);
    wall_.push_back(p);
  }

  // In the order its cells were drawn.
  void recolourWall(Cell value) {
    for (const Point p : wall_)
      if (grid_.at(p) == Cell::Growing) grid_.set(p, value);
    wall_.clear();
  }

  void startWall() {
    cursor_ = lattice_->randomOpenCell(random_);
    prefetchRows(cursor_, -6, 6);
    grow(cursor_);
  }

  // Cells beyond which a grid is taken not to fit in cache: 32 Mi, a 5793x5793 grid.
  static constexpr size_t kCachedCells = size_t{1} << 25;

  std::vector<Point> wall_;  // the red wall's cells
  bool prefetch_ = false;
  int64_t joined_ = 0;
  int64_t thrown_ = 0;
};

}  // namespace

extern const Explanation kKabeExplanation{kCode, kSayings, kFigures, kLegend};

std::unique_ptr<Generator> makeKabe(Grid& grid, Random& random, const Layout& /*layout*/) {
  return std::make_unique<Kabe>(grid, random);
}

}  // namespace maze
