#pragma once

#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "pictures/MazeView.h"

namespace pictures {

// The Japanese Gothic every page, mark and booklet is written in, as fontconfig offers it.
QFont pageFont(double points, bool bold = false);

// A4 with 15 mm margins, turned to landscape for a maze wider than it is tall.
QPageLayout pageLayout(const MazeView& view);

// The maze's size as captions give it: the square board's cells ("59×37"), or the shape and its
// rooms ("六角形 29×17", "三角形 57×20", "円 9 周", "型抜き 40×25").
QString sizeText(const MazeView& view);

// What each page says under the maze: the method's Japanese name and the maze number, and on the
// answer's page that it is the answer.
QString caption(const MazeView& view, PictureKind kind);

// One page into area: the maze as large as fits above its caption, centred, each cell a whole
// number of device pixels where the device has enough of them (rooms drawn as shapes are
// scaled freely: their lines are vectors), and the caption in small type under it, in the
// Japanese Gothic font that fontconfig offers.
void paintPage(QPainter& painter, const QRectF& area, const MazeView& view, PictureKind kind);

// What a document of pages holds: the puzzle alone, the answer alone, or the puzzle and then the
// answer. A puzzle handed out must not carry its answer on the next page.
enum class Pages : uint8_t { Puzzle, Answer, Both };
// The pages on the device's own page layout (a PDF writer, a printer), a page each; false when
// the device cannot be painted on.
bool paintPages(QPagedPaintDevice& device, const MazeView& view, Pages pages = Pages::Both);

}  // namespace pictures
