#include "app/NumberDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/RunController.h"
#include "maze/Random.h"

namespace app {

namespace {

// 0 to 9 for an ASCII or full-width digit, else -1.
int digitValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'０' && u <= u'９') return u - u'０';
  return -1;
}

constexpr int kMaxDigits = 10;

}  // namespace

NumberInput parseMazeNumber(const QString& text) {
  const QString typed = text.trimmed();
  if (typed.isEmpty()) return {{}, QStringLiteral("迷路番号を入力してください")};
  for (QChar c : typed)
    if (digitValue(c) < 0) return {{}, QStringLiteral("数字だけを入力してください")};
  uint64_t number = 0;
  int digits = 0;
  for (QChar c : typed) {
    const int d = digitValue(c);
    if (number == 0 && d == 0) continue;
    if (++digits > kMaxDigits) break;
    number = number * 10 + static_cast<uint64_t>(d);
  }
  if (digits > kMaxDigits || number > maze::kMaxMazeNumber)
    return {{}, QStringLiteral("迷路番号は 0 から %1 までです").arg(maze::kMaxMazeNumber)};
  return {number, {}};
}

NumberDialog::NumberDialog(uint64_t current, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("迷路番号を指定"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(
      QStringLiteral("同じ生成法で作る迷路の番号 (0〜%1):").arg(maze::kMaxMazeNumber), this));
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
  buttons_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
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
