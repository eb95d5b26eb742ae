/*
 * Compares maze generation methods on one board layout and shows the results as a table and a box
 * chart, with a second tab for comparing solvers. start() launches a worker thread that runs
 * maze::compare() and sends progress, a result or an exception back through queued signals, so the
 * widgets are touched on the dialog's own thread. Each message carries the number of its run, and
 * one that no longer matches run_ is ignored by progressed() and finished(). The worker uses
 * members of the dialog, so stopWorker() must join it before the dialog goes or another run
 * starts. Table columns, entries of the figure box and the figures of a result share one index.
 */
#include "app/CompareDialog.h"

#include <QBarCategoryAxis>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <exception>
#include <string_view>

#include "app/RunController.h"
#include "app/SolverComparePanel.h"
#include "common/Language.h"
#include "maze/Method.h"
#include "pictures/PrintPages.h"

namespace app {

namespace {

constexpr int kDefaultCount = 100;
constexpr int kMaxCount = 100000;

QString figureName(const maze::Statistic& s) {
  return s.percent ? QStringLiteral("%1 (%)").arg(common::mazeText(s.name))
                   : common::mazeText(s.name);
}

// One decimal for both: a mean of 12.34 with a deviation of 4.56 reads "12.3 ± 4.6".
QString meanAndSd(const maze::Summary& f) {
  return QStringLiteral("%1 ± %2").arg(f.mean, 0, 'f', 1).arg(f.sd, 0, 'f', 1);
}

}  // namespace

// Shorthand for a square board; the constructor it delegates to does the work.
CompareDialog::CompareDialog(int32_t cols, int32_t rows, uint64_t firstNumber, QWidget* parent,
                             const maze::Method* method)
    : CompareDialog(maze::Layout::square(cols, rows), firstNumber, parent, method) {}

CompareDialog::CompareDialog(const maze::Layout& layout, uint64_t firstNumber, QWidget* parent,
                             const maze::Method* method)
    : QDialog(parent),
      tabs_(new QTabWidget(this)),
      methodsTab_(new QWidget(tabs_)),
      solvers_(new SolverComparePanel(layout, firstNumber, method, tabs_)),
      count_(new QSpinBox(this)),
      start_(new QPushButton(tr("開始"), this)),
      cancelButton_(new QPushButton(tr("キャンセル"), this)),
      progress_(new QProgressBar(this)),
      table_(new QTableWidget(this)),
      figure_(new QComboBox(this)),
      chart_(new QChartView(this)),
      status_(new QLabel(this)),
      layout_(layout),
      firstNumber_(firstNumber) {
  setWindowTitle(tr("生成法を比べる"));
  count_->setObjectName(QStringLiteral("count"));
  start_->setObjectName(QStringLiteral("start"));
  cancelButton_->setObjectName(QStringLiteral("cancel"));
  progress_->setObjectName(QStringLiteral("progress"));
  table_->setObjectName(QStringLiteral("table"));
  figure_->setObjectName(QStringLiteral("figure"));
  chart_->setObjectName(QStringLiteral("chart"));

  count_->setRange(1, kMaxCount);
  count_->setValue(kDefaultCount);
  auto* controls = new QHBoxLayout;
  // For shapes other than square the wording comes from sizeText(), given a view that has a layout
  // but no grid.
  const QString board = layout.shape() == maze::Shape::Square
                            ? tr("%1×%2 のマス").arg(layout.cols()).arg(layout.rows())
                            : pictures::sizeText(pictures::MazeView::ofGrid(nullptr, layout));
  controls->addWidget(new QLabel(tr("%1で、各生成法の迷路を").arg(board), this));
  controls->addWidget(count_);
  controls->addWidget(new QLabel(tr("個ずつ"), this));
  controls->addStretch();
  controls->addWidget(start_);
  controls->addWidget(cancelButton_);
  connect(start_, &QPushButton::clicked, this, &CompareDialog::start);
  connect(cancelButton_, &QPushButton::clicked, this, &CompareDialog::cancel);

  // A row per method, so that every method's name reads whole, down the side; the statistics
  // across, scrolled to.
  for (const maze::Method& m : maze::methods())
    if (m.worksOn(layout.shape())) methods_.push_back(&m);
  // Row r stands for methods_[r]. fillTable() places results by position, so the methods of a
  // comparison must come in this same order.
  table_->setRowCount(static_cast<int>(methods_.size()));
  for (int r = 0; r < table_->rowCount(); ++r)
    table_->setVerticalHeaderItem(
        r, new QTableWidgetItem(common::mazeText(methods_[static_cast<size_t>(r)]->name)));
  // Stays 0, the first statistic, if the list for this shape has no dead ends entry.
  int deadEnds = 0;
  for (const maze::Statistic& s : maze::statisticList(layout.shape())) {
    const int column = table_->columnCount();
    // The string_view makes this a comparison of the text, not of two pointers.
    if (std::string_view(s.id) == "dead_ends_pct") deadEnds = column;
    table_->insertColumn(column);
    table_->setHorizontalHeaderItem(column, new QTableWidgetItem(figureName(s)));
    figure_->addItem(figureName(s));
  }
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The rooms are the same in every maze of a method, a flat chart; the dead ends tell the methods
  // apart.
  figure_->setCurrentIndex(deadEnds);
  // Connected after the entries and the current index are set, so building the list draws no
  // chart; the explicit showFigure() call below draws the first one.
  connect(figure_, &QComboBox::currentIndexChanged, this, &CompareDialog::showFigure);
  // These signals are emitted on the worker thread. Queued delivery runs the slots on the dialog's
  // thread and copies the arguments, so a result outlives the temporary it was emitted from.
  connect(this, &CompareDialog::progressPosted, this, &CompareDialog::progressed,
          Qt::QueuedConnection);
  connect(this, &CompareDialog::resultPosted, this, &CompareDialog::finished, Qt::QueuedConnection);
  connect(this, &CompareDialog::failurePosted, this, &CompareDialog::failed, Qt::QueuedConnection);

  chart_->setRenderHint(QPainter::Antialiasing);
  chart_->setMinimumSize(420, 320);
  showFigure(deadEnds);
  auto* chartSide = new QVBoxLayout;
  chartSide->addWidget(figure_);
  chartSide->addWidget(chart_, 1);
  auto* results = new QHBoxLayout;
  results->addWidget(table_, 1);
  results->addLayout(chartSide, 1);

  // The widgets laid out here were created as children of the dialog; installing the layout makes
  // them children of the tab page, so they show and hide with it.
  auto* column = new QVBoxLayout(methodsTab_);
  column->addLayout(controls);
  column->addWidget(progress_);
  column->addWidget(status_);
  column->addLayout(results, 1);
  tabs_->setObjectName(QStringLiteral("tabs"));
  tabs_->addTab(methodsTab_, tr("生成法"));
  tabs_->addTab(solvers_, tr("解き方"));
  // Connected once both tabs are in, because adding the first one already changes the current tab.
  connect(tabs_, &QTabWidget::currentChanged, this, &CompareDialog::tabChosen);
  (new QVBoxLayout(this))->addWidget(tabs_);
  // Room for several methods' columns beside a chart whose names stand upright.
  resize(980, 640);
  setBusy(false);
  status_->setText(tr("迷路の番号は %1 から順に使います。").arg(firstNumber));
}

// Destroying a std::thread that is still joinable ends the program, and the worker uses members of
// this object, so it is joined before they go.
CompareDialog::~CompareDialog() { stopWorker(); }

// The old worker is joined first, since assigning to a joinable std::thread would end the program.
// The previous results are then cleared, so that none stand beside the progress of a new run.
void CompareDialog::start() {
  stopWorker();
  comparison_ = {};
  fillTable();
  const unsigned run = ++run_;
  maze::CompareRequest request{layout_.cols(), layout_.rows(), count_->value(), firstNumber_, 0};
  if (layout_.shape() != maze::Shape::Square) request.layout = layout_;
  // Lowered only after the old worker has been joined; any earlier, that worker could miss its
  // cancellation.
  cancel_ = false;
  progress_->setRange(0, 1000);
  progress_->setValue(0);
  setBusy(true);
  // The run number and the request are copied into the thread, while cancel_ is shared through the
  // dialog so that stopWorker() can reach it.
  worker_ = std::thread([this, run, request] {
    // Progress goes back only when the bar would move, so that the queue stays short.
    int64_t shown = -1;
    const auto progress = [&](int64_t done, int64_t total) {
      // Whole thousandths, matching the bar's range of 0 to 1000. With a total of 10000, the
      // counts 250 to 259 all give 25 and cause a single post. Starting from -1 lets a first value
      // of 0 through.
      const int64_t permille = done * 1000 / total;
      if (permille == shown) return;
      shown = permille;
      emit progressPosted(run, done, total);
    };
    try {
      emit resultPosted(run, maze::compare(request, cancel_, progress));
    } catch (...) {
      // An exception leaving a thread's function would end the program, so it is carried to the
      // dialog's thread instead.
      emit failurePosted(run, std::current_exception());
    }
  });
}

// Does nothing when idle, so tabChosen() can call it freely without changing the status line.
// stopWorker() makes the run's pending messages stale, so finished() will not restore the buttons
// and that is done here.
void CompareDialog::cancel() {
  if (!running()) return;
  stopWorker();
  setBusy(false);
  progress_->setValue(0);
  status_->setText(tr("キャンセルしました。"));
}

// Both comparisons are stopped before the dialog closes, whichever tab is in front.
void CompareDialog::done(int result) {
  stopWorker();
  setBusy(false);
  solvers_->cancel();
  QDialog::done(result);
}

// Cancels the comparison of whichever tab is not in front, so leaving a tab gives up its run.
void CompareDialog::tabChosen(int tab) {
  if (tabs_->widget(tab) != methodsTab_) cancel();
  if (tabs_->widget(tab) != solvers_) solvers_->cancel();
}

// The flag is raised before the join, otherwise the window would wait for the whole comparison. If
// run 3 is stopped, run_ becomes 4, messages marked 3 no longer match, and the next start() uses
// 5.
void CompareDialog::stopWorker() {
  if (!worker_.joinable()) return;
  cancel_ = true;
  worker_.join();
  // Whatever the stopped run had posted and not yet delivered is dropped on arrival.
  ++run_;
}

// Writes the status line only when a run begins; whoever ends a run writes its own closing text.
void CompareDialog::setBusy(bool busy) {
  start_->setEnabled(!busy);
  count_->setEnabled(!busy);
  cancelButton_->setEnabled(busy);
  if (busy) status_->setText(tr("比べています…"));
}

void CompareDialog::progressed(unsigned run, qint64 done, qint64 total) {
  if (run != run_) return;
  progress_->setValue(static_cast<int>(done * 1000 / total));
}

// The test of the run number also protects the join: stopWorker() changes run_ after joining, so a
// matching number means this thread has not been joined yet.
void CompareDialog::finished(unsigned run, const maze::Comparison& table) {
  if (run != run_) return;
  // The worker posts its result last: it is ending, if it has not already.
  worker_.join();
  setBusy(false);
  // An incomplete table is not shown; comparison_ stays empty, as start() left it.
  if (!table.complete) return;
  comparison_ = table;
  progress_->setValue(progress_->maximum());
  // The count box was disabled during the run, so it still holds the number that was compared.
  // With 100 mazes from number 1 the range reads 1 to 100.
  status_->setText(
      tr("%1 個ずつ比べました (迷路の番号 %2〜%3)。箱は平均 ± 標準偏差、ひげは最小から最大まで。")
          .arg(count_->value())
          .arg(firstNumber_)
          .arg(firstNumber_ + static_cast<uint64_t>(count_->value()) - 1));
  fillTable();
  emit compared();
}

void CompareDialog::failed(unsigned run, const std::exception_ptr& error) {
  // Used here to join the thread and free the buttons before the exception leaves this method.
  finished(run, {});
  // Raised again on the window's thread, where the application shows it.
  std::rethrow_exception(error);
}

// Setting a null item deletes the old one, so with an empty comparison this just clears the cells
// and leaves the headers. The chart is redrawn at the end to keep it in step with the table.
void CompareDialog::fillTable() {
  for (int r = 0; r < table_->rowCount(); ++r)
    for (int c = 0; c < table_->columnCount(); ++c) table_->setItem(r, c, nullptr);
  for (size_t m = 0; m < comparison_.methods.size(); ++m) {
    const auto& figures = comparison_.methods[m].figures;
    for (size_t f = 0; f < figures.size(); ++f) {
      auto* item = new QTableWidgetItem(meanAndSd(figures[f]));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(static_cast<int>(m), static_cast<int>(f), item);
    }
  }
  showFigure(figure_->currentIndex());
}

// A box per method: the box spans mean ± sd around a line at the mean, the whiskers the whole
// range, so that both the differences and the spread are seen at a glance.
void CompareDialog::showFigure(int figure) {
  // Its column in view beside its chart.
  if (figure >= 0 && table_->rowCount() > 0)
    table_->scrollTo(table_->model()->index(0, figure), QAbstractItemView::EnsureVisible);
  // A fresh chart is built on each call. Without results it has a title but no series or axes; an
  // index of -1, from an empty figure box, leaves out the title too.
  auto* chart = new QChart;
  chart->legend()->hide();
  const auto statistics = maze::statisticList(layout_.shape());
  if (figure >= 0 && static_cast<size_t>(figure) < statistics.size())
    chart->setTitle(figureName(statistics[static_cast<size_t>(figure)]));
  if (!comparison_.methods.empty() && figure >= 0) {
    auto* series = new QBoxPlotSeries;
    QStringList names;
    double low = 0;
    double high = 0;
    for (const maze::MethodSummary& m : comparison_.methods) {
      const maze::Summary& f = m.figures[static_cast<size_t>(figure)];
      const QString name = common::mazeText(m.method->name);
      names << name;
      // The five values run from the lower whisker to the upper one. A mean of 10 with a deviation
      // of 2 draws a box from 8 to 12, with its line at 10.
      series->append(new QBoxSet(f.min, f.mean - f.sd, f.mean, f.mean + f.sd, f.max, name));
      // The first method sets both bounds outright; starting from the zeros above would stretch
      // the range down to 0 for figures that lie far from it.
      low = names.size() == 1 ? f.min : std::min(low, f.min);
      high = names.size() == 1 ? f.max : std::max(high, f.max);
    }
    // The series, and each axis below, must belong to the chart before attachAxis() can join them.
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(names);
    // Fifteen names side by side would each be cut to an ellipsis.
    x->setLabelsAngle(-90);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    // A twentieth of the spread, but at least 0.5, so equal values still get an axis with some
    // height: 40 for all methods gives 39.5 to 40.5. The lower end never goes below 0 before the
    // numbers are rounded.
    const double margin = std::max((high - low) * 0.05, 0.5);
    y->setRange(std::max(0.0, low - margin), high + margin);
    y->applyNiceNumbers();
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
  }
  // The view takes the new chart and lets go of the old one without deleting it.
  QChart* old = chart_->chart();
  // The new chart goes in before the old one is deleted, so the view never holds a deleted chart.
  chart_->setChart(chart);
  delete old;
}

// Opens nothing for a board without cells. The mazes compared are numbered from 1, whatever number
// the board's own maze has.
void compareMethods(QWidget& window, const RunController& controller) {
  const maze::Grid& grid = controller.run().grid();
  if (!grid.hasCells()) return;
  // The solvers' tab starts on the board's method, if it has one.
  CompareDialog dialog(controller.run().layout(), 1, &window, controller.run().method());
  // Blocks until the dialog closes; done() has joined the worker by then.
  dialog.exec();
  window.activateWindow();
}

}  // namespace app
