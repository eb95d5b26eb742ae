#pragma once

#include <cstdint>

#include "maze/Mersenne.h"

// The program's one pseudo-random sequence. The engine is fixed and the bounded draw is our own,
// so a seed gives the same maze with every standard library.
class TRandom {
 public:
  TRandom() { randomize(); }

  // Uniform in 0 .. n-1; 0 when n <= 0. Inline: the methods' restart loops draw millions of
  // times on a large board.
  [[gnu::always_inline]] int32_t next(int32_t n) {
    if (n <= 0) [[unlikely]]
      return 0;
    // Lemire's multiply-and-reject: unbiased, and usually without a division.
    const auto range = static_cast<uint32_t>(n);
    uint64_t product = static_cast<uint64_t>(engine_()) * range;
    if (static_cast<uint32_t>(product) < range) [[unlikely]]
      product = rejectSmall(product, range);
    return static_cast<int32_t>(product >> 32);
  }

  // Starts a fresh sequence. Unpinned, the seed mixes a nanosecond clock, the system's entropy
  // and a counter, so two re-seeds within the same instant still differ. Pinned, it derives the
  // seed from the pinned one and the counter: still a new sequence each time, but repeatable.
  void randomize();

  // Restarts the sequence from a fixed seed and pins later re-seeds to it (tests, benchmarks).
  void pin(uint64_t seed);

 private:
  void reseed(uint64_t seed);
  [[gnu::noinline]] uint64_t rejectSmall(uint64_t product, uint32_t range) {
    const uint32_t threshold = (0u - range) % range;
    while (static_cast<uint32_t>(product) < threshold)
      product = static_cast<uint64_t>(engine_()) * range;
    return product;
  }

  TMersenne engine_;
  bool pinned_ = false;
  uint64_t pinnedSeed_ = 0;
  uint64_t counter_ = 0;
};
