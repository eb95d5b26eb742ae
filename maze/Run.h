#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "maze/Braid.h"
#include "maze/Cell.h"
#include "maze/Ends.h"
#include "maze/Generator.h"
#include "maze/Grid.h"
#include "maze/History.h"
#include "maze/Layout.h"
#include "maze/Method.h"
#include "maze/Puzzle.h"
#include "maze/Random.h"
#include "maze/Solver.h"

namespace maze {

// A step of a run that its timeline marks: one whose sentence the method's explanation marks.
struct RunMark {
  int64_t step = 0;  // the step index the board shows once it is taken
  int8_t saying = -1;
  bool operator==(const RunMark&) const = default;
};

// One maze being made on a grid: the method and maze number it was started with, the random
// source the number pins, the generator, the loops a maze maker asked for, then the route search,
// and the history of its steps. A step is one phase: the start pattern, one unit of the method's
// work, one dead end opened, or the search (at once, or one move when the search is watched).
// Nothing here knows of timers, speeds or pixels: the window, mazegen, the comparison, the tests
// and the benchmarks drive the same run, so a maze number means the same maze everywhere.
class Run {
 public:
  Run() = default;
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run();

  const Grid& grid() const { return grid_; }
  // For observers of its writes: the board's picture.
  Grid& grid() { return grid_; }
  // A fresh grid of cols x rows cells, all open. Every method relies on the walls its own start
  // laid, so a run under way ends here, its cursor and goal included.
  void layOut(int32_t cols, int32_t rows) { layOut(Layout::square(cols, rows)); }
  // A fresh grid for the layout's arrangement of rooms, as above.
  void layOut(const Layout& layout);
  const Layout& layout() const { return layout_; }
  // Ends the run on the grid, leaving the cells as they are.
  void clear();

  // With a history the run can be stepped back (the window); without, it is cheaper (mazegen,
  // comparisons). Read at every step.
  void setRecording(bool on) { recording_ = on; }
  // Whether its steps are shown one at a time. Unshown, a method may leave out what only a
  // watcher needs, and the search is one step unless a watched one is under way.
  void setAnimated(bool on) { animated_ = on; }
  // The search one move per step while animated, for a learner to watch.
  void setWatchedSearch(bool on) { watchedSearch_ = on; }
  bool watchedSearch() const { return watchedSearch_; }
  // Loops, ends and doors for the runs started from now on. The loops are opened after the
  // method has finished and before the ends are placed, from the same random source, so a
  // maze number and these options make one maze; the defaults leave every maze as it was.
  void setPuzzle(const PuzzleOptions& options) { nextPuzzle_ = options; }
  const PuzzleOptions& nextPuzzle() const { return nextPuzzle_; }
  // The way the runs started from now on solve their mazes; nullptr, the default, for the
  // depth-first search on a perfect maze and breadth-first on one with loops.
  void setSolver(const SolverKind* solver) { nextSolver_ = solver; }
  const SolverKind* nextSolver() const { return nextSolver_; }
  // That of the run under way or last made, fixed when it started.
  const SolverKind* solver() const { return solver_; }
  // The way its route is searched: the chosen one, else the default for the maze as it stands.
  const SolverKind* searchKind() const {
    return solver_ ? solver_ : solverNamed(loops_ ? "breadth-first" : "depth-first");
  }
  // What the search did: so far while a watched one is under way, all of it once it has ended;
  // all zero before it has begun.
  SolveReport solveReport() const { return search_ ? search_->report() : report_; }
  // Those of the run under way or last made, fixed when it started.
  const PuzzleOptions& puzzle() const { return puzzle_; }

  // Starts the method with the maze number: pins the random source to the number and lays the
  // start pattern, the run's first step. False, with no run, where the grid cannot hold a maze
  // or the method does not work on the layout's arrangement.
  bool start(const Method& method, uint64_t number);
  // The next step: recorded ones again when the run was stepped back, else the run goes on.
  // False when there is none.
  bool step();
  // One step back, as far as the start pattern; false when there is none.
  bool back();
  // Back to the start pattern.
  void home();
  // Every step left at once, as an unanimated run takes them.
  void end();
  // Searches the grid as it stands for a route from start to goal, at the next step.
  void solveFrom(Point start, Point goal);

  bool hasRun() const { return method_ != nullptr; }
  bool canBack() const { return method_ && history_.position() > 0; }
  bool canForward() const { return method_ && (!history_.atEnd() || phase_ != Phase::Idle); }
  bool finished() const { return hasRun() && !canForward(); }
  Phase phase() const { return phase_; }
  Point cursor() const { return cursor_; }
  Point goal() const { return goal_; }
  // Where the route runs, once the maze is finished; before that, the arrangement's corners.
  Ends ends() const { return ends_; }
  // Whether the route was searched on a maze with loops, breadth-first for a shortest route.
  bool hasLoops() const { return loops_; }
  // The walls the braiding opened, a loop each, and the dead ends there were before it.
  int64_t loopsOpened() const { return opened_; }
  int64_t deadEndsBefore() const { return deadEndsBefore_; }
  RunState state() const { return {phase_, cursor_, goal_}; }
  const Method* method() const { return method_; }
  uint64_t number() const { return number_; }
  // The run's steps as its statistics count them: the start pattern, each step of the method and
  // of the braiding, and the route search as one, whether or not it was watched a move at a time.
  int64_t calls() const { return calls_ - std::max<int64_t>(searchSteps_ - 1, 0); }
  // The step the grid shows, counted from the start pattern: where the history stands.
  int64_t stepIndex() const {
    return recording_ ? static_cast<int64_t>(history_.position()) : calls_ - 1;
  }
  // The step the grid shows as calls() counts them, the start pattern being the first: at the
  // finished maze, calls().
  int64_t shownStep() const {
    const int64_t at = stepIndex();
    return searchFrom_ < 0 || at <= searchFrom_ ? at + 1 : searchFrom_ + 2;
  }
  // The moves of a watched search up to the step the grid shows; 0 for a search not watched or
  // not yet begun there.
  int64_t shownSearchMoves() const {
    const int64_t at = stepIndex();
    return searchWatched_ && searchFrom_ >= 0 && at > searchFrom_ ? at - searchFrom_ : 0;
  }
  // Runs started on this run's grids so far: tells one run from the next, even of the same
  // method and number.
  int64_t serial() const { return serial_; }
  const History& history() const { return history_; }
  // What the last step of the method did and its state after it; after the method has finished,
  // those of its last step.
  StepNote note() const { return generator_ ? generator_->note() : lastNote_; }
  Figures figures() const { return generator_ ? generator_->figures() : lastFigures_; }
  // What the last move of a watched search did; nothing before it has begun.
  StepNote searchNote() const { return search_ ? search_->note() : searchNote_; }
  // The steps the method's explanation marks, in order, while the run is recorded.
  std::span<const RunMark> marks() const { return marks_; }
  // The step index of the finished method, -1 before it has finished.
  int64_t generatedAt() const { return generatedAt_; }
  // The step index the board shows just before the search's first move, -1 before it has begun.
  int64_t searchFrom() const { return searchFrom_; }
  // Whether the search of this run, once begun, is one watched a move at a time.
  bool searchWatchedSoFar() const { return searchWatched_; }

  // Memory held for the grid and the history.
  size_t heldBytes() const { return grid_.heldBytes() + history_.bytes(); }

 private:
  // Writes made by a live step, for the history.
  class Recorder final : public GridObserver {
   public:
    explicit Recorder(History& history) : history_(history) {}
    void cellWritten(int32_t, int32_t, size_t index, Cell before, Cell) override {
      history_.noteWrite(static_cast<uint32_t>(index), before);
    }

   private:
    History& history_;
  };

  // One live step at the end of the history; false when the run has none left.
  bool advance();
  void generate(bool recorded);
  void searchStep();
  void search();
  void forgetSearch();
  std::unique_ptr<Solver> makeSearch();
  void finishGeneration();
  void braid(bool recorded);
  void placeEnds();
  void openDoors();
  Ends corners() const;
  void redo();
  void undo();
  void setState(const RunState& s);

  Grid grid_;
  Layout layout_;
  Random random_;
  History history_;
  Recorder recorder_{history_};
  std::unique_ptr<Generator> generator_;
  std::unique_ptr<Braider> braider_;
  std::unique_ptr<Solver> search_;  // the watched search under way
  const SolverKind* nextSolver_ = nullptr;
  const SolverKind* solver_ = nullptr;
  SolveReport report_;
  PuzzleOptions nextPuzzle_;
  PuzzleOptions puzzle_;
  Ends ends_;
  int64_t opened_ = 0;
  int64_t deadEndsBefore_ = 0;
  const Method* method_ = nullptr;
  uint64_t number_ = 0;
  int64_t calls_ = 0;  // steps taken live, the start pattern and every move of the search included
  int64_t searchSteps_ = 0;
  int64_t searchFrom_ = -1;  // the step index the search began at
  int64_t serial_ = 0;
  int64_t generatedAt_ = -1;
  std::vector<RunMark> marks_;
  Figures lastFigures_{};
  Point cursor_;
  Point goal_;
  StepNote lastNote_;
  StepNote searchNote_;
  Phase phase_ = Phase::Idle;
  bool loops_ = false;
  bool searchWatched_ = false;
  bool recording_ = true;
  bool animated_ = true;
  bool watchedSearch_ = false;
};

}  // namespace maze
