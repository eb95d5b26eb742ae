#pragma once

#include <QByteArray>
#include <QIODevice>

#include "maze/Ends.h"
#include "maze/Grid.h"
#include "pictures/Palette.h"

namespace pictures {

// One character per cell, a line per row: '#' wall, ' ' floor, '*' route (the answer only; a
// wall still growing is '#', a tried cell floor); with marks, 'S' and 'G' on the route's ends.
bool writeText(QIODevice& out, const maze::Grid& grid, PictureKind kind,
               const maze::Ends* marks = nullptr);
QByteArray boardText(const maze::Grid& grid, PictureKind kind);

}  // namespace pictures
