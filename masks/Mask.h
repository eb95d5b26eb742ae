#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

#include "maze/Layout.h"

namespace masks {

// A mask made of a picture or a text, ready for maze::Layout::masked: a maze joins every room, so
// only the largest piece of the dark parts is kept, and pieces says how many there were.
struct MaskResult {
  maze::Mask mask;     // cols x rows; nonzero for a room of the largest piece
  int32_t pieces = 0;  // above 1: the rest were left out, which the user should be told

  int32_t rooms() const { return mask.count(); }
  // What to tell the user when pieces were left out, such as "3
  // つの部分のうち最大の部分を使いました"; empty for a mask in one piece.
  QString note() const;
};

// Why a mask could not be made, for callers that word it themselves (mazegen, in English).
enum class MaskError : uint8_t {
  None,
  BadSize,     // cols or rows outside 1 .. kMaxSide
  Unreadable,  // the file is missing, or no picture Qt can read
  NoRooms,     // nothing dark: no picture is all light and no text all spaces
};
struct MaskFailure {
  MaskError kind = MaskError::None;
  QString reason;  // Qt's own words on why the file could not be read
};

// The largest side of a mask in rooms: its grid is then 2 * 8191 + 1 = 16383 cells, the largest
// side a board has.
inline constexpr int kMaxSide = 8191;

// The picture in the file stretched over cols x rows rooms: a room wherever the part of the
// picture over it is darker than half (luminance below 128 of 255) after the picture is laid on
// white, so that transparent parts are no rooms. PNG, JPEG and the other formats Qt reads go
// through QImageReader (turned as their EXIF data says); .svg and .svgz files are drawn by Qt
// Svg at the grid's size. On failure nothing, with a Japanese message for a message box in
// *error and the kind in *failure (both optional).
std::optional<MaskResult> maskFromPicture(const QString& path, int cols, int rows,
                                          QString* error = nullptr, MaskFailure* failure = nullptr);

// The same from a picture in memory (its colours; transparency laid on white).
std::optional<MaskResult> maskFromImage(const QImage& image, int cols, int rows,
                                        QString* error = nullptr, MaskFailure* failure = nullptr);

// One line of text (line breaks read as spaces) in the program's Japanese Gothic font, IPAGothic
// from fonts-ipafont-gothic, which draws kana and kanji as well as Latin letters: as large as
// fits cols x rows with its proportions kept, centred, every stroke thickened by one room so
// that thin strokes keep their rooms on a small grid; the letters, which seldom touch, joined by
// the shortest corridors one room wide (maze::joinPieces). Needs a QGuiApplication, for the
// fonts.
// Nothing, as above, when cols or rows are out of range or the text draws nothing.
std::optional<MaskResult> maskFromText(const QString& text, int cols, int rows,
                                       QString* error = nullptr, MaskFailure* failure = nullptr);

}  // namespace masks
