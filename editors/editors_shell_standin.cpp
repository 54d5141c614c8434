// STAND-INS for the editors' internals (see editors_shell_standin.h).
#include "editors/editors.h"

#include "app/textinput.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "scene/scene.h"

int EdStandin_LastShadLand = -1, EdStandin_LastFotoLand = -1;

void _Edit_Sbor::Foto_FgrsOnLand(int land) { EdStandin_LastFotoLand = land; }
void _Edit_Sbor::RenderMdl_PerspSet(int) {}
void _Edit_Sbor::RenderMdl_Persp() {}
void _Edit_Sbor::RenderMdl_TopSet(int, int, int, float) {}
void _Edit_Sbor::RenderMdl_FrontSet(int, int, int, float) {}
void _Edit_Sbor::RenderMdl_Top() {}
void _Edit_Sbor::RenderMdl_Front() {}
void _Edit_Sbor::RenderMdl_Extra() {}
void _Edit_Sbor::ShadFotoLand(int land) { EdStandin_LastShadLand = land; }
void _Edit_Sbor::ShadTextureLand(int land) { EdStandin_LastShadLand = land; }
void _Edit_Sbor::UpdateMdl() {}

void EdMdl_Mesh0_ToMasterMdl(int, int) {}

int EdMdl_MeshUnderConstr = 0;
float EdMdl_kSpeed = 0.1f, old_Ed_kSpeed = 0.5f;
int old_Ed_KamLock = 0, old_Ed_DrawFon = 0;

t_LinesPole1 Edit1_Pult1, Edit1_PultVis, Edit1_PultVis2, MdlMenuSpec, MdlMenu1, MdlMenu2;
void Edit1_Pult1_KnoCases(int) {}
void Edit1_PultVis_KnoCases(int) {}
void Edit1_PultVis2_KnoCases(int) {}
void Edit1_Pult1_Init() {}
void EdMdl_Init() {}
void MdlMenu_Init() {}

int EdMdl_LeftWinsW = 0, EdMdl_TopWinY = 0, EdMdl_TopWinH = 0, EdMdl_LeftNizWinY = 0,
    EdMdl_LeftNizWinH = 0;
float EdMdl_ScaleFactor = 1, EdMdl_ScaleFactorDop = 0;
int EdMdl_L_DblKlik = -1;
void TBuf_InitGru_CoordsBin() {}

t_MMdl_VertSv::t_MMdl_VertSv() { v[0] = v[1] = v[2] = 0; }
t_MMdl_FaceSv::t_MMdl_FaceSv() { f[0] = f[1] = 0; }


void Edit1_Pult1_DrawAlterBase() {}
void Edit1_PultVis_DrawAlterBase() {}
void Edit1_PultVis2_DrawAlterBase() {}
void _Edit_Sbor::SelFgrCoordLine_UpdateDraw() {}
void _Edit_Sbor::SelFgrCoordsBin_SetPos(int) {}
