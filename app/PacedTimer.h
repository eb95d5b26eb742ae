#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "app/TickTimer.h"

namespace app {

// The step timer backed by a precise QTimer.
class PacedTimer final : public TickTimer {
 public:
  explicit PacedTimer(QTimer& timer) : timer_(timer) {}

  bool isActive() const override { return timer_.isActive(); }
  void setActive(bool on) override {
    if (!on) {
      timer_.stop();
    } else if (!timer_.isActive()) {
      timer_.start();
      restartPace();
    }
  }
  int interval() const override { return timer_.interval(); }
  // A running QTimer restarts at the new interval and keeps running.
  void setInterval(int ms) override {
    timer_.setInterval(ms);
    restartPace();
  }

  // Called on every tick; true when the tick should run one more step to keep the pace. Qt's
  // precise timer keeps its schedule at 2 ms and above but at 1 ms fires about every 1.1 ms, so
  // "1 ms" would be some 900 steps a second; a tick that finds a whole interval missing makes up
  // for it. A longer stall is forgiven rather than made up in a burst.
  bool owesExtraTick() {
    if (!timer_.isActive() || timer_.interval() != 1) return false;
    ++ticks_;
    const qint64 due = pace_.nsecsElapsed() / 1000000;
    if (due - ticks_ > 2) ticks_ = due - 1;
    if (due <= ticks_) return false;
    ++ticks_;
    return true;
  }

 private:
  void restartPace() {
    pace_.start();
    ticks_ = 0;
  }

  QTimer& timer_;
  QElapsedTimer pace_;
  qint64 ticks_ = 0;
};

}  // namespace app
