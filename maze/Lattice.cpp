#include "maze/Lattice.h"

namespace maze {

namespace {

constexpr uint64_t kAll = ~uint64_t{0};

}  // namespace

Lattice::Lattice(Grid& grid, Keeps keeps)
    : grid_(grid),
      cols_((grid.cols() - 3) / 2),
      rows_((grid.rows() - 3) / 2),
      rowWords_((cols_ + 63) / 64),
      keeps_(keeps == Keeps::Frontier && (grid.cols() % 2 == 0 || grid.rows() % 2 == 0)
                 ? Keeps::Open
                 : keeps),
      planeShift_(keeps_ == Keeps::Frontier ? 1 : 0) {
  const size_t words = rows_ > 0 ? static_cast<size_t>(rows_) * rowWords_ : 0;
  words_.assign(words << planeShift_, 0);
  for (int32_t j = 0; j < rows_; ++j) {
    for (int32_t i = 0; i < cols_; ++i)
      if (grid_.at(2 + 2 * i, 2 + 2 * j) == Cell::Open) {
        wordsAt(j, i / 64)[0] |= uint64_t{1} << (i % 64);
        ++open_;
      }
    if (cols_ % 64 != 0) wordsAt(j, rowWords_ - 1)[0] |= kAll << (cols_ % 64);
  }
  if (keeps_ == Keeps::Frontier) {
    summary_.assign((words + 31) / 32, 0);
    for (int32_t j = 0; j < rows_; ++j)
      for (int32_t w = 0; w < rowWords_; ++w) refreshFrontier(j, w);
  }
  grid_.watch(*this);
}

void Lattice::cellWritten(int32_t x, int32_t y, size_t /*index*/, Cell /*before*/, Cell after) {
  if (((x | y) & 1) != 0 || !isLattice({x, y})) return;
  const Point p{x, y};
  uint64_t& open = words_[pairOf(p)];
  const uint64_t mask = uint64_t{1} << bitOf(p);
  const bool wasOpen = open & mask;
  const bool nowOpen = after == Cell::Open;
  if (wasOpen == nowOpen) return;
  open ^= mask;
  open_ += nowOpen ? 1 : -1;
  if (keeps_ != Keeps::Frontier) return;
  const int32_t i = x / 2 - 1;
  const int32_t j = y / 2 - 1;
  const int32_t w = i / 64;
  // The cell and its four neighbours: their words in its row, and its word in the rows beside.
  refreshFrontier(j, w);
  if (i % 64 == 0 && w > 0) refreshFrontier(j, w - 1);
  if (i % 64 == 63 && w + 1 < rowWords_) refreshFrontier(j, w + 1);
  if (j > 0) refreshFrontier(j - 1, w);
  if (j + 1 < rows_) refreshFrontier(j + 1, w);
}

uint64_t Lattice::openWordOr(int32_t j, int32_t w, uint64_t outside) const {
  if (j < 0 || j >= rows_ || w < 0 || w >= rowWords_) return outside;
  return words_[(static_cast<size_t>(j) * rowWords_ + w) << planeShift_];
}

// A word of the frontier at once, each open cell whose four neighbours are not all open, the cells
// beyond the lattice and past a row's end reading open; then the word's summary.
void Lattice::refreshFrontier(int32_t j, int32_t w) {
  const uint64_t open = openWordOr(j, w, kAll);
  const uint64_t up = openWordOr(j - 1, w, kAll);
  const uint64_t down = openWordOr(j + 1, w, kAll);
  const uint64_t west = (open << 1) | (openWordOr(j, w - 1, kAll) >> 63);
  const uint64_t east = (open >> 1) | (openWordOr(j, w + 1, kAll) << 63);
  const int32_t inWord = cols_ - 64 * w;                   // the row's cells in this word
  const uint64_t past = inWord < 64 ? kAll << inWord : 0;  // and the bits after them
  const uint64_t frontier = open & ~(up & down & west & east) & ~past;
  wordsAt(j, w)[1] = frontier;

  uint32_t alike = 0;
  if (frontier == 0 && open == kAll) alike = kAlike | kAlikeOpen;
  if (frontier == 0 && open == past) alike = kAlike;
  const size_t at = static_cast<size_t>(j) * rowWords_ + w;
  uint64_t& summary = summary_[at / 32];
  const auto shift = static_cast<int>(2 * (at % 32));
  summary = (summary & ~(uint64_t{3} << shift)) | (uint64_t{alike} << shift);
}

}  // namespace maze
