// Hole-digging: everything inside an open outer ring starts as wall; the digger opens two cells
// at a time towards undug lattice cells and, when boxed in, jumps to a random dug cell. The open
// ring reads as dug floor, so the digger never breaks through the maze's outer wall.
#include <memory>

#include "maze/CellMethod.h"
#include "maze/Directions.h"

namespace maze {

namespace {

class Ana final : public CellMethod {
 public:
  using CellMethod::CellMethod;

  bool start() override { return layLattice(Cell::Open, Cell::Wall, Cell::Open); }

  bool step() override {
    while (boxedIn()) {
      if (lattice_->openCells() == lattice_->cells()) return true;  // nothing is left undug
      // The undug cell the count proves only says work remains; the digger restarts from a
      // uniformly random dug cell instead.
      cursor_ = lattice_->randomOpenCell(random_);
    }
    int32_t d = 0;
    do d = random_.next(4);
    while (lattice_->readsOpen(stepped(cursor_, d, 2)));
    grid_.set(stepped(cursor_, d), Cell::Open);
    cursor_ = stepped(cursor_, d, 2);
    grid_.set(cursor_, Cell::Open);
    return false;
  }

 private:
  bool boxedIn() const {
    for (int d = 0; d < 4; ++d)
      if (!lattice_->readsOpen(stepped(cursor_, d, 2))) return false;
    return true;
  }
};

}  // namespace

std::unique_ptr<Generator> makeAna(Grid& grid, Random& random, const Layout& /*layout*/) {
  return std::make_unique<Ana>(grid, random);
}

}  // namespace maze
