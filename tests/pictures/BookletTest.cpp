#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <sstream>

#include "pictures/AtomicFile.h"
#include "pictures/Booklet.h"
#include "pictures/PrintPages.h"
#include "tests/pictures/Mazes.h"

namespace {

using pictures::BookletPlan;
using pictures::BookletRequest;
using pictures::BookletSlot;
using pictures::PictureKind;

BookletRequest request(const char* method, const maze::Layout& layout, int32_t count, int perPage,
                       uint64_t first = 1000) {
  BookletRequest r;
  r.method = maze::methodNamed(method);
  r.layout = layout;
  r.first = first;
  r.count = count;
  r.perPage = perPage;
  return r;
}

// A page as wide and tall as the plan's within its margins, at dpi, on white paper.
QImage blankPage(const BookletPlan& plan, int dpi) {
  QImage page(plan.page.paintRectPixels(dpi).size(), QImage::Format_RGB32);
  page.setDotsPerMeterX(qRound(dpi / 0.0254));
  page.setDotsPerMeterY(qRound(dpi / 0.0254));
  page.fill(Qt::white);
  return page;
}

// The puzzles, then the answers: pages as many as the count, so many to a page and the answers'
// rule ask for, every number once in each part and in order, each maze's place on its page and
// clear of the others.
TEST(BookletTest, PagesHoldEveryNumberOnceAsPuzzleThenAsAnswer) {
  const struct {
    int32_t count;
    int perPage;
    int puzzlePages, answerPages;
  } cases[] = {
      {1, 1, 1, 1}, {5, 2, 3, 2}, {100, 1, 100, 25}, {4, 4, 1, 1},
      {9, 4, 3, 3}, {7, 6, 2, 2}, {13, 6, 3, 3},
  };
  constexpr int kDpi = 72;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " at " + std::to_string(c.perPage) + " a page");
    const BookletRequest r = request("kabe", maze::Layout::square(21, 15), c.count, c.perPage);
    const BookletPlan plan = pictures::planBooklet(r);
    EXPECT_EQ(plan.puzzlePages, c.puzzlePages);
    EXPECT_EQ(plan.answerPages, c.answerPages);
    const QRectF paper(QPointF(0, 0), plan.page.paintRectPixels(kDpi).size());
    std::vector<uint64_t> puzzles;
    std::vector<uint64_t> answers;
    for (int page = 0; page < plan.pages(); ++page) {
      const auto placed = pictures::bookletSlots(r, plan, page, kDpi);
      const int most = page < plan.puzzlePages ? c.perPage : pictures::answersPerPage(c.perPage);
      EXPECT_GE(static_cast<int>(placed.size()), 1) << "page " << page;
      EXPECT_LE(static_cast<int>(placed.size()), most) << "page " << page;
      for (size_t k = 0; k < placed.size(); ++k) {
        const BookletSlot& s = placed[k];
        EXPECT_EQ(s.page, page);
        EXPECT_TRUE(paper.contains(s.area)) << "page " << page;
        for (size_t j = 0; j < k; ++j)
          EXPECT_FALSE(s.area.intersects(placed[j].area)) << "page " << page;
        (s.kind == PictureKind::Puzzle ? puzzles : answers).push_back(s.number);
        EXPECT_EQ(s.kind == PictureKind::Puzzle, page < plan.puzzlePages);
      }
    }
    std::vector<uint64_t> numbers(static_cast<size_t>(c.count));
    for (size_t k = 0; k < numbers.size(); ++k) numbers[k] = r.first + k;
    EXPECT_EQ(puzzles, numbers);
    EXPECT_EQ(answers, numbers);
  }
}

// Which way up the page is and how its mazes stand: as large as they come on the paper.
TEST(BookletTest, MazesStandOnThePageAsTheyShowLargest) {
  const struct {
    maze::Layout layout;
    int perPage = 1;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QSize grid;  // columns x rows
  } cases[] = {
      {maze::Layout::square(59, 37), 1, QPageLayout::Landscape, {1, 1}},
      {maze::Layout::square(15, 41), 1, QPageLayout::Portrait, {1, 1}},
      {maze::Layout::square(59, 37), 2, QPageLayout::Portrait, {1, 2}},  // stacked
      {maze::Layout::square(21, 61), 2, QPageLayout::Portrait, {2, 1}},  // side by side
      {maze::Layout::square(59, 37), 4, QPageLayout::Landscape, {2, 2}},
      {maze::Layout::square(59, 37), 6, QPageLayout::Portrait, {2, 3}},
      {maze::Layout::circle(8), 1, QPageLayout::Portrait, {1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.layout.cols()) + "x" + std::to_string(c.layout.rows()) + " at " +
                 std::to_string(c.perPage));
    const BookletPlan plan = pictures::planBooklet(request("prim", c.layout, 12, c.perPage));
    EXPECT_EQ(plan.page.orientation(), c.orientation);
    EXPECT_EQ(plan.puzzleGrid, c.grid);
  }
}

// The maze of a page's place, made as mazegen makes it for that number.
std::unique_ptr<maze::Run> mazeOf(const BookletRequest& r, uint64_t number) {
  auto run = std::make_unique<maze::Run>();
  run->setRecording(false);
  run->layOut(r.layout);
  run->setPuzzle(r.puzzle);
  run->setAnimated(false);
  EXPECT_TRUE(run->start(*r.method, number));
  run->end();
  return run;
}

// The first pixel of the area where the two pages differ, or "" when none does. Antialiased
// edges may come out a few levels apart with what the painter drew before; another maze, or
// the same one as puzzle rather than answer, differs by whole colours.
std::string difference(const QImage& got, const QImage& want, const QRect& area) {
  constexpr int kEdgeLevels = 16;
  const auto apart = [](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) > kEdgeLevels ||
           std::abs(qGreen(a) - qGreen(b)) > kEdgeLevels ||
           std::abs(qBlue(a) - qBlue(b)) > kEdgeLevels;
  };
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (apart(got.pixel(x, y), want.pixel(x, y))) {
        std::ostringstream why;
        why << "pixel (" << x << "," << y << ")";
        return why.str();
      }
  return "";
}

// Each place of a page shows the very picture of its number's maze, puzzle or answer, as the
// single page would paint it there; the heading and the page number stand clear of them.
TEST(BookletTest, EachPlaceShowsTheMazeOfItsNumber) {
  BookletRequest braided = request("prim", maze::Layout::hex(9, 7), 5, 4, 77);
  braided.puzzle.braid = 60;
  braided.puzzle.ends = maze::EndsChoice::Farthest;
  braided.title = QStringLiteral("迷路ドリル");
  BookletRequest lines = request("kabe", maze::Layout::square(21, 15), 3, 2, 9999999997);
  lines.thinWalls = true;
  constexpr int kDpi = 60;
  const std::atomic<bool> cancel{false};
  for (const BookletRequest& r :
       {request("kabe", maze::Layout::square(21, 15), 5, 2), braided, lines}) {
    SCOPED_TRACE(r.method->id);
    const BookletPlan plan = pictures::planBooklet(r);
    for (int page = 0; page < plan.pages(); ++page) {
      SCOPED_TRACE("page " + std::to_string(page));
      QImage booklet = blankPage(plan, kDpi);
      int made = 0;
      {
        QPainter painter(&booklet);
        ASSERT_TRUE(
            pictures::paintBookletPage(painter, r, plan, page, cancel, [&made] { ++made; }));
      }
      const auto placed = pictures::bookletSlots(r, plan, page, kDpi);
      EXPECT_EQ(made, static_cast<int>(placed.size()));
      QRectF mazes;
      for (const BookletSlot& slot : placed) {
        SCOPED_TRACE(slot.number);
        const auto run = mazeOf(r, slot.number);
        pictures::MazeView view = pictures::MazeView::of(*run);
        view.thinWalls = r.thinWalls;
        QImage alone = blankPage(plan, kDpi);
        {
          QPainter painter(&alone);
          pictures::paintPage(painter, slot.area, view, slot.kind);
        }
        EXPECT_EQ(difference(booklet, alone, slot.area.toAlignedRect() & booklet.rect()), "");
        mazes |= slot.area;
      }
      // Ink above the mazes (the heading) and below them (the page number), and nowhere else
      // outside them.
      bool above = false;
      bool below = false;
      for (int y = 0; y < booklet.height(); ++y)
        for (int x = 0; x < booklet.width(); ++x) {
          if (mazes.contains(x + 0.5, y + 0.5) || qGray(booklet.pixel(x, y)) > 0x80) continue;
          above = above || y < mazes.top();
          below = below || y > mazes.bottom();
          ASSERT_TRUE(y < mazes.top() || y > mazes.bottom()) << "ink at " << x << "," << y;
        }
      EXPECT_TRUE(above);
      EXPECT_TRUE(below);
    }
  }
}

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QStringList entries(const QTemporaryDir& dir) {
  return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The file: a page for each of the plan's, all on the paper asked for, the captions' font in
// it, and the progress counting every maze made, puzzle and answer, up to the whole.
TEST(BookletFileTest, EveryPageOnThePaperAskedFor) {
  QTemporaryDir dir;
  const std::atomic<bool> cancel{false};
  for (const auto& paper : pictures::bookletPapers()) {
    SCOPED_TRACE(paper.name);
    BookletRequest r = request("bou", maze::Layout::square(15, 41), 7, 2);
    r.paper = paper.id;
    r.title = QStringLiteral("問題集");
    const QString path = dir.filePath(QStringLiteral("book.pdf"));
    std::vector<int> done;
    ASSERT_EQ(pictures::writeBooklet(path, r, cancel,
                                     [&](int made, int total) {
                                       EXPECT_EQ(total, 14);
                                       done.push_back(made);
                                     }),
              "");
    EXPECT_EQ(done.size(), 14u);
    EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
    EXPECT_EQ(done.back(), 14);

    const QByteArray pdf = contents(path);
    const BookletPlan plan = pictures::planBooklet(r);
    EXPECT_EQ(plan.pages(), 4 + 2);
    EXPECT_EQ(pdfPageCount(pdf), plan.pages());
    const QSizeF size = QPageSize(paper.id).size(QPageSize::Point);
    static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    int boxes = 0;
    for (auto it = box.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); ++boxes) {
      const auto match = it.next();
      EXPECT_NEAR(match.captured(1).toDouble(), size.width(), 0.5);  // tall mazes: portrait
      EXPECT_NEAR(match.captured(2).toDouble(), size.height(), 0.5);
    }
    EXPECT_EQ(boxes, plan.pages());
    EXPECT_TRUE(pdf.contains("/BaseFont /IPAGothic"));
    EXPECT_EQ(entries(dir), QStringList{"book.pdf"});
  }
}

// Whole or not at all: cancelled half way, cut short by a full disk or with nowhere to go, the
// booklet leaves no file and no temporary one, and a file of its name keeps what it held.
TEST(BookletFileTest, CancelOrFailureLeavesTheEarlierFileAsItWas) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("book.pdf"));
  {
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier contents");
  }
  const BookletRequest r = request("kabe", maze::Layout::square(31, 21), 6, 2);
  std::atomic<bool> cancel{false};
  int made = 0;
  EXPECT_NE(pictures::writeBooklet(path, r, cancel,
                                   [&](int done, int) {
                                     made = done;
                                     // The first answer, on a page of four.
                                     if (done == 7) cancel = true;
                                   }),
            "");
  EXPECT_EQ(made, 7) << "no maze made after the cancel";
  EXPECT_EQ(contents(path), "earlier contents");
  EXPECT_EQ(entries(dir), QStringList{"book.pdf"});

  cancel = false;
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 4096;
  const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const QString full = pictures::writeBooklet(path, r, cancel);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, savedSignal);
  EXPECT_EQ(full, pictures::reasonOf(EFBIG));
  EXPECT_EQ(contents(path), "earlier contents");
  EXPECT_EQ(entries(dir), QStringList{"book.pdf"});

  EXPECT_NE(pictures::writeBooklet(dir.filePath(QStringLiteral("missing/book.pdf")), r, cancel),
            "");
  EXPECT_EQ(entries(dir), QStringList{"book.pdf"});
}

}  // namespace
