#include "app/BoardView.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>

#include "app/RunController.h"

namespace app {

namespace {

QString pausedText() { return QCoreApplication::translate("app::BoardView", "一時停止中"); }

constexpr int kLabelMargin = 6;
constexpr int kRefusalFlags = Qt::AlignCenter | Qt::TextWordWrap;
constexpr int kLabelPadding = 4;
constexpr int kOutline = 2;
constexpr int kFocusWidth = 2;
// Unlike any cell's colour, the tint's included: outline and tint are never shown together.
const QColor kOutlineColour(0, 190, 0);
// Around a room the outline follows its edge; across a side it is a bar, wider than a wall.
constexpr double kRoomOutline = 3;
constexpr double kSideOutline = 6;

}  // namespace

BoardView::BoardView(RunController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
  // Every pixel comes from the picture and a resize repaints the whole picture anyway.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_StaticContents);
  // Reached by Tab alone, so that a keyboard user sees where the keys go; a click takes no focus.
  setFocusPolicy(Qt::TabFocus);
  connect(&controller_, &RunController::changed, this, &BoardView::catchUp);
}

void BoardView::catchUp() {
  QRegion region;
  if (controller_.run().layout().shape() != maze::Shape::Square) {
    region = catchUpRooms();
  } else {
    canvas_.reset();
    canvasSerial_ = -1;
  }
  for (const pictures::Rect& r : controller_.takeChanged())
    region += QRect(r.left, r.top, r.width(), r.height());
  if (controller_.refused() != refused_) {
    refused_ = controller_.refused();
    region += rect();
  }
  if (!region.isEmpty()) update(region);
  const Standing standing = controller_.standing();
  // The distances belong to the finished run they were made for: another run, even one that a
  // start at no-wait has already finished, or the same run on its way again, is not it.
  if (standing != Standing::Finished || tint_.run != controller_.run().serial()) hideDistances();
  const bool paused = standing == Standing::Paused;
  setPausedLabel(paused);
  if (!paused) {
    setCursorCell({});
    setCursorPath({});
    return;
  }
  const maze::Point cursor = controller_.run().cursor();
  if (canvas_) {
    setCursorPath(cursorPathOf(cursor));
    return;
  }
  const pictures::Rect r = controller_.layout().square(cursor.x, cursor.y);
  setCursorCell(QRect(r.left, r.top, r.width(), r.height()));
}

QRegion BoardView::catchUpRooms() {
  const int width = controller_.boardWidth();
  const int height = controller_.boardHeight();
  if (!canvas_ || canvasSerial_ != controller_.boardSerial()) {
    // A grid laid out afresh: drawn whole from its cells, whatever was written before.
    controller_.takeChangedRooms();
    canvas_ = std::make_unique<pictures::RoomCanvas>(
        controller_.run().grid(), controller_.run().layout(), controller_.palette(), width, height);
    canvasSerial_ = controller_.boardSerial();
    return QRegion(rect());
  }
  const pictures::RoomWatch::Changes changes = controller_.takeChangedRooms();
  if (changes.all) {
    canvas_->paintAll();
    return QRegion(canvas_->image().rect());
  }
  QRegion region;
  for (const QRect& r : canvas_->paint(changes.rooms)) region += r;
  return region;
}

QPainterPath BoardView::cursorPathOf(maze::Point cell) const {
  const maze::Geometry& geometry = canvas_->geometry();
  const auto [room, other] = geometry.roomsOfCell(cell);
  if (room < 0) return {};
  QPainterPath plane;
  if (other < 0) {
    plane = pictures::roomOutline(geometry, room);
  } else {
    for (const maze::Side& side : geometry.sides(room))
      if (side.neighbour == other) pictures::addSide(plane, geometry, side);
  }
  const pictures::RoomFrame& f = canvas_->frame();
  QPainterPathStroker stroker;
  stroker.setWidth(other < 0 ? kRoomOutline : kSideOutline);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  return stroker.createStroke(QTransform(f.scale, 0, 0, f.scale, f.left, f.top).map(plane));
}

void BoardView::setCursorPath(const QPainterPath& path) {
  if (path == cursorPath_) return;
  const QRect old = cursorOutlineRect();
  cursorPath_ = path;
  update(QRegion(old) + cursorOutlineRect());
}

void BoardView::toggleDistances() {
  if (distancesShown()) {
    hideDistances();
  } else if (controller_.standing() == Standing::Finished) {
    tint_ = canvas_ ? pictures::makeRoomDistanceTint(controller_.view(), canvas_->frame(),
                                                     canvas_->image().size())
                    : pictures::makeDistanceTint(controller_.view(), controller_.layout());
    tint_.run = controller_.run().serial();
    update();
  }
}

void BoardView::setPausedLabel(bool shown) {
  if (shown == paused_) return;
  paused_ = shown;
  update(pausedLabelRect());
}

QString boardTooSmallText() {
  return QCoreApplication::translate(
      "app::BoardView", "盤が小さすぎて迷路を作れません。ウィンドウを大きくしてください。");
}

QRect BoardView::refusalRect() const {
  if (!controller_.refused()) return {};
  // Wrapped to the board, so a board made very small still shows what it can of it.
  const QRect room = rect().adjusted(kLabelMargin, kLabelMargin, -kLabelMargin, -kLabelMargin);
  QRect text = fontMetrics().boundingRect(room, kRefusalFlags, boardTooSmallText());
  text.adjust(-kLabelPadding, -kLabelPadding, kLabelPadding, kLabelPadding);
  return text.intersected(rect());
}

QRect BoardView::pausedLabelRect() const {
  const QSize size = fontMetrics().size(Qt::TextSingleLine, pausedText()) +
                     QSize(2 * kLabelPadding, 2 * kLabelPadding);
  return {QPoint(width() - kLabelMargin - size.width(), kLabelMargin), size};
}

void BoardView::setCursorCell(const QRect& square) {
  if (square == cursor_) return;
  const QRect old = cursorOutlineRect();
  cursor_ = square;
  update(QRegion(old) + cursorOutlineRect());
}

QRect BoardView::cursorOutlineRect() const {
  if (!cursorPath_.isEmpty())
    return cursorPath_.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
  return cursor_.isNull() ? QRect() : cursor_.adjusted(-kOutline, -kOutline, kOutline, kOutline);
}

void BoardView::hideDistances() {
  if (tint_.isNull()) return;
  tint_ = {};
  update();
}

void BoardView::wrapPicture() {
  const pictures::Bitmap& picture = controller_.picture();
  const auto* bits = reinterpret_cast<const uchar*>(picture.bits());
  if (image_.constBits() == bits && image_.width() == picture.width() &&
      image_.height() == picture.height())
    return;
  if (bits == nullptr || picture.width() == 0 || picture.height() == 0) {
    image_ = QImage();
    return;
  }
  image_ = QImage(bits, picture.width(), picture.height(),
                  static_cast<qsizetype>(picture.width()) * 4, QImage::Format_RGB32);
}

void BoardView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The window hands the board its focus when it opens: the frame is for a keyboard user's Tab.
  const bool byTab =
      event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  if (byTab == focusFrame_) return;
  focusFrame_ = byTab;
  update();
}

// The window gives the board its focus when it opens, so the first Tab finds it there already:
// that Tab shows the frame rather than moving on.
bool BoardView::focusNextPrevChild(bool next) {
  if (hasFocus() && !focusFrame_) {
    focusFrame_ = true;
    update();
    return true;
  }
  return QWidget::focusNextPrevChild(next);
}

void BoardView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (!focusFrame_) return;
  focusFrame_ = false;
  update();
}

void BoardView::paintEvent(QPaintEvent* event) {
  wrapPicture();
  QPainter painter(this);
  // Nearest-pixel scaling keeps the cells crisp on a high-density screen.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QImage& picture = canvas_ ? canvas_->image() : image_;
  for (const QRect& r : event->region()) {
    const QRect shown = r & picture.rect();
    if (shown != r) painter.fillRect(r, palette().base());
    if (!shown.isEmpty()) painter.drawImage(shown, picture, shown);
  }
  if (!tint_.rooms.isNull()) {
    for (const QRect& r : event->region()) painter.drawImage(r, tint_.rooms, r);
  } else if (!tint_.isNull()) {
    paintDistances(painter, event->region().boundingRect());
  }
  const bool cursorShown = !cursor_.isNull() || !cursorPath_.isEmpty();
  if (cursorShown && event->region().intersects(cursorOutlineRect())) paintCursor(painter);
  const QRect label = pausedLabelRect();
  if (paused_ && event->region().intersects(label)) {
    painter.fillRect(label, QColor(0, 0, 0, 170));
    painter.setPen(Qt::white);
    painter.drawText(label, Qt::AlignCenter, pausedText());
  }
  if (const QRect refusal = refusalRect(); !refusal.isNull()) {
    painter.fillRect(refusal, QColor(0, 0, 0, 170));
    painter.setPen(Qt::white);
    painter.drawText(refusal, kRefusalFlags, boardTooSmallText());
  }
  if (focusFrame_) {
    QPen pen(palette().highlight(), kFocusWidth, Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
  }
}

void BoardView::paintDistances(QPainter& painter, const QRect& bounds) const {
  pictures::paintDistanceTint(painter, tint_, bounds);
}

void BoardView::paintCursor(QPainter& painter) const {
  if (!cursorPath_.isEmpty()) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(cursorPath_, kOutlineColour);
    painter.restore();
    return;
  }
  const QRect outer = cursorOutlineRect();
  painter.fillRect(outer.left(), outer.top(), outer.width(), kOutline, kOutlineColour);
  painter.fillRect(outer.left(), outer.bottom() - kOutline + 1, outer.width(), kOutline,
                   kOutlineColour);
  painter.fillRect(outer.left(), outer.top(), kOutline, outer.height(), kOutlineColour);
  painter.fillRect(outer.right() - kOutline + 1, outer.top(), kOutline, outer.height(),
                   kOutlineColour);
}

}  // namespace app
