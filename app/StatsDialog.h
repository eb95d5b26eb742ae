#pragma once

#include <QDialog>

#include "maze/Stats.h"

namespace app {

// "迷路の統計": the statistics of a finished maze as a table of counts and shares. It holds a
// copy of the figures, so the maze may go on changing while it is shown. Its table is named
// table.
class StatsDialog final : public QDialog {
  Q_OBJECT

 public:
  // The method names the maze in the heading; without one there is no heading.
  explicit StatsDialog(const maze::Statistics& stats, const maze::Method* method = nullptr,
                       QWidget* parent = nullptr, maze::Shape shape = maze::Shape::Square);
};

class RunController;

// I: the statistics of the finished maze on the board.
void showStatistics(QWidget& window, const RunController& controller);

}  // namespace app
