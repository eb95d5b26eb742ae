/*
 * Gathers the options, the layout and the number into one request, has the animation written from
 * it, and turns the error text that comes back into an exit status: 0 when it is empty, 1
 * otherwise, with a line said either way.
 */
#include "cli/Animate.h"

#include <string>

#include "animation/Animation.h"
#include "cli/Console.h"
#include "common/Language.h"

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
  request.format = animationFormatOf(o);
  QString error;
  {
    // The block ends the bar before anything is said: its destructor clears the terminal's line,
    // so the message below starts on an empty one.
    ProgressBar bar(QT_TRANSLATE_NOOP("mazegen", "animating"));
    error = animation::writeAnimation(o.animatePath, request, neverCancelled,
                                      [&bar](int done, int total) { bar.show(done, total); });
  }
  if (!error.isEmpty()) {
    say(common::translate("mazegen", "cannot write %1: %2").arg(o.animatePath, error));
    return 1;
  }
  say(common::translate("mazegen", "wrote %1: %2 frames at %3 a second, the last held %4 s")
          .arg(o.animatePath, QString::number(request.frames()), QString::number(request.fps),
               QString::number(animation::AnimationRequest::kHoldSeconds)));
  return 0;
}

}  // namespace cli
