#include "tests/stress/Events.h"

#include <algorithm>
#include <climits>

#include "maze/Method.h"

uint32_t SeededEntropy::below(uint32_t n) {
  return static_cast<uint32_t>(std::uniform_int_distribution<uint64_t>(0, n - 1)(engine_));
}

uint32_t ByteEntropy::below(uint32_t n) {
  uint64_t value = 0;
  for (uint64_t span = 1; span < n && pos_ < size_; span <<= 8)
    value = (value << 8) | data_[pos_++];
  return static_cast<uint32_t>(value % n);
}

std::string describe(const Event& event) {
  switch (event.kind) {
    case EventKind::Tick: return "tick";
    case EventKind::ClickBou: return "click Bou";
    case EventKind::ClickAna: return "click Ana";
    case EventKind::ClickKabe: return "click Kabe";
    case EventKind::Speed: return "speed " + std::to_string(event.a);
    case EventKind::Resize:
      return "resize " + std::to_string(event.a) + "x" + std::to_string(event.b);
    case EventKind::Reopen: return "close and reopen";
    case EventKind::Shape: {
      static const char* const kNames[kShapeChoices] = {"square", "hex",        "triangle",
                                                        "circle", "fixed mask", "fitted mask"};
      return std::string("shape ") + kNames[event.a];
    }
    case EventKind::Start: return std::string("start ") + maze::methods()[event.a].id;
  }
  return "?";
}

int EventGenerator::speedPosition() {
  switch (entropy_.below(8)) {
    case 0:
    case 1: return 0;  // no-wait
    case 2: return -static_cast<int>(entropy_.below(100)) - 1;
    case 3: return 31 + static_cast<int>(entropy_.below(1000));
    case 4: return entropy_.below(2) ? INT_MAX : INT_MIN;
    default: return static_cast<int>(entropy_.below(31));
  }
}

int EventGenerator::boardSide(int max) {
  // Draws up to n, or up to max where that is smaller, so a small limit keeps the mix of edges.
  const auto upTo = [&](int n) {
    return static_cast<int>(entropy_.below(static_cast<uint32_t>(std::min(n, max)) + 1));
  };
  int side = 0;
  switch (entropy_.below(10)) {
    case 0: side = upTo(24); break;  // around 0 and 10 px
    case 1:
    case 2: side = 60 + upTo(24); break;  // around 70 px
    case 3:
      // A pixel either side of a whole number of pitches. Two statements, so that the order of
      // the draws, and the session a seed or a byte string means, do not depend on the compiler.
      side = 10 * upTo(std::min(39, max / 10));
      side += upTo(2) - 1;
      break;
    case 4:
    case 5:
    case 6: side = 70 + upTo(199); break;  // grids of 7 to 27
    case 7:
    case 8: side = upTo(600); break;
    default: side = upTo(max); break;
  }
  return std::clamp(side, 0, max);
}

int EventGenerator::shapeChoice() {
  // Back to the square board as often as to all the others together, so that a session spends
  // most of its length there: its picture has the most to check.
  if (entropy_.below(2) == 0) return static_cast<int>(ShapeChoice::Square);
  return 1 + static_cast<int>(entropy_.below(kShapeChoices - 1));
}

Event EventGenerator::next() {
  if (pendingTicks_ > 0) {
    --pendingTicks_;
    return {};
  }
  const uint32_t pick = entropy_.below(64);
  if (pick < 26) return {};
  if (pick < 29)
    return {EventKind::Start,
            static_cast<int>(entropy_.below(static_cast<uint32_t>(maze::methods().size())))};
  if (pick < 30) return entropy_.below(4) == 0 ? Event{EventKind::Shape, shapeChoice()} : Event{};
  if (pick < 38) {
    pendingTicks_ = static_cast<int>(entropy_.below(entropy_.below(4) != 0 ? 16 : 160));
    return {};
  }
  if (pick < 41) return {EventKind::ClickBou};
  if (pick < 44) return {EventKind::ClickAna};
  if (pick < 47) return {EventKind::ClickKabe};
  if (pick < 55) return {EventKind::Speed, speedPosition()};
  if (pick < 63) {
    // The largest boards are rare: a whole 8K screen's picture alone is 130 MB to fill and check.
    if (entropy_.below(1024) == 0) {
      if (entropy_.below(2)) return {EventKind::Resize, limit_.width, limit_.height};
      return {EventKind::Resize,
              static_cast<int>(entropy_.below(static_cast<uint32_t>(limit_.width) + 1)),
              static_cast<int>(entropy_.below(static_cast<uint32_t>(limit_.height) + 1))};
    }
    const int width = boardSide(std::min(1920, limit_.width));
    const int height = boardSide(std::min(1080, limit_.height));
    return {EventKind::Resize, width, height};
  }
  return {entropy_.below(8) == 0 ? EventKind::Reopen : EventKind::Tick};
}
