#include "app/MainForm.h"

#include <QFont>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "app/BoardView.h"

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

}  // namespace

TmazeTest::TmazeTest(QWidget* parent)
    : QWidget(parent), Timer1(new QTimer(this)), timerPort_(*Timer1) {
  setWindowTitle(QStringLiteral("迷路生成のテスト"));
  setFont(designFont());
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  setAutoFillBackground(true);

  Bou = makeButton("棒倒し法", "棒倒し法による迷路の生成をします", 0);
  Ana = makeButton("穴掘り法", "穴掘り法による迷路の生成をします", kButtonWidth);
  Kabe = makeButton("壁伸し法", "壁伸し法による迷路の生成をします", 2 * kButtonWidth);
  connect(Bou, &QPushButton::clicked, this, &TmazeTest::ClickBou);
  connect(Ana, &QPushButton::clicked, this, &TmazeTest::ClickAna);
  connect(Kabe, &QPushButton::clicked, this, &TmazeTest::ClickKabe);

  Sokudo = new QScrollBar(Qt::Horizontal, this);
  Sokudo->setGeometry(kSokudoLeft, 0, 300, kBarHeight);
  Sokudo->setRange(0, 30);
  Sokudo->setValue(20);
  Sokudo->setSingleStep(1);
  Sokudo->setPageStep(1);
  Sokudo->setToolTip(QStringLiteral("迷路の生成速度"));
  Sokudo->setFocusPolicy(Qt::NoFocus);
  // Connected after the designed position is set: the designed interval already matches it.
  connect(Sokudo, &QScrollBar::valueChanged, this, &TmazeTest::speedChg);

  Board = new TBoardView(maze_.Board.Picture, this);
  Board->setGeometry(0, kBarHeight, 600, 375);

  Timer1->setTimerType(Qt::PreciseTimer);
  Timer1->setInterval(100);
  maze_.attachTimer(&timerPort_);
  connect(Timer1, &QTimer::timeout, this, &TmazeTest::mzMake);

  setFocusPolicy(Qt::NoFocus);
  move(192, 107);
  resize(600, 400);
}

QPushButton* TmazeTest::makeButton(const char* caption, const char* hint, int left) {
  auto* button = new QPushButton(QString::fromUtf8(caption), this);
  button->setGeometry(left, 0, kButtonWidth, kBarHeight);
  button->setToolTip(QString::fromUtf8(hint));
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

void TmazeTest::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Sokudo->setGeometry(kSokudoLeft, 0, std::max(width() - kSokudoLeft, 0), kBarHeight);
  Board->setGeometry(0, kBarHeight, width(), std::max(height() - kBarHeight, 0));
  onResize();
}

void TmazeTest::showChanges() { Board->showChanged(maze_.Board.Picture.takeDirtyRects()); }

void TmazeTest::mzMake() {
  // Only the timer's own ticks keep the pace; a direct call is exactly one driver call.
  const bool extra = sender() == Timer1 && timerPort_.owesExtraTick();
  maze_.mzMake();
  if (extra && maze_.mzMode != mmIdle) maze_.mzMake();
  showChanges();
}

void TmazeTest::speedChg() { maze_.mzSpeedChg(Sokudo->value()); }

void TmazeTest::ClickBou() {
  maze_.ClickBou();
  showChanges();
}

void TmazeTest::ClickAna() {
  maze_.ClickAna();
  showChanges();
}

void TmazeTest::ClickKabe() {
  maze_.ClickKabe();
  showChanges();
}

void TmazeTest::onResize() {
  maze_.mzResize(Board->width(), Board->height());
  showChanges();
}
