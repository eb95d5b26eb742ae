#include "animation/GifWriter.h"

#include <gif_lib.h>

#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/Language.h"
#include "pictures/AtomicFile.h"

namespace animation {

namespace {

constexpr size_t kTableSize = 256;

// The colours the samples bring, the indexed pictures' tables first (the board's looks must stay
// exact), then the rest by how many pixels have them, as many as a GIF's table holds.
std::vector<QRgb> paletteOf(std::span<const QImage> samples) {
  std::vector<QRgb> colours;
  const auto add = [&colours](QRgb c) {
    c |= 0xFF000000u;
    if (colours.size() < kTableSize &&
        std::find(colours.begin(), colours.end(), c) == colours.end())
      colours.push_back(c);
  };
  for (const QImage& sample : samples)
    if (sample.format() == QImage::Format_Indexed8)
      for (const QRgb c : sample.colorTable()) add(c);
  QHash<QRgb, int64_t> counts;
  for (const QImage& sample : samples) {
    if (sample.format() == QImage::Format_Indexed8) continue;
    const QImage rgb = sample.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
      for (int x = 0; x < rgb.width(); ++x) ++counts[line[x] | 0xFF000000u];
    }
  }
  std::vector<std::pair<int64_t, QRgb>> byUse;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    byUse.emplace_back(it.value(), it.key());
  std::sort(byUse.begin(), byUse.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  for (const auto& [count, colour] : byUse) add(colour);
  if (colours.empty()) colours.push_back(0xFF000000u);
  return colours;
}

int distance(QRgb a, QRgb b) {
  const int r = qRed(a) - qRed(b);
  const int g = qGreen(a) - qGreen(b);
  const int bl = qBlue(a) - qBlue(b);
  return r * r + g * g + bl * bl;
}

// A colour table as giflib takes it, padded to a power of two; nullptr without memory.
ColorMapObject* mapOf(const std::vector<QRgb>& table, int& bits) {
  bits = 1;
  while ((size_t{1} << bits) < table.size()) ++bits;
  std::vector<GifColorType> colours(size_t{1} << bits, GifColorType{0, 0, 0});
  for (size_t i = 0; i < table.size(); ++i)
    colours[i] = {static_cast<GifByteType>(qRed(table[i])),
                  static_cast<GifByteType>(qGreen(table[i])),
                  static_cast<GifByteType>(qBlue(table[i]))};
  return GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
}

// Colours to their places in a table: exact where the colour is there, else absent.
class TableIndex {
 public:
  void reset(const std::vector<QRgb>& table) {
    places_.clear();
    for (size_t i = 0; i < table.size(); ++i) places_.insert(table[i], static_cast<uint8_t>(i));
    last_ = table.empty() ? 0 : table[0];
    lastPlace_ = 0;
  }
  bool find(QRgb colour, uint8_t& place) {
    // Pictures come in long runs of one colour.
    if (colour == last_) {
      place = lastPlace_;
      return true;
    }
    const auto it = places_.constFind(colour);
    if (it == places_.cend()) return false;
    last_ = colour;
    lastPlace_ = place = it.value();
    return true;
  }

 private:
  QHash<QRgb, uint8_t> places_;
  QRgb last_ = 0;
  uint8_t lastPlace_ = 0;
};

struct Area {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

class GifWriter final : public FrameWriter {
 public:
  GifWriter(const QString& path, QSize size, int fps, std::vector<QRgb> palette)
      : file_(path), size_(size), fps_(fps), palette_(std::move(palette)) {}
  ~GifWriter() override {
    // Unfinished: the temporary file is dropped with file_, and giflib's state freed here.
    if (gif_) EGifCloseFile(gif_, nullptr);
  }

  bool open();
  bool add(const QImage& picture, int frames) override;
  bool finish() override;
  QString error() const override { return error_; }

 private:
  static int output(GifFileType* gif, const GifByteType* data, int length) {
    auto* file = static_cast<pictures::AtomicFile*>(gif->UserData);
    return static_cast<int>(file->write(reinterpret_cast<const char*>(data), length));
  }
  bool fail(int code);
  void take(const QImage& picture);
  Area changed() const;
  void indexInto(const Area& area, std::vector<QRgb>& local);
  uint8_t nearest(QRgb colour, const std::vector<QRgb>& table);
  std::vector<QRgb> mostUsed(const Area& area) const;
  bool writeLoop();
  bool writeFrame(const Area& area, const std::vector<QRgb>& local, int frames);
  const QRgb* row(const std::vector<QRgb>& pixels, int y) const {
    return &pixels[static_cast<size_t>(y) * static_cast<size_t>(size_.width())];
  }

  pictures::AtomicFile file_;
  QSize size_;
  int fps_;
  std::vector<QRgb> palette_;
  TableIndex global_;
  QHash<QRgb, uint8_t> nearest_;  // colours missing from the table in use, to their stand-ins
  GifFileType* gif_ = nullptr;
  QString error_;
  std::vector<QRgb> previous_;  // what the frames so far show
  std::vector<QRgb> current_;
  std::vector<uint8_t> indices_;  // the changed rectangle's pixels, row by row
  bool first_ = true;
  int64_t frames_ = 0;        // frame times written so far
  int64_t centiseconds_ = 0;  // the delays written so far
};

bool GifWriter::fail(int code) {
  if (error_.isEmpty())
    error_ = !file_.error().isEmpty() ? file_.error() : QString::fromUtf8(GifErrorString(code));
  return false;
}

bool GifWriter::open() {
  if (!file_.open()) {
    error_ = file_.error();
    return false;
  }
  int code = 0;
  gif_ = EGifOpen(&file_, output, &code);
  if (!gif_) return fail(code);
  int bits = 1;
  ColorMapObject* map = mapOf(palette_, bits);
  if (!map) return fail(E_GIF_ERR_NOT_ENOUGH_MEM);
  EGifSetGifVersion(gif_, true);
  const bool described =
      EGifPutScreenDesc(gif_, size_.width(), size_.height(), bits, 0, map) == GIF_OK;
  GifFreeMapObject(map);
  if (!described || !writeLoop()) return fail(gif_->Error);
  global_.reset(palette_);
  const size_t pixels = static_cast<size_t>(size_.width()) * static_cast<size_t>(size_.height());
  previous_.assign(pixels, 0);
  current_.assign(pixels, 0);
  return true;
}

// The application block browsers read to play the frames again and again.
bool GifWriter::writeLoop() {
  static const GifByteType name[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static const GifByteType repeats[] = {1, 0, 0};
  return EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif_, sizeof name, name) == GIF_OK &&
         EGifPutExtensionBlock(gif_, sizeof repeats, repeats) == GIF_OK &&
         EGifPutExtensionTrailer(gif_) == GIF_OK;
}

void GifWriter::take(const QImage& picture) {
  const int width = size_.width();
  if (picture.format() == QImage::Format_Indexed8) {
    const QList<QRgb> table = picture.colorTable();
    QRgb colours[256] = {};
    for (qsizetype i = 0; i < table.size() && i < 256; ++i) colours[i] = table[i] | 0xFF000000u;
    for (int y = 0; y < size_.height(); ++y) {
      const uchar* line = picture.constScanLine(y);
      QRgb* out = &current_[static_cast<size_t>(y) * width];
      for (int x = 0; x < width; ++x) out[x] = colours[line[x]];
    }
    return;
  }
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < size_.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    QRgb* out = &current_[static_cast<size_t>(y) * width];
    for (int x = 0; x < width; ++x) out[x] = line[x] | 0xFF000000u;
  }
}

// The rectangle that holds every pixel that changed; the whole picture for the first frame.
Area GifWriter::changed() const {
  const int width = size_.width();
  if (first_) return {0, 0, width, size_.height()};
  Area area{width, size_.height(), 0, 0};
  for (int y = 0; y < size_.height(); ++y) {
    const QRgb* now = row(current_, y);
    const QRgb* was = row(previous_, y);
    if (std::equal(now, now + width, was)) continue;
    int left = 0;
    while (now[left] == was[left]) ++left;
    int right = width;
    while (now[right - 1] == was[right - 1]) --right;
    area = {std::min(area.left, left), std::min(area.top, y), std::max(area.right, right), y + 1};
  }
  // An unchanged frame stores one pixel as it was.
  if (area.right <= area.left) return {0, 0, 1, 1};
  return area;
}

uint8_t GifWriter::nearest(QRgb colour, const std::vector<QRgb>& table) {
  const auto known = nearest_.constFind(colour);
  if (known != nearest_.cend()) return known.value();
  size_t best = 0;
  for (size_t i = 1; i < table.size(); ++i)
    if (distance(table[i], colour) < distance(table[best], colour)) best = i;
  nearest_.insert(colour, static_cast<uint8_t>(best));
  return static_cast<uint8_t>(best);
}

std::vector<QRgb> GifWriter::mostUsed(const Area& area) const {
  QHash<QRgb, int64_t> counts;
  for (int y = area.top; y < area.bottom; ++y)
    for (const QRgb* p = row(current_, y) + area.left; p != row(current_, y) + area.right; ++p)
      ++counts[*p];
  std::vector<std::pair<int64_t, QRgb>> byUse;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    byUse.emplace_back(it.value(), it.key());
  const auto cut = byUse.begin() + static_cast<std::ptrdiff_t>(std::min(byUse.size(), kTableSize));
  std::partial_sort(byUse.begin(), cut, byUse.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  std::vector<QRgb> table;
  for (auto it = byUse.begin(); it != cut; ++it) table.push_back(it->second);
  return table;
}

// The rectangle's pixels as places in the file's table. Where it brings colours the table lacks
// (the blended edges of rooms drawn as shapes), the frame takes a table of its own when its
// colours fit in one, so that it stays exact; only beyond that are colours the nearest.
void GifWriter::indexInto(const Area& area, std::vector<QRgb>& local) {
  const int width = area.right - area.left;
  indices_.resize(static_cast<size_t>(width) * static_cast<size_t>(area.bottom - area.top));
  local.clear();
  const auto each = [&](auto&& place) {
    uint8_t* out = indices_.data();
    for (int y = area.top; y < area.bottom; ++y)
      for (const QRgb* p = row(current_, y) + area.left; p != row(current_, y) + area.right; ++p)
        if (!place(*p, *out++)) return false;
    return true;
  };
  if (each([this](QRgb c, uint8_t& at) { return global_.find(c, at); })) return;
  QHash<QRgb, uint8_t> places;
  const bool fits = each([&](QRgb c, uint8_t& at) {
    auto it = places.constFind(c);
    if (it == places.cend()) {
      if (local.size() == kTableSize) return false;
      it = places.insert(c, static_cast<uint8_t>(local.size()));
      local.push_back(c);
    }
    at = it.value();
    return true;
  });
  if (fits) return;
  // More colours than a table holds: the most used ones, and the rest shown as the nearest.
  local = mostUsed(area);
  global_.reset(local);
  nearest_.clear();
  each([this, &local](QRgb c, uint8_t& at) {
    if (!global_.find(c, at)) at = nearest(c, local);
    return true;
  });
  global_.reset(palette_);
  nearest_.clear();
}

bool GifWriter::add(const QImage& picture, int frames) {
  if (!gif_ || !error_.isEmpty()) return false;
  if (picture.size() != size_) {
    error_ = common::translateMessage("animation", "大きさの違う絵が混じりました");
    return false;
  }
  take(picture);
  const Area area = changed();
  std::vector<QRgb> local;
  indexInto(area, local);
  if (!writeFrame(area, local, std::max(frames, 1))) return false;
  previous_.swap(current_);
  first_ = false;
  return true;
}

bool GifWriter::writeFrame(const Area& area, const std::vector<QRgb>& local, int frames) {
  frames_ += frames;
  // Delays come in hundredths: rounding the running total keeps the whole in time at any rate.
  const auto total =
      static_cast<int64_t>(std::llround(100.0 * static_cast<double>(frames_) / fps_));
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  control.DelayTime = static_cast<int>(std::min<int64_t>(total - centiseconds_, 65535));
  centiseconds_ = total;
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  ColorMapObject* map = nullptr;
  int bits = 0;
  if (!local.empty() && !(map = mapOf(local, bits))) return fail(E_GIF_ERR_NOT_ENOUGH_MEM);
  const int width = area.right - area.left;
  const bool begun = EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK &&
                     EGifPutImageDesc(gif_, area.left, area.top, width, area.bottom - area.top,
                                      false, map) == GIF_OK;
  GifFreeMapObject(map);
  if (!begun) return fail(gif_->Error);
  for (int y = 0; y < area.bottom - area.top; ++y)
    if (EGifPutLine(gif_, &indices_[static_cast<size_t>(y) * width], width) != GIF_OK)
      return fail(gif_->Error);
  return true;
}

bool GifWriter::finish() {
  if (!gif_ || !error_.isEmpty()) return false;
  int code = 0;
  const bool closed = EGifCloseFile(gif_, &code) == GIF_OK;
  gif_ = nullptr;
  if (!closed) return fail(code);
  if (!file_.commit()) {
    error_ = file_.error();
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<FrameWriter> openGif(const QString& path, QSize size, int fps,
                                     std::span<const QImage> samples, QString& error) {
  // The format keeps sizes in 16 bits; browsers stretch delays below two hundredths.
  if (size.isEmpty() || size.width() > 65535 || size.height() > 65535) {
    error = common::translateMessage("animation", "GIF の一辺は 65535 画素までです");
    return nullptr;
  }
  if (fps < 1 || fps > 50) {
    error = common::translateMessage("animation", "GIF は 1 秒に 50 枚までしか再生されません");
    return nullptr;
  }
  auto writer = std::make_unique<GifWriter>(path, size, fps, paletteOf(samples));
  if (!writer->open()) {
    error = writer->error();
    return nullptr;
  }
  return writer;
}

}  // namespace animation
