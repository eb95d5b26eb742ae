#include "maze/Explainer.h"

namespace maze {

Explainer::Explainer() {
  // Its own steps are never stepped back, and every one is shown so that its methods keep the
  // state a watcher sees.
  mirror_.setRecording(false);
  mirror_.setAnimated(true);
}

void Explainer::clear() {
  mirror_.clear();
  serial_ = -1;
}

bool Explainer::restart(const Run& shown) {
  mirror_.layOut(shown.layout());
  mirror_.setPuzzle(shown.puzzle());
  mirror_.setSolver(shown.solver());
  serial_ = shown.serial();
  ++restarts_;
  return mirror_.start(*shown.method(), shown.number());
}

void Explainer::follow(const Run& shown) {
  if (!shown.hasRun()) {
    clear();
    return;
  }
  const int64_t target = shown.stepIndex();
  if (serial_ != shown.serial() || !mirror_.hasRun() || mirror_.stepIndex() > target) {
    if (!restart(shown)) {
      clear();
      return;
    }
  }
  // The shown run decides whether its search is watched when the search begins; once it has,
  // its history holds the search as it was made.
  mirror_.setWatchedSearch(shown.searchFrom() >= 0 ? shown.searchWatchedSoFar()
                                                   : shown.watchedSearch());
  while (mirror_.stepIndex() < target && mirror_.step()) {
  }
}

}  // namespace maze
