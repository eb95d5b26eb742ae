// The race window: boards side by side on the main window's grid and maze number, each making or
// solving its maze exactly as a run of its own would, stepped together by one timer and the keys,
// and placed by the steps they took.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <algorithm>
#include <string>
#include <vector>

#include "app/RaceWindow.h"
#include "maze/Solver.h"
#include "pictures/RoomPicture.h"
#include "tests/app/FormFixture.h"

namespace {

using Mode = app::RaceWindow::Mode;

// What the boards run: a method each, or a solver each on one maze of a method.
struct TRace {
  Mode mode = Mode::Methods;
  std::vector<std::string> ids;
  const char* method = "backtracker";  // the maze the solvers share
};

// "Methods", or "Solvers" and the maze's method, then the ids: a test's name.
std::string raceName(const testing::TestParamInfo<TRace>& info) {
  const TRace& r = info.param;
  std::string name = r.mode == Mode::Methods ? "Methods" : std::string("SolversOn_") + r.method;
  for (const std::string& id : r.ids) name += "_" + id;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

// Puzzle options with that share of the dead ends opened into loops.
maze::PuzzleOptions braided(int percent) {
  maze::PuzzleOptions options;
  options.braid = percent;
  return options;
}

// The main window active first, so that its activation cannot come after the race window's.
class TRaceTest : public TKeyFormTest {
 protected:
  void SetUp() override {
    TKeyFormTest::SetUp();
    Sokudo->setValue(0);
    Kabe->click();
    // The race opens at the main window's pace: a second a step, so that its own timer leaves the
    // boards as they are between what a test does and what it looks at.
    Sokudo->setValue(30);
  }

  void open() {
    app::showRaceWindow(form, controller);
    race = form.findChild<app::RaceWindow*>();
    ASSERT_NE(race, nullptr);
    race->activateWindow();
    // A window counts as active while the main window, its transient parent, is: the keys go
    // where the focus is.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == race; }));
  }

  void press(Qt::Key key) { QTest::keyClick(race->windowHandle(), key); }

  static const maze::Method& methodOf(const TRace& r, size_t i) {
    return *maze::methodNamed(r.mode == Mode::Methods ? r.ids[i].c_str() : r.method);
  }
  static const maze::SolverKind* solverOf(const TRace& r, size_t i) {
    return r.mode == Mode::Solvers ? maze::solverNamed(r.ids[i]) : nullptr;
  }

  // The controls set as a user sets them, then スタート.
  void startRace(const TRace& r) {
    const bool solvers = r.mode == Mode::Solvers;
    part<QComboBox>(*race, "mode")->setCurrentIndex(solvers ? 1 : 0);
    part<QSpinBox>(*race, "count")->setValue(static_cast<int>(r.ids.size()));
    const auto choose = [](QComboBox* box, const char* name) {
      const int index = box->findText(QString::fromUtf8(name));
      ASSERT_GE(index, 0) << name;
      box->setCurrentIndex(index);
    };
    for (size_t i = 0; i < r.ids.size(); ++i)
      choose(part<QComboBox>(*race, ("choice" + std::to_string(i)).c_str()),
             solvers ? solverOf(r, i)->name : methodOf(r, i).name);
    if (solvers) choose(part<QComboBox>(*race, "method"), maze::methodNamed(r.method)->name);
    part<QPushButton>(*race, "start")->click();
    ASSERT_EQ(race->boardCount(), static_cast<int>(r.ids.size()));
  }

  bool anyGoesOn() const {
    for (int i = 0; i < race->boardCount(); ++i)
      if (race->board(i).run().canForward()) return true;
    return false;
  }
  // Ticks until every board has finished, failing instead of hanging.
  void tickToEnd() {
    for (int t = 0; t < 200000 && anyGoesOn(); ++t) race->tick();
    ASSERT_FALSE(anyGoesOn());
  }
  std::vector<int64_t> steps() const {
    std::vector<int64_t> s(static_cast<size_t>(race->boardCount()));
    for (size_t i = 0; i < s.size(); ++i) s[i] = race->steps(static_cast<int>(i));
    return s;
  }

  // The board's maze made at once by a run of its own with the picture a board of the race's
  // grid paints: the same method, number, puzzle options and solver.
  std::unique_ptr<PaintedRun> madeAlone(const TRace& r, size_t i) const {
    const app::RunController& board = race->board(static_cast<int>(i));
    auto alone = std::make_unique<PaintedRun>(board.layout());
    // Rooms of other shapes have no cells' picture: the run alone goes without one.
    if (board.shape() != maze::Shape::Square) alone->run.layOut(board.run().layout());
    alone->run.setPuzzle(controller.puzzle());
    alone->run.setSolver(solverOf(r, i));
    alone->start(methodOf(r, i), run().number());
    alone->run.setAnimated(false);
    alone->run.end();
    alone->painter.flush();
    return alone;
  }

  // The steps a run of its own takes one at a time: the method's from its start pattern, or the
  // search's moves on the finished maze.
  int64_t stepsAlone(const TRace& r, size_t i) const {
    maze::Run alone;
    alone.layOut(race->board(0).run().layout());
    alone.setPuzzle(controller.puzzle());
    alone.setSolver(solverOf(r, i));
    alone.setWatchedSearch(r.mode == Mode::Solvers);
    alone.start(methodOf(r, i), run().number());
    while (alone.phase() == maze::Phase::Generating || alone.phase() == maze::Phase::Braiding)
      alone.step();
    const int64_t made = r.mode == Mode::Solvers ? alone.stepIndex() : 0;
    while (alone.step()) {
    }
    return alone.stepIndex() - made;
  }

  QString label(int i) const {
    return part<QLabel>(*race, ("label" + std::to_string(i)).c_str())->text();
  }

  app::RaceWindow* race = nullptr;
};

struct TEndCase {
  const char* name;
  TRace race;
  int braid = 0;
  // Ticked to the end, End pressed at once, or the speed bar moved to no-wait.
  enum class Finish { Ticks, End, NoWait } finish = Finish::Ticks;
  maze::Shape shape = maze::Shape::Square;
};

// The last four rows of the solver table, whichever they are.
TRace lastSolvers(const char* method) {
  TRace r{Mode::Solvers, {}, method};
  const auto all = maze::solvers();
  for (size_t i = all.size() - std::min<size_t>(all.size(), 4); i < all.size(); ++i)
    r.ids.emplace_back(all[i].id);
  return r;
}

std::vector<TEndCase> endCases() {
  return {
      {"MethodsTicked", {Mode::Methods, {"bou", "ana", "kabe", "wilson"}}},
      {"MethodsEnded",
       {Mode::Methods, {"backtracker", "kruskal", "eller"}},
       25,
       TEndCase::Finish::End},
      {"SolversTicked", {Mode::Solvers, {"depth-first", "breadth-first"}, "backtracker"}, 50},
      {"SolversEnded",
       {Mode::Solvers, {"breadth-first", "depth-first", "depth-first", "breadth-first"}, "kabe"},
       50,
       TEndCase::Finish::End},
      {"LastSolversTicked", lastSolvers("prim")},
      {"SolversAtNoWait", lastSolvers("hunt-and-kill"), 50, TEndCase::Finish::NoWait},
      {"MethodsOnHexagons",
       {Mode::Methods, {"backtracker", "wilson"}},
       0,
       TEndCase::Finish::NoWait,
       maze::Shape::Hex},
      {"SolversOnCircle", lastSolvers("kruskal"), 25, TEndCase::Finish::End, maze::Shape::Circle},
  };
}

void PrintTo(const TEndCase& c, std::ostream* os) { *os << c.name; }

class TRaceEndTest : public TRaceTest, public ::testing::WithParamInterface<TEndCase> {};

// Every board ends in exactly the maze and route, and the picture, that a run of its own makes
// with its method, the main window's maze number and puzzle options, and its solver; it took the
// steps such a run takes one at a time.
TEST_P(TRaceEndTest, EachBoardEndsInTheMazeOfItsOwnRun) {
  const TEndCase& c = GetParam();
  if (c.shape != maze::Shape::Square) {
    controller.setShape(c.shape);
    controller.startNumbered(*maze::methodNamed("backtracker"), 2026);
  }
  controller.setPuzzle(braided(c.braid));
  open();
  EXPECT_EQ(part<QLineEdit>(*race, "number")->text(), QString::number(run().number()));
  startRace(c.race);
  switch (c.finish) {
    case TEndCase::Finish::Ticks: tickToEnd(); break;
    case TEndCase::Finish::End: press(Qt::Key_End); break;
    case TEndCase::Finish::NoWait: part<QScrollBar>(*race, "speed")->setValue(0); break;
  }
  for (size_t i = 0; i < c.race.ids.size(); ++i) {
    SCOPED_TRACE(c.race.ids[i]);
    const app::RunController& board = race->board(static_cast<int>(i));
    ASSERT_TRUE(board.run().finished());
    EXPECT_EQ(board.run().layout(), race->board(0).run().layout());
    EXPECT_EQ(board.run().number(), run().number());
    const auto alone = madeAlone(c.race, i);
    EXPECT_EQ(cells(board), cells(*alone));
    EXPECT_EQ(board.shape(), c.shape);
    const auto* view = part<app::BoardView>(*race, ("board" + std::to_string(i)).c_str());
    if (c.shape == maze::Shape::Square) {
      EXPECT_EQ(hashBitmap(board), hashBitmap(*alone));
    } else {
      ASSERT_NE(view->rooms(), nullptr);
      const pictures::RoomCanvas fresh(alone->run.grid(), alone->run.layout(), {},
                                       race->boardSize().width(), race->boardSize().height());
      EXPECT_TRUE(view->rooms()->image() == fresh.image());
    }
    EXPECT_EQ(race->steps(static_cast<int>(i)), stepsAlone(c.race, i));
  }
}

INSTANTIATE_TEST_SUITE_P(Races, TRaceEndTest, ::testing::ValuesIn(endCases()),
                         [](const auto& info) { return std::string(info.param.name); });

class TRaceKeysTest : public TRaceTest, public ::testing::WithParamInterface<TRace> {};

// Space, →, ←, Home and End act on every board at once; stepping and jumping pause the race, and
// every board that can go on says so; End finishes them all.
TEST_P(TRaceKeysTest, KeysActOnEveryBoardTogether) {
  const TRace& r = GetParam();
  open();
  startRace(r);
  // Paused, so that only the test steps the boards.
  race->pauseOrResume();
  for (int t = 0; t < 20; ++t) race->tick();
  ASSERT_EQ(steps(), std::vector<int64_t>(r.ids.size(), 20)) << "no board finishes this early";

  struct TKey {
    Qt::Key key;
    int steps;  // on every board; -1 for each its own end
    bool paused;
  };
  const TKey keys[] = {
      {Qt::Key_Right, 21, true},  {Qt::Key_Left, 20, true}, {Qt::Key_Left, 19, true},
      {Qt::Key_Space, 19, false}, {Qt::Key_Home, 0, true},  {Qt::Key_Space, 0, false},
      {Qt::Key_Space, 0, true},   {Qt::Key_Right, 1, true}, {Qt::Key_End, -1, false}};
  const QTimer* timer = part<QTimer>(*race, "raceTimer");
  for (const TKey& k : keys) {
    SCOPED_TRACE(QKeySequence(k.key).toString().toStdString());
    press(k.key);
    EXPECT_EQ(race->paused(), k.paused);
    EXPECT_EQ(timer->isActive(), !k.paused && anyGoesOn());
    for (int i = 0; i < race->boardCount(); ++i) {
      const maze::Run& board = race->board(i).run();
      EXPECT_EQ(race->steps(i), k.steps < 0 ? stepsAlone(r, static_cast<size_t>(i)) : k.steps);
      EXPECT_EQ(board.finished(), k.steps < 0);
      EXPECT_EQ(part<app::BoardView>(*race, ("board" + std::to_string(i)).c_str())->pausedLabel(),
                k.paused);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Races, TRaceKeysTest,
                         ::testing::Values(TRace{Mode::Methods, {"kabe", "wilson", "prim", "bou"}},
                                           TRace{Mode::Solvers,
                                                 {"depth-first", "breadth-first", "breadth-first"},
                                                 "backtracker"}),
                         raceName);

class TRacePlaceTest : public TRaceTest, public ::testing::WithParamInterface<TRace> {};

// The board that finishes in fewer steps is placed first, the moment it finishes, and stops there
// while the others go on; boards of equal steps share a place, and the next place is skipped.
TEST_P(TRacePlaceTest, FewerStepsArePlacedFirstAndEqualStepsShareAPlace) {
  const TRace& r = GetParam();
  controller.setPuzzle(braided(50));
  open();
  startRace(r);
  std::vector<int64_t> totals;
  for (size_t i = 0; i < r.ids.size(); ++i) totals.push_back(stepsAlone(r, i));
  const int64_t fewest = *std::min_element(totals.begin(), totals.end());
  ASSERT_NE(fewest, *std::max_element(totals.begin(), totals.end()));

  const auto anyFinished = [&] {
    for (int i = 0; i < race->boardCount(); ++i)
      if (race->board(i).run().finished()) return true;
    return false;
  };
  for (int t = 0; t < 200000 && !anyFinished(); ++t) race->tick();
  const std::vector<int64_t> atFirst = steps();
  race->tick();
  for (int i = 0; i < race->boardCount(); ++i) {
    SCOPED_TRACE(r.ids[static_cast<size_t>(i)]);
    if (totals[static_cast<size_t>(i)] == fewest) {
      EXPECT_EQ(race->place(i), 1);
      EXPECT_TRUE(label(i).endsWith(QStringLiteral(" · 1位"))) << label(i).toStdString();
      EXPECT_EQ(race->steps(i), fewest) << "a finished board waits for the rest";
    } else {
      EXPECT_EQ(race->place(i), 0);
      EXPECT_FALSE(label(i).contains(QStringLiteral("位")));
      EXPECT_EQ(race->steps(i), atFirst[static_cast<size_t>(i)] + 1);
    }
  }

  tickToEnd();
  for (int i = 0; i < race->boardCount(); ++i) {
    const int64_t mine = totals[static_cast<size_t>(i)];
    const int place = 1 + static_cast<int>(std::count_if(totals.begin(), totals.end(),
                                                         [&](int64_t t) { return t < mine; }));
    EXPECT_EQ(race->place(i), place) << r.ids[static_cast<size_t>(i)];
    EXPECT_TRUE(label(i).contains(QStringLiteral("%1 手").arg(mine))) << label(i).toStdString();
    EXPECT_TRUE(label(i).endsWith(QStringLiteral("%1位").arg(place))) << label(i).toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Races, TRacePlaceTest,
                         ::testing::Values(TRace{Mode::Solvers,
                                                 {"depth-first", "breadth-first", "depth-first",
                                                  "breadth-first"},
                                                 "kabe"},
                                           TRace{Mode::Methods, {"bou", "backtracker", "bou"}}),
                         raceName);

// Two to four boards, all on the same grid, side by side as far as the window's width holds them
// and in balanced rows beyond; no size of the window loses a board, piles one on another or stops
// the race.
TEST_F(TRaceTest, TwoToFourBoardsSideBySideAtAnySize) {
  open();
  const int board = race->boardSize().width();
  const std::vector<std::string> all = {"bou", "ana", "kabe", "backtracker"};
  for (int n = 2; n <= 4; ++n) {
    startRace({Mode::Methods, {all.begin(), all.begin() + n}});
    struct TSize {
      int width;
      int columns;  // 0: any
    };
    const TSize sizes[] = {{4 * board + 200, n}, {3 * board + 100, n == 4 ? 2 : n}, {1, 0}};
    for (const TSize& s : sizes) {
      SCOPED_TRACE(std::to_string(n) + " boards in " + std::to_string(s.width));
      race->resize(s.width, 700);
      QApplication::processEvents();
      const int64_t before = race->steps(0);
      race->tick();
      EXPECT_EQ(race->steps(0), before + 1);
      std::vector<QRect> at;
      for (int i = 0; i < n; ++i) {
        const auto* view = part<QWidget>(*race, ("board" + std::to_string(i)).c_str());
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isVisibleTo(race));
        EXPECT_EQ(race->board(i).run().layout(), race->board(0).run().layout());
        at.emplace_back(view->mapTo(race, QPoint()), view->size());
        for (int j = 0; j < i; ++j) EXPECT_FALSE(at[static_cast<size_t>(j)].intersects(at.back()));
      }
      EXPECT_EQ(part<QWidget>(*race, ("board" + std::to_string(n)).c_str()), nullptr);
      for (int i = 0; i < n && s.columns > 0; ++i) {
        const int rowStart = i / s.columns * s.columns;
        const QRect& first = at[static_cast<size_t>(rowStart)];
        EXPECT_EQ(at[static_cast<size_t>(i)].top(), first.top()) << "board " << i;
        EXPECT_EQ(at[static_cast<size_t>(i)].left(), at[static_cast<size_t>(i % s.columns)].left())
            << "board " << i;
      }
    }
  }
}

// One race window at a time; closing it stops its timer at once, and the main window goes on as
// before, with a new race window to be had.
TEST_F(TRaceTest, ClosingStopsTheTimerAndTheMainWindowGoesOn) {
  open();
  app::showRaceWindow(form, controller);
  EXPECT_EQ(form.findChildren<app::RaceWindow*>().size(), 1);
  const QTimer* timer = part<QTimer>(*race, "raceTimer");
  ASSERT_TRUE(timer->isActive());
  const QPointer<app::RaceWindow> closed(race);
  race->close();
  EXPECT_FALSE(timer->isActive());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(closed.isNull());

  Sokudo->setValue(1);
  Bou->click();
  for (int t = 0; t < 3; ++t) tick();
  EXPECT_EQ(run().stepIndex(), 3);
  EXPECT_TRUE(Timer1->isActive());

  open();
  EXPECT_EQ(race->board(0).run().number(), run().number());
  race->tick();
  EXPECT_GT(race->steps(0), 0);
}

}  // namespace
