/*
 * Feeds events to a Session, one at a time and in order, and stops at the first non-empty string
 * it returns, since that string names the fault. Events come from a seeded generator, from a loop
 * over shapes and methods, or from a fixed script. After the last event, finish() completes the
 * run under way, and only then are the session's counts read. Those counts guard the tests
 * themselves: a sequence that never reached a finished run or a refused start would otherwise pass
 * without having checked it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "maze/Layout.h"
#include "maze/Method.h"
#include "tests/stress/Events.h"
#include "tests/stress/Session.h"

namespace {

// Indexed by the numeric value of maze::Shape, so the order must follow that enum. A shape added
// without a name leaves a null pointer here, which the output below would stream.
constexpr const char* kShapeNames[maze::kShapeCount] = {"square", "hex", "triangle", "circle",
                                                        "mask"};

// Unset and empty both give the fallback. Base 0 lets the prefix choose the base: "0x10" reads as
// 16 and "010" as 8. Text that does not begin with a number gives 0, not the fallback.
uint64_t fromEnvironment(const char* name, uint64_t fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtoull(text, nullptr, 0) : fallback;
}

// MAZE_STRESS_EVENTS and MAZE_STRESS_SEED make a longer or a different run.
TEST(StressTest, RandomUserEventsKeepTheMazeAndItsPictureSound) {
  // One seed feeds both the generator and the session, and every failure message prints it with
  // the event's index, so a failing run can be repeated.
  const uint64_t seed = fromEnvironment("MAZE_STRESS_SEED", 5);
  const uint64_t events = fromEnvironment("MAZE_STRESS_EVENTS", 100000);
  SeededEntropy entropy(seed);
  EventGenerator generator(entropy);
  Session session(seed);
  int64_t whole8K = 0;
  for (uint64_t i = 0; i < events; ++i) {
    const Event event = generator.next();
    // Adds 1 only for a resize to exactly 7680 by 4320.
    whole8K += event.kind == EventKind::Resize && event.a == 7680 && event.b == 4320;
    const std::string fault = session.apply(event);
    ASSERT_EQ(fault, "") << "seed " << seed << ", event " << i << " (" << describe(event) << ")";
  }
  ASSERT_EQ(session.finish(), "") << "seed " << seed << ", after the last event";
  std::cout << events << " events, " << session.ticks() << " ticks, " << session.finishedRuns()
            << " finished runs (";
  for (int s = 0; s < maze::kShapeCount; ++s)
    std::cout << (s ? ", " : "") << kShapeNames[s] << " "
              << session.finishedRunsOn(static_cast<maze::Shape>(s));
  std::cout << "), " << session.finishedWithLoops() << " with loops, "
            << session.finishedWithSolver() << " with a solver chosen, "
            << session.finishedWatched() << " with the search watched, " << session.revisitedSteps()
            << " steps revisited, " << session.refusedStarts() << " refused starts, " << whole8K
            << " whole 8K boards (seed " << seed << ")\n";
  // These floors suit the default number of events; a much smaller MAZE_STRESS_EVENTS can miss
  // them with no fault found.
  EXPECT_GT(session.finishedRuns(), 100) << "the events should let many runs finish";
  for (int s = 0; s < maze::kShapeCount; ++s)
    EXPECT_GT(session.finishedRunsOn(static_cast<maze::Shape>(s)), 0)
        << "the events should let runs on " << kShapeNames[s] << " finish";
  EXPECT_GT(session.refusedStarts(), 0) << "the events should start methods where they cannot run";
  EXPECT_GT(session.finishedWithLoops(), 0) << "the events should braid mazes";
  EXPECT_GT(session.finishedWithSolver(), 0) << "the events should choose solvers";
  EXPECT_GT(session.finishedWatched(), 0) << "the events should watch searches";
  EXPECT_GT(session.revisitedSteps(), 0) << "the events should step runs back and forth";
  EXPECT_GT(whole8K, 0) << "the events should reach a whole 8K board";
}

// Every method of the table asked for on every arrangement, each run stepped to its end: the
// session checks every step, that those that work end in a spanning tree with its route and that
// the rest start nothing (at a pace, so that one that wrongly starts shows before it would end).
TEST(StressTest, EveryMethodStartsOrIsRefusedOnEveryShape) {
  Session session(11, {.openWidth = 320, .openHeight = 200});
  ASSERT_EQ(session.apply({EventKind::Speed, 1}), "");
  int works = 0;
  for (int choice = 0; choice < kShapeChoices; ++choice) {
    const Event shape{EventKind::Shape, choice};
    ASSERT_EQ(session.apply(shape), "") << describe(shape);
    // worksOn() takes an arrangement, not the user's choice, so the choice is mapped first.
    const maze::Shape on = shapeOf(static_cast<ShapeChoice>(choice));
    for (size_t row = 0; row < maze::methods().size(); ++row) {
      const Event start{EventKind::Start, static_cast<int>(row)};
      ASSERT_EQ(session.apply(start), "") << describe(shape) << ", " << describe(start);
      // Finishing before the next start lets each working pair add its own finished run, which the
      // exact count below relies on.
      ASSERT_EQ(session.finish(), "") << describe(shape) << ", " << describe(start);
      works += maze::methods()[row].worksOn(on);
    }
  }
  // Each pair of choice and method must land in exactly one count: of 50 pairs with 42 working, 42
  // finish and 8 are refused.
  EXPECT_EQ(session.finishedRuns(), works);
  EXPECT_EQ(session.refusedStarts(),
            kShapeChoices * static_cast<int>(maze::methods().size()) - works);
}

// The fuzz target's sessions stay on small boards, and still reach the limit and nothing at all.
TEST(EventGeneratorTest, ResizesStayWithinTheLimitAndReachItsEdges) {
  const BoardLimit limit{320, 200};
  SeededEntropy entropy(3);
  EventGenerator generator(entropy, limit);
  int widest = 0;
  int tallest = 0;
  int empty = 0;
  for (int i = 0; i < 200000; ++i) {
    const Event event = generator.next();
    if (event.kind != EventKind::Resize) continue;
    ASSERT_TRUE(event.a >= 0 && event.a <= limit.width && event.b >= 0 && event.b <= limit.height)
        << describe(event);
    // The two maxima are kept apart, so they need not come from the same resize.
    widest = std::max(widest, event.a);
    tallest = std::max(tallest, event.b);
    // One zero side is enough: 0 by 200 counts as empty.
    empty += event.a == 0 || event.b == 0;
  }
  // No resize passed the limit above, so equality means the limit itself was drawn.
  EXPECT_EQ(widest, limit.width);
  EXPECT_EQ(tallest, limit.height);
  EXPECT_GT(empty, 0);
}

// A Start event names its method by table row. Looking the row up by id keeps the script valid
// when the table is reordered; the id must be in the table, as the subtraction needs a pointer
// into it.
int rowOf(const char* id) {
  return static_cast<int>(maze::methodNamed(id) - maze::methods().data());
}

// A window's whole life: every method at no-wait and at a normal speed, resizes, other shapes,
// closing. In the sanitizer build LeakSanitizer checks that nothing of it is left behind.
TEST(StressTest, WholeSessionEndsClean) {
  Session session(5);
  const int fittedMask = static_cast<int>(ShapeChoice::FittedMask);
  const int circle = static_cast<int>(ShapeChoice::Circle);
  const Event script[] = {
      {EventKind::Speed, 0},
      {EventKind::ClickBou},
      {EventKind::ClickAna},
      {EventKind::ClickKabe},
      {EventKind::Resize, 1920, 1080},
      {EventKind::ClickKabe},
      {EventKind::Speed, 1},
      {EventKind::Resize, 90, 110},
      {EventKind::ClickBou},
      {EventKind::Speed, 30},
      {EventKind::ClickAna},
      {EventKind::Resize, 0, 0},
      {EventKind::ClickKabe},
      {EventKind::Resize, 300, 200},
      {EventKind::ClickKabe},
      {EventKind::Shape, fittedMask},
      {EventKind::Start, rowOf("backtracker")},
      {EventKind::Resize, 400, 260},
      {EventKind::Start, rowOf("kruskal")},
      {EventKind::Shape, circle},
      {EventKind::ClickBou},
      {EventKind::Start, rowOf("wilson")},
      {EventKind::Reopen},
      {EventKind::ClickKabe},
  };
  for (const Event& event : script) {
    ASSERT_EQ(session.apply(event), "") << describe(event);
    // A default event is a tick. After forty of them a slow run may still be under way, so the
    // next resize, shape change or reopening can meet it halfway.
    for (int i = 0; i < 40; ++i)
      ASSERT_EQ(session.apply({}), "") << describe(event) << ", tick " << i;
  }
  ASSERT_EQ(session.finish(), "");
  // A lower bound, because not each of the script's 13 clicks and starts need end in a finished
  // run: the next event may cut one short.
  EXPECT_GE(session.finishedRuns(), 7);
}

}  // namespace
