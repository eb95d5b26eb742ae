#pragma once

#include <QImage>

#include "pictures/BoardPainter.h"
#include "pictures/MazeView.h"

namespace pictures {

// The square painted in each cell at a pitch: as on the board, one pixel less than the pitch, so
// that a line of background shows between neighbouring squares. Below four pixels such a line
// would take a third or more of every wall, so small pitches fill the whole cell.
inline int fillFor(int pitch) { return pitch >= 4 ? pitch - 1 : pitch; }

// The grid at pitch pixels per cell, exactly cols x pitch by rows x pitch pixels, in an 8-bit
// image whose colour table holds the looks in Look's order. At the board's pitch its pixels
// are those of the board's picture over the grid. Rooms drawn as shapes (MazeView::drawsRooms)
// come at two pitches a room, in colour, walls as lines. A null image when the memory cannot be
// had.
QImage boardImage(const MazeView& view, PictureKind kind, int pitch = BoardLayout::kPitch);

}  // namespace pictures
