#pragma once

#include <QDialog>
#include <QString>

#include "animation/Animation.h"
#include "app/BackgroundWork.h"
#include "pictures/MazeView.h"

class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace app {

class RunController;

// 「動画を保存」: the board's finished run kept as a GIF, WebM or MP4 (by the file's extension),
// with its length, frames a second and pixels a cell. OK makes the animation on a worker thread
// behind a progress dialog; its Cancel, like closing this dialog, stops the work and leaves no
// file. On success the dialog is accepted; on failure a box gives the reason and the dialog stays
// as filled in. Its parts are named seconds, fps, cell, path, browse, size, reason and buttons.
class AnimationDialog final : public QDialog {
  Q_OBJECT

 public:
  // The run of the request's method, number and options, as the view shows it.
  AnimationDialog(const animation::AnimationRequest& run, const pictures::MazeView& view,
                  QWidget* parent = nullptr);

  animation::AnimationRequest request() const;
  QString path() const;
  bool running() const { return work_.running(); }

 public slots:
  void accept() override;
  void done(int result) override;

 private:
  void check();
  void browse();
  void finished(const QString& error, bool cancelled);

  animation::AnimationRequest run_;
  QDoubleSpinBox* seconds_;
  QSpinBox* fps_;
  QSpinBox* cell_;
  QLineEdit* path_;
  QPushButton* browse_;
  QLabel* size_;
  QLabel* reason_;
  QDialogButtonBox* buttons_;
  BackgroundWork work_;
};

// The dialog for the board's finished run, and once the animation is written a word of where
// it went.
void saveAnimation(QWidget& window, const RunController& controller);

}  // namespace app
