#pragma once

#include <string>
#include <vector>

#include "app/TickTimer.h"

// A timer that remembers every change the controller made to it, in order.
class RecordingTimer final : public app::TickTimer {
 public:
  bool isActive() const override { return active; }
  void setActive(bool on) override {
    active = on;
    log.push_back(on ? "on" : "off");
  }
  int interval() const override { return period; }
  void setInterval(int ms) override {
    period = ms;
    log.push_back("interval " + std::to_string(ms));
  }

  bool active = false;
  int period = 100;
  std::vector<std::string> log;
};
