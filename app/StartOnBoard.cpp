#include "app/StartOnBoard.h"

#include <QMessageBox>
#include <QWidget>

#include "app/RunController.h"
#include "maze/Method.h"

namespace app {

QString boardTooSmallText() {
  return QStringLiteral("盤が小さすぎて迷路を作れません。ウィンドウを大きくしてください。");
}

void startOnBoard(QWidget& window, RunController& controller, const maze::Method& method) {
  controller.startMethod(method);
  // A method greyed for the board's shape is no click on a board too small.
  if (controller.run().hasRun() || !controller.canStart(method)) return;
  QMessageBox::information(&window, QString::fromUtf8(method.name), boardTooSmallText());
  window.activateWindow();
}

}  // namespace app
