#include "app/MainForm.h"

#include <QEvent>
#include <QFont>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <algorithm>

#include "app/BoardView.h"
#include "app/ExplainPanel.h"
#include "app/RunActions.h"
#include "app/RunController.h"
#include "app/Timeline.h"
#include "maze/Method.h"

namespace app {

namespace {

constexpr int kBarHeight = 25;
constexpr int kButtonWidth = 100;
constexpr int kSokudoLeft = 300;

QFont designFont() {
  QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
  // Without the Windows font, the IPA font is the nearest proportional Japanese Gothic.
  font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                    QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")});
  font.setPixelSize(12);
  return font;
}

// Where the bar's handle is drawn when it stands at position.
QRect handleRect(const QScrollBar& bar, int position) {
  QStyleOptionSlider opt;
  opt.initFrom(&bar);
  opt.orientation = bar.orientation();
  if (bar.orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
  opt.minimum = bar.minimum();
  opt.maximum = bar.maximum();
  opt.sliderPosition = position;
  opt.sliderValue = bar.value();
  opt.singleStep = bar.singleStep();
  opt.pageStep = bar.pageStep();
  opt.upsideDown = bar.invertedAppearance();
  return bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, &bar);
}

}  // namespace

QString speedTip(int position) { return paceText(position); }

TmazeTest::TmazeTest(QWidget* parent) : QWidget(parent), controller_(new RunController(this)) {
  setFont(designFont());
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  setAutoFillBackground(true);

  // The first three rows of the method table are the designed methods.
  const auto methods = maze::methods();
  Bou = makeButton("Bou", QT_TRANSLATE_NOOP("app::TmazeTest", "棒倒し法"),
                   QT_TRANSLATE_NOOP("app::TmazeTest", "棒倒し法による迷路の生成をします"), 0);
  Ana = makeButton("Ana", QT_TRANSLATE_NOOP("app::TmazeTest", "穴掘り法"),
                   QT_TRANSLATE_NOOP("app::TmazeTest", "穴掘り法による迷路の生成をします"),
                   kButtonWidth);
  Kabe = makeButton("Kabe", QT_TRANSLATE_NOOP("app::TmazeTest", "壁伸し法"),
                    QT_TRANSLATE_NOOP("app::TmazeTest", "壁伸し法による迷路の生成をします"),
                    2 * kButtonWidth);
  int row = 0;
  for (QPushButton* button : {Bou, Ana, Kabe}) {
    const maze::Method& method = methods[static_cast<size_t>(row++)];
    connect(button, &QPushButton::clicked, controller_,
            [this, &method] { controller_->startMethod(method); });
  }
  connect(controller_, &RunController::changed, this, &TmazeTest::updateButtons);

  Sokudo = new QScrollBar(Qt::Horizontal, this);
  Sokudo->setObjectName(QStringLiteral("Sokudo"));
  Sokudo->setGeometry(kSokudoLeft, 0, 300, kBarHeight);
  Sokudo->setRange(0, 30);
  Sokudo->setValue(20);
  Sokudo->setSingleStep(1);
  Sokudo->setPageStep(1);
  Sokudo->setFocusPolicy(Qt::NoFocus);
  // The hint says the pace as well, so that it can be read without dragging.
  connect(Sokudo, &QScrollBar::valueChanged, this, &TmazeTest::hintPace);
  // Connected after the designed position is set: the designed interval already matches it.
  connect(Sokudo, &QScrollBar::valueChanged, controller_, &RunController::setSpeed);
  connect(Sokudo, &QScrollBar::sliderMoved, this, &TmazeTest::showSpeedTip);
  connect(Sokudo, &QScrollBar::sliderReleased, this, [] { QToolTip::hideText(); });

  Board = new BoardView(*controller_, this);
  Board->setObjectName(QStringLiteral("Board"));
  Board->setGeometry(0, kBarHeight, 600, 375);
  Board->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Board, &QWidget::customContextMenuRequested, this, &TmazeTest::showBoardMenu);

  explanations_ = new ExplainPanel(*controller_, this);
  explanations_->hide();
  timeline_ = new Timeline(*controller_, this);
  timeline_->hide();

  actions_ = new RunActions(*controller_, *Board, *this);
  // The menu key opens the board's menu wherever the focus is.
  auto* menuKey = new QShortcut(QKeySequence(Qt::Key_Menu), this);
  connect(menuKey, &QShortcut::activated, this, [this] { showBoardMenu(QPoint(10, 10)); });
  retranslate();

  setFocusPolicy(Qt::NoFocus);
  // No smaller than the buttons, a third of the bar, and a board of the smallest maze, 7x7 cells.
  setMinimumSize(kSokudoLeft + 100, kBarHeight + 7 * pictures::BoardLayout::kPitch);
  move(192, 107);
  resize(600, 400);
}

QPushButton* TmazeTest::makeButton(const char* name, const char* caption, const char* hint,
                                   int left) {
  auto* button = new QPushButton(this);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(left, 0, kButtonWidth, kBarHeight);
  // Kept untranslated, for each change of language.
  button->setProperty("captionSource", QByteArray(caption));
  button->setProperty("hintSource", QByteArray(hint));
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

void TmazeTest::retranslate() {
  setWindowTitle(tr("迷路生成のテスト"));
  for (QPushButton* button : {Bou, Ana, Kabe}) {
    button->setText(tr(button->property("captionSource").toByteArray().constData()));
    button->setProperty("hint", tr(button->property("hintSource").toByteArray().constData()));
  }
  updateButtons();
  hintPace(Sokudo->value());
}

void TmazeTest::hintPace(int position) {
  Sokudo->setToolTip(tr("迷路の生成速度（%1）").arg(paceText(position)));
}

void TmazeTest::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

void TmazeTest::updateButtons() {
  const auto methods = maze::methods();
  size_t row = 0;
  for (QPushButton* button : {Bou, Ana, Kabe}) {
    const QString reason = unavailableReason(methods[row++], controller_->shape());
    button->setEnabled(reason.isEmpty());
    button->setToolTip(reason.isEmpty() ? button->property("hint").toString() : reason);
  }
}

void TmazeTest::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layOutParts();
}

void TmazeTest::layOutParts() {
  Sokudo->setGeometry(kSokudoLeft, 0, std::max(width() - kSokudoLeft, 0), kBarHeight);
  const int panel = explanations_->isVisibleTo(this) ? ExplainPanel::kWidth : 0;
  const int line = timeline_->isVisibleTo(this) ? Timeline::kHeight : 0;
  const int boardWidth = std::max(width() - panel, 0);
  const int boardHeight = std::max(height() - kBarHeight - line, 0);
  Board->setGeometry(0, kBarHeight, boardWidth, boardHeight);
  explanations_->setGeometry(boardWidth, kBarHeight, panel, std::max(height() - kBarHeight, 0));
  timeline_->setGeometry(0, kBarHeight + boardHeight, boardWidth, line);
  // Showing a panel grows the window by as much, so the board's size and its run stay.
  if (boardWidth != controller_->boardWidth() || boardHeight != controller_->boardHeight())
    controller_->resizeBoard(boardWidth, boardHeight);
}

void TmazeTest::growBy(int width, int height) {
  if (isFullScreen() || isMaximized()) {
    layOutParts();
    return;
  }
  resize(this->width() + width, this->height() + height);
  // A window already at the size asked (the minimum) has no resize to lay it out.
  layOutParts();
}

bool TmazeTest::explanationsShown() const { return explanations_->isVisibleTo(this); }

void TmazeTest::setExplanationsShown(bool shown) {
  if (shown == explanationsShown()) return;
  explanations_->setVisible(shown);
  growBy(shown ? ExplainPanel::kWidth : -ExplainPanel::kWidth, 0);
}

bool TmazeTest::timelineShown() const { return timeline_->isVisibleTo(this); }

void TmazeTest::setTimelineShown(bool shown) {
  if (shown == timelineShown()) return;
  timeline_->setVisible(shown);
  growBy(0, shown ? Timeline::kHeight : -Timeline::kHeight);
}

void TmazeTest::showSpeedTip(int position) {
  const QRect handle = handleRect(*Sokudo, position);
  QToolTip::showText(Sokudo->mapToGlobal(handle.center()), speedTip(position), Sokudo);
}

void TmazeTest::showBoardMenu(const QPoint& at) { actions_->menu()->popup(Board->mapToGlobal(at)); }

}  // namespace app
