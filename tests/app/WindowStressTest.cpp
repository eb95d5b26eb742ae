#include <QBackingStore>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <random>
#include <string>

#include "app/RunActions.h"
#include "tests/app/FormFixture.h"
#include "tests/app/TickWatch.h"
#include "tests/stress/Session.h"

namespace {

uint64_t fromEnvironment(const char* name, uint64_t fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtoull(text, nullptr, 0) : fallback;
}

// A random user at the real window, with the real timer ticking whenever the loop runs.
class TWindowStressTest : public TKeyFormTest {
 protected:
  static constexpr int64_t kFullCheckPixels = int64_t{1} << 16;

  void SetUp() override {
    TKeyFormTest::SetUp();
    seed = fromEnvironment("MAZE_WINDOW_STRESS_SEED", 11);
    random.seed(seed);
    controller.pinNumbers(seed);
    watch.onTick = [this](const TTick& tick) { checkTick(tick); };
  }

  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

  std::string click(const TMethod& m) {
    sawFinished = false;
    m.button(form)->click();
    if (!Timer1->isActive()) noteFault("timer off after a click");
    return std::string("click ") + m.name;
  }

  // A key of the run's actions; those that open a dialog are left out, as it would wait for an
  // answer.
  std::string key(Qt::Key key, const char* name) {
    if (key == Qt::Key_R) sawFinished = false;
    press(key);
    return std::string("key ") + name;
  }

  std::string speed() {
    // Mostly the fastest positions, so that runs get to finish between the clicks.
    const int position = below(4) == 0 ? below(31) : below(6);
    Sokudo->setValue(position);
    return "speed " + std::to_string(position);
  }

  std::string resize() {
    QSize size;
    switch (below(3)) {
      case 0: size = {below(120), below(120)}; break;  // no board, or one without a grid
      case 1: size = {70 + below(630), 95 + below(405)}; break;
      default: size = {700 + below(581), 500 + below(301)}; break;
    }
    form.resize(size);
    return "resize " + std::to_string(size.width()) + "x" + std::to_string(size.height());
  }

  std::string wait() {
    const int ms = below(4);
    runEventLoopFor(ms);
    return "wait " + std::to_string(ms) + " ms";
  }

  void noteFault(const std::string& fault) {
    if (this->fault.empty()) this->fault = fault;
  }

  void finished() {
    ++finishedRuns;
    const pictures::Bitmap& picture = controller.picture();
    noteFault(pictureFault(controller, {0, 0, picture.width(), picture.height()}));
    noteFault(finishedFault(controller));
  }

  void checkTick(const TTick& tick) {
    if (tick.before.phase == maze::Phase::Idle && tick.activeAfter)
      noteFault("timer still running after a tick that found no run");
    if (tick.after.phase != maze::Phase::Idle && !tick.activeAfter)
      noteFault("timer stopped with a run under way");
  }

  // Whether the board's pixel may differ from the bitmap: drawn over by the paused label, the
  // word that the board is too small, the cursor's outline or the distances, which stand over
  // the squares of cells that are not wall.
  bool overlaid(int x, int y) const {
    const QPoint at(x, y);
    if (Board->pausedLabel() && Board->pausedLabelRect().contains(at)) return true;
    if (Board->refusalRect().contains(at)) return true;
    if (Board->cursorOutlineRect().contains(at)) return true;
    if (!Board->distancesShown()) return false;
    using pictures::BoardLayout;
    const int cx = x - controller.layout().originX;
    const int cy = y - controller.layout().originY;
    if (cx < 0 || cy < 0 || cx % BoardLayout::kPitch >= BoardLayout::kFill ||
        cy % BoardLayout::kPitch >= BoardLayout::kFill)
      return false;
    return run().grid().at(cx / BoardLayout::kPitch, cy / BoardLayout::kPitch) != maze::Cell::Wall;
  }

  // What the board shows on the screen, pixel for pixel where the bitmap has pixels, but for what
  // is drawn over it: a stale overlay, left where none should be now, still shows as a fault.
  std::string screenFault() {
    const pictures::Bitmap& picture = controller.picture();
    if (Board->size() != QSize(picture.width(), picture.height()))
      return "bitmap of " + std::to_string(picture.width()) + "x" +
             std::to_string(picture.height()) + " on a board of " + std::to_string(Board->width()) +
             "x" + std::to_string(Board->height());
    if (picture.width() == 0 || picture.height() == 0) return {};
    // On the offscreen platform the window's backing store is a plain image: what the repaints
    // have left there, read in place rather than copied for every event.
    QBackingStore* store = form.backingStore();
    const auto* shown = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
    if (!shown || shown->format() != QImage::Format_RGB32)
      return "the window's backing store is not an RGB32 image";
    const QPoint origin = Board->pos();
    if (shown->width() < origin.x() + picture.width() ||
        shown->height() < origin.y() + picture.height())
      return "the screen shows " + std::to_string(shown->width()) + "x" +
             std::to_string(shown->height()) + " of the window";
    const size_t rowBytes = sizeof(uint32_t) * static_cast<size_t>(picture.width());
    for (int y = 0; y < picture.height(); ++y) {
      const auto* row =
          reinterpret_cast<const uint32_t*>(shown->constScanLine(origin.y() + y)) + origin.x();
      const uint32_t* want = picture.bits() + static_cast<size_t>(y) * picture.width();
      if (std::memcmp(row, want, rowBytes) == 0) continue;
      for (int x = 0; x < picture.width(); ++x)
        if (row[x] != want[x] && !overlaid(x, y))
          return "board pixel (" + std::to_string(x) + "," + std::to_string(y) + ") shows " +
                 std::to_string(row[x]) + " instead of " + std::to_string(want[x]);
    }
    return {};
  }

  std::string check() {
    QApplication::processEvents();
    // Repaints asked for by a tick that came during processEvents.
    QCoreApplication::sendPostedEvents();
    if (!fault.empty()) return fault;
    std::string found = phaseFault(controller);
    const app::Standing standing = controller.standing();
    if (found.empty() && standing == app::Standing::Running && !Timer1->isActive())
      found = "a run under way with the timer off";
    if (found.empty() && standing == app::Standing::Paused && Timer1->isActive())
      found = "a paused run with the timer on";
    if (standing == app::Standing::Finished && !sawFinished) finished();
    sawFinished = standing == app::Standing::Finished;
    if (!fault.empty()) return fault;
    // The screen is compared whole; the bitmap against the cells whole on small boards and at the
    // end of every run, by samples in between.
    const pictures::Bitmap& picture = controller.picture();
    if (found.empty()) {
      const pictures::Rect all{0, 0, picture.width(), picture.height()};
      found = static_cast<int64_t>(picture.width()) * picture.height() <= kFullCheckPixels
                  ? pictureFault(controller, all)
                  : pictureSampleFault(controller, all, sampler, 256);
    }
    if (found.empty()) found = screenFault();
    return found;
  }

  // What the user can do, and how often; each entry does it and says what it did. Anything a
  // user can do to the window later is one more entry.
  struct TEventKind {
    int weight;
    std::string (*act)(TWindowStressTest&);
  };
  static const TEventKind kEvents[];
  std::string randomEvent();

  uint64_t seed = 0;
  std::mt19937_64 random;
  std::mt19937 sampler{7};
  TTickWatch watch{form};
  std::string fault;
  bool sawFinished = false;  // the run on the board was checked as finished
  int64_t finishedRuns = 0;
};

const TWindowStressTest::TEventKind TWindowStressTest::kEvents[] = {
    {4, [](TWindowStressTest& t) { return t.click(kMethods[0]); }},
    {4, [](TWindowStressTest& t) { return t.click(kMethods[1]); }},
    {4, [](TWindowStressTest& t) { return t.click(kMethods[2]); }},
    {6, [](TWindowStressTest& t) { return t.speed(); }},
    {3, [](TWindowStressTest& t) { return t.resize(); }},
    {32, [](TWindowStressTest& t) { return t.wait(); }},
    {1, [](TWindowStressTest& t) { return t.key(Qt::Key_Space, "Space"); }},
    {1, [](TWindowStressTest& t) { return t.key(Qt::Key_Right, "Right"); }},
    {1, [](TWindowStressTest& t) { return t.key(Qt::Key_Left, "Left"); }},
    {1, [](TWindowStressTest& t) { return t.key(Qt::Key_Home, "Home"); }},
    {1, [](TWindowStressTest& t) { return t.key(Qt::Key_End, "End"); }},
    {1, [](TWindowStressTest& t) { return t.key(Qt::Key_R, "R"); }},
    {1, [](TWindowStressTest& t) { return t.key(Qt::Key_S, "S"); }},
    {1, [](TWindowStressTest& t) { return t.key(Qt::Key_D, "D"); }},
};

std::string TWindowStressTest::randomEvent() {
  int total = 0;
  for (const TEventKind& e : kEvents) total += e.weight;
  int pick = below(total);
  for (const TEventKind& e : kEvents) {
    if (pick < e.weight) return e.act(*this);
    pick -= e.weight;
  }
  return {};
}

// MAZE_WINDOW_STRESS_EVENTS and MAZE_WINDOW_STRESS_SEED make a longer or a different run; the
// timing of the ticks differs from run to run anyway.
TEST_F(TWindowStressTest, RandomUserKeepsBoardTimerAndMazeInStep) {
  const uint64_t events = fromEnvironment("MAZE_WINDOW_STRESS_EVENTS", 2000);
  for (uint64_t i = 0; i < events; ++i) {
    const std::string event = randomEvent();
    ASSERT_EQ(check(), "") << "seed " << seed << ", event " << i << " (" << event << ")";
  }
  // Whatever was going on comes to rest once nobody interferes: the next tick, at 1 ms, finishes
  // it at no-wait and the one after stops the timer.
  Sokudo->setValue(1);
  Sokudo->setValue(0);
  watch.runUntilStopped(watch.ticks.size() + 4, 10000);
  ASSERT_EQ(check(), "") << "seed " << seed << ", after the last event";
  EXPECT_FALSE(Timer1->isActive());
  std::cout << events << " events, " << watch.ticks.size() << " ticks, " << finishedRuns
            << " finished runs (seed " << seed << ")\n";
  EXPECT_GT(watch.ticks.size(), events / 10) << "the timer should tick between the events";
  EXPECT_GT(finishedRuns, static_cast<int64_t>(events / 100)) << "runs should get to finish";
}

}  // namespace
