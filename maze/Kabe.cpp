// Wall-extending: an open field inside a walled border; a red wall grows two cells at a time from
// a random lattice cell until it touches any other wall, then turns permanent. A wall whose tip is
// boxed in by itself would close a loop, so it is thrown away and begun again elsewhere.
#include <memory>
#include <vector>

#include "maze/CellMethod.h"
#include "maze/Directions.h"

namespace maze {

namespace {

class Kabe final : public CellMethod {
 public:
  using CellMethod::CellMethod;

  bool start() override {
    if (!layLattice(Cell::Wall, Cell::Open, Cell::Growing)) return false;
    wall_.push_back(cursor_);
    return true;
  }

  bool step() override {
    while (boxedIn()) {
      recolourWall(Cell::Open);
      startWall();
    }
    for (;;) {
      const int32_t d = random_.next(4);
      const Cell target = grid_.at(stepped(cursor_, d, 2));
      if (target == Cell::Growing) continue;  // towards its own wall: a loop
      if (target == Cell::Wall) {
        grid_.set(stepped(cursor_, d), Cell::Wall);
        break;
      }
      grow(stepped(cursor_, d));
      cursor_ = stepped(cursor_, d, 2);
      grow(cursor_);
      return false;
    }
    recolourWall(Cell::Wall);
    if (lattice_->openCells() == 0) return true;
    startWall();
    return false;
  }

 private:
  bool boxedIn() const {
    for (int d = 0; d < 4; ++d)
      if (grid_.at(stepped(cursor_, d, 2)) != Cell::Growing) return false;
    return true;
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
    grow(cursor_);
  }

  std::vector<Point> wall_;  // the red wall's cells
};

}  // namespace

std::unique_ptr<Generator> makeKabe(Grid& grid, Random& random, const Layout& /*layout*/) {
  return std::make_unique<Kabe>(grid, random);
}

}  // namespace maze
