// Decorations: the mesh look, the double torus and the editor's move lines.
#include <GL/gl.h>

#include "render/blend.h"
#include "render/draw.h"
#include "render/light.h"
#include "render/material.h"
#include "render/mdlgru.h"
#include "scene/scene.h"
#include "world/world.h"

// Draws a decoration as a lit mesh or as a double torus, and shows its movement points in the
// editor. OnlyDekor is the entry: help shapes come first, so they can appear even when the mesh is
// hidden, then ShowMesh and LifeStep choose the look.
void FgrDraw_Sbor::OnlyDekor_Torus(t_Fgr* f) {
  if (f == nullptr) return;
  RenderSys2::TorusDbl_TryAdd(f->obb.pos, f->n[n_Fgr_Tex1_], f->n[n_Fgr_Tex2_], 0);
}

void FgrDraw_Sbor::OD_HelpLines_MovingCase(t_Fgr* f) {
  if (f == nullptr) return;
  const int mode = f->n[n_Fgr_MovingCase];
  if (mode < 1 || mode > 3) return;
  ColorMatF(1, 1, 1, 0);
  const mV3 a(f->nf[nf_Fgr_TargetX], f->nf[nf_Fgr_TargetY], f->nf[nf_Fgr_TargetZ]);
  const mV3 b(f->nf[nf_Fgr_GlobP1X], f->nf[nf_Fgr_GlobP1Y], f->nf[nf_Fgr_GlobP1Z]);
  const mV3& p = f->obb.pos;
  DrawAn1::AnKubik(a.x, a.y, a.z, 0.3f);
  // Modes 1 and 2 link the figure to a, mode 3 links it to b. Modes 2 and 3 also get the line from
  // a to b.
  const mV3& end = mode == 3 ? b : a;
  glBegin(GL_LINES);
  if (mode >= 2) {
    glVertex3f(a.x, a.y, a.z);
    glVertex3f(b.x, b.y, b.z);
  }
  glVertex3f(p.x, p.y - 20, p.z);
  glVertex3f(end.x, end.y, end.z);
  glEnd();
  if (mode >= 2) DrawAn1::AnKubik(b.x, b.y, b.z, 0.3f);
}

void FgrDraw_Sbor::OnlyDekor(t_Fgr* f) {
  if (f == nullptr) return;
  EditorHelpLook_Sphere(f, 8, 8, 1, 0.2f, 0.1f);
  if (NeedEditorHelpLines(f)) OD_HelpLines_MovingCase(f);
  if (f->n[n_Fgr_ShowMesh] == 0) return;
  if (f->n[n_Fgr_LifeStep] == 1) {
    OnlyDekor_Torus(f);
    return;
  }
  LitLook_Push(f);
  glRotatef(f->nf[nf_Fgr_RotY], 0, 1, 0);
  glRotatef(f->nf[nf_Fgr_DkrRotX], 1, 0, 0);
  glRotatef(f->nf[nf_Fgr_DkrRotZ], 0, 0, 1);
  Uni_TralScaleDekor(f);
  _Mesh_Sbor::DrawMesh(f->n[n_Fgr_Mesh], 0, 0, 0, 0);
  TexStd1_MixPop();
  // Matches the matrix push made in LitLook_Push, so the early returns must stay above that call.
  glPopMatrix();
  Tex_KombiCase(0, -1, 0, -1, 0);
}
