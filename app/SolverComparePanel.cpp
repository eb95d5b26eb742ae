/*
 * Sets up a batch comparison of maze solvers and shows its results as a table and a bar chart. The
 * constructor builds the widgets, and start() copies their settings into a request that one worker
 * thread solves. The worker touches no widget: it emits signals whose queued slots run on the
 * panel's thread. Each post carries the number of its run, and a slot drops it when run_ has moved
 * on. The thread is joined on the panel's side, either by the slot that takes the result or
 * failure, or by stopWorker(). The table and the chart both draw from comparison_, which start()
 * empties.
 */
#include "app/SolverComparePanel.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <new>

#include "common/Language.h"
#include "pictures/PrintPages.h"

namespace app {

namespace {

constexpr int kDefaultCount = 100;
constexpr int kMaxCount = 100000;
constexpr int kBraids[] = {0, 25, 50, 75, 100};
// Has to be one of kBraids: the constructor selects it by comparing values, and without a match
// the combo would stay on its first entry, 0.
constexpr int kDefaultBraid = 50;

// One figure of a solver's summary: its untranslated name and a pointer to the member holding it,
// so that headers, table cells, combo and chart can loop over the same list.
struct TFigure {
  const char* name;
  maze::Summary maze::SolverSummary::*summary;
};

// The order here is both the order of the table's first columns and the index of the combo, which
// showFigure() uses to look the figure up again.
constexpr TFigure kFigures[] = {
    {QT_TRANSLATE_NOOP("app::SolverComparePanel", "訪れた部屋"), &maze::SolverSummary::visited},
    {QT_TRANSLATE_NOOP("app::SolverComparePanel", "手数"), &maze::SolverSummary::moves},
    {QT_TRANSLATE_NOOP("app::SolverComparePanel", "経路の長さ"), &maze::SolverSummary::route},
};

// The names are only marked for translation in the table above and are looked up here at run time;
// the context has to be the same string in both places for the lookup to match.
QString figureName(const TFigure& f) {
  return QCoreApplication::translate("app::SolverComparePanel", f.name);
}

// One decimal each: a mean of 12.34 with a deviation of 3.21 gives "12.3 ± 3.2".
QString meanAndSd(const maze::Summary& f) {
  return QStringLiteral("%1 ± %2").arg(f.mean, 0, 'f', 1).arg(f.sd, 0, 'f', 1);
}

QTableWidgetItem* number(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

}  // namespace

// The layout is copied, but solvers is a span that owns nothing: the kinds it points to must
// outlive the panel, since the rows, the request and the worker read them.
SolverComparePanel::SolverComparePanel(const maze::Layout& layout, uint64_t firstNumber,
                                       const maze::Method* method, QWidget* parent,
                                       std::span<const maze::SolverKind> solvers)
    : QWidget(parent),
      method_(new QComboBox(this)),
      count_(new QSpinBox(this)),
      braid_(new QComboBox(this)),
      start_(new QPushButton(tr("比べる"), this)),
      cancelButton_(new QPushButton(tr("キャンセル"), this)),
      progress_(new QProgressBar(this)),
      status_(new QLabel(this)),
      table_(new QTableWidget(this)),
      figure_(new QComboBox(this)),
      chart_(new QChartView(this)),
      layout_(layout),
      firstNumber_(firstNumber),
      solvers_(solvers) {
  method_->setObjectName(QStringLiteral("solverMethod"));
  count_->setObjectName(QStringLiteral("solverCount"));
  braid_->setObjectName(QStringLiteral("solverBraid"));
  start_->setObjectName(QStringLiteral("solverStart"));
  cancelButton_->setObjectName(QStringLiteral("solverCancel"));
  progress_->setObjectName(QStringLiteral("solverProgress"));
  status_->setObjectName(QStringLiteral("solverStatus"));
  table_->setObjectName(QStringLiteral("solverTable"));
  figure_->setObjectName(QStringLiteral("solverFigure"));
  chart_->setObjectName(QStringLiteral("solverChart"));

  // A given method that can't run on this shape falls back to the backtracker, as none does.
  const maze::Method* chosen =
      method && method->worksOn(layout.shape()) ? method : maze::methodNamed("backtracker");
  for (const maze::Method& m : maze::methods()) {
    // Methods that don't fit are left out of both the combo and methods_, so an index in one is
    // the same index in the other; request() relies on that. The current entry is found by
    // address, so chosen must point into the same list.
    if (!m.worksOn(layout.shape())) continue;
    method_->addItem(common::mazeText(m.name));
    if (&m == chosen) method_->setCurrentIndex(method_->count() - 1);
    methods_.push_back(&m);
  }
  count_->setRange(1, kMaxCount);
  count_->setValue(kDefaultCount);
  for (const int braid : kBraids) {
    // The number goes along as the item's data, and request() reads that instead of parsing the
    // "50 %" label.
    braid_->addItem(QStringLiteral("%1 %").arg(braid), braid);
    if (braid == kDefaultBraid) braid_->setCurrentIndex(braid_->count() - 1);
  }

  const QString board = layout.shape() == maze::Shape::Square
                            ? tr("%1×%2 のマス").arg(layout.cols()).arg(layout.rows())
                            : pictures::sizeText(pictures::MazeView::ofGrid(nullptr, layout));
  auto* controls = new QHBoxLayout;
  controls->addWidget(new QLabel(tr("%1で").arg(board), this));
  controls->addWidget(method_);
  controls->addWidget(new QLabel(tr("の迷路を"), this));
  controls->addWidget(count_);
  controls->addWidget(new QLabel(tr("個作り、行き止まりの"), this));
  controls->addWidget(braid_);
  controls->addWidget(new QLabel(tr("を開いてから各解き方で解く"), this));
  controls->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(progress_, 1);
  buttons->addWidget(start_);
  buttons->addWidget(cancelButton_);
  connect(start_, &QPushButton::clicked, this, &SolverComparePanel::start);
  connect(cancelButton_, &QPushButton::clicked, this, &SolverComparePanel::cancel);

  // The figures come first, then two plain counts, found and shortest: 3 + 2 = 5 columns.
  // fillTable() writes its cells in the same order.
  table_->setColumnCount(static_cast<int>(std::size(kFigures)) + 2);
  QStringList headers;
  for (const TFigure& f : kFigures) {
    headers << figureName(f);
    figure_->addItem(figureName(f));
  }
  headers << tr("見つけた数") << tr("最短だった数");
  table_->setHorizontalHeaderLabels(headers);
  // The rows are fixed here, one for each solver; later runs only replace the cells.
  table_->setRowCount(static_cast<int>(solvers_.size()));
  for (int r = 0; r < table_->rowCount(); ++r)
    table_->setVerticalHeaderItem(
        r, new QTableWidgetItem(common::mazeText(solvers_[static_cast<size_t>(r)].name)));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Connected after the combo is filled, because adding the first item already changes the current
  // index. The constructor draws the first chart itself further down.
  connect(figure_, &QComboBox::currentIndexChanged, this, &SolverComparePanel::showFigure);
  // The signals are emitted on the worker thread. Queued delivery moves the slots to the panel's
  // event loop, where they may use the widgets and run_ without a lock.
  connect(this, &SolverComparePanel::progressPosted, this, &SolverComparePanel::progressed,
          Qt::QueuedConnection);
  connect(this, &SolverComparePanel::resultPosted, this, &SolverComparePanel::finished,
          Qt::QueuedConnection);
  connect(this, &SolverComparePanel::failurePosted, this, &SolverComparePanel::failed,
          Qt::QueuedConnection);

  chart_->setRenderHint(QPainter::Antialiasing);
  chart_->setMinimumSize(360, 320);
  auto* chartSide = new QVBoxLayout;
  chartSide->addWidget(figure_);
  chartSide->addWidget(chart_, 1);
  auto* results = new QHBoxLayout;
  // The table's five columns of figures want more room than the chart's bars.
  results->addWidget(table_, 3);
  results->addLayout(chartSide, 2);

  auto* column = new QVBoxLayout(this);
  column->addLayout(controls);
  column->addLayout(buttons);
  column->addWidget(status_);
  column->addLayout(results, 1);
  setBusy(false);
  showFigure(figure_->currentIndex());
  status_->setText(
      tr("迷路の番号は %1 から順に使い、どの解き方も同じ迷路を解きます。").arg(firstNumber));
}

// The worker uses this panel through its captured pointer, and destroying a std::thread that is
// still joinable terminates the program, so it is joined before the members go.
SolverComparePanel::~SolverComparePanel() { stopWorker(); }

maze::SolverCompareRequest SolverComparePanel::request() const {
  maze::SolverCompareRequest request;
  const int m = method_->currentIndex();
  // An empty combo has index -1, which becomes a null method rather than an index out of range.
  request.method = m >= 0 ? methods_[static_cast<size_t>(m)] : nullptr;
  request.layout = layout_;
  request.puzzle.braid = braid_->currentData().toInt();
  request.count = count_->value();
  request.firstNumber = firstNumber_;
  request.solvers = solvers_;
  return request;
}

// The old worker is joined before anything is reset: clearing cancel_ while it still ran would let
// it carry on. The old results go at once, so a run that is cancelled or fails leaves an empty
// table and chart.
void SolverComparePanel::start() {
  stopWorker();
  comparison_ = {};
  fillTable();
  // Needed even after stopWorker(), which leaves the number alone when there was no thread to
  // join.
  const unsigned run = ++run_;
  compared_ = request();
  cancel_ = false;
  progress_->setRange(0, 1000);
  progress_->setValue(0);
  setBusy(true);
  // The run number and the request are captured by value, so the worker reads neither run_ nor
  // compared_. Of the panel's state it shares only cancel_, which is atomic.
  worker_ = std::thread([this, run, request = compared_] {
    // Progress goes back only when the bar would move, so that the queue stays short.
    int64_t shown = -1;
    // With a total of 2000, done = 2 and done = 3 both give 1 permille, so the second is not
    // posted. The total must not be zero.
    const auto progress = [&](int64_t done, int64_t total) {
      const int64_t permille = done * 1000 / total;
      if (permille == shown) return;
      shown = permille;
      emit progressPosted(run, done, total);
    };
    try {
      emit resultPosted(run, maze::compareSolvers(request, cancel_, progress));
    } catch (...) {
      // An exception leaving the thread's function would terminate the program; the pointer keeps
      // it alive until failed() rethrows it on the panel's thread.
      emit failurePosted(run, std::current_exception());
    }
  });
}

void SolverComparePanel::cancel() {
  // The thread stays joinable until its result or failure is delivered, so a cancel still counts
  // when the work is done but its post is waiting; that post is then dropped.
  if (!running()) return;
  stopWorker();
  setBusy(false);
  progress_->setValue(0);
  status_->setText(tr("キャンセルしました。"));
}

// Blocks the calling thread until the worker has noticed cancel_ and returned.
void SolverComparePanel::stopWorker() {
  if (!worker_.joinable()) return;
  cancel_ = true;
  worker_.join();
  // Whatever the stopped run had posted and not yet delivered is dropped on arrival.
  ++run_;
}

// Start and cancel are never enabled together. The status is written only on the way in; callers
// that end a run write their own closing text.
void SolverComparePanel::setBusy(bool busy) {
  start_->setEnabled(!busy);
  method_->setEnabled(!busy);
  count_->setEnabled(!busy);
  braid_->setEnabled(!busy);
  cancelButton_->setEnabled(busy);
  if (busy) status_->setText(tr("解いています…"));
}

void SolverComparePanel::progressed(unsigned run, qint64 done, qint64 total) {
  if (run != run_) return;
  progress_->setValue(static_cast<int>(done * 1000 / total));
}

void SolverComparePanel::finished(unsigned run, const maze::SolverComparison& table) {
  // This check also protects the join below: a stale result must not wait on the thread of a newer
  // run.
  if (run != run_) return;
  // The worker posts its result last: it is ending, if it has not already.
  worker_.join();
  setBusy(false);
  // comparison_ is still empty from start(), so the table and chart stay blank.
  if (!table.complete) {
    progress_->setValue(0);
    status_->setText(tr("この生成法では比べられませんでした。"));
    return;
  }
  comparison_ = table;
  progress_->setValue(progress_->maximum());
  // The last number is inclusive: 100 mazes from number 1 end at 1 + 100 - 1 = 100.
  status_->setText(tr("%1の迷路 %2 個 (番号 %3〜%4、行き止まりの %5 % を開いたもの) "
                      "を解きました。表は平均 ± 標準偏差、棒は平均、名前の横は標準偏差。")
                       .arg(common::mazeText(compared_.method->name))
                       .arg(compared_.count)
                       .arg(compared_.firstNumber)
                       .arg(compared_.firstNumber + static_cast<uint64_t>(compared_.count) - 1)
                       .arg(compared_.puzzle.braid));
  fillTable();
  emit compared();
}

// Shown in the panel rather than raised: a comparison too big for the memory is the user's
// choice of count and board, not a fault of the program, and the board behind goes on.
void SolverComparePanel::failed(unsigned run, const std::exception_ptr& error) {
  if (run != run_) return;
  worker_.join();
  setBusy(false);
  progress_->setValue(0);
  QString message;
  try {
    // Rethrowing is the way to get at the type inside an exception_ptr. bad_alloc is caught ahead
    // of its base class std::exception, which would otherwise take it.
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    message = tr("メモリが足りず、比べられませんでした。");
  } catch (const std::exception& e) {
    message = tr("比べられませんでした: %1").arg(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    message = tr("比べられませんでした。");
  }
  status_->setText(message);
}

void SolverComparePanel::fillTable() {
  // Setting a null item deletes the one that was there, as the table owns its items.
  for (int r = 0; r < table_->rowCount(); ++r)
    for (int c = 0; c < table_->columnCount(); ++c) table_->setItem(r, c, nullptr);
  // Row s takes entry s, so the results have to come in the order of solvers_, which named the
  // rows.
  for (size_t s = 0; s < comparison_.solvers.size(); ++s) {
    const maze::SolverSummary& summary = comparison_.solvers[s];
    const int row = static_cast<int>(s);
    int c = 0;
    for (const TFigure& f : kFigures)
      table_->setItem(row, c++, number(meanAndSd(summary.*f.summary)));
    table_->setItem(row, c++, number(QString::number(summary.found)));
    table_->setItem(row, c++, number(QString::number(summary.shortest)));
  }
  showFigure(figure_->currentIndex());
}

// A bar per solver at its mean; Qt Charts draws no error bars on bars, so the spread is in the
// solver's label, without the mean, which the upright labels would cut to an ellipsis.
void SolverComparePanel::showFigure(int figure) {
  auto* chart = new QChart;
  chart->legend()->hide();
  // A combo without a selection passes -1; the chart is then left without title or bars. With a
  // figure but no results yet, only the title shows.
  if (figure >= 0 && static_cast<size_t>(figure) < std::size(kFigures)) {
    const TFigure& f = kFigures[static_cast<size_t>(figure)];
    chart->setTitle(figureName(f));
    if (!comparison_.solvers.empty()) {
      auto* bars = new QBarSet(figureName(f));
      QStringList names;
      double high = 0;
      for (const maze::SolverSummary& s : comparison_.solvers) {
        const maze::Summary& value = s.*f.summary;
        *bars << value.mean;
        names << QStringLiteral("%1 ±%2")
                     .arg(common::mazeText(s.solver->name))
                     .arg(value.sd, 0, 'f', 1);
        // The axis leaves room for the deviation although no bar shows it: a mean of 40 with 10
        // gives 50, and a top of 52.5 before rounding to nice numbers. The floor of 1.0 keeps the
        // range from collapsing when the figures are all zero.
        high = std::max(high, value.mean + value.sd);
      }
      auto* series = new QBarSeries;
      series->append(bars);
      // The series has to be in the chart before an axis is attached to it, and so does each axis.
      chart->addSeries(series);
      auto* x = new QBarCategoryAxis;
      x->append(names);
      // Names with their figures side by side would each be cut to an ellipsis.
      x->setLabelsAngle(-90);
      chart->addAxis(x, Qt::AlignBottom);
      series->attachAxis(x);
      auto* y = new QValueAxis;
      y->setRange(0, std::max(high * 1.05, 1.0));
      y->applyNiceNumbers();
      chart->addAxis(y, Qt::AlignLeft);
      series->attachAxis(y);
    }
  }
  // The view takes the new chart and lets go of the old one without deleting it.
  QChart* old = chart_->chart();
  chart_->setChart(chart);
  delete old;
}

}  // namespace app
