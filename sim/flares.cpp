// Flares: bursts of an aura particle or of a flare-chain source.
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "scene/flare.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "world/world.h"

// Runs a flare figure's bursts, with n[50] choosing an aura particle or a flare chain. Both stay
// idle while n[51] is 0 and wait while the pause n[33] runs. FlareAura_TryOff is reached only
// during a burst, so n[31] measures burst time against n[30]. With n[29] = 2 there are three
// bursts with pauses of n[32] between them, then n[51] drops to 0 and n[52] reloads n[29]; -1
// repeats without end.
int FgrUpd_Sbor::FlareAura_TryOff(t_Fgr* f) {
  int* n = f->n;
  n[31] += gFrameTime;
  if (n[31] <= n[30]) return 0;
  if (n[29] == -1 || n[29] > 0) {
    if (n[29] > 0) --n[29];
    n[31] = 0;
    n[33] = n[32];
  } else {
    n[51] = 0;
    n[31] = 0;
    n[33] = 0;
    n[29] = n[52];
  }
  return 1;
}

void FgrUpd_Sbor::Aura1(t_Fgr* f) {
  int* n = f->n;
  if (n[51] <= 0) return;
  if (n[33] > 0) {
    n[33] -= gFrameTime;
    return;
  }
  if (n[28] <= 0) {
    n[28] = MuS_Proc::_CreateGet_Aura1(2, f->obb.pos, 0.1f, Rand2(0, 2), Rand2(0, 2));
    return;
  }
  if (FlareAura_TryOff(f) == 1) {
    MultiSpr_& pool = MuS.Spr[2];
    if (n[28] < pool.count && pool.p != nullptr) pool.p[n[28]].on = 0;
    n[28] = 0;
  }
}

void FgrUpd_Sbor::Flare1(t_Fgr* f) {
  int* n = f->n;
  if (n[51] <= 0) {
    Flare_Sbor::FlareChain_Fade1(f);
    return;
  }
  if (n[33] > 0) {
    Flare_Sbor::FlareChain_Fade1(f);
    n[33] -= gFrameTime;
    return;
  }
  Flare_Sbor::FlareChain_AnRise(f);
  Flare_Sbor::FlareChain_TryAdd(f);
  n[28] = 0;
  Add_SvetBall(f, 50, 0.8f, 0.8f, 0.8f);
  FlareAura_TryOff(f);
}

void FgrUpd_Sbor::FlareAura(t_Fgr* f) {
  if (f->n[50] <= 0)
    Aura1(f);
  else
    Flare1(f);
}
