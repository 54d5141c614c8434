// STAND-IN for the falling-block puzzle field that the shell constructs,
// until the puzzle lands.
#pragma once

struct zelpole1 {
  int W, H;
  int* mCell;     // W x H + 1
  int* mReserve;  // W x H + 1
  int* mRowBeg;   // H + 1
  int* mRowEnd;   // H + 1
  zelpole1(int width, int height, int unused);
  ~zelpole1();
  zelpole1(const zelpole1&) = delete;
  zelpole1& operator=(const zelpole1&) = delete;
};
extern zelpole1 ZelPole;
