#include "maze/Random.h"

#include <chrono>
#include <random>
#include <utility>
#include <vector>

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

namespace {

// The code point at the start of the text and its length in bytes; U+FFFD for a malformed one.
std::pair<char32_t, size_t> firstCodePoint(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || text.size() < length) return {U'\uFFFD', 1};
  char32_t c = lead & (0x7Fu >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {U'\uFFFD', 1};
    c = (c << 6) | (byte(i) & 0x3Fu);
  }
  return {c, length};
}

// Unicode's white space, the characters QString::trimmed drops.
bool isSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// 0 to 9 for an ASCII or full-width digit, else -1.
int digitValue(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'０' && c <= U'９') return static_cast<int>(c - U'０');
  return -1;
}

constexpr int kMaxDigits = 10;

}  // namespace

NumberReading readMazeNumber(std::string_view utf8) {
  std::vector<char32_t> text;
  while (!utf8.empty()) {
    const auto [c, length] = firstCodePoint(utf8);
    text.push_back(c);
    utf8.remove_prefix(length);
  }
  auto first = text.begin();
  auto last = text.end();
  while (first != last && isSpace(*first)) ++first;
  while (last != first && isSpace(*(last - 1))) --last;
  if (first == last) return {{}, NumberProblem::Empty};
  uint64_t number = 0;
  int digits = 0;
  for (auto c = first; c != last; ++c) {
    const int d = digitValue(*c);
    if (d < 0) return {{}, NumberProblem::NotDigits};
    if (number == 0 && d == 0) continue;
    // Past ten digits the number is too large whatever follows; the rest must still be digits.
    if (++digits <= kMaxDigits) number = number * 10 + static_cast<uint64_t>(d);
  }
  if (digits > kMaxDigits || number > kMaxMazeNumber) return {{}, NumberProblem::TooLarge};
  return {number, NumberProblem::None};
}

}  // namespace maze
