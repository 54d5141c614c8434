// STAND-INS for the scene drawing (see scene_shell_standin.h).
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "scene/scene.h"

int masPFgrAlfaTree_NowKlv = 0, NowIn_masSvetik = 0, NowIn_masLandSvetik = 0;
void masPFgrAlfaTree_Sort() {}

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
  for (int i = 0; i < PoolKlv; ++i) mPool[i] = new mV3[kRoom[i]];
}
Sbor_AllMultiSprSingle::~Sbor_AllMultiSprSingle() {
  for (mV3*& p : mPool) {
    delete[] p;
    p = nullptr;
  }
}
