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

// STAND-IN particle pools 0..7 (room for 500, 1000, 700, 1000, 500, 350, 350, 350).
struct Sbor_AllMultiSprSingle {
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


// STAND-IN per-kind drawings and render orders, until the scene drawing
// issues build them kind by kind; each only notes its call in the world's
// stand-in trace (StandIn_Note).
struct FgrDraw_Sbor {
  static void Smoke1(t_Fgr* fgr);
  static void Pr1(t_Fgr* fgr);
  static void Pr2(t_Fgr* fgr);
  static void OnlyDekor(t_Fgr* fgr);
  static void DekorFly(t_Fgr* fgr);
  static void WarFly(t_Fgr* fgr);
  static void WarBall(t_Fgr* fgr);
  static void GromBallSpr(t_Fgr* fgr);
  static void GromBall(t_Fgr* fgr);
  static void WayWFly(t_Fgr* fgr);
  static void DrawPlayer2(t_Fgr* fgr);
  static void Snar1_LandSvet(t_Fgr* fgr);
  static void Snar1(t_Fgr* fgr);
  static void Bomb1_LandSvet(t_Fgr* fgr);
  static void Bomb1(t_Fgr* fgr);
  static void PowerSnar_LandSvet(t_Fgr* fgr);
  static void PowerSnar(t_Fgr* fgr);
  static void SnarV1_LandSvet(t_Fgr* fgr);
  static void SnarVrag1(t_Fgr* fgr);
  static void LZonX(t_Fgr* fgr);
  static void Vrag1(t_Fgr* fgr);
  static void EnemySpawner(t_Fgr* fgr);
  static void VragPushka(t_Fgr* fgr);
  static void AnSpawner(t_Fgr* fgr);
  static void Kubik(t_Fgr* fgr);
  static void Kubik_Rnd(t_Fgr* fgr);
  static void Kubik_Spring(t_Fgr* fgr);
  static void Kubik_UniK(t_Fgr* fgr);
  static void Kubik_Harvi(t_Fgr* fgr);
  static void Patrons(t_Fgr* fgr);
  static void Medals(t_Fgr* fgr);
  static void Stolb1(t_Fgr* fgr);
  static void WallOBB(t_Fgr* fgr);
  static void Sfer1(t_Fgr* fgr);
  static void Konus1(t_Fgr* fgr);
  static void Plato1(t_Fgr* fgr);
  static void TelePort(t_Fgr* fgr);
  static void GabarNorm(t_Fgr* fgr);
  static void GabarMini(t_Fgr* fgr);
  static void GabarKlin(t_Fgr* fgr);
  static void GabarBriket(t_Fgr* fgr);
  static void GabarBolt(t_Fgr* fgr);
  static void GabarStop(t_Fgr* fgr);
  static void StaRace1(t_Fgr* fgr);
  static void LapGate(t_Fgr* fgr);
  static void Trampa(t_Fgr* fgr);
  static void KustLug(t_Fgr* fgr);
  static void Sektor(t_Fgr* fgr);
  static void FishTarget(t_Fgr* fgr);
  static void FishPoint(t_Fgr* fgr);
  static void FlareAuraFigura(t_Fgr* fgr);
  static void UniPoly_OnlyDekorMesh(t_Fgr* fgr);
  static void UniPoly_VragPushka(t_Fgr* fgr);
  static void Stolb1_Poly(t_Fgr* fgr);
  static void WallOBB_Poly(t_Fgr* fgr);
  static void UniPoly_MainMesh(t_Fgr* fgr);
  static void Plato1_Poly(t_Fgr* fgr);
  static void UniPoly_GabarNormBak(t_Fgr* fgr);
  static void UniPoly_KlinGoriz(t_Fgr* fgr);
  static void Trampa_Poly(t_Fgr* fgr);
  static void Stolb1_Parent(t_Fgr* fgr, t_Fgr* parent);
  static void DrawLinksForEdit(t_Fgr* fgr, int mode);
  static void _SpeZone(const mV3& centre, float half, float dy);
  // 0 near the camera (full mesh), else a coarser step; the stand-in answers
  // FgrDraw_Standin_MeshLOD.
  static int Kubik_GetMeshLOD(t_Fgr* fgr);
  // STAND-INS of the shared drawing helpers until the scene pass lands:
  // lights off; both texture layers off, then picture (n[92], n[93]) on
  // unit 0 and (n[94], n[95]) on unit 1; both layers off.
  static void SvetStd(t_Fgr* fgr);
  static void TexStd1_MixPush(t_Fgr* fgr, int mode1, int mode2);
  static void TexStd1_MixPop();
};
extern int FgrDraw_Standin_MeshLOD;
struct FgrDraw_SborZkz {
  static void OnlyDekor_ZakazVBO(t_Fgr* fgr);
  static void DekorFly_ZakVBO(t_Fgr* fgr);
  static void Bomb1_ZakVBO(t_Fgr* fgr);
  static void SnarVrag1_ZakVBO(t_Fgr* fgr);
  static void Kubik_VBO(t_Fgr* fgr);
  static void Kubik_Rnd_VBO(t_Fgr* fgr);
};

// STAND-IN model render order.
struct typeZakazRenderMVBO {
  void* Mdl;  // null = no model
  int ScaleE;
  typeZakazRenderMVBO() : Mdl(nullptr), ScaleE(1) {}
};
extern typeZakazRenderMVBO RS2_M0Z[851], RS2_M0ZAlf[426], RS2_M1Z[301], RS2_M1ZAlf[301],
    RS2_M2Z[201], RS2_M2ZAlf[201];
