#include "app/PictureActions.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "app/FileDialogs.h"
#include "common/Language.h"
#include "pictures/BoardImage.h"
#include "pictures/DistanceTint.h"
#include "pictures/PrintPages.h"

namespace app {

using pictures::MazeView;
using pictures::PictureFormat;
using pictures::PictureKind;

namespace {

constexpr SaveChoice kChoices[] = {
    {QT_TRANSLATE_NOOP("app::PictureActions", "問題 PNG 画像"), PictureFormat::Png,
     PictureKind::Puzzle},
    {QT_TRANSLATE_NOOP("app::PictureActions", "解答 PNG 画像"), PictureFormat::Png,
     PictureKind::Answer},
    {QT_TRANSLATE_NOOP("app::PictureActions", "問題 SVG 図"), PictureFormat::Svg,
     PictureKind::Puzzle},
    {QT_TRANSLATE_NOOP("app::PictureActions", "解答 SVG 図"), PictureFormat::Svg,
     PictureKind::Answer},
    {QT_TRANSLATE_NOOP("app::PictureActions", "問題と解答 PDF"), PictureFormat::Pdf,
     PictureKind::Puzzle, true},
    {QT_TRANSLATE_NOOP("app::PictureActions", "問題 PDF"), PictureFormat::Pdf, PictureKind::Puzzle},
    {QT_TRANSLATE_NOOP("app::PictureActions", "解答 PDF"), PictureFormat::Pdf, PictureKind::Answer},
    {QT_TRANSLATE_NOOP("app::PictureActions", "距離の色つき解答 PNG 画像"), PictureFormat::Png,
     PictureKind::Answer, false, true},
};

// The tinted answer is offered beside the plain one, never over it.
QString nameFor(const MazeView& view, const SaveChoice& choice) {
  QString name = pictures::pictureName(view, choice.format, choice.kind, choice.bothPages);
  if (!choice.distances) return name;
  return name.replace(QStringLiteral("-answer."), QStringLiteral("-distances."));
}

QString titleOf(const MazeView& view) {
  return view.method ? common::mazeText(view.method->name)
                     : QCoreApplication::translate("app::PictureActions", "迷路");
}

// The folder the last picture went to, for as long as the program runs.
QString& lastFolder() {
  static QString folder = [] {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() || !QDir(pictures).exists() ? QDir::homePath() : pictures;
  }();
  return folder;
}

}  // namespace

std::span<const SaveChoice> saveChoices() { return kChoices; }

QString saveFilter(const SaveChoice& choice) {
  return QStringLiteral("%1 (*.%2)")
      .arg(QCoreApplication::translate("app::PictureActions", choice.label),
           pictures::extensionOf(choice.format));
}

const SaveChoice& saveChoiceFor(const QString& filter) {
  for (const SaveChoice& choice : kChoices)
    if (saveFilter(choice) == filter) return choice;
  return kChoices[0];
}

QString savedFileName(const QString& path, const SaveChoice& choice) {
  if (pictures::formatOf(path) == choice.format) return path;
  return path + QLatin1Char('.') + pictures::extensionOf(choice.format);
}

QString saveBoardPictureTo(const MazeView& view, const QString& path, const SaveChoice& choice) {
  const QString target = savedFileName(path, choice);
  if (choice.distances) return pictures::writeTintedAnswer(view, target);
  return pictures::writePicture(view, target, choice.format, choice.kind,
                                pictures::BoardLayout::kPitch, choice.bothPages);
}

void saveBoardPicture(QWidget& window, const MazeView& view) {
  QStringList filters;
  for (const SaveChoice& choice : kChoices) filters << saveFilter(choice);
  const QString folder = safeFolder(lastFolder());
  QFileDialog dialog(&window,
                     QCoreApplication::translate("app::PictureActions", "迷路の画像を保存"), folder,
                     filters.join(QStringLiteral(";;")));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  keepOutOfKernelFolders(dialog);
  QString offered = nameFor(view, kChoices[0]);
  dialog.selectFile(QDir(folder).filePath(offered));
  // Another type offers its own name, the answer's not the puzzle's; a name the user typed stays.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
    if (QFileInfo(dialog.selectedFiles().value(0)).fileName() != offered) return;
    offered = nameFor(view, saveChoiceFor(filter));
    dialog.selectFile(offered);
  });
  const bool accepted = dialog.exec() == QDialog::Accepted;
  const QString path = accepted ? dialog.selectedFiles().value(0) : QString();
  if (!path.isEmpty()) {
    rememberFolder(lastFolder(), path);
    const SaveChoice& choice = saveChoiceFor(dialog.selectedNameFilter());
    const QString error = saveBoardPictureTo(view, path, choice);
    // Named as it was to be written, its extension added, so that the box names a real file.
    if (!error.isEmpty())
      QMessageBox::warning(
          &window, titleOf(view),
          QCoreApplication::translate("app::PictureActions", "%1 を保存できませんでした。\n%2")
              .arg(QDir::toNativeSeparators(savedFileName(path, choice)), error));
  }
  window.activateWindow();
}

void copyBoardPicture(const MazeView& view, bool distances, int pitch) {
  // As the board shows it: a square board keeps its cells whatever saved pictures draw.
  MazeView shown = view;
  shown.thinWalls = false;
  const QImage image = distances ? pictures::tintedAnswerImage(shown, pitch)
                                 : pictures::boardImage(shown, PictureKind::Answer, pitch);
  if (!image.isNull()) QGuiApplication::clipboard()->setImage(image);
}

// The dialog's page range picks the puzzle (page 1) or the answer (page 2) alone.
bool printBoardOn(QPrinter& printer, const MazeView& view) {
  pictures::Pages pages = pictures::Pages::Both;
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() == printer.toPage())
    pages = printer.fromPage() == 2 ? pictures::Pages::Answer : pictures::Pages::Puzzle;
  else if (printer.printRange() == QPrinter::PageRange && printer.fromPage() == 2)
    pages = pictures::Pages::Answer;
  return pictures::paintPages(printer, view, pages);
}

void printBoard(QWidget& window, const MazeView& view) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(pictures::pageLayout(view));
  printer.setDocName(pictures::caption(view, PictureKind::Puzzle));
  QPrintDialog dialog(&printer, &window);
  dialog.setMinMax(1, 2);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange);
  if (dialog.exec() == QDialog::Accepted && !printBoardOn(printer, view))
    QMessageBox::warning(
        &window, titleOf(view),
        QCoreApplication::translate("app::PictureActions", "印刷できませんでした。"));
  window.activateWindow();
}

}  // namespace app
