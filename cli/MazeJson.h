#pragma once

#include <QIODevice>
#include <QString>

#include "maze/Run.h"

namespace cli {

// The finished maze on the run as a graph, for programs that read mazes rather than look at
// them: its arrangement, size, number and method; every room by its centre in the plane of its
// picture (maze::Geometry, in room units, y down); the open passages as pairs of room indices;
// the route's ends and the route itself as the rooms along it. README.md, "The maze as a
// graph", gives the schema. A square maze's rooms are those of its method's lattice.
//
// Written to the device as it is made, so that a maze of millions of rooms needs no copy of its
// text; false when the device would not take it.
bool writeMazeJson(const maze::Run& run, QIODevice& out);

// Writes it to the file whole or not at all. Empty when written, otherwise the reason.
QString writeMazeJsonFile(const maze::Run& run, const QString& path);

}  // namespace cli
