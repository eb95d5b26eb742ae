#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

#include "app/BackgroundWork.h"
#include "maze/Layout.h"
#include "maze/Method.h"
#include "maze/Puzzle.h"
#include "pictures/Booklet.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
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
  bool running() const { return work_.running(); }

 public slots:
  void accept() override;
  void done(int result) override;

 private:
  void check();
  void browse();
  void finished(const QString& error, bool cancelled);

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
  BackgroundWork work_;
};

// The dialog over parent, and once the booklet is written a word of where it went.
void showBookletDialog(QWidget* parent, const BookletSetup& setup);

}  // namespace app
