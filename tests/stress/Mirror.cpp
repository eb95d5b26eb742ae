/*
 * Replays a run in step with the board's and compares the two by hashes, so that a long history
 * costs two numbers a step rather than a copy of the grid. Control enters at follow after each
 * event: a serial it has not seen goes through restart, then the fresh run steps until it has
 * taken as many steps as the board's history holds, and keep records both prints after each. The
 * board's own print, kept current by its grid's writes, is then looked up against the record at
 * the position the board stands at. watch has to come first, since follow ignores a run on another
 * grid.
 */
#include "tests/stress/Mirror.h"

#include <algorithm>

using maze::Cell;
using maze::Grid;
using maze::Run;

namespace {

// SplitMix64's finaliser: every bit of the input stirs every bit of the output.
uint64_t mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// Each coordinate goes through uint32_t first, because a negative y widened directly would fill
// the upper half with ones and wipe out x.
uint64_t pointBits(maze::Point p) {
  return uint64_t{static_cast<uint32_t>(p.x)} << 32 | static_cast<uint32_t>(p.y);
}

std::string step(size_t index) { return "step " + std::to_string(index); }

}  // namespace

// The cell's value takes the low three bits and the index the rest, so a value of 2 at index 5 is
// mixed as 5 * 8 + 2 = 42. Values must stay below 8 or they would run into the index.
uint64_t CellPrint::of(size_t index, Cell cell) {
  return cell == Cell::Open ? 0 : mix(uint64_t{index} << 3 | static_cast<uint64_t>(cell));
}

// XOR does not depend on order, so this sum over the grid equals what cellWritten reaches by
// taking out each old cell and putting in the new one.
void CellPrint::recount(const Grid& grid) {
  value_ = 0;
  for (size_t i = 0; i < grid.size(); ++i) value_ ^= of(i, grid.at(i));
}

uint32_t statePrint(const maze::RunState& state) {
  uint64_t h = mix(static_cast<uint64_t>(state.phase));
  h = mix(h ^ pointBits(state.cursor));
  // The goal means something once the ends are placed; until then a run keeps whatever the
  // grid's last run left there, which nothing shows.
  if (state.phase == maze::Phase::Solving || state.phase == maze::Phase::Idle)
    h = mix(h ^ pointBits(state.goal));
  return static_cast<uint32_t>(h);
}

void Mirror::watch(Grid& grid) {
  grid.watch(board_);
  boardGrid_ = &grid;
  serial_ = -1;
}

std::string Mirror::restart(const Run& run, bool shown) {
  serial_ = run.serial();
  cells_.clear();
  states_.clear();
  // The board may already be some steps into the run, so its print is taken from the cells as they
  // stand now.
  board_.recount(run.grid());
  // Recorded, as the board's run is: a run nobody records takes all its unshown steps at once.
  fresh_.setRecording(true);
  fresh_.setAnimated(shown);
  fresh_.setWatchedSearch(run.watchedSearch());
  fresh_.layOut(run.layout());
  // Counted after the layout and before the start, whose writes the watching print then adds by
  // itself.
  freshPrint_.recount(fresh_.grid());
  fresh_.setPuzzle(run.puzzle());
  fresh_.setSolver(run.solver());
  if (!fresh_.start(*run.method(), run.number()))
    return "a fresh run of the same method, number and rooms does not start";
  newestShown_ = shown;
  // The start pattern becomes entry 0, so entry n is the state after n steps.
  keep();
  return {};
}

void Mirror::keep() {
  cells_.push_back(freshPrint_.value());
  states_.push_back(statePrint(fresh_.state()));
}

std::string Mirror::follow(const Run& run, bool shown) {
  if (!run.hasRun() || &run.grid() != boardGrid_ || run.grid().size() > kMostCells) {
    serial_ = -1;
    return {};
  }
  if (run.serial() != serial_) {
    std::string fault = restart(run, shown);
    if (!fault.empty()) return fault;
  }
  const size_t live = run.history().phases();
  // With the start pattern kept too, 3 live steps go with 4 entries; a fifth would mean the
  // history has shrunk.
  if (live + 1 < cells_.size())
    return "the run's history holds " + std::to_string(live) + " steps, fewer than it took";
  while (cells_.size() <= live) {
    // Both settings can change in the middle of a run, so they are handed over again before each
    // step.
    fresh_.setAnimated(shown);
    fresh_.setWatchedSearch(run.watchedSearch());
    if (!fresh_.step())
      return "the run took " + std::to_string(live) + " steps; a fresh run of it ends after " +
             std::to_string(cells_.size() - 1);
    newestShown_ = shown;
    keep();
  }
  const size_t at = run.history().position();
  if (at < live) ++revisited_;
  if (board_.value() != cells_[at]) {
    // Only at the newest step does the fresh grid stand where the board does, so only there can
    // the differing cell be named; for earlier steps just the prints remain.
    if (at == live) {
      const Grid& grid = run.grid();
      for (size_t i = 0; i < grid.size(); ++i)
        if (grid.at(i) != fresh_.grid().at(i)) {
          const maze::Point p = grid.pointOf(i);
          return step(at) + ": cell (" + std::to_string(p.x) + "," + std::to_string(p.y) +
                 ") holds " + std::to_string(static_cast<int>(grid.at(i))) + ", a fresh run's " +
                 std::to_string(static_cast<int>(fresh_.grid().at(i)));
        }
    }
    return step(at) + " of " + std::to_string(live) +
           ": the cells are not those the run had when it first took the step";
  }
  if (statePrint(run.state()) != states_[at])
    return step(at) + " of " + std::to_string(live) +
           ": the phase, cursor or goal are not those of a fresh run at the step";
  return at == live ? newestFault(run) : std::string();
}

// At its newest step the run is where a fresh one is: what it says of its method, its loops,
// its ends and its search, not only its cells.
std::string Mirror::newestFault(const Run& run) const {
  const Run& f = fresh_;
  if (run.canForward() != f.canForward()) return "the run's end is not a fresh run's";
  if (run.calls() != f.calls())
    return "the run counts " + std::to_string(run.calls()) + " steps, a fresh run " +
           std::to_string(f.calls());
  if (!(run.ends() == f.ends())) return "the route's ends are not a fresh run's";
  if (run.loopsOpened() != f.loopsOpened() || run.deadEndsBefore() != f.deadEndsBefore() ||
      run.hasLoops() != f.hasLoops())
    return "the loops are not a fresh run's";
  if (!(run.note() == f.note()) || run.figures() != f.figures())
    return "what the method's step did is not what a fresh run's did";
  if (!(run.searchNote() == f.searchNote()) || !(run.solveReport() == f.solveReport()))
    return "the search is not a fresh run's";
  if (run.generatedAt() != f.generatedAt() || run.searchFrom() != f.searchFrom() ||
      run.searchWatchedSoFar() != f.searchWatchedSoFar())
    return "the phases begin at other steps than a fresh run's";
  // Given both ends, std::equal also tells lists of different lengths apart.
  if (!std::equal(run.marks().begin(), run.marks().end(), f.marks().begin(), f.marks().end()))
    return "the timeline's marks are not a fresh run's";
  return {};
}
