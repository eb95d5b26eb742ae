#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QScrollBar;

namespace app {

class BoardView;
class RunActions;
class RunController;

// What the speed bar shows beside its handle while dragged: "100 ms/手", or "待ちなし".
QString speedTip(int position);

// The program's one window: three buttons that start the methods, the speed bar and the board,
// laid out as designed and connected to the controller that drives the run; keys and the board's
// menu are RunActions. Its widgets go by their designed names (Bou, Ana, Kabe, Sokudo, Board).
class TmazeTest final : public QWidget {
  Q_OBJECT

 public:
  explicit TmazeTest(QWidget* parent = nullptr);

  RunController& controller() { return *controller_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QPushButton* makeButton(const char* name, const char* caption, const char* hint, int left);
  // A button whose method does not run on the board's shape is greyed, its hint saying why.
  void updateButtons();
  void showSpeedTip(int position);
  void showBoardMenu(const QPoint& at);

  RunController* controller_ = nullptr;
  QPushButton* Bou = nullptr;
  QPushButton* Ana = nullptr;
  QPushButton* Kabe = nullptr;
  QScrollBar* Sokudo = nullptr;
  BoardView* Board = nullptr;
  RunActions* actions_ = nullptr;
};

}  // namespace app
