// Shots, enemies and flyers with their ground glows; the ball and spawner
// markers and the thunder ball's glow.
#include <GL/gl.h>
#include <GL/glu.h>

#include "app/globals.h"
#include "app/resources.h"
#include "app/zormodes.h"
#include "render/blend.h"
#include "render/draw.h"
#include "render/light.h"
#include "render/material.h"
#include "render/mdlgru.h"
#include "scene/looks.h"
#include "scene/scene.h"
#include "world/world.h"

namespace {

// Draws shots, bombs, enemies and flyers, the glows under some of them, and editor markers for
// balls and spawners. The usual path sets state through bodyState, moves to the figure, picks a
// light, enters the oriented box's inner matrix, draws the mesh, and then unwinds in reverse and
// turns textures off. The three shot looks share one routine, and this enum selects how their
// parts spin and scale. The glows of shots are separate methods, while enemies and war flyers draw
// theirs themselves.
enum ShotKind { kSnar, kPowerSnar, kSnarVrag };

// Blending off, stage fog, the figure's colour and one layer of picture
// (group, index).
void bodyState(const t_Fgr* f, int group, int index) {
  NomBlend(0);
  Fog_ProcCase(11, 1, 0, 0, 0);
  ColorMatF(1, f->nf[nf_Fgr_ClrR], f->nf[nf_Fgr_ClrG], f->nf[nf_Fgr_ClrB]);
  Tex_KombiCase(1, group, index, -1, 0);
}

// The editor sphere of radius nf[29] in the current colour and frame.
void helpSphereHere(t_Fgr* f, int slices, int stacks) {
  // Needs both the shared quadric and the editor's help lines; without either, nothing is drawn.
  if (GlobQuadric == nullptr || !NeedEditorHelpLines(f)) return;
  gluSphere(GlobQuadric, f->nf[nf_Fgr_FreeRadius], slices, stacks);
}

void shot(t_Fgr* f, ShotKind kind) {
  bodyState(f, 0, f->n[n_Fgr_Tex1]);
  glPushMatrix();
  f->GLTrans();
  Svet::ProcCase(0);
  // Comes before the inner matrix, so the sphere is placed at the figure but not turned with its
  // box.
  helpSphereHere(f, 6, 6);
  f->obb.PushInerMatrix();
  // Turns the mesh's Y axis onto the box's Z axis, so a mesh modelled upright lies along Z. The
  // later turns about Y therefore roll it around that axis.
  glRotatef(90, 1, 0, 0);
  // A power shot rolls as a whole, since the extra part inherits this turn. A plain shot rolls
  // only its extra part, further down, and an enemy shot does not roll.
  if (kind == kPowerSnar) glRotatef(f->nf[nf_Fgr_DkrRotY], 0, 1, 0);
  _Mesh_Sbor::DrawMesh(f->n[n_Fgr_Mesh], 0, 0, 0, 0);
  if (f->n[n_Fgr_ShowExtraCase] != 0) {
    if (kind == kSnar) glRotatef(f->nf[nf_Fgr_DkrRotY], 0, 1, 0);
    ColorMatF(1, f->nf[nf_Fgr_x1], f->nf[nf_Fgr_x2], f->nf[nf_Fgr_x3]);
    // Only the extra part is scaled, because the main mesh is already drawn.
    if (kind == kPowerSnar) glScalef(f->nf[nf_Fgr_x4], f->nf[nf_Fgr_x5], f->nf[nf_Fgr_x6]);
    Tex_KombiCase(1, 0, f->n[n_Fgr_Tex1_], -1, 0);
    _Mesh_Sbor::DrawMesh(f->n[n_Fgr_ExtraMesh1], 0, 0, 0, 0);
  }
  f->obb.PopInerMatrix();
  glPopMatrix();
  Tex_KombiCase(0, -1, 0, -1, 0);
}

// Textures off, a cube of half size 0.4 and the sphere at the position in
// (r, g, b), then the box outline: the ball markers.
void ballMarker(t_Fgr* f, float r, float g, float b, int slices, int stacks) {
  if (!FgrDraw_Sbor::EditorHelpLook_Begin(f)) return;
  ColorMatF(1, r, g, b);
  const mV3& p = f->obb.pos;
  // AnKubik takes a world position, so it must be called outside the figure's matrix; the sphere
  // is drawn around the origin and needs that matrix.
  DrawAn1::AnKubik(p.x, p.y, p.z, 0.4f);
  glPushMatrix();
  f->GLTrans();
  if (GlobQuadric != nullptr) gluSphere(GlobQuadric, f->nf[nf_Fgr_FreeRadius], slices, stacks);
  glPopMatrix();
  FgrDraw_Sbor::EditorHelpLook_Box(f, 0.5f, 0.4f, 0.5f);
}

}  // namespace

void FgrDraw_Sbor::PowerSnar_LandSvet(t_Fgr* f) {
  if (f == nullptr) return;
  GroundGlow(f, 5, 0.2f, 0.3f, f->nf[nf_Fgr_ClrR], f->nf[nf_Fgr_ClrG], f->nf[nf_Fgr_ClrB]);
}

void FgrDraw_Sbor::SnarV1_LandSvet(t_Fgr* f) {
  if (f == nullptr) return;
  GroundGlow(f, 2.5f, 0.2f, 0.25f, f->nf[nf_Fgr_ClrR], f->nf[nf_Fgr_ClrG], f->nf[nf_Fgr_ClrB]);
}

void FgrDraw_Sbor::Snar1(t_Fgr* f) {
  if (f != nullptr) shot(f, kSnar);
}

void FgrDraw_Sbor::PowerSnar(t_Fgr* f) {
  if (f != nullptr) shot(f, kPowerSnar);
}

void FgrDraw_Sbor::SnarVrag1(t_Fgr* f) {
  if (f != nullptr) shot(f, kSnarVrag);
}

void FgrDraw_Sbor::Bomb1(t_Fgr* f) {
  if (f == nullptr) return;
  bodyState(f, 0, f->n[n_Fgr_Tex1]);
  glPushMatrix();
  f->GLTrans();
  Svet::ProcCase(0);
  helpSphereHere(f, 6, 6);
  glRotatef(f->nf[nf_Fgr_DkrRotY], 0, 1, 0);
  glRotatef(f->nf[nf_Fgr_DkrRotX], 1, 0, 0);
  _Mesh_Sbor::DrawMesh(f->n[n_Fgr_Mesh], 0, 0, 0, 0);
  glPopMatrix();
  Tex_KombiCase(0, -1, 0, -1, 0);
}

void FgrDraw_Sbor::Vrag1(t_Fgr* f) {
  if (f == nullptr) return;
  // The glow goes first; bodyState then sets blending, fog, colour and picture afresh for the
  // mesh.
  GroundGlow(f, 4, 0.2f, 0.3f, f->nf[nf_Fgr_ClrR], f->nf[nf_Fgr_ClrG], f->nf[nf_Fgr_ClrB]);
  bodyState(f, f->n[n_Fgr_Tex1], f->n[n_Fgr_Tex1_]);
  glPushMatrix();
  f->GLTrans();
  SvetStd(f);
  f->obb.PushInerMatrix();
  glScalef(f->nf[nf_Fgr_DkrSX], f->nf[nf_Fgr_DkrSY], f->nf[nf_Fgr_DkrSZ]);
  _Mesh_Sbor::DrawMesh(f->n[n_Fgr_Mesh], 0, 0, 0, 0);
  f->obb.PopInerMatrix();
  glPopMatrix();
  Tex_KombiCase(0, -1, 0, -1, 0);
  if (EditorHelpLook_Begin(f)) EditorHelpLook_Box(f, 1, 0.2f, 0.1f);
}

void FgrDraw_Sbor::WarFly(t_Fgr* f) {
  if (f == nullptr) return;
  EditorHelpLook_Sphere(f, 8, 8, 1, 0.2f, 0.1f);
  // Red is fixed at 1, and only green and blue come from the figure. The glow is drawn even when
  // the mesh is hidden by the next line.
  GroundGlow(f, 5, 0.2f, 0.2f, 1, f->nf[nf_Fgr_ClrG], f->nf[nf_Fgr_ClrB]);
  if (f->n[n_Fgr_ShowMesh] <= 0) return;
  // Leaves a matrix and the texture mix pushed. TexStd1_MixPop and the last glPopMatrix undo them,
  // so the early return has to stay above this line.
  LitLook_Push(f);
  f->obb.PushInerMatrix();
  glPushMatrix();
  glScalef(f->nf[nf_Fgr_DkrSX], f->nf[nf_Fgr_DkrSY], f->nf[nf_Fgr_DkrSZ]);
  _Mesh_Sbor::DrawMesh(f->n[n_Fgr_Mesh], 0, 0, 0, 0);
  glPopMatrix();
  TexStd1_MixPop();
  f->obb.PopInerMatrix();
  glPopMatrix();
  Tex_KombiCase(0, -1, 0, -1, 0);
}

void FgrDraw_Sbor::DekorFly(t_Fgr* f) {
  if (f == nullptr) return;
  bodyState(f, 0, f->n[n_Fgr_Tex1]);
  glPushMatrix();
  f->GLTrans();
  Svet::ProcCase(0);
  f->obb.PushInerMatrix();
  _Mesh_Sbor::DrawMesh(f->n[n_Fgr_Mesh], 0, 0, 0, 0);
  f->obb.PopInerMatrix();
  glPopMatrix();
  Tex_KombiCase(0, -1, 0, -1, 0);
}

void FgrDraw_Sbor::WarBall(t_Fgr* f) { ballMarker(f, 0.9f, 0.3f, 0.1f, 9, 6); }

void FgrDraw_Sbor::GromBall(t_Fgr* f) { ballMarker(f, 0.1f, 0.3f, 0.9f, 6, 7); }

void FgrDraw_Sbor::GromBallSpr(t_Fgr* f) {
  if (f == nullptr) return;
  const int i = MuS_Proc::_Create_Aura1_OneFrame(4, f->obb.pos, f->nf[nf_Fgr_FreeRadius], 1, 0);
  // Index 0 means that no particle was obtained, so slot 0 must not be coloured.
  if (i == 0) return;
  // The group number 4 must match the one passed to the create call, or the colour would land on a
  // particle of another group.
  PersonParticleSvo& p = MuS.Spr[4].p[i];
  p.r = 0.1f;
  p.g = 0.4f;
  p.b = 0.9f;
  p.a = 0.9f;
}

void FgrDraw_Sbor::AnSpawner(t_Fgr* f) {
  if (f == nullptr || !AktivIPPI_ResidentOfEditor()) return;
  NomBlend(0);
  Svet::ProcCase(0);
  looks::SpawnerMark(f);
  NomBlend(0);
}
