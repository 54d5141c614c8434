// STAND-INS for the scene drawing's services and records that the shell
// calls and constructs, until the scene drawing lands.
#pragma once

// STAND-IN terrain piece: only what the land editor reads.
struct cTerra {
  int LoadedE;      // 1 when the piece is loaded
  int VertLast;     // number of the last vertex
  int VertInRow;    // vertices per row
  float (*mUV2)[2]; // second texture coordinates per vertex, null when none
  cTerra();
  ~cTerra();
  cTerra(const cTerra&) = delete;
  cTerra& operator=(const cTerra&) = delete;
  void MainSbros();
  // STAND-IN: writes nothing, logs the request.
  static void LandToGrayBMP24(int land, const char* prefix);
};
const int Land_Last = 15;
extern cTerra Land[Land_Last + 1];

// Per-frame counters the game step clears.
extern int masPFgrAlfaTree_NowKlv, NowIn_masSvetik, NowIn_masLandSvetik;
void masPFgrAlfaTree_Sort();
void masPointersFgrTeneKrugi_ZeroInit();
void masAlfaTreeGabarSortX_Init();
extern float masAlfaTreeGabarSortX[100], masAlfaTreeGabarSortX2[100];
void opt_ShadowPoly_InitInd();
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
