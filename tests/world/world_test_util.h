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

// Records the stand-in procedures reached while it lives.
class StandInTrace {
 public:
  StandInTrace() {
    StandIn_TraceClear();
    StandIn_TraceOn = 1;
  }
  ~StandInTrace() { StandIn_TraceOn = 0; }
  void Clear() { StandIn_TraceClear(); }
  int Count(const char* name) const {
    int k = 0;
    for (int i = 0; i < StandIn_TraceKlv; ++i) k += std::string(StandIn_Trace[i]) == name;
    return k;
  }
  // The names in call order, joined by single blanks.
  std::string Joined() const {
    std::string s;
    for (int i = 0; i < StandIn_TraceKlv; ++i) {
      if (i) s += ' ';
      s += StandIn_Trace[i];
    }
    return s;
  }
};
