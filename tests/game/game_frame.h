// One frame of the game mode for the tests that play a stage: ms milliseconds
// on the clock, the game's per-frame reset and step (drawing included), the
// window's messages dropped.
#pragma once
#include "app/modes.h"
#include "app/zormodes.h"
#include "foundation/clock.h"
#include "platform/platform.h"

inline void GameFrame(int ms) {
  gFrameTime = GFrameTime = ms;
  gMilli += static_cast<unsigned>(ms);
  Root_IPPI.NomChangeTo = -1;
  Root_IPPI._3_PreUpdate();
  ippi_zor1::Game_Step();
  for (plat::Msg m; plat::PeekMessage(&m, plat::PM_REMOVE);) {
  }
}
