// Turret, fish target, spawner, zone, gate and marker looks, the zone
// label and the editor's link lines.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdio>

#include "app/globals.h"
#include "app/resources.h"
#include "app/zormodes.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/frame.h"
#include "render/blend.h"
#include "render/camera.h"
#include "render/draw.h"
#include "render/glstate.h"
#include "render/light.h"
#include "render/material.h"
#include "render/mdlgru.h"
#include "render/tbuf.h"
#include "scene/looks.h"
#include "scene/scene.h"
#include "world/world.h"

// Draws its objects with fixed-function OpenGL straight from two tables of the object, the
// integers n and the floats nf, whose slots are reused with different meanings by different looks.
// Many looks have two parts: the textured mesh, drawn when ShowMesh is positive, and wire shapes
// that depend on the editor's help state. Some helpers return with a matrix still pushed and rely
// on their caller to pop it, so pushes must be counted across functions. Colour, blending,
// textures and light are global GL state, so the looks set what they need before drawing and do
// not put the old values back.
float ATA_LapGateTorusTransY = 33, CTT_LapGateTorusTransY = 33, OBC_LapGateTorusTransY = 22;
// Shared by all turrets: it is stepped once for each turret whose move zone is drawn, not once per
// frame.
t_FintFloat VragPushka_MoveZoneFint(10, 10, 16, 0.12f, 2, 20);
// Scratch box that is resized and moved before each use, so nothing in it carries over from one
// object to the next.
Box0 GlobZoneP1Box;

namespace {

using looks::HelpCone;
using looks::HelpCube;
using looks::HelpCylinder;
using looks::HelpSphere;
using looks::TexOff;

void yaw(const t_Fgr* f) { glRotatef(f->nf[nf_Fgr_RotY], 0, 1, 0); }
// ColorMatF takes alpha first, then red, green and blue.
void colour1(const t_Fgr* f, float a) {
  ColorMatF(a, f->nf[nf_Fgr_ClrR], f->nf[nf_Fgr_ClrG], f->nf[nf_Fgr_ClrB]);
}
void colour2(const t_Fgr* f) {
  ColorMatF(1, f->nf[nf_Fgr_x1], f->nf[nf_Fgr_x2], f->nf[nf_Fgr_x3]);
}
void oneLayer(int group, int index) { Tex_KombiCase(1, group, index, -1, 0); }
void mesh(int n) { _Mesh_Sbor::DrawMesh(n, 0, 0, 0, 0); }
void scaleMain(const t_Fgr* f) {
  glScalef(f->nf[nf_Fgr_DkrSX], f->nf[nf_Fgr_DkrSY], f->nf[nf_Fgr_DkrSZ]);
}

// The second mesh of starts, gates and teleports, in the yawed frame.
void gateSecondMesh(t_Fgr* f) {
  // A negative mesh number means there is no mesh; 0 is a valid one.
  if (f->n[n_Fgr_ShowExtraCase] == 0 || f->n[n_Fgr_ExtraMesh1] < 0) return;
  glPushMatrix();
  // With no positive preset the light of the first mesh stays in force. The matrix pop below does
  // not undo a preset chosen here.
  if (f->n[n_Fgr_SvetMesh2] > 0) Svet::ProcCase(f->n[n_Fgr_SvetMesh2]);
  mesh(f->n[n_Fgr_ExtraMesh1]);
  glPopMatrix();
}

void helpConeColumn(t_Fgr* f, int cylSlices, int cylStacks, float r, float g, float b) {
  if (!FgrDraw_Sbor::EditorHelpLook_Begin(f)) return;
  ColorMatF(1, 0, 0.2f, 0.9f);
  HelpCone(f, 10, 3);
  HelpCylinder(f, cylSlices, cylStacks);
  FgrDraw_Sbor::EditorHelpLook_Box(f, r, g, b);
}

// Gate and teleport body: lights n[100], turned by `turn` about Y.
void gateBody(t_Fgr* f, float turn) {
  Fog_ProcCase(11, 1, 0, 0, 0);
  FgrDraw_Sbor::MatStd(f);
  FgrDraw_Sbor::TexStd1_MixPush(f, f->n[n_Fgr_DvigSrc], f->n[n_Fgr_DvigNom]);
  glPushMatrix();
  f->GLTrans();
  Svet::ProcCase(f->n[n_Fgr_SvetMesh1]);
  glRotatef(turn, 0, 1, 0);
  // The inner push keeps the scale on the main mesh alone; the second mesh is drawn unscaled.
  glPushMatrix();
  scaleMain(f);
  mesh(f->n[n_Fgr_Mesh]);
  glPopMatrix();
  FgrDraw_Sbor::TexStd1_MixPop();
}

// Zone and sector shape n[48] in the zone's turned frame.
void zoneShape(t_Fgr* f, int help, float markRadius, int markSlices, int markStacks,
               float markWidth, int sphSlices, int sphStacks) {
  switch (f->n[n_Fgr_LogRKapkan]) {
    case 0:
      glLineWidth(markWidth);
      if (GlobQuadric != nullptr) gluSphere(GlobQuadric, markRadius, markSlices, markStacks);
      glLineWidth(1);
      break;
    case 2:
      if (help && GlobQuadric != nullptr)
        gluSphere(GlobQuadric, f->nf[nf_Fgr_FreeRadius], sphSlices, sphStacks);
      break;
    case 3:
      if (help && GlobQuadric != nullptr) {
        // The column is a cylinder of height StolbH with a sphere of the same radius centred on
        // its top end, so its highest point is StolbH + FreeRadius.
        glPushMatrix();
        glTranslatef(0, f->nf[nf_Fgr_StolbH], 0);
        gluSphere(GlobQuadric, f->nf[nf_Fgr_FreeRadius], 4, 4);
        glPopMatrix();
        glPushMatrix();
        // gluCylinder grows along +Z; turning by -90 about X makes it grow upwards along +Y.
        glRotatef(-90, 1, 0, 0);
        gluCylinder(GlobQuadric, f->nf[nf_Fgr_FreeRadius], f->nf[nf_Fgr_FreeRadius],
                    f->nf[nf_Fgr_StolbH], 8, 3);
        glPopMatrix();
      }
      break;
    case 4: f->obb.DrawWireBox_Only(); break;
    default: break;
  }
}

// The zone's start: blending off, fog 11, colour nf[20..22] at alpha,
// textures off; pushed and translated, light preset 0, the local box of
// shape 1 with help on.
void zoneBegin(t_Fgr* f, float alpha, int help) {
  NomBlend(0);
  Fog_ProcCase(11, 1, 0, 0, 0);
  colour1(f, alpha);
  TexOff();
  glPushMatrix();
  f->GLTrans();
  Svet::ProcCase(0);
  if (help && f->n[n_Fgr_LogRKapkan] == 1) f->box._DrawLocal();
}

}  // namespace

// ---- turret ----

void FgrDraw_Sbor::VragPushka_DrawFireKlin(t_Fgr*) {}

// Here the GlobP1 slots hold half sizes in X and Z around the Target point, not a position. The
// colour is left to the caller, while blending and textures are changed and stay so.
void FgrDraw_Sbor::_DrawZoneGlobP1AsHalfs(t_Fgr* f, float halfY) {
  if (f == nullptr) return;
  NomBlend(34);
  TexOff();
  GlobZoneP1Box.SetHalfs(f->nf[nf_Fgr_GlobP1X], halfY, f->nf[nf_Fgr_GlobP1Z]);
  GlobZoneP1Box.SinhroToPivot(f->nf[nf_Fgr_TargetX], f->nf[nf_Fgr_TargetY], f->nf[nf_Fgr_TargetZ]);
  Box0_Draw1(&GlobZoneP1Box);
}

// Modes -2 and -1 show a path from Target to GlobP1 as two lines, the second raised by the moving
// value. Mode 1 shows a box whose half height is that value. Other modes draw nothing, though the
// shared value is still stepped.
void FgrDraw_Sbor::VragPushka_DrawMoveZone(t_Fgr* f) {
  if (f == nullptr) return;
  const float up = VragPushka_MoveZoneFint._Update();
  NomBlend(34);
  ColorMatF(1, 0.1f, 0.9f, 0.4f);
  TexOff();
  const int mode = f->n[n_Fgr_u7];
  if (mode == -2 || mode == -1) {
    // Reads three floats from each start, so the X, Y and Z indices of Target and GlobP1 must stay
    // consecutive.
    const float* a = &f->nf[nf_Fgr_TargetX];
    const float* b = &f->nf[nf_Fgr_GlobP1X];
    DrawAn1::AnLine(a[0], a[1], a[2], b[0], b[1], b[2]);
    DrawAn1::AnLine(a[0], a[1] + up, a[2], b[0], b[1] + up, b[2]);
  } else if (mode == 1) {
    ColorMatF(1, 0.1f, 0.9f, 0.6f);
    _DrawZoneGlobP1AsHalfs(f, up);
  }
}

// Builds the turret as a chain: the base stands alone, the head turns on it, and the barrels
// inherit the head's frame and add their own pitch. The help shapes at the end do not depend on
// ShowMesh, so a hidden turret can still be seen in the editor.
void FgrDraw_Sbor::VragPushka(t_Fgr* f) {
  if (f == nullptr) return;
  const int* n = f->n;
  if (n[n_Fgr_ShowMesh] > 0) {
    LitLook_Push(f);
    // The base has its own push, so its turn and scale do not reach the head and barrels.
    glPushMatrix();
    glRotatef(f->nf[nf_Fgr_DkrRotY], 0, 1, 0);
    scaleMain(f);
    mesh(n[n_Fgr_Mesh]);
    glPopMatrix();
    TexStd1_MixPop();
    glPushMatrix();
    // Without a head mesh the barrels are skipped too, since they are placed relative to the head.
    if (n[n_Fgr_ExtraMesh1] >= 0) {
      glTranslatef(0, f->nf[nf_Fgr_DkrTX], 0);
      glRotatef(-f->nf[nf_Fgr_RotY], 0, 1, 0);
      colour2(f);
      oneLayer(n[n_Fgr_Tex3], n[n_Fgr_Tex3_]);
      mesh(n[n_Fgr_ExtraMesh1]);
      const int b1 = n[n_Fgr_ExtraMesh2], b2 = n[n_Fgr_ExtraMesh3];
      if (b1 >= 0 || b2 >= 0) {
        oneLayer(0, n[n_Fgr_Tex4]);
        // Moves up from the head's origin, so the barrel pivot sits at DkrTX + DkrTY above the
        // turret's origin: 3 and 1.5 give 4.5. The pitch must come after this move to turn the
        // barrels about that pivot.
        glTranslatef(0, f->nf[nf_Fgr_DkrTY], 0);
        glRotatef(-f->nf[nf_Fgr_RotX], 1, 0, 0);
        // Only variant 2 spreads the barrels. With x5 = 1.5 the first goes to +1.5 and the second
        // to -1.5; otherwise both stay on the centre line.
        const float side = n[n_Fgr_u2] == 2 ? f->nf[nf_Fgr_x5] : 0;
        const int barrel[2] = {b1, b2};
        for (int i = 0; i < 2; ++i) {
          if (barrel[i] < 0) continue;
          glPushMatrix();
          if (side != 0) glTranslatef(i == 0 ? side : -side, 0, 0);
          // Shortens the barrel to 70 percent along its own Z axis.
          if (n[n_Fgr_VersWrkIFC] == 4) glScalef(1, 1, 0.7f);
          mesh(barrel[i]);
          glPopMatrix();
        }
      }
    }
    glPopMatrix();
    // Drawn after the head's matrix is popped, so this part turns with the base and not with the
    // head.
    if (n[n_Fgr_ShowExtraCase] != 0) {
      glPushMatrix();
      glRotatef(f->nf[nf_Fgr_DkrRotY], 0, 1, 0);
      oneLayer(0, n[n_Fgr_Tex4_]);
      if (n[n_Fgr_ExtraMesh4] >= 0) mesh(n[n_Fgr_ExtraMesh4]);
      glPopMatrix();
    }
    // Pops the matrix that LitLook_Push left open; the pushes made in this block are already
    // balanced.
    glPopMatrix();
    TexOff();
  }
  if (!EditorHelpLook_Begin(f)) return;
  const float up = f->nf[nf_Fgr_uf2];
  glPushMatrix();
  // The sphere of radius uf1 is centred uf2 above the origin. The later move by -up returns to the
  // origin, where the cone starts with radius FreeRadius and narrows to a point at OriginKonH.
  f->GLTransPlusY(up);
  ColorMatF(1, 0.8f, 0.8f, 0.1f);
  if (GlobQuadric != nullptr) gluSphere(GlobQuadric, f->nf[nf_Fgr_uf1], 6, 6);
  ColorMatF(1, 0.4f, 0.9f, 0.4f);
  glTranslatef(0, -up, 0);
  glRotatef(-90, 1, 0, 0);
  if (GlobQuadric != nullptr)
    gluCylinder(GlobQuadric, f->nf[nf_Fgr_FreeRadius], 0, f->nf[nf_Fgr_OriginKonH], 8, 4);
  glPopMatrix();
  glPushMatrix();
  f->GLTrans();
  yaw(f);
  colour1(f, 1);
  f->obb.DrawWireBox_Only();
  ColorMatF(1, 0.1f, 0.6f, 0.9f);
  // A flat ring at height StolbH, from radius uf1 out to FreeRadius. gluDisk lies in the XY plane,
  // so the turn about X lays it level.
  glTranslatef(0, f->nf[nf_Fgr_StolbH], 0);
  glRotatef(-90, 1, 0, 0);
  if (GlobQuadric != nullptr)
    gluDisk(GlobQuadric, f->nf[nf_Fgr_uf1], f->nf[nf_Fgr_FreeRadius], 10, 1);
  glPopMatrix();
  EditorHelpLook_Box(f, 0.9f, 0.9f, 0.1f);
  VragPushka_DrawFireKlin(f);
  if (n[n_Fgr_u7] != 0) VragPushka_DrawMoveZone(f);
}

// ---- fish target and spawner ----

void FgrDraw_Sbor::FishT_DrawOn(t_Fgr* f) {
  const int state = f->n[n_Fgr_u1];
  NomBlend(0);
  glPushMatrix();
  yaw(f);
  colour1(f, 1);
  oneLayer(f->n[n_Fgr_Tex1], f->n[n_Fgr_Tex1_]);
  mesh(53);
  if (state < 0) {
    glPushMatrix();
    // With StolbH = 20 mesh 52 is raised by 9.5, while the head parts below go to 16. The push
    // keeps this lift from adding to theirs.
    glTranslatef(0, f->nf[nf_Fgr_StolbH] - 10.5f, 0);
    mesh(52);
    glPopMatrix();
  } else {
    mesh(52);
  }
  // Stays in force until the last pop, so meshes 55, 56 and 54 all sit at this height.
  glTranslatef(0, f->nf[nf_Fgr_StolbH] - 4, 0);
  if (state > 0) ColorMatF(1, 0.6f, 0.6f, 0.7f);
  oneLayer(f->n[n_Fgr_Tex2], f->n[n_Fgr_Tex2_]);
  mesh(55);
  if (state > 0) {
    oneLayer(0, f->n[n_Fgr_Tex3_]);
    ColorMatF(1, 0.1f, 0.5f, 0.9f);
    _Mesh_Sbor::DrawMesh_SferTC(56);
  }
  if (state <= 0)
    ColorMatF(1, 0.9f, 0.1f, 0.2f);
  else
    ColorMatF(1, 0.8f, 0.2f, 0.35f);
  oneLayer(0, f->n[n_Fgr_Tex3]);
  mesh(54);
  glPopMatrix();
}

// The idle pose ignores StolbH: the head rests at a fixed 0.9 above the origin.
void FgrDraw_Sbor::FishT_DrawOff(t_Fgr* f) {
  NomBlend(0);
  glPushMatrix();
  yaw(f);
  oneLayer(f->n[n_Fgr_Tex1], f->n[n_Fgr_Tex1_]);
  colour1(f, 1);
  mesh(53);
  glTranslatef(0, 0.9f, 0);
  ColorMatF(1, 0.7f, 0.1f, 0.2f);
  oneLayer(f->n[n_Fgr_Tex2], f->n[n_Fgr_Tex2_]);
  mesh(55);
  ColorMatF(1, 0.9f, 0.1f, 0.2f);
  oneLayer(0, f->n[n_Fgr_Tex3]);
  mesh(54);
  glPopMatrix();
}

// ShowMesh guards the help shapes as well, so unlike the turret a hidden target shows nothing in
// the editor.
void FgrDraw_Sbor::FishTarget(t_Fgr* f) {
  if (f == nullptr || f->n[n_Fgr_ShowMesh] <= 0) return;
  Fog_ProcCase(11, 1, 0, 0, 0);
  glPushMatrix();
  f->GLTrans();
  SvetStd(f);
  if (f->n[n_Fgr_u1] != 0)
    FishT_DrawOn(f);
  else
    FishT_DrawOff(f);
  TexOff();
  // The pose functions pop their own yaw, so these shapes start from the frame that GLTrans and
  // SvetStd left.
  if (NeedEditorHelpLines(f) && GlobQuadric != nullptr) {
    NomBlend(0);
    ColorMatF(1, 0, 0.6f, 0.4f);
    const float r = f->nf[nf_Fgr_FreeRadius], h = f->nf[nf_Fgr_StolbH];
    glPushMatrix();
    glRotatef(-90, 1, 0, 0);
    gluCylinder(GlobQuadric, r, r, h, 10, 2);
    glPopMatrix();
    glPushMatrix();
    glTranslatef(0, h, 0);
    gluSphere(GlobQuadric, r, 4, 4);
    glPopMatrix();
    // Only a positive state has this second sphere, of radius uf2 at height uf1.
    if (f->n[n_Fgr_u1] > 0) {
      ColorMatF(1, 1, 0.2f, 0.1f);
      glPushMatrix();
      glTranslatef(0, f->nf[nf_Fgr_uf1], 0);
      gluSphere(GlobQuadric, f->nf[nf_Fgr_uf2], 8, 8);
      glPopMatrix();
    }
  }
  glPopMatrix();
  // Comes after the pop, as do the other EditorHelpLook_Box calls here: it is given the object and
  // not the object's matrix.
  if (NeedEditorHelpLines(f)) EditorHelpLook_Box(f, 1, 0.2f, 0.1f);
}

void looks::SpawnerMark(t_Fgr* f) {
  glPushMatrix();
  f->GLTrans();
  colour1(f, 1);
  TexOff();
  // From 100 upwards the spawner shows mesh 5 and an area box of half height 34; at 99 or below it
  // is a small cube.
  if (f->n[n_Fgr_u2] >= 100) {
    _Mesh_Sbor::DrawMesh_EmptyTC(5);
    ColorMatF(1, 0.9f, 0.7f, 0.1f);
    FgrDraw_Sbor::_DrawZoneGlobP1AsHalfs(f, 34);
  } else {
    DrawAn1::AnKubik(0, 0, 0, 0.5f);
  }
  glPopMatrix();
}

void FgrDraw_Sbor::EnemySpawner(t_Fgr* f) {
  if (f == nullptr || !AktivIPPI_ResidentOfEditor()) return;
  looks::SpawnerMark(f);
}

// ---- logic zones and sectors ----

const char* FgrDraw_Sbor::LZ_WordLife(const t_Fgr* f) {
  switch (f->n[n_Fgr_LifeStep]) {
    case 0: return "Trap";
    // A live zone needs a shape, so step 1 with shape 0 prints an error word. The 48 in it is the
    // label's number for LogRKapkan.
    case 1: return f->n[n_Fgr_LogRKapkan] != 0 ? "Life" : "ErrIn48";
    case -1: return "Off";
    default: return "???";
  }
}

// A positive count prints as a number, 0 as INF and a negative one as -XX. The longest int needs
// 11 bytes with its terminator, which fits the caller's 16.
void FgrDraw_Sbor::LZ_WordCount(const t_Fgr* f, char* out, int size) {
  const int v = f->n[n_Fgr_u1];
  if (v > 0)
    std::snprintf(out, static_cast<size_t>(size), "%d", v);
  else
    std::snprintf(out, static_cast<size_t>(size), "%s", v == 0 ? "INF" : "-XX");
}

const char* FgrDraw_Sbor::LZ_WordWho(const t_Fgr* f) {
  // A zone without a shape prints a dash whatever u3_ holds.
  if (f->n[n_Fgr_LogRKapkan] <= 0) return "-";
  static const char* const who[5] = {"ALL", "Hero", "H_Sn", "Snar", "Vrag"};
  const int v = f->n[n_Fgr_u3_];
  return v >= 0 && v <= 4 ? who[v] : "???";
}

const char* FgrDraw_Sbor::LZ_WordState(const t_Fgr* f) {
  static const char* const state[3] = {"Std", "Act", "Dea"};
  const int v = f->n[n_Fgr_u3];
  return v >= 0 && v <= 2 ? state[v] : "-";
}

void FgrDraw_Sbor::LZ_String1_Lines(const t_Fgr* f, int line) {
  const int* n = f->n;
  if (line == 2) {
    TBufUpdate(0, tempPropsLZon_TBuf,
               "38:ZvPrt%d  #G#P:%d  zG:%d  zN:%d  48:Kpk%d  LRC:%d    85:%d  114:%d",
               n[n_Fgr_u6], n[n_Fgr_u6_], n[n_Fgr_u7], n[n_Fgr_u7_], n[n_Fgr_LogRKapkan],
               n[n_Fgr_LogRCase], n[n_Fgr_SpecSwap], n[n_Fgr_SendOrder]);
    return;
  }
  char count[16];
  LZ_WordCount(f, count, sizeof count);
  if (f == FgrGlobManipul_Sel)
    TBufUpdate(0, tempPropsLZon_TBuf,
               "> I:%d  5:%s  28:Raz%s  ss:%d  32:%s  ks:%s  W1:%d  WA:%d <", f->logIndex,
               LZ_WordLife(f), count, n[n_Fgr_u1_], LZ_WordState(f), LZ_WordWho(f), n[n_Fgr_u4],
               n[n_Fgr_u4_]);
  else
    TBufUpdate(0, tempPropsLZon_TBuf, "I:%d   %s   %s   %d   %s   %s   %d   %d", f->logIndex,
               LZ_WordLife(f), count, n[n_Fgr_u1_], LZ_WordState(f), LZ_WordWho(f), n[n_Fgr_u4],
               n[n_Fgr_u4_]);
}

void FgrDraw_Sbor::LZ_String1(t_Fgr* f) {
  if (f == nullptr || Camera1 == nullptr) return;
  const mV3 d = f->obb.pos - Camera1->m_vPosition;
  // d | d serves as the squared length. At a distance of 50 or more, or if the result is not a
  // number, the label is skipped.
  if (!(std::sqrt(d | d) < 50)) return;
  const float height[2] = {10, 8.5f};
  for (int line = 1; line <= 2; ++line) {
    LZ_String1_Lines(f, line);
    glPushMatrix();
    // The heights are relative to the zone's frame set by LZonX, and the first line is printed
    // above the second.
    glTranslatef(0, height[line - 1], 0);
    PrintFX(0, 0, tempPropsLZon_TBuf, 1, -1);
    glPopMatrix();
  }
}

// Draws a tent of four lines from one apex to the corners of the box, which lie 15 below it, and a
// line straight down from the apex.
void FgrDraw_Sbor::Extra_LZonKupol(t_Fgr* f) {
  if (f == nullptr || org2n[org2::DrawLinkLines] == 0) return;
  const float y = f->obb.pos.y, hx = f->box.GetHalfX(), hz = f->box.GetHalfZ();
  glLineWidth(2);
  const float c[4][2] = {{-hx, hz}, {hx, hz}, {hx, -hz}, {-hx, -hz}};
  for (const auto& k : c) DrawAn1::AnLine(0, y + 35, 0, k[0], y + 20, k[1]);
  DrawAn1::AnLine(0, y + 35, 0, 0, -15, 0);
  glLineWidth(1);
}

void FgrDraw_Sbor::LZonX(t_Fgr* f) {
  if (f == nullptr) return;
  const int help = NeedEditorHelpLines(f);
  // Sets the font colour before LZ_String1 prints, so the label takes the zone's own colour.
  Color_FrontPolyFont(0.7f, f->nf[nf_Fgr_ClrR], f->nf[nf_Fgr_ClrG], f->nf[nf_Fgr_ClrB]);
  zoneBegin(f, 0.7f, help);
  glRotatef(-f->nf[nf_Fgr_RotY], 0, 1, 0);
  if (help) {
    Extra_LZonKupol(f);
    LZ_String1(f);
    if (f->n[n_Fgr_LogRCase] < 0 && (f->n[n_Fgr_u2] > 0 || f->n[n_Fgr_u2_] > 0)) {
      glPushMatrix();
      glTranslatef(0, 4, 0);
      _Mesh_Sbor::DrawMesh_EmptyTC(4);
      glPopMatrix();
    }
  }
  DrawAn1::AnKubik(0, 0, 0, 0.5f);
  zoneShape(f, help, 0.75f, 9, 3, 3, 9, 6);
  glPopMatrix();
  // Link lines are built from Pos(1) of both ends, so they must be drawn after the zone's matrix
  // is popped.
  DrawLinksForEdit(f, f->n[n_Fgr_u3]);
  if (help) EditorHelpLook_Box(f, 1, 0.2f, 0.1f);
}

void FgrDraw_Sbor::Sektor(t_Fgr* f) {
  if (f == nullptr) return;
  const int help = NeedEditorHelpLines(f);
  zoneBegin(f, 1, help);
  glRotatef(-f->nf[nf_Fgr_RotY], 0, 1, 0);
  ColorMatF(1, 0.9f, 0.9f, 0.2f);
  DrawAn1::AnKubik(0, 0, 0, 1.5f);
  colour1(f, 1);
  // Shape 0 has no volume, so its marker sphere is drawn in black instead of the sector's colour.
  if (f->n[n_Fgr_LogRKapkan] == 0) ColorMatF(1, 0, 0, 0);
  zoneShape(f, help, 4, 5, 5, 5, 7, 9);
  glPopMatrix();
}

// ---- starts, gates, teleports and fish points ----

void FgrDraw_Sbor::StaRace1(t_Fgr* f) {
  if (f == nullptr) return;
  if (StdMeshLook_Begin(f)) {
    // The second mesh must come between Begin and End to share the main mesh's frame. End is
    // called only when Begin succeeded.
    gateSecondMesh(f);
    StdMeshLook_End();
  }
  helpConeColumn(f, 9, 2, 1, 0.2f, 0.1f);
}

// Returns the code for the ring and its height above the gate. Style 2 gives code 2 and lift 22;
// an unknown style gives 0, which LapGate takes as no ring.
int FgrDraw_Sbor::LapGate_TorusLift(int style, float& lift) {
  switch (style) {
    case 0: lift = ATA_LapGateTorusTransY; return 3;
    case 1: lift = CTT_LapGateTorusTransY; return 1;
    case 2: lift = OBC_LapGateTorusTransY; return 2;
    default: lift = 0; return 0;
  }
}

void FgrDraw_Sbor::LapGate(t_Fgr* f) {
  if (f == nullptr) return;
  if (f->n[n_Fgr_ShowMesh] > 0) {
    gateBody(f, f->nf[nf_Fgr_RotY]);
    float lift = 0;
    const int code = LapGate_TorusLift(f->n[n_Fgr_u2], lift);
    if (f->n[n_Fgr_u1_] >= 0 && code != 0) {
      const mV3& p = f->obb.pos;
      // The ring gets a position built from obb.pos, not from the current matrix: a gate at height
      // 10 with style 2 asks for it at 32.
      RenderSys2::TorusDbl_TryAdd(mV3(p.x, p.y + lift, p.z), 5, 3, code);
    }
    gateSecondMesh(f);
    // Closes the matrix that gateBody left pushed.
    glPopMatrix();
  }
  helpConeColumn(f, 9, 2, 1, 0.2f, 0.3f);
}

void FgrDraw_Sbor::TelePort(t_Fgr* f) {
  if (f == nullptr) return;
  if (f->n[n_Fgr_ShowMesh] > 0) {
    // Same body as a lap gate, but turned the opposite way for the same RotY.
    gateBody(f, -f->nf[nf_Fgr_RotY]);
    gateSecondMesh(f);
    glPopMatrix();
  }
  helpConeColumn(f, 5, 2, 1, 0.2f, 0.1f);
}

void FgrDraw_Sbor::FishPoint(t_Fgr* f) {
  if (f == nullptr) return;
  const int state = f->n[n_Fgr_u1];
  if (f->n[n_Fgr_ShowMesh] > 0) {
    NomBlend(0);
    Fog_ProcCase(11, 1, 0, 0, 0);
    glPushMatrix();
    f->GLTrans();
    SvetStd(f);
    yaw(f);
    glPushMatrix();
    colour1(f, 1);
    oneLayer(f->n[n_Fgr_Tex1], f->n[n_Fgr_Tex1_]);
    if (state == 0) {
      mesh(48);
    } else {
      mesh(51);
      // The lift applies to everything drawn after mesh 51. With StolbH = 12 the upper parts rise
      // by 10 in a negative state and stay down in a positive one.
      if (state < 0) glTranslatef(0, f->nf[nf_Fgr_StolbH] - 2, 0);
      oneLayer(f->n[n_Fgr_Tex2], f->n[n_Fgr_Tex2_]);
      mesh(49);
      // The shared pulse is only read here, so all points pulse in step. After a victory it drives
      // red, otherwise green.
      const float pulse = GlobFint_SensorArr.value;
      if (G_UchotVictory1Rem != 0)
        ColorMatF(1, pulse, 0.2f, 0.3f);
      else
        ColorMatF(1, 0.4f, pulse, 0.8f);
      TexOff();
      _Mesh_Sbor::DrawMesh_EmptyTC(171);
      ColorMatF(1, 0.5f, 0.4f, 0.4f);
      oneLayer(0, f->n[n_Fgr_Tex3]);
      _Mesh_Sbor::DrawMesh_SferTC(50);
    }
    glPopMatrix();
    glPopMatrix();
    TexOff();
  }
  // Tested apart from ShowMesh, so a hidden fish point still gets its help column.
  if (!EditorHelpLook_Begin(f)) return;
  glPushMatrix();
  f->GLTrans();
  yaw(f);
  ColorMatF(1, 0.2f, 0.8f, 0.8f);
  glRotatef(-90, 1, 0, 0);
  if (GlobQuadric != nullptr)
    gluCylinder(GlobQuadric, f->nf[nf_Fgr_FreeRadius], f->nf[nf_Fgr_FreeRadius],
                f->nf[nf_Fgr_StolbH], 8, 3);
  glPopMatrix();
  EditorHelpLook_Box(f, 1, 0.2f, 0.1f);
}

// ---- editor markers ----

void FgrDraw_Sbor::FlareAuraFigura(t_Fgr* f) {
  if (f == nullptr || !AktivIPPI_ResidentOfEditor() || org2n[org2::DrawEditHelpLines] == 0)
    return;
  glPushMatrix();
  f->GLTrans();
  NomBlend(0);
  TexOff();
  ColorMatF(1, 0.2f, 0.6f, 0.9f);
  DrawAn1::AnKubik(0, 0, 0, 0.2f);
  ColorMatF(1, 0.5f, 0.5f, 0.9f);
  if (GlobQuadric != nullptr) gluSphere(GlobQuadric, f->nf[nf_Fgr_FreeRadius], 7, 7);
  glPopMatrix();
}

// No matrix is pushed: the cube, the cross and the direction line are all given in world
// coordinates taken from obb.pos.
void FgrDraw_Sbor::Smoke1(t_Fgr* f) {
  if (f == nullptr || !AktivIPPI_ResidentOfEditor()) return;
  TexOff();
  const mV3& p = f->obb.pos;
  colour1(f, 1);
  DrawAn1::AnKubik(p.x, p.y, p.z, f->obb.GetGbrX());
  colour2(f);
  DrawAn1::AnLine(p.x - 2, p.y, p.z - 2, p.x + 2, p.y, p.z + 2);
  DrawAn1::AnLine(p.x - 2, p.y, p.z + 2, p.x + 2, p.y, p.z - 2);
  ColorMatF(1, 1, 1, 1);
  DrawAn1::AnLine(p.x, p.y + f->nf[nf_Fgr_DkrTY], p.z, p.x, p.y, p.z + 3);
}

void FgrDraw_Sbor::KustLug(t_Fgr* f) {
  if (f == nullptr || !AktivIPPI_ResidentOfEditor() || org2n[org2::DrawCarPredPos] == 0) return;
  // The marker and its box are greenish when IgnorCDTest is set and reddish when it is not.
  const int on = f->n[n_Fgr_IgnorCDTest] != 0;
  NomBlend(0);
  TexOff();
  if (on)
    ColorMatF(1, 0.3f, 0.9f, 0.3f);
  else
    ColorMatF(1, 0.9f, 0.4f, 0.2f);
  HelpCube(f, 0.3f);
  if (on)
    EditorHelpLook_Box(f, 0.4f, 0.7f, 0.3f);
  else
    EditorHelpLook_Box(f, 0.6f, 0.4f, 0.5f);
}

void FgrDraw_Sbor::WayWFly(t_Fgr* f) { KustLug(f); }

// ---- link lines ----

namespace {

// Offset of the second line of each link at its starting end, sideways and upwards.
const float bokSdv = 0.5f, upSdv = 2.0f;
// One colour for each link slot, indexed by slot - 1, so the table must keep a row for each of the
// 12 slots in the loop.
const float kSlotClr[12][3] = {
    {0.1f, 0.4f, 0},    {0.1f, 1, 0.2f},    {0.3f, 0.8f, 0.5f}, {0.7f, 1, 0.7f},
    {0.9f, 0.9f, 0},    {0.9f, 0.6f, 0.3f}, {0.9f, 0.4f, 0.5f}, {0.9f, 0.1f, 0.7f},
    {0, 0.9f, 0.9f},    {0.1f, 0.7f, 0.9f}, {0.3f, 0.5f, 0.9f}, {0.7f, 0.7f, 0.7f},
};

}  // namespace

// Draws each link as a pair of lines that start apart and meet at the target, so the narrow end
// shows the direction. Nothing is drawn during a selection render or outside the editor.
void FgrDraw_Sbor::DrawLinksForEdit(t_Fgr* f, int mode) {
  if (f == nullptr || !AktivIPPI_ResidentOfEditor() || Glob_RenderForSelect != 0) return;
  if (org2n[org2::DrawEd_OnlyLinkLines] == 0 && org2n[org2::DrawLinkLines] == 0) return;
  // With this switch on, only the current and the previous selection show their links.
  if (org2n[org2::DrawEd_OnlySel] != 0 && f != FgrGlobManipul_Sel && f != FgrGlobManipul_OldSel)
    return;
  Svet::ProcCase(0);
  TexOff();
  const mV3 p = f->Pos(1);
  int anyLow = 0;
  for (int i = 1; i <= 12; ++i) {
    const t_Fgr* t = f->pLink[i];
    if (t == nullptr) continue;
    if (i <= 4) anyLow = 1;
    // Mode 1 makes all links teal and mode 2 all red; in other modes slots 1 to 4 are teal and the
    // rest red.
    const int teal = mode == 1 || (mode != 2 && i <= 4);
    if (teal)
      ColorMatF(0.8f, 0, 0.8f, 0.7f);
    else
      ColorMatF(0.8f, 1, 0.3f, 0.2f);
    const mV3 q = t->Pos(1);
    // Spreads the starting points up a column, so links to one target stay apart: slot 3 starts 15
    // above the object, slot 12 starts 60.
    const float b = 5.0f * i;
    DrawAn1::AnLine(p.x, p.y + b, p.z, q.x, q.y, q.z);
    DrawAn1::AnLine(p.x + bokSdv, p.y + b + upSdv, p.z + bokSdv, q.x, q.y, q.z);
    const float* c = kSlotClr[i - 1];
    ColorMatF(1, c[0], c[1], c[2]);
    glLineWidth(3);
    // A thick stub in the slot's colour closes the open end of the pair and tells which slot the
    // link uses.
    DrawAn1::AnLine(p.x, p.y + b, p.z, p.x + bokSdv, p.y + b + upSdv, p.z + bokSdv);
    glLineWidth(1);
  }
  if (anyLow && f->n[n_Fgr_SendOrder] != 0) {
    ColorMatF(1, 0.4f, 0.9f, 0.7f);
    glPushMatrix();
    glTranslatef(p.x, p.y + 15, p.z);
    _Mesh_Sbor::DrawMesh_EmptyTC(16);
    glPopMatrix();
  }
}

// Draws a wire pyramid with its apex at c and a square base at c.y + dy; a negative dy puts the
// base below.
void FgrDraw_Sbor::_SpeZone(const mV3& c, float half, float dy) {
  const float y = c.y + dy;
  const float k[4][2] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
  for (int i = 0; i < 4; ++i) {
    const auto& a = k[i];
    // The corners are listed in order around the square, and the modulo joins the last one to the
    // first.
    const auto& b = k[(i + 1) % 4];
    DrawAn1::AnLine(c.x, c.y, c.z, c.x + a[0], y, c.z + a[1]);
    DrawAn1::AnLine(c.x + a[0], y, c.z + a[1], c.x + b[0], y, c.z + b[1]);
  }
}
