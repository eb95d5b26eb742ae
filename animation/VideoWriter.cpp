#include "animation/VideoWriter.h"

#include <QRect>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "animation/Ffmpeg.h"
#include "common/Language.h"
#include "pictures/AtomicFile.h"

namespace animation {

namespace {

// The functions, once openVideo() or canEncode() has found them.
const Ffmpeg& ff() { return *ffmpeg(); }

struct FreeCodec {
  void operator()(AVCodecContext* c) const { ff().avcodec_free_context(&c); }
};
struct FreeFormat {
  void operator()(AVFormatContext* c) const { ff().avformat_free_context(c); }
};
struct FreeIo {
  void operator()(AVIOContext* c) const {
    ff().av_freep(&c->buffer);  // avio may have replaced the buffer it was given
    ff().avio_context_free(&c);
  }
};
struct FreeFrame {
  void operator()(AVFrame* f) const { ff().av_frame_free(&f); }
};
struct FreePacket {
  void operator()(AVPacket* p) const { ff().av_packet_free(&p); }
};
struct FreeScaler {
  void operator()(SwsContext* c) const { ff().sws_freeContext(c); }
};

// FFmpeg 7 hands the bytes over as const.
#if LIBAVFORMAT_VERSION_MAJOR >= 61
using Bytes = const uint8_t*;
#else
using Bytes = uint8_t*;
#endif

constexpr int kIoBuffer = 64 * 1024;

struct Encoder {
  const char* codec;
  const char* muxer;
  const char* missing;
};

Encoder encoderOf(AnimationFormat format) {
  if (format == AnimationFormat::Mp4)
    return {"libx264", "mp4",
            QT_TRANSLATE_NOOP(
                "animation",
                "このシステムの FFmpeg には MP4 のための H.264 の符号化器 (libx264) がありません")};
  return {"libvpx-vp9", "webm",
          QT_TRANSLATE_NOOP(
              "animation",
              "このシステムの FFmpeg には WebM のための VP9 の符号化器 (libvpx-vp9) がありません")};
}

const AVCodec* encoderFor(AnimationFormat format) {
  if (format == AnimationFormat::Gif) return nullptr;
  return ff().avcodec_find_encoder_by_name(encoderOf(format).codec);
}

void quietLibraries() {
  // Failures come back as return values; FFmpeg's own messages would only clutter the terminal.
  [[maybe_unused]] static const bool quiet = (ff().av_log_set_level(AV_LOG_QUIET), true);
}

QString reasonOf(int code) {
  // The file's own failures in the program's words; FFmpeg's own are English.
  if (code < 0 && code > -4096) return pictures::reasonOf(AVUNERROR(code));
  std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
  ff().av_strerror(code, text.data(), text.size());
  return QString::fromUtf8(text.data());
}

// Where the picture goes in the frame: all of it, or fitted inside and centred. Even sizes and
// offsets keep each chroma sample over four whole pixels of one side.
QRect placeOf(QSize picture, QSize frame) {
  if (picture == frame) return {QPoint(0, 0), frame};
  const QSize fitted = picture.scaled(frame, Qt::KeepAspectRatio);
  const int width = std::max(2, fitted.width() & ~1);
  const int height = std::max(2, fitted.height() & ~1);
  return {((frame.width() - width) / 2) & ~1, ((frame.height() - height) / 2) & ~1, width, height};
}

// The colour in the frames' terms: BT.709, limited range, as the stream is tagged and as
// swscale is told to convert. A video has no alpha; it is ignored.
std::array<uint8_t, 3> yuvOf(uint32_t argb) {
  const double r = qRed(argb) / 255.0;
  const double g = qGreen(argb) / 255.0;
  const double b = qBlue(argb) / 255.0;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const auto level = [](double v) { return static_cast<uint8_t>(std::clamp(v + 0.5, 0.0, 255.0)); };
  return {level(16 + 219 * y), level(128 + 224 * (b - y) / 1.8556),
          level(128 + 224 * (r - y) / 1.5748)};
}

void fill(AVFrame& frame, uint32_t background) {
  const std::array<uint8_t, 3> yuv = yuvOf(background);
  for (int plane = 0; plane < 3; ++plane) {
    const int shift = plane == 0 ? 0 : 1;
    for (int row = 0; row < frame.height >> shift; ++row)
      std::memset(frame.data[plane] + ptrdiff_t{row} * frame.linesize[plane], yuv[plane],
                  frame.width >> shift);
  }
}

// The frames' colours as yuvOf and the scalers make them, said in the stream for players.
template <typename Frames>
void tagColours(Frames& frames) {
  frames.color_range = AVCOL_RANGE_MPEG;
  frames.colorspace = AVCOL_SPC_BT709;
  frames.color_primaries = AVCOL_PRI_BT709;
  frames.color_trc = AVCOL_TRC_BT709;
}

using Frame = std::unique_ptr<AVFrame, FreeFrame>;

// A frame as the encoder takes it, tagged as the stream is; nullptr without the memory.
Frame frameOf(QSize size) {
  Frame frame(ff().av_frame_alloc());
  if (!frame) return nullptr;
  frame->format = AV_PIX_FMT_YUV420P;
  frame->width = size.width();
  frame->height = size.height();
  tagColours(*frame);
  if (ff().av_frame_get_buffer(frame.get(), 0) < 0) return nullptr;
  return frame;
}

class VideoWriter final : public FrameWriter {
 public:
  explicit VideoWriter(const QString& path) : file_(path) {}

  bool open(AnimationFormat format, QSize pictureSize, QSize frameSize, int fps,
            uint32_t background);
  bool add(const QImage& picture, int frames) override;
  bool finish() override;
  QString error() const override { return error_; }

 private:
  bool openEncoder(const AVCodec* codec, AnimationFormat format, QSize frameSize, int fps);
  bool openMuxer(const char* muxer, int fps);
  bool openFrame(QSize pictureSize, QSize frameSize, uint32_t background);
  bool convert(const QImage& picture);
  bool openScaler();
  bool encode(const AVFrame* frame);
  bool fail(const QString& what, int code = 0);

  static int writeBytes(void* opaque, Bytes data, int size);
  static int64_t seekTo(void* opaque, int64_t offset, int whence);

  // Declared in the order they depend on each other, so that they are freed in reverse.
  pictures::AtomicFile file_;
  std::unique_ptr<AVIOContext, FreeIo> io_;
  std::unique_ptr<AVFormatContext, FreeFormat> muxer_;
  std::unique_ptr<AVCodecContext, FreeCodec> encoder_;
  Frame frame_;
  Frame placed_;
  std::unique_ptr<AVPacket, FreePacket> packet_;
  std::unique_ptr<SwsContext, FreeScaler> scaler_;
  AVStream* stream_ = nullptr;
  QSize pictureSize_;
  QRect place_;
  int64_t next_ = 0;
  bool broken_ = false;
  bool finished_ = false;
  QString error_;
};

bool VideoWriter::fail(const QString& what, int code) {
  if (broken_) return false;
  broken_ = true;
  // A write the disk refused says why better than FFmpeg's "I/O error" does.
  if (!file_.error().isEmpty())
    error_ = what + QStringLiteral(": ") + file_.error();
  else if (code < 0)
    error_ = what + QStringLiteral(": ") + reasonOf(code);
  else
    error_ = what;
  return false;
}

int VideoWriter::writeBytes(void* opaque, Bytes data, int size) {
  auto& file = *static_cast<pictures::AtomicFile*>(opaque);
  return file.write(reinterpret_cast<const char*>(data), size) == size ? size : AVERROR(EIO);
}

int64_t VideoWriter::seekTo(void* opaque, int64_t offset, int whence) {
  auto& file = *static_cast<pictures::AtomicFile*>(opaque);
  if (whence & AVSEEK_SIZE) return file.size();
  int64_t position = offset;
  switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET: break;
    case SEEK_CUR: position += file.pos(); break;
    case SEEK_END: position += file.size(); break;
    default: return AVERROR(EINVAL);
  }
  if (position < 0) return AVERROR(EINVAL);
  return file.seek(position) ? position : AVERROR(EIO);
}

bool VideoWriter::open(AnimationFormat format, QSize pictureSize, QSize frameSize, int fps,
                       uint32_t background) {
  if (pictureSize.isEmpty())
    return fail(common::translateMessage("animation", "絵に大きさがありません"));
  if (frameSize.isEmpty() || frameSize.width() % 2 != 0 || frameSize.height() % 2 != 0)
    return fail(
        common::translateMessage(
            "animation", "動画の画面の幅と高さは偶数の画素でなければなりません（%1x%2 ではなく）")
            .arg(frameSize.width())
            .arg(frameSize.height()));
  if (fps <= 0)
    return fail(common::translateMessage("animation", "1 秒の枚数は正の数でなければなりません"));
  if (format == AnimationFormat::Gif)
    return fail(common::translateMessage("animation", "GIF は動画の形式ではありません"));
  const AVCodec* codec = encoderFor(format);
  if (!codec) return fail(common::translateMessage("animation", encoderOf(format).missing));
  return openEncoder(codec, format, frameSize, fps) && openMuxer(encoderOf(format).muxer, fps) &&
         openFrame(pictureSize, frameSize, background);
}

bool VideoWriter::openEncoder(const AVCodec* codec, AnimationFormat format, QSize frameSize,
                              int fps) {
  encoder_.reset(ff().avcodec_alloc_context3(codec));
  if (!encoder_)
    return fail(common::translateMessage("animation", "符号化のためのメモリが足りません"));
  AVCodecContext& c = *encoder_;
  c.width = frameSize.width();
  c.height = frameSize.height();
  c.pix_fmt = AV_PIX_FMT_YUV420P;
  c.time_base = {1, fps};
  c.framerate = {fps, 1};
  c.sample_aspect_ratio = {1, 1};
  // A key frame every few seconds lets a player seek; the encoders' default of 12 frames costs a
  // whole picture's bits and time that often.
  c.gop_size = 4 * fps;
  tagColours(c);
  // The pictures are flat colours and sharp edges: constant quality, not a bit rate.
  c.bit_rate = 0;
  std::vector<std::pair<const char*, const char*>> options;
  if (format == AnimationFormat::WebM) {
    c.thread_count = 2;
    // The realtime deadline is more than ten times as fast as "good" on a board's pictures; at
    // speed 6 it makes smaller files than at 8 for about the same time.
    options = {{"deadline", "realtime"}, {"cpu-used", "6"}, {"row-mt", "1"}, {"crf", "24"}};
  } else {
    c.thread_count = 0;
    options = {{"preset", "veryfast"}, {"crf", "20"}, {"profile", "high"}};
  }
  for (const auto& [name, value] : options)
    if (const int code = ff().av_opt_set(c.priv_data, name, value, 0); code < 0)
      return fail(common::translateMessage("animation", "符号化器が設定 %1 を受け付けませんでした")
                      .arg(QLatin1String(name)),
                  code);
  if (format == AnimationFormat::Mp4) c.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (const int code = ff().avcodec_open2(&c, codec, nullptr); code < 0)
    return fail(common::translateMessage("animation", "動画の符号化器を始められませんでした"),
                code);
  return true;
}

bool VideoWriter::openMuxer(const char* name, int fps) {
  AVFormatContext* muxer = nullptr;
  if (const int code = ff().avformat_alloc_output_context2(&muxer, nullptr, name, nullptr);
      code < 0)
    return fail(
        common::translateMessage("animation", "%1 の多重化器がありません").arg(QLatin1String(name)),
        code);
  muxer_.reset(muxer);
  stream_ = ff().avformat_new_stream(muxer, nullptr);
  if (!stream_)
    return fail(
        common::translateMessage("animation", "動画のストリームのためのメモリが足りません"));
  if (const int code = ff().avcodec_parameters_from_context(stream_->codecpar, encoder_.get());
      code < 0)
    return fail(common::translateMessage("animation", "動画のストリームを記述できませんでした"),
                code);
  stream_->time_base = encoder_->time_base;
  stream_->avg_frame_rate = stream_->r_frame_rate = {fps, 1};
  if (!file_.open())
    return fail(common::translateMessage("animation", "ファイルを作れませんでした"));

  auto* buffer = static_cast<unsigned char*>(ff().av_malloc(kIoBuffer));
  if (!buffer)
    return fail(
        common::translateMessage("animation", "ファイルのバッファのためのメモリが足りません"));
  io_.reset(ff().avio_alloc_context(buffer, kIoBuffer, 1, &file_, nullptr, &writeBytes, &seekTo));
  if (!io_) {
    ff().av_free(buffer);
    return fail(
        common::translateMessage("animation", "ファイルのバッファのためのメモリが足りません"));
  }
  // The muxers go back to fill in sizes, durations and MP4's index.
  io_->seekable = file_.isSequential() ? 0 : AVIO_SEEKABLE_NORMAL;
  muxer->pb = io_.get();
  muxer->flags |= AVFMT_FLAG_CUSTOM_IO;
  AVDictionary* settings = nullptr;
  if (file_.isSequential() && std::strcmp(name, "mp4") == 0)
    ff().av_dict_set(&settings, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
  const int header = ff().avformat_write_header(muxer, &settings);
  ff().av_dict_free(&settings);
  if (header < 0)
    return fail(common::translateMessage("animation", "動画の見出しを書けませんでした"), header);
  return true;
}

bool VideoWriter::openFrame(QSize pictureSize, QSize frameSize, uint32_t background) {
  pictureSize_ = pictureSize;
  place_ = placeOf(pictureSize, frameSize);
  packet_.reset(ff().av_packet_alloc());
  frame_ = frameOf(frameSize);
  if (!packet_ || !frame_)
    return fail(common::translateMessage("animation", "1 枚の画面のためのメモリが足りません"));
  // swscale may write whole blocks of pixels, past the end of a row of another width: a picture
  // that leaves margins is converted apart and copied into place.
  if (place_.size() != frameSize && !(placed_ = frameOf(place_.size())))
    return fail(common::translateMessage("animation", "1 枚の画面のためのメモリが足りません"));
  // The margins are painted once: each picture covers the same place.
  fill(*frame_, background);
  return openScaler();
}

bool VideoWriter::openScaler() {
  // Averaging keeps a thin coloured line's colour where the frame has half the colour
  // resolution; an enlarged picture keeps sharper edges with bicubic.
  const int flags = place_.width() > pictureSize_.width() ? SWS_BICUBIC : SWS_AREA;
  // QImage's RGB32 is FFmpeg's RGB32: 0xAARRGGBB in the machine's byte order.
  scaler_.reset(ff().sws_getContext(pictureSize_.width(), pictureSize_.height(), AV_PIX_FMT_RGB32,
                                    place_.width(), place_.height(), AV_PIX_FMT_YUV420P, flags,
                                    nullptr, nullptr, nullptr));
  const int* bt709 = ff().sws_getCoefficients(SWS_CS_ITU709);
  // Full-range RGB in, limited-range BT.709 out, as the stream says.
  if (!scaler_ ||
      ff().sws_setColorspaceDetails(scaler_.get(), bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16) < 0)
    return fail(common::translateMessage("animation", "絵を動画用に変換できません"));
  return true;
}

bool VideoWriter::convert(const QImage& given) {
  // swscale would take an indexed picture as it is, a little faster, but turns its colour table
  // into BT.601 colours whatever it is told.
  const QImage picture =
      given.format() == QImage::Format_RGB32 ? given : given.convertToFormat(QImage::Format_RGB32);
  if (picture.isNull())
    return fail(common::translateMessage("animation", "1 枚の絵のためのメモリが足りません"));
  if (const int code = ff().av_frame_make_writable(frame_.get()); code < 0)
    return fail(common::translateMessage("animation", "1 枚の画面のためのメモリが足りません"),
                code);

  const uint8_t* source[4] = {picture.constBits(), nullptr, nullptr, nullptr};
  const int sourceStride[4] = {static_cast<int>(picture.bytesPerLine()), 0, 0, 0};
  AVFrame& target = placed_ ? *placed_ : *frame_;
  const int rows = ff().sws_scale(scaler_.get(), source, sourceStride, 0, picture.height(),
                                  target.data, target.linesize);
  if (rows != place_.height())
    return fail(common::translateMessage("animation", "絵を変換できませんでした"));
  if (placed_) {
    for (int plane = 0; plane < 3; ++plane) {
      const int shift = plane == 0 ? 0 : 1;
      uint8_t* corner = frame_->data[plane] +
                        ptrdiff_t{place_.y() >> shift} * frame_->linesize[plane] +
                        (place_.x() >> shift);
      ff().av_image_copy_plane(corner, frame_->linesize[plane], placed_->data[plane],
                               placed_->linesize[plane], place_.width() >> shift,
                               place_.height() >> shift);
    }
  }
  return true;
}

bool VideoWriter::encode(const AVFrame* frame) {
  if (const int code = ff().avcodec_send_frame(encoder_.get(), frame); code < 0)
    return fail(common::translateMessage("animation", "画面を符号化できませんでした"), code);
  for (;;) {
    const int code = ff().avcodec_receive_packet(encoder_.get(), packet_.get());
    if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return true;
    if (code < 0)
      return fail(common::translateMessage("animation", "画面を符号化できませんでした"), code);
    if (packet_->duration == 0) packet_->duration = 1;
    ff().av_packet_rescale_ts(packet_.get(), encoder_->time_base, stream_->time_base);
    packet_->stream_index = stream_->index;
    if (const int written = ff().av_interleaved_write_frame(muxer_.get(), packet_.get());
        written < 0)
      return fail(common::translateMessage("animation", "動画を書けませんでした"), written);
  }
}

bool VideoWriter::add(const QImage& picture, int frames) {
  if (broken_) return false;
  if (finished_) return fail(common::translateMessage("animation", "動画はもう書き終えています"));
  if (picture.size() != pictureSize_)
    return fail(common::translateMessage("animation", "%3x%4 の絵の動画に %1x%2 の絵が来ました")
                    .arg(picture.width())
                    .arg(picture.height())
                    .arg(pictureSize_.width())
                    .arg(pictureSize_.height()));
  if (frames < 1)
    return fail(
        common::translateMessage("animation", "絵は少なくとも 1 枚の画面で見せる必要があります"));
  if (!convert(picture)) return false;
  // A held picture is the same frame again: converted once, encoded as often as it is shown.
  for (int i = 0; i < frames; ++i) {
    frame_->pts = next_++;
    if (!encode(frame_.get())) return false;
  }
  return true;
}

bool VideoWriter::finish() {
  if (broken_) return false;
  if (finished_) return fail(common::translateMessage("animation", "動画はもう書き終えています"));
  finished_ = true;
  if (next_ == 0)
    return fail(common::translateMessage("animation", "動画には少なくとも 1 枚の絵が要ります"));
  if (!encode(nullptr)) return false;
  if (const int code = ff().av_write_trailer(muxer_.get()); code < 0)
    return fail(common::translateMessage("animation", "動画を書き終えられませんでした"), code);
  if (io_->error < 0)
    return fail(common::translateMessage("animation", "動画を書けませんでした"), io_->error);
  if (!file_.commit())
    return fail(common::translateMessage("animation", "動画を保存できませんでした"));
  return true;
}

}  // namespace

std::unique_ptr<FrameWriter> openVideo(const QString& path, AnimationFormat format,
                                       QSize pictureSize, QSize frameSize, int fps,
                                       uint32_t background, QString& error) {
  if (!ffmpeg(&error)) return nullptr;
  quietLibraries();
  auto writer = std::make_unique<VideoWriter>(path);
  if (!writer->open(format, pictureSize, frameSize, fps, background)) {
    error = writer->error();
    return nullptr;
  }
  error.clear();
  return writer;
}

bool canEncode(AnimationFormat format) {
  if (!ffmpeg()) return false;
  quietLibraries();
  return encoderFor(format) != nullptr;
}

}  // namespace animation
