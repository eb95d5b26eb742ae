#pragma once

// The step timer as the maze drives it: on or off, and a period in milliseconds. The window backs
// it with a real timer; without a window it is plain memory.
class TTimer {
 public:
  virtual ~TTimer() = default;
  virtual bool Enabled() const = 0;
  virtual void setEnabled(bool on) = 0;
  virtual int Interval() const = 0;
  virtual void setInterval(int ms) = 0;
};

class TMemoryTimer final : public TTimer {
 public:
  bool Enabled() const override { return enabled_; }
  void setEnabled(bool on) override { enabled_ = on; }
  int Interval() const override { return interval_; }
  void setInterval(int ms) override { interval_ = ms; }

 private:
  bool enabled_ = false;
  int interval_ = 100;
};
