#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "pictures/Bitmap.h"
#include "pictures/DistanceTint.h"
#include "pictures/RoomPicture.h"

class QPainter;

namespace app {

class RunController;

// What the board says, across its middle, when a start found no room for a maze on it.
QString boardTooSmallText();

// The board: shows the run's picture unscaled from its top-left corner, in device-independent
// pixels, and over it, never in it, what helps a learner read it: the paused label, the cursor's
// outline and the distances in colour. It catches up with the run whenever the controller says it
// changed, repainting only what the picture painted since. Rooms of a shape other than square it
// draws itself, scaled to fit, repainting the rooms each step changed.
class BoardView final : public QWidget {
  Q_OBJECT

 public:
  BoardView(RunController& controller, QWidget* parent);
  // The "一時停止中" label in the top right corner, drawn over the picture, not into it.
  void setPausedLabel(bool shown);
  bool pausedLabel() const { return paused_; }
  QRect pausedLabelRect() const;
  // Where boardTooSmallText() stands while the controller says the last start was refused; null
  // otherwise.
  QRect refusalRect() const;
  // An outline around the square of the cell the run works from; a null square hides it.
  void setCursorCell(const QRect& square);
  // With rooms of another shape: the outline of the room the run works from, or the side it
  // works across; an empty path hides it.
  void setCursorPath(const QPainterPath& path);
  // What the outline covers, outline included; null when hidden.
  QRect cursorOutlineRect() const;
  // Every reached cell's square in the colour of its distance from the start, the route drawn
  // over it as a red line: for a finished maze, until the run on the board is another one.
  bool distancesShown() const { return !tint_.isNull(); }
  const pictures::DistanceTint& distances() const { return tint_; }
  // The rooms' picture while the board has rooms of another shape; nullptr otherwise.
  const pictures::RoomCanvas* rooms() const { return canvas_.get(); }

 public slots:
  void toggleDistances();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  // Asks for one repaint of the parts of the picture that changed. Scattered changes on a large
  // board (a wall turning permanent and the next one starting far away) repaint just those parts.
  void catchUp();
  void hideDistances();
  void wrapPicture();
  void paintDistances(QPainter& painter, const QRect& bounds) const;
  void paintCursor(QPainter& painter) const;
  // The rooms' picture caught up with the run; the rectangles to repaint.
  QRegion catchUpRooms();
  QPainterPath cursorPathOf(maze::Point cell) const;

  RunController& controller_;
  QImage image_;  // shares the picture's pixels
  bool paused_ = false;
  QRect cursor_;
  QPainterPath cursorPath_;  // in pixels
  pictures::DistanceTint tint_;
  std::unique_ptr<pictures::RoomCanvas> canvas_;
  int64_t canvasSerial_ = -1;  // the board's grid it was made for
  bool focusFrame_ = false;    // the board has the focus by Tab
  bool refused_ = false;       // the refusal shown
};

}  // namespace app
