#include "app/NumberDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/RunController.h"
#include "maze/Random.h"

namespace app {

NumberInput parseMazeNumber(const QString& text) {
  const maze::NumberReading read = maze::readMazeNumber(text.toStdString());
  switch (read.problem) {
    case maze::NumberProblem::None: break;
    case maze::NumberProblem::Empty:
      return {{}, QCoreApplication::translate("app::NumberDialog", "迷路番号を入力してください")};
    case maze::NumberProblem::NotDigits:
      return {{}, QCoreApplication::translate("app::NumberDialog", "数字だけを入力してください")};
    case maze::NumberProblem::TooLarge:
      return {{},
              QCoreApplication::translate("app::NumberDialog", "迷路番号は 0 から %1 までです")
                  .arg(maze::kMaxMazeNumber)};
  }
  return {read.number, {}};
}

NumberDialog::NumberDialog(uint64_t current, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("迷路番号を指定"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel(tr("同じ生成法で作る迷路の番号 (0〜%1):").arg(maze::kMaxMazeNumber), this));
  edit_ = new QLineEdit(QString::number(current), this);
  edit_->setObjectName(QStringLiteral("number"));
  edit_->selectAll();
  layout->addWidget(edit_);
  reason_ = new QLabel(this);
  reason_->setObjectName(QStringLiteral("reason"));
  reason_->setStyleSheet(QStringLiteral("color: #c00000"));
  // Kept one line high when empty, so the dialog does not jump while the user types.
  reason_->setMinimumHeight(reason_->fontMetrics().height());
  layout->addWidget(reason_);
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons_->setObjectName(QStringLiteral("buttons"));
  buttons_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  buttons_->button(QDialogButtonBox::Cancel)->setText(tr("キャンセル"));
  layout->addWidget(buttons_);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(edit_, &QLineEdit::textChanged, this, &NumberDialog::check);
  check();
}

void NumberDialog::check() {
  const NumberInput input = parseMazeNumber(edit_->text());
  number_ = input.number.value_or(0);
  reason_->setText(input.reason);
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(input.number.has_value());
}

void askMazeNumber(QWidget& window, RunController& controller) {
  // Kept before the dialog opens: the run may end behind it, at a resize.
  const maze::Method* method = controller.run().method();
  if (!method) return;
  NumberDialog dialog(controller.run().number(), &window);
  const int answer = dialog.exec();
  // Without a window manager to do it, nothing would give the keys back to the window.
  window.activateWindow();
  if (answer == QDialog::Accepted) controller.startNumbered(*method, dialog.number());
}

}  // namespace app
