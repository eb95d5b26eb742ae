#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <exception>
#include <functional>
#include <thread>

class QDialog;
class QLabel;
class QProgressDialog;
class QWidget;

namespace app {

// One piece of slow work (a file written, mazes made) on a worker thread of its own, behind a
// progress dialog over its owner named "progress", whose Cancel stops it where it stands. Nothing
// is shared with the worker but the cancel flag and what it posts back.
class BackgroundWork final : public QObject {
  Q_OBJECT

 public:
  using Progress = std::function<void(int done, int total)>;
  // Runs on the worker: the result ("cancelled" or empty or a reason, as the work says it).
  using Work = std::function<QString(const std::atomic<bool>& cancel, const Progress& progress)>;

  explicit BackgroundWork(QWidget& owner);
  ~BackgroundWork() override;
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;

  // Starts the work behind a progress dialog titled as the owner, with the label and `total`
  // steps; a work under way is stopped first.
  void start(const QString& label, int total, Work work);
  bool running() const { return worker_.joinable(); }
  // Cancels the work and waits for it; no finished() follows.
  void stop();

 signals:
  // Once the work has ended by itself or by the dialog's Cancel: its result and whether it was
  // cancelled. An exception the work threw is raised again on the owner's thread.
  void finished(const QString& result, bool cancelled);

  // Posted by the worker, delivered on the owner's thread; a post of an earlier work, which
  // may arrive after it was stopped, is known by its serial.
  void progressPosted(int serial, int done, int total);
  void finishPosted(int serial, const QString& result);
  void failurePosted(const std::exception_ptr& error);

 private:
  void progressed(int serial, int done, int total);
  void ended(int serial, const QString& result);
  void failed(const std::exception_ptr& error);

  QWidget& owner_;
  QProgressDialog* progress_ = nullptr;
  std::thread worker_;
  std::atomic<bool> cancel_{false};
  int serial_ = 0;
};

// What a dialog that writes a file says once its work has ended: cancelled, a line in its reason
// label; failed, a box over it with the reason, the dialog staying as filled in for another try.
// True when the file was written.
bool sayHowWritingEnded(QDialog& dialog, QLabel& reason, const QString& path, const QString& error,
                        bool cancelled);

}  // namespace app
