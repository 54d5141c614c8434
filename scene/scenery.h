// Scenery of a stage: sky, snow, the shared draw-time animators, the sprite
// rose, stone and bush patches, the sorted tree pass and the shadow polygons.
#pragma once
#include "foundation/anim.h"
#include "foundation/vec3.h"

struct t_Fgr;
class CCamera;

// ---- Sky -------------------------------------------------------------------
const int SkyBelt_VertMax = 200;
extern float SkyBeltFV[SkyBelt_VertMax][3];
extern float SkyBeltFC[SkyBelt_VertMax][3];
extern int SkyBelt_KlvVertex;
// Three colour bands round the origin as one quad strip; segments above 32
// become 32 (and below 1 become 1).
void Create_SkyBelt1(float radius, int segments, float r1, float g1, float b1, float r2, float g2,
                     float b2);
void Draw_SkyBelt1(int withColours);

struct SkyDekorSbor {
  static void Fon_Draw(mV3 eye);
  static void Fon_CloudKup1(int blend);
  // The dome offsets (a, b, c, d) of a scroll case (0 for unknown cases).
  static void CloudScroll(int scrollCase, float out[4]);
  // The five cloud scroll values, created on first use.
  static t_FintFloat& CloudFint(int i);
};

// ---- Snow ------------------------------------------------------------------
struct type_SnowFieldYch {
  int Wait1, Wait2;  // ms to the next flake of each layer
  float X, Z;        // offset from the hero
};
const int typeObj_SnowField_ychLast = 100;
struct typeObj_SnowField {
  type_SnowFieldYch Ych[typeObj_SnowField_ychLast + 1];
  float HalfCell;
  float Side;    // side of the field
  int PerSide;   // cells per side
  typeObj_SnowField();
  void init(float cellSize, int perSide);
  // The same layout with every cell's waits drawn again, for a stage start;
  // nothing before the first init.
  void restart();
  // Cells laid out: min(PerSide squared, 101).
  int Klv() const;
};
extern typeObj_SnowField SnowField1;
void Snow_LastInKadrProc();
void Snow_CrNewS(float dx, float dz, int kind);
// The look-ahead shift of the last emission.
extern float Snow_ShiftX, Snow_ShiftZ;

// ---- Animators -------------------------------------------------------------
extern t_FintFloat TorusRotate1, TorusRotate2, torusTex1_ScrolX;
extern t_FintFloat KubFog_ClrPuls1, KubFog_ClrPuls2, KubFog_ClrPuls3, KubFog_Near, KubFog_ToFar;
extern t_FintFloat GabarKlin_Fint1, Gabar_BrikUp1, Gabar_BrikR1, PatronsFintSw1, PatronsFint1,
    PatronsFint2, PatronsFintSc, MedsFintAlf, Dekor_UpDn1, Dekor_UpDn2, Dekor_Sc1, Dekor_Sc2,
    MedCore_Sc1, Snar1_VertFint, KubUnik_StarClrPuls1, KubUnik_StarClrPuls2;
extern mV3 GlobPriv_WarBallOrbit1;
extern int PatronsFintSc_Spe1, PatronsFintSc_Spe2;
extern int GlobBluMed_WaitRot;
extern float GlobBluMed_YUg;
extern int GlobMed_WaitEnvi, GlobMed_FlagEnvi;
// The medal turns and look switches back to their start, for a stage start.
void SceneAnimators_Reset();
void OneTimeInFrame_UpdFintWarBallFire();
void UpdateFintsForFgrDraw();

// ---- Sprite rose -----------------------------------------------------------
extern float Sprr1COS[361], Sprr1SIN[361];
void Sprr1FillCosSin();
struct t_Sprr1 {
  float M[16];          // model-view matrix, column-major
  mV3 Right, Up, Look;  // its rows
  mV3 mP[361];          // world directions of the screen-plane degrees 0..360
  t_Sprr1();
  void UpdMatrix();
  mV3 MultV(mV3 p) const;
  void UpdR360();
};
extern t_Sprr1 Sprr1;
void DrawRoseR360();

// ---- Stones and bushes -----------------------------------------------------
struct typeGrassPivot {
  int Kind;              // 0 empty, 1 stone patch, 2 bush patch
  float Half;            // half size
  float X0, Z0;          // grid corner
  float Step;            // cell size
  mV3 Pos;               // centre; y the base height
  int CellKlv;           // Edge * Edge
  int Edge;              // cells a side, 3..300
  t_Fgr* Owner;          // not owned
  unsigned char* Cells;  // owned; one preset a cell, null while empty
  typeGrassPivot();
  ~typeGrassPivot() { Sbros(); }
  typeGrassPivot(const typeGrassPivot&) = delete;
  typeGrassPivot& operator=(const typeGrassPivot&) = delete;
  // Edge x edge zeroed cells round pos; 0 (patch unchanged) once the cell
  // total has reached 2000112, for edge outside 3..300 or kind <= 0; 0 after
  // a reset when memory runs out.
  int Init(int kind, int edge, const mV3& pos, float half);
  void Sbros();
  void UpdGabars(float half);
  int InVisRect(const CCamera* camera, float margin) const;
};
const int GrassPivLast = 180, GrassPiv2Last = 250;
extern typeGrassPivot GrassPiv[GrassPivLast + 1], GrassPiv2[GrassPiv2Last + 1];
extern int GlobKontrol_NextGrass, GlobKontrol_NextGrass2;
extern int GlobKontrol_GrassByteKlv;  // cells set up this stage (limit 2000112)
extern int GrassRockErrInfo, GrassKustErrInfo;
extern int GrassKamni_Tex1G, GrassKamni_Tex1N, GrassKamni_Tex2G, GrassKamni_Tex2N;
extern int GrassKust_Tex1G, GrassKust_Tex1N, GrassKust_Tex2G, GrassKust_Tex2N;
extern float GPriv_KustStaA, GPriv_KustStaR, GPriv_KustStaG, GPriv_KustStaB;
extern int GPriv_KustStaBrake, GPriv_KustInDraw;

void GrassPiv_ResetPreStartEtap();
void GrassPiv_InitCase(typeGrassPivot* patch, int layout);
void GrassPiv_StoneRand(typeGrassPivot* patch);
void GrassPiv_KustRand(typeGrassPivot* patch);
int GrassPiv_GetRandStone();
int GrassPiv_GetRandGrass();
int GrassPiv_FgrFillNext(t_Fgr* fgr);
int GrassPiv_FgrSendPos(t_Fgr* fgr);
void GrassPiv_DrawAll_Kamni(float d);
void GrassPiv_DrawAll_Kust(float d);
void GrassPiv_Draw1(typeGrassPivot* patch, float d, int type);
void GrassPiv_anPresetDrawPre(int preset, mV3 corner, float half);
void GrassPiv_anPresetSdvig(int preset, float& x, float& z);
void GrassPiv_anPresetDraw(short preset, float& x, float& z);
int GrassPiv_anNearToKamera(const CCamera* camera, float& x, float& z, float d);
int GrasTryKustNearToVint(int mesh, float& x, float& z);
void GrassSetStaColor();
void GrassSetStaColorAlterAlfa(float alpha);
// The mesh a preset draws at (x, z) (near-player choice included), -1 none.
int GrassPiv_PresetMesh(int preset, float x, float z);
// Cells drawn since the last pass began.
extern int GrassPiv_DrawnKlv;

// ---- Trees -----------------------------------------------------------------
const int masPFgrAlfaTree_Last = 200;
extern t_Fgr* masPFgrAlfaTree1[masPFgrAlfaTree_Last + 1];
extern t_Fgr* masPFgrAlfaTree2[masPFgrAlfaTree_Last + 1];
extern int masPFgrAlfaTree_NowKlv, masPFgrAlfaTree_StartOfsForDraw,
    masPFgrAlfaTree_EdgeOfsForDraw, masPFgrAlfaTree_WOSort;
const int masAlfaTreeGabarSort_Last = 99;
extern float masAlfaTreeGabarSort[100], masAlfaTreeGabarSortHf[100];
void masAlfaTreeGabarSortX_Init();
void masPFgrAlfaTree_ZeroInit();
void masPFgrAlfaTree_Add(t_Fgr* fgr);
void masPFgrAlfaTree_Sort();
void masPFgrAlfaTree_Draw();
void masPFgrAlfaTree_DrawFgr(t_Fgr* fgr);

// ---- Shadow polygons -------------------------------------------------------
const short opt_ShadowPoly_VtxBuf_Last = 15001;
const short opt_ShadowPoly_Ind_FgrKlv = 3001;
const unsigned short opt_ShadowPoly_Ind_Last = 36012;
extern float opt_ShadowPoly_VtxBuf[15002][3];
extern float opt_ShadowPoly_ClrBuf[15002][4];
extern float opt_ShadowPoly_UVBuf[15002][2];
extern unsigned opt_ShadowPoly_Ind[36013];
extern int opt_ShadowPoly_NowAddIn, opt_ShadowPoly_Ind_DynDrawKlv, opt_ShadowPoly_NowFreePlace;
void opt_ShadowPoly_InitInd();
void opt_ShadowPoly_BeforeAdd();
void ShadowParamsForWrk(t_Fgr* fgr);
void Fgr_SetFindShadowBase(t_Fgr* fgr, float sizeX, float sizeZ, float lift);
void Fgr_SetFindShadowBaseUniAxis(t_Fgr* fgr, float size, float lift);
struct ts_ShadowPoly {
  static void opt_ShadowPoly_Add(t_Fgr* fgr);
  static void opt_ShadowPoly_UpdVerts(t_Fgr* fgr);
  static void FillVertexSbor(t_Fgr* fgr);
  static void zVersh0(t_Fgr* fgr, int v);
  static void zVersh1(t_Fgr* fgr, int v);
  static void zVersh2(t_Fgr* fgr, int v);
  static void zVersh3(t_Fgr* fgr, int v);
  static void zVersh4(t_Fgr* fgr, int v);
  static void ARGB_To(int index, float a, float r, float g, float b);
};
void SetShadowPolyUni(t_Fgr* fgr);
void opt_ShadowPoly_ShadowOff(t_Fgr* fgr);
void opt_ShadowPoly_Draw();

// Editor counters: visible figures by group, and all figures of the first 23.
extern int VisKlv_Wall, VisKlv_Stolb, VisKlv_Gabar, VisKlv_Sfer, VisKlv_Dekor, VisKlv_Smoke,
    VisKlv_Pushka, VisKlv_i1_other, VisKlv_i1m1, VisKlv_zps1, VisKlv_Zon, VisKlv_Plato,
    VisKlv_KustLug, VisKlv_HolmOther, VisKlv_Kubik, VisKlv_KubikRnd, VisKlv_KubOther,
    VisKlv_FTarget, VisKlv_FPoint, VisKlv_FishOther, VisKlv_Vrag1, VisKlv_WarFly, VisKlv_zps2,
    VisKlv_SKursor, VisKlv_AGMetka, VisKlv_HelpLines, VisKlv_MonolitZ, VisKlv_OnlySelHelpLines,
    VisKlv_OnlyLinkLines, VisKlv_HeroLand;
extern int ALLKlv_Wall, ALLKlv_Stolb, ALLKlv_Gabar, ALLKlv_Sfer, ALLKlv_Dekor, ALLKlv_Smoke,
    ALLKlv_Pushka, ALLKlv_i1_other, ALLKlv_i1m1, ALLKlv_zps1, ALLKlv_Zon, ALLKlv_Plato,
    ALLKlv_KustLug, ALLKlv_HolmOther, ALLKlv_Kubik, ALLKlv_KubikRnd, ALLKlv_KubOther,
    ALLKlv_FTarget, ALLKlv_FPoint, ALLKlv_FishOther, ALLKlv_Vrag1, ALLKlv_WarFly, ALLKlv_zps2;
void VisKlvFgr_ResetOnStartKadr();
void ALLKlvFgr_ResetOnStartKadr();
