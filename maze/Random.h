#pragma once

#include <cstdint>
#include <random>

// The program's one pseudo-random sequence. The engine is fixed and the bounded draw is our own,
// so a seed gives the same maze with every standard library.
class TRandom {
 public:
  TRandom() { randomize(); }

  // Uniform in 0 .. n-1; 0 when n <= 0.
  int32_t next(int32_t n);

  // Starts a fresh sequence. Unpinned, the seed mixes a nanosecond clock, the system's entropy
  // and a counter, so two re-seeds within the same instant still differ. Pinned, it derives the
  // seed from the pinned one and the counter: still a new sequence each time, but repeatable.
  void randomize();

  // Restarts the sequence from a fixed seed and pins later re-seeds to it (tests, benchmarks).
  void pin(uint64_t seed);

 private:
  void reseed(uint64_t seed);

  std::mt19937 engine_;
  bool pinned_ = false;
  uint64_t pinnedSeed_ = 0;
  uint64_t counter_ = 0;
};
