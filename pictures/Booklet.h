#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "maze/Layout.h"
#include "maze/Method.h"
#include "maze/Puzzle.h"
#include "pictures/Palette.h"

namespace pictures {

// A booklet of puzzles to hand out: count mazes of one method on one layout, numbered first,
// first + 1, ..., so many to a page under a title and a line for the solver's name and the date,
// then their answers at the back, smaller and several to a page, each captioned with its number
// so that it is found.
struct BookletRequest {
  const maze::Method* method = nullptr;
  maze::Layout layout;
  maze::PuzzleOptions puzzle;
  uint64_t first = 0;
  int32_t count = 1;
  int perPage = 1;  // 1, 2, 4 or 6
  QPageSize::PageSizeId paper = QPageSize::A4;
  QString title;  // empty: no title line
  bool thinWalls = false;
};

// The papers a booklet is printed on, by the names mazegen and the window give them. B5 is the
// JIS size that Japanese schools and notebooks use.
struct BookletPaper {
  const char* name;
  QPageSize::PageSizeId id;
};
std::span<const BookletPaper> bookletPapers();

// The answers take 4 to a page, or 6 when the puzzles do: a quarter of a page still shows the red
// route of any maze that was worth a whole page, and answers never come larger than their puzzles.
int answersPerPage(int perPage);

// How the booklet's pages are laid out: the same paper, orientation and margins throughout, the
// puzzle pages first, then the answer pages, each with a grid of columns x rows of mazes.
struct BookletPlan {
  QPageLayout page;
  int puzzlePages = 0;
  int answerPages = 0;
  QSize puzzleGrid;  // columns x rows
  QSize answerGrid;
  int pages() const { return puzzlePages + answerPages; }
};
BookletPlan planBooklet(const BookletRequest& request);

// A maze's place: its page (from 0), the area paintPage draws it and its caption in (in device
// units of a page at dpi, from the top left of the area within the margins), its number and
// whether it is the puzzle or the answer.
struct BookletSlot {
  int page = 0;
  QRectF area;
  uint64_t number = 0;
  PictureKind kind = PictureKind::Puzzle;
};
std::vector<BookletSlot> bookletSlots(const BookletRequest& request, const BookletPlan& plan,
                                      int page, int dpi);

// Calls after each maze made, with the mazes made so far and all there are to make: each maze is
// made twice, for its puzzle and for its answer.
using BookletProgress = std::function<void(int done, int total)>;

// One page on the painter, whose device is a page of the plan at its logical dpi: the heading,
// the mazes made one at a time and each dropped once painted, the page number at the foot. False
// when cancelled or when a maze could not be made.
bool paintBookletPage(QPainter& painter, const BookletRequest& request, const BookletPlan& plan,
                      int page, const std::atomic<bool>& cancel, const std::function<void()>& made);

// Writes the booklet to path as a PDF, whole or not at all: on failure or cancel nothing is left
// of it and a file already there stays as it was. Empty when written, otherwise the reason.
QString writeBooklet(const QString& path, const BookletRequest& request,
                     const std::atomic<bool>& cancel, const BookletProgress& progress = {});

}  // namespace pictures
