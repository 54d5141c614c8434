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
void _Edit_Sbor::UpdateEditLands() {}
void _Edit_Sbor::Render_EditLands_Set1() {}
void _Edit_Sbor::Render_EditLands_Extra() {}
void _Edit_Sbor::UpdateMdl() {}

void EdMdl_Mesh0_ToMasterMdl(int, int) {}

int EdMdl_MeshUnderConstr = 0;
float EdMdl_kSpeed = 0.1f, old_Ed_kSpeed = 0.5f;
int old_Ed_KamLock = 0, old_Ed_DrawFon = 0;

t_LinesPole1 MdlMenuSpec, MdlMenu1, MdlMenu2;
void EdMdl_Init() {}
void MdlMenu_Init() {}

void EditLand_VrtUV2_SetZna(int land, int vertex, float u, float v) {
  if (land < 0 || land > Land_Last) return;
  cTerra& t = Land[land];
  if (t.uv2 == nullptr || vertex < 0 || vertex >= t.vertexCount) return;
  t.uv2[2 * vertex] = u;
  t.uv2[2 * vertex + 1] = v;
}
void EditLand_VrtUV2_TrySave() {}
int LandSelected = 0;
int LandSelectedVertex[16] = {};
int AxisLine1_Jump = 0, AxisLine2_Jump = 0;
int EdMdl_LeftWinsW = 0, EdMdl_TopWinY = 0, EdMdl_TopWinH = 0, EdMdl_LeftNizWinY = 0,
    EdMdl_LeftNizWinH = 0;
float EdMdl_ScaleFactor = 1, EdMdl_ScaleFactorDop = 0;
int EdMdl_L_DblKlik = -1;
void ShiftVers_Lands_PlusMinus() {}

t_MMdl_VertSv::t_MMdl_VertSv() { v[0] = v[1] = v[2] = 0; }
t_MMdl_FaceSv::t_MMdl_FaceSv() { f[0] = f[1] = 0; }

