#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "maze/Layout.h"
#include "maze/Puzzle.h"

// Where the random user comes from: a seeded sequence for the stress test, the fuzzer's bytes for
// the fuzz target. Both decode through the same generator, so a byte string and a seed describe
// the same kind of session.
class Entropy {
 public:
  virtual ~Entropy() = default;
  // Uniform-ish in 0 .. n-1 (n >= 1).
  virtual uint32_t below(uint32_t n) = 0;
  virtual bool exhausted() const = 0;
};

class SeededEntropy final : public Entropy {
 public:
  explicit SeededEntropy(uint64_t seed) : engine_(seed) {}
  uint32_t below(uint32_t n) override;
  bool exhausted() const override { return false; }

 private:
  std::mt19937_64 engine_;
};

// Reads as few bytes as n needs; once the bytes run out every draw gives 0.
class ByteEntropy final : public Entropy {
 public:
  ByteEntropy(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint32_t below(uint32_t n) override;
  bool exhausted() const override { return pos_ >= size_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

enum class EventKind : uint8_t {
  Tick,
  ClickBou,
  ClickAna,
  ClickKabe,
  Speed,  // the pace of the ticks to come; with `b` set, the speed bar, which also ends a run
          // at no-wait
  Resize,
  Reopen,
  Shape,     // the board's menu: another arrangement of rooms
  Start,     // the board's menu: a method of the table, by its row, whatever the arrangement
  Numbered,  // N: a method of the table, by its row, with the maze number typed
  Pause,     // Space
  Forward,   // the right arrow
  Back,      // the left arrow
  Home,
  End,
  Replay,   // R
  Watch,    // S: the watched search on or off
  Seek,     // the timeline: `a` in 0 .. kSeekSpan across the recorded steps, or beyond either end
  Solver,   // 解き方: a row of the solver table, or -1 for the default
  Puzzle,   // loops, ends and doors for the mazes to come
  Explain,  // E: the explanation beside the board shown or hidden
};

// A timeline's width in steps of the handle: a seek to `a` goes to a * (recorded steps) /
// kSeekSpan.
inline constexpr int kSeekSpan = 1024;

// The arrangements the board's menu offers, as a session picks them: the masks are a fixed one,
// and one made afresh for every size of the board as a picture or a text is.
enum class ShapeChoice : uint8_t { Square, Hex, Triangle, Circle, FixedMask, FittedMask };
inline constexpr int kShapeChoices = 6;
// The arrangement a choice lays the board out in.
inline maze::Shape shapeOf(ShapeChoice choice) {
  switch (choice) {
    case ShapeChoice::Square: return maze::Shape::Square;
    case ShapeChoice::Hex: return maze::Shape::Hex;
    case ShapeChoice::Triangle: return maze::Shape::Triangle;
    case ShapeChoice::Circle: return maze::Shape::Circle;
    case ShapeChoice::FixedMask:
    case ShapeChoice::FittedMask: break;
  }
  return maze::Shape::Masked;
}

// One thing the user does, or one tick of the step timer.
struct Event {
  EventKind kind = EventKind::Tick;
  int a = 0;  // speed position, new board width, shape choice, method or solver row, seek place
  int b = 0;  // new board height; for a speed, whether it is the bar
  uint64_t number = 0;           // the maze number typed, when `b` says the text is one
  std::string typed{};           // as typed into N's dialog
  maze::PuzzleOptions puzzle{};  // what the mazes to come are made with
};

std::string describe(const Event& event);

// The largest board a resize asks for, reached rarely. Most boards stay within a full-HD screen,
// or within the limit where it is smaller.
struct BoardLimit {
  int width = 7680;
  int height = 4320;
};

// Turns entropy into a plausible session: mostly timer ticks (often in bursts, so runs at the
// normal speeds get to finish), clicks, speed changes in and out of range and resizes biased
// towards the 10- and 70-pixel edges, with boards of the limit's size rare; now and then another
// arrangement of rooms, and a method of the table started whether or not it works on it. The
// run's own controls come in among them: pausing, stepping forward and back (held, so that they
// repeat), Home, End, replaying, maze numbers, the watched search, the timeline, and the
// solver, loops, ends and doors for the mazes to come. Each event takes one draw to pick; its
// details take a few more.
class EventGenerator {
 public:
  explicit EventGenerator(Entropy& entropy, BoardLimit limit = {})
      : entropy_(entropy), limit_(limit) {}
  Event next();

 private:
  int speedPosition();
  int boardSide(int max);
  int shapeChoice();
  int methodRow();
  Event numbered();
  int seekPlace();
  maze::PuzzleOptions puzzle();
  Event resize();

  Entropy& entropy_;
  BoardLimit limit_;
  // A key held down, or ticks in a burst: the event that repeats, and how many times more.
  Event repeated_;
  int repeats_ = 0;
};
