#include "maze/Lattice.h"

namespace maze {

namespace {

constexpr uint64_t kAll = ~uint64_t{0};

}  // namespace

Lattice::Lattice(Grid& grid, bool frontier)
    : grid_(grid),
      cols_((grid.cols() - 3) / 2),
      rows_((grid.rows() - 3) / 2),
      rowWords_((cols_ + 63) / 64),
      // Beyond the last lattice column or row of an even grid lies a column or row the digger
      // may dig, which the frontier would take for dug.
      planes_(frontier && grid.cols() % 2 == 1 && grid.rows() % 2 == 1 ? 2 : 1) {
  const size_t words = rows_ > 0 ? static_cast<size_t>(rows_) * rowWords_ : 0;
  words_.assign(first() + words * planes_, 0);
  if (keepsFrontier()) words_[2] = kAll;
  summary_.assign((words + 31) / 32, 0);
  for (int32_t j = 0; j < rows_; ++j) {
    for (int32_t i = 0; i < cols_; ++i)
      if (grid_.at(cellAt(i, j)) == Cell::Open) {
        openWord(j, i / 64) |= uint64_t{1} << (i % 64);
        ++open_;
      }
    if (cols_ % 64 != 0) openWord(j, rowWords_ - 1) |= kAll << (cols_ % 64);
  }
  for (int32_t j = 0; j < rows_; ++j)
    for (int32_t w = 0; w < rowWords_; ++w) {
      if (keepsFrontier()) refreshFrontier(j, w);
      refreshSummary(j, w);
    }
  grid_.watch(*this);
}

void Lattice::cellWritten(int32_t x, int32_t y, size_t /*index*/, Cell /*before*/, Cell after) {
  if (((x | y) & 1) != 0 || !isLattice({x, y})) return;
  const int32_t i = x / 2 - 1;
  const int32_t j = y / 2 - 1;
  const int32_t w = i / 64;
  uint64_t& open = openWord(j, w);
  const uint64_t mask = uint64_t{1} << (i % 64);
  const bool wasOpen = open & mask;
  const bool nowOpen = after == Cell::Open;
  if (wasOpen == nowOpen) return;
  open ^= mask;
  open_ += nowOpen ? 1 : -1;
  if (!keepsFrontier()) {
    refreshSummary(j, w);
    return;
  }
  // The cell and its four neighbours: their words in its row, and its word in the rows beside.
  const auto refresh = [this](int32_t row, int32_t at) {
    refreshFrontier(row, at);
    refreshSummary(row, at);
  };
  refresh(j, w);
  if (i % 64 == 0 && w > 0) refresh(j, w - 1);
  if (i % 64 == 63 && w + 1 < rowWords_) refresh(j, w + 1);
  if (j > 0) refresh(j - 1, w);
  if (j + 1 < rows_) refresh(j + 1, w);
}

uint64_t Lattice::openWordOr(int32_t j, int32_t w, uint64_t outside) const {
  if (j < 0 || j >= rows_ || w < 0 || w >= rowWords_) return outside;
  return words_[first() + (static_cast<size_t>(j) * rowWords_ + w) * planes_];
}

// A word of the frontier at once: each open cell whose four neighbours are not all open, the
// cells beyond the lattice and past a row's end reading open.
void Lattice::refreshFrontier(int32_t j, int32_t w) {
  const uint64_t open = openWordOr(j, w, kAll);
  const uint64_t up = openWordOr(j - 1, w, kAll);
  const uint64_t down = openWordOr(j + 1, w, kAll);
  const uint64_t west = (open << 1) | (openWordOr(j, w - 1, kAll) >> 63);
  const uint64_t east = (open >> 1) | (openWordOr(j, w + 1, kAll) << 63);
  uint64_t frontier = open & ~(up & down & west & east);
  const int32_t cells = cols_ - 64 * w;  // the row's cells in this word
  if (cells < 64) frontier &= (uint64_t{1} << cells) - 1;
  (&openWord(j, w))[1] = frontier;
}

void Lattice::refreshSummary(int32_t j, int32_t w) {
  const int32_t cells = cols_ - 64 * w;
  const uint64_t past = cells < 64 ? kAll << cells : 0;  // bits past the row's end, read open
  const uint64_t open = openWord(j, w);
  const bool frontier = keepsFrontier() && (&openWord(j, w))[1] != 0;
  uint32_t alike = 0;
  if (!frontier && open == kAll) alike = kAlike | kAlikeOpen;
  if (!frontier && open == past) alike = kAlike;
  const size_t at = static_cast<size_t>(j) * rowWords_ + w;
  uint64_t& summary = summary_[at / 32];
  const int shift = static_cast<int>(2 * (at % 32));
  summary = (summary & ~(uint64_t{3} << shift)) | (uint64_t{alike} << shift);
}

}  // namespace maze
