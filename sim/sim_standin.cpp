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

// Stand-ins until the drive model and the motion step land.
#include "scene/terrain.h"
#include "sim/sim_shell_standin.h"

float RootPSS_MotorPartFlo = 0, RootPSS_VelocityPartFlo = 0, RootPSS_GraviLenPart = 0;
float RulSysRotNow = 0;

int Otrez_PereFgrs(t_Fgr*, mV3&, mV3&, int) { return 0; }
void Otrez_PereAnVrag(t_Fgr*, mV3&, mV3&) {}

void t_Car::PovorotGetZna(int, int, int, int, int) {}
void t_Car::TryToLimit1() {}
void t_Car::TryToLimit3() {}
void t_Car::TryToZeroStop(int) { nf[1] = 0; }
int t_Car::SpeedHotForMotor0() { return 0; }
int t_Car::SpeedHotForMotor2() { return 0; }
int t_Car::SpeedHotForMotor3() { return 0; }

// Stand-in: the terrain pieces only (no pad, trampolines or platforms).
int Land_Wld::OtrezY_PereAnBase(float& height, mV3 point, float reach) {
  if (reach < 0.0001f) reach = 0.1f;
  TDL_TempPos.set(point.x, point.y - reach, point.z);
  TDL_FavorPere.y = -99999;
  TDL_FavorSurfNom = 0;
  if (!OtrezY_Lands() || TDL_FavorPere.y > point.y) return 0;
  height = TDL_FavorPere.y;
  return 1;
}
