#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QScrollBar;

namespace app {

class BoardView;
class ExplainPanel;
class Timeline;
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

  // The explanation beside the board (E) and the timeline under it (T). Each widens or heightens
  // the window by its own size, so the board keeps its cells and the run on it; a window that
  // cannot grow (full screen, maximised) gives the room from the board instead, which lays the
  // board out afresh as a resize does.
  bool explanationsShown() const;
  void setExplanationsShown(bool shown);
  bool timelineShown() const;
  void setTimelineShown(bool shown);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // caption and hint are marked for translation, and shown translated.
  QPushButton* makeButton(const char* name, const char* caption, const char* hint, int left);
  // The window's own texts in the language now shown: its caption, the buttons and their hints.
  void retranslate();
  void hintPace(int position);
  // A button whose method does not run on the board's shape is greyed, its hint saying why.
  void updateButtons();
  void showSpeedTip(int position);
  void showBoardMenu(const QPoint& at);
  void layOutParts();
  void growBy(int width, int height);

  RunController* controller_ = nullptr;
  QPushButton* Bou = nullptr;
  QPushButton* Ana = nullptr;
  QPushButton* Kabe = nullptr;
  QScrollBar* Sokudo = nullptr;
  BoardView* Board = nullptr;
  RunActions* actions_ = nullptr;
  ExplainPanel* explanations_ = nullptr;
  Timeline* timeline_ = nullptr;
};

}  // namespace app
