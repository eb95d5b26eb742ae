#pragma once

#include <QObject>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace app {

class RunController;

// What a maze maker asks of the mazes to come, in the board's menu: 行き止まりを減らす ▸ (a share
// of the dead ends opened into loops), 入口と出口 ▸ (where the route runs, and doors in the
// outer wall with S and G), 解き方 ▸ (the way the route is searched), 難しい迷路を探す… (the
// hardest of many numbers, found in the background) and 問題集を作る… (a booklet to print).
class PuzzleActions final : public QObject {
  Q_OBJECT

 public:
  PuzzleActions(RunController& controller, QWidget& window, QMenu& menu);

  QMenu* braid() const { return braid_; }
  QMenu* ends() const { return ends_; }
  // 解き方 ▸: the default, then every solver of the table.
  QMenu* solvers() const { return solvers_; }
  QAction* hardest() const { return hardest_; }
  QAction* booklet() const { return booklet_; }

  // The checks and enabled states, from the controller.
  void update();

 protected:
  bool event(QEvent* event) override;

 private:
  // Every text, in the language now shown; again at each change of language.
  void retranslate();
  void addBraid(QMenu& menu);
  void addEnds(QMenu& menu);
  void addSolvers(QMenu& menu);
  void askGivenEnds();

  RunController& controller_;
  QWidget& window_;
  QMenu* braid_ = nullptr;
  std::vector<QAction*> braidActions_;
  QMenu* ends_ = nullptr;
  std::vector<QAction*> endsActions_;
  QAction* openings_ = nullptr;
  QMenu* solvers_ = nullptr;
  std::vector<QAction*> solverActions_;  // the default first, then the table's rows
  QAction* hardest_ = nullptr;
  QAction* booklet_ = nullptr;
};

// Asks how many numbers to try, searches them on a worker thread behind a progress dialog with
// Cancel, and starts the hardest maze on the board, saying its number.
void findHardestMaze(QWidget& window, RunController& controller);

}  // namespace app
