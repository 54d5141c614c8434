// Public interface of sim/.
#pragma once

// Reaction codes (stand-in in sim_standin.cpp until the simulation lands).
struct Fgr3;
// The figure the current reaction comes from.
extern Fgr3* priv_OneLogRea_FromFgr;
struct oneLogRea {
  // Sends a reaction code by its range to the handlers of s_OneLogRea.
  static void x(int code);
  // The same for a non-zero code, remembering the figure it comes from.
  static void x(int code, Fgr3* figure);
};

struct t_Fgr;
#include "foundation/vec3.h"
// STAND-INS for the segment tests against a figure's cone and pyramid, until
// the segment and shape intersection lands: both answer 0 (no hit).
int Pere_FgrKonPlus(t_Fgr* fgr, mV3& a, mV3& b, int mode, float scale);
int Pere_FgrPiramid(t_Fgr* fgr, float scale, mV3& a, mV3& b);

// STAND-IN smoke spawner until the smoke figures land: makes no figure
// (null) and counts the calls.
t_Fgr* Game_AddFreeSmoke1(mV3 position, float dy, int lifeMs, float r, float g, float b,
                          float f36, float f37, float f38);
extern int SimStandIn_SmokeKlv;

// STAND-INS for the motion step's shares and the steering value, until the
// motion step lands.
extern float RootPSS_MotorPartFlo, RootPSS_VelocityPartFlo, RootPSS_GraviLenPart;
extern float RulSysRotNow;
// STAND-INS for the segment tests against figures: no hit (0).
int Otrez_PereFgrs(t_Fgr* fgr, mV3& a, mV3& b, int mode);
void Otrez_PereAnVrag(t_Fgr* fgr, mV3& a, mV3& b);

#include "sim/sim_shell_standin.h"
