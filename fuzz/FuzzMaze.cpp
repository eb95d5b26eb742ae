// Reads the input bytes as a user's session (clicks, speed changes, resizes, closing, timer ticks,
// other shapes of the board, methods started from its menu or by number, and the run's own
// controls: pausing, stepping back and forth, Home, End, replaying, the timeline, the watched
// search, the explanation, solvers and puzzle options) and stops at the first thing a user could
// notice going wrong. A byte picks each event; the few after it say which method, number, speed
// or option. At the end a run under way is let finish, so that it too is checked as a whole maze.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/stress/Events.h"
#include "tests/stress/Session.h"

namespace {

// Boards up to a small screen's: big enough for every method and for the core's bit sets to span
// several 64-bit words, small enough that an input runs in milliseconds under the sanitizers. The
// stress test keeps the full-HD and 8K boards.
constexpr BoardLimit kBoard{320, 200};
// Each event is checked where it painted; the whole picture when a run or the session ends.
constexpr SessionOptions kSession{
    .openWidth = kBoard.width, .openHeight = kBoard.height, .wholePictureEachEvent = false};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // MAZE_FUZZ_TRACE=1 lists the session's events as they come, to read what a saved input does.
  static const bool trace = std::getenv("MAZE_FUZZ_TRACE") != nullptr;
  ByteEntropy entropy(data, size);
  EventGenerator generator(entropy, kBoard);
  Session session(size, kSession);
  for (int64_t i = 0; !entropy.exhausted(); ++i) {
    const Event event = generator.next();
    if (trace)
      std::fprintf(stderr, "event %lld: %s\n", static_cast<long long>(i), describe(event).c_str());
    const std::string fault = session.apply(event);
    if (!fault.empty()) {
      std::fprintf(stderr, "event %lld (%s): %s\n", static_cast<long long>(i),
                   describe(event).c_str(), fault.c_str());
      std::abort();
    }
  }
  const std::string fault = session.finish();
  if (!fault.empty()) {
    std::fprintf(stderr, "after the last event: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
