#include "pictures/Booklet.h"

#include <QFont>
#include <QPaintDevice>
#include <QPdfWriter>
#include <algorithm>

#include "common/Language.h"
#include "maze/Geometry.h"
#include "maze/Run.h"
#include "pictures/AtomicFile.h"
#include "pictures/MazeView.h"
#include "pictures/PrintPages.h"
#include "pictures/RoomFrame.h"

namespace pictures {

namespace {

// The single pages' margins, so that a booklet's page prints as one of them does.
constexpr double kMarginMm = 15;
// Type sizes and the bands they stand in, in points.
constexpr double kTitlePt = 14;
constexpr double kLinePt = 10.5;
constexpr double kFootPt = 9;
constexpr double kTitleBand = kTitlePt * 2;
constexpr double kLineBand = kLinePt * 2.4;
constexpr double kFootBand = kFootPt * 2.5;
// Between two mazes of a page: enough that a caption is not read as the next maze's.
constexpr double kGutter = 18;
// What paintPage keeps under a maze for its caption: two lines of its 9-point type.
constexpr double kCaption = 24;

double headingBand(const BookletRequest& request) {
  return (request.title.isEmpty() ? 0 : kTitleBand) + kLineBand;
}

// The maze's extent in its own units, as paintPage fits it.
QSizeF extentOf(const BookletRequest& request) {
  const maze::Layout& layout = request.layout;
  if (layout.shape() == maze::Shape::Square && !request.thinWalls)
    return {static_cast<double>(layout.cols()), static_cast<double>(layout.rows())};
  const maze::Geometry geometry(layout, request.method ? request.method->ends.inset : 1);
  return {framedWidth(geometry), framedHeight(geometry)};
}

// The mazes' area of a page: below the heading, above the page number.
QRectF bodyOf(const BookletRequest& request, const QSizeF& page, double unit) {
  const double top = headingBand(request) * unit;
  return {0, top, page.width(), page.height() - top - kFootBand * unit};
}

QSizeF cellOf(const QRectF& body, QSize grid, double unit) {
  return {(body.width() - (grid.width() - 1) * kGutter * unit) / grid.width(),
          (body.height() - (grid.height() - 1) * kGutter * unit) / grid.height()};
}

// Points per maze unit that a grid of mazes gives each of them on the page.
double scaleOf(const BookletRequest& request, const QPageLayout& page, QSize grid) {
  const QSizeF cell =
      cellOf(bodyOf(request, page.paintRect(QPageLayout::Point).size(), 1), grid, 1);
  const QSizeF extent = extentOf(request);
  return std::min(cell.width() / extent.width(), (cell.height() - kCaption) / extent.height());
}

// Of the grids that hold the mazes of a page, the one that shows them largest: two wide mazes
// stack, two tall ones stand side by side.
QSize bestGrid(const BookletRequest& request, const QPageLayout& page, int perPage, double* scale) {
  std::vector<QSize> grids = {QSize(1, 1)};
  if (perPage == 2) grids = {QSize(1, 2), QSize(2, 1)};
  if (perPage == 4) grids = {QSize(2, 2)};
  if (perPage == 6) grids = {QSize(2, 3), QSize(3, 2)};
  QSize best;
  double bestScale = -1;
  for (const QSize grid : grids) {
    const double s = scaleOf(request, page, grid);
    if (s <= bestScale) continue;
    best = grid;
    bestScale = s;
  }
  if (scale) *scale = bestScale;
  return best;
}

// Whether a maze came out: every square grid holds one, another arrangement may hold none.
bool makeMaze(maze::Run& run, const BookletRequest& request, uint64_t number) {
  run.setRecording(false);
  run.layOut(request.layout);
  run.setPuzzle(request.puzzle);
  run.setAnimated(false);
  if (!run.start(*request.method, number)) return false;
  run.end();
  return run.finished();
}

void paintHeading(QPainter& painter, const BookletRequest& request, const BookletPlan& plan,
                  int page, double unit) {
  const double width = painter.device()->width();
  const double height = painter.device()->height();
  painter.save();
  painter.setPen(Qt::black);
  double top = 0;
  if (!request.title.isEmpty()) {
    painter.setFont(pageFont(kTitlePt, true));
    painter.drawText(QRectF(0, 0, width, kTitleBand * unit), Qt::AlignCenter, request.title);
    top += kTitleBand * unit;
  }
  const QRectF line(0, top, width, kLineBand * unit);
  if (page < plan.puzzlePages) {
    painter.setFont(pageFont(kLinePt));
    painter.drawText(
        line, Qt::AlignRight | Qt::AlignVCenter,
        common::translate("pictures", "なまえ ＿＿＿＿＿＿＿＿＿＿　　日付 ＿＿＿＿＿＿"));
  } else {
    painter.setFont(pageFont(kLinePt, true));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, common::translate("pictures", "解答"));
  }
  painter.setFont(pageFont(kFootPt));
  painter.drawText(QRectF(0, height - kFootBand * unit, width, kFootBand * unit), Qt::AlignCenter,
                   QStringLiteral("%1 / %2").arg(page + 1).arg(plan.pages()));
  painter.restore();
}

}  // namespace

std::span<const BookletPaper> bookletPapers() {
  static constexpr BookletPaper kPapers[] = {
      {"A4", QPageSize::A4}, {"B5", QPageSize::JisB5}, {"Letter", QPageSize::Letter}};
  return kPapers;
}

int answersPerPage(int perPage) { return perPage <= 4 ? 4 : 6; }

BookletPlan planBooklet(const BookletRequest& request) {
  const int perPage = std::clamp(request.perPage, 1, 6);
  const QPageSize paper(request.paper);
  const QMarginsF margins(kMarginMm, kMarginMm, kMarginMm, kMarginMm);
  // Whichever way up shows the puzzles largest, with ties going to portrait, the way a booklet
  // is read; the answers follow the puzzles, so that the printed sheets all turn one way.
  BookletPlan plan;
  double best = -1;
  for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
    const QPageLayout page(paper, orientation, margins, QPageLayout::Millimeter);
    double scale = 0;
    const QSize grid = bestGrid(request, page, perPage, &scale);
    if (scale <= best) continue;
    best = scale;
    plan.page = page;
    plan.puzzleGrid = grid;
  }
  const int answers = answersPerPage(perPage);
  plan.answerGrid = bestGrid(request, plan.page, answers, nullptr);
  const int count = std::max(request.count, 0);
  const int puzzles = plan.puzzleGrid.width() * plan.puzzleGrid.height();
  plan.puzzlePages = (count + puzzles - 1) / puzzles;
  plan.answerPages = (count + answers - 1) / answers;
  return plan;
}

std::vector<BookletSlot> bookletSlots(const BookletRequest& request, const BookletPlan& plan,
                                      int page, int dpi) {
  const double unit = dpi / 72.0;
  const bool answers = page >= plan.puzzlePages;
  const QSize grid = answers ? plan.answerGrid : plan.puzzleGrid;
  const int onPage = grid.width() * grid.height();
  const int first = (answers ? page - plan.puzzlePages : page) * onPage;
  const QRectF body = bodyOf(request, plan.page.paintRectPixels(dpi).size(), unit);
  const QSizeF cell = cellOf(body, grid, unit);
  std::vector<BookletSlot> placed;
  for (int k = 0; k < onPage && first + k < request.count; ++k) {
    const int column = k % grid.width();
    const int row = k / grid.width();
    const double x = body.left() + column * (cell.width() + kGutter * unit);
    const double y = body.top() + row * (cell.height() + kGutter * unit);
    placed.push_back({page, QRectF(QPointF(x, y), cell),
                      request.first + static_cast<uint64_t>(first + k),
                      answers ? PictureKind::Answer : PictureKind::Puzzle});
  }
  return placed;
}

bool paintBookletPage(QPainter& painter, const BookletRequest& request, const BookletPlan& plan,
                      int page, const std::atomic<bool>& cancel,
                      const std::function<void()>& made) {
  if (!request.method) return false;
  const int dpi = painter.device()->logicalDpiY();
  paintHeading(painter, request, plan, page, dpi / 72.0);
  for (const BookletSlot& slot : bookletSlots(request, plan, page, dpi)) {
    if (cancel.load()) return false;
    // One maze at a time, whatever the booklet's length: a grid of millions of cells apiece.
    maze::Run run;
    if (!makeMaze(run, request, slot.number)) return false;
    MazeView view = MazeView::of(run);
    view.thinWalls = request.thinWalls;
    paintPage(painter, slot.area, view, slot.kind);
    if (made) made();
  }
  return !cancel.load();
}

QString writeBooklet(const QString& path, const BookletRequest& request,
                     const std::atomic<bool>& cancel, const BookletProgress& progress) {
  const BookletPlan plan = planBooklet(request);
  AtomicFile file(path);
  if (!file.open()) return file.error();
  bool painted = true;
  {
    QPdfWriter pdf(&file);
    pdf.setPageLayout(plan.page);
    pdf.setTitle(request.title.isEmpty() ? common::translate("pictures", "迷路の問題集")
                                         : request.title);
    pdf.setCreator(QStringLiteral("mazetest"));
    QPainter painter;
    if (!painter.begin(&pdf))
      return common::translateMessage("pictures", "問題集を作れませんでした");
    const int total = 2 * request.count;
    int done = 0;
    const auto made = [&] {
      ++done;
      if (progress) progress(done, total);
    };
    for (int page = 0; painted && page < plan.pages(); ++page)
      painted = (page == 0 || pdf.newPage()) &&
                paintBookletPage(painter, request, plan, page, cancel, made);
    painted = painter.end() && painted;
  }
  if (cancel.load()) return QStringLiteral("cancelled");
  if (painted && file.commit()) return {};
  if (!file.error().isEmpty()) return file.error();
  return common::translateMessage("pictures", "この盤には迷路を作れません");
}

}  // namespace pictures
