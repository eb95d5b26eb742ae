#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <vector>

#include "app/Application.h"
#include "app/MainForm.h"
#include "app/RunController.h"

namespace {

// A whole session as a user has it, on the real message loop and timer: each method at no-wait,
// runs at the fastest pace and at a normal one, paused, stepped and replayed with the board's menu
// open, resizes in the middle of runs, then closing the window. The checks also run it under
// valgrind to show that it leaves nothing behind.
TEST(SessionTest, WholeWindowSessionEndsWithSuccess) {
  auto& application = *static_cast<app::Application*>(QCoreApplication::instance());
  const int code = application.run([] {
    app::TmazeTest form;
    form.show();
    app::RunController& controller = form.controller();
    auto* Bou = form.findChild<QPushButton*>(QStringLiteral("Bou"));
    auto* Ana = form.findChild<QPushButton*>(QStringLiteral("Ana"));
    auto* Kabe = form.findChild<QPushButton*>(QStringLiteral("Kabe"));
    auto* Sokudo = form.findChild<QScrollBar*>(QStringLiteral("Sokudo"));
    auto* Board = form.findChild<QWidget*>(QStringLiteral("Board"));
    const std::vector<std::function<void()>> acts = {
        [&] { Sokudo->setValue(0); },
        [&] { Bou->click(); },
        [&] { Ana->click(); },
        [&] { Kabe->click(); },
        [&] { Sokudo->setValue(1); },
        [&] { Kabe->click(); },
        [&] { form.resize(800, 500); },
        [&] { Ana->click(); },
        [&] { Sokudo->setValue(10); },
        [&] { Bou->click(); },
        [&] { controller.pauseOrResume(); },
        [&] { controller.back(); },
        [&] { controller.home(); },
        [&] {
          const QPoint at(10, 10);
          QContextMenuEvent event(QContextMenuEvent::Mouse, at, Board->mapToGlobal(at));
          QApplication::sendEvent(Board, &event);
        },
        [&] { controller.forward(); },
        [&] { controller.pauseOrResume(); },
        [&] { controller.end(); },
        [&] { controller.replay(); },
        [&] { form.resize(60, 60); },
        [&] { Kabe->click(); },
        [&] { form.resize(600, 400); },
        [&] { Sokudo->setValue(0); },
        [&] { Ana->click(); },
        [&] { form.close(); },
    };
    // Each act comes a little after the one before, with the timer ticking in between.
    for (size_t i = 0; i < acts.size(); ++i)
      QTimer::singleShot(static_cast<int>(20 * (i + 1)), &form, acts[i]);
    return QApplication::exec();
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
