#pragma once

#include <QSize>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "animation/FrameWriter.h"
#include "maze/Layout.h"
#include "maze/Method.h"
#include "maze/Puzzle.h"
#include "maze/Solver.h"
#include "pictures/Palette.h"

namespace animation {

// A run kept as an animation: the run the window would show for the method, number and options,
// replayed offscreen from its history, from the start pattern to the finished route. The steps are
// spread evenly over seconds x fps frames, and the last frame is held two seconds more.
struct AnimationRequest {
  const maze::Method* method = nullptr;
  maze::Layout layout;
  uint64_t number = 0;
  maze::PuzzleOptions puzzle;
  const maze::SolverKind* solver = nullptr;
  bool watchedSearch = false;
  bool thinWalls = false;
  pictures::Palette palette;
  double seconds = 10;
  int fps = 20;
  int pitch = 10;  // pixels a cell, as on the board
  // A video's frames; empty for the picture's size, made even.
  QSize frameSize;
  // The file's format; by its name's extension when not given.
  std::optional<AnimationFormat> format;

  static constexpr double kMaxSeconds = 600;
  static constexpr int kMaxFps = 60;
  static constexpr int kMaxPitch = 40;
  static constexpr int kHoldSeconds = 2;
  // A video's frames beyond this take the encoders minutes and gigabytes: a larger picture needs
  // a frame size to be scaled into.
  static constexpr int kMaxVideoSide = 8192;
  int frames() const;
};

// The format a file name's extension asks for, in any case.
std::optional<AnimationFormat> animationFormatOf(const QString& path);

// The step each of `frames` frames shows, counted from the start pattern (0) to the finished run
// (lastStep): the first and last frames show those two, the rest lie evenly between.
std::vector<int64_t> frameSteps(int64_t lastStep, int frames);

// Calls as the work goes on: 0 of the frames while the run is made, then each frame written.
using AnimationProgress = std::function<void(int done, int total)>;

// Writes the animation to path, whole or not at all: on failure or cancel nothing is left of it
// and a file already there stays as it was. Empty when written, "cancelled", or the reason.
QString writeAnimation(const QString& path, const AnimationRequest& request,
                       const std::atomic<bool>& cancel, const AnimationProgress& progress = {});

}  // namespace animation
