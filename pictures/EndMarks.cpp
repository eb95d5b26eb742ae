#include "pictures/EndMarks.h"

#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <array>
#include <cstdio>

#include "maze/Ends.h"
#include "pictures/PrintPages.h"
#include "pictures/RoomPicture.h"

namespace pictures {

namespace {

// Dark blue, away from the route's red and the walls' black.
constexpr QRgb kMarkColour = 0xff1a4fa0;
// Of a room one unit across, drawn with thin walls; a cell of a picture of cells is a room with
// a wall of its own width around it, so its letter may be larger than the cell.
constexpr double kRoomLetter = 0.8;
constexpr double kCellLetter = 1.6;

QFont markFont() {
  QFont font = pageFont(12, true);
  // Large, then scaled: text laid out at a tiny size rounds its shape.
  font.setPixelSize(100);
  return font;
}

}  // namespace

std::vector<EndMark> endMarks(const MazeView& view) {
  std::vector<EndMark> marks;
  if (!view.marksEnds || !view.grid || !view.grid->hasCells()) return marks;
  const std::pair<char, maze::Point> ends[] = {{'S', view.ends.start}, {'G', view.ends.goal}};
  if (!view.drawsRooms()) {
    for (const auto& [letter, cell] : ends)
      marks.push_back({letter, QPointF(cell.x + 0.5, cell.y + 0.5), kCellLetter});
    return marks;
  }
  const maze::Geometry geometry = geometryOf(view);
  for (const auto& [letter, cell] : ends) {
    const int32_t room = geometry.roomAtCell(cell);
    if (room < 0) continue;
    const maze::Vec c = geometry.centre(room);
    marks.push_back({letter, QPointF(c.x, c.y), kRoomLetter});
  }
  return marks;
}

void paintEndMarks(QPainter& painter, const MazeView& view, const QTransform& toDevice) {
  const std::vector<EndMark> marks = endMarks(view);
  if (marks.empty()) return;
  const QFont font = markFont();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (const EndMark& mark : marks) {
    QPainterPath letter;
    letter.addText(0, 0, font, QString(QChar::fromLatin1(mark.letter)));
    const QRectF box = letter.boundingRect();
    // Scaled so that the letter's own height is the mark's size, centred on the room.
    const double scale = mark.size / (box.height() > 0 ? box.height() : 1);
    QTransform placed;
    placed.translate(mark.centre.x(), mark.centre.y());
    placed.scale(scale, scale);
    placed.translate(-box.center().x(), -box.center().y());
    const QPainterPath shape = (placed * toDevice).map(letter);
    const double unit = toDevice.map(QLineF(0, 0, mark.size, 0)).length() / mark.size;
    painter.setPen(
        QPen(Qt::white, 0.18 * mark.size * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(kMarkColour));
    painter.drawPath(shape);
  }
  painter.restore();
}

void writeEndMarksSvg(TextSink& svg, const MazeView& view) {
  for (const EndMark& mark : endMarks(view)) {
    std::array<char, 400> text{};
    // A cap height about 0.72 of the font size in the Gothic fonts.
    std::snprintf(text.data(), text.size(),
                  "<text x=\"%.4f\" y=\"%.4f\" font-size=\"%.4f\" font-weight=\"bold\" "
                  "text-anchor=\"middle\" fill=\"#%06x\" stroke=\"#ffffff\" stroke-width=\"%.4f\" "
                  "paint-order=\"stroke\" font-family=\"IPAGothic, sans-serif\">%c</text>\n",
                  mark.centre.x(), mark.centre.y() + mark.size / 2, mark.size / 0.72,
                  kMarkColour & 0xffffffu, 0.18 * mark.size, mark.letter);
    svg << std::string_view(text.data());
  }
}

bool isDoor(const MazeView& view, const maze::Geometry& geometry, int32_t room, int side) {
  if (!view.openings) return false;
  const maze::Point cell = geometry.cellOf(room);
  if (!(cell == view.ends.start) && !(cell == view.ends.goal)) return false;
  return maze::doorSide(geometry, room) == side;
}

}  // namespace pictures
