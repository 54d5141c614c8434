// Cube looks: plain, charged, random, unique, spring and harvester cubes.
#include <GL/gl.h>
#include <GL/glu.h>

#include "app/globals.h"
#include "app/resources.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/count.h"
#include "render/blend.h"
#include "render/draw.h"
#include "render/glstate.h"
#include "render/light.h"
#include "render/material.h"
#include "render/mdlgru.h"
#include "scene/scene.h"
#include "world/world.h"
#include "world/kubcolor.h"
#include "world/factories.h"

// Draws the cube figures and the spring and harvester stands that carry cubes. Each entry look
// sets its own blend, fog, light and textures, because GL state is left over from whatever was
// drawn before, then uses shared helpers for material, mesh detail and fans. Spin, bob and pulse
// mostly come from shared animation values, so cubes of a kind move in step, while the shrinking
// cube of KubikNorm keeps its progress in the figure. Kubik_SetMat also acts as a filter: where it
// returns 0, the cube is not drawn.
float Glob_KubHarvi_SvetR = 1, Glob_KubHarvi_SvetG = 1, Glob_KubHarvi_SvetB = 1;
// The fan scales widen X and Z only. The spring's fan of 0.2 ends up 0.2 * 2.2 = 0.44, the
// harvester's 0.8 ends up 0.8 * 2.7 = 2.16.
float Glob_KubSpringFanScXZ = 2.2f, Glob_KubHarviFanScXZ = 2.7f, Glob_KubHarviNormScale = 0.8f;

namespace {

// Mesh n of the bound group, or of model group 0 when fromGroup0 is set.
void cubeMesh(int n, int fromGroup0) {
  if (fromGroup0 != 0)
    _Mesh_Sbor::DrawMesh_Uni(MdlGVBO[0].Get_pMesh(n), 0, 0, 0, 0);
  else
    _Mesh_Sbor::DrawMesh_EmptyTC(n);
}

void bindSlot(int slot) { Material_RS::Bind(MatRS[slot], 1); }

void helpSphere(t_Fgr* f) { FgrDraw_Sbor::EditorHelpLook_Sphere(f, 8, 8, 1, 0.2f, 0.1f); }

// Sphere on top of a column of radius nf[29] and height nf[49], and the box.
void helpColumn(t_Fgr* f) {
  if (!FgrDraw_Sbor::EditorHelpLook_Begin(f)) return;
  ColorMatF(1, 1, 0.2f, 0.1f);
  glPushMatrix();
  f->GLTrans();
  if (GlobQuadric != nullptr) {
    glPushMatrix();
    glTranslatef(0, f->nf[nf_Fgr_StolbH], 0);
    gluSphere(GlobQuadric, f->nf[nf_Fgr_FreeRadius], 5, 5);
    glPopMatrix();
    glPushMatrix();
    // gluCylinder grows along +Z; this turn points it along +Y, so the column rises from the
    // figure's position to the centre of the sphere.
    glRotatef(-90, 1, 0, 0);
    gluCylinder(GlobQuadric, f->nf[nf_Fgr_FreeRadius], f->nf[nf_Fgr_FreeRadius],
                f->nf[nf_Fgr_StolbH], 9, 2);
    glPopMatrix();
  }
  glPopMatrix();
  FgrDraw_Sbor::EditorHelpLook_Box(f, 1, 0.2f, 0.1f);
}

void translateUp(const t_Fgr* f, float dy) {
  const mV3& p = f->obb.pos;
  glTranslatef(p.x, p.y + dy, p.z);
}

}  // namespace

// Returns 1 once a material or colour is set, 0 for a null figure or an unlisted kind such as 0 or
// 5. Callers must test the result, or the cube would be drawn in the colours of the previous
// object.
int FgrDraw_Sbor::Kubik_SetMat(t_Fgr* f) {
  if (f == nullptr) return 0;
  switch (f->n[n_Fgr_u1]) {
    case 1: bindSlot(2); return 1;
    case 2: bindSlot(3); return 1;
    case 3: bindSlot(4); return 1;
    case 4: bindSlot(5); return 1;
    case 6: bindSlot(6); return 1;
    case 50: bindSlot(7); return 1;
    // This kind has no material slot of its own and takes the figure's colour instead.
    case 100:
      ColorMatF(1, f->nf[nf_Fgr_ClrR], f->nf[nf_Fgr_ClrG], f->nf[nf_Fgr_ClrB]);
      return 1;
    default: return 0;
  }
}

void FgrDraw_Sbor::Kubik_SetFog() {
  Fog_ProcCase(org2n[org2::Medal_Kub_Sun] <= 0 ? 12 : 11, 1, 0, 0, 0);
}

// Draws a cube in its normal state, or spinning and shrunken once n_Fgr_u2 is positive. Blending
// is left to the caller; Kubik sets it just before the call.
void FgrDraw_Sbor::KubikNorm(t_Fgr* f, int fromGroup0) {
  if (f == nullptr || !Kubik_SetMat(f)) return;
  Tex_KombiCase(0, -1, 0, -1, 0);
  Kubik_SetFog();
  glPushMatrix();
  translateUp(f, Kubiki_UpDn.value);
  if (f->n[n_Fgr_u2] <= 0) {
    Svet::ProcCase(org2n[org2::Medal_Kub_Sun] > 0 ? 8 : 7);
    KubGenerM4Mult();
  } else {
    // Replaces the material chosen by Kubik_SetMat, whose result still decided whether the cube is
    // drawn at all.
    bindSlot(9);
    // uf3 is the spin speed, easing to 0.4, and uf4 the scale, easing to 0.5. Both live in the
    // figure, so each cube runs through the change on its own, and only while it is drawn.
    zn::Climbf(f->nf[nf_Fgr_uf3], zn::FrT(0.0003f), 0.4f, 0.01f);
    zn::Climbf(f->nf[nf_Fgr_uf4], zn::FrT(0.00045f), 0.5f, 0.01f);
    FloAddRang360(f->nf[nf_Fgr_uf1], zn::FrT(f->nf[nf_Fgr_uf3]));
    FloAddRang360(f->nf[nf_Fgr_uf2], zn::FrT(f->nf[nf_Fgr_uf3]));
    // Both angles grow by the same uf3, but turning about two axes makes the cube tumble rather
    // than spin flat.
    glRotatef(f->nf[nf_Fgr_uf1], 0, 1, 0);
    glRotatef(f->nf[nf_Fgr_uf2], 1, 0, 0);
    const float s = f->nf[nf_Fgr_uf4];
    glScalef(s, s, s);
  }
  // The detail step is subtracted from the mesh number: mesh 4 with a step of 1 draws mesh 3. The
  // simpler variants must therefore sit directly below the full mesh in the group.
  cubeMesh(f->n[n_Fgr_Mesh] - Kubik_GetMeshLOD(f), fromGroup0);
  glPopMatrix();
}

// Draws fixed mesh 1 whatever the figure's own mesh number is, with no detail step. The figure's
// colour shows only with Medal_Rengen above 0; otherwise the cube is light grey.
void FgrDraw_Sbor::Kubik_DrawMutant(t_Fgr* f) {
  if (f == nullptr) return;
  NomBlend(0);
  Fog_ProcCase(11, 1, 0, 0, 0);
  if (org2n[org2::Medal_Rengen] <= 0)
    ColorMatF(1, 0.9f, 0.9f, 0.9f);
  else
    ColorMatF(1, f->nf[nf_Fgr_ClrR], f->nf[nf_Fgr_ClrG], f->nf[nf_Fgr_ClrB]);
  Tex_KombiCase(0, -1, 0, -1, 0);
  USet_UnitSet(0, 0, 31, 0);
  USet_UnitSet(1, 0, 31, 0);
  OGL::EnSferMapSlo(1);
  glPushMatrix();
  f->GLTrans();
  Svet::ProcCase(0);
  const float s = Mut_PumpScale.value;
  glScalef(s, s, s);
  _Mesh_Sbor::DrawMesh(1, 0, 0, 0, 0);
  glPopMatrix();
  OGL::DisSferMapSlo(1);
  Tex_KombiCase(0, -1, 0, -1, 0);
}

void FgrDraw_Sbor::Kubik(t_Fgr* f) {
  if (f == nullptr) return;
  helpSphere(f);
  if (f->n[n_Fgr_u1_] <= 0) {
    NomBlend(0);
    KubikNorm(f, 0);
  } else {
    Kubik_DrawMutant(f);
  }
}

// Sets everything but the blend mode, which Kubik_Rnd sets before the call.
void FgrDraw_Sbor::Kubik_Rnd_(t_Fgr* f, int fromGroup0) {
  if (f == nullptr) return;
  Fog_ProcCase(11, 1, 0, 0, 0);
  if (!Kubik_SetMat(f)) return;
  Tex_KombiCase(0, -1, 0, -1, 0);
  const int d = Kubik_GetMeshLOD(f);
  glPushMatrix();
  translateUp(f, KubikRnd_UpDn.value);
  Svet::ProcCase(6);
  glRotatef(Kubiki_RndKubKrsl.value, 0, 1, 0);
  cubeMesh(f->n[n_Fgr_Mesh] - d, fromGroup0);
  glPopMatrix();
}

void FgrDraw_Sbor::Kubik_Rnd(t_Fgr* f) {
  if (f == nullptr) return;
  NomBlend(0);
  Kubik_Rnd_(f, 0);
  // Independent of the material check: a cube that Kubik_Rnd_ skipped can still ask for its aura
  // here.
  if (Kubik_Rnd_NeedAurKub(f)) RenderSys2::KubRndAir_TryAdd(f->Pos(1));
  helpSphere(f);
}

void FgrDraw_Sbor::Kubik_UniK(t_Fgr* f) {
  if (f == nullptr) return;
  NomBlend(0);
  Fog_ProcCase(2, 1, 0, 0, 0);
  ColorMatF(1, f->nf[nf_Fgr_ClrR], f->nf[nf_Fgr_ClrG], f->nf[nf_Fgr_ClrB]);
  glPushMatrix();
  f->GLTrans();
  glRotatef(Kubiki_Vertush.value, 0, 1, 0);
  Tex_KombiCase(0, -1, 0, -1, 0);
  // The second texture unit joins in only once a last colour has been recorded; until then the
  // fans use unit 0 alone.
  if (Glob_KubLastColorForUniK > 0) USet_UnitSet(1, 0, 24, 4);
  USet_UnitSet(0, 0, 13, 0);
  Svet::priv_GLDisLightX(100);
  glDisable(GL_LIGHTING);
  OGL::Tex_PushMatrix();
  const float s = Kubiki_PumpScale.value;
  glScalef(s, s, s);
  DrawAn1::Fan1_8(2.5f, 1);
  DrawAn1::Fan1_8(-1.5f, -1);
  OGL::Tex_PopMatrix(0);
  // Makes the pop below act on the modelview stack, where this look pushed its matrix, and not on
  // the texture stack.
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  Tex_KombiCase(0, -1, 0, -1, 0);
  helpSphere(f);
}

// Draws in the caller's current matrix and colour, unlike KHarviFan, which moves to the figure by
// itself. Lighting is left disabled, so a lit draw must set it up again.
void FgrDraw_Sbor::KSpringFan(t_Fgr* f, float height, float radius, int group, int index) {
  if (f == nullptr) return;
  NomBlend(0);
  Svet::priv_GLDisLightX(100);
  glDisable(GL_LIGHTING);
  Fog_ProcCase(11, 1, 0, 0, 0);
  Tex_KombiCase(1, group, index, -1, 0);
  glPushMatrix();
  glTranslatef(0, height, 0);
  glScalef(Glob_KubSpringFanScXZ, 1, Glob_KubSpringFanScXZ);
  DrawAn1::Fan1_8(radius, 1);
  glPopMatrix();
}

// Draws the stand with its optional parts, then up to three stacked cubes for the charge. The
// stand turns with the figure; the cubes are placed after its matrix is popped and spin on the
// shared angle.
void FgrDraw_Sbor::Kubik_Spring(t_Fgr* f) {
  static const float ScKub = 0.6f;
  if (f == nullptr) return;
  NomBlend(0);
  Fog_ProcCase(11, 1, 0, 0, 0);
  glPushMatrix();
  f->GLTrans();
  SvetStd(f);
  glRotatef(f->nf[nf_Fgr_RotY], 0, 1, 0);
  Tex_KombiCase(1, f->n[n_Fgr_Tex1], f->n[n_Fgr_Tex1_], -1, 0);
  ColorMatF(1, f->nf[nf_Fgr_x1], f->nf[nf_Fgr_x2], f->nf[nf_Fgr_x3]);
  _Mesh_Sbor::DrawMesh(f->n[n_Fgr_ExtraMesh1], 0, 0, 0, 0);
  if (f->n[n_Fgr_ExtraMesh2] > 0) {
    Tex_KombiCase(1, f->n[n_Fgr_Tex2], f->n[n_Fgr_Tex2_], -1, 0);
    ColorMatF(1, f->nf[nf_Fgr_x4], f->nf[nf_Fgr_x5], f->nf[nf_Fgr_x6]);
    _Mesh_Sbor::DrawMesh(f->n[n_Fgr_ExtraMesh2], 0, 0, 0, 0);
  }
  if (org2n[org2::Medal_Rengen] <= 0)
    ColorMatF(1, 0.3f, 0.3f, 0.3f);
  else
    ColorMatF(1, f->nf[nf_Fgr_ClrR], f->nf[nf_Fgr_ClrG], f->nf[nf_Fgr_ClrB]);
  KSpringFan(f, 0.15f, 0.2f, 0, 54);
  // The third part needs both a mesh and n_Fgr_u2 at exactly 100. Without a texture number it is
  // drawn in plain colour.
  if (f->n[n_Fgr_ExtraMesh3] > 0 && f->n[n_Fgr_u2] == 100) {
    NomBlend(0);
    ColorMatF(1, f->nf[nf_Fgr_x7], f->nf[nf_Fgr_x8], f->nf[nf_Fgr_x9]);
    Fog_ProcCase(11, 1, 0, 0, 0);
    if (f->n[n_Fgr_Tex3] > 0) {
      Tex_KombiCase(1, 0, f->n[n_Fgr_Tex3], -1, 0);
      _Mesh_Sbor::DrawMesh(f->n[n_Fgr_ExtraMesh3], 0, 0, 0, 0);
    } else {
      Tex_KombiCase(0, -1, 0, -1, 0);
      _Mesh_Sbor::DrawMesh_EmptyTC(f->n[n_Fgr_ExtraMesh3]);
    }
  }
  glPopMatrix();
  Tex_KombiCase(0, -1, 0, -1, 0);
  const int charge = f->n[n_Fgr_u1_];
  if (charge > 0 && f->n[n_Fgr_u2] != 0) {
    NomBlend(0);
    if (Kubik_SetMat(f)) {
      Kubik_SetFog();
      const int d = Kubik_GetMeshLOD(f);
      glPushMatrix();
      translateUp(f, Glob_KubSpringBaseH + Glob_KubSpringHPlusKub / 1.8f);
      Svet::ProcCase(6);
      glRotatef(Kubiki_Vertush.value, 0, 1, 0);
      glScalef(ScKub, ScKub, ScKub);
      const int mesh = f->n[n_Fgr_Mesh] - d;
      _Mesh_Sbor::DrawMesh_EmptyTC(mesh);
      // The stack step is in the unscaled frame.
      const float step = Glob_KubSpringHPlusKub / ScKub;
      // The first cube is already drawn, so the loop adds at most two: charge 1 shows one cube, 2
      // shows two, and 3 or more shows three.
      for (int i = 1; i < 3 && i < charge; ++i) {
        glTranslatef(0, step, 0);
        _Mesh_Sbor::DrawMesh_EmptyTC(mesh);
      }
      glPopMatrix();
    }
  }
  helpColumn(f);
}

// Takes its colour from the caller and must be called outside the figure's matrix, since it
// translates by the full world position itself.
void FgrDraw_Sbor::KHarviFan(t_Fgr* f, float lift, float size, int group, int index) {
  if (f == nullptr) return;
  NomBlend(0);
  Svet::ProcCase(0);
  Fog_ProcCase(11, 1, 0, 0, 0);
  Tex_KombiCase(0, -1, 0, -1, 0);
  USet_UnitSet(0, group, static_cast<unsigned>(index), 0);
  USet_UnitSet(1, 0, 54, 4);
  glPushMatrix();
  translateUp(f, lift);
  glScalef(Glob_KubHarviFanScXZ, 1, Glob_KubHarviFanScXZ);
  DrawAn1::Fan1_6(size, 1);
  glPopMatrix();
  Tex_KombiCase(0, -1, 0, -1, 0);
}

void FgrDraw_Sbor::KHarvi_Norm(t_Fgr* f, float lift) {
  ColorMatF(1, 0.6f, 0.6f, 0.7f);
  KHarviFan(f, 0.3f, 0.8f, 0, 46);
  NomBlend(0);
  // The fan used its own grey, so the figure's colour is set only now, before the cube.
  ColorMatF(1, f->nf[nf_Fgr_ClrR], f->nf[nf_Fgr_ClrG], f->nf[nf_Fgr_ClrB]);
  Tex_KombiCase(0, -1, 0, -1, 0);
  Kubik_SetFog();
  const int d = Kubik_GetMeshLOD(f);
  glPushMatrix();
  translateUp(f, lift + Kubiki_UpDnHarvi.value);
  Svet::ProcCase(6);
  glRotatef(KubHarviKrsl.value, 0, 1, 0);
  glScalef(Glob_KubHarviNormScale, Glob_KubHarviNormScale, Glob_KubHarviNormScale);
  _Mesh_Sbor::DrawMesh_EmptyTC(f->n[n_Fgr_Mesh] - d);
  glPopMatrix();
}

void FgrDraw_Sbor::KHarvi_Mini(t_Fgr* f, float lift) {
  NomBlend(0);
  Fog_ProcCase(11, 1, 0, 0, 0);
  Tex_KombiCase(1, 0, 40, -1, 0);
  // One pulse drives the texture shift, the grey level of the fan and the size of the cube, so
  // they swell together: at 0.5 the cube has half size and the fan half brightness.
  const float puls = KubHarviPuls.value;
  OGL::Tex_PushMatrix_Trans(puls, 0);
  ColorMatF(1, puls, puls, puls);
  glPushMatrix();
  translateUp(f, 0.2f);
  Svet::priv_GLDisLightX(100);
  glDisable(GL_LIGHTING);
  glScalef(Glob_KubHarviFanScXZ, 1, Glob_KubHarviFanScXZ);
  glRotatef(KubHarviKrsl2.value, 0, 1, 0);
  DrawAn1::Fan1_8(1.15f, 1);
  glPopMatrix();
  OGL::Tex_PopMatrix(0);
  NomBlend(0);
  ColorMatF(1, f->nf[nf_Fgr_ClrR], f->nf[nf_Fgr_ClrG], f->nf[nf_Fgr_ClrB]);
  Tex_KombiCase(0, -1, 0, -1, 0);
  Kubik_SetFog();
  glPushMatrix();
  translateUp(f, lift);
  glDisable(GL_LIGHTING);
  glRotatef(KubHarviKrsl.value, 0, 1, 0);
  glScalef(puls, puls, puls);
  _Mesh_Sbor::DrawMesh_EmptyTC(5);
  glPopMatrix();
}

// Chooses a glow colour, draws the stand, then adds only a fan when n_Fgr_u2 is not positive, the
// full cube when n_Fgr_u3 is not positive either, or else the small pulsing one.
void FgrDraw_Sbor::Kubik_Harvi(t_Fgr* f) {
  if (f == nullptr) return;
  NomBlend(0);
  Fog_ProcCase(11, 1, 0, 0, 0);
  float r = 0, g = 0, b = 0;
  if (f->n[n_Fgr_u2] > 0) {
    r = f->nf[nf_Fgr_ClrR];
    g = f->nf[nf_Fgr_ClrG];
    b = f->nf[nf_Fgr_ClrB];
    if (f->n[n_Fgr_u3] > 0) {
      const float p = HarviRostClrPuls.value;
      // Dims each channel by the pulse and stops at 0: with a pulse of 0.5, 0.9 becomes 0.4 and
      // 0.3 becomes 0, not -0.2.
      r = r - p < 0 ? 0 : r - p;
      g = g - p < 0 ? 0 : g - p;
      b = b - p < 0 ? 0 : b - p;
    }
  }
  // These globals hold the colour of the last harvester drawn, so they are written before the
  // light case is chosen for this one.
  Glob_KubHarvi_SvetR = r;
  Glob_KubHarvi_SvetG = g;
  Glob_KubHarvi_SvetB = b;
  glPushMatrix();
  f->GLTrans();
  Svet::ProcCase(9);
  glRotatef(f->nf[nf_Fgr_RotY], 0, 1, 0);
  Tex_KombiCase(1, f->n[n_Fgr_Tex1], f->n[n_Fgr_Tex1_], -1, 0);
  Material_RS::BindAlter(MatRS[7], 1, f->nf[nf_Fgr_x1], f->nf[nf_Fgr_x2], f->nf[nf_Fgr_x3]);
  glPushMatrix();
  glScalef(1.25f, 1, 1.25f);
  _Mesh_Sbor::DrawMesh(f->n[n_Fgr_ExtraMesh1], 0, 0, 0, 0);
  glPopMatrix();
  if (f->n[n_Fgr_ShowExtraCase] != 0) {
    if (f->n[n_Fgr_ExtraMesh2] > 0) _Mesh_Sbor::DrawMesh(f->n[n_Fgr_ExtraMesh2], 0, 0, 0, 0);
    if (f->n[n_Fgr_ExtraMesh3] > 0) _Mesh_Sbor::DrawMesh(f->n[n_Fgr_ExtraMesh3], 0, 0, 0, 0);
  }
  glPopMatrix();
  // The stand's matrix is popped by now, as the fan and cube helpers place themselves in world
  // space.
  if (f->n[n_Fgr_u2] <= 0) {
    ColorMatF(1, 0.8f, 0.7f, 0.7f);
    KHarviFan(f, 0.5f, 0.5f, 0, 18);
    return;
  }
  if (f->n[n_Fgr_u3] <= 0)
    KHarvi_Norm(f, 2.9f);
  else
    KHarvi_Mini(f, 2.5f);
  Tex_KombiCase(0, -1, 0, -1, 0);
  helpColumn(f);
}
