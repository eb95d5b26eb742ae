#pragma once

#include <QImage>
#include <memory>
#include <string>

#include "maze/Layout.h"
#include "maze/Method.h"
#include "pictures/MazeView.h"
#include "pictures/Palette.h"
#include "tests/Support.h"

// A maze with its board picture, after a whole no-wait run of the method with the number.
std::unique_ptr<PaintedRun> finishedMaze(const maze::Method& method, int32_t cols, int32_t rows,
                                         uint64_t number);

// What each cell should look like: the board's colours in the answer; in the puzzle walls (and a
// wall still growing) black and everything else background.
uint32_t expectedColour(const maze::Grid& grid, int32_t x, int32_t y, pictures::PictureKind kind);

// The first pixel where image differs from the expected picture at this pitch, whose squares
// are fill pixels wide, or "" when none does.
std::string pictureFault(const QImage& image, const maze::Grid& grid, pictures::PictureKind kind,
                         int pitch, int fill);

// The first pixel where image differs from the board's picture over the grid, or "" when none
// does; with routeOpen the board's red counts as background.
std::string boardFault(const QImage& image, const pictures::Bitmap& board,
                       const pictures::BoardLayout& layout, bool routeOpen = false);

// Page objects in a PDF file.
int pdfPageCount(const QByteArray& pdf);

inline const char* kindName(pictures::PictureKind kind) {
  return kind == pictures::PictureKind::Puzzle ? "puzzle" : "answer";
}

// A whole no-wait run of the method with the number on the layout, unrecorded.
std::unique_ptr<maze::Run> finishedRooms(const maze::Layout& layout, const char* method,
                                         uint64_t number);

// The first place where a picture of the view's rooms, as large as fits the image and centred,
// is not as the cells say, or "" when none is: every room's middle in its look's colour, and the
// middle of every side a wall where its passage is (always on the border), in the passage's
// colour where that is red or tried, and open (the rooms' colour) where the passage is open
// between rooms that look alike. *sides counts the sides checked.
std::string roomFault(const QImage& image, const pictures::MazeView& view,
                      pictures::PictureKind kind, int* sides = nullptr);
