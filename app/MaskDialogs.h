#pragma once

#include <QSize>
#include <QString>

class QWidget;

namespace app {

class RunController;

// The rooms a mask is made at for a board of this size, in square rooms: the whole board, or for
// a picture of this size (when known) as much of it as keeps the picture's proportions.
QSize maskRooms(int boardWidth, int boardHeight, QSize picture = {});

// The board's shape from a picture or a line of text, each from one menu entry: a file dialog or
// a line to type, then the mask laid out on the board. A box says why when no mask can be made,
// and when only the largest of several pieces was kept.
void askPictureMask(QWidget& window, RunController& controller);
void askTextMask(QWidget& window, RunController& controller);

// The same once the file or the text is chosen; the reason when no mask could be made, else empty
// (with *note what to tell the user, if anything).
QString layOutPictureMask(RunController& controller, const QString& path, QString* note = nullptr);
QString layOutTextMask(RunController& controller, const QString& text, QString* note = nullptr);

}  // namespace app
