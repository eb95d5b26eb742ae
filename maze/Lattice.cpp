#include "maze/Lattice.h"

namespace maze {

Lattice::Lattice(Grid& grid)
    : grid_(grid), cols_((grid.cols() - 3) / 2), rows_((grid.rows() - 3) / 2) {
  openBits_.assign((static_cast<size_t>(cells()) + 63) / 64, 0);
  for (int32_t y = 2; y <= 2 * rows_; y += 2)
    for (int32_t x = 2; x <= 2 * cols_; x += 2)
      if (grid_.at(x, y) == Cell::Open) {
        const size_t i = bit({x, y});
        openBits_[i / 64] |= uint64_t{1} << (i % 64);
        ++open_;
      }
  grid_.watch(*this);
}

void Lattice::cellWritten(int32_t x, int32_t y, size_t /*index*/, Cell /*before*/, Cell after) {
  if (((x | y) & 1) != 0 || !isLattice({x, y})) return;
  const size_t i = bit({x, y});
  const uint64_t mask = uint64_t{1} << (i % 64);
  const bool wasOpen = openBits_[i / 64] & mask;
  const bool nowOpen = after == Cell::Open;
  if (wasOpen == nowOpen) return;
  openBits_[i / 64] ^= mask;
  open_ += nowOpen ? 1 : -1;
}

}  // namespace maze
