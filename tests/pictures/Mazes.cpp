#include "tests/pictures/Mazes.h"

#include <QRegularExpression>
#include <sstream>

using pictures::PictureKind;

std::unique_ptr<PaintedRun> finishedMaze(const maze::Method& method, int32_t cols, int32_t rows,
                                         uint64_t number) {
  auto painted = paintedGrid(cols, rows);
  painted->run.setAnimated(false);
  painted->run.start(method, number);
  painted->run.end();
  painted->painter.flush();
  return painted;
}

uint32_t expectedColour(const maze::Grid& grid, int32_t x, int32_t y, PictureKind kind) {
  using maze::Cell;
  const Cell v = grid.at(x, y);
  const pictures::Palette c;
  if (kind == PictureKind::Puzzle) return v == Cell::Wall || v == Cell::Growing ? c.wall : c.floor;
  switch (v) {
    case Cell::Wall: return c.wall;
    case Cell::Route:
    case Cell::Growing: return c.red;
    case Cell::Tried: return c.tried;
    case Cell::Open: break;
  }
  return c.floor;
}

std::string pictureFault(const QImage& image, const maze::Grid& grid, PictureKind kind, int pitch,
                         int fill) {
  std::ostringstream why;
  if (image.width() != grid.cols() * pitch || image.height() != grid.rows() * pitch) {
    why << "size " << image.width() << "x" << image.height();
    return why.str();
  }
  const uint32_t background = pictures::Palette{}.floor;
  for (int py = 0; py < image.height(); ++py) {
    for (int px = 0; px < image.width(); ++px) {
      const bool square = px % pitch < fill && py % pitch < fill;
      const uint32_t want =
          square ? expectedColour(grid, px / pitch, py / pitch, kind) : background;
      const uint32_t got = image.pixel(px, py) | 0xFF000000u;
      if (got != want) {
        why << "pixel (" << px << "," << py << ") is " << std::hex << got << ", not " << want;
        return why.str();
      }
    }
  }
  return "";
}

std::string boardFault(const QImage& image, const pictures::Bitmap& board,
                       const pictures::BoardLayout& layout, bool routeOpen) {
  const pictures::Palette c;
  for (int py = 0; py < image.height(); ++py) {
    for (int px = 0; px < image.width(); ++px) {
      uint32_t want = board.pixel(layout.originX + px, layout.originY + py);
      if (routeOpen && want == c.red) want = c.floor;
      if ((image.pixel(px, py) | 0xFF000000u) != want)
        return "pixel (" + std::to_string(px) + "," + std::to_string(py) + ")";
    }
  }
  return "";
}

int pdfPageCount(const QByteArray& pdf) {
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page\\b"));
  int pages = 0;
  for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++pages;
  return pages;
}
