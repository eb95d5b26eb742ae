#pragma once

#include <QSize>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/PacedTimer.h"
#include "app/RunController.h"
#include "app/TickTimer.h"
#include "maze/Layout.h"
#include "maze/Method.h"
#include "maze/Puzzle.h"
#include "maze/Solver.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QSpinBox;

namespace app {

// "並べて比べる": two to four boards side by side on the same grid and maze number, racing at the
// pace of the window's own speed bar. Either each board makes the maze with a method of its own,
// or every board makes the same maze at once and solves it with a solver of its own, the searches
// watched move by move. Each board is a run on a controller of its own, shown by a board of the
// main window's kind; one timer steps them all, and a board that has finished waits for the rest.
// Under each board: what it runs, its steps so far, what its search visited, and its place once
// it has finished (equal steps, equal place). Space, →, ←, Home and End act on every board at
// once. Its parts are named mode, count, choice0 to choice3, method, number, start, speed,
// board0 to board3, label0 to label3 and raceTimer.
class RaceWindow final : public QWidget {
  Q_OBJECT

 public:
  enum class Mode { Methods, Solvers };

  // The grid, its shape, the puzzle options, the maze number and the pace are taken from the
  // main window's run as it stands now. It belongs to the main window and goes with it.
  RaceWindow(const RunController& main, QWidget* parent);
  ~RaceWindow() override;

  int boardCount() const { return static_cast<int>(boards_.size()); }
  const RunController& board(int i) const { return *boards_[static_cast<size_t>(i)].controller; }
  // The steps the board has taken: the method's from its start pattern, or the search's moves.
  int64_t steps(int i) const;
  // 1 for the fewest steps among the boards that have finished, and so on, equal steps sharing a
  // place; 0 until it finishes, and for a search that ended without reaching the goal (a wall
  // follower going round an island).
  int place(int i) const;
  bool paused() const { return paused_; }
  // The size in pixels of each board, which holds the race's grid.
  QSize boardSize() const { return boardSize_; }

 public slots:
  // A new race as the controls above the boards set it.
  void start();
  // One tick of the race's timer: a step of every board that can still go on (at no-wait, the
  // rest of each). A tick that leaves nothing to do stops the timer.
  void tick();
  void setSpeed(int position);
  // Stepping and jumping pause the race first; End finishes it.
  void pauseOrResume();
  void forward();
  void back();
  void home();
  void end();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // A board of the race: its run with the controller's silent timer, and what shows it.
  struct Board {
    std::unique_ptr<TickTimer> timer;
    std::unique_ptr<RunController> controller;
    QString name;  // its method's or solver's
    QWidget* cell = nullptr;
    QLabel* label = nullptr;
  };

  void onTimeout();
  void setMode(int index);
  void showChoices();
  void checkNumber();
  void clearBoards();
  void addBoard(size_t index, const maze::Method& method, const maze::SolverKind* solver,
                uint64_t number);
  // The rest of the board's run at once, its steps counted as the timer would have taken them.
  void finish(const Board& board);
  // Every board's label, and the paused boards' marks, caught up with the race.
  void showStanding();
  // The boards in as many columns as the window's width holds, in balanced rows.
  void arrange();
  void arrange(int columns);
  int columnsFitting(int width) const;
  // Finished, and in a race of solvers with the route found.
  bool arrived(int i) const;
  bool anyCanForward() const;
  bool anyCanBack() const;
  bool noWait() const;

  // Taken from the main window when the window opened.
  maze::Layout layout_;
  maze::PuzzleOptions puzzle_;
  QSize boardSize_;

  Mode mode_ = Mode::Methods;
  std::vector<const maze::Method*> methods_;  // those that run on the layout's shape
  QComboBox* modeBox_ = nullptr;
  QSpinBox* count_ = nullptr;
  std::vector<QComboBox*> choices_;
  QLabel* methodLabel_ = nullptr;
  QComboBox* method_ = nullptr;
  QLineEdit* number_ = nullptr;
  QPushButton* start_ = nullptr;
  QScrollBar* speed_ = nullptr;
  QLabel* speedText_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QWidget* field_ = nullptr;
  QGridLayout* grid_ = nullptr;
  int columns_ = 0;

  std::vector<Board> boards_;
  Mode raceMode_ = Mode::Methods;  // that of the race on the boards
  bool paused_ = false;
  QTimer* timer_ = nullptr;
  std::unique_ptr<PacedTimer> paced_;
};

// 並べて比べる…: the race window beside the main window, or the one already open raised. It is
// not modal: the main window goes on as before.
void showRaceWindow(QWidget& mainWindow, const RunController& controller);

}  // namespace app
