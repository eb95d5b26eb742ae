#pragma once

// The maze's rules written out the slow, literal way, to run beside the run on the board from the
// same seed: whole-grid sweeps and scans, every write painted into the picture at once, every
// step in the order the rules give it, the driver a mode machine with two modes a method. Nothing
// here is shared with the program but the random source.

#include <cstdint>
#include <vector>

#include "maze/Random.h"
#include "tests/control/RecordingTimer.h"

// Cell values.
enum : int32_t { ceOpen = 0, ceWall = 1, ceGrowing = 2, ceRoute = 3 };

// What the next driver call runs.
enum TMzMode : int8_t {
  mmIdle = 0,
  mmBouStart = 1,
  mmBouStep = 2,
  mmAnaStart = 3,
  mmAnaStep = 4,
  mmKabeStart = 5,
  mmKabeStep = 7,
  mmSolve = 8,
};

// Paint colours of the kinds of cell.
struct TMzColors {
  uint32_t clWindow = 0xFFFFFFFF;
  uint32_t clWindowText = 0xFF000000;
  uint32_t clRed = 0xFFFF0000;
};

// The solver's trail: entries of four integers, grown 1000 at a time.
class TReferenceStack3 {
 public:
  // Re-seeds the random source, as every solve does.
  explicit TReferenceStack3(maze::Random& source);
  void push(int32_t x, int32_t y, int32_t dir, int32_t back);
  bool pop(int32_t& x, int32_t& y, int32_t& dir, int32_t& back);

  int32_t capacity = 0;
  int32_t count = 0;

 private:
  struct TEntry {
    int32_t x, y, dir, back;
  };
  std::vector<TEntry> items;
};

class TReferenceMaze {
 public:
  // Maze state, with its construction values.
  int32_t mzCols = 1;
  int32_t mzRows = 1;
  std::vector<int32_t> mzCells;  // empty: no storage
  int32_t mzOrgX = 0;
  int32_t mzOrgY = 0;
  int8_t mzMode = mmIdle;
  int32_t mzX = 0;
  int32_t mzY = 0;
  int32_t mzGoalX = 0;
  int32_t mzGoalY = 0;
  bool mzFast = false;

  // The board: its size, and its bitmap as plain pixels, row-major.
  int BoardWidth = 600;
  int BoardHeight = 375;
  int PictureWidth = 0;
  int PictureHeight = 0;
  std::vector<uint32_t> Picture;
  TMzColors Colors;

  maze::Random mzRng;
  RecordingTimer Timer1;

  void mzLayout();
  int32_t mzGet(int32_t x, int32_t y) const;
  void mzSet(int32_t x, int32_t y, int32_t v);
  void mzRandomPos();
  int32_t mzRandom(int32_t n) { return mzRng.next(n); }

  void mzBouInit();
  void mzBouStep();
  void mzAnaInit();
  void mzAnaStep();
  void mzKabeInit();
  void mzKabeStep();
  void mzSolve();

  void mzMake();
  void ClickBou() { click(mmBouStart); }
  void ClickAna() { click(mmAnaStart); }
  void ClickKabe() { click(mmKabeStart); }
  void speedChg(int position);
  // The window's resize: the layout on the new board, and the run ends, cursor and goal zero.
  void mzResize(int width, int height);

 private:
  void click(TMzMode start);
  void fillRect(int left, int top, int right, int bottom, uint32_t color);
  // Every cell of the grid reading `from` is set to `to`, column by column.
  void mzKabeSweep(int32_t from, int32_t to);
};
