#pragma once

#include <array>
#include <cstdint>
#include <random>

// MT19937 with 32-bit state words, the same sequence as std::mt19937 for the same seeding, kept
// inline and compact because the methods' restart loops draw millions of numbers on a large
// board (the standard engine is not inlined and keeps 64-bit words on common platforms).
namespace maze {

class Mersenne {
 public:
  static constexpr int kN = 624;
  static constexpr int kM = 397;

  // As std::mt19937::seed(std::seed_seq&).
  void seed(std::seed_seq& sequence) {
    sequence.generate(state_.begin(), state_.end());
    bool zero = (state_[0] & 0x80000000u) == 0;
    for (int i = 1; zero && i < kN; ++i) zero = state_[static_cast<size_t>(i)] == 0;
    if (zero) state_[0] = 0x80000000u;
    index_ = kN;
  }

  [[gnu::always_inline]] uint32_t operator()() {
    if (index_ >= kN) [[unlikely]]
      twist();
    return tempered_[static_cast<size_t>(index_++)];
  }

 private:
  static uint32_t mix(uint32_t upper, uint32_t lower, uint32_t far) {
    const uint32_t y = (upper & 0x80000000u) | (lower & 0x7FFFFFFFu);
    // Branch-free, so the compiler can run the twist loops several words at a time.
    return far ^ (y >> 1) ^ ((0u - (y & 1u)) & 0x9908B0DFu);
  }

  [[gnu::noinline]] void twist() {
    int i = 0;
    for (; i < kN - kM; ++i) state_[i] = mix(state_[i], state_[i + 1], state_[i + kM]);
    for (; i < kN - 1; ++i) state_[i] = mix(state_[i], state_[i + 1], state_[i + kM - kN]);
    state_[kN - 1] = mix(state_[kN - 1], state_[0], state_[kM - 1]);
    // Tempered here, a whole block in a loop the processor runs several words at a time, rather
    // than one word at every draw.
    for (size_t k = 0; k < kN; ++k) {
      uint32_t y = state_[k];
      y ^= y >> 11;
      y ^= (y << 7) & 0x9D2C5680u;
      y ^= (y << 15) & 0xEFC60000u;
      tempered_[k] = y ^ (y >> 18);
    }
    index_ = 0;
  }

  std::array<uint32_t, kN> state_{};
  std::array<uint32_t, kN> tempered_{};
  int index_ = kN;
};

}  // namespace maze
