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

// Stand-ins: no cone or pyramid is ever hit.
int Pere_FgrKonPlus(t_Fgr*, mV3&, mV3&, int, float) { return 0; }
int Pere_FgrPiramid(t_Fgr*, float, mV3&, mV3&) { return 0; }

int SimStandIn_SmokeKlv = 0;

// Stand-in: no smoke figure yet.
t_Fgr* Game_AddFreeSmoke1(mV3, float, int, float, float, float, float, float, float) {
  ++SimStandIn_SmokeKlv;
  return nullptr;
}

// STAND-IN steering value (see sim.h).
float RulSysRotNow = 0;
