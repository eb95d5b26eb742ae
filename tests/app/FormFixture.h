#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

#include "app/BoardView.h"
#include "app/MainForm.h"
#include "app/RunController.h"
#include "maze/Method.h"
#include "pictures/Palette.h"
#include "tests/Support.h"

// What a test compares of the window's run and of a run beside it.
inline auto cells(const app::RunController& controller) { return cells(controller.run().grid()); }
inline auto cells(const PaintedRun& painted) { return cells(painted.run.grid()); }
// A grid's cells as a test keeps them to compare later.
using TCells = decltype(cells(std::declval<const maze::Grid&>()));
inline uint64_t hashBitmap(const app::RunController& controller) {
  return hashBitmap(controller.picture());
}
inline uint64_t hashBitmap(const PaintedRun& painted) {
  return hashBitmap(painted.painter.picture());
}

// A shown window whose maze numbers are pinned, so its runs repeat and a test can replay one on a
// run of its own.
class TFormTest : public ::testing::Test {
 protected:
  static constexpr uint64_t kSeed = 7;

  void SetUp() override {
    // The tests lay the board out at any size, smaller too than the window lets a user make it,
    // to reach a board with no room for a maze (TMinimumSizeTest has the window as it is).
    form.setMinimumSize(0, 0);
    form.show();
    QApplication::processEvents();
    controller.pinNumbers(kSeed);
  }

  const maze::Run& run() const { return controller.run(); }

  // Every step a real tick would take, without waiting for one.
  void tick() { controller.tick(); }

  // True when the grid holds nothing and every board pixel is background.
  bool boardClear() const {
    const maze::Grid& grid = run().grid();
    for (size_t i = 0; i < grid.size(); ++i)
      if (grid.at(i) != maze::Cell::Open) return false;
    const pictures::Bitmap& p = controller.picture();
    const uint32_t background = pictures::Palette{}.floor;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x)
        if (p.pixel(x, y) != background) return false;
    return true;
  }

  // A run without a window, on the board's layout, after the start pattern of the run the window
  // has under way: what the window must show after its click.
  std::unique_ptr<PaintedRun> bareAfterStart() const {
    auto bare = std::make_unique<PaintedRun>(controller.layout());
    bare->start(*run().method(), run().number());
    return bare;
  }

  // The same, then so many more steps; a negative count runs the whole rest at once.
  std::unique_ptr<PaintedRun> bareAfter(int64_t steps) const {
    auto bare = bareAfterStart();
    if (steps < 0) {
      bare->run.setAnimated(false);
      bare->run.end();
      bare->painter.flush();
    }
    for (int64_t i = 0; i < steps; ++i) bare->step();
    return bare;
  }

  QRect cellRect(int32_t x, int32_t y) const {
    const pictures::Rect r = controller.layout().square(x, y);
    return {r.left, r.top, r.width(), r.height()};
  }

  app::TmazeTest form;
  app::RunController& controller = form.controller();
  // The window's parts, by their designed names.
  QPushButton* Bou = form.findChild<QPushButton*>(QStringLiteral("Bou"));
  QPushButton* Ana = form.findChild<QPushButton*>(QStringLiteral("Ana"));
  QPushButton* Kabe = form.findChild<QPushButton*>(QStringLiteral("Kabe"));
  QScrollBar* Sokudo = form.findChild<QScrollBar*>(QStringLiteral("Sokudo"));
  app::BoardView* Board = form.findChild<app::BoardView*>(QStringLiteral("Board"));
  QTimer* Timer1 = form.findChild<QTimer*>(QStringLiteral("Timer1"));
};

// The window active, so that its keys reach it the way the platform delivers them.
class TKeyFormTest : public TFormTest {
 protected:
  void SetUp() override {
    TFormTest::SetUp();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  void press(QKeyCombination key) {
    QTest::keyClick(form.windowHandle(), key.key(), key.keyboardModifiers());
  }
  // Held down: one press, then the platform's repeats.
  void hold(Qt::Key key, int repeats) {
    QWindow* window = form.windowHandle();
    QTest::simulateEvent(window, true, key, Qt::NoModifier, QString(), false);
    for (int i = 0; i < repeats; ++i)
      QTest::simulateEvent(window, true, key, Qt::NoModifier, QString(), true);
    QTest::simulateEvent(window, false, key, Qt::NoModifier, QString(), false);
  }
};

// Answers every modal dialog that comes up while it lives, as a user would, and counts them.
class TDialogAnswer final {
 public:
  explicit TDialogAnswer(std::function<void(QWidget&)> answer) : answer_(std::move(answer)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog || dialog == last_) return;
      last_ = dialog;
      ++shown;
      answer_(*dialog);
    });
    poll_.start(5);
  }

  int shown = 0;

 private:
  std::function<void(QWidget&)> answer_;
  QTimer poll_;
  QPointer<QWidget> last_;
};

// A window's or a dialog's part by its object name.
template <class W>
W* part(const QObject& parent, const char* name) {
  return parent.findChild<W*>(QString::fromLatin1(name));
}

// The dialog an answer sees, when it is the one expected; any other fails the test and is closed,
// so that a test cannot hang on it.
template <class D>
D* expectDialog(QWidget& w, const char* what) {
  auto* dialog = qobject_cast<D*>(&w);
  if (!dialog) {
    ADD_FAILURE() << "not the " << what;
    w.close();
  }
  return dialog;
}

// The three methods as the window offers them: the button's name and the method it starts.
struct TMethod {
  const char* name;
  const char* id;

  QPushButton* button(const app::TmazeTest& form) const {
    return form.findChild<QPushButton*>(QString::fromLatin1(name));
  }
  const maze::Method& method() const { return *maze::methodNamed(id); }
};

inline const TMethod kMethods[] = {
    {"Bou", "bou"},
    {"Ana", "ana"},
    {"Kabe", "kabe"},
};

inline void PrintTo(const TMethod& m, std::ostream* os) { *os << m.name; }

inline std::string methodName(const ::testing::TestParamInfo<TMethod>& info) {
  return info.param.name;
}
