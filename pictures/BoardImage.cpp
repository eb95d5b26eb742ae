#include "pictures/BoardImage.h"

#include <QPainter>
#include <cstring>
#include <limits>
#include <vector>

#include "pictures/EndMarks.h"
#include "pictures/RoomPicture.h"

namespace pictures {

QImage boardImage(const MazeView& view, PictureKind kind, int pitch) {
  if (pitch < 1 || view.cols() < 1 || view.rows() < 1) return {};
  // A room and the wall beside it take two cells.
  if (view.drawsRooms()) return roomImage(view, kind, 2.0 * pitch);
  const int64_t width = int64_t{view.cols()} * pitch;
  const int64_t height = int64_t{view.rows()} * pitch;
  if (width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max())
    return {};
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_Indexed8);
  if (image.isNull()) return {};
  QList<QRgb> table;
  for (int look = 0; look < kLooks; ++look)
    table.push_back(view.palette.colourOf(static_cast<Look>(look)));
  image.setColorTable(table);

  const int fill = fillFor(pitch);
  // Every pixel row of a cell row is one of two lines: the squares, or the background below them.
  std::vector<uchar> squares(static_cast<size_t>(width), static_cast<uchar>(Look::Floor));
  for (int32_t y = 0; y < view.rows(); ++y) {
    forEachRun(view.cells(), y, kind, [&](int32_t x, int32_t length, Look look) {
      if (look == Look::Floor) {
        std::memset(&squares[static_cast<size_t>(x) * pitch], static_cast<int>(Look::Floor),
                    static_cast<size_t>(length) * pitch);
        return;
      }
      for (int32_t i = x; i < x + length; ++i) {
        uchar* cell = &squares[static_cast<size_t>(i) * pitch];
        std::memset(cell, static_cast<int>(look), static_cast<size_t>(fill));
        std::memset(cell + fill, static_cast<int>(Look::Floor), static_cast<size_t>(pitch - fill));
      }
    });
    const int top = y * pitch;
    for (int line = 0; line < pitch; ++line) {
      uchar* out = image.scanLine(top + line);
      if (line < fill)
        std::memcpy(out, squares.data(), squares.size());
      else
        std::memset(out, static_cast<int>(Look::Floor), squares.size());
    }
  }
  if (!view.marksEnds) return image;
  // A painter takes no indexed image; the marks are few, on a maze made to print.
  QImage marked = image.convertToFormat(QImage::Format_RGB32);
  if (marked.isNull()) return {};
  QPainter painter(&marked);
  paintEndMarks(painter, view, QTransform::fromScale(pitch, pitch));
  return marked;
}

}  // namespace pictures
