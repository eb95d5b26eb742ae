#include "app/BoardView.h"

#include <QPaintEvent>
#include <QPainter>

TBoardView::TBoardView(const TBitmap& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
  // Every pixel comes from the bitmap and a resize repaints the whole bitmap anyway.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_StaticContents);
  setFocusPolicy(Qt::NoFocus);
}

void TBoardView::showChanged(const std::vector<TRect>& changed) {
  QRegion region;
  for (const TRect& r : changed) region += QRect(r.left, r.top, r.width(), r.height());
  if (!region.isEmpty()) update(region);
}

void TBoardView::wrapPicture() {
  const auto* bits = reinterpret_cast<const uchar*>(picture_.bits());
  if (image_.constBits() == bits && image_.width() == picture_.width() &&
      image_.height() == picture_.height())
    return;
  if (bits == nullptr || picture_.width() == 0 || picture_.height() == 0) {
    image_ = QImage();
    return;
  }
  image_ = QImage(bits, picture_.width(), picture_.height(),
                  static_cast<qsizetype>(picture_.width()) * 4, QImage::Format_RGB32);
}

void TBoardView::paintEvent(QPaintEvent* event) {
  wrapPicture();
  QPainter painter(this);
  // Nearest-pixel scaling keeps the cells crisp on a high-density screen.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  for (const QRect& r : event->region()) {
    const QRect shown = r & image_.rect();
    if (shown != r) painter.fillRect(r, palette().base());
    if (!shown.isEmpty()) painter.drawImage(shown, image_, shown);
  }
}
