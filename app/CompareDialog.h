#pragma once

#include <QDialog>
#include <atomic>
#include <cstdint>
#include <exception>
#include <thread>
#include <vector>

#include "maze/Compare.h"
#include "maze/Layout.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace app {

class RunController;
class SolverComparePanel;

// "生成法を比べる": every method of the table run N times on a grid of the given size, then for
// each statistic the mean ± standard deviation per method, as a table and as a chart. The mazes
// run on a worker thread on mazes of its own; only progress and the finished table come back,
// as queued calls. Cancel, closing the dialog and destroying it stop the work at once and join
// the thread. Its parts are named count, start, cancel, progress, table, figure and chart, on the
// tab 生成法 of the tabs; the tab 解き方 compares the solvers (SolverComparePanel). Leaving a tab
// stops its work, so that the two never share the cores.
class CompareDialog final : public QDialog {
  Q_OBJECT

 public:
  // The grid the mazes are made on, and the number of the first maze of every method; the
  // method, when known, is the one whose mazes the solvers solve at first.
  CompareDialog(int32_t cols, int32_t rows, uint64_t firstNumber = 1, QWidget* parent = nullptr,
                const maze::Method* method = nullptr);
  // On the layout's arrangement: the methods that run on it.
  explicit CompareDialog(const maze::Layout& layout, uint64_t firstNumber = 1,
                         QWidget* parent = nullptr, const maze::Method* method = nullptr);
  ~CompareDialog() override;

  // A worker thread exists (it may be just about to post its result).
  bool running() const { return worker_.joinable(); }
  const maze::Comparison& comparison() const { return comparison_; }

 public slots:
  void start();
  void cancel();
  void done(int result) override;

 signals:
  // The table and the chart show a finished comparison.
  void compared();
  // Posted by the worker, delivered on the dialog's thread.
  void progressPosted(unsigned run, qint64 done, qint64 total);
  void resultPosted(unsigned run, const maze::Comparison& table);
  void failurePosted(unsigned run, const std::exception_ptr& error);

 private:
  void stopWorker();
  void setBusy(bool busy);
  void progressed(unsigned run, qint64 done, qint64 total);
  void finished(unsigned run, const maze::Comparison& table);
  void failed(unsigned run, const std::exception_ptr& error);
  void fillTable();
  void showFigure(int figure);
  void tabChosen(int tab);

  QTabWidget* tabs_;
  QWidget* methodsTab_;
  SolverComparePanel* solvers_;
  QSpinBox* count_;
  QPushButton* start_;
  QPushButton* cancelButton_;
  QProgressBar* progress_;
  QTableWidget* table_;
  QComboBox* figure_;
  QChartView* chart_;
  QLabel* status_;
  maze::Layout layout_;
  std::vector<const maze::Method*> methods_;  // the columns: those that run on the layout
  uint64_t firstNumber_;
  std::thread worker_;
  std::atomic<bool> cancel_{false};
  unsigned run_ = 0;  // posts of an earlier, stopped run carry an older number and are dropped
  maze::Comparison comparison_;
};

// C: every method compared on the board's grid, in a dialog of its own; the run on the board goes
// on behind it as it would without it.
void compareMethods(QWidget& window, const RunController& controller);

}  // namespace app
