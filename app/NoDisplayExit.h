#pragma once

namespace app {

// Qt ends a program whose platform cannot be opened — no display to connect to — with a fatal
// message and abort(), which leaves a core dump behind. While this exists, that fatal message
// ends the program with one line on standard error and a failure code instead. Everything else Qt
// reports meanwhile is held back and passed on by release(), so start-up that works says what it
// always said.
class NoDisplayExit final {
 public:
  NoDisplayExit();
  ~NoDisplayExit();
  NoDisplayExit(const NoDisplayExit&) = delete;
  NoDisplayExit& operator=(const NoDisplayExit&) = delete;

  void release();

 private:
  bool holding_ = true;
};

}  // namespace app
