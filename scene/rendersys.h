// Render orders: the order record, the six order queues, the marker queues,
// the model-group binding and the late part of the 3D pass.
#pragma once
#include "foundation/vec3.h"

struct t_Fgr;

// One render order. Filed during the collection passes, run by
// RenderSys2::_RunAll in the same frame; the figure is kept by pointer.
struct typeZakazRenderMVBO {
  t_Fgr* fgr;
  int meshNom;    // mesh of model group 0; below 0 the figure's n[10]
  int fogCase;    // Fog_ProcCase preset
  int svetCase;   // Svet::ProcCase preset
  int blendNom;   // NomBlend, translucent queue only
  int matMode;    // 1 standard material, 2 keep, other colour material clrR..clrA
  int posMode;    // 1 own position, 2 figure + offset, 22 / 23 offset late, other figure
  float posX, posY, posZ;
  float clrR, clrG, clrB, clrA;
  int texMode;    // 1 figure's layers, 2 (texA, texB), 10 picture n[92], 101 sphere map
  int texA, texB, texC;
  int rotMode;    // 1 Y, 2 Y X, 3 Y X Z; alternative run 1001..1003
  int scaleMode;  // 1 own, 2 figure's nf[9..11], 101 pump; alternative 1001, 1002
  float rotA, rotB, rotC;
  float scaleX, scaleY, scaleZ;
  int drawKind;   // 0 standard, 1 alternative, 2 plain cube, 3 random cube, -1 skip
  int noCull;     // translucent: face culling off around the order

  typeZakazRenderMVBO();
  // Figure, mesh, presets, placement and position; drawKind, texMode,
  // rotMode, scaleMode and noCull 0. The other fields keep their values.
  void SetSvo(t_Fgr* f, const int& mesh, const int& fog, const int& svet, const int& blend,
              const int& pos, const float& x, const float& y, const float& z);
  void SetRotSvo(int mode, float a, float b, float c);
};

// Queue limits: usable slots 1..limit, slot 0 never used.
const int RS2_M0Z_Last = 850, RS2_M0ZAlf_Last = 425, RS2_M1Z_Last = 300, RS2_M1ZAlf_Last = 300,
          RS2_M2Z_Last = 200, RS2_M2ZAlf_Last = 200;
// Built by the shell's global construction.
extern typeZakazRenderMVBO RS2_M0Z[RS2_M0Z_Last + 1], RS2_M0ZAlf[RS2_M0ZAlf_Last + 1],
    RS2_M1Z[RS2_M1Z_Last + 1], RS2_M1ZAlf[RS2_M1ZAlf_Last + 1], RS2_M2Z[RS2_M2Z_Last + 1],
    RS2_M2ZAlf[RS2_M2ZAlf_Last + 1];

// Marker queues: double tori (position and three ints) and air cubes.
const int TorusDbl_Last = 19, KubRndAir_Last = 299;
extern mV3 TorusDbl_[TorusDbl_Last + 1];
extern int TorusDbl_int[TorusDbl_Last + 1][3];
extern mV3 KubRndAir_[KubRndAir_Last + 1];

// 1 while the collections' normal pass runs: the queued kinds file orders.
extern int GlobPriv_FgrPartVBO;

struct RenderSys2 {
  static int NowIn_RS2_M0Z, NowIn_RS2_M0ZAlf, NowIn_RS2_M1Z, NowIn_RS2_M1ZAlf, NowIn_RS2_M2Z,
      NowIn_RS2_M2ZAlf;
  static int TorusDbl_Now, KubRndAir_Now;
  static int bindUseVBO;  // 1 when the open binding uses buffer objects

  // Zeroes the eight counters; every frame of every mode.
  static void Sbros_NowIn();
  // Next slot of one queue; null for a null figure or a full queue.
  static typeZakazRenderMVBO* M0Z_GetNextOK(t_Fgr* f);
  static typeZakazRenderMVBO* M0ZAlf_GetNextOK(t_Fgr* f);
  static typeZakazRenderMVBO* M1Z_GetNextOK(t_Fgr* f);
  static typeZakazRenderMVBO* M1ZAlf_GetNextOK(t_Fgr* f);
  static typeZakazRenderMVBO* M2Z_GetNextOK(t_Fgr* f);
  static typeZakazRenderMVBO* M2ZAlf_GetNextOK(t_Fgr* f);
  // Group 0..2 (else null), translucent when alpha is non-zero.
  static typeZakazRenderMVBO* XGetNextOK(int group, int alpha, t_Fgr* f);
  // A filled order (SetSvo, matMode 1), or null.
  static typeZakazRenderMVBO* _NextZkz(int group, int alpha, t_Fgr* f, int meshNom, int fogCase,
                                       int svetCase, int blendNom, int posMode, float x, float y,
                                       float z);
  // Takes a slot and sets only drawKind and the figure.
  static typeZakazRenderMVBO* _NextZkzOnlyAlter(int group, int alpha, int drawKind, t_Fgr* f);

  static void TorusDbl_TryAdd(const mV3& pos, int a, int b, int c);
  static void KubRndAir_TryAdd(const mV3& pos);
  static void TorusDblRunNorm();
  static void KubRndAir_Run();

  // Late pass: opaque orders, tori, stones, flares, translucent orders,
  // trees, bushes, particle pools 0..5.
  static void _RunAll(int forceRAM);
  static void RunAllZakaz(int alpha, int forceRAM);
  static void Run_DrawModelsVBO();
  static void Run_DrawGhostsModelsVBO();
  static void RunSetupModelE1_VBO(typeZakazRenderMVBO* z);
  static void RunSetupModelE1_VBO_Alter1(typeZakazRenderMVBO* z);
  static void FgrSet_MatStd(t_Fgr* f);

  // Opens a model-group binding (refused while another is open, for a group
  // outside 0..5, for group 1 without the stage's meshes, or when bound).
  static void Bind_MGru(int group, int forceRAM);
  static void BindClear_MGru();
};

// The stage's bunker plate and, when open, its torus.
void BunkerDrawProc();
