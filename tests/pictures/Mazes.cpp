#include "tests/pictures/Mazes.h"

#include <QRegularExpression>
#include <cmath>
#include <sstream>

#include "maze/Geometry.h"
#include "pictures/RoomPicture.h"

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

std::unique_ptr<maze::Run> finishedRooms(const maze::Layout& layout, const char* method,
                                         uint64_t number) {
  auto run = std::make_unique<maze::Run>();
  run->setRecording(false);
  run->setAnimated(false);
  run->layOut(layout);
  if (!run->start(*maze::methodNamed(method), number)) ADD_FAILURE() << method << " did not start";
  run->end();
  return run;
}

std::string roomFault(const QImage& image, const pictures::MazeView& view, PictureKind kind,
                      int* sides) {
  using pictures::Look;
  const maze::Geometry geometry = pictures::geometryOf(view);
  const pictures::RoomFrame frame = pictures::fitFrame(geometry, image.width(), image.height());
  const pictures::Palette& palette = view.palette;
  const auto lookAt = [&](maze::Point cell) {
    return pictures::lookOf(view.cells().at(cell), kind);
  };
  const auto pixelAt = [&](maze::Vec v) {
    return image.pixel(static_cast<int>(std::floor(frame.x(v.x))),
                       static_cast<int>(std::floor(frame.y(v.y)))) |
           0xFF000000u;
  };
  std::ostringstream why;
  why << std::hex;
  int checked = 0;
  for (int32_t room = 0; room < geometry.count(); ++room) {
    const Look look = lookAt(geometry.cellOf(room));
    const uint32_t middle = pixelAt(geometry.centre(room));
    if (middle != palette.colourOf(look)) {
      why << "room " << std::dec << room << " shows " << std::hex << middle << ", not "
          << palette.colourOf(look);
      return why.str();
    }
    for (const maze::Side& side : geometry.sides(room)) {
      if (side.neighbour >= 0 && side.neighbour < room) continue;
      maze::Vec mid{(side.a.x + side.b.x) / 2, (side.a.y + side.b.y) / 2};
      if (side.arc) {
        // The arc's middle lies beyond the chord's, at the arc's radius.
        const maze::Vec c = geometry.circleCentre();
        const double radius = std::hypot(side.a.x - c.x, side.a.y - c.y);
        const double out = std::hypot(mid.x - c.x, mid.y - c.y);
        mid = {c.x + (mid.x - c.x) * radius / out, c.y + (mid.y - c.y) * radius / out};
      }
      const Look passage = side.neighbour < 0 ? Look::Wall : lookAt(side.passage);
      Look want = passage;
      if (passage == Look::Floor) {
        const Look other = lookAt(geometry.cellOf(side.neighbour));
        if (other != look) continue;  // the edge between two colours
        want = look;
      }
      const uint32_t shown = pixelAt(mid);
      ++checked;
      if (shown != palette.colourOf(want)) {
        why << "side of room " << std::dec << room << " towards " << side.neighbour << " shows "
            << std::hex << shown << ", not " << palette.colourOf(want);
        return why.str();
      }
    }
  }
  if (sides) *sides = checked;
  return "";
}
