// STAND-INS for the scene drawing (see scene_shell_standin.h).
#include <cmath>
#include <new>

#include "foundation/helpers.h"
#include "foundation/log.h"
#include "scene/scene.h"
#include "world/world.h"

int masPFgrAlfaTree_NowKlv = 0, NowIn_masSvetik = 0, NowIn_masLandSvetik = 0;
void masPFgrAlfaTree_Sort() {}
void masPFgrAlfaTree_Draw() {}

void masPointersFgrTeneKrugi_ZeroInit() { masPointersFgrTeneKrugi_NowKlv = 0; }

float masAlfaTreeGabarSortX[100], masAlfaTreeGabarSortX2[100];
void masAlfaTreeGabarSortX_Init() {
  for (int i = 0; i < 100; ++i) {
    masAlfaTreeGabarSortX[i] = 10.0f * (i + 1);
    masAlfaTreeGabarSortX2[i] = masAlfaTreeGabarSortX[i] * 0.5f;
  }
}

unsigned short opt_ShadowPolyInd[3001][12];
void opt_ShadowPoly_InitInd() {
  for (int i = 0; i < 3001; ++i) {
    const int b = 1 + 5 * i;
    const int v[12] = {b, b + 1, b + 4, b, b + 2, b + 1, b, b + 3, b + 2, b, b + 4, b + 3};
    for (int k = 0; k < 12; ++k) opt_ShadowPolyInd[i][k] = static_cast<unsigned short>(v[k]);
  }
}

int ShadowPolyStandIn_AddKlv = 0, ShadowPolyStandIn_UpdKlv = 0;
void ts_ShadowPoly::opt_ShadowPoly_Add(t_Fgr* fgr) {
  if (fgr != nullptr) ++ShadowPolyStandIn_AddKlv;
}
void ts_ShadowPoly::opt_ShadowPoly_UpdVerts(t_Fgr* fgr) {
  if (fgr != nullptr) ++ShadowPolyStandIn_UpdKlv;
}

void VisKlvFgr_ResetOnStartKadr() {}
void ALLKlvFgr_ResetOnStartKadr() {}

typeObj_SnowField::typeObj_SnowField() : CellSize(0), Side(0), Klv(0) {}
void typeObj_SnowField::init(float cellSize, int side) {
  if (cellSize < 15) cellSize = 15;
  if (cellSize > 90) cellSize = 90;
  if (side < 6) side = 6;
  if (side > 12) side = 12;
  if (side % 2 != 0) ++side;
  if (side > 12) side = 12;
  CellSize = cellSize;
  Side = side;
  Klv = side * side < 101 ? side * side : 101;
}

const int Sbor_AllMultiSprSingle::kRoom[PoolKlv] = {500, 1000, 700, 1000, 500, 350, 350, 350};
Sbor_AllMultiSprSingle::Sbor_AllMultiSprSingle() {
  for (int i = 0; i < PoolKlv; ++i) {
    mPool[i] = new mV3[kRoom[i]];
    for (short& t : mTex[i]) t = 0;
    On[i] = 0;
  }
}
void Sbor_AllMultiSprSingle::ResetOnLoadNewLevel() {
  for (int& o : On) o = 0;
}
Sbor_AllMultiSprSingle::~Sbor_AllMultiSprSingle() {
  for (mV3*& p : mPool) {
    delete[] p;
    p = nullptr;
  }
}

// Grass patches (stand-in set-up, see scene_shell_standin.h).
int GlobKontrol_GrassByteKlv = 0;
typeGrassPivot::typeGrassPivot()
    : Kind(0), Half(0), X0(0), Z0(0), Step(0), CellKlv(0), Edge(0), Owner(nullptr), Cells(nullptr) {}

int typeGrassPivot::Init(int kind, int edge, const mV3& pos, float half) {
  if (GlobKontrol_GrassByteKlv >= 2000112 || edge < 3 || edge > 300 || kind <= 0) return 0;
  Sbros();
  Cells = new (std::nothrow) unsigned char[edge * edge]();
  if (Cells == nullptr) return 0;
  Edge = edge;
  CellKlv = edge * edge;
  GlobKontrol_GrassByteKlv += CellKlv;
  Pos = pos;
  UpdGabars(half);
  Kind = kind;
  return 1;
}

void typeGrassPivot::Sbros() {
  if (Cells != nullptr) GlobKontrol_GrassByteKlv -= CellKlv;
  delete[] Cells;
  Cells = nullptr;
  Kind = CellKlv = 0;
}

void typeGrassPivot::UpdGabars(float half) {
  Half = std::fabs(half);
  X0 = Pos.x - Half;
  Z0 = Pos.z - Half;
  Step = Edge > 0 ? 2 * Half / Edge : 0;
}

int GrassPiv_InitCaseLast = 0;
void GrassPiv_InitCase(typeGrassPivot*, int type) { GrassPiv_InitCaseLast = type; }
void GrassPiv_ResetPreStartEtap() {
  for (typeGrassPivot& p : GrassPiv) p.Sbros();
  for (typeGrassPivot& p : GrassPiv2) p.Sbros();
}
int GrassKamni_Tex1G = 0, GrassKamni_Tex1N = 0, GrassKamni_Tex2G = 0, GrassKamni_Tex2N = 0;
int GrassKust_Tex1G = 0, GrassKust_Tex1N = 0, GrassKust_Tex2G = 0, GrassKust_Tex2N = 0;

int SkyBelt1_CreateKlv = 0;
void Create_SkyBelt1(float, int, float, float, float, float, float, float) { ++SkyBelt1_CreateKlv; }
void opt_ShadowPoly_BeforeAdd() {}
void SveKvad_box_InitAfterArenaStart() {}
void masPFgrAlfaTree_ZeroInit() { masPFgrAlfaTree_NowKlv = 0; }
void masSnarBoomLand_Sbros() {}
void masJetSled_Sbros() {}
void masPFgrAlfaTree_Add(t_Fgr*) {
  StandIn_Note("masPFgrAlfaTree_Add");
  if (masPFgrAlfaTree_NowKlv < 200) ++masPFgrAlfaTree_NowKlv;
}

int VisKlv_Wall = 0, VisKlv_Stolb = 0, VisKlv_Gabar = 0, VisKlv_Sfer = 0, VisKlv_Dekor = 0,
    VisKlv_Smoke = 0, VisKlv_Pushka = 0, VisKlv_i1_other = 0, VisKlv_i1m1 = 0, VisKlv_zps1 = 0,
    VisKlv_Zon = 0, VisKlv_Plato = 0, VisKlv_KustLug = 0, VisKlv_HolmOther = 0, VisKlv_Kubik = 0,
    VisKlv_KubikRnd = 0, VisKlv_KubOther = 0, VisKlv_FTarget = 0, VisKlv_FPoint = 0,
    VisKlv_FishOther = 0, VisKlv_Vrag1 = 0, VisKlv_WarFly = 0, VisKlv_zps2 = 0, VisKlv_SKursor = 0,
    VisKlv_AGMetka = 0, VisKlv_HelpLines = 0, VisKlv_MonolitZ = 0, VisKlv_OnlySelHelpLines = 0,
    VisKlv_OnlyLinkLines = 0, VisKlv_HeroLand = 0;

// Drawing stand-ins: only noted.
void FgrDraw_Sbor::Smoke1(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Smoke1"); }
void FgrDraw_Sbor::Pr1(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Pr1"); }
void FgrDraw_Sbor::Pr2(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Pr2"); }
void FgrDraw_Sbor::OnlyDekor(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::OnlyDekor"); }
void FgrDraw_Sbor::DekorFly(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::DekorFly"); }
void FgrDraw_Sbor::WarFly(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::WarFly"); }
void FgrDraw_Sbor::WarBall(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::WarBall"); }
void FgrDraw_Sbor::GromBallSpr(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::GromBallSpr"); }
void FgrDraw_Sbor::GromBall(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::GromBall"); }
void FgrDraw_Sbor::WayWFly(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::WayWFly"); }
void FgrDraw_Sbor::DrawPlayer2(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::DrawPlayer2"); }
void FgrDraw_Sbor::Snar1_LandSvet(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Snar1_LandSvet"); }
void FgrDraw_Sbor::Snar1(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Snar1"); }
void FgrDraw_Sbor::Bomb1_LandSvet(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Bomb1_LandSvet"); }
void FgrDraw_Sbor::Bomb1(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Bomb1"); }
void FgrDraw_Sbor::PowerSnar_LandSvet(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::PowerSnar_LandSvet"); }
void FgrDraw_Sbor::PowerSnar(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::PowerSnar"); }
void FgrDraw_Sbor::SnarV1_LandSvet(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::SnarV1_LandSvet"); }
void FgrDraw_Sbor::SnarVrag1(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::SnarVrag1"); }
void FgrDraw_Sbor::LZonX(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::LZonX"); }
void FgrDraw_Sbor::Vrag1(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Vrag1"); }
void FgrDraw_Sbor::EnemySpawner(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::EnemySpawner"); }
void FgrDraw_Sbor::VragPushka(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::VragPushka"); }
void FgrDraw_Sbor::AnSpawner(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::AnSpawner"); }
void FgrDraw_Sbor::Kubik(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Kubik"); }
void FgrDraw_Sbor::Kubik_Rnd(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Kubik_Rnd"); }
void FgrDraw_Sbor::Kubik_Spring(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Kubik_Spring"); }
void FgrDraw_Sbor::Kubik_UniK(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Kubik_UniK"); }
void FgrDraw_Sbor::Kubik_Harvi(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Kubik_Harvi"); }
void FgrDraw_Sbor::Patrons(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Patrons"); }
void FgrDraw_Sbor::Medals(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Medals"); }
void FgrDraw_Sbor::Stolb1(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Stolb1"); }
void FgrDraw_Sbor::WallOBB(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::WallOBB"); }
void FgrDraw_Sbor::Sfer1(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Sfer1"); }
void FgrDraw_Sbor::Konus1(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Konus1"); }
void FgrDraw_Sbor::Plato1(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Plato1"); }
void FgrDraw_Sbor::TelePort(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::TelePort"); }
void FgrDraw_Sbor::GabarNorm(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::GabarNorm"); }
void FgrDraw_Sbor::GabarMini(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::GabarMini"); }
void FgrDraw_Sbor::GabarKlin(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::GabarKlin"); }
void FgrDraw_Sbor::GabarBriket(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::GabarBriket"); }
void FgrDraw_Sbor::GabarBolt(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::GabarBolt"); }
void FgrDraw_Sbor::GabarStop(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::GabarStop"); }
void FgrDraw_Sbor::StaRace1(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::StaRace1"); }
void FgrDraw_Sbor::LapGate(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::LapGate"); }
void FgrDraw_Sbor::Trampa(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Trampa"); }
void FgrDraw_Sbor::KustLug(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::KustLug"); }
void FgrDraw_Sbor::Sektor(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Sektor"); }
void FgrDraw_Sbor::FishTarget(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::FishTarget"); }
void FgrDraw_Sbor::FishPoint(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::FishPoint"); }
void FgrDraw_Sbor::FlareAuraFigura(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::FlareAuraFigura"); }
void FgrDraw_Sbor::Stolb1_Poly(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Stolb1_Poly"); }
void FgrDraw_Sbor::WallOBB_Poly(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::WallOBB_Poly"); }
void FgrDraw_Sbor::Plato1_Poly(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Plato1_Poly"); }
void FgrDraw_Sbor::Trampa_Poly(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Trampa_Poly"); }
void FgrDraw_Sbor::Stolb1_Parent(t_Fgr*, t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Stolb1_Parent"); }
void FgrDraw_Sbor::DrawLinksForEdit(t_Fgr*, int) { StandIn_Note("FgrDraw_Sbor::DrawLinksForEdit"); }
void FgrDraw_Sbor::_SpeZone(const mV3&, float, float) { StandIn_Note("FgrDraw_Sbor::_SpeZone"); }
