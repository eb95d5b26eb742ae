#include "app/FileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPointer>

namespace app {

namespace {

// A kernel file's type and icon by its kind alone, never by its contents.
class KernelBlindIcons final : public QFileIconProvider {
 public:
  using QFileIconProvider::icon;
  QIcon icon(const QFileInfo& info) const override {
    if (!isKernelFile(info)) return QFileIconProvider::icon(info);
    return QFileIconProvider::icon(File);
  }
  QString type(const QFileInfo& info) const override {
    if (!isKernelFile(info)) return QFileIconProvider::type(info);
    return QCoreApplication::translate("app::FileDialogs", "ファイル");
  }

 private:
  static bool isKernelFile(const QFileInfo& info) {
    return !info.isDir() && isKernelPath(info.absoluteFilePath());
  }
};

// Shared by every dialog for as long as the program runs: a dialog's file model asks it from a
// thread of its own until the model is gone, which may be after the dialog.
QFileIconProvider& kernelBlindIcons() {
  static auto* const icons = new KernelBlindIcons;
  return *icons;
}

// Watches a dialog of Qt's own for the folder it moves to.
class KernelFolderGuard final : public QObject {
 public:
  static constexpr const char* kName = "kernelFolderGuard";

  explicit KernelFolderGuard(QFileDialog& dialog) : QObject(&dialog), dialog_(dialog) {
    setObjectName(QLatin1String(kName));
    dialog.installEventFilter(this);
    attach();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog_ && event->type() == QEvent::Show) attach();
    return false;
  }

 private:
  // Qt makes its own dialog's parts only where the desktop offers no dialog, by the time it shows.
  void attach() {
    if (model_) return;
    model_ = dialog_.findChild<QFileSystemModel*>();
    if (!model_) return;
    dialog_.setIconProvider(&kernelBlindIcons());
    previous_ = dialog_.directory().absolutePath();
    // Queued: the dialog has finished moving in by the time it is moved back.
    connect(model_, &QFileSystemModel::rootPathChanged, this, &KernelFolderGuard::moved,
            Qt::QueuedConnection);
  }

  void moved(const QString& folder) {
    if (!isKernelPath(folder)) {
      previous_ = folder;
      return;
    }
    if (!isKernelPath(dialog_.directory().absolutePath())) return;
    dialog_.setDirectory(safeFolder(previous_));
    auto* box = new QMessageBox(
        QMessageBox::Information, dialog_.windowTitle(),
        QCoreApplication::translate("app::FileDialogs",
                                    "%1 はシステムが使うフォルダーなので、ここでは開きません。"
                                    "元のフォルダーに戻ります。")
            .arg(QDir::toNativeSeparators(folder)),
        QMessageBox::Ok, &dialog_);
    box->setObjectName(QStringLiteral("kernelFolderBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
  }

  QFileDialog& dialog_;
  QPointer<QFileSystemModel> model_;
  QString previous_;
};

}  // namespace

bool isKernelPath(const QString& path) {
  if (path.isEmpty()) return false;
  // The nearest part that exists with its links resolved, and the rest as written.
  QFileInfo existing(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
  QString rest;
  while (!existing.exists() && !existing.isRoot()) {
    rest.prepend(QLatin1Char('/') + existing.fileName());
    existing = QFileInfo(existing.absolutePath());
  }
  const QString real = QDir::cleanPath(existing.canonicalFilePath() + rest);
  for (const char* kernel : {"/proc", "/sys"}) {
    const QString root = QLatin1String(kernel);
    if (real == root || real.startsWith(root + QLatin1Char('/'))) return true;
  }
  return false;
}

QString safeFolder(const QString& folder) {
  if (!folder.isEmpty() && QFileInfo(folder).isDir() && !isKernelPath(folder)) return folder;
  return QDir::homePath();
}

void rememberFolder(QString& remembered, const QString& chosenFile) {
  const QString folder = QFileInfo(chosenFile).absolutePath();
  if (!isKernelPath(folder)) remembered = folder;
}

void keepOutOfKernelFolders(QFileDialog& dialog) {
  if (!dialog.findChild<QObject*>(QLatin1String(KernelFolderGuard::kName),
                                  Qt::FindDirectChildrenOnly))
    new KernelFolderGuard(dialog);
}

QString chooseFile(QWidget* parent, QFileDialog::AcceptMode mode, const QString& caption,
                   const QString& start, const QString& filters) {
  const QFileInfo info(start);
  const bool folder = start.isEmpty() || info.isDir();
  QFileDialog dialog(parent, caption, safeFolder(folder ? start : info.absolutePath()), filters);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                     : QFileDialog::ExistingFile);
  if (!folder) dialog.selectFile(info.fileName());
  keepOutOfKernelFolders(dialog);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles().value(0);
}

}  // namespace app
