#include "app/BackgroundWork.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QWidget>

namespace app {

BackgroundWork::BackgroundWork(QWidget& owner) : QObject(&owner), owner_(owner) {
  connect(this, &BackgroundWork::progressPosted, this, &BackgroundWork::progressed,
          Qt::QueuedConnection);
  connect(this, &BackgroundWork::finishPosted, this, &BackgroundWork::ended, Qt::QueuedConnection);
  connect(this, &BackgroundWork::failurePosted, this, &BackgroundWork::failed,
          Qt::QueuedConnection);
}

BackgroundWork::~BackgroundWork() { stop(); }

void BackgroundWork::start(const QString& label, int total, Work work) {
  stop();
  cancel_ = false;
  progress_ = new QProgressDialog(label, tr("キャンセル"), 0, total, &owner_);
  progress_->setObjectName(QStringLiteral("progress"));
  progress_->setWindowTitle(owner_.windowTitle());
  progress_->setWindowModality(Qt::WindowModal);
  progress_->setAutoClose(false);
  progress_->setAutoReset(false);
  progress_->setMinimumDuration(0);
  connect(progress_, &QProgressDialog::canceled, this, [this] { cancel_ = true; });
  progress_->setValue(0);
  const int serial = ++serial_;
  worker_ = std::thread([this, serial, work = std::move(work)] {
    try {
      const QString result = work(cancel_, [this, serial](int done, int total) {
        emit progressPosted(serial, done, total);
      });
      emit finishPosted(serial, result);
    } catch (...) {
      emit failurePosted(std::current_exception());
    }
  });
}

void BackgroundWork::stop() {
  if (!worker_.joinable()) return;
  cancel_ = true;
  worker_.join();
  delete progress_;
  progress_ = nullptr;
}

void BackgroundWork::progressed(int serial, int done, int total) {
  if (!progress_ || serial != serial_) return;
  progress_->setMaximum(total);
  progress_->setValue(done);
}

void BackgroundWork::ended(int serial, const QString& result) {
  // A stopped worker's post, arriving after it was joined.
  if (!running() || serial != serial_) return;
  const bool cancelled = cancel_.load();
  stop();
  emit finished(result, cancelled);
}

void BackgroundWork::failed(const std::exception_ptr& error) {
  stop();
  // Raised again on the window's thread, where the application shows it.
  std::rethrow_exception(error);
}

bool sayHowWritingEnded(QDialog& dialog, QLabel& reason, const QString& path, const QString& error,
                        bool cancelled) {
  if (cancelled) {
    reason.setText(QCoreApplication::translate("app::BackgroundWork",
                                               "キャンセルしました。ファイルは作っていません。"));
    reason.setVisible(true);
    return false;
  }
  if (error.isEmpty()) return true;
  // Not modal to the program: the dialog stays as filled in, for another file or another try.
  // The file as it was to be written, wherever the name typed was taken from.
  auto* box = new QMessageBox(
      QMessageBox::Warning, dialog.windowTitle(),
      QCoreApplication::translate("app::BackgroundWork", "%1 を書けませんでした。\n%2")
          .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), error),
      QMessageBox::Ok, &dialog);
  box->setObjectName(QStringLiteral("failure"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
  return false;
}

}  // namespace app
