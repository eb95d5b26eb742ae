#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/RunController.h"
#include "app/TickTimer.h"
#include "maze/Explainer.h"
#include "maze/Grid.h"
#include "maze/Layout.h"
#include "maze/Method.h"
#include "tests/stress/Events.h"
#include "tests/stress/Mirror.h"

// A timer that is only memory: on or off, and its period. The session's own ticks stand for the
// real timer's.
class MemoryTimer final : public app::TickTimer {
 public:
  bool isActive() const override { return active_; }
  void setActive(bool on) override { active_ = on; }
  int interval() const override { return interval_; }
  void setInterval(int ms) override { interval_ = ms; }

 private:
  bool active_ = false;
  int interval_ = 100;
};

// The cells a run wrote with a new value since last cleared, each once: each must reach the
// board's picture of the rooms it belongs to.
class WriteLog final : public maze::GridObserver {
 public:
  void cellWritten(int32_t, int32_t, size_t index, maze::Cell before, maze::Cell after) override {
    if (before == after) return;
    if (after > maze::Cell::Tried) stray = after;
    if (index >= logged_.size()) logged_.resize(index + 1, 0);
    if (logged_[index]) return;
    logged_[index] = 1;
    written.push_back(index);
  }
  void clear() {
    for (const size_t index : written) logged_[index] = 0;
    written.clear();
    stray = maze::Cell::Open;
  }

  std::vector<size_t> written;
  // Open, or a value no run of the board writes.
  maze::Cell stray = maze::Cell::Open;

 private:
  std::vector<uint8_t> logged_;
};

struct SessionOptions {
  // The board a window opens with.
  int openWidth = 600;
  int openHeight = 375;
  // Whether a small board's whole picture is checked after every event, or only when a run ends
  // and when the session does. Either way every event checks the phase, cursor, goal and timer
  // and what it painted.
  bool wholePictureEachEvent = true;
};

// One window's life as its controller sees it: applies user events and timer ticks to a
// RunController with a timer of memory and checks, after each, what a user could notice going
// wrong: the picture, the phase, cursor and timer; what the event itself must have done (a step
// back is one step back, paused; End finishes; a seek lands where asked); the run at the step it
// stands at against a fresh run of it (Mirror); the explanation's run, while it is shown, at
// the same step and phase; and every finished maze once, as its options asked and as mazegen
// would make it. Every check returns an empty string when all is well, else what is wrong.
class Session {
 public:
  explicit Session(uint64_t seed, SessionOptions options = {});

  std::string apply(const Event& event);
  // Lets a run under way finish, as a user who stops interacting would see it (a paused one
  // resumed, as with Space), and checks the whole picture.
  std::string finish();

  int64_t ticks() const { return ticks_; }
  int64_t finishedRuns() const { return finishedRuns_; }
  int64_t finishedRunsOn(maze::Shape shape) const {
    return finishedOn_[static_cast<size_t>(shape)];
  }
  // Starts of a method that does not work on the board's arrangement, which must start nothing.
  int64_t refusedStarts() const { return refusedStarts_; }
  // Finished runs with loops opened, with a solver chosen, with the search watched.
  int64_t finishedWithLoops() const { return withLoops_; }
  int64_t finishedWithSolver() const { return withSolver_; }
  int64_t finishedWatched() const { return watched_; }
  // Steps checked where the run had stood before, stepped back or forward to.
  int64_t revisitedSteps() const { return mirror_.revisited(); }

 private:
  void open();
  std::string act(const Event& event);
  std::string tick();
  std::string start(const maze::Method& method, const uint64_t* number = nullptr);
  std::string refusedStart(const maze::Method& method);
  std::string choose(ShapeChoice choice);
  std::string move(EventKind kind);
  std::string seek(int place);
  std::string afterEvent();
  std::string afterLayout();
  std::string roomsFault();
  std::string followRun(bool shown);
  std::string explainerFault();
  std::string afterRun();

  uint64_t seed_;
  SessionOptions options_;
  uint64_t opened_ = 0;
  MemoryTimer timer_;
  // Before the controller, whose grid they watch.
  WriteLog writes_;
  Mirror mirror_;
  bool logging_ = false;
  std::unique_ptr<app::RunController> controller_;
  // What the user chose, and the mask it lays out where it is one.
  ShapeChoice shape_ = ShapeChoice::Square;
  maze::Mask mask_;
  // The method of the run the session started last, for as long as the run lasts.
  const maze::Method* started_ = nullptr;
  // For a board of rooms: the rooms each cell shows in (-1: none), as the arrangement lays them
  // out, for the board it was made for.
  std::vector<int32_t> firstRoom_;
  std::vector<int32_t> secondRoom_;
  std::vector<uint8_t> repainted_;
  int64_t mappedBoard_ = -1;
  // The explanation beside the board, while it is shown: its own run, as the panel keeps it.
  std::unique_ptr<maze::Explainer> explainer_;
  // Where a finished run is made again at once.
  std::unique_ptr<maze::Run> fresh_;
  // The run last checked as finished, by its serial.
  int64_t checkedRun_ = -1;
  int64_t ticks_ = 0;
  int64_t finishedRuns_ = 0;
  std::array<int64_t, maze::kShapeCount> finishedOn_{};
  int64_t refusedStarts_ = 0;
  int64_t withLoops_ = 0;
  int64_t withSolver_ = 0;
  int64_t watched_ = 0;
  std::mt19937 sampler_{7};
};

// The checks themselves, usable on any controller: the cells, the phase, the picture (all of a
// rectangle of it, or samples), and a finished run (finishedMazeFault()). The phase's check takes
// the run to be one the three buttons started; stateFault() is the rest of it, for a run of any
// method.
std::string cellFault(const app::RunController& controller, pictures::Rect pixels);
std::string phaseFault(const app::RunController& controller);
std::string stateFault(const app::RunController& controller);
std::string pictureFault(const app::RunController& controller, pictures::Rect r);
std::string pictureSampleFault(const app::RunController& controller, pictures::Rect r,
                               std::mt19937& sampler, int samples);
std::string finishedFault(const app::RunController& controller);
