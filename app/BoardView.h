#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

#include "maze/Bitmap.h"

// Shows the maze's bitmap unscaled from its top-left corner, in device-independent pixels.
class TBoardView final : public QWidget {
  Q_OBJECT

 public:
  TBoardView(const TBitmap& picture, QWidget* parent);

  // Asks for one repaint of the parts of the bitmap that changed. Scattered changes on a large
  // board (a wall turning permanent and the next one starting far away) repaint just those parts.
  void showChanged(const std::vector<TRect>& changed);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void wrapPicture();

  const TBitmap& picture_;
  QImage image_;  // shares the bitmap's pixels
};
