#include "maze/Rooms.h"

namespace maze {

void SquareRooms::fill(StartPattern pattern) {
  Grid& grid = *writable_;
  if (pattern != StartPattern::RoomsOpen) {
    grid.fillRing(Cell::Wall, pattern == StartPattern::OpenField ? Cell::Open : Cell::Wall);
    return;
  }
  // The rooms open: the cells odd both ways.
  const auto width = static_cast<size_t>(std::max(grid.cols(), 0));
  const std::vector<Cell> walls(width, Cell::Wall);
  std::vector<Cell> rooms(width, Cell::Wall);
  for (size_t x = 1; x < width; x += 2) rooms[x] = Cell::Open;
  for (int32_t y = 0; y < grid.rows(); ++y) grid.setRow(y, (y & 1 ? rooms : walls).data());
}

}  // namespace maze
