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

#include "sim/car.h"
#include "sim/motion.h"
#include "sim/opora.h"
#include "sim/probe.h"
#include "sim/sim_standin.h"
#include "sim/sim_shell_standin.h"
