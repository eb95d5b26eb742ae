#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "app/RunController.h"
#include "app/TickTimer.h"
#include "tests/stress/Events.h"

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
// wrong. Every check returns an empty string when all is well, else what is wrong.
class Session {
 public:
  explicit Session(uint64_t seed, SessionOptions options = {});

  std::string apply(const Event& event);
  // Lets a run under way finish, as a user who stops interacting would see it, and checks the
  // whole picture.
  std::string finish();

  int64_t ticks() const { return ticks_; }
  int64_t finishedRuns() const { return finishedRuns_; }

 private:
  void open();
  std::string tick();
  std::string start(size_t method);
  std::string afterEvent();
  std::string afterRun();

  uint64_t seed_;
  SessionOptions options_;
  uint64_t opened_ = 0;
  MemoryTimer timer_;
  std::unique_ptr<app::RunController> controller_;
  int64_t runTicks_ = 0;
  int64_t ticks_ = 0;
  int64_t finishedRuns_ = 0;
  std::mt19937 sampler_{7};
};

// The checks themselves, usable on any controller: the cells, the phase, the picture (all of a
// rectangle of it, or samples), and a finished run (no red wall left, the maze a tree, the route
// one path from start to goal).
std::string cellFault(const app::RunController& controller, pictures::Rect pixels);
std::string phaseFault(const app::RunController& controller);
std::string pictureFault(const app::RunController& controller, pictures::Rect r);
std::string pictureSampleFault(const app::RunController& controller, pictures::Rect r,
                               std::mt19937& sampler, int samples);
std::string finishedFault(const app::RunController& controller);
