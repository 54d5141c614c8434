// One frame of the game mode for the tests that play a stage: ms milliseconds
// on the clock, the game's per-frame reset and step (drawing included), the
// window's messages dropped.
#pragma once
#include "platform/platform.h"
#include "support/stage_frame.h"

inline void GameFrame(int ms) {
  stageframe::Step(ms);
  for (plat::Msg m; plat::PeekMessage(&m, plat::PM_REMOVE);) {
  }
}
