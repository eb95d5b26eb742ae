#pragma once

#include <memory>

#include "maze/Generator.h"
#include "maze/Grid.h"
#include "maze/Random.h"
#include "maze/Rooms.h"

namespace maze {

// The maze as a method that carves or walls rooms sees it: its arrangement of rooms, the random
// source, the cursor, and the word that the maze is done. A method is a plain class with its own
// state, begin(m) for its first draws and advance(m) for one unit of its work; RoomGenerator runs
// it from its start pattern.
template <Arrangement R>
class RoomMaze {
 public:
  using Room = typename R::Room;

  RoomMaze(Grid& grid, Random& random) : rooms(grid), grid_(grid), random_(random) {}

  Grid& grid() { return grid_; }
  bool shown() const { return shown_; }
  int32_t draw(int32_t n) { return random_.next(n); }
  Room randomRoom() { return rooms.randomRoom(random_); }
  Exits exits(Room from, Cell value) const { return exitsOf(rooms, from, value); }
  // The room a method grows from: drawn at random, written as value, the cursor on it.
  Room startRoom(Cell value) {
    const Room first = randomRoom();
    rooms.setRoom(first, value);
    cursorTo(first);
    return first;
  }
  // A direction drawn from all of them, drawn again until a room lies that way: uniform over the
  // neighbours the room has.
  int randomWay(Room from) {
    int d = 0;
    do d = draw(rooms.directions());
    while (!rooms.exists(rooms.neighbour(from, d)));
    return d;
  }

  Point cursor() const { return cursor_; }
  void cursorTo(Room room) { cursor_ = rooms.cellOf(room); }
  void cursorAt(Point cell) { cursor_ = cell; }
  void finish() { done_ = true; }
  bool done() const { return done_; }
  void setShown(bool shown) { shown_ = shown; }

  R rooms;

 private:
  Grid& grid_;
  Random& random_;
  Point cursor_;
  bool done_ = false;
  bool shown_ = true;
};

// One run of a room method on an arrangement: the start and the finish every such method shares.
template <Arrangement R, class Method>
class RoomGenerator final : public Generator {
 public:
  RoomGenerator(Grid& grid, Random& random, StartPattern pattern)
      : maze_(grid, random), pattern_(pattern) {}

  bool start() override {
    if (!maze_.grid().canHoldMaze()) return false;
    maze_.setShown(shown());
    maze_.rooms.fill(pattern_);
    method_.begin(maze_);
    cursor_ = maze_.cursor();
    return true;
  }

  // Flattened: a step of a walk is a few draws and reads, and a call into the method's advance
  // with its own prologue would cost as much again.
  [[gnu::flatten]] bool step() override {
    maze_.setShown(shown());
    method_.advance(maze_);
    cursor_ = maze_.cursor();
    return maze_.done();
  }

 private:
  RoomMaze<R> maze_;
  StartPattern pattern_;
  Method method_;
};

// The method on the arrangement of rooms its grid is laid out in: squares, so far.
template <template <class> class M>
std::unique_ptr<Generator> onRooms(Grid& grid, Random& random, StartPattern pattern) {
  return std::make_unique<RoomGenerator<SquareRooms, M<SquareRooms>>>(grid, random, pattern);
}

// A method that needs rows and columns of square rooms.
template <class M>
std::unique_ptr<Generator> onSquares(Grid& grid, Random& random, StartPattern pattern) {
  return std::make_unique<RoomGenerator<SquareRooms, M>>(grid, random, pattern);
}

}  // namespace maze
