// The statistics dialog and the comparison dialog, as a user sees them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "app/Application.h"
#include "app/CompareDialog.h"
#include "app/StatsDialog.h"
#include "maze/Compare.h"
#include "maze/Method.h"
#include "maze/Stats.h"

namespace {

QString text(const QTableWidget& table, int row, int column) {
  const QTableWidgetItem* item = table.item(row, column);
  return item ? item->text() : QString();
}

// Processes events until the condition holds or the time is up; whether it held.
bool waitFor(const std::function<bool()>& condition, int ms = 30000) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

app::Application& application() {
  return *static_cast<app::Application*>(QCoreApplication::instance());
}

template <class T>
T* part(const QObject& dialog, const char* name) {
  return dialog.findChild<T*>(QString::fromLatin1(name));
}

size_t threadCount() {
  size_t n = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
    ++n;
  return n;
}

TEST(StatsDialogTest, ShowsEachCountWithItsShare) {
  // The comb of the core's tests: a spine with four teeth, its route along the spine.
  maze::Statistics stats;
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
  ASSERT_EQ(table.rowCount(), static_cast<int>(std::size(rows)));
  for (int r = 0; r < table.rowCount(); ++r) {
    const TRow& row = rows[r];
    EXPECT_EQ(table.verticalHeaderItem(r)->text(), QString::fromUtf8(row.label));
    EXPECT_EQ(text(table, r, 0), QString::fromUtf8(row.count)) << row.label;
    EXPECT_EQ(text(table, r, 1), QString::fromUtf8(row.share)) << row.label;
  }
}

class CompareDialogTest : public ::testing::Test {
 protected:
  // Anything the dialog raises would be shown in the application's error box.
  void SetUp() override {
    baseline = threadCount();
    application().setErrorBox([this](const QString& message) { errors.push_back(message); });
  }
  void TearDown() override {
    application().setErrorBox(nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
  }

  void show(app::CompareDialog& dialog) {
    dialog.show();
    QApplication::processEvents();
    baseline = threadCount();
  }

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
  count->setValue(4);
  start->click();
  ASSERT_TRUE(waitFor([&] { return dialog.comparison().complete; }));
  EXPECT_FALSE(dialog.running());
  EXPECT_EQ(threadCount(), baseline);
  EXPECT_TRUE(start->isEnabled());
  EXPECT_FALSE(cancel->isEnabled());
  EXPECT_EQ(progress->value(), progress->maximum());

  const std::atomic<bool> goOn{false};
  const maze::Comparison expected =
      maze::compare({.cols = 11, .rows = 9, .count = 4, .firstNumber = 5, .workers = 1}, goOn);
  EXPECT_EQ(dialog.comparison(), expected);
  const auto statistics = maze::statisticList();
  const auto methods = maze::methods();
  const QTableWidget& table = *part<QTableWidget>(dialog, "table");
  ASSERT_EQ(table.columnCount(), static_cast<int>(methods.size()));
  ASSERT_EQ(table.rowCount(), static_cast<int>(statistics.size()));
  for (int m = 0; m < table.columnCount(); ++m) {
    EXPECT_EQ(table.horizontalHeaderItem(m)->text(),
              QString::fromUtf8(methods[static_cast<size_t>(m)].name));
    for (int s = 0; s < table.rowCount(); ++s) {
      const maze::Summary& f =
          expected.methods[static_cast<size_t>(m)].figures[static_cast<size_t>(s)];
      EXPECT_EQ(text(table, s, m),
                QStringLiteral("%1 ± %2").arg(f.mean, 0, 'f', 1).arg(f.sd, 0, 'f', 1))
          << statistics[static_cast<size_t>(s)].id;
    }
  }

  // The chart shows the statistic chosen: a box per method around its mean.
  for (size_t s = 0; s < statistics.size(); ++s) {
    if (std::string_view(statistics[s].id) != "diameter") continue;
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
  request.layout = layout;
  const std::atomic<bool> goOn{false};
  const maze::Comparison expected = maze::compare(request, goOn);
  EXPECT_EQ(dialog.comparison(), expected);
  const QTableWidget& table = *part<QTableWidget>(dialog, "table");
  ASSERT_EQ(table.columnCount(), static_cast<int>(expected.methods.size()));
  EXPECT_EQ(table.columnCount(), 8);
  EXPECT_EQ(table.rowCount(), static_cast<int>(maze::statisticList(maze::Shape::Triangle).size()));
  for (int m = 0; m < table.columnCount(); ++m)
    EXPECT_EQ(table.horizontalHeaderItem(m)->text(),
              QString::fromUtf8(expected.methods[static_cast<size_t>(m)].method->name));
  EXPECT_FALSE(text(table, 0, 0).isEmpty());
}

TEST_F(CompareDialogTest, CancelStopsTheWorkerAtOnceAndAFreshStartStillWorks) {
  app::CompareDialog dialog(59, 37);
  show(dialog);
  auto* count = part<QSpinBox>(dialog, "count");
  auto* start = part<QPushButton>(dialog, "start");
  auto* cancel = part<QPushButton>(dialog, "cancel");
  count->setValue(100000);
  start->click();
  EXPECT_TRUE(dialog.running());
  EXPECT_FALSE(start->isEnabled());
  ASSERT_TRUE(waitFor([&] { return part<QProgressBar>(dialog, "progress")->value() > 0; }));
  EXPECT_GT(threadCount(), baseline);
  cancel->click();
  EXPECT_FALSE(dialog.running());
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
    start->click();
    ASSERT_TRUE(dialog.running());
  }
  QApplication::processEvents();
  EXPECT_EQ(threadCount(), baseline);
}

}  // namespace
