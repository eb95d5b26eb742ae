#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "maze/Cell.h"

namespace maze {

// What a learner is told about a method beside the board: its rule as a few lines of
// pseudo-code, a sentence for each kind of step it takes, the figures of its state and what each
// colour means while it runs. The texts live beside the method that they explain; they are the
// program's own Japanese, marked for translation.
//
// A sentence names rooms and a way with placeholders, filled as it is shown: %1 the room the step
// worked from, %2 the room it reached, %3 the way from the first to the second.
struct Saying {
  const char* text = "";
  // Shown as a mark on the timeline: a step a learner would look for (a walk joined, a wall
  // thrown away), never the common one.
  const char* mark = nullptr;
};

// What the board's colours stand for; Cursor is the outline around the cell the method works
// from.
enum class Swatch : uint8_t { Open, Wall, Growing, Route, Tried, Cursor };

struct LegendRow {
  Swatch swatch = Swatch::Open;
  const char* text = "";
};

struct Explanation {
  std::span<const char* const> code;
  // The first is what the start pattern did.
  std::span<const Saying> sayings;
  // The labels of the figures the method's figures() gives, in order.
  std::span<const char* const> figures;
  std::span<const LegendRow> legend;
};

// What the last step did, for the sentence and the lit line: which line of the pseudo-code it
// ended on, which sentence says it, and the rooms (cells on the square board) it names.
struct StepNote {
  int8_t line = -1;    // -1: none lit
  int8_t saying = -1;  // -1: nothing to say
  int8_t way = -1;     // a square direction (kUp, kDown, kLeft, kRight), -1 for none
  Point from;
  Point to;
  bool operator==(const StepNote&) const = default;
};

inline constexpr size_t kMaxFigures = 4;
using Figures = std::array<int64_t, kMaxFigures>;

// What a generator's or a solver's last step did, kept as plain fields written by every step, so
// that a run nobody watches pays a few stores for them and nothing more.
class Noted {
 public:
  const StepNote& note() const { return note_; }

 protected:
  void say(int line, int saying, Point from, Point to = {}, int way = -1) {
    note_ = {static_cast<int8_t>(line), static_cast<int8_t>(saying), static_cast<int8_t>(way), from,
             to};
  }

  StepNote note_;
};

}  // namespace maze
