// Stand-ins for the scene drawing's per-frame services until it lands.
#pragma once

extern int masPointersFgrTeneKrugi_NowKlv;
// STAND-IN shadow-circle list of the ground light layer: only counted.
struct t_Fgr;
void masPointersFgrTeneKrugi_Add(t_Fgr* fgr);

#include "foundation/vec3.h"
// STAND-IN particle creators until the particle pools land; the real ones
// take the pool MuS[pool]. Counts the pairs asked for.
struct MuS_Proc {
  // Ring burst of up to 90 particle pairs round pos in particle pool `pool`.
  static void _Create_KubSigFree(int pool, int count, mV3 pos, float speed, float sizeMin,
                                 float sizeMax, float r, float g, float b, float a);
};
extern int MuSStandIn_SigFreeKlv;
