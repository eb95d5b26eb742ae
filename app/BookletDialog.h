#pragma once

#include <QDialog>
#include <QString>
#include <atomic>
#include <cstdint>
#include <exception>
#include <thread>

#include "maze/Layout.h"
#include "maze/Method.h"
#include "maze/Puzzle.h"
#include "pictures/Booklet.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QProgressDialog;
class QPushButton;
class QSpinBox;

namespace app {

// What the booklet's mazes are made as: the board's method, arrangement and puzzle options, its
// walls, and a number drawn afresh to offer as the first.
struct BookletSetup {
  const maze::Method* method = nullptr;
  maze::Layout layout;
  maze::PuzzleOptions puzzle;
  bool thinWalls = false;
  uint64_t firstNumber = 0;
};

// 「問題集を作る」: the number of puzzles, how many to a page, the paper, a title, the first maze
// number and the file, in one dialog. OK writes the booklet on a worker thread behind a progress
// dialog; its Cancel, like closing this dialog, stops the work and leaves no file. On success the
// dialog is accepted; on failure a box gives the reason and the dialog stays, as filled in, for
// another try. Its parts are named count, perPage, paper, title, first, path, browse, reason and
// buttons.
class BookletDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit BookletDialog(const BookletSetup& setup, QWidget* parent = nullptr);
  ~BookletDialog() override;

  // The booklet as the dialog stands filled in.
  pictures::BookletRequest request() const;
  QString path() const;
  // A worker thread is writing (or about to post that it has finished).
  bool running() const { return worker_.joinable(); }

 public slots:
  void accept() override;
  void done(int result) override;

 signals:
  // Posted by the worker, delivered on the dialog's thread.
  void progressPosted(int done, int total);
  void finishPosted(const QString& error);
  void failurePosted(const std::exception_ptr& error);

 private:
  void check();
  void browse();
  void progressed(int done, int total);
  void finished(const QString& error);
  void failed(const std::exception_ptr& error);
  void stopWorker();

  BookletSetup setup_;
  QSpinBox* count_;
  QComboBox* perPage_;
  QComboBox* paper_;
  QLineEdit* title_;
  QLineEdit* first_;
  QLineEdit* path_;
  QPushButton* browse_;
  QLabel* answers_;
  QLabel* reason_;
  QDialogButtonBox* buttons_;
  QProgressDialog* progress_ = nullptr;
  std::thread worker_;
  std::atomic<bool> cancel_{false};
};

// The dialog over parent, and once the booklet is written a word of where it went.
void showBookletDialog(QWidget* parent, const BookletSetup& setup);

}  // namespace app
