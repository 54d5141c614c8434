// Stand-ins for what the simulation's motion and support steps call and the
// touching and crash-reaction work builds.
#pragma once

struct t_Fgr;

// STAND-INS until the collision response lands.
struct FinCollisFaza {
  // Reaction of mover touching other; the stand-in answers 0 (none).
  static int MainRoot(t_Fgr* mover, t_Fgr* other);
};
// Test seam of the stand-in: called by MainRoot with both figures when set.
extern void (*FinCollisFaza_StandinHook)(t_Fgr* mover, t_Fgr* other);
// STAND-IN shot end: mode 0 silent, 1 with effects, 2 with a smoke column;
// frees the shot (n[0] and n[2] zero).
void _Root_FinC_SnarOff(t_Fgr* shot, int mode);
// STAND-IN: frees a shot that met the ground unarmed.
void Game_DestroyAnySnar_OnBadStart(t_Fgr* shot, int withEffect);
// STAND-IN smoke at a figure; does nothing.
void Game_AddSmoke1_(t_Fgr* source, int variant, float dy, int lifeMs);
// STAND-IN free smoke puff until the shots and crash reactions land; counts
// its calls.
#include "foundation/vec3.h"
void Game_AddFreeSmoke2(mV3 position, float dy, int lifeMs, float r, float g, float b, float f36,
                        float f37, float f38, float f39, int e1min, int e1max, int e2min,
                        int e2max);
extern int SimStandIn_FreeSmoke2Klv;
