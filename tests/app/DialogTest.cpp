// The statistics dialog and the comparison dialog, as a user sees them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <thread>
#include <vector>

#include "app/Application.h"
#include "app/CompareDialog.h"
#include "app/SolverComparePanel.h"
#include "app/StatsDialog.h"
#include "maze/Compare.h"
#include "maze/CompareSolvers.h"
#include "maze/Method.h"
#include "maze/Solver.h"
#include "maze/Stats.h"
#include "tests/app/Waiting.h"

namespace {

// Drives the dialogs through their widgets and checks what they display against figures given in
// the test or worked out by calling the core directly. The comparison tests show a dialog, note
// the thread count, click start, wait for the result or interrupt the run, then look at tables,
// charts and buttons. That thread count is the reference by which a finished, cancelled, closed or
// destroyed run must show that its worker is gone. The fixture collects messages meant for the
// application's error box and fails the test if there were any. A table cell without an item reads
// as an empty string, which is how an unfilled table is recognised.
QString text(const QTableWidget& table, int row, int column) {
  const QTableWidgetItem* item = table.item(row, column);
  return item ? item->text() : QString();
}

// The cast is unchecked, so the test program must have created its application object as an
// app::Application before any test calls this.
app::Application& application() {
  return *static_cast<app::Application*>(QCoreApplication::instance());
}

// The threads of the process but Qt's own pool's, which painting starts and ends as it likes
// (one a core, on a machine of many): what a dialog leaves running is the rest.
size_t threadCount() {
  size_t n = 0;
  // Linux keeps one directory here per thread of the process, the main thread included, so the
  // result is useful only when compared with an earlier count.
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    // Linux cuts a thread's name to 15 characters. This one has exactly 15, so it arrives whole
    // and can be compared as it is.
    if (name != "Thread (pooled)") ++n;
  }
  return n;
}

TEST(StatsDialogTest, ShowsEachCountWithItsShare) {
  // The comb of the core's tests: a spine with four teeth, its route along the spine.
  maze::Statistics stats;
  // The four kinds of room set here, 4 dead ends, 2 turns, 4 straights and 2 junctions, add up to
  // the 12 rooms. No crossing is set, so its row must show the default 0 with a share of 0.0 %.
  stats.rooms = 12;
  stats.passages = 11;
  stats.deadEnds = 4;
  stats.turns = 2;
  stats.straights = 4;
  stats.junctions = 2;
  stats.openCells = 23;
  stats.route = 11;
  stats.diameter = 15;
  stats.calls = 42;
  app::StatsDialog dialog(stats, maze::methodNamed("ana"));
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("迷路の統計"));
  struct TRow {
    const char* label;
    const char* count;
    const char* share;
  };
  // Rows stand in the order the table must have. Shares of rooms are taken of 12: 4 / 12 gives
  // 33.3 % and 2 / 12 gives 16.7 %. The route's share is taken of the 23 open cells instead: 11 /
  // 23 gives 47.8 %. Figures that are no part of a whole leave the share empty.
  const TRow rows[] = {
      {"部屋", "12", ""},
      {"通路", "11", ""},
      {"行き止まり", "4", "33.3 %"},
      {"曲がり角", "2", "16.7 %"},
      {"直線の通路", "4", "33.3 %"},
      {"三叉路", "2", "16.7 %"},
      {"十字路", "0", "0.0 %"},
      {"経路の長さ", "11", "47.8 %"},
      {"最長の道 (直径)", "15", ""},
      {"手数", "42", ""},
  };
  const QTableWidget& table = *part<QTableWidget>(dialog, "table");
  // An assertion that ends the test, because the loop below indexes the rows array by the table's
  // row number and would read past its end if the table were longer.
  ASSERT_EQ(table.rowCount(), static_cast<int>(std::size(rows)));
  for (int r = 0; r < table.rowCount(); ++r) {
    const TRow& row = rows[r];
    EXPECT_EQ(table.verticalHeaderItem(r)->text(), QString::fromUtf8(row.label));
    EXPECT_EQ(text(table, r, 0), QString::fromUtf8(row.count)) << row.label;
    EXPECT_EQ(text(table, r, 1), QString::fromUtf8(row.share)) << row.label;
  }
}

// Fixture for the comparison dialog and its solver panel. It turns an unexpected error message
// into a test failure and holds the thread count against which the end of a worker is judged.
class CompareDialogTest : public ::testing::Test {
 protected:
  // Anything the dialog raises would be shown in the application's error box.
  void SetUp() override {
    baseline = threadCount();
    // The handler captures this fixture, so it must not outlive it; TearDown takes it off again
    // before the fixture is destroyed.
    application().setErrorBox([this](const QString& message) { errors.push_back(message); });
  }
  void TearDown() override {
    application().setErrorBox(nullptr);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
  }

  // Shows the dialog, lets the pending events run, and only then counts threads again. Threads
  // that appear through showing the window thus belong to the baseline and are not mistaken later
  // for a worker left behind.
  void show(app::CompareDialog& dialog) {
    dialog.show();
    QApplication::processEvents();
    baseline = threadCount();
  }

  // Threads alive while no comparison runs. SetUp gives a first value; a test that shows a window
  // replaces it once the window is up.
  size_t baseline = 0;
  std::vector<QString> errors;
};

TEST_F(CompareDialogTest, FillsItsTableAndChartWithTheComparison) {
  app::CompareDialog dialog(11, 9, 5);
  show(dialog);
  auto* count = part<QSpinBox>(dialog, "count");
  auto* start = part<QPushButton>(dialog, "start");
  auto* cancel = part<QPushButton>(dialog, "cancel");
  auto* progress = part<QProgressBar>(dialog, "progress");
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("生成法を比べる"));
  EXPECT_EQ(count->value(), 100);
  EXPECT_FALSE(cancel->isEnabled());
  // A small count keeps the run short. It has to match the count in the request below, as do the
  // 11 by 9 board and the first number 5 given to the constructor.
  count->setValue(4);
  start->click();
  ASSERT_TRUE(waitFor([&] { return dialog.comparison().complete; }));
  EXPECT_FALSE(dialog.running());
  // The worker must be gone by the time the complete result can be seen, not at some later moment:
  // nothing waits between the two checks.
  EXPECT_EQ(threadCount(), baseline);
  EXPECT_TRUE(start->isEnabled());
  EXPECT_FALSE(cancel->isEnabled());
  EXPECT_EQ(progress->value(), progress->maximum());

  // Despite its name, the flag at false lets the comparison run to its end: the result must equal
  // one that the dialog reports as complete.
  const std::atomic<bool> goOn{false};
  // The same request put straight to the core with one worker. The equality below therefore also
  // requires that however the dialog shares out its work, the figures come out the same.
  const maze::Comparison expected =
      maze::compare({.cols = 11, .rows = 9, .count = 4, .firstNumber = 5, .workers = 1}, goOn);
  EXPECT_EQ(dialog.comparison(), expected);
  const auto statistics = maze::statisticList();
  const auto methods = maze::methods();
  const QTableWidget& table = *part<QTableWidget>(dialog, "table");
  ASSERT_EQ(table.rowCount(), static_cast<int>(methods.size()));
  ASSERT_EQ(table.columnCount(), static_cast<int>(statistics.size()));
  for (int m = 0; m < table.rowCount(); ++m) {
    EXPECT_EQ(table.verticalHeaderItem(m)->text(),
              QString::fromUtf8(methods[static_cast<size_t>(m)].name));
    for (int s = 0; s < table.columnCount(); ++s) {
      // Rows are methods and columns are statistics, both in the order of the core's lists. A mean
      // of 12.34 with a deviation of 1.26 must read 12.3 ± 1.3.
      const maze::Summary& f =
          expected.methods[static_cast<size_t>(m)].figures[static_cast<size_t>(s)];
      EXPECT_EQ(text(table, m, s),
                QStringLiteral("%1 ± %2").arg(f.mean, 0, 'f', 1).arg(f.sd, 0, 'f', 1))
          << statistics[static_cast<size_t>(s)].id;
    }
  }

  // The chart shows the statistic chosen: a box per method around its mean.
  for (size_t s = 0; s < statistics.size(); ++s) {
    // The statistic is looked up by its id rather than by a fixed position, so reordering the list
    // does not break the test.
    if (std::string_view(statistics[s].id) != "diameter") continue;
    // The entries of the box follow the statistics list, so the index found there selects the same
    // figure here.
    part<QComboBox>(dialog, "figure")->setCurrentIndex(static_cast<int>(s));
    const QList<QAbstractSeries*> series = part<QChartView>(dialog, "chart")->chart()->series();
    ASSERT_EQ(series.size(), 1);
    const auto* boxes = qobject_cast<QBoxPlotSeries*>(series.front());
    ASSERT_NE(boxes, nullptr);
    ASSERT_EQ(boxes->count(), static_cast<int>(methods.size()));
    for (int m = 0; m < boxes->count(); ++m) {
      const maze::Summary& f = expected.methods[static_cast<size_t>(m)].figures[s];
      const QBoxSet* box = boxes->boxSets()[m];
      EXPECT_DOUBLE_EQ(box->at(QBoxSet::Median), f.mean);
      // The box spans one deviation to each side: with a mean of 40 and a deviation of 3,
      // quartiles at 37 and 43 lie 6 apart. The median line stands for the mean, and the whiskers
      // reach the smallest and largest value.
      EXPECT_DOUBLE_EQ(box->at(QBoxSet::UpperQuartile) - box->at(QBoxSet::LowerQuartile), 2 * f.sd);
      EXPECT_DOUBLE_EQ(box->at(QBoxSet::LowerExtreme), f.min);
      EXPECT_DOUBLE_EQ(box->at(QBoxSet::UpperExtreme), f.max);
    }
  }
}

// On triangles: a column for each method that runs there, a row for each of the triangles'
// figures (the corridors that are neither turn nor straight among them), filled as mazegen's
// comparison over the same layout fills them.
TEST_F(CompareDialogTest, ComparesTheMethodsThatRunOnTheBoardsArrangement) {
  const maze::Layout layout = maze::Layout::triangle(6, 5);
  app::CompareDialog dialog(layout, 3);
  show(dialog);
  part<QSpinBox>(dialog, "count")->setValue(3);
  part<QPushButton>(dialog, "start")->click();
  ASSERT_TRUE(waitFor([&] { return dialog.comparison().complete; }));
  maze::CompareRequest request{.count = 3, .firstNumber = 3, .workers = 1};
  // The layout is set on its own, in place of the cols and rows that the square board's request
  // uses.
  request.layout = layout;
  const std::atomic<bool> goOn{false};
  const maze::Comparison expected = maze::compare(request, goOn);
  EXPECT_EQ(dialog.comparison(), expected);
  const QTableWidget& table = *part<QTableWidget>(dialog, "table");
  ASSERT_EQ(table.rowCount(), static_cast<int>(expected.methods.size()));
  // A fixed number beside the comparison with the core: it also fails when the set of methods that
  // run on triangles changes, and then has to be updated with it.
  EXPECT_EQ(table.rowCount(), 8);
  // Methods are the rows here as on squares, but the columns come from the triangle's own list of
  // statistics, which need not match the square one in length or order.
  EXPECT_EQ(table.columnCount(),
            static_cast<int>(maze::statisticList(maze::Shape::Triangle).size()));
  for (int m = 0; m < table.rowCount(); ++m)
    EXPECT_EQ(table.verticalHeaderItem(m)->text(),
              QString::fromUtf8(expected.methods[static_cast<size_t>(m)].method->name));
  EXPECT_FALSE(text(table, 0, 0).isEmpty());
  EXPECT_EQ(part<QComboBox>(dialog, "figure")->currentText(),
            QStringLiteral("行き止まりの割合 (%)"))
      << "on triangles too, though their figures are listed otherwise";
}

// It opens on a statistic that tells the methods apart, the share of dead ends, and with every
// method's row readable at its size, without scrolling.
TEST_F(CompareDialogTest, OpensOnTheDeadEndsWithEveryMethodInView) {
  app::CompareDialog dialog(59, 37);
  show(dialog);
  auto* figure = part<QComboBox>(dialog, "figure");
  EXPECT_EQ(figure->currentText(), QStringLiteral("行き止まりの割合 (%)"));
  // The chart already carries the chosen figure's title before any run has been started.
  EXPECT_EQ(part<QChartView>(dialog, "chart")->chart()->title(), figure->currentText());
  part<QSpinBox>(dialog, "count")->setValue(2);
  part<QPushButton>(dialog, "start")->click();
  ASSERT_TRUE(waitFor([&] { return dialog.comparison().complete; }));
  EXPECT_EQ(figure->currentText(), QStringLiteral("行き止まりの割合 (%)"));
  const QTableWidget& table = *part<QTableWidget>(dialog, "table");
  ASSERT_EQ(table.rowCount(), static_cast<int>(maze::methods().size()));
  const QRect shown = table.viewport()->rect();
  for (int m = 0; m < table.rowCount(); ++m) {
    const QTableWidgetItem* name = table.verticalHeaderItem(m);
    // Checks the cell of the chosen figure in each row. contains() demands the whole rectangle, so
    // a row cut off at the lower edge fails too.
    EXPECT_TRUE(shown.contains(table.visualRect(table.model()->index(m, figure->currentIndex()))))
        << name->text().toStdString();
    // The header must be at least as wide as the name drawn in its own font, or the name would be
    // cut short.
    EXPECT_GE(table.verticalHeader()->width(),
              table.verticalHeader()->fontMetrics().horizontalAdvance(name->text()))
        << name->text().toStdString();
  }
  // A maximum of 0 means that the scroll bar has nowhere to go, so all rows fit in height.
  EXPECT_EQ(table.verticalScrollBar()->maximum(), 0);
}

TEST_F(CompareDialogTest, CancelStopsTheWorkerAtOnceAndAFreshStartStillWorks) {
  app::CompareDialog dialog(59, 37);
  show(dialog);
  auto* count = part<QSpinBox>(dialog, "count");
  auto* start = part<QPushButton>(dialog, "start");
  auto* cancel = part<QPushButton>(dialog, "cancel");
  // Large enough that the run is still going when cancel is pressed; the small count further down
  // lets the second run finish.
  count->setValue(100000);
  start->click();
  EXPECT_TRUE(dialog.running());
  EXPECT_FALSE(start->isEnabled());
  // Progress above 0 shows that the worker is really computing. Without this wait, the cancel
  // might meet a thread that had hardly begun.
  ASSERT_TRUE(waitFor([&] { return part<QProgressBar>(dialog, "progress")->value() > 0; }));
  EXPECT_GT(threadCount(), baseline);
  cancel->click();
  EXPECT_FALSE(dialog.running());
  // No events are processed between the click and this count, so the click itself has to wait for
  // the worker to end.
  EXPECT_EQ(threadCount(), baseline);
  EXPECT_TRUE(start->isEnabled());
  EXPECT_FALSE(cancel->isEnabled());
  // What the stopped run had posted changes nothing.
  QApplication::processEvents();
  EXPECT_FALSE(dialog.comparison().complete);
  EXPECT_EQ(text(*part<QTableWidget>(dialog, "table"), 0, 0), QString());

  count->setValue(2);
  start->click();
  ASSERT_TRUE(waitFor([&] { return dialog.comparison().complete; }));
  EXPECT_EQ(dialog.comparison().methods.size(), maze::methods().size());
}

// Cancel just as the run ends, its result already on the way: the result is not shown.
TEST_F(CompareDialogTest, CancelWhileTheResultIsOnItsWayDropsIt) {
  app::CompareDialog dialog(59, 37);
  show(dialog);
  auto* start = part<QPushButton>(dialog, "start");
  part<QSpinBox>(dialog, "count")->setValue(1);
  start->click();
  // Sleeping blocks this thread without processing events, so whatever the worker posts in that
  // time stays in the queue. The cancel below comes before it can be delivered, and
  // processEvents() then gives it its chance to show up wrongly.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  part<QPushButton>(dialog, "cancel")->click();
  EXPECT_FALSE(dialog.running());
  QApplication::processEvents();
  EXPECT_FALSE(dialog.comparison().complete);
  EXPECT_EQ(text(*part<QTableWidget>(dialog, "table"), 0, 0), QString());
  EXPECT_TRUE(start->isEnabled());
  start->click();
  EXPECT_TRUE(waitFor([&] { return dialog.comparison().complete; }));
}

TEST_F(CompareDialogTest, ClosingOrDestroyingTheDialogMidRunLeavesNoThread) {
  {
    app::CompareDialog dialog(59, 37);
    show(dialog);
    auto* start = part<QPushButton>(dialog, "start");
    part<QSpinBox>(dialog, "count")->setValue(100000);
    start->click();
    ASSERT_TRUE(dialog.running());
    dialog.close();
    EXPECT_FALSE(dialog.running());
    EXPECT_EQ(threadCount(), baseline);
    // Closing only hides the dialog, so it can be started again. This second run is still going
    // when the scope ends, which leaves it to the destructor to stop it.
    start->click();
    ASSERT_TRUE(dialog.running());
  }
  // Runs whatever the stopped worker left in the queue, now that the dialog no longer exists.
  QApplication::processEvents();
  EXPECT_EQ(threadCount(), baseline);
}

// The tab 解き方: the board's method at first, half the dead ends opened; the table and the chart
// hold what the core's comparison of the solvers gives for the same request.
TEST_F(CompareDialogTest, SolverTabShowsTheSolversComparisonOfTheChosenMazes) {
  const maze::Method* prim = maze::methodNamed("prim");
  app::CompareDialog dialog(11, 9, 5, nullptr, prim);
  show(dialog);
  auto* tabs = part<QTabWidget>(dialog, "tabs");
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("生成法"));
  EXPECT_EQ(tabs->tabText(1), QStringLiteral("解き方"));
  tabs->setCurrentIndex(1);
  auto* panel = dialog.findChild<app::SolverComparePanel*>();
  auto* count = part<QSpinBox>(dialog, "solverCount");
  auto* braid = part<QComboBox>(dialog, "solverBraid");
  auto* start = part<QPushButton>(dialog, "solverStart");
  auto* cancel = part<QPushButton>(dialog, "solverCancel");
  EXPECT_EQ(count->value(), 100);
  EXPECT_EQ(part<QComboBox>(dialog, "solverMethod")->currentText(), QString::fromUtf8(prim->name));
  EXPECT_EQ(braid->currentText(), QStringLiteral("50 %"));
  EXPECT_FALSE(cancel->isEnabled());
  count->setValue(6);
  // findText() gives -1 when there is no such entry, which would clear the choice, so the text
  // must match the box's entry exactly. The choice corresponds to the braid of 75 in the request
  // below.
  braid->setCurrentIndex(braid->findText(QStringLiteral("75 %")));
  start->click();
  ASSERT_TRUE(waitFor([&] { return panel->comparison().complete; }));
  EXPECT_FALSE(panel->running());
  EXPECT_EQ(threadCount(), baseline);
  EXPECT_TRUE(start->isEnabled());
  EXPECT_FALSE(cancel->isEnabled());
  auto* progress = part<QProgressBar>(dialog, "solverProgress");
  EXPECT_EQ(progress->value(), progress->maximum());

  // Must repeat what was set in the dialog: its method, board and first number from the
  // constructor, the braid and count from the tab. A difference in one of them makes the
  // comparison below fail.
  maze::SolverCompareRequest request;
  request.method = prim;
  request.layout = maze::Layout::square(11, 9);
  request.puzzle.braid = 75;
  request.count = 6;
  request.firstNumber = 5;
  const std::atomic<bool> goOn{false};
  const maze::SolverComparison expected = maze::compareSolvers(request, goOn);
  ASSERT_TRUE(expected.complete);
  EXPECT_EQ(panel->comparison(), expected);
  const auto solvers = maze::solvers();
  const QTableWidget& table = *part<QTableWidget>(dialog, "solverTable");
  ASSERT_EQ(table.rowCount(), static_cast<int>(solvers.size()));
  ASSERT_EQ(table.columnCount(), 5);
  const char* headers[] = {"訪れた部屋", "手数", "経路の長さ", "見つけた数", "最短だった数"};
  for (int c = 0; c < table.columnCount(); ++c)
    EXPECT_EQ(table.horizontalHeaderItem(c)->text(), QString::fromUtf8(headers[c]));
  const auto meanAndSd = [](const maze::Summary& f) {
    return QStringLiteral("%1 ± %2").arg(f.mean, 0, 'f', 1).arg(f.sd, 0, 'f', 1);
  };
  for (int r = 0; r < table.rowCount(); ++r) {
    const maze::SolverSummary& s = expected.solvers[static_cast<size_t>(r)];
    EXPECT_EQ(table.verticalHeaderItem(r)->text(), QString::fromUtf8(s.solver->name));
    EXPECT_EQ(text(table, r, 0), meanAndSd(s.visited)) << s.solver->id;
    EXPECT_EQ(text(table, r, 1), meanAndSd(s.moves)) << s.solver->id;
    EXPECT_EQ(text(table, r, 2), meanAndSd(s.route)) << s.solver->id;
    EXPECT_EQ(text(table, r, 3), QString::number(s.found)) << s.solver->id;
    EXPECT_EQ(text(table, r, 4), QString::number(s.shortest)) << s.solver->id;
  }

  // A bar per solver at the mean of the figure chosen, the spread beside its name.
  const auto bars = [&] {
    const QList<QAbstractSeries*> series =
        part<QChartView>(dialog, "solverChart")->chart()->series();
    const auto* barSeries =
        series.size() == 1 ? qobject_cast<QBarSeries*>(series.front()) : nullptr;
    return barSeries && barSeries->count() == 1 ? barSeries->barSets().front() : nullptr;
  };
  auto* figure = part<QComboBox>(dialog, "solverFigure");
  // Maps the index of the figure box to the field it plots. The order is also that of the first
  // three table columns, so the same index picks the chart's title from headers.
  const maze::Summary maze::SolverSummary::*figures[] = {
      &maze::SolverSummary::visited, &maze::SolverSummary::moves, &maze::SolverSummary::route};
  for (const int f : {0, 2, 1}) {
    figure->setCurrentIndex(f);
    EXPECT_EQ(part<QChartView>(dialog, "solverChart")->chart()->title(),
              QString::fromUtf8(headers[f]));
    const QBarSet* set = bars();
    ASSERT_NE(set, nullptr) << f;
    ASSERT_EQ(set->count(), static_cast<int>(solvers.size()));
    for (int s = 0; s < set->count(); ++s)
      EXPECT_DOUBLE_EQ(set->at(s), (expected.solvers[static_cast<size_t>(s)].*figures[f]).mean)
          << f << " " << solvers[static_cast<size_t>(s)].id;
  }
}

TEST_F(CompareDialogTest, SolverTabListsTheMethodsThatRunOnTheLayout) {
  // Collects the method names in the order of the box, so that comparing the lists checks order as
  // well as content.
  const auto listed = [](const app::CompareDialog& dialog) {
    const auto* methods = part<QComboBox>(dialog, "solverMethod");
    QStringList names;
    for (int i = 0; i < methods->count(); ++i) names << methods->itemText(i);
    return names;
  };
  const maze::Method* binaryTree = maze::methodNamed("binary-tree");
  const QString backtracker = QString::fromUtf8(maze::methodNamed("backtracker")->name);
  {
    const maze::Layout hex = maze::Layout::hex(7, 5);
    // The method asked for does not run on hexagons, so the choice must fall back to backtracker
    // rather than stay empty. The dialog is not shown: its lists are filled by construction alone.
    app::CompareDialog dialog(hex, 1, nullptr, binaryTree);
    QStringList expected;
    for (const maze::Method& m : maze::methods())
      if (m.worksOn(maze::Shape::Hex)) expected << QString::fromUtf8(m.name);
    EXPECT_EQ(listed(dialog), expected);
    EXPECT_FALSE(listed(dialog).contains(QString::fromUtf8(binaryTree->name)));
    EXPECT_EQ(part<QComboBox>(dialog, "solverMethod")->currentText(), backtracker);
  }
  {
    // On a square board every method is listed, and the one asked for is chosen.
    app::CompareDialog dialog(11, 9, 1, nullptr, binaryTree);
    EXPECT_EQ(listed(dialog).size(), static_cast<qsizetype>(maze::methods().size()));
    EXPECT_EQ(part<QComboBox>(dialog, "solverMethod")->currentText(),
              QString::fromUtf8(binaryTree->name));
  }
  // With no method given, the choice is backtracker here as well.
  app::CompareDialog dialog(11, 9);
  EXPECT_EQ(part<QComboBox>(dialog, "solverMethod")->currentText(), backtracker);
}

// Cancel, and leaving the tab, end the solves at once: no thread is left, nothing is shown, and
// the buttons are back.
TEST_F(CompareDialogTest, SolverTabCancelAndLeavingTheTabStopTheWorker) {
  app::CompareDialog dialog(59, 37);
  show(dialog);
  auto* tabs = part<QTabWidget>(dialog, "tabs");
  tabs->setCurrentIndex(1);
  auto* panel = dialog.findChild<app::SolverComparePanel*>();
  auto* start = part<QPushButton>(dialog, "solverStart");
  auto* cancel = part<QPushButton>(dialog, "solverCancel");
  const QTableWidget& table = *part<QTableWidget>(dialog, "solverTable");
  part<QSpinBox>(dialog, "solverCount")->setValue(100000);
  start->click();
  EXPECT_TRUE(panel->running());
  EXPECT_FALSE(start->isEnabled());
  EXPECT_TRUE(cancel->isEnabled());
  ASSERT_TRUE(waitFor([&] { return part<QProgressBar>(dialog, "solverProgress")->value() > 0; }));
  EXPECT_GT(threadCount(), baseline);
  cancel->click();
  EXPECT_FALSE(panel->running());
  EXPECT_EQ(threadCount(), baseline);
  EXPECT_TRUE(start->isEnabled());
  EXPECT_FALSE(cancel->isEnabled());
  QApplication::processEvents();
  EXPECT_FALSE(panel->comparison().complete);
  EXPECT_EQ(text(table, 0, 0), QString());
  // Cancelling also puts the bar back to 0, whereas a finished run leaves it at its maximum.
  EXPECT_EQ(part<QProgressBar>(dialog, "solverProgress")->value(), 0);

  start->click();
  ASSERT_TRUE(panel->running());
  // Changing the tab has to stop the run before the call returns, since the checks that follow
  // process no events first.
  tabs->setCurrentIndex(0);
  EXPECT_FALSE(panel->running());
  EXPECT_EQ(threadCount(), baseline);
  EXPECT_TRUE(start->isEnabled());
  QApplication::processEvents();
  EXPECT_EQ(text(table, 0, 0), QString());
}

// Cancel after the worker has ended but before its finished table has been delivered: the table
// stays empty.
TEST_F(CompareDialogTest, SolverTabDropsTheResultOfACancelledRun) {
  app::CompareDialog dialog(11, 9);
  show(dialog);
  part<QTabWidget>(dialog, "tabs")->setCurrentIndex(1);
  auto* panel = dialog.findChild<app::SolverComparePanel*>();
  part<QSpinBox>(dialog, "solverCount")->setValue(1);
  part<QPushButton>(dialog, "solverStart")->click();
  // No events are processed meanwhile, so the result waits in the queue.
  for (int i = 0; i < 30000 && threadCount() > baseline; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(threadCount(), baseline);
  // The thread is gone, yet the panel still counts as running because it has not handled the
  // result. This is the state in which the cancel is to be tried.
  ASSERT_TRUE(panel->running());
  part<QPushButton>(dialog, "solverCancel")->click();
  QApplication::processEvents();
  EXPECT_FALSE(panel->comparison().complete);
  EXPECT_EQ(text(*part<QTableWidget>(dialog, "solverTable"), 0, 0), QString());
  EXPECT_EQ(part<QProgressBar>(dialog, "solverProgress")->value(), 0);
}

TEST_F(CompareDialogTest, SolverTabClosingOrDestroyingTheDialogMidRunLeavesNoThread) {
  {
    app::CompareDialog dialog(59, 37);
    show(dialog);
    part<QTabWidget>(dialog, "tabs")->setCurrentIndex(1);
    // The panel is a child of the dialog and dies with it, so the pointer is used only inside this
    // scope.
    auto* panel = dialog.findChild<app::SolverComparePanel*>();
    auto* start = part<QPushButton>(dialog, "solverStart");
    part<QSpinBox>(dialog, "solverCount")->setValue(100000);
    start->click();
    ASSERT_TRUE(panel->running());
    dialog.close();
    EXPECT_FALSE(panel->running());
    EXPECT_EQ(threadCount(), baseline);
    // A second run, left going on purpose until the dialog is destroyed at the end of the scope.
    start->click();
    ASSERT_TRUE(panel->running());
  }
  QApplication::processEvents();
  EXPECT_EQ(threadCount(), baseline);
}

// Has the signature of a function that makes a solver, but throws instead, so the comparison fails
// as soon as it asks for one.
std::unique_ptr<maze::Solver> outOfMemory(maze::Grid&, const maze::Layout&, maze::Point,
                                          maze::Point) {
  throw std::bad_alloc();
}

// A comparison that runs out of memory says so in the panel, without a box over the window.
TEST_F(CompareDialogTest, SolverPanelShowsAFailureInPlace) {
  // Static, so the list outlives the panel and its worker, whatever they keep of it.
  static const maze::SolverKind kFailing[] = {{"failing", "失敗", "failing", outOfMemory}};
  // The panel is tested alone, without a dialog around it, and gets the failing list as its last
  // argument in place of the usual solvers.
  app::SolverComparePanel panel(maze::Layout::square(11, 9), 1, nullptr, nullptr, kFailing);
  panel.show();
  QApplication::processEvents();
  // Taken by hand, after showing, because the fixture's show() accepts only a dialog.
  baseline = threadCount();
  auto* start = part<QPushButton>(panel, "solverStart");
  start->click();
  // The enabled start button marks the end of the run. Waiting for a complete comparison would not
  // work, as a failed run does not produce one.
  ASSERT_TRUE(waitFor([&] { return start->isEnabled(); }));
  EXPECT_FALSE(panel.running());
  EXPECT_EQ(threadCount(), baseline);
  EXPECT_FALSE(part<QPushButton>(panel, "solverCancel")->isEnabled());
  // The message belongs in the panel's own label. If it also went to the error box, the fixture
  // would fail the test in TearDown.
  EXPECT_EQ(part<QLabel>(panel, "solverStatus")->text(),
            QStringLiteral("メモリが足りず、比べられませんでした。"));
  EXPECT_EQ(text(*part<QTableWidget>(panel, "solverTable"), 0, 0), QString());
}

}  // namespace
