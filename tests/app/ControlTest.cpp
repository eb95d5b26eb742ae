// The run controls through the keys, as the platform delivers them to the window.
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <algorithm>
#include <atomic>

#include "app/CompareDialog.h"
#include "app/NumberDialog.h"
#include "app/StatsDialog.h"
#include "maze/Stats.h"
#include "tests/app/FormFixture.h"
#include "tests/app/TickWatch.h"

namespace {

using TControlTest = TKeyFormTest;

// What a user sees of the run, and whether it goes on by itself.
struct TSeen {
  TCells cells;
  uint64_t bitmap;
  maze::Phase phase;
  int64_t step;
  uint64_t number;
  bool paused, ticking;
  bool operator==(const TSeen&) const = default;
};

void PrintTo(const TSeen& s, std::ostream* os) {
  *os << "phase " << static_cast<int>(s.phase) << " step " << s.step << " number " << s.number
      << (s.paused ? " paused" : "") << (s.ticking ? " ticking" : "");
}

TSeen seen(const app::RunController& c) {
  const maze::Run& r = c.run();
  return {cells(c),   hashBitmap(c), r.phase(),           r.stepIndex(),
          r.number(), c.paused(),    c.timer().isActive()};
}

// Types the text into the number dialog and presses OK, or presses Cancel for an empty text. A
// dialog that would not close fails the test instead of hanging it.
TDialogAnswer answerNumber(const QString& text) {
  return TDialogAnswer([text](QWidget& w) {
    auto* dialog = expectDialog<app::NumberDialog>(w, "number dialog");
    if (!dialog) return;
    auto* buttons = part<QDialogButtonBox>(*dialog, "buttons");
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    if (!text.isEmpty()) {
      part<QLineEdit>(*dialog, "number")->setText(text);
      if (ok->isEnabled()) {
        ok->click();
        return;
      }
      ADD_FAILURE() << "OK disabled for " << text.toStdString();
    }
    buttons->button(QDialogButtonBox::Cancel)->click();
  });
}

TEST_F(TControlTest, SpaceStopsTheRunWhereItStandsAndGoesOnFromThere) {
  Sokudo->setValue(1);
  Ana->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return run().stepIndex() >= 5; }));

  press(Qt::Key_Space);
  const TSeen paused = seen(controller);
  EXPECT_TRUE(paused.paused);
  EXPECT_FALSE(paused.ticking);
  EXPECT_EQ(paused.phase, maze::Phase::Generating);
  QTest::qWait(100);  // a hundred intervals of the running pace
  EXPECT_EQ(seen(controller), paused) << "a phase ran while paused";

  Sokudo->setValue(2);
  press(Qt::Key_Space);
  EXPECT_FALSE(controller.paused());
  EXPECT_TRUE(Timer1->isActive());
  EXPECT_EQ(Timer1->interval(), 2) << "goes on at the pace the bar now shows";
  ASSERT_TRUE(QTest::qWaitFor([&] { return run().stepIndex() >= paused.step + 20; }));
  press(Qt::Key_Space);
  // Every step since the first pause followed on from where the run stood.
  EXPECT_EQ(cells(controller), cells(*bareAfter(run().stepIndex())));
}

TEST_F(TControlTest, StepKeysGoThroughTheRunAsTheCoreHasIt) {
  Sokudo->setValue(30);  // no tick comes between the keys
  Kabe->click();
  press(Qt::Key_Right);
  EXPECT_TRUE(controller.paused());
  EXPECT_FALSE(Timer1->isActive());
  EXPECT_EQ(run().stepIndex(), 1);
  hold(Qt::Key_Right, 3);
  EXPECT_EQ(run().stepIndex(), 5);
  EXPECT_EQ(cells(controller), cells(*bareAfter(5)));
  press(Qt::Key_Left);
  hold(Qt::Key_Left, 2);
  EXPECT_EQ(run().stepIndex(), 1);
  EXPECT_EQ(cells(controller), cells(*bareAfter(1)));
  EXPECT_EQ(hashBitmap(controller), hashBitmap(*bareAfter(1)));

  press(Qt::Key_Home);
  EXPECT_EQ(run().stepIndex(), 0);
  EXPECT_EQ(cells(controller), cells(*bareAfterStart()));
  press(Qt::Key_End);
  EXPECT_EQ(run().phase(), maze::Phase::Idle);
  EXPECT_FALSE(Timer1->isActive());
  EXPECT_EQ(cells(controller), cells(*bareAfter(-1)));

  press(QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_C));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::number(run().number()));

  // Replayed from its start pattern at the bar's pace; held, Space pauses once and stays paused.
  const uint64_t number = run().number();
  press(Qt::Key_R);
  EXPECT_EQ(run().number(), number);
  EXPECT_EQ(run().phase(), maze::Phase::Generating);
  EXPECT_EQ(run().stepIndex(), 0);
  EXPECT_TRUE(Timer1->isActive());
  EXPECT_EQ(cells(controller), cells(*bareAfterStart()));
  hold(Qt::Key_Space, 3);
  EXPECT_TRUE(controller.paused());
}

TEST_F(TControlTest, ReplayAndATypedNumberGiveTheSameMaze) {
  Sokudo->setValue(0);
  Kabe->click();
  const auto first = cells(controller);
  const uint64_t number = run().number();
  press(Qt::Key_R);
  EXPECT_EQ(cells(controller), first);
  EXPECT_EQ(run().number(), number);

  Kabe->click();
  EXPECT_NE(run().number(), number);
  EXPECT_NE(cells(controller), first);
  {
    auto answer = answerNumber(QString::number(number));
    press(Qt::Key_N);
    EXPECT_EQ(answer.shown, 1);
  }
  EXPECT_EQ(run().number(), number);
  EXPECT_EQ(cells(controller), first);

  // A run of the method on the board, and Cancel leaves it as it is.
  Ana->click();
  tick();  // the timer stops: nothing but the dialog's answer may change the board now
  const TSeen ana = seen(controller);
  {
    auto answer = answerNumber(QString());
    press(Qt::Key_N);
    EXPECT_EQ(answer.shown, 1);
  }
  EXPECT_EQ(seen(controller), ana);
  {
    auto answer = answerNumber(QStringLiteral("１２３"));
    press(Qt::Key_N);
    EXPECT_EQ(answer.shown, 1);
  }
  EXPECT_EQ(run().method(), maze::methodNamed("ana"));
  EXPECT_EQ(run().number(), 123u);
  EXPECT_EQ(cells(controller), cells(*bareAfter(-1)));
}

TEST_F(TControlTest, WithoutARunNoKeyDoesAnything) {
  const QKeyCombination keys[] = {Qt::Key_Space,
                                  Qt::Key_Right,
                                  Qt::Key_Left,
                                  Qt::Key_Home,
                                  Qt::Key_End,
                                  Qt::Key_R,
                                  Qt::Key_N,
                                  Qt::Key_D,
                                  Qt::Key_I,
                                  QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_C),
                                  QKeyCombination(Qt::CTRL, Qt::Key_C),
                                  QKeyCombination(Qt::CTRL, Qt::Key_S),
                                  QKeyCombination(Qt::CTRL, Qt::Key_P),
                                  QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_S)};
  const std::function<void()> setUps[] = {
      [] {},  // nothing clicked yet
      [&] {
        Bou->click();
        for (int i = 0; i < 20; ++i) tick();
        form.resize(700, 500);
      },
      [&] {
        form.resize(60, 60);
        Bou->click();  // no room for a maze
      },
  };
  for (size_t c = 0; c < std::size(setUps); ++c) {
    SCOPED_TRACE(c);
    setUps[c]();
    tick();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    const TSeen before = seen(controller);
    TDialogAnswer answer([](QWidget& dialog) { dialog.close(); });
    for (QKeyCombination key : keys) {
      press(key);
      tick();
    }
    EXPECT_EQ(seen(controller), before);
    EXPECT_FALSE(Board->distancesShown());
    EXPECT_EQ(answer.shown, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
  }
}

// S on, at a pace the timer keeps: the search takes tick after tick, leaving tried cells behind
// it, and ends with exactly the maze and route of an unwatched run of the same number.
TEST_F(TControlTest, WatchedSearchGoesOneMovePerTickAndEndsAsTheUnwatchedRun) {
  press(Qt::Key_S);
  EXPECT_TRUE(controller.watchesSearch());
  press(Qt::Key_S);
  EXPECT_FALSE(controller.watchesSearch()) << "S turns it off again";
  press(Qt::Key_S);
  ASSERT_TRUE(controller.watchesSearch());

  Sokudo->setValue(1);
  TTickWatch watch(form);
  int searchTicks = 0;
  int showingTried = 0;
  watch.onTick = [&](const TTick& t) {
    if (t.before.phase != maze::Phase::Solving) return;
    ++searchTicks;
    const maze::Grid& grid = run().grid();
    bool tried = false;
    for (size_t i = 0; i < grid.size() && !tried; ++i) tried = grid.at(i) == maze::Cell::Tried;
    showingTried += tried;
  };
  Bou->click();
  watch.runUntilStopped(100000, 60000);
  ASSERT_EQ(run().phase(), maze::Phase::Idle);
  EXPECT_GT(searchTicks, 50);
  EXPECT_GT(showingTried, 0) << "no tried cell was ever shown";
  const auto unwatched = bareAfter(-1);
  EXPECT_EQ(cells(controller), cells(*unwatched));
  EXPECT_EQ(hashBitmap(controller), hashBitmap(*unwatched));
}

// The keys step through the search move by move, and back exactly to what each move showed.
TEST_F(TControlTest, StepKeysGoThroughTheWatchedSearch) {
  press(Qt::Key_S);
  Sokudo->setValue(30);
  Ana->click();
  while (run().phase() != maze::Phase::Solving) tick();
  struct TMove {
    TCells cells;
    uint64_t bitmap;
    maze::Point cursor;
    bool operator==(const TMove&) const = default;
  };
  const auto now = [&] { return TMove{cells(controller), hashBitmap(controller), run().cursor()}; };
  std::vector<TMove> moves{now()};
  for (int i = 0; i < 12; ++i) {
    tick();
    moves.push_back(now());
  }
  ASSERT_EQ(run().phase(), maze::Phase::Solving);
  const int64_t last = run().stepIndex();

  hold(Qt::Key_Left, 7);
  EXPECT_TRUE(controller.paused());
  EXPECT_EQ(run().stepIndex(), last - 8);
  EXPECT_TRUE(now() == moves[moves.size() - 9]);
  EXPECT_EQ(Board->cursorOutlineRect(),
            cellRect(run().cursor().x, run().cursor().y).adjusted(-2, -2, 2, 2));
  press(Qt::Key_Right);
  EXPECT_TRUE(now() == moves[moves.size() - 8]);

  press(Qt::Key_End);
  EXPECT_EQ(run().phase(), maze::Phase::Idle);
  EXPECT_EQ(cells(controller), cells(*bareAfter(-1)));
  press(Qt::Key_Home);
  EXPECT_EQ(cells(controller), cells(*bareAfterStart()));
}

// I shows the statistics of the maze on the board, and the keys work again once it closes.
TEST_F(TControlTest, StatisticsKeyShowsTheFinishedMazesFigures) {
  Sokudo->setValue(0);
  Ana->click();
  const app::StatsDialog expected(maze::statistics(bareAfter(-1)->run), maze::methodNamed("ana"));
  {
    TDialogAnswer answer([&](QWidget& w) {
      auto* dialog = expectDialog<app::StatsDialog>(w, "statistics dialog");
      if (!dialog) return;
      const QTableWidget& got = *dialog->findChild<QTableWidget*>(QStringLiteral("table"));
      const QTableWidget& want = *expected.findChild<QTableWidget*>(QStringLiteral("table"));
      EXPECT_EQ(got.rowCount(), want.rowCount());
      for (int r = 0; r < std::min(got.rowCount(), want.rowCount()); ++r)
        for (int c = 0; c < want.columnCount(); ++c)
          EXPECT_EQ(got.item(r, c) ? got.item(r, c)->text() : QString(),
                    want.item(r, c) ? want.item(r, c)->text() : QString())
              << want.verticalHeaderItem(r)->text().toStdString();
      QStringList labels;
      for (const QLabel* label : dialog->findChildren<QLabel*>()) labels << label->text();
      EXPECT_TRUE(labels.contains(QStringLiteral("穴掘り法"))) << "the method is named";
      dialog->reject();
    });
    press(Qt::Key_I);
    EXPECT_EQ(answer.shown, 1);
  }
  press(Qt::Key_D);
  EXPECT_TRUE(Board->distancesShown()) << "the window has its keys back";
}

// C compares the methods on the board's grid, on mazes of the dialog's own: the run on the board
// stays as it stood.
TEST_F(TControlTest, CompareKeyComparesOnTheBoardsGridLeavingTheRunAlone) {
  form.resize(400, 300);
  Kabe->click();
  for (int i = 0; i < 10; ++i) tick();
  press(Qt::Key_Space);
  const TSeen before = seen(controller);
  maze::Comparison compared;
  {
    TDialogAnswer answer([&](QWidget& w) {
      auto* dialog = expectDialog<app::CompareDialog>(w, "comparison dialog");
      if (!dialog) return;
      dialog->findChild<QSpinBox*>(QStringLiteral("count"))->setValue(2);
      dialog->findChild<QPushButton*>(QStringLiteral("start"))->click();
      EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->comparison().complete; }, 30000));
      compared = dialog->comparison();
      dialog->reject();
    });
    press(Qt::Key_C);
    EXPECT_EQ(answer.shown, 1);
  }
  const std::atomic<bool> goOn{false};
  const maze::Grid& grid = run().grid();
  EXPECT_EQ(
      compared,
      maze::compare(
          {.cols = grid.cols(), .rows = grid.rows(), .count = 2, .firstNumber = 1, .workers = 1},
          goOn));
  EXPECT_EQ(grid.cols(), 39);
  EXPECT_EQ(seen(controller), before);
}

}  // namespace
