// Solid looks: blocks, walls, pillars, cones, spheres, platforms and
// trampolines, their plain-geometry forms, and the shared help shapes.
#include <GL/gl.h>
#include <GL/glu.h>

#include "app/globals.h"
#include "app/resources.h"
#include "foundation/switches.h"
#include "render/blend.h"
#include "render/draw.h"
#include "render/glstate.h"
#include "render/light.h"
#include "render/material.h"
#include "render/mdlgru.h"
#include "scene/looks.h"
#include "scene/scene.h"
#include "world/world.h"

// Draws solid figures such as blocks, walls, pillars, cones, spheres, platforms and trampolines,
// together with the editor shapes that show their bounds. A typical look sets fog, material and
// texture, pushes the figure's position, light and yaw, draws a scaled main mesh and then an
// unscaled extra part, and restores textures and matrices. ShowMesh governs the main mesh, while
// the help shapes are decided separately by EditorHelpLook_Begin. The Poly forms at the end repeat
// the placement with bare geometry and set no colour, light or texture. These two globals keep the
// half sizes of the platform last drawn for selection.
float Plato1_PickHalfX = 0, Plato1_PickHalfZ = 0;

// ---- help shapes ----

namespace looks {

namespace {

void atPos(const t_Fgr* f) { f->GLTrans(); }

// The pivot mark of HelpPivotCube at p.
void PivotCubeAt(const mV3& p, float h) {
  ColorMatF(0.5f, 0, 0.8f, 0.1f);
  // Blending is on only for this half-transparent cube and is put back to 0, so lines drawn
  // afterwards are not blended.
  NomBlend(34);
  DrawAn1::AnKubik(p.x, p.y, p.z, h);
  NomBlend(0);
}

}  // namespace

void TexOff() { Tex_KombiCase(0, -1, 0, -1, 0); }

void HelpCone(const t_Fgr* f, int slices, int stacks) {
  if (GlobQuadric == nullptr) return;
  glPushMatrix();
  atPos(f);
  // gluCylinder grows along +Z, and this turn points it up +Y. The base circle therefore lies at
  // the figure's position and the tip at OriginKonH above it.
  glRotatef(-90, 1, 0, 0);
  gluCylinder(GlobQuadric, f->nf[nf_Fgr_FreeRadius], 0, f->nf[nf_Fgr_OriginKonH], slices, stacks);
  glPopMatrix();
}

// Same upward turn as in HelpCone, but with equal radii at both ends and the height taken from
// StolbH.
void HelpCylinder(const t_Fgr* f, int slices, int stacks) {
  if (GlobQuadric == nullptr) return;
  glPushMatrix();
  atPos(f);
  glRotatef(-90, 1, 0, 0);
  gluCylinder(GlobQuadric, f->nf[nf_Fgr_FreeRadius], f->nf[nf_Fgr_FreeRadius],
              f->nf[nf_Fgr_StolbH], slices, stacks);
  glPopMatrix();
}

// dy raises the centre above the figure's position. Callers pass StolbH to set the sphere on top
// of the column, or 0 to centre it on the figure.
void HelpSphere(const t_Fgr* f, float r, float dy, int slices, int stacks) {
  if (GlobQuadric == nullptr) return;
  glPushMatrix();
  f->GLTransPlusY(dy);
  gluSphere(GlobQuadric, r, slices, stacks);
  glPopMatrix();
}

void HelpCube(const t_Fgr* f, float h) {
  const mV3& p = f->obb.pos;
  DrawAn1::AnKubik(p.x, p.y, p.z, h);
}

void HelpPivotCube(const t_Fgr* f, float h) { PivotCubeAt(f->obb.pos, h); }

// The yaw is an argument because looks turn in different senses: GabarStop passes the negated
// RotY, while GabarBriket and Trampa pass it unchanged.
void HelpWireBoxYaw(const t_Fgr* f, float yaw) {
  glPushMatrix();
  atPos(f);
  glRotatef(yaw, 0, 1, 0);
  f->obb.DrawWireBox_Only();
  glPopMatrix();
}

// Gives a global point of the oriented box. For 0 to 7 the bits choose the corner, bit 0 for X,
// bit 1 for Y and bit 2 for Z, with a set bit meaning the positive side: 6 is binary 110, so -x,
// +y, +z. The values 8, 9 and 10 are the top face's centre, the box's centre and the bottom face's
// centre.
mV3 ObbPoint(const t_Fgr* f, int i) {
  const mV3& h = f->obb.gbr;
  switch (i) {
    case 8: return f->obb.PointToGlobal(mV3(0, h.y, 0));
    case 9: return f->obb.pos;
    case 10: return f->obb.PointToGlobal(mV3(0, -h.y, 0));
    default: break;
  }
  return f->obb.PointToGlobal(
      mV3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z));
}

}  // namespace looks

namespace {

using looks::HelpCone;
using looks::HelpCube;
using looks::HelpCylinder;
using looks::HelpPivotCube;
using looks::HelpSphere;
using looks::TexOff;

void scaleMain(const t_Fgr* f) {
  glScalef(f->nf[nf_Fgr_DkrSX], f->nf[nf_Fgr_DkrSY], f->nf[nf_Fgr_DkrSZ]);
}
void yaw(const t_Fgr* f) { glRotatef(f->nf[nf_Fgr_RotY], 0, 1, 0); }
void colour2(const t_Fgr* f) {
  ColorMatF(1, f->nf[nf_Fgr_x1], f->nf[nf_Fgr_x2], f->nf[nf_Fgr_x3]);
}
void colour1(const t_Fgr* f) {
  ColorMatF(1, f->nf[nf_Fgr_ClrR], f->nf[nf_Fgr_ClrG], f->nf[nf_Fgr_ClrB]);
}
void oneLayer(int group, int index) { Tex_KombiCase(1, group, index, -1, 0); }
void outline(t_Fgr* f) { FgrDraw_Sbor::EditorHelpLook_Box(f, 1, 0.2f, 0.1f); }

// The scaled main mesh with texture coordinates, in its own matrix.
void scaledMainMesh(const t_Fgr* f) {
  glPushMatrix();
  scaleMain(f);
  _Mesh_Sbor::DrawMesh(f->n[n_Fgr_Mesh], 0, 0, 0, 0);
  glPopMatrix();
}

// Cone and cylinder of a block's help look in (r, g, b), then the outline.
void helpConeColumn(t_Fgr* f, float r, float g, float b, int coneSlices, int coneStacks,
                    int cylSlices, int cylStacks) {
  if (!FgrDraw_Sbor::EditorHelpLook_Begin(f)) return;
  ColorMatF(1, r, g, b);
  HelpCone(f, coneSlices, coneStacks);
  HelpCylinder(f, cylSlices, cylStacks);
  outline(f);
}

// The wedge's body: mesh n[10] with the first layer and its animation,
// the second picture (n[96], n[97]) on unit 1 when given.
void klinBody(t_Fgr* f) {
  // A negative picture group means an untextured wedge, so the second layer is skipped as well.
  if (f->n[n_Fgr_Tex1] < 0) {
    _Mesh_Sbor::DrawMesh_EmptyTC(f->n[n_Fgr_Mesh]);
    return;
  }
  // Unit 1 is filled before unit 0, so that unit 0 is the one set last when Tex1__PushPlus applies
  // the animation that Tex1__Pop(0) removes. Unit 1 is not cleared here; callers reset it.
  if (f->n[n_Fgr_Tex3] >= 0)
    USet_UnitSet(1, f->n[n_Fgr_Tex3], static_cast<unsigned>(f->n[n_Fgr_Tex3_]),
                 f->n[n_Fgr_DvigNom]);
  Tex_UnitSet(0, f->n[n_Fgr_Tex1], static_cast<unsigned>(f->n[n_Fgr_Tex1_]));
  FgrDraw_Sbor::Tex1__PushPlus(f);
  _Mesh_Sbor::DrawMesh(f->n[n_Fgr_Mesh], 0, 0, 0, 0);
  FgrDraw_Sbor::Tex1__Pop(0);
}

// Mesh n[108] with the second layer's picture (n[94], n[95]) and animation.
void withSecondLayer(t_Fgr* f, int mesh) {
  Tex_UnitSet(0, f->n[n_Fgr_Tex2], static_cast<unsigned>(f->n[n_Fgr_Tex2_]));
  FgrDraw_Sbor::Tex2__PushPlus(f);
  _Mesh_Sbor::DrawMesh(mesh, 0, 0, 0, 0);
  FgrDraw_Sbor::Tex2__Pop(0);
}

// Draws the lift's base flattened to 0.8 along Z, textured from the second layer's slots unless
// Tex2 is negative.
void klinLiftBase(t_Fgr* f, int mesh) {
  glPushMatrix();
  glScalef(1, 1, 0.8f);
  if (f->n[n_Fgr_Tex2] < 0)
    _Mesh_Sbor::DrawMesh_EmptyTC(mesh);
  else
    withSecondLayer(f, mesh);
  glPopMatrix();
}

// Places one copy of a mesh. The scale is the last call and so acts first on the vertices, along
// the mesh's own axes: with rotZ 90 and sy 2.3, the mesh's Y extent grows 2.3 times and then
// points along -X.
void meshAt(int mesh, float tx, float ty, float tz, float rotZ, float sx, float sy, float sz,
            int withTC) {
  glPushMatrix();
  glTranslatef(tx, ty, tz);
  if (rotZ != 0) glRotatef(rotZ, 0, 0, 1);
  glScalef(sx, sy, sz);
  if (withTC)
    _Mesh_Sbor::DrawMesh(mesh, 0, 0, 0, 0);
  else
    _Mesh_Sbor::DrawMesh_EmptyTC(mesh);
  glPopMatrix();
}

// The oriented box's wire frame inside its inner matrix, at the position.
void wireInner(const t_Fgr* f) {
  glPushMatrix();
  f->GLTrans();
  f->obb.PushInerMatrix();
  f->obb.DrawWireBox_Only();
  f->obb.PopInerMatrix();
  glPopMatrix();
}

void cubeAt(const mV3& p, float h) { DrawAn1::AnKubik(p.x, p.y, p.z, h); }

void sphereAt(const mV3& p, float r, int slices, int stacks) {
  if (GlobQuadric == nullptr) return;
  glPushMatrix();
  glTranslatef(p.x, p.y, p.z);
  gluSphere(GlobQuadric, r, slices, stacks);
  glPopMatrix();
}

// The fallback shape of the Poly forms when the main mesh is hidden: half size 0.5, so a cube with
// sides of 1 at the figure's position.
void unitCube(const t_Fgr* f) { HelpCube(f, 0.5f); }

}  // namespace

// ---- blocks ----

void FgrDraw_Sbor::GabarNorm(t_Fgr* f) {
  if (f == nullptr) return;
  if (f->n[n_Fgr_ShowMesh] > 0) {
    // The variants do not test for null themselves and rely on the check above. Values other than
    // 1 and 2 fall back to GabarNorm1.
    switch (f->n[n_Fgr_VersWrkIFC]) {
      case 1: GabarNorm2(f); break;
      case 2: GabarNormBak(f); break;
      default: GabarNorm1(f); break;
    }
  }
  if (!EditorHelpLook_Begin(f)) return;
  ColorMatF(1, 0, 0.2f, 0.9f);
  HelpCylinder(f, 10, 3);
  outline(f);
}

void FgrDraw_Sbor::GabarNorm1(t_Fgr* f) {
  NomBlend(0);
  Fog_ProcCase(11, 1, 0, 0, 0);
  colour1(f);
  oneLayer(f->n[n_Fgr_Tex1], f->n[n_Fgr_Tex1_]);
  glPushMatrix();
  f->GLTrans();
  SvetStd(f);
  yaw(f);
  scaledMainMesh(f);
  // scaledMainMesh has popped its scale, so the extra part gets only the position and yaw, in the
  // same colour and picture.
  if (f->n[n_Fgr_ShowExtraCase] != 0 && f->n[n_Fgr_ExtraMesh1] >= 0)
    _Mesh_Sbor::DrawMesh(f->n[n_Fgr_ExtraMesh1], 0, 0, 0, 0);
  glPopMatrix();
}

void FgrDraw_Sbor::GabarNorm2(t_Fgr* f) {
  // Pushes the texture mix and a matrix. The mix is popped right after the main mesh so the extras
  // can set their own picture, and the matrix stays until the end.
  LitLook_Push(f);
  yaw(f);
  scaledMainMesh(f);
  TexStd1_MixPop();
  if (f->n[n_Fgr_ShowExtraCase] != 0) {
    const int m = f->n[n_Fgr_ExtraMesh1];
    if (m >= 0) {
      colour2(f);
      oneLayer(f->n[n_Fgr_Tex3], f->n[n_Fgr_Tex3_]);
      // Two small copies at X +4 and -4, both turned 180 degrees about their own Y axis.
      for (const float x : {4.0f, -4.0f}) {
        glPushMatrix();
        glTranslatef(x, -0.3f, 0.25f);
        glScalef(0.25f, 0.35f, 0.25f);
        glRotatef(180, 0, 1, 0);
        _Mesh_Sbor::DrawMesh(m, 0, 0, 0, 0);
        glPopMatrix();
      }
    }
    // Drawn once in the yawed frame. If the pair above was drawn, its colour and picture are still
    // in force here.
    if (f->n[n_Fgr_ExtraMesh2] >= 0) _Mesh_Sbor::DrawMesh(f->n[n_Fgr_ExtraMesh2], 0, 0, 0, 0);
  }
  glPopMatrix();
}

void FgrDraw_Sbor::GabarNormBak(t_Fgr* f) {
  MatStd(f);
  Fog_ProcCase(11, 1, 0, 0, 0);
  oneLayer(f->n[n_Fgr_Tex1], f->n[n_Fgr_Tex1_]);
  glPushMatrix();
  f->GLTrans();
  SvetStd(f);
  yaw(f);
  for (const float z : {1.5f, -1.5f}) {
    glPushMatrix();
    glTranslatef(0, f->nf[nf_Fgr_DkrTY], z);
    // The mesh is drawn twice, 1.5 to either side, and the copy on the negative side turns round
    // to face the other way. The turn follows the translation, so the offset itself is not
    // rotated.
    if (z < 0) glRotatef(180, 0, 1, 0);
    scaleMain(f);
    _Mesh_Sbor::DrawMesh(f->n[n_Fgr_Mesh], 0, 0, 0, 0);
    glPopMatrix();
  }
  // Picture (0, 33) serves both fans and stays set for the extra mesh below, until TexOff.
  oneLayer(0, 33);
  for (const float z : {1.5f, -1.5f}) {
    glPushMatrix();
    glTranslatef(0, 4.5f, z);
    glScalef(1.25f, 1, 1.25f);
    DrawAn1::Fan1_6(0.9f, 1);
    glPopMatrix();
  }
  if (f->n[n_Fgr_ShowExtraCase] != 0 && f->n[n_Fgr_ExtraMesh1] >= 0)
    _Mesh_Sbor::DrawMesh(f->n[n_Fgr_ExtraMesh1], 0, 0, 0, 0);
  glPopMatrix();
  TexOff();
}

void FgrDraw_Sbor::GabarMini(t_Fgr* f) {
  if (f == nullptr) return;
  if (f->n[n_Fgr_ShowMesh] > 0) {
    Fog_ProcCase(11, 1, 0, 0, 0);
    MatStd(f);
    // Both branches leave exactly one matrix pushed, which the shared glPopMatrix after them
    // removes. Version 2 is the untextured one.
    if (f->n[n_Fgr_VersWrkIFC] == 2) {
      glPushMatrix();
      f->GLTrans();
      SvetStd(f);
      yaw(f);
      scaleMain(f);
      TexOff();
      _Mesh_Sbor::DrawMesh_EmptyTC(f->n[n_Fgr_Mesh]);
    } else {
      oneLayer(f->n[n_Fgr_Tex1], f->n[n_Fgr_Tex1_]);
      glPushMatrix();
      f->GLTrans();
      SvetStd(f);
      yaw(f);
      scaledMainMesh(f);
    }
    glPopMatrix();
  }
  if (!EditorHelpLook_Begin(f)) return;
  ColorMatF(1, 1, 1, 0.5f);
  HelpSphere(f, f->nf[nf_Fgr_FreeRadius], 0, 6, 7);
  outline(f);
}

void FgrDraw_Sbor::GabarKlin(t_Fgr* f) {
  if (f == nullptr) return;
  const int sub = f->n[n_Fgr_LifeStep];
  // LifeStep picks the form: 21 to 30 the lift, 40 the horizontal one, other values the plain
  // wedge below. Both special forms test ShowMesh and draw their own help shapes, hence the early
  // returns.
  if (sub >= 21 && sub <= 30) {
    GabarKlinLiftVers(f);
    return;
  }
  if (sub == 40) {
    GabarKlinGorizVers(f);
    return;
  }
  if (f->n[n_Fgr_ShowMesh] > 0) {
    LitLook_Push(f);
    yaw(f);
    glPushMatrix();
    scaleMain(f);
    if (f->n[n_Fgr_Tex1] < 0)
      _Mesh_Sbor::DrawMesh_EmptyTC(f->n[n_Fgr_Mesh]);
    else
      _Mesh_Sbor::DrawMesh(f->n[n_Fgr_Mesh], 0, 0, 0, 0);
    glPopMatrix();
    TexStd1_MixPop();
    if (f->n[n_Fgr_ShowExtraCase] > 0) {
      ColorMatF(1, 0.5f, 0.4f, 0.4f);
      TexOff();
      const float d = GabarKlin_Fint1.value;
      const int m = f->n[n_Fgr_ExtraMesh1];
      // A pair mirrored about X = 0 and moved by the shared offset d. The turns of 90 and -90 send
      // the mesh's Y axis outwards, to -X on the left and +X on the right.
      meshAt(m, -d, 3.2f, 0, 90, 3.1f, 2.3f, 3.1f, 0);
      meshAt(m, d, 3.2f, 0, -90, 3.1f, 2.3f, 3.1f, 0);
    }
    glPopMatrix();
  }
  helpConeColumn(f, 0, 0.2f, 0.9f, 10, 3, 5, 2);
}

void FgrDraw_Sbor::GabarKlinLiftVers_Base(t_Fgr* f, int mesh) { klinLiftBase(f, mesh); }

void FgrDraw_Sbor::GabarKlinLiftVers(t_Fgr* f) {
  if (f == nullptr) return;
  if (f->n[n_Fgr_ShowMesh] > 0) {
    Fog_ProcCase(11, 1, 0, 0, 0);
    NomBlend(0);
    TexOff();
    glPushMatrix();
    f->GLTrans();
    // Step 27 shows only a base, mesh 48. The other lift steps use base 51 and add the wedge and
    // two slanted side parts.
    if (f->n[n_Fgr_LifeStep] == 27) {
      Svet::ProcCase(f->n[n_Fgr_SvetMesh2]);
      yaw(f);
      colour2(f);
      GabarKlinLiftVers_Base(f, 48);
    } else {
      yaw(f);
      Svet::ProcCase(f->n[n_Fgr_SvetMesh2]);
      colour2(f);
      GabarKlinLiftVers_Base(f, 51);
      // The base used the light from SvetMesh2 and the second colour; the wedge changes to the
      // standard light and the main colour.
      glPushMatrix();
      SvetStd(f);
      colour1(f);
      glPushMatrix();
      // Applied outside the figure's scale, so the shift stays 0.25 whatever DkrSX to DkrSZ hold.
      glTranslatef(0, 0, 0.25f);
      scaleMain(f);
      klinBody(f);
      glPopMatrix();
      ColorMatF(1, 0.5f, 0.5f, 0.5f);
      // Also replaces whatever klinBody left on the texture units before the side parts are drawn.
      oneLayer(0, 13);
      const int m = f->n[n_Fgr_ExtraMesh1];
      meshAt(m, -1, 1, 0, 50, 2, 1.5f, 2, 1);
      meshAt(m, 1, 1, 0, -50, 2, 1.5f, 2, 1);
      glPopMatrix();
    }
    glPopMatrix();
    TexOff();
  }
  helpConeColumn(f, 0.8f, 0.5f, 0.3f, 8, 3, 5, 2);
}

void FgrDraw_Sbor::GabarKlinGorizVers(t_Fgr* f) {
  if (f == nullptr) return;
  if (f->n[n_Fgr_ShowMesh] > 0) {
    Fog_ProcCase(11, 1, 0, 0, 0);
    MatStd(f);
    TexOff();
    glPushMatrix();
    f->GLTrans();
    SvetStd(f);
    yaw(f);
    glPushMatrix();
    glTranslatef(f->nf[nf_Fgr_DkrTX], f->nf[nf_Fgr_DkrTY], f->nf[nf_Fgr_DkrTZ]);
    scaleMain(f);
    klinBody(f);
    glPopMatrix();
    const int m = f->n[n_Fgr_ExtraMesh1];
    // In this form an extra mesh index of 0 counts as none; most other looks here accept 0 as a
    // mesh.
    if (f->n[n_Fgr_ShowExtraCase] != 0 && m > 0) {
      colour2(f);
      glPushMatrix();
      // For this form the Target slots hold the extra part's offset and the GlobP1 slots its
      // scale. WallOBB reads the same slots as a direction and a world point.
      glTranslatef(f->nf[nf_Fgr_TargetX], f->nf[nf_Fgr_TargetY], f->nf[nf_Fgr_TargetZ]);
      glScalef(f->nf[nf_Fgr_GlobP1X], f->nf[nf_Fgr_GlobP1Y], f->nf[nf_Fgr_GlobP1Z]);
      // ExtraMesh4 is not a mesh here: any positive value just turns the extra part by 90 degrees.
      if (f->n[n_Fgr_ExtraMesh4] > 0) glRotatef(90, 0, 1, 0);
      if (f->n[n_Fgr_Tex2] < 0) {
        TexUnit(0, -1);
        _Mesh_Sbor::DrawMesh_EmptyTC(m);
      } else {
        // Switches unit 1 off first, so that a second picture set by klinBody does not show on
        // this part; withSecondLayer then fills unit 0.
        TexUnit(1, -1);
        withSecondLayer(f, m);
      }
      glPopMatrix();
    }
    glPopMatrix();
    TexOff();
  }
  helpConeColumn(f, 0, 0.2f, 0.9f, 10, 3, 5, 2);
}

void FgrDraw_Sbor::GabarBolt(t_Fgr* f) {
  if (f == nullptr) return;
  if (f->n[n_Fgr_ShowMesh] > 0) {
    LitLook_Push(f);
    yaw(f);
    glPushMatrix();
    scaleMain(f);
    _Mesh_Sbor::DrawMesh(f->n[n_Fgr_Mesh], 0, 0, 0, 0);
    // Drawn inside the main mesh's scale and texture mix, so it follows both.
    if (f->n[n_Fgr_LifeStep] == 20) _Mesh_Sbor::DrawMesh(29, 0, 0, 0, 0);
    glPopMatrix();
    TexStd1_MixPop();
    if (f->n[n_Fgr_ShowExtraCase] != 0) {
      glPushMatrix();
      glTranslatef(2, 0, 0);
      if (f->n[n_Fgr_ExtraMesh1] >= 0) _Mesh_Sbor::DrawMesh(f->n[n_Fgr_ExtraMesh1], 0, 0, 0, 0);
      glPopMatrix();
    }
    glPopMatrix();
  }
  if (!EditorHelpLook_Begin(f)) return;
  ColorMatF(1, 0, 0.2f, 0.9f);
  // A nonzero version is shown as a cone with a column, zero as a column with a sphere centred at
  // its top.
  if (f->n[n_Fgr_VersWrkIFC] != 0) {
    HelpCone(f, 10, 3);
    HelpCylinder(f, 6, 2);
  } else {
    HelpSphere(f, f->nf[nf_Fgr_FreeRadius], f->nf[nf_Fgr_StolbH], 6, 6);
    HelpCylinder(f, 10, 3);
  }
  outline(f);
}

namespace {

// The stop block's five upper copies: translate, turn about Z, scale.
const float kStopCopies[5][7] = {
    {0, 7, 0, 0, 1.8f, 4, 1.8f},          {1.6f, 5.5f, 0.5f, -45, 1.6f, 3, 1.6f},
    {-1.6f, 5.5f, 0.5f, 45, 1.6f, 3, 1.6f}, {2, 1.75f, 0, -90, 1.5f, 2, 1.5f},
    {-2, 1.75f, 0, 90, 1.5f, 2, 1.5f},
};

}  // namespace

void FgrDraw_Sbor::GabarStop(t_Fgr* f) {
  if (f == nullptr) return;
  if (f->n[n_Fgr_ShowMesh] > 0) {
    NomBlend(0);
    Fog_ProcCase(11, 1, 0, 0, 0);
    colour1(f);
    // This block keeps two picture indices in group 0, Tex1 for the main mesh and Tex1_ for the
    // copies, where other looks read the two slots as group and index.
    oneLayer(0, f->n[n_Fgr_Tex1]);
    glPushMatrix();
    f->GLTransPlusY(-0.5f);
    SvetStd(f);
    // The yaw is negated here and again in the help box below; the two have to agree for the
    // outline to match the mesh.
    glRotatef(-f->nf[nf_Fgr_RotY], 0, 1, 0);
    glRotatef(f->nf[nf_Fgr_DkrRotX], 1, 0, 0);
    glPushMatrix();
    // Shifts the main mesh along the tilted Z axis. The copies below keep the tilt but not this
    // shift.
    glTranslatef(0, 0, f->nf[nf_Fgr_DkrTZ]);
    scaleMain(f);
    _Mesh_Sbor::DrawMesh(f->n[n_Fgr_Mesh], 0, 0, 0, 0);
    glPopMatrix();
    if (f->n[n_Fgr_ShowExtraCase] != 0) {
      colour2(f);
      oneLayer(0, f->n[n_Fgr_Tex1_]);
      // A zero index means the copies are drawn without texture coordinates.
      const int withTC = f->n[n_Fgr_Tex1_] != 0;
      for (const auto& c : kStopCopies)
        meshAt(f->n[n_Fgr_ExtraMesh1], c[0], c[1], c[2], c[3], c[4], c[5], c[6], withTC);
    }
    glPopMatrix();
    TexOff();
  }
  if (!EditorHelpLook_Begin(f)) return;
  HelpPivotCube(f, 0.25f);
  ColorMatF(1, 0, 0.2f, 0.9f);
  HelpSphere(f, f->nf[nf_Fgr_FreeRadius], f->nf[nf_Fgr_StolbH], 6, 5);
  HelpCylinder(f, 9, 2);
  colour1(f);
  looks::HelpWireBoxYaw(f, -f->nf[nf_Fgr_RotY]);
  EditorHelpLook_Box(f, 1, 0.1f, 0.1f);
}

void FgrDraw_Sbor::GabarBriket(t_Fgr* f) {
  if (f == nullptr) return;
  if (f->n[n_Fgr_ShowMesh] > 0) {
    MatStd(f);
    Fog_ProcCase(11, 1, 0, 0, 0);
    const mV3& p = f->obb.pos;
    if (f->n[n_Fgr_VersWrkIFC] == 2) {
      glPushMatrix();
      // Version 2 bobs and spins by shared values. The help box further down uses only the stored
      // position and yaw, so it stays still while the mesh moves.
      glTranslatef(p.x, p.y + Gabar_BrikUp1.value, p.z);
      Svet::ProcCase(f->n[n_Fgr_SvetMesh1]);
      glRotatef(f->nf[nf_Fgr_RotY] + Gabar_BrikR1.value, 0, 1, 0);
      TexOff();
      scaleMain(f);
      _Mesh_Sbor::DrawMesh_EmptyTC(f->n[n_Fgr_Mesh]);
      glPopMatrix();
    } else {
      oneLayer(0, f->n[n_Fgr_Tex1]);
      glPushMatrix();
      f->GLTrans();
      Svet::ProcCase(f->n[n_Fgr_SvetMesh1]);
      yaw(f);
      scaledMainMesh(f);
      if (f->n[n_Fgr_ShowExtraCase] != 0) {
        if (f->n[n_Fgr_SvetMesh2] > 0) Svet::ProcCase(f->n[n_Fgr_SvetMesh2]);
        TexOff();
        // The extra part takes its own picture on unit 0 and picture (0, 46) on unit 1, where
        // sphere mapping is enabled. The mapping has to be disabled after the mesh, or later
        // drawing on unit 1 would inherit it.
        USet_UnitSet(0, 0, static_cast<unsigned>(f->n[n_Fgr_Tex2]), 0);
        USet_UnitSet(1, 0, 46, 0);
        OGL::EnSferMapSlo(1);
        if (f->n[n_Fgr_ExtraMesh1] >= 0) _Mesh_Sbor::DrawMesh(f->n[n_Fgr_ExtraMesh1], 0, 0, 0, 0);
        OGL::DisSferMapSlo(1);
      }
      glPopMatrix();
    }
    TexOff();
  }
  if (!EditorHelpLook_Begin(f)) return;
  HelpPivotCube(f, 0.65f);
  colour1(f);
  looks::HelpWireBoxYaw(f, f->nf[nf_Fgr_RotY]);
  outline(f);
}

// ---- walls, pillars, cones, spheres ----

void FgrDraw_Sbor::WallOBB(t_Fgr* f) {
  if (f == nullptr) return;
  if (f->n[n_Fgr_ShowMesh] > 0) {
    Fog_ProcCase(11, 1, 0, 0, 0);
    MatStd(f);
    TexStd1_MixPush(f, f->n[n_Fgr_DvigSrc], f->n[n_Fgr_DvigNom]);
    glPushMatrix();
    WallOBB_TralRot(f, 1);
    glPushMatrix();
    // Has its own push, so the decorative offset and scale end before the wall's frame is popped.
    Uni_TralScaleDekor(f);
    _Mesh_Sbor::DrawMesh(f->n[n_Fgr_Mesh], 0, 0, 0, 0);
    glPopMatrix();
    TexStd1_MixPop();
    glPopMatrix();
  }
  if (!EditorHelpLook_Begin(f)) return;
  const mV3 p = f->obb.pos;
  glPushMatrix();
  f->GLTrans();
  yaw(f);
  looks::PivotCubeAt(mV3(0, 0, 0), 0.25f);
  glPopMatrix();
  ColorMatF(1, 0.8f, 0.9f, 0.9f);
  wireInner(f);
  ColorMatF(1, 0.8f, 0.8f, 0.7f);
  glPushMatrix();
  f->GLTrans();
  glRotatef(f->nf[nf_Fgr_RotX], 1, 0, 0);
  glRotatef(-f->nf[nf_Fgr_RotY], 0, 1, 0);
  glRotatef(f->nf[nf_Fgr_RotZ], 0, 0, 1);
  DrawAn1::AnLine(0, 0, 0, 0, 0, 15);
  glPopMatrix();
  EditorHelpLook_Box(f, 1, 0.2f, 0.1f);
  // GlobP1 is treated as a world point: a cube marks it, and lines join it to the wall's centre
  // and to a point 18 above that.
  const mV3 t(f->nf[nf_Fgr_GlobP1X], f->nf[nf_Fgr_GlobP1Y], f->nf[nf_Fgr_GlobP1Z]);
  ColorMatF(1, 1, 0.3f, 0.6f);
  cubeAt(t, 1);
  DrawAn1::AnLine(p.x, p.y, p.z, t.x, t.y, t.z);
  DrawAn1::AnLine(p.x, p.y + 18, p.z, t.x, t.y, t.z);
  ColorMatF(1, 1, 1, 0.5f);
  // Draws the Target vector from that point at three times its length: (0, 1, 0) gives a line
  // ending 3 above it.
  DrawAn1::AnLine(t.x, t.y, t.z, t.x + 3 * f->nf[nf_Fgr_TargetX], t.y + 3 * f->nf[nf_Fgr_TargetY],
                  t.z + 3 * f->nf[nf_Fgr_TargetZ]);
  // Line width is global GL state, so it is set back to 1 at the end of the method.
  glLineWidth(3);
  mV3 corner[8];
  for (int i = 0; i < 8; ++i) {
    corner[i] = looks::ObbPoint(f, i);
    // Green grows with the index, from 0 at corner 0 to 0.7 at corner 7, which makes the corner
    // order readable on screen.
    ColorMatF(1, 0.8f, 0.1f * i, 0.6f);
    cubeAt(corner[i], 0.25f);
  }
  // Joins the corners in index order, not along the box's edges: 0 to 1 is an edge, but 1 to 2
  // crosses a face and 3 to 4 runs through the inside.
  for (int i = 0; i < 7; ++i) DrawAn1::AnLineV(corner[i], corner[i + 1]);
  ColorMatF(1, 0.1f, 0.3f, 0.9f);
  cubeAt(looks::ObbPoint(f, 8), 0.5f);
  ColorMatF(1, 0, 0, 0);
  sphereAt(looks::ObbPoint(f, 6), 0.6f, 5, 4);
  ColorMatF(1, 0.6f, 0.3f, 0.4f);
  sphereAt(looks::ObbPoint(f, 9), 1.1f, 6, 6);
  ColorMatF(1, 0.3f, 0.9f, 0.3f);
  sphereAt(looks::ObbPoint(f, 10), 0.9f, 5, 5);
  wireInner(f);
  ColorMatF(1, 0.9f, 0.7f, 0.5f);
  DrawAn1::AnLineV(looks::ObbPoint(f, 9), looks::ObbPoint(f, 10));
  glLineWidth(1);
}

namespace {

// The pillar's extra part in the yawed frame: offset, turn, scale, colour,
// picture (n[96], n[97]) and mesh n[108].
void pillarExtra(t_Fgr* f) {
  // Expects the pillar's yawed frame to be current, and the standard texture mix to be finished
  // when called from Stolb1_Parent, since it sets its own picture and ends with textures off.
  if (f->n[n_Fgr_ShowExtraCase] == 0) return;
  glPushMatrix();
  glTranslatef(f->nf[nf_Fgr_DkrTX], f->nf[nf_Fgr_DkrTY], f->nf[nf_Fgr_DkrTZ]);
  // The slot DkrRotX turns the part about Y here, and Stolb1_Poly does the same.
  glRotatef(f->nf[nf_Fgr_DkrRotX], 0, 1, 0);
  glScalef(f->nf[nf_Fgr_uf1], f->nf[nf_Fgr_uf2], f->nf[nf_Fgr_uf3]);
  colour2(f);
  oneLayer(f->n[n_Fgr_Tex3], f->n[n_Fgr_Tex3_]);
  if (f->n[n_Fgr_ExtraMesh1] >= 0) _Mesh_Sbor::DrawMesh(f->n[n_Fgr_ExtraMesh1], 0, 0, 0, 0);
  glPopMatrix();
  TexOff();
}

// The pillar's help look with its box outline moved by (dx, dy, dz).
void pillarHelp(t_Fgr* f, const mV3& at) {
  if (!FgrDraw_Sbor::EditorHelpLook_Begin(f)) return;
  looks::PivotCubeAt(at, 0.25f);
  ColorMatF(1, 0, 0.2f, 0.9f);
  sphereAt(mV3(at.x, at.y + f->nf[nf_Fgr_StolbH], at.z), f->nf[nf_Fgr_FreeRadius], 6, 6);
  // Built by hand because HelpCylinder starts from the figure's own position, while a pillar with
  // a parent stands at another point.
  if (GlobQuadric != nullptr) {
    glPushMatrix();
    glTranslatef(at.x, at.y, at.z);
    glRotatef(-90, 1, 0, 0);
    gluCylinder(GlobQuadric, f->nf[nf_Fgr_FreeRadius], f->nf[nf_Fgr_FreeRadius],
                f->nf[nf_Fgr_StolbH], 10, 3);
    glPopMatrix();
  }
  const mV3& p = f->obb.pos;
  glPushMatrix();
  // EditorHelpLook_Box places the outline by the figure itself, so the frame is moved by the
  // difference: a box at (10, 0, 0) wanted at (12, 0, 5) shifts by (2, 0, 5). For Stolb1 the shift
  // is zero.
  glTranslatef(at.x - p.x, at.y - p.y, at.z - p.z);
  FgrDraw_Sbor::EditorHelpLook_Box(f, 0.9f, 0.5f, 0.5f);
  glPopMatrix();
}

}  // namespace

void FgrDraw_Sbor::Stolb1(t_Fgr* f) {
  if (f == nullptr) return;
  // StdMeshLook_End belongs to a Begin that returned true and must not run otherwise.
  if (StdMeshLook_Begin(f)) {
    pillarExtra(f);
    StdMeshLook_End();
  }
  pillarHelp(f, f->obb.pos);
}

void FgrDraw_Sbor::Stolb1_Parent(t_Fgr* f, t_Fgr* parent) {
  if (f == nullptr) return;
  if (parent == nullptr) {
    Stolb1(f);
    return;
  }
  if (f->n[n_Fgr_ShowMesh] > 0) {
    Fog_ProcCase(11, 1, 0, 0, 0);
    MatStd(f);
    TexStd1_MixPush(f, f->n[n_Fgr_DvigSrc], f->n[n_Fgr_DvigNom]);
    glPushMatrix();
    // The pillar's own position counts as an offset in the parent's yawed frame. With the parent's
    // yaw at 90, an offset of (1, 0, 0) lands at (0, 0, -1) from the parent. Only the parent's
    // position and yaw are used.
    parent->GLTrans();
    glRotatef(parent->nf[nf_Fgr_RotY], 0, 1, 0);
    f->GLTrans();
    SvetStd(f);
    yaw(f);
    scaledMainMesh(f);
    TexStd1_MixPop();
    pillarExtra(f);
    glPopMatrix();
  }
  // Passes Pos(1), because obb.pos is only the offset from the parent in this case.
  pillarHelp(f, f->Pos(1));
}

void FgrDraw_Sbor::Konus1(t_Fgr* f) {
  if (f == nullptr) return;
  if (StdMeshLook_Begin(f)) {
    if (f->n[n_Fgr_ShowExtraCase] != 0 && f->n[n_Fgr_ExtraMesh1] >= 0)
      _Mesh_Sbor::DrawMesh(f->n[n_Fgr_ExtraMesh1], 0, 0, 0, 0);
    StdMeshLook_End();
  }
  if (!EditorHelpLook_Begin(f)) return;
  ColorMatF(1, 0.4f, 0.7f, 0.4f);
  HelpCube(f, 0.3f);
  HelpCone(f, 7, 2);
  EditorHelpLook_Box(f, 0.5f, 0.4f, 0.5f);
}

void FgrDraw_Sbor::Sfer1(t_Fgr* f) {
  if (f == nullptr) return;
  if (f->n[n_Fgr_ShowMesh] > 0) {
    // With u1 equal to 1 the mesh is handed to RenderSys2 instead of being drawn here; the extra
    // mesh is then left out, but the help shapes still follow.
    if (f->n[n_Fgr_u1] == 1) {
      RenderSys2::_NextZkz(0, 1, f, f->n[n_Fgr_Mesh], 0, 0, 34, 0, 0, 0, 0);
    } else {
      Fog_ProcCase(11, 1, 0, 0, 0);
      MatStd(f);
      TexStd1_MixPush(f, f->n[n_Fgr_DvigSrc], f->n[n_Fgr_DvigNom]);
      glPushMatrix();
      f->GLTrans();
      // Comes before the yaw, so the offset runs along the world axes. The help shapes below do
      // not include it.
      glTranslatef(f->nf[nf_Fgr_DkrTX], f->nf[nf_Fgr_DkrTY], f->nf[nf_Fgr_DkrTZ]);
      SvetStd(f);
      yaw(f);
      scaledMainMesh(f);
      TexStd1_MixPop();
      if (f->n[n_Fgr_ShowExtraCase] != 0 && f->n[n_Fgr_ExtraMesh1] >= 0)
        _Mesh_Sbor::DrawMesh(f->n[n_Fgr_ExtraMesh1], 0, 0, 0, 0);
      glPopMatrix();
    }
  }
  if (!EditorHelpLook_Begin(f)) return;
  ColorMatF(1, 0.6f, 0.3f, 0.4f);
  HelpCube(f, 0.3f);
  HelpSphere(f, f->nf[nf_Fgr_FreeRadius], 0, 8, 8);
  EditorHelpLook_Box(f, 0.5f, 0.4f, 0.5f);
}

// ---- platforms and trampolines ----

void FgrDraw_Sbor::Plato1_FromBoxHalfs(t_Fgr* f) {
  Plato1_PickHalfX = f->box.GetHalfX();
  Plato1_PickHalfZ = f->box.GetHalfZ();
  const mV3& p = f->obb.pos;
  // A flat quad in world coordinates, with both heights equal to p.y: a half width of 4 at X 10
  // spans 6 to 14.
  DrawAn1::QuadT2(p.x - Plato1_PickHalfX, p.x + Plato1_PickHalfX, p.y, p.y,
                  p.z - Plato1_PickHalfZ, p.z + Plato1_PickHalfZ, 1, 1, 1, 1, 0);
}

void FgrDraw_Sbor::Plato1(t_Fgr* f) {
  if (f == nullptr) return;
  Fog_ProcCase(11, 1, 0, 0, 0);
  Svet::ProcCase(0);
  NomBlend(0);
  colour1(f);
  if (f->n[n_Fgr_ShowMesh] > 0) {
    // When drawing for selection a plain quad replaces the platform. The return comes before any
    // texture or matrix push, so nothing needs undoing, and the help look is skipped too.
    if (GlobPriv_FgrDrawForSelect != 0) {
      Plato1_FromBoxHalfs(f);
      return;
    }
    TexStd1_MixPush(f, f->n[n_Fgr_DvigSrc], f->n[n_Fgr_DvigNom]);
    // A nonzero result means an extra light layer is now set on unit 3, which has to be taken down
    // after the mesh.
    const int light = needSvetoLayer(&SveKvad_box, &f->box);
    glPushMatrix();
    f->GLTrans();
    // Without a mesh index the platform is sized from its box. With one, the fixed platform mesh
    // is drawn, from the vertex buffer only if that is enabled and its ID is not zero.
    if (f->n[n_Fgr_Mesh] <= 0)
      DrawAn1::PlatoMini(f->box.GetHalfX(), f->box.GetHalfZ(), 1, 1, 1, 1);
    else if (org2n[org2::UseVBO] > 0 && Plato88VertBuf_VBO_ID != 0)
      Draw_Plato88_VBO(f->n[n_Fgr_Tex1] >= 0, f->n[n_Fgr_Tex2] >= 0);
    else
      Draw_Plato88();
    glPopMatrix();
    if (light) {
      // Removes the texture matrix, picture and generated coordinates of unit 3, then returns to
      // unit 0 before TexStd1_MixPop undoes the ordinary layers.
      OGL::Tex_PopMatrix(3);
      TexUnit(3, -1);
      OGL::Tex2DGenTC_Dis();
      TexUnit(0, 0);
    }
    TexStd1_MixPop();
  }
  if (!EditorHelpLook_Begin(f)) return;
  ColorMatF(0.6f, 0, 0.5f, 1);
  NomBlend(34);
  const mV3& p = f->obb.pos;
  // The centre is 10 below the platform and the half size is 10, so the cube's top is level with
  // p.y: for p.y 0 it spans -20 to 0.
  DrawAn1::AnKubik(p.x, p.y - 10, p.z, 10);
  NomBlend(0);
  EditorHelpLook_Box(f, 1, 0.8f, 0.1f);
}

void FgrDraw_Sbor::Trampa(t_Fgr* f) {
  if (f == nullptr) return;
  if (f->n[n_Fgr_ShowMesh] > 0) {
    Fog_ProcCase(11, 1, 0, 0, 0);
    MatStd(f);
    TexStd1_MixPush(f, f->n[n_Fgr_DvigSrc], f->n[n_Fgr_DvigNom]);
    glPushMatrix();
    f->GLTransPlusY(f->nf[nf_Fgr_DkrTY]);
    SvetStd(f);
    yaw(f);
    scaledMainMesh(f);
    TexStd1_MixPop();
    glPopMatrix();
  }
  // Does not depend on ShowMesh, so the extra part can appear alone. It has its own height in uf4
  // and takes no yaw from the figure.
  if (f->n[n_Fgr_ShowExtraCase] != 0) {
    glPushMatrix();
    f->GLTransPlusY(f->nf[nf_Fgr_uf4]);
    glPushMatrix();
    colour2(f);
    glScalef(f->nf[nf_Fgr_uf1], f->nf[nf_Fgr_uf2], f->nf[nf_Fgr_uf3]);
    oneLayer(f->n[n_Fgr_Tex3], f->n[n_Fgr_Tex3_]);
    _Mesh_Sbor::DrawMesh(f->n[n_Fgr_ExtraMesh1], 0, 0, 0, 0);
    // The same mesh is drawn again over the first, turned 45 degrees inside the same scale.
    glRotatef(45, 0, 1, 0);
    _Mesh_Sbor::DrawMesh(f->n[n_Fgr_ExtraMesh1], 0, 0, 0, 0);
    glPopMatrix();
    glPopMatrix();
    TexOff();
  }
  if (!EditorHelpLook_Begin(f)) return;
  HelpCube(f, 0.2f);
  ColorMatF(1, 0.4f, 0.4f, 0.6f);
  looks::HelpWireBoxYaw(f, f->nf[nf_Fgr_RotY]);
  ColorMatF(1, 0.8f, 0.4f, 0.3f);
  HelpCylinder(f, 8, 3);
  EditorHelpLook_Box(f, 0.5f, 0.4f, 0.5f);
}

// ---- plain geometry ----

void FgrDraw_Sbor::Plato1_Poly(t_Fgr* f) {
  if (f == nullptr || f->n[n_Fgr_ShowMesh] <= 0) return;
  // Follows the choice made in Plato1: a positive mesh index means the fixed size, so half of
  // Plato88_EdgeMetraj is used, and otherwise the box's half sizes.
  const float hx = f->n[n_Fgr_Mesh] > 0 ? Plato88_EdgeMetraj / 2 : f->box.GetHalfX();
  const float hz = f->n[n_Fgr_Mesh] > 0 ? Plato88_EdgeMetraj / 2 : f->box.GetHalfZ();
  const mV3& p = f->obb.pos;
  DrawAn1::QuadT1(p.x - hx, p.x + hx, p.y, p.y, p.z - hz, p.z + hz, 1, 1, 0);
}

// Repeats the transforms of Stolb1's main mesh and extra part without any state. The two must be
// changed together, or the bare shape would no longer match the visible pillar.
void FgrDraw_Sbor::Stolb1_Poly(t_Fgr* f) {
  if (f == nullptr) return;
  if (f->n[n_Fgr_ShowMesh] <= 0) {
    unitCube(f);
    return;
  }
  glPushMatrix();
  f->GLTrans();
  yaw(f);
  glPushMatrix();
  scaleMain(f);
  _Mesh_Sbor::DrawMesh_EmptyTC(f->n[n_Fgr_Mesh]);
  glPopMatrix();
  if (f->n[n_Fgr_ShowExtraCase] != 0) {
    // Needs no push of its own: the main mesh's scale is already popped, and nothing else is drawn
    // before the final pop.
    glTranslatef(f->nf[nf_Fgr_DkrTX], f->nf[nf_Fgr_DkrTY], f->nf[nf_Fgr_DkrTZ]);
    glRotatef(f->nf[nf_Fgr_DkrRotX], 0, 1, 0);
    glScalef(f->nf[nf_Fgr_uf1], f->nf[nf_Fgr_uf2], f->nf[nf_Fgr_uf3]);
    if (f->n[n_Fgr_ExtraMesh1] >= 0) _Mesh_Sbor::DrawMesh_EmptyTC(f->n[n_Fgr_ExtraMesh1]);
  }
  glPopMatrix();
}

// Covers only the main mesh; the extra part that Trampa can draw is not repeated here.
void FgrDraw_Sbor::Trampa_Poly(t_Fgr* f) {
  if (f == nullptr) return;
  if (f->n[n_Fgr_ShowMesh] <= 0) {
    unitCube(f);
    return;
  }
  glPushMatrix();
  f->GLTransPlusY(f->nf[nf_Fgr_DkrTY]);
  yaw(f);
  scaleMain(f);
  _Mesh_Sbor::DrawMesh_EmptyTC(f->n[n_Fgr_Mesh]);
  glPopMatrix();
}

void FgrDraw_Sbor::WallOBB_Poly(t_Fgr* f) {
  if (f == nullptr) return;
  if (f->n[n_Fgr_ShowMesh] <= 0) {
    unitCube(f);
    return;
  }
  glPushMatrix();
  // Passes 0 where WallOBB passes 1. The decorative offset and scale share this one push because
  // no other part follows.
  WallOBB_TralRot(f, 0);
  Uni_TralScaleDekor(f);
  _Mesh_Sbor::DrawMesh_EmptyTC(f->n[n_Fgr_Mesh]);
  glPopMatrix();
}
