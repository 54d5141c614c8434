// STAND-INS for the level, model and land editors' internals that the
// editor steps call, until the editors land. Each does nothing (or the
// least the steps rely on); the real editors replace this file.
#pragma once
#include "editors/edit1.h"
#include "render/panel.h"

struct t_Fgr;


// Copies mesh `mesh` of model group `group` into the master model.
// (Local wrapper: the editors' _Mesh_Sbor::Mesh0_ToMasterMdl.)
void EdMdl_Mesh0_ToMasterMdl(int group, int mesh);

extern int EdMdl_MeshUnderConstr;
extern float EdMdl_kSpeed, old_Ed_kSpeed;
extern int old_Ed_KamLock, old_Ed_DrawFon;

extern t_LinesPole1 Edit1_Pult1, Edit1_PultVis, Edit1_PultVis2, MdlMenuSpec, MdlMenu1, MdlMenu2;
void Edit1_Pult1_KnoCases(int line);
void Edit1_PultVis_KnoCases(int line);
void Edit1_PultVis2_KnoCases(int line);
void Edit1_Pult1_Init();
void EdMdl_Init();
void MdlMenu_Init();
extern int EdMdl_LeftWinsW, EdMdl_TopWinY, EdMdl_TopWinH, EdMdl_LeftNizWinY, EdMdl_LeftNizWinH;
extern float EdMdl_ScaleFactor, EdMdl_ScaleFactorDop;
extern int EdMdl_L_DblKlik;
void TBuf_InitGru_CoordsBin();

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


// Test seams: calls of the stand-ins the tests look for.
extern int EdStandin_LastShadLand, EdStandin_LastFotoLand;
// STAND-INS for the button panel drawers until the panels land.
void Edit1_Pult1_DrawAlterBase();
void Edit1_PultVis_DrawAlterBase();
void Edit1_PultVis2_DrawAlterBase();
