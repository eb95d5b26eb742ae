#pragma once

#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

#include "app/MainForm.h"
#include "app/RunController.h"
#include "maze/Run.h"

// A single-shot precise timer calling slot after ms milliseconds, owned by the caller.
template <class Slot>
void startAlarm(QTimer& alarm, int ms, const QObject* context, Slot slot) {
  alarm.setSingleShot(true);
  alarm.setTimerType(Qt::PreciseTimer);
  QObject::connect(&alarm, &QTimer::timeout, context, std::move(slot));
  alarm.start(ms);
}

// Lets the event loop run for ms milliseconds.
inline void runEventLoopFor(int ms) {
  QEventLoop loop;
  QTimer end;
  startAlarm(end, ms, &loop, [&loop] { loop.quit(); });
  loop.exec();
}

// What the run looks like at one moment: its phase and cursor.
struct TCoreState {
  maze::Phase phase = maze::Phase::Idle;
  maze::Point cursor;
};

// One tick of the window's timer as the real event loop delivered it: the run just before the
// controller's slot ran and just after, and whether the timer was still running then.
struct TTick {
  TCoreState before;
  TCoreState after;
  bool activeAfter = false;
};

// Watches every tick of the window's Timer1 without calling the slot itself. The timer event
// passes this filter before the QTimer turns it into its timeout signal, and the slot connected
// here runs after the controller's own, which was connected when the controller was built.
class TTickWatch final : public QObject {
 public:
  explicit TTickWatch(app::TmazeTest& form)
      : controller_(form.controller()), timer_(form.findChild<QTimer*>(QStringLiteral("Timer1"))) {
    timer_->installEventFilter(this);
    connect(timer_, &QTimer::timeout, this, [this] {
      ticks.push_back({before_, state(), timer_->isActive()});
      if (onTick) onTick(ticks.back());
    });
  }

  TCoreState state() const {
    const maze::Run& run = controller_.run();
    return {run.phase(), run.cursor()};
  }

  // Runs the event loop until the timer stops after a tick, at most maxTicks ticks have come, or
  // patienceMs have passed, whichever is first.
  void runUntilStopped(size_t maxTicks, int patienceMs) {
    QEventLoop loop;
    const auto quitWhenDone = connect(timer_, &QTimer::timeout, &loop, [&] {
      if (!timer_->isActive() || ticks.size() >= maxTicks) loop.quit();
    });
    QTimer patience;
    startAlarm(patience, patienceMs, &loop, [&loop] { loop.quit(); });
    if (timer_->isActive()) loop.exec();
    disconnect(quitWhenDone);
  }

  std::vector<TTick> ticks;
  // Called inside the event loop after each tick is recorded.
  std::function<void(const TTick&)> onTick;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == timer_ && event->type() == QEvent::Timer) before_ = state();
    return false;
  }

 private:
  const app::RunController& controller_;
  QTimer* timer_;
  TCoreState before_;
};
