#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace animation_test {

// A video file decoded whole: its codec's name, its rate and every frame as Format_RGB32.
struct Video {
  std::string codec;
  double fps = 0;
  std::vector<QImage> frames;
};
std::optional<Video> readVideo(const QString& path);

}  // namespace animation_test
