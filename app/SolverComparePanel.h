#pragma once

#include <QString>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <exception>
#include <span>
#include <thread>
#include <vector>

#include "maze/CompareSolvers.h"
#include "maze/Layout.h"
#include "maze/Method.h"
#include "maze/Solver.h"

class QChartView;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace app {

// "解き方": every solver over the same N mazes of one method, with a share of the dead ends opened
// into loops (on a perfect maze most solvers walk alike), as a table of each solver's figures and
// a chart of one of them. The solves run on a worker thread of their own; only progress and the
// finished table come back, as queued calls. Cancel and destroying the panel end the work at once
// and join the thread, and whatever that run had still on its way is dropped. Its parts
// are named solverCount, solverMethod, solverBraid, solverStart, solverCancel, solverProgress,
// solverStatus, solverTable, solverFigure and solverChart.
class SolverComparePanel final : public QWidget {
  Q_OBJECT

 public:
  // The mazes are laid out on the layout and numbered from firstNumber; the method chosen at
  // first is the given one if it runs on the layout, else the backtracker.
  explicit SolverComparePanel(const maze::Layout& layout, uint64_t firstNumber = 1,
                              const maze::Method* method = nullptr, QWidget* parent = nullptr,
                              std::span<const maze::SolverKind> solvers = maze::solvers());
  ~SolverComparePanel() override;

  bool running() const { return worker_.joinable(); }
  const maze::SolverComparison& comparison() const { return comparison_; }

 public slots:
  void start();
  // As the cancel button: the work ends and the panel says so.
  void cancel();

 signals:
  // The table and the chart show a finished comparison.
  void compared();
  // Posted by the worker, delivered on the panel's thread.
  void progressPosted(unsigned run, qint64 done, qint64 total);
  void resultPosted(unsigned run, const maze::SolverComparison& table);
  void failurePosted(unsigned run, const std::exception_ptr& error);

 private:
  // What start() would compare, as the controls stand.
  maze::SolverCompareRequest request() const;
  void stopWorker();
  void setBusy(bool busy);
  void progressed(unsigned run, qint64 done, qint64 total);
  void finished(unsigned run, const maze::SolverComparison& table);
  void failed(unsigned run, const std::exception_ptr& error);
  void fillTable();
  void showFigure(int figure);

  QComboBox* method_;
  QSpinBox* count_;
  QComboBox* braid_;
  QPushButton* start_;
  QPushButton* cancelButton_;
  QProgressBar* progress_;
  QLabel* status_;
  QTableWidget* table_;
  QComboBox* figure_;
  QChartView* chart_;
  maze::Layout layout_;
  uint64_t firstNumber_;
  std::span<const maze::SolverKind> solvers_;
  std::vector<const maze::Method*> methods_;  // the combo's: those that run on the layout
  std::thread worker_;
  std::atomic<bool> cancel_{false};
  unsigned run_ = 0;  // posts of an earlier, stopped run carry an older number and are dropped
  maze::SolverComparison comparison_;
  maze::SolverCompareRequest compared_;  // what comparison_ was made of, for the status line
};

}  // namespace app
