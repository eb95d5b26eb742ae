#pragma once

#include <memory>
#include <type_traits>

#include "maze/Explain.h"
#include "maze/Generator.h"
#include "maze/Grid.h"
#include "maze/Layout.h"
#include "maze/Random.h"
#include "maze/Rooms.h"
#include "maze/Shapes.h"

namespace maze {

// The maze as a method that carves or walls rooms sees it: its arrangement of rooms, the random
// source, the cursor, and the word that the maze is done. A method is a plain class with its own
// state, begin(m) for its first draws and advance(m) for one unit of its work; RoomGenerator runs
// it from its start pattern. Both end by saying what they did, for the explanation beside the
// board; a method may give its figures as figures(m).
template <Arrangement R>
class RoomMaze {
 public:
  using Room = typename R::Room;
  // Whether the arrangement's directions are the square board's, whose ways the sentences name.
  static constexpr bool kSquareWays =
      std::is_same_v<R, SquareRooms> || std::is_same_v<R, MaskedRooms>;

  // Steps say what they did straight into note, the generator's own: nothing is copied after a
  // step.
  RoomMaze(Grid& grid, const Layout& layout, Random& random, StepNote& note)
      : rooms(grid, layout), grid_(grid), random_(random), note_(note) {}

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
  // A direction drawn from all of them, drawn again until a room lies that way, unless the
  // arrangement draws its own: uniform over the neighbours the room has.
  int randomWay(Room from) {
    if constexpr (requires { rooms.randomWay(from, random_); })
      return rooms.randomWay(from, random_);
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

  // What the step did: the line of the method's pseudo-code it ended on, its sentence, and the
  // rooms it names by their cells. Said by every step whose sentence the timeline marks, and by
  // the last.
  void say(int line, int saying, Room from) { sayAt(line, saying, rooms.cellOf(from)); }
  // From a room to its neighbour the way d: the way is named only on square rooms.
  void say(int line, int saying, Room from, Room to, int d) {
    sayAt(line, saying, rooms.cellOf(from), rooms.cellOf(to), kSquareWays ? d : -1);
  }
  // The same for a step whose sentence the timeline does not mark: only a shown step keeps it (an
  // unshown one says nothing). A walk takes millions of such steps, and unwatched the note would
  // cost a tenth of each; it is written out of line, so that the step keeps its registers for the
  // walk.
  void sayShown(int line, int saying, Room from) {
    if (shown_) [[unlikely]]
      sayFor(line, saying, from);
  }
  void sayShown(int line, int saying, Room from, Room to, int d) {
    if (shown_) [[unlikely]]
      sayFor(line, saying, from, to, d);
  }

  R rooms;

 private:
  void sayAt(int line, int saying, Point from, Point to = {}, int way = -1) {
    note_ = {static_cast<int8_t>(line), static_cast<int8_t>(saying), static_cast<int8_t>(way), from,
             to};
  }
  [[gnu::noinline, gnu::cold]] void sayFor(int line, int saying, Room from) {
    say(line, saying, from);
  }
  [[gnu::noinline, gnu::cold]] void sayFor(int line, int saying, Room from, Room to, int d) {
    say(line, saying, from, to, d);
  }

  Grid& grid_;
  Random& random_;
  Point cursor_;
  StepNote& note_;
  bool done_ = false;
  bool shown_ = true;
};

// One run of a room method on an arrangement: the start and the finish every such method shares.
template <Arrangement R, class Method>
class RoomGenerator final : public Generator {
 public:
  RoomGenerator(Grid& grid, const Layout& layout, Random& random, StartPattern pattern)
      : maze_(grid, layout, random, note_), pattern_(pattern) {}

  // The square board keeps its least size; every other arrangement needs two rooms at least,
  // the methods that shuffle the walls between them needing one wall.
  bool start() override {
    if constexpr (std::is_same_v<R, SquareRooms>) {
      if (!maze_.grid().canHoldMaze()) return false;
    } else if (!maze_.grid().hasCells() || maze_.rooms.count() < 2) {
      return false;
    }
    maze_.setShown(shown());
    maze_.rooms.fill(pattern_);
    method_.begin(maze_);
    cursor_ = maze_.cursor();
    return true;
  }

  Figures figures() const override {
    if constexpr (requires { method_.figures(maze_); })
      return method_.figures(maze_);
    else
      return {};
  }

  // Flattened: a step of a walk is a few draws and reads, and a call into the method's advance
  // with its own prologue would cost as much again.
  [[gnu::flatten]] bool step() override {
    maze_.setShown(shown());
    // Unshown, a step keeps a note only where it says one: none is left over from the step before.
    if (!shown()) note_.saying = -1;
    method_.advance(maze_);
    cursor_ = maze_.cursor();
    return maze_.done();
  }

  // The steps in a loop here, the method's advance inlined into it; a method that can take the
  // rest of its work in a tighter loop of its own, with the same writes and draws, says how many
  // steps that was (rest).
  [[gnu::flatten]] int64_t finish() override {
    setShown(false);
    maze_.setShown(false);
    int64_t steps = 0;
    if constexpr (requires { method_.rest(maze_); }) {
      steps = method_.rest(maze_);
    } else {
      do {
        note_.saying = -1;
        method_.advance(maze_);
        ++steps;
      } while (!maze_.done());
    }
    cursor_ = maze_.cursor();
    return steps;
  }

 private:
  RoomMaze<R> maze_;
  StartPattern pattern_;
  Method method_;
};

// The method on the arrangement of rooms the layout gives.
template <template <class> class M>
std::unique_ptr<Generator> onRooms(Grid& grid, Random& random, const Layout& layout,
                                   StartPattern pattern) {
  switch (layout.shape()) {
    case Shape::Hex:
      return std::make_unique<RoomGenerator<HexRooms, M<HexRooms>>>(grid, layout, random, pattern);
    case Shape::Triangle:
      return std::make_unique<RoomGenerator<TriangleRooms, M<TriangleRooms>>>(grid, layout, random,
                                                                              pattern);
    case Shape::Circle:
      return std::make_unique<RoomGenerator<CircleRooms, M<CircleRooms>>>(grid, layout, random,
                                                                          pattern);
    case Shape::Masked:
      return std::make_unique<RoomGenerator<MaskedRooms, M<MaskedRooms>>>(grid, layout, random,
                                                                          pattern);
    case Shape::Square: break;
  }
  return std::make_unique<RoomGenerator<SquareRooms, M<SquareRooms>>>(grid, layout, random,
                                                                      pattern);
}

// A method that needs rows and columns of square rooms: it runs on square layouts only.
template <class M>
std::unique_ptr<Generator> onSquares(Grid& grid, Random& random, const Layout& layout,
                                     StartPattern pattern) {
  return std::make_unique<RoomGenerator<SquareRooms, M>>(grid, layout, random, pattern);
}

}  // namespace maze
