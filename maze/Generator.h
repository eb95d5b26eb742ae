#pragma once

#include <cstdint>

#include "maze/Cell.h"
#include "maze/Explain.h"

namespace maze {

// One run of a generation method: an object that owns everything the method keeps between its
// steps (cursor, stack, frontier, sets, walk) and is handed the grid and the random source when
// it is made. start() lays the start pattern; every step() does one unit of the method's work,
// the unit a learner watches, and says whether the maze is finished. The no-wait run is the
// same steps in a loop, so a watched run and an instant one cannot drift apart. note() says what
// the last step did, for the explanation beside the board.
class Generator : public Noted {
 public:
  Generator() = default;
  Generator(const Generator&) = delete;
  Generator& operator=(const Generator&) = delete;
  virtual ~Generator() = default;

  // Lays the start pattern; false, with nothing written, where the grid cannot hold the maze.
  virtual bool start() = 0;
  // One unit of work; true once the maze is finished.
  virtual bool step() = 0;
  // Every step left at once, unshown, the last included; how many. The same writes and draws as
  // those steps one by one: a method may take them in a loop of its own without the call and the
  // bookkeeping around each step, which on 4095x4095 cost more than the steps of the simplest
  // methods themselves.
  virtual int64_t finish() {
    setShown(false);
    int64_t steps = 1;
    while (!step()) ++steps;
    return steps;
  }
  // The cell the method works from, for the window to outline. Read after every step, so it is
  // a plain field rather than one more call.
  Point cursor() const { return cursor_; }

  // Whether each step is shown as it is made. Unshown, a method may leave out what only a watcher
  // needs, as long as the maze comes out the same.
  void setShown(bool shown) { shown_ = shown; }

  // The method's state as the figures its explanation labels.
  virtual Figures figures() const { return {}; }

 protected:
  bool shown() const { return shown_; }

  Point cursor_;

 private:
  bool shown_ = true;
};

}  // namespace maze
