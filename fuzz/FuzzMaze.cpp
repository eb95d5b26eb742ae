// Reads the input bytes as a user's session (clicks, speed changes, resizes, closing, timer ticks)
// and stops at the first thing a user could notice going wrong.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/stress/Events.h"
#include "tests/stress/Session.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TByteEntropy entropy(data, size);
  TEventGenerator generator(entropy);
  TSession session(size);
  for (int64_t i = 0; !entropy.exhausted(); ++i) {
    const TEvent event = generator.next();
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
