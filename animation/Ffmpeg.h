#pragma once

#include <QString>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace animation {

// Every FFmpeg function the video writer calls, each with the library it comes from.
#define MAZE_FFMPEG_FUNCTIONS(F)              \
  F(avutil, av_log_set_level)                 \
  F(avutil, av_strerror)                      \
  F(avutil, av_malloc)                        \
  F(avutil, av_free)                          \
  F(avutil, av_freep)                         \
  F(avutil, av_opt_set)                       \
  F(avutil, av_dict_set)                      \
  F(avutil, av_dict_free)                     \
  F(avutil, av_frame_alloc)                   \
  F(avutil, av_frame_free)                    \
  F(avutil, av_frame_get_buffer)              \
  F(avutil, av_frame_make_writable)           \
  F(avutil, av_image_copy_plane)              \
  F(avcodec, avcodec_find_encoder_by_name)    \
  F(avcodec, avcodec_alloc_context3)          \
  F(avcodec, avcodec_free_context)            \
  F(avcodec, avcodec_open2)                   \
  F(avcodec, avcodec_parameters_from_context) \
  F(avcodec, avcodec_send_frame)              \
  F(avcodec, avcodec_receive_packet)          \
  F(avcodec, av_packet_alloc)                 \
  F(avcodec, av_packet_free)                  \
  F(avcodec, av_packet_rescale_ts)            \
  F(avformat, avformat_alloc_output_context2) \
  F(avformat, avformat_free_context)          \
  F(avformat, avformat_new_stream)            \
  F(avformat, avformat_write_header)          \
  F(avformat, av_interleaved_write_frame)     \
  F(avformat, av_write_trailer)               \
  F(avformat, avio_alloc_context)             \
  F(avformat, avio_context_free)              \
  F(swscale, sws_getContext)                  \
  F(swscale, sws_freeContext)                 \
  F(swscale, sws_getCoefficients)             \
  F(swscale, sws_setColorspaceDetails)        \
  F(swscale, sws_scale)

// FFmpeg's functions, from its libraries as the first video loads them. Linked into the programs
// instead, those libraries and the hundred more of codecs they need would be loaded at every
// start: some 25 ms of every mazegen run and of the window's start, more than the whole run of
// the simplest methods on 4095x4095, for the few runs that write a video.
struct Ffmpeg {
#define MAZE_FFMPEG_SLOT(library, name) decltype(&::name) name = nullptr;
  MAZE_FFMPEG_FUNCTIONS(MAZE_FFMPEG_SLOT)
#undef MAZE_FFMPEG_SLOT
};

// The functions, the libraries loaded at the first call (of the versions the program was built
// with); nullptr where they cannot be, with why in error.
const Ffmpeg* ffmpeg(QString* error = nullptr);

}  // namespace animation
