// Stand-ins for the scene drawing's per-frame services until it lands.
#pragma once

extern int masPointersFgrTeneKrugi_NowKlv;
// STAND-IN shadow-circle list of the ground light layer: only counted.
struct t_Fgr;
void masPointersFgrTeneKrugi_Add(t_Fgr* fgr);

// STAND-INS for the per-frame steps the game's world step calls, until the
// flare chain and the ground light layer land. Each only counts its calls.
struct Flare_Sbor {
  static void FlareChain_Reset();
  static void FlareChain_TryExe();
};
void SveKvad_box_UpdPos();
void PeregonSvetikTo_LandSvetik();
void PixBuf_RenderSveKvad();
extern int SceneStandin_FrameStepKlv;

#include "foundation/vec3.h"
struct t_Fgr;

// STAND-INS for the ground marks until the ground light layer lands.
// Jet-trail point under the player's craft; does nothing.
void masJetSled_AddElem(float x, float z, float red, float blue);
// Scorch mark on the ground at pos; does nothing.
void masSnarBoomLand_AddElem(mV3 pos);
