#include "app/GridSizeDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace app {

namespace {

// A grid that a board of the largest screens still shows at four pixels a cell.
constexpr int kMaxCells = 4095;
constexpr int kMinCells = 7;

QSpinBox* oddSpin(int32_t value, QWidget* parent) {
  auto* spin = new QSpinBox(parent);
  spin->setRange(kMinCells, kMaxCells);
  spin->setSingleStep(2);
  spin->setValue(value);
  return spin;
}

int32_t odd(int value) { return value % 2 == 0 ? value - 1 : value; }

}  // namespace

GridSizeDialog::GridSizeDialog(int32_t cols, int32_t rows, bool fitted, QWidget* parent)
    : QDialog(parent),
      cols_(oddSpin(cols, this)),
      rows_(oddSpin(rows, this)),
      fit_(new QCheckBox(tr("ウィンドウに合わせる"), this)) {
  setWindowTitle(tr("グリッドの大きさ"));
  cols_->setObjectName(QStringLiteral("cols"));
  rows_->setObjectName(QStringLiteral("rows"));
  fit_->setObjectName(QStringLiteral("fit"));
  fit_->setChecked(fitted);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName(QStringLiteral("buttons"));
  auto* form = new QFormLayout;
  form->addRow(tr("列 (横のマス)"), cols_);
  form->addRow(tr("行 (縦のマス)"), rows_);
  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(fit_);
  column->addWidget(buttons);
  const auto follow = [this] {
    cols_->setEnabled(!fit_->isChecked());
    rows_->setEnabled(!fit_->isChecked());
  };
  connect(fit_, &QCheckBox::toggled, this, follow);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  follow();
}

int32_t GridSizeDialog::cols() const { return odd(cols_->value()); }
int32_t GridSizeDialog::rows() const { return odd(rows_->value()); }
bool GridSizeDialog::fitted() const { return fit_->isChecked(); }

void applyGridSize(QWidget& window, RunController& controller, int32_t cols, int32_t rows) {
  // What the window has besides the board: the bar of buttons above it.
  const int besideWidth = window.width() - controller.boardWidth();
  const int besideHeight = window.height() - controller.boardHeight();
  const QScreen* screen = window.screen();
  const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
  const QRect frame = window.frameGeometry();
  const int roomWidth = available.width() - (frame.width() - window.width()) - besideWidth;
  const int roomHeight = available.height() - (frame.height() - window.height()) - besideHeight;
  const int fits = std::min(roomWidth / cols, roomHeight / rows);
  if (fits < controller.cellSize()) controller.setCellSize(fits);
  controller.setGridSize(cols, rows);
  if (window.isFullScreen() || window.isMaximized()) return;
  const int pitch = controller.cellSize();
  window.resize(std::max(cols * pitch + besideWidth, window.minimumWidth()),
                std::max(rows * pitch + besideHeight, window.minimumHeight()));
}

void askGridSize(QWidget& window, RunController& controller) {
  const maze::Grid& grid = controller.run().grid();
  const bool fitted = controller.gridCols() == 0;
  GridSizeDialog dialog(fitted ? grid.cols() : controller.gridCols(),
                        fitted ? grid.rows() : controller.gridRows(), fitted, &window);
  if (dialog.exec() != QDialog::Accepted) return;
  if (dialog.fitted())
    controller.setGridSize(0, 0);
  else
    applyGridSize(window, controller, dialog.cols(), dialog.rows());
}

}  // namespace app
