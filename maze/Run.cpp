#include "maze/Run.h"

namespace maze {

Run::~Run() = default;

void Run::layOut(const Layout& layout) {
  // The generator's bookkeeping watches the old cells: it goes first.
  clear();
  layout_ = layout;
  grid_.reset(layout.cols(), layout.rows());
  cursor_ = goal_ = {};
  ends_ = {};
}

void Run::clear() {
  generator_.reset();
  braider_.reset();
  loops_ = false;
  opened_ = deadEndsBefore_ = 0;
  report_ = {};
  search_.reset();
  history_.clear();
  method_ = nullptr;
  phase_ = Phase::Idle;
  calls_ = 0;
  lastNote_ = searchNote_ = {};
  lastFigures_ = {};
  marks_.clear();
  generatedAt_ = -1;
  forgetSearch();
}

void Run::forgetSearch() {
  searchSteps_ = 0;
  searchFrom_ = -1;
  searchWatched_ = false;
}

bool Run::start(const Method& method, uint64_t number) {
  number_ = number;
  random_.pin(number);
  clear();
  method_ = &method;
  puzzle_ = nextPuzzle_;
  solver_ = nextSolver_;
  calls_ = 1;
  ++serial_;
  if (method.worksOn(layout_.shape())) generator_ = method.make(grid_, random_, layout_);
  if (generator_) generator_->setShown(animated_);
  if (!generator_ || !generator_->start()) {
    clear();
    calls_ = 1;
    return false;
  }
  phase_ = Phase::Generating;
  cursor_ = generator_->cursor();
  ends_ = corners();
  return true;
}

bool Run::step() {
  if (!history_.atEnd()) {
    redo();
    return true;
  }
  return advance();
}

bool Run::back() {
  if (!canBack()) return false;
  undo();
  return true;
}

void Run::home() {
  while (history_.position() > 0) undo();
}

void Run::end() {
  if (!canForward()) return;
  while (!history_.atEnd()) redo();
  // As an unanimated run would: a watched search under way also ends within this call.
  const bool animated = animated_;
  animated_ = false;
  while (phase_ != Phase::Idle && advance()) {
  }
  animated_ = animated;
}

void Run::solveFrom(Point start, Point goal) {
  search_.reset();
  forgetSearch();
  phase_ = Phase::Solving;
  cursor_ = start;
  goal_ = goal;
}

bool Run::advance() {
  if (phase_ == Phase::Idle) return false;
  const bool record = recording_ && method_;
  if (record) {
    history_.begin(state());
    grid_.watch(recorder_);
  }
  if (phase_ == Phase::Generating)
    generate(record);
  else if (phase_ == Phase::Braiding)
    braid(record);
  else
    searchStep();
  if (record) {
    grid_.unwatch(recorder_);
    history_.end(grid_.data(), grid_.size(), state());
  }
  ++calls_;
  return true;
}

void Run::generate(bool recorded) {
  // An unanimated run that nobody records takes the method's every step within this one: a
  // wall-extending run takes fifty million of them on 4095x4095.
  if (!animated_ && !recorded) {
    calls_ += generator_->finish() - 1;
    finishGeneration();
    return;
  }
  generator_->setShown(animated_);
  const bool done = generator_->step();
  if (recorded) {
    // The step being made shows as index calls_ once it is taken.
    const int8_t saying = generator_->note().saying;
    if (saying >= 0 && method_->explanation &&
        static_cast<size_t>(saying) < method_->explanation->sayings.size() &&
        method_->explanation->sayings[static_cast<size_t>(saying)].mark)
      marks_.push_back({calls_, saying});
  }
  if (done)
    finishGeneration();
  else
    cursor_ = generator_->cursor();
}

void Run::finishGeneration() {
  lastNote_ = generator_->note();
  lastFigures_ = generator_->figures();
  generatedAt_ = calls_;
  generator_.reset();
  if (puzzle_.braid > 0) {
    braider_ = makeBraider(grid_, layout_, method_->ends.inset, random_, puzzle_.braid);
    deadEndsBefore_ = braider_->deadEnds();
    if (braider_->target() > 0) {
      phase_ = Phase::Braiding;
      return;
    }
    braider_.reset();
  }
  placeEnds();
}

void Run::braid(bool recorded) {
  bool done = braider_->step();
  if (!animated_ && !recorded) {
    while (!done) {
      ++calls_;
      done = braider_->step();
    }
  }
  cursor_ = braider_->cursor();
  opened_ = braider_->opened();
  if (!done) return;
  loops_ = opened_ > 0;
  braider_.reset();
  placeEnds();
}

Ends Run::corners() const {
  if (layout_.shape() != Shape::Square) return {layout_.start(), layout_.goal()};
  return {method_->ends.start(grid_), method_->ends.goal(grid_)};
}

void Run::placeEnds() {
  ends_ = chooseEnds(grid_, layout_, method_->ends.inset, corners(), puzzle_, random_);
  cursor_ = ends_.start;
  goal_ = ends_.goal;
  phase_ = Phase::Solving;
}

// The search counts as one step of the run however many moves it is watched in.
void Run::searchStep() {
  if (searchSteps_++ == 0) searchFrom_ = stepIndex();
  search();
}

void Run::search() {
  if (search_ || (watchedSearch_ && animated_)) {
    searchWatched_ = true;
    if (!search_) search_ = makeSearch();
    const bool ended = search_->step();
    cursor_ = search_->cursor();
    if (!ended) return;
    searchNote_ = search_->note();
    report_ = search_->report();
    search_.reset();
  } else {
    const std::unique_ptr<Solver> whole = makeSearch();
    whole->solve();
    report_ = whole->report();
  }
  openDoors();
  phase_ = Phase::Idle;
}

// The square board's doors are cells of its border, opened like any other wall once the route
// is found: hole-digging leaves the ring outside its walls open, and a search let out there would
// walk round the maze. The other arrangements have no cells outside their rooms; their pictures
// leave the door's side open.
void Run::openDoors() {
  if (!puzzle_.openings || layout_.shape() != Shape::Square) return;
  for (const Point room : {ends_.start, ends_.goal})
    if (const auto door = squareDoorCell(layout_, method_->ends.inset, room))
      grid_.set(*door, Cell::Open);
}

// The solver the run was started with; by default a perfect maze's one route is found by the
// depth-first search as it always has been, and with loops the answer is a shortest route.
std::unique_ptr<Solver> Run::makeSearch() {
  if (solver_) return solver_->make(grid_, layout_, cursor_, goal_);
  return loops_ ? makeBreadthFirst(grid_, layout_, cursor_, goal_)
                : makeDepthFirst(grid_, layout_, cursor_, goal_);
}

void Run::setState(const RunState& s) {
  phase_ = s.phase;
  cursor_ = s.cursor;
  goal_ = s.goal;
}

void Run::redo() {
  const size_t next = history_.position();
  for (const History::Write& w : history_.writesOf(next)) grid_.set(size_t{w.index}, w.after);
  setState(history_.stateAfter(next));
  history_.moved(next + 1);
}

void Run::undo() {
  const size_t last = history_.position() - 1;
  const auto writes = history_.writesOf(last);
  for (auto w = writes.rbegin(); w != writes.rend(); ++w) grid_.set(size_t{w->index}, w->before);
  setState(history_.stateBefore(last));
  history_.moved(last);
}

}  // namespace maze
