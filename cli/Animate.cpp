#include "cli/Animate.h"

#include <string>

#include "animation/Animation.h"
#include "cli/Console.h"

namespace cli {

int animate(const MazegenOptions& o, const maze::Layout& layout, uint64_t number) {
  animation::AnimationRequest request;
  request.method = o.method;
  request.layout = layout;
  request.number = number;
  request.puzzle = o.puzzle;
  request.solver = o.solver;
  request.watchedSearch = o.watchSearch;
  request.thinWalls = o.thinWalls;
  request.seconds = o.seconds;
  request.fps = o.fps;
  request.pitch = o.pitch;
  request.frameSize = QSize(o.frameWidth, o.frameHeight);
  QString error;
  {
    const InterruptCatcher catcher;
    ProgressBar bar("animating");
    error = animation::writeAnimation(o.animatePath, request, interrupted,
                                      [&bar](int done, int total) { bar.show(done, total); });
  }
  if (interrupted.load()) return endInterrupted();
  const std::string path = o.animatePath.toStdString();
  if (!error.isEmpty()) {
    say("cannot write " + path + ": " + error.toStdString());
    return 1;
  }
  say("wrote " + path + ": " + std::to_string(request.frames()) + " frames at " +
      std::to_string(request.fps) + " a second, the last held " +
      std::to_string(animation::AnimationRequest::kHoldSeconds) + " s");
  return 0;
}

}  // namespace cli
