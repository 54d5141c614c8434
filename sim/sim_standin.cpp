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

#include "scene/terrain.h"
#include "world/world.h"
// STAND-IN support probe until the simulation's probe lands: platforms, then
// the terrain pieces (no start pad, no trampolines).
int Land_Wld::OtrezY_PereAnBase(float& y, mV3 p, float dy) {
  if (dy < 0.0001f) dy = 0.1f;
  TDL_FavorTriug = TDL_FavorUnder = TDL_FavorSurfNom = TDL_FavorNomLand = 0;
  TDL_FavorPere.set(0, -99999, 0);
  TDL_TempPos.set(p.x, p.y - dy, p.z);
  for (int i = 0; Plato.fgr != nullptr && i <= Plato.capacity; ++i) {
    const t_Fgr& f = Plato.fgr[i];
    if (!f.isOK() || f.n[n_Fgr__Wrk] != wrk_Plato) continue;
    const float top = f.obb.pos.y;
    if (!Box0_PointInTop2D(p.x, p.z, &f.box) || !(top > TDL_TempPos.y)) continue;
    TDL_FavorNomLand = i;
    TDL_FavorUnder = -1;
    TDL_FavorTriug = 100;
    TDL_FavorSurfNom = 1;
    TDL_ResultPere.set(p.x, top, p.z);
    if (TDL_ResultPere.y > TDL_FavorPere.y) TDL_FavorPere = TDL_ResultPere;
  }
  Land_Wld::OtrezY_Lands();
  y = TDL_FavorPere.y;
  return TDL_FavorSurfNom;
}
