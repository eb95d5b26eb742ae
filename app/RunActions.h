#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace app {

class BoardView;
class RunController;

// "穴掘り法 · 59×37 · 迷路番号 3141592653 · 412 手目 · 一時停止中"
QString standingText(const RunController& controller);

// Everything the keys and the board's menu do with the run, as one set of actions: each row of
// the table in RunActions.cpp is one action with its key, when it can act and what it does, on
// the controller, the board or in a dialog over the window. The actions belong to the window, so
// their keys work wherever the mouse is.
class RunActions final : public QObject {
  Q_OBJECT

 public:
  RunActions(RunController& controller, BoardView& board, QWidget& window);

  // In the table's order.
  const std::vector<QAction*>& actions() const { return actions_; }
  // The board's menu: where the run stands, every action with its key, the further methods.
  QMenu* menu() const { return menu_; }
  QMenu* otherMethods() const { return otherMethods_; }

  // Brings every action's enabled state, and the menu's first line while it is open, up to date
  // with the run; called whenever the run changes.
  void update();

 private:
  RunController& controller_;
  BoardView& board_;
  QWidget& window_;
  std::vector<QAction*> actions_;
  std::vector<QAction*> methodActions_;
  QMenu* menu_ = nullptr;
  QAction* standing_ = nullptr;
  QMenu* otherMethods_ = nullptr;
};

}  // namespace app
