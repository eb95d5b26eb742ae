#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>

#include "animation/FrameWriter.h"

namespace animation {

// A WebM (VP9) or MP4 (H.264) video of pictures of pictureSize at fps frames a second. The
// frames are frameSize, which must be even both ways: a picture of another size is scaled to fit
// it, keeping its proportions, and centred on the background colour (0xAARRGGBB; a video has no
// alpha, so that is ignored). A picture shown for many frames is converted once and costs little
// more. nullptr, with the reason in error, when the sizes or rate will not do, the file cannot be
// created or the system's libraries have no encoder for the format.
std::unique_ptr<FrameWriter> openVideo(const QString& path, AnimationFormat format,
                                       QSize pictureSize, QSize frameSize, int fps,
                                       uint32_t background, QString& error);

// Whether the system's libraries can encode the format.
bool canEncode(AnimationFormat format);

}  // namespace animation
