#pragma once

#include <QImage>
#include <QWidget>

#include "maze/Bitmap.h"

// Shows the maze's bitmap unscaled from its top-left corner, in device-independent pixels.
class TBoardView final : public QWidget {
  Q_OBJECT

 public:
  TBoardView(const TBitmap& picture, QWidget* parent);

  // Asks for a repaint of the part of the bitmap that changed.
  void showChanged(TRect changed);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void wrapPicture();

  const TBitmap& picture_;
  QImage image_;  // shares the bitmap's pixels
};
