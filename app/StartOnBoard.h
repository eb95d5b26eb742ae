#pragma once

#include <QString>

class QWidget;

namespace maze {
struct Method;
}

namespace app {

class RunController;

// What a click on a method says when the board holds no maze of it.
QString boardTooSmallText();

// Starts the method on the board with a fresh number, as its button and its menu item do. Where
// the board cannot hold a maze of it (a window made small, rooms of a shape that need more room),
// a box says so, rather than the click doing nothing.
void startOnBoard(QWidget& window, RunController& controller, const maze::Method& method);

}  // namespace app
