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
// STAND-IN distance-sorted tree pass: nothing drawn.
void masPFgrAlfaTree_Draw();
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
  // STAND-INS: the basis and the circle points are not computed yet.
  void UpdMatrix() {}
  void UpdR360() {}
};
extern t_Sprr1 Sprr1;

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

// STAND-IN grass, stone or bush patch: the set-up and freeing of the cells,
// until the grass and stones work lands.
struct t_Fgr;
struct typeGrassPivot {
  int Kind;              // 0 empty, 1 stone patch, 2 bush patch
  float Half;            // half size
  float X0, Z0;          // grid corner
  float Step;            // cell size
  mV3 Pos;               // centre
  int CellKlv;           // Edge * Edge
  int Edge;              // cells a side, 3..300
  t_Fgr* Owner;          // not owned
  unsigned char* Cells;  // owned; one preset a cell, null while empty
  typeGrassPivot();
  ~typeGrassPivot() { Sbros(); }
  typeGrassPivot(const typeGrassPivot&) = delete;
  typeGrassPivot& operator=(const typeGrassPivot&) = delete;
  // Edge x edge zeroed cells round pos; 0 when the program total would pass
  // GlobKontrol_GrassByteKlv's limit, edge is outside 3..300, kind <= 0 or
  // memory runs out.
  int Init(int kind, int edge, const mV3& pos, float half);
  void Sbros();
  void UpdGabars(float half);
};
extern typeGrassPivot GrassPiv[181], GrassPiv2[251];
// Cells held by all patches (limit 2000112).
extern int GlobKontrol_GrassByteKlv;
// STAND-IN: fills a set-up patch with the layout of type 1 stones, 2 bushes;
// only notes the type in GrassPiv_InitCaseLast.
void GrassPiv_InitCase(typeGrassPivot* patch, int type);
extern int GrassPiv_InitCaseLast;
// STAND-IN: frees every patch before a stage starts.
void GrassPiv_ResetPreStartEtap();
// STAND-IN stone and bush pictures (group, index) of the stage.
extern int GrassKamni_Tex1G, GrassKamni_Tex1N, GrassKamni_Tex2G, GrassKamni_Tex2N;
extern int GrassKust_Tex1G, GrassKust_Tex1N, GrassKust_Tex2G, GrassKust_Tex2N;

// STAND-INS of the level start: the sky belt (only the arguments are kept),
// the shadow list, the light box, the tree and trail lists.
void Create_SkyBelt1(float radius, int segments, float r1, float g1, float b1, float r2, float g2,
                     float b2);
extern int SkyBelt1_CreateKlv;
void opt_ShadowPoly_BeforeAdd();
void SveKvad_box_InitAfterArenaStart();
void masPFgrAlfaTree_ZeroInit();
void masSnarBoomLand_Sbros();
void masJetSled_Sbros();
// STAND-IN queue of the sorted pass of trees (200; only counted).
void masPFgrAlfaTree_Add(t_Fgr* fgr);

// STAND-IN editor visibility counters, one per show switch 2501..2530.
extern int VisKlv_Wall, VisKlv_Stolb, VisKlv_Gabar, VisKlv_Sfer, VisKlv_Dekor, VisKlv_Smoke,
    VisKlv_Pushka, VisKlv_i1_other, VisKlv_i1m1, VisKlv_zps1, VisKlv_Zon, VisKlv_Plato,
    VisKlv_KustLug, VisKlv_HolmOther, VisKlv_Kubik, VisKlv_KubikRnd, VisKlv_KubOther,
    VisKlv_FTarget, VisKlv_FPoint, VisKlv_FishOther, VisKlv_Vrag1, VisKlv_WarFly, VisKlv_zps2,
    VisKlv_SKursor, VisKlv_AGMetka, VisKlv_HelpLines, VisKlv_MonolitZ, VisKlv_OnlySelHelpLines,
    VisKlv_OnlyLinkLines, VisKlv_HeroLand;

extern typeGrassPivot GrassPiv[181], GrassPiv2[251];
