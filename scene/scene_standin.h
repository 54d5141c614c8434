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

// STAND-INS for the particle pools and the ground marks until the particle
// pools and effects land; the real ones take the pool MuS[pool].
// Jet-trail point under the player's craft; does nothing.
void masJetSled_AddElem(float x, float z, float red, float blue);
// Scorch mark on the ground at pos; only counted.
extern int MuSStandIn_BoomLandKlv;
void masSnarBoomLand_AddElem(mV3 pos);
struct MuS_Proc {
  // Ring of `count` sparks around the figure in particle pool `pool`; does nothing.
  static void _Create_KubSignal(int pool, t_Fgr* fgr, int count);
  // Ring burst of up to 90 particle pairs round pos in particle pool `pool`;
  // counts the pairs asked for.
  static void _Create_KubSigFree(int pool, int count, mV3 pos, float speed, float sizeMin,
                                 float sizeMax, float r, float g, float b, float a);
  // Explosion of `rays` rays at pos along dir; counts its calls.
  static void _Create_Boom1(int pool, mV3 pos, mV3 dir, int rays);
  // Explosion burst along dir; counts the particles asked for.
  static void _Create_BoomExplsn(int pool, mV3 pos, mV3 dir, int count, float sizeMin,
                                 float sizeMax, float speed, int withCentre);
  // One flash particle; counts its calls and answers its number.
  static int _Create_Flash(int pool, mV3 pos, int cellXmin, int cellXmax, int cellYmin,
                           int cellYmax, float r, float g, float b, float a, float size);
  // One smoke particle; counts its calls.
  static void _Create_Smoke(int pool, mV3 pos, mV3 vel, float f1, float f2, float f3, int stage,
                            float f4, float f5, float f6, float f7, float r, float g, float b,
                            float a);
  // One burst particle; counts its calls.
  static void _Create_ExplosFrom16(int pool, mV3 pos, float size, int cellY, float r, float g,
                                   float b, float a);
  // STAND-INS until the particle pools land: one-frame aura particles; each
  // counts its calls per pool and answers 0 (no particle).
  static int _Create_Aura1_OneFrame(int pool, mV3 pos, float size, int cellX, int cellY);
  static int _Create_Aura1_OneFrame_(int pool, mV3 pos, float size, int cell, int kind, float r,
                                     float g, float b, float a);
  // STAND-IN until the particle pools land: one snow flake in pool `pool`;
  // counts the flakes and keeps the last one's pool, position and colour.
  static void _Create_Snow1(int pool, mV3 pos, float speed, float sizeMin, float sizeMax, float r,
                            float g, float b, float a);
};
extern int MuSStandIn_SnowKlv, MuSStandIn_SnowPool;
extern mV3 MuSStandIn_SnowPos;
extern float MuSStandIn_SnowClr[4];
extern int MuSStandIn_AuraKlv[8];

// STAND-IN until the particle settings land: applying the reduced-sparks
// option only counts the calls.
void SetKubs_PoorSparks();
extern int SceneStandin_PoorSparksKlv;

extern int MuSStandIn_SigFreeKlv, MuSStandIn_Boom1Klv, MuSStandIn_BoomExplsnKlv,
    MuSStandIn_ExplosFrom16Klv, MuSStandIn_FlashKlv, MuSStandIn_SmokeKlv;
// Last smoke particle's colour (test seam of the stand-in).
extern float MuSStandIn_SmokeClr[4];

// STAND-INS for the ground light layer's dynamic light table until it lands:
// up to 300 entries per frame in SvetStandIn_Tab, SvetStandIn_Klv used; the
// camera-box test is left out.
struct t_Svet;
t_Svet* GetSvetikPro(int noTest, mV3 pos, float range);
void Add_SvetBallPos(mV3 pos, int radius, float dr, float dg, float db, float sr, float sg,
                     float sb);
extern int SvetStandIn_Klv;
