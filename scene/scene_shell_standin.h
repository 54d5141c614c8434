// STAND-INS for the scene drawing's services and records that the shell
// calls and constructs, until the scene drawing lands.
#pragma once
#include "foundation/vec3.h"

// Per-frame light counters the game step clears.
extern int NowIn_masSvetik, NowIn_masLandSvetik;
// The dynamic light table, entry 0 the sun; entries 0..NowIn_masSvetik are in use.
struct t_Svet;
extern t_Svet masSvetik[301];
void masPointersFgrTeneKrugi_ZeroInit();

// STAND-IN particle pool: its per-frame step and its drawing only count the
// calls.
struct MultiSpr_ {
  int UpdateKlv = 0;
  int drawKlv = 0;
  void Update() { ++UpdateKlv; }
  void Draw() { ++drawKlv; }
};

// STAND-IN particle pools 0..7 (room for 500, 1000, 700, 1000, 500, 350, 350, 350).
struct Sbor_AllMultiSprSingle {
  MultiSpr_ Spr[8];
  static const int PoolKlv = 8;
  static const int kRoom[PoolKlv];
  mV3* mPool[PoolKlv];
  // Per pool: unit 0 picture group and index, unit 1 picture group and index.
  short mTex[PoolKlv][4];
  int On[PoolKlv];  // pool switched on
  // Frees every particle and switches all pools off.
  void ResetOnLoadNewLevel();
  Sbor_AllMultiSprSingle();
  ~Sbor_AllMultiSprSingle();
  Sbor_AllMultiSprSingle(const Sbor_AllMultiSprSingle&) = delete;
  Sbor_AllMultiSprSingle& operator=(const Sbor_AllMultiSprSingle&) = delete;
};
extern Sbor_AllMultiSprSingle MuS;

// STAND-INS of the level start: the light box and the trail lists.
void SveKvad_box_InitAfterArenaStart();
void masSnarBoomLand_Sbros();
void masJetSled_Sbros();
