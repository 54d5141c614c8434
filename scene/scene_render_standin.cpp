// STAND-INS (see scene_render_standin.h).
#include <GL/gl.h>

#include "render/mdlgru.h"
#include "scene/scene.h"
#include "world/world.h"

float Glob_KubHarvi_SvetR = 1, Glob_KubHarvi_SvetG = 1, Glob_KubHarvi_SvetB = 1;
void Flare_Sbor::FlareChain_TryExe() {}

namespace {
// STAND-IN cube look: the cube's mesh of model group 0 at its position.
void standinCube(t_Fgr* f) {
  if (f == nullptr) return;
  glPushMatrix();
  f->GLTrans();
  _Mesh_Sbor::DrawMesh_Uni(MdlGVBO[0].Get_pMesh(f->n[n_Fgr_Mesh]), 0, 0, 0, 0);
  glPopMatrix();
}
}  // namespace

void FgrDraw_Sbor::KubikNorm(t_Fgr* f, int) { standinCube(f); }
void FgrDraw_Sbor::Kubik_Rnd_(t_Fgr* f, int) { standinCube(f); }
