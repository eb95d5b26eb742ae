#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <span>

#include "animation/FrameWriter.h"

namespace animation {

// A looping GIF of pictures of `size` at fps frames a second. Its one colour table is made from
// the sample pictures' colours (the board's looks, and for rooms drawn as shapes their blended
// edges); any other colour a picture brings is shown as the nearest of the table. Each frame holds
// only the rectangle that changed since the one before. nullptr, with the reason in error, when
// the file cannot be created.
std::unique_ptr<FrameWriter> openGif(const QString& path, QSize size, int fps,
                                     std::span<const QImage> samples, QString& error);

}  // namespace animation
