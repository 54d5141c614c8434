// Ammunition and props.
#include <GL/gl.h>

#include "app/globals.h"
#include "editors/editors.h"
#include "foundation/anim.h"
#include "foundation/switches.h"
#include "render/blend.h"
#include "render/light.h"
#include "render/material.h"
#include "render/mdlgru.h"
#include "scene/scene.h"
#include "world/world.h"

float Glob_MedalDekorUp = 2.5f;

void FgrDraw_Sbor::ImitDrawProp1(int blend, int texType, int a, int b) {
  Fog_ProcCase(org2n[org2::FogDejCase], 1, GenClrR, GenClrG, GenClrB);
  Svet::priv_GLDisLightX(100);
  glDisable(GL_LIGHTING);
  NomBlend(blend);
  ColorMatF(1, 1, 1, 1);
  if (texType == 1)
    Tex_KombiCase(0, 0, a, -1, 0);
  else if (texType == 2)
    Tex_KombiCase(0, a, b, -1, 0);
  else
    Tex_KombiCase(0, -1, 0, -1, 0);
}

void FgrDraw_Sbor::Patrons_AsMedalsMoment(t_Fgr* f) {
  if (f == nullptr) return;
  glPushMatrix();
  const mV3& p = f->obb.pos;
  glTranslatef(p.x, p.y + Glob_MedalDekorUp, p.z);
  Svet::ProcCase(f->n[n_Fgr_SvetMesh1]);
  glRotatef(f->nf[nf_Fgr_RotY], 0, 1, 0);
  Tex_KombiCase(0, 0, 15, -1, 0);
  ColorMatF(1, 0, 0.78f, 1);
  glPushMatrix();
  if (GlobBluMed_WaitRot <= 0) glRotatef(GlobBluMed_YUg, 0, 1, 0);
  _Mesh_Sbor::DrawMesh(65, 0, 0, 0, 0);
  glPopMatrix();
  Tex_KombiCase(0, -1, 0, -1, 0);
  if (f->n[n_Fgr_SvetMesh2] != 0) Svet::ProcCase(f->n[n_Fgr_SvetMesh2]);
  glPushMatrix();
  if (f->n[n_Fgr_ExtraMesh1] < 0) {
    ColorMatF(1, 0.25f, 0.25f, 0.25f);
    _Mesh_Sbor::DrawMesh_EmptyTC(63);
  } else {
    ColorMatF(1, f->nf[nf_Fgr_x1], f->nf[nf_Fgr_x2], f->nf[nf_Fgr_x3]);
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
  glPopMatrix();
}

void FgrDraw_Sbor::Patrons(t_Fgr* f) {
  if (f == nullptr) return;
  Patrons_AsMedalsMoment(f);
  if (!EditorHelpLook_Begin(f)) return;
  EditorHelpLook_Box(f, 1, 0.2f, 0.1f);
}

void FgrDraw_Sbor::Pr1(t_Fgr* f) {
  if (f == nullptr) return;
  NomBlend(0);
  Fog_ProcCase(11, 1, 0, 0, 0);
  ColorMatF(1, f->nf[nf_Fgr_ClrR], f->nf[nf_Fgr_ClrG], f->nf[nf_Fgr_ClrB]);
  Tex_KombiCase(0, f->n[n_Fgr_u1], f->n[n_Fgr_u1_], -1, 0);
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

void FgrDraw_Sbor::wrk_Pr2_DopModels(t_Fgr*) {
  static t_FintFloat side(0, 0, 1, 0.005f, 2, 15);
  side._Update();
  ImitDrawProp1(0, 1, 14, 0);
  glPushMatrix();
  glTranslatef(-side.value, 0, 0);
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
