/*
 * Streams the grid to a device as SVG through a TextSink: the header and a floor-coloured
 * rectangle first, then the runs of one look after another, then the end marks over them. The grid
 * is walked again for each look, so no shapes have to be collected in memory. Views that draw
 * rooms are handed to writeRoomSvg before anything is written here.
 */
#include "pictures/BoardSvg.h"

#include <QBuffer>
#include <array>
#include <cstdio>
#include <string>

#include "pictures/EndMarks.h"
#include "pictures/RoomPicture.h"
#include "pictures/TextSink.h"

namespace pictures {

namespace {

// The mask drops alpha, so 0xFF1A2B3C gives #1a2b3c; those seven characters and the terminating
// null exactly fill the array.
std::string hexColour(uint32_t argb) {
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "#%06x", argb & 0xFFFFFFu);
  return text.data();
}

// One group per look, written only when the look occurs, so a puzzle holds no red at all.
void writeLook(TextSink& svg, const MazeView& view, PictureKind kind, Look wanted) {
  bool open = false;
  for (int32_t y = 0; y < view.rows(); ++y) {
    forEachRun(view.cells(), y, kind, [&](int32_t x, int32_t length, Look look) {
      if (look != wanted) return;
      if (!open) {
        svg << "<g fill=\"" << hexColour(view.palette.colourOf(wanted)) << "\">\n";
        open = true;
      }
      svg << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << length
          << "\" height=\"1\"/>\n";
    });
  }
  if (open) svg << "</g>\n";
}

}  // namespace

bool writeSvg(QIODevice& out, const MazeView& view, PictureKind kind, int pitch) {
  if (view.drawsRooms()) return writeRoomSvg(out, view, kind, 2.0 * pitch);
  // Widened to 64 bits so that multiplying by the pitch below cannot overflow an int.
  const int64_t cols = view.cols();
  const int64_t rows = view.rows();
  TextSink svg(out);
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << cols * pitch << "\" height=\""
      << rows * pitch << "\" viewBox=\"0 0 " << cols << " " << rows
      << "\" shape-rendering=\"crispEdges\">\n"
      << "<rect width=\"" << cols << "\" height=\"" << rows << "\" fill=\""
      << hexColour(view.palette.floor) << "\"/>\n";
  // Floor needs no group, as the background rectangle already shows it.
  for (const Look look : {Look::Wall, Look::Red, Look::Tried}) writeLook(svg, view, kind, look);
  writeEndMarksSvg(svg, view);
  svg << "</svg>\n";
  return svg.flush();
}

QByteArray boardSvg(const MazeView& view, PictureKind kind, int pitch) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  writeSvg(buffer, view, kind, pitch);
  return bytes;
}

}  // namespace pictures
