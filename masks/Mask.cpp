#include "masks/Mask.h"

#include <QFileInfo>
#include <QFont>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QSvgRenderer>
#include <algorithm>
#include <utility>

#include "common/Language.h"
namespace masks {

namespace {

// Drawings and text are drawn this many times finer than the rooms, then averaged down, so that
// a room's share of dark is its area's rather than one sample's; large grids need no finer.
constexpr int kFinest = 4;
constexpr int kSupersampledSide = 4096;

int supersampling(int cols, int rows) {
  return std::clamp(kSupersampledSide / std::max(cols, rows), 1, kFinest);
}

std::optional<MaskResult> fail(MaskError kind, const QString& message, const QString& reason,
                               QString* error, MaskFailure* failure) {
  if (error) *error = message;
  if (failure) *failure = {kind, reason};
  return std::nullopt;
}

bool sizeFits(int cols, int rows) {
  return cols >= 1 && rows >= 1 && cols <= kMaxSide && rows <= kMaxSide;
}

std::optional<MaskResult> badSize(int cols, int rows, QString* error, MaskFailure* failure) {
  return fail(
      MaskError::BadSize,
      common::translate("masks", "マスクの大きさ %1×%2 は、縦横とも 1 から %3 までにしてください")
          .arg(cols)
          .arg(rows)
          .arg(kMaxSide),
      {}, error, failure);
}

// White, for the picture to be laid on.
QImage blank(int width, int height) {
  QImage canvas(width, height, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  return canvas;
}

// Laid on white at its own size, before it is averaged down: averaging transparent pixels would
// count their hidden colour.
QImage onWhite(const QImage& image) {
  QImage canvas = blank(image.width(), image.height());
  QPainter painter(&canvas);
  painter.drawImage(0, 0, image);
  return canvas;
}

// The squares of a canvas of exactly cols x rows pixels that are darker than half.
maze::Mask darkOf(const QImage& canvas) {
  maze::Mask mask;
  mask.cols = canvas.width();
  mask.rows = canvas.height();
  mask.on.reserve(static_cast<size_t>(mask.cols) * static_cast<size_t>(mask.rows));
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    for (int x = 0; x < canvas.width(); ++x) mask.on.push_back(qGray(line[x]) < 128 ? 1 : 0);
  }
  return mask;
}

// The rooms of a mask: its largest piece. Empty when it has none.
std::optional<MaskResult> roomsOf(const maze::Mask& mask) {
  maze::MaskPieces pieces = maze::largestPiece(mask);
  if (pieces.pieces == 0) return std::nullopt;
  return MaskResult{std::move(pieces.largest), pieces.pieces};
}

// The canvas averaged down to the grid's size.
QImage toGrid(const QImage& canvas, int cols, int rows) {
  if (canvas.width() == cols && canvas.height() == rows) return canvas;
  return canvas.scaled(cols, rows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_RGB32);
}

std::optional<MaskResult> noRoomsIn(const QString& path, QString* error, MaskFailure* failure) {
  return fail(
      MaskError::NoRooms,
      common::translate("masks", "画像「%1」には暗いところがないので、部屋ができません").arg(path),
      {}, error, failure);
}

std::optional<MaskResult> unreadable(const QString& path, const QString& reason, QString* error,
                                     MaskFailure* failure) {
  return fail(MaskError::Unreadable,
              common::translate("masks", "画像「%1」を読めません (%2)").arg(path, reason), reason,
              error, failure);
}

bool isDrawing(const QString& path) {
  const QString suffix = QFileInfo(path).suffix();
  return suffix.compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0 ||
         suffix.compare(QLatin1String("svgz"), Qt::CaseInsensitive) == 0;
}

QFont textFont() {
  QFont font;
  font.setFamilies(
      {QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"), QStringLiteral("IPAPGothic")});
  font.setStyleHint(QFont::SansSerif);
  // Large enough that the outlines are exact before they are scaled to the grid.
  font.setPixelSize(256);
  return font;
}

}  // namespace

QString MaskResult::note() const {
  if (pieces <= 1) return {};
  return common::translate("masks", "%1 つの部分のうち最大の部分を使いました").arg(pieces);
}

std::optional<MaskResult> maskFromImage(const QImage& image, int cols, int rows, QString* error,
                                        MaskFailure* failure) {
  if (!sizeFits(cols, rows)) return badSize(cols, rows, error, failure);
  auto result = image.isNull() ? std::nullopt : roomsOf(darkOf(toGrid(onWhite(image), cols, rows)));
  if (!result)
    return fail(MaskError::NoRooms,
                common::translate("masks", "画像に暗いところがないので、部屋ができません"), {},
                error, failure);
  return result;
}

std::optional<MaskResult> maskFromPicture(const QString& path, int cols, int rows, QString* error,
                                          MaskFailure* failure) {
  if (!sizeFits(cols, rows)) return badSize(cols, rows, error, failure);
  if (!QFileInfo(path).isFile())
    return unreadable(path,
                      QFileInfo::exists(path)
                          ? common::translateMessage("masks", "ファイルではありません")
                          : common::translateMessage("masks", "そのようなファイルはありません"),
                      error, failure);
  QImage canvas;
  if (isDrawing(path)) {
    QSvgRenderer drawing(path);
    if (!drawing.isValid())
      return unreadable(path, common::translateMessage("masks", "SVG の図ではありません"), error,
                        failure);
    const int fine = supersampling(cols, rows);
    canvas = blank(cols * fine, rows * fine);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter, QRectF(0, 0, canvas.width(), canvas.height()));
  } else {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) return unreadable(path, reader.errorString(), error, failure);
    canvas = onWhite(image);
  }
  auto result = roomsOf(darkOf(toGrid(canvas, cols, rows)));
  if (!result) return noRoomsIn(path, error, failure);
  return result;
}

std::optional<MaskResult> maskFromText(const QString& text, int cols, int rows, QString* error,
                                       MaskFailure* failure) {
  if (!sizeFits(cols, rows)) return badSize(cols, rows, error, failure);
  QString line = text;
  line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
  QPainterPath outline;
  outline.addText(0, 0, textFont(), line);
  const QRectF box = outline.boundingRect();
  const auto nothing = [&] {
    return fail(MaskError::NoRooms,
                common::translate("masks", "「%1」を描いても部屋ができません").arg(text), {}, error,
                failure);
  };
  if (line.trimmed().isEmpty() || box.isEmpty()) return nothing();

  // The thickened strokes reach half a room beyond the outline: the outline fits inside that.
  constexpr double kStroke = 1.0;
  const double room = std::min((cols - kStroke) / box.width(), (rows - kStroke) / box.height());
  if (room <= 0) return nothing();
  const int fine = supersampling(cols, rows);
  QImage canvas = blank(cols * fine, rows * fine);
  {
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(fine, fine);
    painter.translate(cols / 2.0, rows / 2.0);
    painter.scale(room, room);
    painter.translate(-box.center());
    QPen pen(Qt::black, kStroke / room);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::black);
    painter.drawPath(outline);
  }
  // Letters, and a kanji's parts, seldom touch: joined, the maze keeps them all.
  auto result = roomsOf(maze::joinPieces(darkOf(toGrid(canvas, cols, rows))));
  if (!result) return nothing();
  return result;
}

}  // namespace masks
