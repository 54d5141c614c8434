// Cube pickups: plain cubes with their mutation, random, spring, universal
// and harvest cubes, and the falling star.
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "world/world.h"

void FgrUpd_Sbor::Kubik_Spring_SwapLock(t_Fgr* f) {
  if (f->n[n_Fgr__Wrk] != wrk_Kubik_Spring) return;
  if (f->n[30] == 1) {
    f->n[30] = 100;
    ZSrcMainKot_Zakaz(nullptr, f->obb.pos, 0, 17, 0, 0.85f, 0.95f);
  } else if (f->n[30] == 100) {
    f->n[30] = 1;
    ZSrcMainKot_Zakaz(nullptr, f->obb.pos, 0, 18, 0, 0.85f, 1.95f);
  }
}
