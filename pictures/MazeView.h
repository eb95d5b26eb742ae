#pragma once

#include <cstdint>

#include "maze/Grid.h"
#include "maze/Method.h"
#include "maze/Run.h"
#include "pictures/Palette.h"

namespace pictures {

// What a picture of a maze is drawn from: its grid, read only; the method that made it and its
// number, for captions and names; the colours; the arrangement its rooms are laid out in; and
// whether walls are drawn as thin lines between the rooms rather than as cells (always, for any
// arrangement but the square one).
struct MazeView {
  const maze::Grid* grid = nullptr;
  const maze::Method* method = nullptr;  // nullptr: no run on the grid
  uint64_t number = 0;
  Palette palette;
  maze::Layout layout;
  bool thinWalls = false;
  // Where the route runs, marked S and G where the maze maker chose the ends or asked for doors;
  // the doors' sides left open.
  maze::Ends ends;
  bool marksEnds = false;
  bool openings = false;

  static MazeView of(const maze::Run& run, const Palette& palette = {}) {
    MazeView view;
    view.grid = &run.grid();
    view.method = run.method();
    view.number = run.number();
    view.palette = palette;
    view.layout = run.layout();
    // Only a finished maze has its ends: before, the marks would sit on a half-made maze.
    const bool placed = run.hasRun() && (run.finished() || run.phase() == maze::Phase::Solving);
    const maze::PuzzleOptions& puzzle = run.puzzle();
    view.ends = run.ends();
    view.openings = placed && puzzle.openings;
    view.marksEnds = placed && (puzzle.openings || puzzle.ends != maze::EndsChoice::Corners);
    return view;
  }
  // A grid with no run on it, laid out as given.
  static MazeView ofGrid(const maze::Grid* grid, const maze::Layout& layout,
                         const Palette& palette = {}, bool thinWalls = false) {
    MazeView view;
    view.grid = grid;
    view.palette = palette;
    view.layout = layout;
    view.thinWalls = thinWalls;
    return view;
  }
  // Rooms as shapes and walls as lines rather than cells.
  bool drawsRooms() const { return thinWalls || layout.shape() != maze::Shape::Square; }
  const maze::Grid& cells() const { return *grid; }
  int32_t cols() const { return grid->cols(); }
  int32_t rows() const { return grid->rows(); }
};

}  // namespace pictures
