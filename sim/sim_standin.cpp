// Stand-in until the simulation lands: the reaction-code dispatch.
#include "app/stacks.h"
#include "sim/sim.h"

Fgr3* priv_OneLogRea_FromFgr = nullptr;

// Stand-in: dispatch by range, as the simulation's own version does.
void oneLogRea::x(int code) {
  if (code == 0) return;
  if (code < 0)
    s_OneLogRea::CaseSborNegat(code);
  else if (code <= 99)
    s_OneLogRea::CaseSbor1_99(code);
  else if (code <= 999)
    s_OneLogRea::CaseSbor100_999(code);
  else if (code <= 1999)
    s_OneLogRea::CaseSbor1000_1999(code);
  else if (code <= 2999)
    s_OneLogRea::CaseSbor2000_2999(code);
  else if (code <= 3999)
    s_OneLogRea::CaseSbor3000_3999(code);
  else if (code <= 4999)
    s_OneLogRea::CaseSbor4000_4999(code);
}

// Stand-in: remembers the figure, then as oneLogRea::x(code).
void oneLogRea::x(int code, Fgr3* figure) {
  if (code == 0) return;
  priv_OneLogRea_FromFgr = figure;
  x(code);
}

#include "sim/sim_standin.h"
#include "world/fgr.h"

namespace {
void FreeShot(t_Fgr* f) {
  if (f == nullptr) return;
  f->n[n_Fgr_Status] = 0;
  f->n[n_Fgr_Active] = 0;
}
}  // namespace

// Stand-ins until the collision response and the crash reactions land.
void (*FinCollisFaza_StandinHook)(t_Fgr*, t_Fgr*) = nullptr;
int FinCollisFaza::MainRoot(t_Fgr* mover, t_Fgr* other) {
  if (FinCollisFaza_StandinHook != nullptr) FinCollisFaza_StandinHook(mover, other);
  return 0;
}
void _Root_FinC_SnarOff(t_Fgr* shot, int) { FreeShot(shot); }
void Game_DestroyAnySnar_OnBadStart(t_Fgr* shot, int) { FreeShot(shot); }
void Game_AddSmoke1_(t_Fgr*, int, float, int) {}

int SimStandIn_SmokeKlv = 0;

// Stand-in: no smoke figure yet.
t_Fgr* Game_AddFreeSmoke1(mV3, float, int, float, float, float, float, float, float) {
  ++SimStandIn_SmokeKlv;
  return nullptr;
}
