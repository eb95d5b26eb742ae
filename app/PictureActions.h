#pragma once

#include <QString>
#include <span>

#include "pictures/MazeView.h"
#include "pictures/PictureFile.h"

class QPrinter;
class QWidget;

namespace app {

// What the board's picture can be saved as: one row per entry of the save dialog's file types.
struct SaveChoice {
  const char* label = nullptr;  // the dialog's name for the file type
  pictures::PictureFormat format = pictures::PictureFormat::Png;
  pictures::PictureKind kind = pictures::PictureKind::Puzzle;
  bool bothPages = false;  // a PDF of the puzzle and then the answer
  bool distances = false;  // the answer with its distances in colour, as the board shows them
};
std::span<const SaveChoice> saveChoices();
// "label (*.ext)", as the save dialog lists it.
QString saveFilter(const SaveChoice& choice);
// The choice whose filter this is; the first one for a filter that is none of them.
const SaveChoice& saveChoiceFor(const QString& filter);

// The file a choice is written to: the path, with the format's extension added to a name that
// has another or none.
QString savedFileName(const QString& path, const SaveChoice& choice);

// Writes the choice to savedFileName(path, choice); empty when written, otherwise the reason.
// Nothing is left of a file that could not be written.
QString saveBoardPictureTo(const pictures::MazeView& view, const QString& path,
                           const SaveChoice& choice);

// The window's actions on the board's picture, each one call from a menu entry or a key:
// - a save dialog offering PNG and SVG as puzzle or answer, PDF with both, and the answer in the
//   colours of its distances, under the maze's own name; a box with the reason when the file
//   cannot be written;
void saveBoardPicture(QWidget& window, const pictures::MazeView& view);
// - the board's picture as it shows it, at its own pitch, onto the clipboard: with the distances
//   in colour while the board shows them;
void copyBoardPicture(const pictures::MazeView& view, bool distances = false,
                      int pitch = pictures::BoardLayout::kPitch);
// - the print dialog, then the puzzle and the answer on two pages; a box when printing fails.
void printBoard(QWidget& window, const pictures::MazeView& view);
// The printing after the dialog; false when the printer cannot be painted on.
bool printBoardOn(QPrinter& printer, const pictures::MazeView& view);

}  // namespace app
