#include <gtest/gtest.h>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "app/Application.h"
#include "app/MainForm.h"

namespace {

app::Application& application() {
  return *static_cast<app::Application*>(QCoreApplication::instance());
}

// An object whose event handler throws what it is told to.
class TThrower final : public QObject {
 public:
  explicit TThrower(std::function<void()> raise) : raise_(std::move(raise)) {}

 protected:
  void customEvent(QEvent*) override { raise_(); }

 private:
  std::function<void()> raise_;
};

TEST(StartupTest, ApplicationAndWindowCarryTheirOwnTitles) {
  EXPECT_EQ(QApplication::applicationName(), QStringLiteral("迷路生成法のテスト"));
  EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("迷路生成法のテスト"));
  app::TmazeTest form;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("迷路生成のテスト"));
}

// The id the installed desktop entry and icon are named by and the entry's StartupWMClass; on X11
// the window's class instance carries it.
TEST(StartupTest, WindowGoesByTheDesktopEntrysId) {
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.mazetest.mazetest"));
  EXPECT_EQ(qgetenv("RESOURCE_NAME"), QByteArrayLiteral("org.mazetest.mazetest"));
}

// Drawn at any size from the built-in SVG. Without Qt's SVG icon engine the pixmap is the
// drawing's own 15×15 pixels, and with no SVG plugin at all it is empty, though the icon is not
// null. Squares of the drawing: the route starts in (1, 1); (0, 0) is wall and (3, 1) floor.
TEST(StartupTest, WindowIconIsTheMazeDrawnAtEverySize) {
  const QIcon icon = QApplication::windowIcon();
  ASSERT_FALSE(icon.isNull());
  for (const int size : {16, 48, 256}) {
    SCOPED_TRACE(size);
    const QImage image = icon.pixmap(size).toImage();
    ASSERT_EQ(image.size(), QSize(size, size));
    // The nearest of the drawing's colours: small sizes smooth the edges of the squares.
    const auto at = [&](int x, int y) {
      const QColor c = image.pixelColor((2 * x + 1) * size / 30, (2 * y + 1) * size / 30);
      const auto distance = [&](const QColor& to) {
        return std::abs(c.red() - to.red()) + std::abs(c.green() - to.green()) +
               std::abs(c.blue() - to.blue());
      };
      return std::min({QColor(Qt::red), QColor(Qt::black), QColor(Qt::white)},
                      [&](const QColor& a, const QColor& b) { return distance(a) < distance(b); });
    };
    EXPECT_EQ(at(1, 1), QColor(Qt::red));
    EXPECT_EQ(at(0, 0), QColor(Qt::black));
    EXPECT_EQ(at(3, 1), QColor(Qt::white));
  }
  app::TmazeTest form;
  EXPECT_EQ(form.windowIcon().cacheKey(), icon.cacheKey());
}

TEST(StartupTest, ClosingTheWindowEndsTheProgramWithSuccess) {
  const int code = application().run([] {
    app::TmazeTest form;
    form.show();
    QTimer::singleShot(0, &form, &QWidget::close);
    return QApplication::exec();
  });
  EXPECT_EQ(code, 0);
}

struct TEscape {
  const char* name;
  bool inHandler;  // thrown from an event handler while the loop runs, else at start-up
  std::function<void()> raise;
  const char* message;
};

void PrintTo(const TEscape& e, std::ostream* os) { *os << e.name; }

class TEscapeTest : public ::testing::TestWithParam<TEscape> {
 protected:
  void SetUp() override {
    application().setErrorBox([this](const QString& message) { shown.push_back(message); });
  }
  void TearDown() override { application().setErrorBox(nullptr); }

  std::vector<QString> shown;
};

TEST_P(TEscapeTest, IsShownInTheErrorBoxAndTheProgramFails) {
  const TEscape& e = GetParam();
  const int code = application().run([&] {
    app::TmazeTest form;
    form.show();
    TThrower thrower(e.raise);
    if (!e.inHandler) e.raise();
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QTimer::singleShot(0, &form, &QWidget::close);
    return QApplication::exec();
  });
  EXPECT_NE(code, 0);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.front(), QString::fromUtf8(e.message));
}

const TEscape kEscapes[] = {
    {"StandardAtStartUp", false, [] { throw std::runtime_error("描画できません"); },
     "描画できません"},
    {"OtherAtStartUp", false, [] { throw 42; }, ""},
    {"StandardInHandler", true, [] { throw std::out_of_range("範囲外"); }, "範囲外"},
    {"OtherInHandler", true, [] { throw "not an exception"; }, ""},
    {"MemoryInHandler", true, [] { throw std::bad_alloc(); },
     "メモリが足りないため、この操作はできませんでした。盤を小さくするか、ほかのプログラムを閉じて"
     "から、"
     "もう一度試してください。"},
};

INSTANTIATE_TEST_SUITE_P(Escapes, TEscapeTest, ::testing::ValuesIn(kEscapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartupTest, RealErrorBoxIsCriticalWithTheMessageAndTitle) {
  QString text, title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // Dismisses the box as soon as it is up, the way a user would.
  QTimer dismiss;
  QObject::connect(&dismiss, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    text = box->text();
    title = box->windowTitle();
    icon = box->icon();
    box->accept();
  });
  dismiss.start(0);
  const int code = application().run([]() -> int { throw std::runtime_error("壊れました"); });
  dismiss.stop();
  EXPECT_NE(code, 0);
  EXPECT_EQ(text, QStringLiteral("壊れました"));
  EXPECT_EQ(title, QStringLiteral("迷路生成法のテスト"));
  EXPECT_EQ(icon, QMessageBox::Critical);
}

}  // namespace
