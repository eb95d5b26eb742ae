#include "app/NoDisplayExit.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "common/Language.h"

namespace app {

namespace {

struct HeldMessage {
  QtMsgType type;
  std::string file, function, category;
  int line;
  QString text;
};

std::mutex heldLock;
std::vector<HeldMessage> held;
QtMessageHandler passOn = nullptr;

void holdOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const QString said = common::translate(
        "app::NoDisplayExit",
        "mazetest: ウィンドウを開くディスプレイがありません (no display to open the window on)\n");
    std::fputs(said.toLocal8Bit().constData(), stderr);
    // Not exit(): the half-built application must not be torn down by static destructors.
    std::_Exit(EXIT_FAILURE);
  }
  const auto copy = [](const char* s) { return std::string(s ? s : ""); };
  const std::lock_guard<std::mutex> lock(heldLock);
  held.push_back({type, copy(context.file), copy(context.function), copy(context.category),
                  context.line, text});
}

}  // namespace

NoDisplayExit::NoDisplayExit() { passOn = qInstallMessageHandler(holdOrExit); }

NoDisplayExit::~NoDisplayExit() { release(); }

void NoDisplayExit::release() {
  if (!holding_) return;
  holding_ = false;
  qInstallMessageHandler(passOn);
  std::vector<HeldMessage> messages;
  {
    const std::lock_guard<std::mutex> lock(heldLock);
    messages.swap(held);
  }
  for (const HeldMessage& m : messages)
    passOn(m.type,
           QMessageLogContext(m.file.c_str(), m.line, m.function.c_str(), m.category.c_str()),
           m.text);
}

}  // namespace app
