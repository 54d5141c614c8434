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
class mV3;
// STAND-INS for the segment tests against a figure's cone and pyramid, until
// the segment and shape intersection lands: both answer 0 (no hit).
int Pere_FgrKonPlus(t_Fgr* fgr, mV3& a, mV3& b, int mode, float scale);
int Pere_FgrPiramid(t_Fgr* fgr, float scale, mV3& a, mV3& b);

#include "sim/sim_shell_standin.h"
