#pragma once

#include <QTimer>

#include "maze/Timer.h"

// The maze's step timer backed by the window's QTimer.
class TQtTimer final : public TTimer {
 public:
  explicit TQtTimer(QTimer& timer) : timer_(timer) {}

  bool Enabled() const override { return timer_.isActive(); }
  void setEnabled(bool on) override {
    if (!on) {
      timer_.stop();
    } else if (!timer_.isActive()) {
      timer_.start();
    }
  }
  int Interval() const override { return timer_.interval(); }
  // A running QTimer restarts at the new interval and keeps running.
  void setInterval(int ms) override { timer_.setInterval(ms); }

 private:
  QTimer& timer_;
};
