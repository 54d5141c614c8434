// Stand-ins for the scene drawing's per-frame services until it lands.
#pragma once

struct RenderSys2 {
    static void Sbros_NowIn();
    // Model-group binding (stand-in bodies in scene_mesh_standin.cpp).
    static void Bind_MGru(int group, int forceRAM);
    static void BindClear_MGru();
    static int bindUseVBO;  // 1 when the open binding uses buffer objects
};
extern int masPointersFgrTeneKrugi_NowKlv;

#include "foundation/vec3.h"
// STAND-IN particle creators until the particle pools land; the real ones
// take the pool MuS[pool]. Counts the pairs asked for.
struct MuS_Proc {
  // Ring burst of up to 90 particle pairs round pos in particle pool `pool`.
  static void _Create_KubSigFree(int pool, int count, mV3 pos, float speed, float sizeMin,
                                 float sizeMax, float r, float g, float b, float a);
};
extern int MuSStandIn_SigFreeKlv;
