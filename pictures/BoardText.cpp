/*
 * Writes the grid as text, building each row in one reused buffer before it goes to the TextSink.
 * Marks are laid over the finished row, so a letter replaces whatever its cell showed.
 */
#include "pictures/BoardText.h"

#include <QBuffer>
#include <string>
#include <utility>

#include "pictures/TextSink.h"

namespace pictures {

bool writeText(QIODevice& out, const maze::Grid& grid, PictureKind kind, const maze::Ends* marks) {
  using maze::Cell;
  TextSink text(out);
  // The cell loop and the marks stay below cols(), so the last character remains the newline that
  // ends every row.
  std::string line(static_cast<size_t>(grid.cols()) + 1, '\n');
  for (int32_t y = 0; y < grid.rows(); ++y) {
    const Cell* row = grid.row(y);
    for (int32_t x = 0; x < grid.cols(); ++x) {
      // A null row reads as open cells and comes out as spaces.
      const Cell value = row ? row[x] : Cell::Open;
      line[static_cast<size_t>(x)] = value == Cell::Wall || value == Cell::Growing         ? '#'
                                     : value == Cell::Route && kind == PictureKind::Answer ? '*'
                                                                                           : ' ';
    }
    // Without marks both points are (-1, -1), which match no row. If both ends share a cell, G is
    // written last and stays.
    for (const auto& [letter, at] : {std::pair{'S', marks ? marks->start : maze::Point{-1, -1}},
                                     std::pair{'G', marks ? marks->goal : maze::Point{-1, -1}}})
      if (at.y == y && at.x >= 0 && at.x < grid.cols()) line[static_cast<size_t>(at.x)] = letter;
    text << line;
  }
  return text.flush();
}

QByteArray boardText(const maze::Grid& grid, PictureKind kind) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  writeText(buffer, grid, kind);
  return bytes;
}

}  // namespace pictures
