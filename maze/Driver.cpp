// The mode machine: every phase leaves the next mode behind it, so the driver keeps no state.
#include <algorithm>

#include "maze/Maze.h"

void TMaze::mzMake() {
  mzMakePhases();
  mzFlush();
}

void TMaze::mzMakePhases() {
  do {
    switch (mzMode) {
      case mmBouStart: mzBouInit(); break;
      case mmBouStep: mzBouStep(); break;
      case mmAnaStart: mzAnaInit(); break;
      case mmAnaStep: mzAnaStep(); break;
      case mmKabeStart: mzKabeInit(); break;
      case mmKabeStep: mzKabeStep(); break;
      case mmSolve: mzSolve(); break;
      default: Timer1->setEnabled(false); return;
    }
  } while (mzFast && mzMode != mmIdle);
}

void TMaze::clickStart(TMzMode start) {
  mzMode = start;
  Timer1->setEnabled(false);
  mzMake();
  // Started afresh, so the first step comes one whole interval after the click.
  Timer1->setEnabled(true);
}

void TMaze::ClickBou() { clickStart(mmBouStart); }
void TMaze::ClickAna() { clickStart(mmAnaStart); }
void TMaze::ClickKabe() { clickStart(mmKabeStart); }

void TMaze::mzSpeedChg(int position) {
  const int interval = mzSpeeds[static_cast<size_t>(std::clamp(position, 0, 30))];
  if (interval != 0) {
    Timer1->setInterval(interval);
    mzFast = false;
  } else {
    mzFast = true;
  }
}

void TMaze::mzResize(int width, int height) {
  Board.Width = width;
  Board.Height = height;
  mzLayout();
  mzMode = mmIdle;
  // The old cursor and goal may lie outside the new grid; nothing of the ended run is kept.
  mzX = mzY = mzGoalX = mzGoalY = 0;
}
