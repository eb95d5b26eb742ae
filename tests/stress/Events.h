#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "maze/Layout.h"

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
  Speed,
  Resize,
  Reopen,
  Shape,  // the board's menu: another arrangement of rooms
  Start,  // the board's menu: a method of the table, by its row, whatever the arrangement
};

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
  int a = 0;  // speed position, new board width, shape choice or method row
  int b = 0;  // new board height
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
// arrangement of rooms, and a method of the table started whether or not it works on it.
class EventGenerator {
 public:
  explicit EventGenerator(Entropy& entropy, BoardLimit limit = {})
      : entropy_(entropy), limit_(limit) {}
  Event next();

 private:
  int speedPosition();
  int boardSide(int max);
  int shapeChoice();

  Entropy& entropy_;
  BoardLimit limit_;
  int pendingTicks_ = 0;
};
