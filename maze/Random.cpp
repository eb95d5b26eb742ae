#include "maze/Random.h"

#include <chrono>
#include <random>

namespace maze {

namespace {

uint64_t splitmix64(uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

uint64_t systemEntropy() {
  try {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) | device();
  } catch (...) {
    return 0;  // no entropy source: the clock and the counter still make the seed unique
  }
}

}  // namespace

uint64_t SeedSource::next() {
  ++counter_;
  if (pinned_) return splitmix64(pinnedSeed_ + counter_);
  const auto now =
      static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  return splitmix64(now) ^ splitmix64(systemEntropy()) ^
         splitmix64(counter_ * 0xD1B54A32D192ED03ULL);
}

void Random::reseed(uint64_t seed) {
  std::seed_seq sequence{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32)};
  engine_.seed(sequence);
}

}  // namespace maze
