// Shared figure-drawing procedures and the order producers.
#include <GL/gl.h>
#include <GL/glu.h>

#include "app/globals.h"
#include "app/resources.h"
#include "app/zormodes.h"
#include "foundation/box.h"
#include "foundation/switches.h"
#include "render/blend.h"
#include "render/glstate.h"
#include "render/light.h"
#include "render/material.h"
#include "render/mdlgru.h"
#include "scene/scene.h"
#include "world/world.h"

// Sets up fixed OpenGL state for drawing a figure and draws its mesh, or files a render order for
// later drawing instead. A lit look runs fog, material, texture layers, a pushed model-view matrix
// moved to the figure, and then lights, because the lights are placed relative to that
// translation. Texture-matrix pushes are remembered in two global flags, so a push must be matched
// by its pop before the next figure is drawn. The geometry-only procedures skip that setup and
// leave the matrix stack as they found it.
int GlobPriv_FgrDrawForSelect = 0;
int GlobPriv_SelFgrSvetDemo = 0;
int GlobPriv_Tex1PushSlej = 0, GlobPriv_Tex2PushSlej = 0;

void FgrDraw_Sbor::MatStd(t_Fgr* f) {
  NomBlend(0);
  if (f == nullptr) return;
  // The reset is written into the figure itself, so the out-of-range slot stays 0 for later draws
  // too.
  if (f->n[n_Fgr_MatRS1] > MatRS_Last) f->n[n_Fgr_MatRS1] = 0;
  RenderSys2::FgrSet_MatStd(f);
}

void FgrDraw_Sbor::SvetStd(t_Fgr* f) {
  if (f == nullptr) return;
  if (AktivIPPI_ResidentOfEditor()) {
    // In the editor 1 forces light case 20 and 0 or less turns lighting off; 2 or more falls
    // through to the figure's own lights.
    const int force = org2n[org2::Edit_SvetForce];
    if (force == 1) {
      Svet::ProcCase(20);
      return;
    }
    if (force <= 0) {
      Svet::priv_GLDisLightX(100);
      glDisable(GL_LIGHTING);
      return;
    }
  }
  Svet::priv_GLDisLightX(100);
  if (f->n[n_Fgr_SvetMesh1] <= 0) {
    glDisable(GL_LIGHTING);
    return;
  }
  glEnable(GL_LIGHTING);
  const mV3& p = f->obb.pos;
  for (unsigned i = 0; i < 8; ++i) {
    const t_Svet* s = f->mpSvet[i];
    // The list ends at the first empty slot, so lights must be packed from slot 0; a light after a
    // gap is ignored. Case 20 stands in only when slot 0 itself is empty.
    if (s == nullptr) {
      if (i == 0 && f->n[n_Fgr_UnderSun] > 0) Svet::ProcCase(20);
      break;
    }
    // A light with w 0 is a direction and is passed unchanged. A positional one is made relative
    // to the figure, because the model-view matrix already holds the figure's translation: with
    // the light at x 10 and the figure at x 4, 6 is passed and the matrix adds the 4 back. Call
    // this after GLTrans and before any rotation, or the offsets would turn with the figure.
    if (s->w == 0)
      Svet::Svetik(i, s, s->x, s->y, s->z, s->w);
    else
      Svet::Svetik(i, s, s->x - p.x, s->y - p.y, s->z - p.z, s->w);
  }
}

void FgrDraw_Sbor::TexStd1_MixPush(t_Fgr* f, int mode0, int mode1) {
  if (f == nullptr) return;
  Tex_KombiCase(0, -1, 0, -1, 0);
  if (f->n[n_Fgr_Tex1] >= 0) {
    USet_UnitSet(0, f->n[n_Fgr_Tex1], static_cast<unsigned>(f->n[n_Fgr_Tex1_]), mode0);
    Tex1__PushPlus(f);
  }
  if (f->n[n_Fgr_Tex2] >= 0) {
    USet_UnitSet(1, f->n[n_Fgr_Tex2], static_cast<unsigned>(f->n[n_Fgr_Tex2_]), mode1);
    Tex2__PushPlus(f);
  }
  TexUnit(0, 0);
}

void FgrDraw_Sbor::TexStd1_MixPop() {
  // OpenGL keeps a texture matrix stack per unit, so each layer is popped on the unit it was
  // pushed on.
  Tex2__Pop(1);
  Tex1__Pop(0);
}

namespace {

// One layer's texture animation; the flag marks the pushed matrix.
void texPushPlus(t_Fgr* f, int& flag, int useTral, int useScale, int useRot, int tx, int ty,
                 int sx, int sy, int rot) {
  // A set flag means this layer's matrix is already pushed; refusing a second push keeps one push
  // to one pop.
  if (f == nullptr || flag != 0) return;
  const int tral = f->n[useTral] != 0, scale = f->n[useScale] != 0, turn = f->n[useRot] != 0;
  // With no animation in use nothing is pushed and the flag stays 0, so the later pop leaves the
  // stack alone.
  if (!tral && !scale && !turn) return;
  OGL::Tex_PushMatrix();
  flag = 1;
  if (tral) OGL::Tex_MatrixTrans(f->nf[tx], f->nf[ty]);
  if (scale) OGL::Tex_MatrixScale(f->nf[sx], f->nf[sy]);
  if (turn) OGL::Tex_MatrixRot(f->nf[rot]);
}

}  // namespace

void FgrDraw_Sbor::Tex1__PushPlus(t_Fgr* f) {
  texPushPlus(f, GlobPriv_Tex1PushSlej, n_Fgr_UseTex1Tral, n_Fgr_UseTex1Scale, n_Fgr_UseTex1Rot,
              nf_Fgr_Tex1TralX, nf_Fgr_Tex1TralY, nf_Fgr_Tex1ScX, nf_Fgr_Tex1ScY, nf_Fgr_Tex1Rot);
}

void FgrDraw_Sbor::Tex2__PushPlus(t_Fgr* f) {
  texPushPlus(f, GlobPriv_Tex2PushSlej, n_Fgr_UseTex2Tral, n_Fgr_UseTex2Scale, n_Fgr_UseTex2Rot,
              nf_Fgr_Tex2TralX, nf_Fgr_Tex2TralY, nf_Fgr_Tex2ScX, nf_Fgr_Tex2ScY, nf_Fgr_Tex2Rot);
}

void FgrDraw_Sbor::Tex1__Pop(int unit) {
  if (GlobPriv_Tex1PushSlej == 0) return;
  GlobPriv_Tex1PushSlej = 0;
  OGL::Tex_PopMatrix(unit);
}

void FgrDraw_Sbor::Tex2__Pop(int unit) {
  if (GlobPriv_Tex2PushSlej == 0) return;
  GlobPriv_Tex2PushSlej = 0;
  OGL::Tex_PopMatrix(unit);
}

int FgrDraw_Sbor::Kubik_GetMeshLOD(t_Fgr* f) {
  if (f == nullptr) return 1;
  const Box0& b =
      org2n[org2::Car_ZoomLook] != 0 ? Box0Cam1_KubikZoomKvad : Box0Cam1_KubikNearKvad;
  const mV3 p = f->Pos(1);
  const float dx = p.x - b.x, dz = p.z - b.z;
  // Only x and z count, height is ignored, and the edges belong to the box: with b.x 100 and b.hx
  // 10, a figure at x 110 can still give 0, while one at 110.5 gives 1.
  return dx >= -b.hx && dx <= b.hx && dz >= -b.hz && dz <= b.hz ? 0 : 1;
}

void FgrDraw_Sbor::Uni_TralScaleDekor(t_Fgr* f) {
  // The scale reaches the vertices first, so the offset is not scaled: x 1 with scale 2 and offset
  // 5 lands at 7, not 12.
  glTranslatef(f->nf[nf_Fgr_DkrTX], f->nf[nf_Fgr_DkrTY], f->nf[nf_Fgr_DkrTZ]);
  glScalef(f->nf[nf_Fgr_DkrSX], f->nf[nf_Fgr_DkrSY], f->nf[nf_Fgr_DkrSZ]);
}

void FgrDraw_Sbor::WallOBB_TralRot(t_Fgr* f, int withLights) {
  f->GLTrans();
  // Lights go in between the translation and the rotations, since SvetStd passes offsets along
  // unrotated axes.
  if (withLights != 0) SvetStd(f);
  glRotatef(-f->nf[nf_Fgr_RotY], 0, 1, 0);
  glRotatef(f->nf[nf_Fgr_DkrRotX], 1, 0, 0);
  glRotatef(f->nf[nf_Fgr_DkrRotZ], 0, 0, 1);
}

namespace {

void scaleMesh(const t_Fgr* f) {
  glScalef(f->nf[nf_Fgr_DkrSX], f->nf[nf_Fgr_DkrSY], f->nf[nf_Fgr_DkrSZ]);
}

void mainMeshPoly(t_Fgr* f, int withOffset) {
  if (f->n[n_Fgr_ShowMesh] <= 0) return;
  glPushMatrix();
  f->GLTrans();
  glRotatef(f->nf[nf_Fgr_RotY], 0, 1, 0);
  glPushMatrix();
  // Applied after the turn about y, so the offset follows the figure's heading.
  if (withOffset) glTranslatef(f->nf[nf_Fgr_DkrTX], f->nf[nf_Fgr_DkrTY], f->nf[nf_Fgr_DkrTZ]);
  scaleMesh(f);
  _Mesh_Sbor::DrawMesh_EmptyTC(f->n[n_Fgr_Mesh]);
  glPopMatrix();
  glPopMatrix();
}

}  // namespace

void FgrDraw_Sbor::UniPoly_MainMesh(t_Fgr* f) { mainMeshPoly(f, 0); }
void FgrDraw_Sbor::UniPoly_KlinGoriz(t_Fgr* f) { mainMeshPoly(f, 1); }
void FgrDraw_Sbor::UniPoly_OnlyDekorMesh(t_Fgr* f) { mainMeshPoly(f, 1); }

void FgrDraw_Sbor::UniPoly_GabarNormBak(t_Fgr* f) {
  if (f->n[n_Fgr_ShowMesh] <= 0) return;
  glPushMatrix();
  f->GLTrans();
  glRotatef(f->nf[nf_Fgr_RotY], 0, 1, 0);
  glPushMatrix();
  glTranslatef(0, f->nf[nf_Fgr_DkrTY], 1.5f);
  scaleMesh(f);
  _Mesh_Sbor::DrawMesh_EmptyTC(f->n[n_Fgr_Mesh]);
  glPopMatrix();
  glPushMatrix();
  glTranslatef(0, f->nf[nf_Fgr_DkrTY], -1.5f);
  // Turning after the shift spins the second copy in place, back to back with the first and 3
  // units from it along the figure's own z. Turning first would carry -1.5 round to +1.5, onto the
  // first copy.
  glRotatef(180, 0, 1, 0);
  scaleMesh(f);
  _Mesh_Sbor::DrawMesh_EmptyTC(f->n[n_Fgr_Mesh]);
  glPopMatrix();
  glPopMatrix();
}

void FgrDraw_Sbor::UniPoly_VragPushka(t_Fgr* f) {
  if (f->n[n_Fgr_ShowMesh] <= 0) return;
  glPushMatrix();
  f->GLTrans();
  glPushMatrix();
  glRotatef(f->nf[nf_Fgr_DkrRotY], 0, 1, 0);
  scaleMesh(f);
  _Mesh_Sbor::DrawMesh_EmptyTC(f->n[n_Fgr_Mesh]);
  glPopMatrix();
  if (f->n[n_Fgr_ExtraMesh1] >= 0) {
    // The silhouette turns as the drawn turret does.
    glPushMatrix();
    // The DkrTX slot serves here as a height, not an x offset. The mesh's scale was popped above,
    // so it affects neither this lift nor the extra mesh.
    glTranslatef(0, f->nf[nf_Fgr_DkrTX], 0);
    glRotatef(-f->nf[nf_Fgr_RotY], 0, 1, 0);
    _Mesh_Sbor::DrawMesh_EmptyTC(f->n[n_Fgr_ExtraMesh1]);
    glPopMatrix();
  }
  if (f->n[n_Fgr_ShowExtraCase] != 0 && f->n[n_Fgr_ExtraMesh4] >= 0) {
    glPushMatrix();
    glRotatef(f->nf[nf_Fgr_DkrRotY], 0, 1, 0);
    _Mesh_Sbor::DrawMesh(f->n[n_Fgr_ExtraMesh4], 0, 0, 0, 0);
    glPopMatrix();
  }
  glPopMatrix();
}

void FgrDraw_Sbor::LitLook_Push(t_Fgr* f) {
  Fog_ProcCase(11, 1, 0, 0, 0);
  MatStd(f);
  TexStd1_MixPush(f, f->n[n_Fgr_DvigSrc], f->n[n_Fgr_DvigNom]);
  glPushMatrix();
  f->GLTrans();
  SvetStd(f);
}

// On return the texture layers are already popped and the scale is undone, but the turn by RotY
// remains, so the caller's extras are drawn unscaled in the figure's turned frame.
int FgrDraw_Sbor::StdMeshLook_Begin(t_Fgr* f) {
  if (f == nullptr || f->n[n_Fgr_ShowMesh] <= 0) return 0;
  LitLook_Push(f);
  glRotatef(f->nf[nf_Fgr_RotY], 0, 1, 0);
  glPushMatrix();
  scaleMesh(f);
  _Mesh_Sbor::DrawMesh(f->n[n_Fgr_Mesh], 0, 0, 0, 0);
  glPopMatrix();
  TexStd1_MixPop();
  return 1;
}

void FgrDraw_Sbor::StdMeshLook_End() { glPopMatrix(); }

void FgrDraw_Sbor::StdMeshLook(t_Fgr* f) {
  // End runs only after a successful Begin; otherwise it would pop a matrix that was never pushed.
  if (StdMeshLook_Begin(f)) StdMeshLook_End();
}

int FgrDraw_Sbor::EditorHelpLook_Begin(t_Fgr* f) {
  if (!NeedEditorHelpLines(f)) return 0;
  NomBlend(0);
  Tex_KombiCase(0, -1, 0, -1, 0);
  return 1;
}

void FgrDraw_Sbor::EditorHelpLook_Box(t_Fgr* f, float r, float g, float b) {
  if (f == nullptr) return;
  ColorMatF(1, r, g, b);
  Box0_Draw1(&f->box);
}

void FgrDraw_Sbor::EditorHelpLook_Sphere(t_Fgr* f, int slices, int stacks, float r, float g,
                                         float b) {
  if (!EditorHelpLook_Begin(f)) return;
  ColorMatF(1, r, g, b);
  glPushMatrix();
  f->GLTrans();
  // Without a quadric the sphere is skipped, but the box outline is still drawn.
  if (GlobQuadric != nullptr) gluSphere(GlobQuadric, f->nf[nf_Fgr_FreeRadius], slices, stacks);
  glPopMatrix();
  // Drawn after the pop, so the translation used for the sphere does not apply to the outline.
  EditorHelpLook_Box(f, r, g, b);
}

// ---- order producers ----

void FgrDraw_SborZkz::Bomb1_ZakVBO(t_Fgr* f) {
  typeZakazRenderMVBO* z =
      RenderSys2::_NextZkz(0, 0, f, -1, 11, f != nullptr ? f->n[n_Fgr_SvetMesh1] : 0, 0, 0, 0, 0, 0);
  // A null result means there is no order to fill in, so the settings below are skipped.
  if (z == nullptr) return;
  z->drawKind = 1;
  z->texMode = 10;
  z->rotMode = 1002;
  z->scaleMode = 0;
}

void FgrDraw_SborZkz::SnarVrag1_ZakVBO(t_Fgr* f) {
  typeZakazRenderMVBO* z =
      RenderSys2::_NextZkz(0, 0, f, -1, 11, f != nullptr ? f->n[n_Fgr_SvetMesh1] : 0, 0, 0, 0, 0, 0);
  if (z == nullptr) return;
  z->drawKind = 1;
  z->texMode = 10;
  z->rotMode = 0;
  z->scaleMode = 0;
}

void FgrDraw_SborZkz::DekorFly_ZakVBO(t_Fgr* f) {
  RenderSys2::_NextZkz(0, 1, f, -1, 11, f != nullptr ? f->n[n_Fgr_SvetMesh1] : 0, 34, 0, 0, 0, 0);
}

void FgrDraw_SborZkz::OnlyDekor_ZakazVBO(t_Fgr* f) {
  typeZakazRenderMVBO* z =
      RenderSys2::_NextZkz(0, 0, f, -1, 11, f != nullptr ? f->n[n_Fgr_SvetMesh1] : 0, 0, 23, 0, 0, 0);
  if (z == nullptr) return;
  // The order carries its own three angles, because the drawing happens later, outside the current
  // matrix.
  z->SetRotSvo(3, f->nf[nf_Fgr_DkrRotX], f->nf[nf_Fgr_RotY], f->nf[nf_Fgr_DkrRotZ]);
  z->texMode = 1;
  z->scaleMode = 2;
}

void FgrDraw_SborZkz::Kubik_VBO(t_Fgr* f) {
  if (f == nullptr) return;
  // Cubes with this value at 0 or below take the short order form, which needs no further settings
  // here.
  if (f->n[n_Fgr_u1_] <= 0) {
    RenderSys2::_NextZkzOnlyAlter(0, 0, 2, f);
    return;
  }
  typeZakazRenderMVBO* z = RenderSys2::_NextZkz(0, 0, f, 1, 11, 0, 0, 0, 0, 0, 0);
  if (z == nullptr) return;
  // When Medal_Rengen is on, the colour and material mode stay as _NextZkz left them.
  if (org2n[org2::Medal_Rengen] == 0) {
    z->clrR = z->clrG = z->clrB = 0.9f;
    z->clrA = 1;
    z->matMode = 0;
  }
  z->texA = 0;
  z->texB = 31;
  z->texC = 0;
  z->texMode = 101;
  z->rotMode = 0;
  z->scaleMode = 101;
}

void FgrDraw_SborZkz::Kubik_Rnd_VBO(t_Fgr* f) {
  if (f == nullptr) return;
  RenderSys2::_NextZkzOnlyAlter(0, 0, 3, f);
  if (Kubik_Rnd_NeedAurKub(f)) RenderSys2::KubRndAir_TryAdd(f->Pos(1));
}
