#pragma once

#include <QString>
#include <optional>

#include "pictures/BoardPainter.h"
#include "pictures/MazeView.h"

namespace pictures {

enum class PictureFormat : uint8_t { Png, Svg, Pdf, Text };

// The format a file name's extension asks for (.png, .svg, .pdf, .txt, in any case).
std::optional<PictureFormat> formatOf(const QString& path);
QString extensionOf(PictureFormat format);

// The name a picture of the maze is offered under: <id>-<cols>x<rows>-<number>-<kind>.<ext>,
// such as kabe-59x37-3141592653-puzzle.png and its -answer twin, so that saving both never
// offers one over the other; a PDF of both pages goes without the kind. "maze" stands for the id
// when no run is on the board. Other arrangements give their shape and rooms for the size:
// hex29x17, tri57x20, circle9, mask40x25.
QString pictureName(const MazeView& view, PictureFormat format, PictureKind kind,
                    bool bothPages = false);

// Writes the picture to path whole or not at all (the pitch is for PNG and SVG). A PDF holds the
// page of the kind, or with bothPages the puzzle's and then the answer's. Empty when written,
// otherwise the reason, and nothing of the new file is left. Text is made of square cells only:
// any other arrangement gets the reason and no file.
QString writePicture(const MazeView& view, const QString& path, PictureFormat format,
                     PictureKind kind, int pitch = BoardLayout::kPitch, bool bothPages = false);

// The answer with its distances from the start in colour, as the board shows it with them
// (tintedAnswerImage), as a PNG written whole or not at all; empty when written, else the reason.
QString writeTintedAnswer(const MazeView& view, const QString& path,
                          int pitch = BoardLayout::kPitch);

}  // namespace pictures
