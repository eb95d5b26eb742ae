/*
 * Writes a maze as JSON text piece by piece: first the arrangement, size, number and method, then
 * the centres of the rooms, then passages, ends and route. A room's place in the list of centres
 * is its index, and the later parts refer to rooms by that index alone, so the geometry and the
 * rooms walked must number them alike. The file version sends the same text through an atomic
 * file.
 */
#include "cli/MazeJson.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "cli/Options.h"
#include "maze/Geometry.h"
#include "maze/Shapes.h"
#include "pictures/AtomicFile.h"
#include "pictures/TextSink.h"

namespace cli {

namespace {

// A cell still Growing is not part of the maze yet, so it counts as closed, like a wall.
bool isWay(maze::Cell c) { return c != maze::Cell::Wall && c != maze::Cell::Growing; }

// A coordinate to a ten-thousandth of a room, which tells any two corners apart, without
// trailing zeros: a square maze's centres read 0.5, 1.5, ...
std::string coordinate(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  // The zeros go first and then a point left bare: 0.5000 becomes 0.5 and 12.0000 becomes 12. A
  // tiny negative value that prints as -0.0000 is cut to -0 and written as 0.
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out == "-0" ? "0" : out;
}

// Escapes the quote and the backslash only, so the text must hold no control characters; it must
// not be null either.
std::string quoted(const char* text) {
  std::string out = "\"";
  for (const char* c = text; *c; ++c) {
    if (*c == '"' || *c == '\\') out += '\\';
    out += *c;
  }
  return out + "\"";
}

// The open passages, lower room first, in the order of the rooms that own them; and the route's
// rooms from start to goal, following the red passages.
template <class R>
void writeWays(const R& rooms, int32_t start, int32_t goal, pictures::TextSink& out) {
  out << ",\n \"passages\": [";
  bool first = true;
  for (int32_t index = 0; index < rooms.count(); ++index) {
    const auto room = rooms.roomAt(index);
    if (!isWay(rooms.room(room))) continue;
    // Goes through the edge slots a room owns, not through all its directions as the route does
    // below, so that a passage is not listed again from its other side.
    for (int k = 0; k < rooms.edgeSlots(); ++k) {
      const int d = rooms.edgeDirection(k);
      const auto next = rooms.neighbour(room, d);
      if (!rooms.exists(next) || !isWay(rooms.passage(room, d)) || !isWay(rooms.room(next)))
        continue;
      const int32_t other = rooms.index(next);
      // A room 5 that owns the passage to room 2 writes [2, 5].
      out << (first ? "[" : ", [") + std::to_string(std::min(index, other)) + ", " +
                 std::to_string(std::max(index, other)) + "]";
      first = false;
    }
  }
  // An end that lies on no room is written as -1, and a start of -1 leaves the route empty.
  out << "],\n \"start\": " + std::to_string(start) + ", \"goal\": " + std::to_string(goal) +
             ",\n \"route\": [";
  // A perfect maze's route is a path: at each room one red way leads on that is not the way back.
  if (start >= 0 && rooms.room(rooms.roomAt(start)) == maze::Cell::Route) {
    int32_t at = start;
    int32_t from = -1;
    out << std::to_string(at);
    // The count of rooms bounds the walk, so it ends even if the red passages should form a ring.
    // When start and goal are the same room, the route is that room alone.
    for (int32_t steps = 0; at != goal && steps < rooms.count(); ++steps) {
      const auto room = rooms.roomAt(at);
      int32_t onward = -1;
      // Takes the first red neighbour other than the room just left. On a route 0, 1, 4 the walk
      // stands at 1 with from 0, so 0 is passed over and 4 is next. From the start, from is -1,
      // which no room has.
      for (int d = 0; d < rooms.directions() && onward < 0; ++d) {
        const auto next = rooms.neighbour(room, d);
        if (rooms.exists(next) && rooms.index(next) != from &&
            rooms.passage(room, d) == maze::Cell::Route && rooms.room(next) == maze::Cell::Route)
          onward = rooms.index(next);
      }
      if (onward < 0) break;
      from = at;
      at = onward;
      out << ", " + std::to_string(at);
    }
  }
  out << "]}\n";
}

}  // namespace

bool writeMazeJson(const maze::Run& run, QIODevice& out) {
  const maze::Layout& layout = run.layout();
  const maze::Method* method = run.method();
  const bool square = layout.shape() == maze::Shape::Square;
  // The inset decides which cells of a square grid are rooms. The geometry and SquareRooms below
  // must get the same one, or centres and passages would speak of different rooms.
  const int32_t inset = square && method ? method->ends.inset : 1;
  const maze::Geometry geometry(layout, inset);
  pictures::TextSink w(out);

  w << "{\"shape\": \"" + std::string(square ? "square" : shapeName(layout.shape())) + "\", ";
  if (layout.shape() == maze::Shape::Circle)
    w << "\"rings\": " + std::to_string(layout.across());
  else if (square)
    w << "\"cols\": " + std::to_string(run.grid().cols()) +
             ", \"rows\": " + std::to_string(run.grid().rows());
  else
    w << "\"cols\": " + std::to_string(layout.across()) +
             ", \"rows\": " + std::to_string(layout.down());
  w << ", \"number\": " + std::to_string(run.number()) +
           ", \"method\": " + quoted(method ? method->id : "") +
           ", \"name\": " + quoted(method ? method->name : "") +
           ",\n \"width\": " + coordinate(geometry.width()) +
           ", \"height\": " + coordinate(geometry.height()) + ",\n \"rooms\": [";
  for (int32_t room = 0; room < geometry.count(); ++room) {
    const maze::Vec c = geometry.centre(room);
    w << (room ? ", [" : "[") + coordinate(c.x) + ", " + coordinate(c.y) + "]";
  }
  w << "]";

  const maze::Grid& grid = run.grid();
  // Generic, because each arrangement has its own type of rooms; it turns the ends from grid cells
  // into room indices.
  const auto endsOf = [&](const auto& rooms, maze::Point start, maze::Point goal) {
    const auto indexOf = [&](maze::Point cell) {
      const auto room = rooms.roomOf(cell);
      return rooms.exists(room) ? rooms.index(room) : -1;
    };
    writeWays(rooms, indexOf(start), indexOf(goal), w);
  };
  // The ends the run placed: the maze maker may have chosen other rooms than the corners.
  const maze::Ends ends = run.ends();
  // Without a method a square run has no ends to look up, so passages are written with -1 for both
  // ends.
  if (square) {
    const maze::SquareRooms rooms(grid, inset);
    if (method)
      endsOf(rooms, ends.start, ends.goal);
    else
      writeWays(rooms, -1, -1, w);
  } else {
    maze::withRooms(grid, layout, [&](const auto& rooms) { endsOf(rooms, ends.start, ends.goal); });
  }
  return w.flush();
}

QString writeMazeJsonFile(const maze::Run& run, const QString& path) {
  pictures::AtomicFile file(path);
  if (!file.open()) return file.error();
  // The commit is reached only once the whole text was taken. If the atomic file has no reason of
  // its own, the device's error string is given.
  if (!writeMazeJson(run, file) || !file.commit())
    return file.error().isEmpty() ? file.errorString() : file.error();
  return {};
}

}  // namespace cli
