#pragma once

#include <QWidget>

#include "app/QtTimer.h"
#include "maze/Maze.h"

class QPushButton;
class QScrollBar;
class QTimer;
class TBoardView;

// The program's one window: three buttons that start the methods, the speed bar and the board.
// The maze state lives in the core; the window forwards each event to it and then repaints the
// part of the board the core reports as changed.
class TmazeTest final : public QWidget {
  Q_OBJECT

 public:
  explicit TmazeTest(QWidget* parent = nullptr);

  TMaze& maze() { return maze_; }

  QPushButton* Bou = nullptr;
  QPushButton* Ana = nullptr;
  QPushButton* Kabe = nullptr;
  QScrollBar* Sokudo = nullptr;
  TBoardView* Board = nullptr;
  QTimer* Timer1 = nullptr;

 public slots:
  void mzMake();
  void speedChg();
  void ClickBou();
  void ClickAna();
  void ClickKabe();
  void onResize();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QPushButton* makeButton(const char* caption, const char* hint, int left);
  void showChanges();

  TMaze maze_;
  TQtTimer timerPort_;
};
