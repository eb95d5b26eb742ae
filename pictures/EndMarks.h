#pragma once

#include <QPainter>
#include <QPointF>
#include <QTransform>
#include <vector>

#include "pictures/MazeView.h"
#include "pictures/TextSink.h"

namespace pictures {

// The letters S and G on the rooms where the route starts and ends, for a maze whose maker chose
// the ends or asked for doors: the reader of a printed puzzle must see where to begin.
struct EndMark {
  char letter = 'S';  // 'S' or 'G'
  QPointF centre;     // in the picture's plane: cells for a picture of cells, else room units
  double size = 0;    // the letter's height in the same units
};
std::vector<EndMark> endMarks(const MazeView& view);

// The marks through a transform from the plane to the painter's coordinates: dark letters with a
// light rim, so that they read over walls and route alike.
void paintEndMarks(QPainter& painter, const MazeView& view, const QTransform& toDevice);

// The marks as SVG text in the plane's units.
void writeEndMarksSvg(TextSink& svg, const MazeView& view);

// Whether the room's side is the door the maze maker asked for beside an end.
bool isDoor(const MazeView& view, const maze::Geometry& geometry, int32_t room, int side);

}  // namespace pictures
