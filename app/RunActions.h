#pragma once

#include <QObject>
#include <QString>
#include <utility>
#include <vector>

#include "maze/Layout.h"
#include "maze/Method.h"

class QAction;
class QMenu;
class QWidget;

namespace app {

class BoardView;
class PuzzleActions;
class RunController;

// "穴掘り法 · 59×37 · 迷路番号 3141592653 · 412 手目 · 一時停止中"; other shapes give theirs,
// "再帰的バックトラック法 · 六角形 29×17 · …".
QString standingText(const RunController& controller);

// Why the method cannot run on a board of this shape, for its greyed button or menu entry; empty
// when it can.
QString unavailableReason(const maze::Method& method, maze::Shape shape);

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
  // The board's shape: 四角, 六角形, 三角形, 円, then the shapes of a picture or a text.
  QMenu* shapes() const { return shapes_; }
  // How saved pictures and print draw walls: as cells (マス) or as lines (線).
  QMenu* walls() const { return walls_; }
  // Loops, ends and doors, the hardest maze and the booklet.
  PuzzleActions& puzzles() const { return *puzzles_; }

  // Brings every action's enabled state, and the menu's first line while it is open, up to date
  // with the run; called whenever the run changes.
  void update();

  // 表示 ▸ 言語 / Language: the system's language, 日本語 or English, at once and kept for next
  // time.
  QMenu* languages() const { return languages_; }

 protected:
  bool event(QEvent* event) override;

 private:
  // Every text, in the language now shown; again at each change of language.
  void retranslate();
  void addShapes();
  void addWalls();

  RunController& controller_;
  BoardView& board_;
  QWidget& window_;
  std::vector<QAction*> actions_;
  std::vector<QAction*> methodActions_;
  QMenu* menu_ = nullptr;
  // The submenus the table's rows go in, with their untranslated titles.
  std::vector<std::pair<QMenu*, const char*>> submenus_;
  QAction* standing_ = nullptr;
  QAction* pace_ = nullptr;  // the second line: the pace and the cell size
  QMenu* otherMethods_ = nullptr;
  QMenu* shapes_ = nullptr;
  std::vector<QAction*> shapeActions_;  // in the order of the shape table
  QAction* pictureShape_ = nullptr;
  QAction* textShape_ = nullptr;
  bool maskFromText_ = false;  // the masked board's mask came from a text
  QMenu* walls_ = nullptr;
  QAction* cellWalls_ = nullptr;
  QAction* lineWalls_ = nullptr;
  PuzzleActions* puzzles_ = nullptr;
  QMenu* languages_ = nullptr;
};

}  // namespace app
