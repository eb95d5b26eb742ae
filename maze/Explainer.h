#pragma once

#include <cstdint>

#include "maze/Explain.h"
#include "maze/Run.h"

namespace maze {

// What the explanation beside the board reads of a run: the note and the figures of the step the
// board shows. A run keeps its method's state only at its newest step, and a learner steps back;
// so the explainer keeps a run of its own, started as the shown one was and taken up to the
// shown step, made again from its start pattern when the shown run went back past it. Going
// forward, which is what a watched run does, costs one step of that run per step.
class Explainer {
 public:
  Explainer();

  // Brings its run to the step the shown one stands at; nothing when the shown run has none.
  void follow(const Run& shown);
  // Forgets the run followed, giving its memory back.
  void clear();

  bool following() const { return mirror_.hasRun(); }
  // Where the followed run stood: its phase after the shown step, and what the step did.
  Phase phase() const { return mirror_.phase(); }
  StepNote note() const { return mirror_.note(); }
  Figures figures() const { return mirror_.figures(); }
  StepNote searchNote() const { return mirror_.searchNote(); }
  SolveReport searchReport() const { return mirror_.solveReport(); }
  // Whether the shown step is the search's (a move of it, or the whole of it).
  bool searching() const {
    return mirror_.searchFrom() >= 0 && mirror_.stepIndex() > mirror_.searchFrom();
  }
  // Whether the shown step is the method's own, its start pattern included.
  bool generating() const {
    return mirror_.generatedAt() < 0 || mirror_.stepIndex() <= mirror_.generatedAt();
  }
  // Made again from the start pattern since it was built: for the tests of its cost.
  int64_t restarts() const { return restarts_; }

 private:
  bool restart(const Run& shown);

  Run mirror_;
  int64_t serial_ = -1;
  int64_t restarts_ = 0;
};

}  // namespace maze
