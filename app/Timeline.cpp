#include "app/Timeline.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "app/RunController.h"
#include "common/Language.h"
#include "maze/Method.h"

namespace app {

namespace {

constexpr int kSide = 10;  // room at each end for the handle
const QColor kPhaseColour(40, 90, 200);
const QColor kEventColour(230, 120, 0);

}  // namespace

Timeline::Timeline(RunController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
  setObjectName(QStringLiteral("timeline"));
  setAutoFillBackground(true);
  setMouseTracking(true);
  setToolTip(tr("ドラッグで手を行き来します"));
  connect(&controller_, &RunController::changed, this, [this] {
    if (isVisible()) QWidget::update();
  });
}

int64_t Timeline::last() const {
  return static_cast<int64_t>(controller_.run().history().phases());
}

std::vector<Timeline::Mark> Timeline::phaseMarks() const {
  const maze::Run& run = controller_.run();
  std::vector<Mark> out;
  if (!run.hasRun()) return out;
  out.push_back({0, tr("開始（最初の形）"), true});
  if (run.generatedAt() >= 0) out.push_back({run.generatedAt(), tr("生成の完了"), true});
  if (run.searchFrom() >= 0) out.push_back({run.searchFrom() + 1, tr("経路の探索"), true});
  if (run.finished()) out.push_back({last(), tr("完成"), true});
  return out;
}

std::vector<Timeline::Mark> Timeline::marks() const {
  const maze::Run& run = controller_.run();
  std::vector<Mark> out = phaseMarks();
  if (out.empty()) return out;
  const maze::Explanation* text = run.method()->explanation;
  for (const maze::RunMark& m : run.marks()) {
    const char* mark = text ? text->sayings[static_cast<size_t>(m.saying)].mark : nullptr;
    if (mark) out.push_back({m.step, common::mazeText(mark), false});
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const Mark& a, const Mark& b) { return a.step < b.step; });
  return out;
}

QRect Timeline::track() const { return rect().adjusted(kSide, 0, -kSide, 0); }

int Timeline::xOf(int64_t step) const {
  const QRect t = track();
  const int64_t span = std::max<int64_t>(last(), 1);
  return t.left() + static_cast<int>(std::llround(static_cast<double>(step) * (t.width() - 1) /
                                                  static_cast<double>(span)));
}

int64_t Timeline::stepAt(int x) const {
  const QRect t = track();
  if (t.width() <= 1) return 0;
  const double at = static_cast<double>(x - t.left()) / (t.width() - 1);
  return std::clamp<int64_t>(std::llround(at * static_cast<double>(last())), 0, last());
}

void Timeline::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect t = track();
  const int mid = height() / 2;
  painter.fillRect(QRect(t.left(), mid - 2, t.width(), 4), palette().mid());
  const maze::Run& run = controller_.run();
  if (!run.hasRun()) return;
  const int at = xOf(run.stepIndex());
  painter.fillRect(QRect(t.left(), mid - 2, at - t.left() + 1, 4), palette().highlight());
  // Many marks fall on one pixel on a long run: each column is drawn once, and their names are
  // only looked up for the tooltip.
  int drawn = -1;
  for (const maze::RunMark& m : run.marks()) {
    const int x = xOf(m.step);
    if (x == drawn) continue;
    painter.fillRect(QRect(x, mid + 4, 1, height() / 2 - 6), kEventColour);
    drawn = x;
  }
  for (const Mark& m : phaseMarks())
    painter.fillRect(QRect(xOf(m.step) - 1, 2, 2, height() - 4), kPhaseColour);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(palette().text(), 1));
  painter.setBrush(palette().button());
  painter.drawRoundedRect(QRectF(at - 5, mid - 9, 10, 18), 3, 3);
}

void Timeline::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) controller_.seek(stepAt(event->position().toPoint().x()));
}

void Timeline::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) controller_.seek(stepAt(event->position().toPoint().x()));
}

bool Timeline::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  // Says the step under the pointer, and the marks near it.
  auto* help = static_cast<QHelpEvent*>(event);
  const int64_t step = stepAt(help->pos().x());
  QString text = tr("%1 手目").arg(step + 1);
  for (const Mark& m : marks())
    if (std::abs(xOf(m.step) - help->pos().x()) <= 2) text += QStringLiteral(" · ") + m.text;
  QToolTip::showText(help->globalPos(), text, this);
  return true;
}

}  // namespace app
