// STAND-IN for the puzzle field (see puzzle_shell_standin.h).
#include "puzzle/puzzle.h"

// Fills the row bounds from the raised sizes: with W 7, row 2 spans cells 14 to 20.
zelpole1::zelpole1(int width, int height, int)
    : W(width < 7 ? 7 : width), H(height < 11 ? 11 : height) {
  mCell = new int[W * H + 1]();
  mReserve = new int[W * H + 1]();
  mRowBeg = new int[H + 1]();
  mRowEnd = new int[H + 1]();
  for (int r = 0; r < H; ++r) {
    mRowBeg[r] = r * W;
    mRowEnd[r] = r * W + W - 1;
  }
}
// Copying is deleted, so each array has one owner here.
zelpole1::~zelpole1() {
  delete[] mCell;
  delete[] mReserve;
  delete[] mRowBeg;
  delete[] mRowEnd;
}
