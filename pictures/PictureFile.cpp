#include "pictures/PictureFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPdfWriter>

#include "common/Language.h"
#include "pictures/AtomicFile.h"
#include "pictures/BoardImage.h"
#include "pictures/BoardSvg.h"
#include "pictures/BoardText.h"
#include "pictures/DistanceTint.h"
#include "pictures/PrintPages.h"

namespace pictures {

namespace {

struct FormatRow {
  PictureFormat format;
  const char* extension;
};
constexpr FormatRow kFormats[] = {{PictureFormat::Png, "png"},
                                  {PictureFormat::Svg, "svg"},
                                  {PictureFormat::Pdf, "pdf"},
                                  {PictureFormat::Text, "txt"}};

bool writePdf(QIODevice& out, const MazeView& view, Pages pages) {
  QPdfWriter pdf(&out);
  pdf.setPageLayout(pageLayout(view));
  pdf.setTitle(caption(view, pages == Pages::Answer ? PictureKind::Answer : PictureKind::Puzzle));
  pdf.setCreator(QStringLiteral("mazetest"));
  return paintPages(pdf, view, pages);
}

bool writePng(QIODevice& out, const QImage& image) {
  // Made in memory, where the writer cannot fail half way: libpng cut short by a full disk says
  // so on standard error and leaves its buffers behind, while the file's own write says why.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter png(&buffer, "png");
  // Qt's default deflates a 4095x4095 grid for seconds to save a tenth of the bytes.
  png.setCompression(50);
  return png.write(image) && out.write(bytes) == bytes.size();
}

// Makes the file with write, whole or not at all: empty when written, otherwise the reason.
template <class Write>
QString writeWhole(const QString& path, Write write) {
  AtomicFile file(path);
  if (!file.open()) return file.error();
  const bool committed = write(file) && file.commit();
  if (committed) return {};
  if (!file.error().isEmpty()) return file.error();
  return common::translateMessage("pictures", "絵を作れませんでした");
}

}  // namespace

std::optional<PictureFormat> formatOf(const QString& path) {
  const QString suffix = QFileInfo(path).suffix();
  for (const FormatRow& row : kFormats)
    if (suffix.compare(QLatin1String(row.extension), Qt::CaseInsensitive) == 0) return row.format;
  return std::nullopt;
}

QString extensionOf(PictureFormat format) {
  for (const FormatRow& row : kFormats)
    if (row.format == format) return QString::fromLatin1(row.extension);
  return {};
}

QString pictureName(const MazeView& view, PictureFormat format, PictureKind kind, bool bothPages) {
  const maze::Layout& layout = view.layout;
  QString size = QStringLiteral("%1x%2").arg(view.cols()).arg(view.rows());
  // Other arrangements by their rooms, the shape named, so that no name passes for a square one.
  switch (layout.shape()) {
    case maze::Shape::Hex:
      size = QStringLiteral("hex%1x%2").arg(layout.across()).arg(layout.down());
      break;
    case maze::Shape::Triangle:
      size = QStringLiteral("tri%1x%2").arg(layout.across()).arg(layout.down());
      break;
    case maze::Shape::Masked:
      size = QStringLiteral("mask%1x%2").arg(layout.across()).arg(layout.down());
      break;
    case maze::Shape::Circle: size = QStringLiteral("circle%1").arg(layout.across()); break;
    case maze::Shape::Square: break;
  }
  const QString stem = view.method ? QStringLiteral("%1-%2-%3")
                                         .arg(QString::fromLatin1(view.method->id), size)
                                         .arg(view.number)
                                   : QStringLiteral("maze-") + size;
  const QString suffix = bothPages                     ? QString()
                         : kind == PictureKind::Answer ? QStringLiteral("-answer")
                                                       : QStringLiteral("-puzzle");
  return stem + suffix + QLatin1Char('.') + extensionOf(format);
}

QString writePicture(const MazeView& view, const QString& path, PictureFormat format,
                     PictureKind kind, int pitch, bool bothPages) {
  // One character a cell reads only as square cells.
  if (format == PictureFormat::Text && view.layout.shape() != maze::Shape::Square)
    return common::translateMessage(
        "pictures", "文字の図は四角の盤の迷路でしか作れません（PNG・SVG・PDF なら作れます）");
  // Made before the file is opened: a picture too large for memory leaves the disk alone.
  QImage image;
  if (format == PictureFormat::Png) {
    image = boardImage(view, kind, pitch);
    if (image.isNull()) return common::translateMessage("pictures", "絵を作るメモリが足りません");
  }
  return writeWhole(path, [&](AtomicFile& file) {
    switch (format) {
      case PictureFormat::Png: return writePng(file, image);
      case PictureFormat::Svg: return writeSvg(file, view, kind, pitch);
      case PictureFormat::Pdf: {
        const Pages pages = bothPages                     ? Pages::Both
                            : kind == PictureKind::Puzzle ? Pages::Puzzle
                                                          : Pages::Answer;
        return writePdf(file, view, pages);
      }
      case PictureFormat::Text:
        return writeText(file, view.cells(), kind, view.marksEnds ? &view.ends : nullptr);
    }
    return false;
  });
}

QString writeTintedAnswer(const MazeView& view, const QString& path, int pitch) {
  const QImage image = tintedAnswerImage(view, pitch);
  if (image.isNull()) return common::translateMessage("pictures", "絵を作るメモリが足りません");
  return writeWhole(path, [&](AtomicFile& file) { return writePng(file, image); });
}

}  // namespace pictures
