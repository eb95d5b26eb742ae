// Hole-digging: everything inside an open outer ring starts as wall; the digger opens two cells
// at a time towards undug lattice cells and, when boxed in, jumps to a random dug cell. The open
// ring reads as dug floor, so the digger never breaks through the maze's outer wall.
#include <memory>

#include "maze/CellMethod.h"
#include "maze/Directions.h"
#include "maze/Text.h"

namespace maze {

namespace {

constexpr const char* kCode[] = {
    MAZE_TEXT("外周の内側をすべて壁にし、格子点をひとつ掘る"),
    MAZE_TEXT("繰り返す:"),
    MAZE_TEXT("  2 マス先に掘っていない格子点があれば"),
    MAZE_TEXT("    そのひとつへ、間と先を掘って進む"),
    MAZE_TEXT("  なければ、掘った格子点のどれかへ移る"),
    MAZE_TEXT("掘っていない格子点がなくなれば完成"),
};
constexpr Saying kSayings[] = {
    {MAZE_TEXT("%1 から掘り始めた")},
    {MAZE_TEXT("%1 から%3へ掘って %2 に進んだ")},
    {MAZE_TEXT("行き止まりなので掘った %1 へ移り、%3へ掘って %2 に進んだ"), MAZE_TEXT("移った")},
    {MAZE_TEXT("%1 は行き止まりで、掘っていない格子点がもうない")},
};
constexpr const char* kFigures[] = {MAZE_TEXT("掘った格子点"), MAZE_TEXT("残りの格子点"),
                                    MAZE_TEXT("移った回数")};
constexpr LegendRow kLegend[] = {
    {Swatch::Wall, MAZE_TEXT("まだ掘っていない壁")},
    {Swatch::Open, MAZE_TEXT("掘った通路")},
    {Swatch::Cursor, MAZE_TEXT("掘っている場所")},
    {Swatch::Route, MAZE_TEXT("探索した経路")},
};

class Ana final : public CellMethod {
 public:
  using CellMethod::CellMethod;

  bool start() override {
    if (!layLattice(Cell::Open, Cell::Wall, Cell::Open, Lattice::Keeps::Frontier)) return false;
    say(0, 0, cursor_);
    return true;
  }

  Figures figures() const override {
    return {lattice_->openCells(), lattice_->cells() - lattice_->openCells(), jumps_};
  }

  bool step() override {
    const bool jumped = boxedIn();
    if (jumped) {
      if (lattice_->openCells() == lattice_->cells()) {  // nothing is left undug
        say(5, 3, cursor_);
        return true;
      }
      // The undug cell the count proves only says work remains; the digger restarts from a
      // uniformly random dug cell instead, and again while that one is boxed in.
      jump();
    }
    const Point from = cursor_;
    int32_t d = 0;
    do d = random_.next(4);
    while (lattice_->readsOpen(stepped(cursor_, d, 2)));
    grid_.set(stepped(cursor_, d), Cell::Open);
    cursor_ = stepped(cursor_, d, 2);
    grid_.set(cursor_, Cell::Open);
    say(3, jumped ? 2 : 1, from, cursor_, d);
    return false;
  }

 private:
  // The cursor is always a lattice cell where the lattice keeps the frontier.
  bool boxedIn() const {
    if (frontier()) return !lattice_->onFrontier(cursor_);
    for (int d = 0; d < 4; ++d)
      if (!lattice_->readsOpen(stepped(cursor_, d, 2))) return false;
    return true;
  }

  void jump() {
    if (frontier()) {
      cursor_ = lattice_->randomFrontierCell(random_, jumps_);
      return;
    }
    do {
      cursor_ = lattice_->randomOpenCell(random_);
      ++jumps_;
    } while (boxedIn());
  }

  bool frontier() const { return lattice_->keeps() == Lattice::Keeps::Frontier; }

  int64_t jumps_ = 0;
};

}  // namespace

extern const Explanation kAnaExplanation{kCode, kSayings, kFigures, kLegend};

std::unique_ptr<Generator> makeAna(Grid& grid, Random& random, const Layout& /*layout*/) {
  return std::make_unique<Ana>(grid, random);
}

}  // namespace maze
