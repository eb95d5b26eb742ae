// The board's menu for maze makers: loops, ends and doors for the mazes to come, the given rooms'
// dialog, and the search for the hardest maze in the background with its Cancel.
#include <QAction>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

#include "app/BookletDialog.h"
#include "app/PuzzleActions.h"
#include "app/RunActions.h"
#include "maze/Hardest.h"
#include "tests/app/FormFixture.h"

namespace {

class TPuzzleTest : public TKeyFormTest {
 protected:
  app::PuzzleActions& puzzles() {
    return form.findChild<app::RunActions*>(QStringLiteral("runActions"))->puzzles();
  }
  QAction* item(QMenu* menu, const char* text) {
    for (QAction* a : menu->actions())
      if (a->text() == QString::fromUtf8(text)) return a;
    ADD_FAILURE() << "no item " << text;
    return nullptr;
  }
  // A maze of the method at once, as the speed bar's left end makes it.
  void makeAtOnce(QPushButton* button) {
    Sokudo->setValue(0);
    button->click();
    ASSERT_TRUE(run().finished());
  }
};

// The menus set what the next maze is made with; the board's maze is the one a run of its own
// makes with the same options, loops, ends, doors and all, and its pictures mark the ends.
TEST_F(TPuzzleTest, MenusMakeTheNextMazeWithLoopsEndsAndDoors) {
  makeAtOnce(Kabe);
  const std::vector<maze::Cell> plain = cells(controller);
  item(puzzles().braid(), "50 %")->trigger();
  item(puzzles().ends(), "いちばん遠い二部屋")->trigger();
  item(puzzles().ends(), "外壁に出入口（S と G の印）")->trigger();
  EXPECT_EQ(cells(controller), plain) << "the maze on the board stays as it was made";
  EXPECT_FALSE(controller.view().marksEnds);

  makeAtOnce(Kabe);
  const maze::PuzzleOptions& asked = run().puzzle();
  EXPECT_EQ(asked.braid, 50);
  EXPECT_EQ(asked.ends, maze::EndsChoice::Farthest);
  EXPECT_TRUE(asked.openings);
  EXPECT_TRUE(run().hasLoops());
  maze::Run alone;
  alone.layOut(run().layout());
  alone.setPuzzle(asked);
  alone.setAnimated(false);
  ASSERT_TRUE(alone.start(*run().method(), run().number()));
  alone.end();
  EXPECT_EQ(cells(controller), cells(alone.grid()));
  EXPECT_EQ(alone.ends(), run().ends());
  const pictures::MazeView view = controller.view();
  EXPECT_TRUE(view.marksEnds && view.openings);

  item(puzzles().braid(), "0 %（ループのない迷路）")->trigger();
  EXPECT_TRUE(item(puzzles().braid(), "0 %（ループのない迷路）")->isChecked());
  EXPECT_FALSE(item(puzzles().braid(), "50 %")->isChecked());
}

// Rooms the board does not have keep OK greyed with the reason; a cancelled dialog leaves the
// ends as they were, an accepted one sets them.
TEST_F(TPuzzleTest, GivenRoomsDialogTakesOnlyRoomsOfTheBoard) {
  makeAtOnce(Bou);
  {
    QString reason;
    TDialogAnswer cancelled([&](QWidget& w) {
      auto* dialog = expectDialog<QDialog>(w, "rooms dialog");
      if (!dialog) return;
      part<QSpinBox>(*dialog, "goalX")->setValue(5000);
      reason = part<QLabel>(*dialog, "reason")->text();
      EXPECT_FALSE(
          part<QDialogButtonBox>(*dialog, "buttons")->button(QDialogButtonBox::Ok)->isEnabled());
      dialog->reject();
    });
    item(puzzles().ends(), "部屋を指定…")->trigger();
    EXPECT_EQ(reason, QStringLiteral("出口の部屋がこの盤にありません"));
    EXPECT_EQ(controller.puzzle().ends, maze::EndsChoice::Corners);
    EXPECT_TRUE(item(puzzles().ends(), "角から角")->isChecked());
  }
  {
    TDialogAnswer accepted([&](QWidget& w) {
      auto* dialog = expectDialog<QDialog>(w, "rooms dialog");
      if (!dialog) return;
      part<QSpinBox>(*dialog, "startX")->setValue(2);
      part<QSpinBox>(*dialog, "startY")->setValue(3);
      part<QSpinBox>(*dialog, "goalX")->setValue(10);
      part<QSpinBox>(*dialog, "goalY")->setValue(1);
      dialog->accept();
    });
    item(puzzles().ends(), "部屋を指定…")->trigger();
  }
  makeAtOnce(Bou);
  EXPECT_EQ(run().ends(), (maze::Ends{{5, 7}, {21, 3}}));
  EXPECT_EQ(run().grid().at(5, 7), maze::Cell::Route);
  EXPECT_EQ(run().grid().at(21, 3), maze::Cell::Route);
}

// The search tries the numbers asked from a fresh one on, and the board then shows the maze the
// search in the core names for them; Cancel leaves the board as it was.
TEST_F(TPuzzleTest, HardestMazeIsSearchedInTheBackgroundAndCanBeCancelled) {
  makeAtOnce(Ana);
  QString told;
  {
    TDialogAnswer answer([&](QWidget& w) {
      if (auto* ask = qobject_cast<QInputDialog*>(&w)) {
        ask->setIntValue(12);
        ask->accept();
      } else if (auto* box = qobject_cast<QMessageBox*>(&w)) {
        told = box->text();
        box->close();
      } else if (!qobject_cast<QProgressDialog*>(&w)) {
        ADD_FAILURE() << "an unexpected dialog";
        w.close();
      }
    });
    puzzles().hardest()->trigger();
  }
  const QRegularExpressionMatch first =
      QRegularExpression(QStringLiteral("迷路番号 (\\d+) から")).match(told);
  ASSERT_TRUE(first.hasMatch()) << told.toStdString();
  const maze::HardestRequest request{
      run().method(), run().layout(), {}, first.captured(1).toULongLong(), 12};
  const std::atomic<bool> never{false};
  EXPECT_EQ(run().number(), maze::findHardest(request, never).number);
  EXPECT_EQ(run().method()->id, std::string("ana"));

  const uint64_t shown = run().number();
  TDialogAnswer cancel([&](QWidget& w) {
    if (auto* ask = qobject_cast<QInputDialog*>(&w)) {
      ask->setIntValue(100000);
      ask->accept();
    } else if (auto* progress = qobject_cast<QProgressDialog*>(&w)) {
      progress->cancel();
    } else {
      ADD_FAILURE() << "an unexpected dialog";
      w.close();
    }
  });
  puzzles().hardest()->trigger();
  EXPECT_EQ(run().number(), shown);
}

// 解き方 picks the next maze's solver; the finished run says what it did; おまかせ goes back to
// the default.
TEST_F(TPuzzleTest, SolverMenuPicksTheNextMazesSolver) {
  const maze::SolverKind& bfs = *maze::solverNamed("breadth-first");
  item(puzzles().solvers(), "幅優先探索 (breadth-first search)")->trigger();
  makeAtOnce(Kabe);
  EXPECT_EQ(run().solver(), &bfs);
  const maze::SolveReport r = run().solveReport();
  EXPECT_TRUE(r.found);
  EXPECT_GT(r.visited, 0);
  EXPECT_TRUE(
      app::standingText(controller).contains(QStringLiteral("幅優先探索: 訪問 %1").arg(r.visited)))
      << app::standingText(controller).toStdString();
  EXPECT_TRUE(app::standingText(controller).contains(QStringLiteral("（最短）")));
  item(puzzles().solvers(), "おまかせ（ループがなければ深さ優先、あれば幅優先）")->trigger();
  makeAtOnce(Kabe);
  EXPECT_EQ(run().solver(), nullptr);
  EXPECT_FALSE(app::standingText(controller).contains(QStringLiteral("訪問")));
}

// The booklet is made of the board's method, arrangement and the options for the next maze.
TEST_F(TPuzzleTest, BookletDialogTakesTheBoardsMethodAndOptions) {
  EXPECT_FALSE(puzzles().booklet()->isEnabled()) << "no method yet";
  makeAtOnce(Ana);
  item(puzzles().braid(), "25 %")->trigger();
  ASSERT_TRUE(puzzles().booklet()->isEnabled());
  pictures::BookletRequest asked;
  {
    TDialogAnswer answer([&](QWidget& w) {
      auto* dialog = expectDialog<app::BookletDialog>(w, "booklet dialog");
      if (!dialog) return;
      asked = dialog->request();
      dialog->reject();
    });
    puzzles().booklet()->trigger();
  }
  EXPECT_EQ(asked.method, maze::methodNamed("ana"));
  EXPECT_EQ(asked.puzzle.braid, 25);
  EXPECT_EQ(asked.layout.cols(), run().layout().cols());
}

}  // namespace
