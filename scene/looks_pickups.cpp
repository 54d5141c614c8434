// Ammunition and props.
#include <GL/gl.h>

#include "app/globals.h"
#include "editors/editors.h"
#include "foundation/anim.h"
#include "foundation/switches.h"
#include "render/blend.h"
#include "render/glstate.h"
#include "render/light.h"
#include "render/material.h"
#include "render/mdlgru.h"
#include "scene/scene.h"
#include "world/world.h"

// Draws ammunition pickups, props and medals with fixed-function OpenGL. The figure's n and nf
// arrays choose meshes, pictures, colours and light, while spins such as Kubiki_Vertush and
// GlobBluMed_YUg are shared, so figures using the same one turn in step. Ammunition and small
// medals both start from SmallMedalBody, which returns with one matrix still pushed; its callers
// add their parts in that frame and must pop it. Medals chooses between the small and the large
// form by n_Fgr_u3, and this height lifts both above the figure's position.
float Glob_MedalDekorUp = 2.5f;

// Sets unlit white drawing state for a prop. With texType 1 the picture is (0, a) and b is
// ignored, with 2 it is (a, b), and other values turn textures off. GL_LIGHTING stays disabled on
// return.
void FgrDraw_Sbor::ImitDrawProp1(int blend, int texType, int a, int b) {
  Fog_ProcCase(org2n[org2::FogDejCase], 1, GenClrR, GenClrG, GenClrB);
  Svet::priv_GLDisLightX(100);
  glDisable(GL_LIGHTING);
  NomBlend(blend);
  ColorMatF(1, 1, 1, 1);
  if (texType == 1)
    Tex_KombiCase(1, 0, a, -1, 0);
  else if (texType == 2)
    Tex_KombiCase(1, a, b, -1, 0);
  else
    Tex_KombiCase(0, -1, 0, -1, 0);
}

namespace {

// The small medal's disc above the figure, turned by its yaw and the shared
// spin; leaves the matrix at the figure pushed for the caller's parts.
void SmallMedalBody(t_Fgr* f) {
  glPushMatrix();
  const mV3& p = f->obb.pos;
  glTranslatef(p.x, p.y + Glob_MedalDekorUp, p.z);
  Svet::ProcCase(f->n[n_Fgr_SvetMesh1]);
  glRotatef(f->nf[nf_Fgr_RotY], 0, 1, 0);
  Tex_KombiCase(1, 0, 15, -1, 0);
  ColorMatF(1, 0, 0.78f, 1);
  glPushMatrix();
  // The spin sits inside its own push, so it turns only the disc; the caller's parts get the lift
  // and yaw alone. While GlobBluMed_WaitRot is above zero the disc stands still.
  if (GlobBluMed_WaitRot <= 0) glRotatef(GlobBluMed_YUg, 0, 1, 0);
  _Mesh_Sbor::DrawMesh(65, 0, 0, 0, 0);
  glPopMatrix();
  Tex_KombiCase(0, -1, 0, -1, 0);
}

}  // namespace

void FgrDraw_Sbor::Patrons_AsMedalsMoment(t_Fgr* f) {
  if (f == nullptr) return;
  SmallMedalBody(f);
  // Zero keeps the light already chosen for the disc.
  if (f->n[n_Fgr_SvetMesh2] != 0) Svet::ProcCase(f->n[n_Fgr_SvetMesh2]);
  glPushMatrix();
  if (f->n[n_Fgr_ExtraMesh1] < 0) {
    ColorMatF(1, 0.25f, 0.25f, 0.25f);
    _Mesh_Sbor::DrawMesh_EmptyTC(63);
  } else {
    ColorMatF(1, f->nf[nf_Fgr_x1], f->nf[nf_Fgr_x2], f->nf[nf_Fgr_x3]);
    // Values other than 2, 3 and 5 add nothing to the disc. The meshes go without texture
    // coordinates because SmallMedalBody has switched textures off.
    switch (f->n[n_Fgr_u1]) {
      case 2:
        glScalef(1.25f, 1.25f, 1);
        _Mesh_Sbor::DrawMesh_EmptyTC(42);
        break;
      case 3:
        glRotatef(45, 0, 0, 1);
        _Mesh_Sbor::DrawMesh_EmptyTC(41);
        _Mesh_Sbor::DrawMesh_EmptyTC(42);
        break;
      case 5:
        glScalef(1.1f, 1.1f, 0.5f);
        _Mesh_Sbor::DrawMesh_EmptyTC(1);
        break;
      default: break;
    }
  }
  glPopMatrix();
  // Takes off the matrix that SmallMedalBody left pushed.
  glPopMatrix();
}

void FgrDraw_Sbor::Patrons(t_Fgr* f) {
  if (f == nullptr) return;
  Patrons_AsMedalsMoment(f);
  EditorHelpLook_Sphere(f, 8, 8, 1, 0.2f, 0.1f);
}

void FgrDraw_Sbor::Pr1(t_Fgr* f) {
  if (f == nullptr) return;
  NomBlend(0);
  Fog_ProcCase(11, 1, 0, 0, 0);
  ColorMatF(1, f->nf[nf_Fgr_ClrR], f->nf[nf_Fgr_ClrG], f->nf[nf_Fgr_ClrB]);
  Tex_KombiCase(1, f->n[n_Fgr_u1], f->n[n_Fgr_u1_], -1, 0);
  glPushMatrix();
  f->GLTrans();
  Svet::ProcCase(1);
  glRotatef(f->nf[nf_Fgr_RotY], 0, 1, 0);
  glRotatef(f->nf[nf_Fgr_RotX], 1, 0, 0);
  glScalef(f->nf[nf_Fgr_DkrSX], f->nf[nf_Fgr_DkrSY], f->nf[nf_Fgr_DkrSZ]);
  _Mesh_Sbor::DrawMesh(f->n[n_Fgr_Mesh], 0, 0, 0, 0);
  glPopMatrix();
  Tex_KombiCase(0, -1, 0, -1, 0);
}

void FgrDraw_Sbor::wrk_Pr2_MainModels(t_Fgr*) {}

t_FintFloat FgrDraw_Sbor::Pr2_Side(0, 0, 1, 0.005f, 2, 15);

void FgrDraw_Sbor::wrk_Pr2_DopModels(t_Fgr*) {
  // The swing is shared and steps here, once per call, so its pace depends on how many such
  // figures are drawn.
  t_FintFloat& side = Pr2_Side;
  side._Update();
  ImitDrawProp1(0, 1, 14, 0);
  glPushMatrix();
  glTranslatef(-side.value, 0, 0);
  // Pr2 has already scaled Y by 2 outside this turn, so it is the mesh's own X axis that ends up
  // vertical and doubled. The second copy mirrors the first on the other side.
  glRotatef(90, 0, 0, 1);
  _Mesh_Sbor::DrawMesh(0, 0, 0, 0, 0);
  glPopMatrix();
  glPushMatrix();
  glTranslatef(side.value, 0, 0);
  glRotatef(-90, 0, 0, 1);
  _Mesh_Sbor::DrawMesh(0, 0, 0, 0, 0);
  glPopMatrix();
  Tex_KombiCase(0, -1, 0, -1, 0);
}

void FgrDraw_Sbor::Pr2(t_Fgr* f) {
  if (f == nullptr) return;
  if (f->n[n_Fgr_ShowMesh] > 0) {
    glPushMatrix();
    f->GLTrans();
    glRotatef(f->nf[nf_Fgr_DkrRotY], 0, 1, 0);
    wrk_Pr2_MainModels(f);
    glPopMatrix();
  }
  if (f->n[n_Fgr_ShowExtraCase] > 0) {
    glPushMatrix();
    f->GLTrans();
    glScalef(1, 2, 1);
    wrk_Pr2_DopModels(f);
    glPopMatrix();
  }
}

void FgrDraw_Sbor::Medals_Moment(t_Fgr* f) {
  if (f == nullptr) return;
  SmallMedalBody(f);
  // A negative mesh index leaves the bare disc, but the pop at the end is still needed.
  if (f->n[n_Fgr_ExtraMesh1] >= 0) {
    if (f->n[n_Fgr_SvetMesh2] != 0) Svet::ProcCase(f->n[n_Fgr_SvetMesh2]);
    ColorMatF(1, f->nf[nf_Fgr_x1], f->nf[nf_Fgr_x2], f->nf[nf_Fgr_x3]);
    glPushMatrix();
    glTranslatef(-0.2f, -0.7f, 0);
    glRotatef(-Kubiki_Vertush.value, 0, 1, 0);
    glScalef(0.5f, 0.75f, 0.5f);
    _Mesh_Sbor::DrawMesh_EmptyTC(f->n[n_Fgr_ExtraMesh1]);
    glPopMatrix();
  }
  glPopMatrix();
}

namespace {

// Medal slots: the glint countdown in ms and the hidden flag.
const int kMedalGlintWait = 64, kMedalHidden = 68;

// Unit 1 takes (0, index) in `mode` and stays active.
void medalCoreLayer(int index, int mode) { USet_UnitSet(1, 0, static_cast<unsigned>(index), mode); }

}  // namespace

void FgrDraw_Sbor::Medals(t_Fgr* f) {
  // A hidden medal returns before the countdown below, so its glint timer stands still until it is
  // shown again.
  if (f == nullptr || f->n[kMedalHidden] != 0) return;
  Fog_ProcCase(11, 1, 0, 0, 0);
  NomBlend(0);
  if (f->n[n_Fgr_u3] <= 0) {
    Medals_Moment(f);
  } else {
    const int rengen = org2n[org2::Medal_Rengen] > 0;
    glPushMatrix();
    const mV3& p = f->obb.pos;
    glTranslatef(p.x, p.y + Glob_MedalDekorUp, p.z);
    Svet::ProcCase(f->n[n_Fgr_SvetMesh1]);
    glRotatef(f->nf[nf_Fgr_DkrRotY] + Kubiki_Vertush.value, 0, 1, 0);
    Tex_KombiCase(0, -1, 0, -1, 0);
    ColorMatF(1, 1, 0.7f, 0);
    glPushMatrix();
    glRotatef(f->nf[nf_Fgr_DkrRotZ], 0, 0, 1);
    _Mesh_Sbor::DrawMesh_EmptyTC(64);
    glPopMatrix();
    ColorMatF(1, 0.8f, 0.8f, 0.8f);
    Tex_UnitSet(0, 0, 76);
    const int glint = f->n[n_Fgr_u3_];
    if (f->n[n_Fgr_ExtraMesh1] == -1) {
      if (org2n[org2::Medals_CoreMdl1] > 0) {
        medalCoreLayer(rengen ? glint : 68, 11);
        // medalCoreLayer leaves unit 1 active, so this offset and scale move only the second
        // layer. They must come before the switch back to unit 0.
        OGL::Tex_PushMatrix_Trans(-1.537f, -0.825f);
        OGL::Tex_MatrixScale(4.088f, 4.255f);
        TexUnit(0, 0);
        _Mesh_Sbor::DrawMesh(63, 0, 0, 0, 0);
        OGL::Tex_PopMatrix(1);
      } else if (rengen) {
        medalCoreLayer(glint, 11);
        TexUnit(0, 0);
        glPushMatrix();
        glTranslatef(0, 5, 0);
        // This adds to the spin already in the frame: with DkrRotY 0 and a shared spin of 30
        // degrees, the rim stands at 30 and the core at 60.
        glRotatef(Kubiki_Vertush.value, 0, 1, 0);
        _Mesh_Sbor::DrawMesh(63, 0, 0, 0, 0);
        glPopMatrix();
      }
    } else {
      // Kinds 10 to 13 draw the same black shapes that Patrons_AsMedalsMoment draws in the
      // figure's colour for 2, 3 and 5; other kinds get the two-layer core.
      switch (f->n[n_Fgr_u1]) {
        case 10:
          Tex_KombiCase(0, -1, 0, -1, 0);
          ColorMatF(1, 0, 0, 0);
          glScalef(1.25f, 1.25f, 1);
          _Mesh_Sbor::DrawMesh_EmptyTC(42);
          break;
        case 11:
        case 12:
          Tex_KombiCase(0, -1, 0, -1, 0);
          ColorMatF(1, 0, 0, 0);
          glRotatef(45, 0, 0, 1);
          _Mesh_Sbor::DrawMesh_EmptyTC(41);
          _Mesh_Sbor::DrawMesh_EmptyTC(42);
          break;
        case 13:
          Tex_KombiCase(0, -1, 0, -1, 0);
          ColorMatF(1, 0, 0, 0);
          glScalef(1.1f, 1.1f, 0.5f);
          _Mesh_Sbor::DrawMesh_EmptyTC(1);
          break;
        default: {
          // The reference writes back into the figure, so the countdown lasts between frames. The
          // core pulses while more than 2500 ms remain: a wait restarted at 5000 gives 2500 ms of
          // pulsing and then 2500 ms at rest.
          int& wait = f->n[kMedalGlintWait];
          wait -= gFrameTime;
          if (wait <= 0) wait = Rand2(4000, 6000);
          medalCoreLayer(glint, GlobMed_FlagEnvi != 0 ? 4 : 1);
          Tex2__PushPlus(f);
          TexUnit(0, 0);
          glPushMatrix();
          if (wait > 2500) glScalef(MedCore_Sc1.value, MedCore_Sc1.value, 1);
          _Mesh_Sbor::DrawMesh(63, 0, 0, 0, 0);
          glPopMatrix();
          Tex2__Pop(1);
          break;
        }
      }
    }
    glPopMatrix();
    Tex_KombiCase(0, -1, 0, -1, 0);
  }
  EditorHelpLook_Sphere(f, 8, 8, 1, 0.2f, 0.1f);
}
