#include "tests/stress/Events.h"

#include <algorithm>
#include <climits>

#include "maze/Method.h"
#include "maze/Random.h"
#include "maze/Solver.h"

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
    case EventKind::Speed:
      return std::string(event.b ? "speed bar " : "speed ") + std::to_string(event.a);
    case EventKind::Resize:
      return "resize " + std::to_string(event.a) + "x" + std::to_string(event.b);
    case EventKind::Reopen: return "close and reopen";
    case EventKind::Shape: {
      static const char* const kNames[kShapeChoices] = {"square", "hex",        "triangle",
                                                        "circle", "fixed mask", "fitted mask"};
      return std::string("shape ") + kNames[event.a];
    }
    case EventKind::Start: return std::string("start ") + maze::methods()[event.a].id;
    case EventKind::Numbered:
      return std::string("start ") + maze::methods()[event.a].id + " number \"" + event.typed +
             "\"";
    case EventKind::Pause: return "pause or resume";
    case EventKind::Forward: return "forward";
    case EventKind::Back: return "back";
    case EventKind::Home: return "home";
    case EventKind::End: return "end";
    case EventKind::Replay: return "replay";
    case EventKind::Watch: return "watched search on or off";
    case EventKind::Seek:
      return "seek " + std::to_string(event.a) + "/" + std::to_string(kSeekSpan);
    case EventKind::Solver:
      return std::string("solver ") +
             (event.a < 0 ? "default" : maze::solvers()[static_cast<size_t>(event.a)].id);
    case EventKind::Puzzle: {
      static const char* const kEnds[] = {"corners", "farthest", "border", "given"};
      const maze::PuzzleOptions& p = event.puzzle;
      std::string text =
          "puzzle braid " + std::to_string(p.braid) + "%, ends " + kEnds[static_cast<int>(p.ends)];
      if (p.ends == maze::EndsChoice::Given)
        text += " (" + std::to_string(p.start.x) + "," + std::to_string(p.start.y) + ")-(" +
                std::to_string(p.goal.x) + "," + std::to_string(p.goal.y) + ")";
      return text + (p.openings ? ", doors" : "");
    }
    case EventKind::Explain: return "explanation shown or hidden";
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

int EventGenerator::methodRow() {
  return static_cast<int>(entropy_.below(static_cast<uint32_t>(maze::methods().size())));
}

Event EventGenerator::numbered() {
  Event event{EventKind::Numbered, methodRow(), 1};
  switch (entropy_.below(4)) {
    case 0: event.number = entropy_.below(16); break;
    case 1: event.number = maze::kMaxMazeNumber; break;
    default: {
      const uint64_t high = entropy_.below(3);  // of 9999999999's 2^33 and a bit
      event.number =
          std::min<uint64_t>(high << 32 | entropy_.below(UINT32_MAX), maze::kMaxMazeNumber);
      break;
    }
  }
  const std::string digits = std::to_string(event.number);
  // As people type it: plainly, with leading zeros or spaces around, in the full-width digits an
  // input method gives; or not a number the dialog takes, which starts nothing.
  switch (entropy_.below(8)) {
    case 0: event.typed = "00" + digits; break;
    case 1: event.typed = " \t" + digits + "  "; break;
    case 2:
      for (const char c : digits)
        event.typed += std::string{"\xEF\xBC"} + static_cast<char>(0x90 + (c - '0'));
      break;
    case 3:
      event.typed = entropy_.below(2) ? digits + "a" : "-" + digits;
      event.b = 0;
      break;
    case 4:
      event.typed = std::to_string(event.number + maze::kMaxMazeNumber + 1);
      event.b = 0;
      break;
    case 5:
      event.typed = entropy_.below(2) ? "" : "  ";
      event.b = 0;
      break;
    default: event.typed = digits; break;
  }
  return event;
}

int EventGenerator::seekPlace() {
  switch (entropy_.below(8)) {
    case 0: return -1 - static_cast<int>(entropy_.below(4));  // left of the start pattern
    case 1: return kSeekSpan + 1 + static_cast<int>(entropy_.below(4));  // right of the newest
    default: return static_cast<int>(entropy_.below(kSeekSpan + 1));
  }
}

maze::PuzzleOptions EventGenerator::puzzle() {
  maze::PuzzleOptions p;
  switch (entropy_.below(8)) {
    case 0:
    case 1: p.braid = 0; break;
    case 2: p.braid = 25; break;
    case 3: p.braid = 50; break;
    case 4: p.braid = 75; break;
    case 5: p.braid = 100; break;
    case 6: p.braid = static_cast<int>(entropy_.below(101)); break;
    default:
      // Beyond the menu's shares, as mazegen --braid could be handed: clamped.
      p.braid = entropy_.below(2) ? -1 - static_cast<int>(entropy_.below(50))
                                  : 101 + static_cast<int>(entropy_.below(200));
      break;
  }
  p.ends = static_cast<maze::EndsChoice>(entropy_.below(4));
  if (p.ends == maze::EndsChoice::Given) {
    // Mostly rooms a small board has, now and then one it has not (the corners stand in).
    const auto spot = [&] {
      return maze::RoomSpot{static_cast<int32_t>(entropy_.below(24)) - 1,
                            static_cast<int32_t>(entropy_.below(16)) - 1};
    };
    p.start = spot();
    p.goal = spot();
    // Two rooms, as the dialog and mazegen insist: a route needs two.
    if (p.goal == p.start) ++p.goal.x;
  }
  p.openings = entropy_.below(2) != 0;
  return p;
}

Event EventGenerator::resize() {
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

Event EventGenerator::next() {
  if (repeats_ > 0) {
    --repeats_;
    return repeated_;
  }
  // A held key repeats; most presses are single.
  const auto held = [&](EventKind kind) {
    repeated_ = {kind};
    repeats_ = entropy_.below(4) == 0 ? static_cast<int>(entropy_.below(32)) : 0;
    return repeated_;
  };
  uint32_t pick = entropy_.below(128);
  // The kinds in turn, each taking its share of the 128 picks.
  const auto take = [&](uint32_t share) {
    if (pick < share) return true;
    pick -= share;
    return false;
  };
  if (take(39)) return {};
  if (take(16)) {
    repeated_ = {};
    repeats_ = static_cast<int>(entropy_.below(entropy_.below(4) != 0 ? 16 : 160));
    return {};
  }
  if (take(6)) return {EventKind::Start, methodRow()};
  if (take(2)) return numbered();
  if (take(2)) return entropy_.below(4) == 0 ? Event{EventKind::Shape, shapeChoice()} : Event{};
  if (take(5)) return {EventKind::ClickBou};
  if (take(5)) return {EventKind::ClickAna};
  if (take(5)) return {EventKind::ClickKabe};
  if (take(13)) {
    const int position = speedPosition();
    return {EventKind::Speed, position, static_cast<int>(entropy_.below(2))};
  }
  if (take(13)) return resize();
  if (take(2)) return {entropy_.below(8) == 0 ? EventKind::Reopen : EventKind::Tick};
  if (take(3)) return {EventKind::Pause};
  if (take(3)) return held(EventKind::Forward);
  if (take(3)) return held(EventKind::Back);
  if (take(1)) return {EventKind::Home};
  if (take(2)) return {EventKind::End};
  if (take(1)) return {EventKind::Replay};
  if (take(2)) return {EventKind::Watch};
  if (take(1)) return {EventKind::Seek, seekPlace()};
  if (take(1)) {
    return {
        EventKind::Solver,
        static_cast<int>(entropy_.below(static_cast<uint32_t>(maze::solvers().size()) + 1)) - 1};
  }
  if (take(2)) {
    Event event{EventKind::Puzzle};
    event.puzzle = puzzle();
    return event;
  }
  return {EventKind::Explain};
}
