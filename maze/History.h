#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "maze/Cell.h"

namespace maze {

// What the next step of a run does: nothing (no run, or a finished one), one unit of the
// generation method's work, one dead end opened into a loop, or the route search.
enum class Phase : uint8_t { Idle, Generating, Solving, Braiding };

// Where a run stands between two steps: its phase, its cursor and the goal of its route.
struct RunState {
  Phase phase = Phase::Idle;
  Point cursor;
  Point goal;
  bool operator==(const RunState&) const = default;
};

// What each step of a run changed after its start pattern, so that the run can be stepped back
// to any earlier step and forward again exactly. Only net changes are kept: a cell written many
// times within one step (the search's dead ends, an abandoned wall) is one entry, and a cell that
// ends the step as it began is none. A step is recorded as a phase.
class History {
 public:
  struct Write {
    uint32_t index;
    Cell before;
    Cell after;
    bool operator==(const Write&) const = default;
  };

  // Forgets the run and gives its memory back.
  void clear();

  // Recording a phase run live, which happens only at the end of the history.
  void begin(const RunState& before);
  void noteWrite(uint32_t index, Cell before) { writes_.push_back({index, before, Cell::Open}); }
  void end(const Cell* cells, size_t cellCount, const RunState& after);

  size_t phases() const { return phases_.size(); }
  // How many recorded phases the cells now show; below phases() after stepping back.
  size_t position() const { return position_; }
  bool atEnd() const { return position_ == phases_.size(); }

  // The phase that stepping back undoes, or forward redoes, and where the run then stands.
  std::span<const Write> writesOf(size_t phase) const;
  RunState stateBefore(size_t phase) const { return state(phase); }
  RunState stateAfter(size_t phase) const { return state(phase + 1); }
  void moved(size_t position) { position_ = position; }

  size_t writes() const { return writes_.size(); }
  size_t bytes() const;

 private:
  static constexpr size_t kFewWrites = 8;

  // A random walk takes millions of phases that write nothing and only move the cursor, so a
  // phase is kept in 8 bytes: the low half of where its writes end, and the cursor before it.
  // Anything else of a run's state changes a few times a run at most; it goes in a key.
  struct PhaseRecord {
    uint32_t end;  // its writes are writes_[previous end, end), with the high half from its key
    uint16_t x, y;
  };
  // From its phase on, until the next key: the state but for the cursor, and the high half of
  // the phases' ends. Its phase has the whole state, cursor included.
  struct Key {
    size_t phase = 0;
    RunState state;
    uint32_t endHigh = 0;
  };
  static bool cursorFits(const RunState& s) {
    return s.cursor.x >= 0 && s.cursor.y >= 0 && s.cursor.x <= UINT16_MAX &&
           s.cursor.y <= UINT16_MAX;
  }
  // Where the run stood before the phase; after the newest one for phases().
  RunState state(size_t phase) const;
  const Key& keyOf(size_t phase) const;
  size_t endOf(size_t phase) const;

  std::vector<Write> writes_;
  // In blocks: growing by millions of phases copies none of them, and a run after it reuses the
  // blocks instead of asking the system for fresh pages.
  std::deque<PhaseRecord> phases_;
  std::vector<Key> keys_;
  RunState last_;             // after the newest phase
  size_t recordingFrom_ = 0;  // where the phase being recorded began in writes_
  size_t position_ = 0;
  std::vector<uint64_t> seen_;  // scratch for merging a phase's writes, one bit per cell
};

}  // namespace maze
