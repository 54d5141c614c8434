// STAND-INS for the level, model and land editors' internals that the
// editor steps call, until the editors land. Each does nothing (or the
// least the steps rely on); the real editors replace this file.
#pragma once
#include "render/panel.h"

struct t_Fgr;

struct _Edit_Sbor {
  static void Foto_FgrsOnLand(int land);
  static void Render_Set1();
  static void Render_Main();
  static void Render_Extra1();
  static void RenderMdl_PerspSet(int leftWinW);
  static void RenderMdl_Persp();
  static void RenderMdl_TopSet(int y, int w, int h, float scale);
  static void RenderMdl_FrontSet(int y, int w, int h, float scale);
  static void RenderMdl_Top();
  static void RenderMdl_Front();
  static void RenderMdl_Extra();
  static void ShadFotoLand(int land);
  static void ShadTextureLand(int land);
  static void TryAddIn_i1_m0();
  static void TryAddIn_Zon();
  static void TryAddIn_Kub();
  static void TryAddIn_Fish();
  static void TryAddIn_Plato();
  static void TryAddIn_Holm();
  static void TryAddIn_FgrWarFly();
  static void TryAddIn_Fgr_Vr1();
  static void Update1(int signal, int grab);
  static void UpdateEditLands();
  static void Render_EditLands_Set1();
  static void Render_EditLands_Extra();
  static void UpdateMdl();
};

// Copies mesh `mesh` of model group `group` into the master model.
// (Local wrapper: the editors' _Mesh_Sbor::Mesh0_ToMasterMdl.)
void EdMdl_Mesh0_ToMasterMdl(int group, int mesh);

extern int Camera1_LookToFlag;
extern t_Fgr* Edit_Camera1ViewOnFgr;
extern int EdMdl_MeshUnderConstr;
extern float kSpeed, EdMdl_kSpeed, old_Ed_kSpeed;
extern int old_Ed_KamLock, old_Ed_DrawFon;

void Ed1_SpaceShifting();
void Ed1_KamSwitch();
void Ed1_Fgr_DopKombiKeys_Smen();
float Edit1_ManipulPrib();
void Edit1_MoveTurn_Sel();
extern t_LinesPole1 Edit1_Pult1, Edit1_PultVis, Edit1_PultVis2, MdlMenuSpec, MdlMenu1, MdlMenu2;
void Edit1_Pult1_KnoCases(int line);
void Edit1_PultVis_KnoCases(int line);
void Edit1_PultVis2_KnoCases(int line);
void Edit1_Pult1_Init();
void EdMdl_Init();
void MdlMenu_Init();
void Edit1_TryAutoSaveLevel();
void Edit_TrySetOporaToSel();
void Edit_TrySetOporaFrustumToSel();
void EditLand_VrtUV2_SetZna(int land, int vertex, float u, float v);
void EditLand_VrtUV2_TrySave();
void EditorStatusBar();
void FgrCreate_RepeatKmd();
void Fgr_RepeatKmdForSel();
// STAND-IN after-change check of nf[index] until the editors land: only counts.
void Fgr_ProverNewZnaNF(t_Fgr* fgr, int index);
extern int EdStandin_ProverNFKlv;
extern float GenClrR, GenClrG, GenClrB;
extern int Glob_vvodF;
void ippi_Edit1_InputRootStep1();
void ippi_Edit1_InputRootStep2();
extern int LandSelected;
extern int LandSelectedVertex[16];
extern int AxisLine1_Jump, AxisLine2_Jump;
extern int Edit_ModeInfo_Upd;
extern int EdMdl_LeftWinsW, EdMdl_TopWinY, EdMdl_TopWinH, EdMdl_LeftNizWinY, EdMdl_LeftNizWinH;
extern float EdMdl_ScaleFactor, EdMdl_ScaleFactorDop;
extern int EdMdl_L_DblKlik;
void RenderInputString();
void ShiftVers_Lands_PlusMinus();
void ShiftVers_PlusMinus();
void TBuf_InitGru_CoordsBin();
void WrkTypesCountFgr_In_IPPI();
extern int GPriv_Ed_AutoSaveOldMinutes, GPriv_Ed_AutoSaveWait;
// STAND-IN: clears the six stored editor camera jump positions (counted).
void SetZero_EditKamJumpPos();
extern int EditStandin_KamJumpResetKlv;

struct t_MMdl_VertSv {
  short v[3];
  t_MMdl_VertSv();
};
struct t_MMdl_FaceSv {
  short f[2];
  t_MMdl_FaceSv();
};
extern t_MMdl_VertSv MMdl_VertSv[9000];
extern t_MMdl_FaceSv MMdl_FaceSv[15000];

struct t_MouseMoveForZna {
  int StartX, StartY, DX, DY, On;
  t_MouseMoveForZna();
  void SlejOnFrame();
};
extern t_MouseMoveForZna MouseMove_ShadRingEdit;

// Test seams: calls of the stand-ins the tests look for.
extern int EdStandin_AutoSaveKlv;
extern int EdStandin_LastShadLand, EdStandin_LastFotoLand;
