#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "maze/Mersenne.h"

namespace maze {

// Fresh 64-bit seeds. Unpinned, each mixes a nanosecond clock, the system's entropy and a
// counter, so two seeds asked for within the same instant still differ. Pinned, each derives from
// the pinned seed and the counter: still a new seed each time, but repeatable (tests, benchmarks).
class SeedSource {
 public:
  uint64_t next();
  void pin(uint64_t seed) {
    pinned_ = true;
    pinnedSeed_ = seed;
    counter_ = 0;
  }

 private:
  bool pinned_ = false;
  uint64_t pinnedSeed_ = 0;
  uint64_t counter_ = 0;
};

// The program's one pseudo-random sequence. The engine is fixed and the bounded draw is our own,
// so a seed gives the same maze with every standard library.
class Random {
 public:
  Random() { randomize(); }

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

  // Starts a fresh sequence from the seed source.
  void randomize() { reseed(seeds_.next()); }

  // Restarts the sequence from a fixed seed and pins later re-seeds to it: a maze number, a test.
  void pin(uint64_t seed) {
    seeds_.pin(seed);
    reseed(seed);
  }

 private:
  void reseed(uint64_t seed);
  [[gnu::noinline]] uint64_t rejectSmall(uint64_t product, uint32_t range) {
    const uint32_t threshold = (0u - range) % range;
    while (static_cast<uint32_t>(product) < threshold)
      product = static_cast<uint64_t>(engine_()) * range;
    return product;
  }

  Mersenne engine_;
  SeedSource seeds_;
};

// Maze numbers have at most ten decimal digits.
inline constexpr uint64_t kMaxMazeNumber = 9'999'999'999;

// A new maze number from the source: unpredictable, unless the source is pinned.
inline uint64_t freshMazeNumber(SeedSource& numbers) {
  return numbers.next() % (kMaxMazeNumber + 1);
}

// What keeps a text from being a maze number.
enum class NumberProblem : uint8_t { None, Empty, NotDigits, TooLarge };

struct NumberReading {
  std::optional<uint64_t> number;
  NumberProblem problem = NumberProblem::None;
};

// A maze number as a person types it, in UTF-8, for the window and mazegen alike. White space
// around it is dropped and full-width digits (０ to ９) read as their ASCII ones, since a Japanese
// input method types those by default. Leading zeros do not count towards the ten digits: the
// limit is on the number, and 0042 is 42.
NumberReading readMazeNumber(std::string_view utf8);

}  // namespace maze
