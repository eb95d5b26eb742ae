#pragma once

#include <QByteArray>
#include <QIODevice>

#include "pictures/BoardPainter.h"
#include "pictures/MazeView.h"

namespace pictures {

// The grid as SVG text: a viewBox one unit per cell, a background, and one rectangle per
// horizontal run of wall (and, in the answer, of red and of tried cells), with crisp edges at
// any scale. Its width and height are the grid at pitch pixels per cell. The same maze gives the
// same bytes. Squares touch: the board's line of background between them is left out, so the
// drawing equals the board image at the pitches that fill whole cells. Rooms drawn as shapes
// (MazeView::drawsRooms) come as paths in room units, two pitches a room.
bool writeSvg(QIODevice& out, const MazeView& view, PictureKind kind,
              int pitch = BoardLayout::kPitch);
QByteArray boardSvg(const MazeView& view, PictureKind kind, int pitch = BoardLayout::kPitch);

}  // namespace pictures
