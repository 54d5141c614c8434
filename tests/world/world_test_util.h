// Helpers of the world tests: live figures and the resident mode.
#pragma once
#include "app/modes.h"
#include "foundation/switches.h"
#include "world/world.h"

// A cleared, live, active figure of the given kind at p.
inline void MakeLive(t_Fgr& f, int kind, const mV3& p = mV3(0, 0, 0)) {
  f.ClearAll();
  f.n[n_Fgr_Status] = 1;
  f.n[n_Fgr_Active] = 1;
  f.n[n_Fgr__Wrk] = kind;
  f.SetPos(p);
}

// Makes the level editor (or the game) the resident mode for a scope.
class ResidentMode {
 public:
  explicit ResidentMode(int editor) : old_(org2n[org2::AktivIPPI]) {
    org2n[org2::AktivIPPI] = editor ? ippi_Edit1 : ippi_Game;
  }
  ~ResidentMode() { org2n[org2::AktivIPPI] = old_; }

 private:
  int old_;
};

#include <string>

