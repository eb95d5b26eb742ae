#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace app {

class RunController;

// The timeline under the board (タイムライン): the run's recorded steps from its start pattern to
// the newest, the step the board shows as a handle, marks where the run's phases change (start
// pattern, method done, route search, finished) and where the method did something a learner
// would look for (a walk joined, a wall thrown away). Pressing or dragging on it moves the board
// to that step, paused, as ← and → do one step at a time.
class Timeline final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 34;

  struct Mark {
    int64_t step = 0;
    QString text;
    bool phase = false;  // a change of phase, drawn across the whole height
  };

  Timeline(RunController& controller, QWidget* parent);

  // The recorded steps it spans, 0 to last(), and its marks in order of step.
  int64_t last() const;
  std::vector<Mark> marks() const;
  // Where a step stands along it, and the step at a position: for the tests and the mouse.
  int xOf(int64_t step) const;
  int64_t stepAt(int x) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QRect track() const;
  std::vector<Mark> phaseMarks() const;

  RunController& controller_;
};

}  // namespace app
