#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <vector>

namespace animation_test {

// A GIF file decoded whole: every frame as it is shown, drawn over the ones before it, in
// Format_RGB32; each frame's delay in hundredths of a second; whether it loops.
struct Gif {
  std::vector<QImage> frames;
  std::vector<int> delays;
  bool loops = false;
  int colours = 0;  // in its global table
};
std::optional<Gif> readGif(const QString& path);

}  // namespace animation_test
