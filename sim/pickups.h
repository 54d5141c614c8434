// Small effects shared by the pickups (cubes, medals, ammunition) and blocks.
#pragma once
#include "foundation/switches.h"
#include "scene/particles.h"
#include "scene/scenery.h"
#include "sound/sound.h"
#include "world/fgr.h"

namespace pickup {

// A sound on the cube chain: channel 0, group 0, gain 0.8, pitch 1.
inline void Chain(int index) { ZSrcChain_Zakaz(0, 0, index, 0.8f, 1.0f); }
// A ring of org2n[entry] sparks round the figure.
inline void Signal(t_Fgr* f, int entry) { MuS_Proc::_Create_KubSignal(1, f, org2n[entry]); }
// Taken or destroyed: inactive, one life used (the slot is freed at none).
inline void LifeStep(t_Fgr* f) {
  f->n[n_Fgr_Active] = 0;
  if (f->n[42] > 0) --f->n[42];
  else f->n[n_Fgr_Status] = 0;
}

}  // namespace pickup
