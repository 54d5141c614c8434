// STAND-INS for the scene drawing's services and records that the shell
// calls and constructs, until the scene drawing lands.
#pragma once
#include "foundation/vec3.h"

// Per-frame counters the game step clears.
extern int masPFgrAlfaTree_NowKlv, NowIn_masSvetik, NowIn_masLandSvetik;
// The dynamic light table, entry 0 the sun; entries 0..NowIn_masSvetik are in use.
struct t_Svet;
extern t_Svet masSvetik[301];
void masPFgrAlfaTree_Sort();
void masPointersFgrTeneKrugi_ZeroInit();
void masAlfaTreeGabarSortX_Init();
extern float masAlfaTreeGabarSortX[100], masAlfaTreeGabarSortX2[100];
void opt_ShadowPoly_InitInd();
// STAND-IN shadow polygons until the shadow table of the scene drawing lands:
// Add and UpdVerts only count the figures they are given.
struct t_Fgr;
struct ts_ShadowPoly {
  static void opt_ShadowPoly_Add(t_Fgr* fgr);
  static void opt_ShadowPoly_UpdVerts(t_Fgr* fgr);
};
extern int ShadowPolyStandIn_AddKlv, ShadowPolyStandIn_UpdKlv;
extern unsigned short opt_ShadowPolyInd[3001][12];
void VisKlvFgr_ResetOnStartKadr();
void ALLKlvFgr_ResetOnStartKadr();

// STAND-IN snow field.
struct typeObj_SnowField {
  float CellSize;
  int Side;
  int Klv;  // cells in use
  typeObj_SnowField();
  void init(float cellSize, int side);
};
extern typeObj_SnowField SnowField1;

// STAND-IN billboard basis with its prepared points.
struct t_Sprr1 {
  mV3 Right, Up, Look;
  mV3 mP[361];
  t_Sprr1() {}
};
extern t_Sprr1 Sprr1;

// STAND-IN particle pool: its per-frame step only counts the calls.
struct MultiSpr_ {
  int UpdateKlv = 0;
  void Update() { ++UpdateKlv; }
};

// STAND-IN particle pools 0..7 (room for 500, 1000, 700, 1000, 500, 350, 350, 350).
struct Sbor_AllMultiSprSingle {
  MultiSpr_ Spr[8];
  static const int PoolKlv = 8;
  static const int kRoom[PoolKlv];
  mV3* mPool[PoolKlv];
  Sbor_AllMultiSprSingle();
  ~Sbor_AllMultiSprSingle();
  Sbor_AllMultiSprSingle(const Sbor_AllMultiSprSingle&) = delete;
  Sbor_AllMultiSprSingle& operator=(const Sbor_AllMultiSprSingle&) = delete;
};
extern Sbor_AllMultiSprSingle MuS;

// STAND-IN grass, stone or bush patch.
struct typeGrassPivot {
  float* mData;  // null while empty
  typeGrassPivot() : mData(nullptr) {}
  ~typeGrassPivot() { delete[] mData; }
  typeGrassPivot(const typeGrassPivot&) = delete;
  typeGrassPivot& operator=(const typeGrassPivot&) = delete;
};
extern typeGrassPivot GrassPiv[181], GrassPiv2[251];

// STAND-IN model render order.
struct typeZakazRenderMVBO {
  void* Mdl;  // null = no model
  int ScaleE;
  typeZakazRenderMVBO() : Mdl(nullptr), ScaleE(1) {}
};
extern typeZakazRenderMVBO RS2_M0Z[851], RS2_M0ZAlf[426], RS2_M1Z[301], RS2_M1ZAlf[301],
    RS2_M2Z[201], RS2_M2ZAlf[201];
