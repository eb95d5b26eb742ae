#pragma once

#include <QDialog>

#include "app/RunController.h"

class QCheckBox;
class QSpinBox;

namespace app {

// 「グリッドの大きさ」: the square board's columns x rows of cells, or as many as the window holds
// (ウィンドウに合わせる, as designed). Its parts are named cols, rows, fit and buttons.
class GridSizeDialog final : public QDialog {
  Q_OBJECT

 public:
  GridSizeDialog(int32_t cols, int32_t rows, bool fitted, QWidget* parent = nullptr);

  int32_t cols() const;
  int32_t rows() const;
  bool fitted() const;

 private:
  QSpinBox* cols_;
  QSpinBox* rows_;
  QCheckBox* fit_;
};

// The dialog over the window; on OK the grid is laid out, the window sized to just hold it, or,
// where the screen is too small for that at the board's cell size, the cells made smaller.
void askGridSize(QWidget& window, RunController& controller);

// Lays the grid out as chosen and fits the window (or the cells) to it: the dialog's work.
void applyGridSize(QWidget& window, RunController& controller, int32_t cols, int32_t rows);

}  // namespace app
