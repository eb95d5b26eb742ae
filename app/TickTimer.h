#pragma once

namespace app {

// The step timer as the controller drives it: on or off, and a period in milliseconds. The window
// backs it with a real timer; a test may give one that records what was asked of it.
class TickTimer {
 public:
  virtual ~TickTimer() = default;
  virtual bool isActive() const = 0;
  // Turning an active timer on leaves its schedule as it was.
  virtual void setActive(bool on) = 0;
  virtual int interval() const = 0;
  virtual void setInterval(int ms) = 0;
};

}  // namespace app
