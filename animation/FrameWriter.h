#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

namespace animation {

// The files an animation is kept in, by the extension of their name (.gif, .webm, .mp4).
enum class AnimationFormat : uint8_t { Gif, WebM, Mp4 };

// Frames of one picture size in order, at a fixed rate, into a file that appears whole or not at
// all: finish() replaces an earlier file of that name only once every byte has been written, and
// a writer destroyed unfinished (cancelled, failed) leaves nothing and the earlier file as it was.
class FrameWriter {
 public:
  FrameWriter() = default;
  FrameWriter(const FrameWriter&) = delete;
  FrameWriter& operator=(const FrameWriter&) = delete;
  virtual ~FrameWriter() = default;

  // The next picture, shown for `frames` frame times (the held end is one picture shown for
  // many). Pictures are Format_Indexed8 with a colour table, or Format_RGB32, of the size the
  // writer was opened for. False, with the reason in error(), when it could not be written.
  virtual bool add(const QImage& picture, int frames) = 0;
  // Ends the file and puts it in place. False, with the reason in error(), on failure.
  virtual bool finish() = 0;
  virtual QString error() const = 0;
};

}  // namespace animation
