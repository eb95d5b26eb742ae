#include "tests/animation/VideoReader.h"

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace animation_test {

namespace {

struct CloseInput {
  void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct FreeCodec {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FreeFrame {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct FreePacket {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FreeScaler {
  void operator()(SwsContext* c) const { sws_freeContext(c); }
};

// Decodes frames into the video as RGB32 pictures, converted as the stream's tags say.
class Decoder {
 public:
  Decoder(AVCodecContext* codec, Video& video) : codec_(codec), video_(video) {}

  // False when the decoder fails; nullptr flushes it.
  bool send(const AVPacket* packet) {
    if (avcodec_send_packet(codec_, packet) < 0) return false;
    for (;;) {
      const int code = avcodec_receive_frame(codec_, frame_.get());
      if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return true;
      if (code < 0 || !keep(*frame_)) return false;
    }
  }

 private:
  bool keep(const AVFrame& frame) {
    const auto format = static_cast<AVPixelFormat>(frame.format);
    scaler_.reset(sws_getCachedContext(scaler_.release(), frame.width, frame.height, format,
                                       frame.width, frame.height, AV_PIX_FMT_RGB32, SWS_BICUBIC,
                                       nullptr, nullptr, nullptr));
    if (!scaler_) return false;
    const int* coefficients = sws_getCoefficients(frame.colorspace);
    const int fullRange = frame.color_range == AVCOL_RANGE_JPEG ? 1 : 0;
    if (sws_setColorspaceDetails(scaler_.get(), coefficients, fullRange, coefficients, 1, 0,
                                 1 << 16, 1 << 16) < 0)
      return false;
    // swscale writes whole blocks of pixels: a row of a width that is not a multiple of them
    // runs past its end, which must still be the image's.
    QImage padded((frame.width + 31) & ~31, frame.height, QImage::Format_RGB32);
    if (padded.isNull()) return false;
    uint8_t* target[4] = {padded.bits(), nullptr, nullptr, nullptr};
    const int stride[4] = {static_cast<int>(padded.bytesPerLine()), 0, 0, 0};
    if (sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, target, stride) !=
        frame.height)
      return false;
    video_.frames.push_back(padded.copy(0, 0, frame.width, frame.height));
    return true;
  }

  AVCodecContext* codec_;
  Video& video_;
  std::unique_ptr<AVFrame, FreeFrame> frame_{av_frame_alloc()};
  std::unique_ptr<SwsContext, FreeScaler> scaler_;
};

}  // namespace

std::optional<Video> readVideo(const QString& path) {
  av_log_set_level(AV_LOG_QUIET);
  AVFormatContext* opened = nullptr;
  if (avformat_open_input(&opened, path.toUtf8().constData(), nullptr, nullptr) < 0)
    return std::nullopt;
  const std::unique_ptr<AVFormatContext, CloseInput> input(opened);
  if (avformat_find_stream_info(input.get(), nullptr) < 0) return std::nullopt;
  const AVCodec* codec = nullptr;
  const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (index < 0) return std::nullopt;
  const AVStream& stream = *input->streams[index];

  const std::unique_ptr<AVCodecContext, FreeCodec> context(avcodec_alloc_context3(codec));
  if (!context || avcodec_parameters_to_context(context.get(), stream.codecpar) < 0 ||
      avcodec_open2(context.get(), codec, nullptr) < 0)
    return std::nullopt;

  Video video;
  video.codec = avcodec_get_name(stream.codecpar->codec_id);
  const AVRational rate =
      stream.avg_frame_rate.num > 0 ? stream.avg_frame_rate : stream.r_frame_rate;
  video.fps = av_q2d(rate);

  Decoder decoder(context.get(), video);
  const std::unique_ptr<AVPacket, FreePacket> packet(av_packet_alloc());
  if (!packet) return std::nullopt;
  for (;;) {
    const int code = av_read_frame(input.get(), packet.get());
    if (code == AVERROR_EOF) break;
    if (code < 0) return std::nullopt;
    const bool decoded = packet->stream_index != index || decoder.send(packet.get());
    av_packet_unref(packet.get());
    if (!decoded) return std::nullopt;
  }
  if (!decoder.send(nullptr)) return std::nullopt;
  return video;
}

}  // namespace animation_test
