#include "app/MaskDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QInputDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/FileDialogs.h"
#include "app/RunController.h"
#include "masks/Mask.h"
#include "pictures/RoomFrame.h"

namespace app {

namespace {

// The folder the last picture came from, for as long as the program runs.
QString& lastFolder() {
  static QString folder = [] {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() || !QDir(pictures).exists() ? QDir::homePath() : pictures;
  }();
  return folder;
}

QString layOut(RunController& controller, const std::optional<masks::MaskResult>& result,
               const QString& error, QString* note, RunController::MaskSource source) {
  if (!result)
    return error.isEmpty() ? QCoreApplication::translate("app::MaskDialogs", "形を作れませんでした")
                           : error;
  if (note) *note = result->note();
  controller.setMaskLayout(result->mask, std::move(source));
  return {};
}

std::optional<maze::Mask> maskOf(const std::optional<masks::MaskResult>& result) {
  if (!result) return std::nullopt;
  return result->mask;
}

void tell(QWidget& window, const QString& title, const QString& error, const QString& note) {
  if (!error.isEmpty())
    QMessageBox::warning(&window, title, error);
  else if (!note.isEmpty())
    QMessageBox::information(&window, title, note);
  window.activateWindow();
}

}  // namespace

QSize maskRooms(int boardWidth, int boardHeight, QSize picture) {
  const pictures::RoomCount fits = pictures::squareRoomsFitting(boardWidth, boardHeight);
  QSize rooms(std::max(fits.across, 1), std::max(fits.down, 1));
  if (picture.isEmpty()) return rooms;
  // A picture stretched to the board's proportions would make a circle an oval.
  const double scale = std::min(static_cast<double>(rooms.width()) / picture.width(),
                                static_cast<double>(rooms.height()) / picture.height());
  return {std::clamp(static_cast<int>(std::lround(picture.width() * scale)), 1, rooms.width()),
          std::clamp(static_cast<int>(std::lround(picture.height() * scale)), 1, rooms.height())};
}

QString layOutPictureMask(RunController& controller, const QString& path, QString* note) {
  const QSize rooms =
      maskRooms(controller.boardWidth(), controller.boardHeight(), QImageReader(path).size());
  QString error;
  const auto result = masks::maskFromPicture(path, rooms.width(), rooms.height(), &error);
  return layOut(controller, result, error, note, [path](int width, int height) {
    const QSize fitted = maskRooms(width, height, QImageReader(path).size());
    return maskOf(masks::maskFromPicture(path, fitted.width(), fitted.height()));
  });
}

QString layOutTextMask(RunController& controller, const QString& text, QString* note) {
  const QSize rooms = maskRooms(controller.boardWidth(), controller.boardHeight());
  QString error;
  const auto result = masks::maskFromText(text, rooms.width(), rooms.height(), &error);
  return layOut(controller, result, error, note, [text](int width, int height) {
    const QSize fitted = maskRooms(width, height);
    return maskOf(masks::maskFromText(text, fitted.width(), fitted.height()));
  });
}

void askPictureMask(QWidget& window, RunController& controller) {
  const QString title = QCoreApplication::translate("app::MaskDialogs", "画像の形");
  const QString path = chooseFile(
      &window, QFileDialog::AcceptOpen,
      QCoreApplication::translate("app::MaskDialogs", "迷路の形にする画像を開く"), lastFolder(),
      QCoreApplication::translate(
          "app::MaskDialogs",
          "画像 (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.svg *.svgz);;すべてのファイル (*)"));
  if (path.isEmpty()) {
    window.activateWindow();
    return;
  }
  rememberFolder(lastFolder(), path);
  QString note;
  const QString error = layOutPictureMask(controller, path, &note);
  tell(window, title,
       error.isEmpty()
           ? error
           : QCoreApplication::translate("app::MaskDialogs", "%1 から形を作れませんでした。\n%2")
                 .arg(path, error),
       note);
}

void askTextMask(QWidget& window, RunController& controller) {
  const QString title = QCoreApplication::translate("app::MaskDialogs", "文字の形");
  bool ok = false;
  const QString text = QInputDialog::getText(
      &window, title,
      QCoreApplication::translate("app::MaskDialogs", "迷路の形にする文字を入れてください："),
      QLineEdit::Normal, QString(), &ok);
  if (!ok || text.trimmed().isEmpty()) {
    window.activateWindow();
    return;
  }
  QString note;
  const QString error = layOutTextMask(controller, text, &note);
  tell(window, title, error, note);
}

}  // namespace app
