// The model editor: the master model, its layout, the input of the mode with
// the mouse drags, the three views, the 2D overlay and the pick plumbing.
#include "editors/mdledit.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "app/globals.h"
#include "app/keybind.h"
#include "app/keys.h"
#include "app/mainloop.h"
#include "app/resources.h"
#include "editors/editors.h"
#include "foundation/anim.h"
#include "foundation/box.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "render/blend.h"
#include "render/camera.h"
#include "render/draw.h"
#include "render/font.h"
#include "render/glstate.h"
#include "render/material.h"
#include "render/mdlgru.h"
#include "render/panel.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "world/world.h"

// Keeps a copy of one mesh and shows it in two orthographic windows on the left, top and front,
// and in a perspective view on the right. Mesh0_ToMasterMdl fills the arrays, and the drawing
// reads them through FaceVerts, which drops faces with vertex numbers out of range. UpdateMdl
// offers the mouse to the left drag, the right drag and the panels in turn, and what they leave
// goes to the Ctrl pick. RenderMdl_PerspSet clears the whole screen, so it has to run before the
// left windows are drawn, and RenderMdl_Extra lays the 2D overlay on top.
float MMdl_Vert[MMdl_VertMaxKlv][3];
float MMdl_Norm[MMdl_VertMaxKlv][3];
int MMdl_Face[MMdl_FaceMaxKlv][3];
// Only the entries below these counts belong to the current model; what lies beyond may be left
// from a larger one loaded before.
int MMdl_VertNowKlv = 0, MMdl_FaceNowKlv = 0;
Mesh0* pMasterMdlMesh = nullptr;
int MasterMdlMesh_formArrVert = 0;
// The limits start crossed over, so the first vertex pulls in both: a y of 3 makes minimum and
// maximum 3.
float MMdl_NowVtxMinY = 800, MMdl_NowVtxMaxY = -800;

float EdMdl_kSpeed = 0.1f, old_Ed_kSpeed = 0.5f;
int old_Ed_KamLock = 0, old_Ed_DrawFon = 0;
int EdMdl_MeshUnderConstr = 0;
// Screen pixels per model unit in the left windows. The Dop partner here and below holds the
// change of a running drag, which is added to the main value when the button is released.
float EdMdl_ScaleFactor = 16, EdMdl_ScaleFactorDop = 0;
float EdMdl_Normali = 1.0f, EdMdl_Normali_Dop = 0;
int EdMdl_Normali_Flag = 1;
float EdMdl_TopTransX = 0, EdMdl_TopTransZ = 0, EdMdl_FrontTransX = 0, EdMdl_FrontTransY = 0;
int EdMdl_LeftWinsW = 0, EdMdl_LeftWinsW_Min = 0, EdMdl_LeftWinsW_Max = 0;
int EdMdl_TopWinY = 0, EdMdl_TopWinH = 0, EdMdl_LeftNizWinY = 0, EdMdl_LeftNizWinH = 0;
int EdMdl_WinsH_Min = 0, EdMdl_WinsH_Max = 0;
int EdMdl_TransMXStart = 0, EdMdl_TransMYStart = 0;
int EdMdl_L_DblKlik = -1;
t_LinesPole1 MdlMenuSpec, MdlMenu1, MdlMenu2;

t_MMdl_VertSv::t_MMdl_VertSv() : state(0), ownClr(0), hideMarker(0), clr{0, 0, 0} {}
t_MMdl_FaceSv::t_MMdl_FaceSv() : state(0), ownClr(0), clr{0, 0, 0} {}

namespace {

int LeftDown() { return nsMKeys::n[301] != 0; }
int RightDown() { return nsMKeys::n[302] != 0; }

int InTop(int x, int y) {
  return PointInRect2Di(x, y, 0, EdMdl_TopWinY, EdMdl_LeftWinsW, EdMdl_TopWinH);
}
int InFront(int x, int y) {
  return PointInRect2Di(x, y, 0, EdMdl_LeftNizWinY, EdMdl_LeftWinsW, EdMdl_LeftNizWinH);
}

float NormalLen() { return EdMdl_Normali + EdMdl_Normali_Dop; }

// Orthographic projection of a left window w x h at scale s.
void OrthoWindow(int w, int h, float s) {
  // The lower limit comes before the division below, so a tiny or zero scale cannot blow up the
  // projection.
  if (s < EdMdl_ScaleMin) s = EdMdl_ScaleMin;
  // A window 800 pixels wide at scale 16 shows 50 units, from -25 to 25, with the model's origin
  // in the middle.
  const double hw = w / s / 2.0, hh = h / s / 2.0;
  glOrtho(-hw, hw, -hh, hh, -512, 512);
}

// GL applies the last call to the vertices first: the model is tipped by 90 degrees, then shifted
// in the plane of the screen. The turn sends (x, y, z) to (x, -z, y), so the view is from above
// with -z up the screen, and the second shift value works along the screen's height.
void TopModelView() {
  glTranslatef(EdMdl_TopTransX, EdMdl_TopTransZ, 0);
  glRotatef(90, 1, 0, 0);
}
void FrontModelView() { glTranslatef(EdMdl_FrontTransX, EdMdl_FrontTransY, 0); }

// The three vertex numbers of face j; 0 when one lies outside the model.
int FaceVerts(int j, int v[3]) {
  for (int k = 0; k < 3; ++k) {
    v[k] = MasterMdlMesh_formArrVert ? 3 * j + k : MMdl_Face[j][k];
    if (v[k] < 0 || v[k] >= MMdl_VertNowKlv) return 0;
  }
  return 1;
}

// Prepares one left window. The background is a textured quad because glClear does not respect the
// viewport and would wipe the other views too. The quad is given in full screen coordinates, which
// the viewport squeezes into the window. Depth test and depth writing are then set explicitly for
// the model.
void OrthoSet(int y, int w, int h, float scale) {
  glViewport(0, y, w, h);
  glDisable(GL_BLEND);
  const int began = Begin2D(0, Ekran.W, 0, Ekran.H);
  ColorMatF(1, 1, 1, 1);
  Tex_UnitSet(0, 0, 2);
  DrawQuad2D(0, 0, float(Ekran.W), float(Ekran.H));
  glDisable(GL_TEXTURE_2D);
  if (began) End2D();
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  OrthoWindow(w, h, scale);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void HoverLine(const t_LinesPole1& p, float a, float r, float g, float b) {
  // A negative line means the mouse is on none of them.
  if (p.KursorLine < 0) return;
  ColorMatF(a, r, g, b);
  p.DrawLineUK();
}

}  // namespace

// Every refusal comes before the first write, so a mesh that is too large or has no data leaves
// the previous model whole. The vertices are copied from the group's shared arrays and renumbered
// from 0. The mesh itself is remembered by pointer, since its face normals are read from it later,
// so it has to stay alive while it is shown.
int _Mesh_Sbor::Mesh0_ToMasterMdl(int group, int mesh) {
  if (group < 0 || group >= kMdlGruSlots) return 0;
  typeMdlGruVBO& g = MdlGVBO[group];
  Mesh0* m = g.Get_pMesh(mesh);
  if (m == nullptr || g.mVert == nullptr || g.mNrm == nullptr) return 0;
  const int first = m->VertxStart, verts = m->VertxKlv, faces = m->TrigKlv;
  if (verts > MMdl_VertMaxKlv || faces > MMdl_FaceMaxKlv || verts < 0 || faces < 0) {
    LogInfo("\n EdMdl: mesh %d of group %d (%d vertices, %d faces) exceeds the master model "
            "(%d, %d); the previous model stays\n",
            mesh, group, verts, faces, MMdl_VertMaxKlv, MMdl_FaceMaxKlv);
    return 0;
  }
  // The sum is taken in 64 bits, so a large start cannot wrap round and pass the test.
  if (first < 0 || static_cast<long long>(first) + verts > g.VertxKlv) return 0;
  pMasterMdlMesh = m;
  MasterMdlMesh_formArrVert = m->VertMode != 0 ? 1 : 0;
  MMdl_VertNowKlv = 0;
  for (int i = 0; i < verts; ++i) {
    for (int k = 0; k < 3; ++k) {
      MMdl_Vert[i][k] = g.mVert[first + i][k];
      MMdl_Norm[i][k] = g.mNrm[first + i][k];
    }
    ++MMdl_VertNowKlv;
  }
  MMdl_FaceNowKlv = 0;
  for (int i = 0; i < faces; ++i) {
    int f[3];
    int ok = 1;
    for (int k = 0; k < 3; ++k) {
      // Stored indices count from the start of the group: with first = 100, index 103 becomes
      // vertex 3. Without an index list, face i takes 3i to 3i + 2.
      const long long v = m->mInd != nullptr ? static_cast<long long>(m->mInd[i][k]) - first
                                             : 3LL * i + k;
      // Once one corner fails, ok stays 0 for the rest of the face.
      ok = ok && v >= 0 && v < verts;
      f[k] = ok ? static_cast<int>(v) : 0;
    }
    if (!ok) continue;  // an index outside the mesh's vertices
    // Kept faces are packed together, and MMdl_FaceNowKlv counts only those.
    for (int k = 0; k < 3; ++k) MMdl_Face[MMdl_FaceNowKlv][k] = f[k];
    ++MMdl_FaceNowKlv;
  }
  return 1;
}

// The top window stands on the front window and takes the rest of the screen height, so this must
// follow any change to the front window's height. With a screen of 1000, the front window at 100
// and 400 high, the top one starts at 500 and is 500 high.
void EdMdl_TopWGbrUpdate() {
  EdMdl_TopWinY = EdMdl_LeftNizWinY + EdMdl_LeftNizWinH;
  EdMdl_TopWinH = Ekran.H - EdMdl_TopWinY;
}

// The layout is made of fractions of the screen, cut to whole pixels: a width of 1000 gives left
// windows of 390, which a drag may take from 100 to 900. Ekran must hold the real size by then.
void EdMdl_Init() {
  EdMdl_BoxVertOtsech.SetHalfs(2, 2, 2);
  const int w = Ekran.W, h = Ekran.H;
  EdMdl_LeftWinsW = static_cast<int>(0.3908 * w);
  EdMdl_LeftWinsW_Min = static_cast<int>(0.1 * w);
  EdMdl_LeftWinsW_Max = static_cast<int>(0.9 * w);
  EdMdl_LeftNizWinY = GameNizEdgeVws;
  EdMdl_LeftNizWinH = static_cast<int>(0.3908 * h);
  EdMdl_WinsH_Min = static_cast<int>(0.25 * h);
  EdMdl_WinsH_Max = static_cast<int>(0.8 * h);
  EdMdl_TopWGbrUpdate();
}

void MdlMenu_Init() {
  MdlMenuSpec.Init(10, 0.5f, 0.5f, 0.0314f, 0.0418f, 0.5f, 0.5f, 0.0314f, 0.0418f, 0, 0, 0);
  MdlMenu1.Init(16, 0.5f, 0, 0.25f, 0.0339f, 0.5f, 0, 0.25f, 0.0339f, 0, 0, 0);
  MdlMenu2.Init(28, 0.78f, 0, 0.2f, 0.0339f, 0.78f, 0, 0.2f, 0.0339f, 0, 0, 0);
  // The two panels start folded, the same state MdlMenu_SensRect gives them when the mouse is
  // elsewhere.
  MdlMenu1.SetOnlyZeroLinePole();
  MdlMenu2.SetOnlyZeroLinePole();
}

// 1 is the top window, 2 the front one and 0 anything else. SelectObjMdl_OGL takes the same
// numbers.
int _Edit_Sbor::EdMdl_NomWindowUnderKursor() {
  if (InTop(gMX, gMY)) return 1;
  if (InFront(gMX, gMY)) return 2;
  return 0;
}

// Both panels hold no lines yet: each opens while the mouse is in it and
// folds to its zero line when the mouse leaves, so neither covers the views.
int _Edit_Sbor::MdlMenu_SensRect() {
  // Returning 1 tells UpdateMdl that the mouse is over a panel, so no pick is made through it.
  if (MdlMenu1.KursorInPole(gMX, gMY)) {
    if (MdlMenu1.Collapsed) MdlMenu1.SetFullPole();
    return 1;
  }
  MdlMenu1.SetOnlyZeroLinePole();
  if (MdlMenu2.KursorInPole(gMX, gMY)) {
    if (MdlMenu2.Collapsed) MdlMenu2.SetFullPole();
    return 1;
  }
  MdlMenu2.SetOnlyZeroLinePole();
  return 0;
}

// Starts, continues and ends the drags of the left button; 1 means the mouse has been used. The
// static kind carries the drag from frame to frame: 0 none, 1 the vertical divider, 2 the
// horizontal one, 3 and 4 the shift of the top and front views, 200 and up a line of the special
// panel.
int _Edit_Sbor::LMB_MoveX() {
  static int kind = 0;
  if (kind != 0 && EdMdl_L_DblKlik <= 1) {
    if (LeftDown()) {
      // Guards the divisions below in the same way as OrthoWindow does.
      const float s = EdMdl_ScaleFactor >= EdMdl_ScaleMin ? EdMdl_ScaleFactor : EdMdl_ScaleMin;
      switch (kind) {
        case 1:
          EdMdl_LeftWinsW = gMX;
          if (EdMdl_LeftWinsW < EdMdl_LeftWinsW_Min) EdMdl_LeftWinsW = EdMdl_LeftWinsW_Min;
          if (EdMdl_LeftWinsW > EdMdl_LeftWinsW_Max) EdMdl_LeftWinsW = EdMdl_LeftWinsW_Max;
          break;
        case 2:
          EdMdl_LeftNizWinH = gMY - GameNizEdgeVws;
          if (EdMdl_LeftNizWinH < EdMdl_WinsH_Min) EdMdl_LeftNizWinH = EdMdl_WinsH_Min;
          if (EdMdl_LeftNizWinH > EdMdl_WinsH_Max) EdMdl_LeftNizWinH = EdMdl_WinsH_Max;
          // The top window depends on the height just changed and has to be recomputed with it.
          EdMdl_TopWGbrUpdate();
          break;
        case 3:
          // The shift is measured from the point of the press and converted to model units: at
          // scale 16, a difference of 32 pixels is 2 units.
          EdMdl_TopTransX = (EdMdl_TransMXStart - gMX) / s;
          EdMdl_TopTransZ = (EdMdl_TransMYStart - gMY) / s;
          break;
        case 4:
          EdMdl_FrontTransX = (EdMdl_TransMXStart - gMX) / s;
          EdMdl_FrontTransY = (EdMdl_TransMYStart - gMY) / s;
          break;
        // Twenty pixels change the length of the normals by 1. The base length stays untouched
        // until release, so the drag does not add to itself each frame.
        case 200: EdMdl_Normali_Dop = (EdMdl_TransMXStart - gMX) / 20.0f; break;
        default: break;  // lines 3 to 9 of the special panel adjust nothing
      }
    } else {
      kind = 0;
      // Arms the double click: a press that still finds this value above 1 counts as the second
      // one and recentres the view under the mouse.
      EdMdl_L_DblKlik = 200;
      EdMdl_Normali += EdMdl_Normali_Dop;
      EdMdl_Normali_Dop = 0;
      // Normals shorter than 0.01 are switched off, so dragging the length down to nothing hides
      // them.
      EdMdl_Normali_Flag = EdMdl_Normali >= 0.01f ? 1 : 0;
    }
    return 1;
  }
  if (!LeftDown()) {
    ik_LMB.TryKmd(1);
    return 0;
  }
  if (EdMdl_L_DblKlik > 1) {
    EdMdl_L_DblKlik = 0;
    if (InTop(gMX, gMY))
      EdMdl_TopTransX = EdMdl_TopTransZ = 0;
    else if (InFront(gMX, gMY))
      EdMdl_FrontTransX = EdMdl_FrontTransY = 0;
    ik_LMB.TryKmd(1);
    return 1;
  }
  // A drag starts only with Space held; a plain press falls through and returns 0.
  if (ik_edit_space.TryKmd(1)) {
    if (MdlMenuSpec.KursorInPole(gMX, gMY)) {
      const int line = MdlMenuSpec.KursorLine;
      if (line >= 2 && line <= 9) {
        kind = 198 + line;
        EdMdl_TransMXStart = gMX;
      }
      return 1;
    }
    // The dividers are tested before the windows, because their bands of 8 pixels reach 4 pixels
    // into the areas on either side and a window would otherwise claim the press.
    if (PointInRect2Di(gMX, gMY, EdMdl_LeftWinsW - 4, 0, 8, Ekran.H))
      kind = 1;
    else if (PointInRect2Di(gMX, gMY, 0, EdMdl_TopWinY - 4, EdMdl_LeftWinsW, 8))
      kind = 2;
    else if (InTop(gMX, gMY))
      kind = 3;
    else if (InFront(gMX, gMY))
      kind = 4;
    if (kind != 0) {
      EdMdl_TransMXStart = gMX;
      EdMdl_TransMYStart = gMY;
      return 1;
    }
  }
  ik_LMB.TryKmd(1);
  return 0;
}

int _Edit_Sbor::RMB_MoveX() {
  static int kind = 0;
  // The running changes are rebuilt from the press point on each call, so they start from zero
  // here and fall away when no drag is on.
  EdMdl_ScaleFactorDop = 0;
  EdMdl_TransYKamDop = 0;
  if (kind != 0) {
    if (kind == 1) {
      // Ten pixels change the scale by 1; the camera height below needs 15 pixels for 1.
      EdMdl_ScaleFactorDop = (EdMdl_TransMYStart - gMY) / 10.0f;
      // The zoom stays at its minimum or above, the running change included.
      if (EdMdl_ScaleFactor + EdMdl_ScaleFactorDop < EdMdl_ScaleMin)
        EdMdl_ScaleFactorDop = EdMdl_ScaleMin - EdMdl_ScaleFactor;
    } else {
      EdMdl_TransYKamDop = (EdMdl_TransMYStart - gMY) / 15.0f;
    }
    // Tested after the change has been worked out, so the movement of the last frame is still
    // included when it is added to the main values.
    if (!RightDown()) {
      kind = 0;
      EdMdl_ScaleFactor += EdMdl_ScaleFactorDop;
      if (EdMdl_ScaleFactor < EdMdl_ScaleMin) EdMdl_ScaleFactor = EdMdl_ScaleMin;
      Glob_TransYKamLockPoint += EdMdl_TransYKamDop;
      EdMdl_ScaleFactorDop = 0;
      EdMdl_TransYKamDop = 0;
    }
    return 1;
  }
  if (RightDown() && ik_edit_space.TryKmd(1)) {
    // Over the left windows the drag zooms both of them, as they share one scale. Over the
    // perspective view it raises or lowers the point the camera is locked on.
    if (InTop(gMX, gMY) || InFront(gMX, gMY))
      kind = 1;
    else if (PointInRect2Di(gMX, gMY, EdMdl_LeftWinsW, EdMdl_LeftNizWinY, Ekran.W, GameOknoVws))
      kind = 2;
    if (kind != 0) {
      EdMdl_TransMYStart = gMY;
      return 1;
    }
  }
  ik_RMB.TryKmd(1);
  return 0;
}

void _Edit_Sbor::UpdateMdl() {
  Keys_Camera1(kSpeed, 1);
  // Order matters: a drag in progress keeps the mouse even when it passes over a panel, and
  // nothing below runs meanwhile. The camera keys above still work during a drag.
  if (LMB_MoveX() || RMB_MoveX() || MdlMenu_SensRect()) return;
  if (Camera1_LookToFlag && TestCar_4TBuf > 0) {
    // The distance is shown as 0 when there is no target figure or no camera.
    double d = 0;
    if (Edit_Camera1ViewOnFgr != nullptr && Camera1 != nullptr)
      d = gt3D::Magnitude(Camera1->m_vPosition - Edit_Camera1ViewOnFgr->Pos(1));
    TBufUpdate(0, TestCar_4TBuf, "KamSk%2.4f  (ToTarget:%5.1f)", double(kSpeed), d);
  }
  if (ik_Ctrl.TryKmd(1)) {
    const unsigned hit = SelectObjMdl_OGL(EdMdl_NomWindowUnderKursor(), gMX, gMY);
    EdUpSelect_GetDigiKey();
    if (hit == 0 && ik_LMB.TryKmd(1)) {
      if (Edit_ModeInfo_TBuf > 0) TBufUpdate(0, Edit_ModeInfo_TBuf, "EdMdl: \xCF\xF3\xF1\xF2\xEE");
      Edit_ModeInfo_Upd = 0;
    }
  }
}

void _Edit_Sbor::RenderMdl_PerspSet(int x) {
  // With the scissor test on, glClear would wipe only its rectangle; off, it clears colour and
  // depth for all three views at once.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.5f, 0.4f, 0.3f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  SetVPort(glaz1, x, GameNizEdgeVws, Ekran.W - x, GameOknoVws);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  if (Camera1 != nullptr) {
    Camera1->Look();
    SkyDekorSbor::Fon_Draw(Camera1->m_vPosition);
  }
}

void _Edit_Sbor::RenderMdl_Persp() {
  Plato._DrawVV(2);
  if (org2n[org2::Edit_DrawHeroLand]) RenderArenaLands();
  // The model is shown in the place and turn of the selected figure, so without a selection the
  // perspective view has no model, while the left windows still draw it at the origin.
  if (FgrGlobManipul_Sel != nullptr) {
    glPushMatrix();
    FgrGlobManipul_Sel->GLTrans();
    DrawMasterMdl();
    DrawMasterMdlExtra();
    glPopMatrix();
  }
}

void _Edit_Sbor::RenderMdl_TopSet(int y, int w, int h, float scale) { OrthoSet(y, w, h, scale); }
void _Edit_Sbor::RenderMdl_FrontSet(int y, int w, int h, float scale) { OrthoSet(y, w, h, scale); }

void _Edit_Sbor::RenderMdl_Top() {
  glPushMatrix();
  TopModelView();
  DrawGrid1_Mdl();
  DrawMasterMdl();
  glPopMatrix();
}

void _Edit_Sbor::RenderMdl_Front() {
  glPushMatrix();
  FrontModelView();
  DrawGrid1_Mdl();
  DrawMasterMdl();
  glPopMatrix();
}

void _Edit_Sbor::DrawGrid1_Mdl() {
  glDisable(GL_BLEND);
  glDisable(GL_FOG);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  ColorMatF(1, 1, 0, 0);
  DrawAn1::AnKubik(0, 0, 0, 0.05f);
  // Made once on the first call and kept for the rest of the run. If it cannot be made, the centre
  // cube is still drawn and blending stays off.
  static GLUquadric* q = gluNewQuadric();
  if (q == nullptr) return;
  NomBlend(38);
  ColorMatF(0.5f, 0, 0, 0);
  gluQuadricDrawStyle(q, GLU_LINE);
  glPushMatrix();
  // gluDisk lies in the xy plane; this turn lays it on the ground plane xz.
  glRotatef(-90, 1, 0, 0);
  gluDisk(q, 1, 7, 16, 3);
  glPopMatrix();
  glDisable(GL_BLEND);
}

// Draws the mesh three times: filled in white, then as thick outlines of the front faces under the
// depth test, then as grey outlines without culling or depth test, so edges at the back show
// through. The grey comes from a static animator, which advances with each view drawn.
void _Edit_Sbor::DrawMasterMdl() {
  static t_FintFloat grey(0.3f, 0.2f, 0.8f, 0.005f, 2, 20);
  const float g = grey._Update();
  glDisable(GL_BLEND);
  glDisable(GL_LIGHTING);
  glDisable(GL_FOG);
  glDisable(GL_TEXTURE_2D);
  _MasterMdl_Sbor::_DrawMesh(1, 1, 1);
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  // _DrawMesh ends with the face normals, which set the line width back to 1 while Space is held.
  // The third pass is then drawn with thin lines.
  glLineWidth(4);
  _MasterMdl_Sbor::_DrawMesh(0.9f, 0.5f, 0.5f);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  _MasterMdl_Sbor::_DrawMesh(g, g, g);
  glLineWidth(1);
  // The polygon mode is global GL state; left on lines, it would turn later drawing into
  // wireframe.
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glEnable(GL_DEPTH_TEST);
}

void _Edit_Sbor::DrawMasterMdlExtra() {
  static t_FintFloat v(0.3f, 0.3f, 0.6f, 0.0025f, 2, 15);
  const float c = v._Update();
  NomBlend(38);
  glDisable(GL_TEXTURE_2D);
  ColorMatF(0.7f, 1, 1, 1);
  if (EdMdl_Normali_Flag) org2n[4000] = 1;
  _MasterMdl_Sbor::_DrawVerts(&EdMdl_BoxVertOtsech, 0.3f, c, c, EdMdl_Normali_Flag);
  glDisable(GL_BLEND);
}

void _MasterMdl_Sbor::_DrawMesh(float r, float g, float b) {
  // Leaves before the face normals too, so nothing is drawn for a model with fewer than three
  // vertices.
  if (MMdl_VertNowKlv <= 2 || pMasterMdlMesh == nullptr) return;
  ColorMatF(1, r, g, b);
  glBegin(GL_TRIANGLES);
  for (int j = 0; j < MMdl_FaceNowKlv; ++j) {
    const t_MMdl_FaceSv& sv = MMdl_FaceSv[j];
    // Skipping a face here is harmless inside glBegin, as none of its corners has been sent yet
    // and the triangles stay in step.
    if (sv.state == 2) continue;
    int v[3];
    if (!FaceVerts(j, v)) continue;
    // A face's own colour wins over the mark of state 1. For vertices in _DrawVerts it is the
    // other way round.
    if (sv.ownClr)
      glColor4f(sv.clr[0], sv.clr[1], sv.clr[2], 1);
    else if (sv.state == 1)
      glColor4f(0, 0, 1, 1);
    else
      glColor4f(r, g, b, 1);
    for (int k = 0; k < 3; ++k) {
      glNormal3fv(MMdl_Norm[v[k]]);
      glVertex3fv(MMdl_Vert[v[k]]);
    }
  }
  glEnd();
  // Must stay behind glEnd, since it changes the line width, which GL does not allow between
  // glBegin and glEnd.
  GlobMasterMdl_DrawAllFasets();
}

void GlobMasterMdl_DrawAllFasets() {
  // Face normals are shown only while Space is held, the same key that hides the vertex markers.
  if (!ik_edit_space.TryKmd(1)) return;
  glLineWidth(2);
  if (MasterMdlMesh_formArrVert)
    ColorMatF(1, 1, 0.7f, 0.5f);
  else
    ColorMatF(1, 1, 0.75f, 0.2f);
  for (int j = 0; j < MMdl_FaceNowKlv; ++j) {
    int v[3];
    if (!FaceVerts(j, v)) continue;
    float c[3];
    for (int k = 0; k < 3; ++k)
      c[k] = (MMdl_Vert[v[0]][k] + MMdl_Vert[v[1]][k] + MMdl_Vert[v[2]][k]) / 3;
    PrivMasterMdl_DrawNextNrm(j, c[0], c[1], c[2]);
  }
  glLineWidth(1);
}

void PrivMasterMdl_DrawNextNrm(int face, float x, float y, float z) {
  const Mesh0* m = pMasterMdlMesh;
  // Face normals come from the loaded mesh and not from the copy, so the face number is checked
  // against the mesh's own count.
  if (m == nullptr || m->mFaceNrm == nullptr || face < 0 || face >= m->TrigKlv) return;
  const float* n = m->mFaceNrm[face];
  DrawAn1::AnLineNormal(x, y, z, n[0], n[1], n[2], NormalLen());
}

void _MasterMdl_Sbor::DrawAloneVert(float x, float y, float z, float size, int hideMarker) {
  if (hideMarker == 1) return;
  DrawAn1::AnKubik(x, y, z, size);
}

// Draws a marker for each visible vertex, with its normal if asked, and on the way widens the
// height range used for the colours.
void _MasterMdl_Sbor::_DrawVerts(Box0*, float a, float g, float b, int withNormals) {
  const int count = MMdl_VertNowKlv;
  for (int i = 0; i < count; ++i) {
    const float* p = MMdl_Vert[i];
    const float* n = MMdl_Norm[i];
    // Done before the tests below, so hidden vertices count towards the range and it is kept up
    // even while Space suppresses the markers.
    if (p[1] < MMdl_NowVtxMinY) MMdl_NowVtxMinY = p[1];
    if (p[1] > MMdl_NowVtxMaxY) MMdl_NowVtxMaxY = p[1];
    if (ik_edit_space.TryKmd(1)) continue;
    const t_MMdl_VertSv& sv = MMdl_VertSv[i];
    if (sv.state == 2) continue;
    if (sv.state == 1) {
      if (withNormals) DrawAn1::AnLineNormal(p[0], p[1], p[2], n[0], n[1], n[2], NormalLen());
      ColorMatF(0.7f, b, a, g);
      DrawAloneVert(p[0], p[1], p[2], 0.05f, sv.hideMarker);
      continue;
    }
    if (sv.ownClr) {
      ColorMatF(0.7f, sv.clr[0], sv.clr[1], sv.clr[2]);
    } else {
      const float range = MMdl_NowVtxMaxY - MMdl_NowVtxMinY;
      // Height adds 0 to 0.5 to the green: with a range of 0 to 4, a vertex at y = 2 gets 0.25. A
      // flat model has no range to divide by and gets 0. Red grows with the vertex number, which
      // makes the order of the vertices visible.
      const float h = range < 1e-6f ? 0 : (p[1] - MMdl_NowVtxMinY) * 0.5f / range;
      ColorMatF(0.7f, float(i) / count, h + g, b);
    }
    DrawAloneVert(p[0], p[1], p[2], 0.05f, sv.hideMarker);
    if (withNormals) {
      ColorMatF(0.7f, 0, 0, 0);
      DrawAn1::AnLineNormal(p[0], p[1], p[2], n[0], n[1], n[2], NormalLen());
    }
  }
}

void _Edit_Sbor::MdlMenuSpec_DrawAlterBase() {
  ColorMatF(1, 0.3f, 0.6f, 0.7f);
  MdlMenuSpec.DrawWndBase();
  static const int pics[4] = {0, 45, 48, 56};
  ColorMatF(1, 1, 1, 1);
  // The loop is also bounded by the panel's line count, so a shorter panel is not overrun.
  for (int k = 0; k < 4 && k < MdlMenuSpec.Lines; ++k) {
    Tex_UnitSet(0, 0, pics[k]);
    MdlMenuSpec.DrawLineX(k, 1, 1);
  }
  glDisable(GL_TEXTURE_2D);
}

void _Edit_Sbor::RenderMdl_Extra() {
  const int w = Ekran.W, h = Ekran.H;
  // The views before this leave their own viewports behind, while the overlay is laid out for the
  // whole screen.
  glViewport(0, 0, w, h);
  const int began = Begin2D(0, w, 0, h);
  NomBlend(34);
  ColorMatF(0.7f, 0.1f, 0.5f, 0.3f);
  Tex_UnitSet(0, 0, 4);
  DrawQuad2D(0, float(org2n[org2::LineTBuf_Y] - 10), float(w), float(GameNizEdgeVws));
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  ColorMatF(1, 1, 1, 1);
  if (Edit_ModeInfo_TBuf > 0)
    Print2D(10, 3, 0, 0, EditorFont1, 0, short(Edit_ModeInfo_TBuf), 0, 0, 0);
  if (org2n[org2::LineTBuf_Active]) {
    const int g = org2n[org2::LineTBuf_NowGru], line = org2n[org2::LineTBuf_ShowNom];
    // The group is checked first, as it indexes both tables; only then can the line be compared
    // with the last one of that group.
    if (g >= 0 && g < TBufGruKlv && gr_TBuf[g] != nullptr && line >= 0 && line <= gr_TBuf_Last[g]) {
      ColorMatF(1, 0.8f, 0.8f, 0.9f);
      Print2D(short(EdMdl_LeftWinsW), short(h - GameVerhEdgeVws + 3), 0, 0, EditorFont1, short(g),
              short(line), 0, 0, 0);
    }
  }
  NomBlend(38);
  const float ty = float(EdMdl_TopWinY), lx = float(EdMdl_LeftWinsW);
  Tex_UnitSet(0, 0, 86);
  // Each divider is two strips of 4 pixels, one on either side of the edge. Together they cover
  // the band of 8 pixels in which LMB_MoveX accepts the press.
  DrawAn1::AlfGraVerti_Q2D(0, 1, 0, 0, ty - 4, lx, 4, 1);
  DrawAn1::AlfGraVerti_Q2D(0, 0, 1, 0, ty, lx, 4, 1);
  Tex_UnitSet(0, 0, 85);
  DrawAn1::AlfGraGoriz_Q2D(0, 0, 1, lx - 4, 0, 4, float(h), 1);
  DrawAn1::AlfGraGoriz_Q2D(0, 1, 0, lx, 0, 4, float(h), 1);
  glDisable(GL_TEXTURE_2D);
  MdlMenuSpec_DrawAlterBase();
  ColorMatF(1, 0.3f, 0.3f, 0.3f);
  MdlMenu1.DrawWndBase();
  MdlMenu2.DrawWndBase();
  NomBlend(34);
  Tex_UnitSet(0, 0, 5);
  HoverLine(MdlMenuSpec, 0.5f, 0.2f, 0.6f, 0.3f);
  for (const t_LinesPole1* p : {&MdlMenu1, &MdlMenu2}) {
    // The zero line, the only one left of a folded panel, has its own colour; HoverLine skips a
    // panel the mouse is not on.
    if (p->KursorLine > 0)
      HoverLine(*p, 0.75f, 0.4f, 0.15f, 0);
    else
      HoverLine(*p, 0.75f, 0, 0.15f, 0.4f);
  }
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  if (began) End2D();
  // Depth test and depth writing are switched on again for the 3D drawing of the next frame.
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
}

void RenderSelMdl_Vert(int) {}

void RenderForSelMdl() {
  Glob_RenderForSelect = 1;
  // GL ignores name stack calls outside selection mode, so this belongs between SelectPass_Begin
  // and SelectPass_End. The flag is up only for the length of the pass.
  glInitNames();
  RenderSelMdl_Vert(0);
  Glob_RenderForSelect = 0;
}

// Repeats the projection and view of the window under the mouse in selection mode, so that the
// hits match what is on screen. A change to how a window is drawn has to be made here as well.
unsigned SelectObjMdl_OGL(int window, int x, int y) {
  // GL wants the buffer named before selection mode is entered. The size counts elements, not
  // bytes, so ogl_SelectBuffer must hold at least this many.
  glSelectBuffer(18000, ogl_SelectBuffer);
  GLint vp[4];
  if (window == 1) {
    vp[0] = 0, vp[1] = EdMdl_TopWinY, vp[2] = EdMdl_LeftWinsW, vp[3] = EdMdl_TopWinH;
  } else if (window == 2) {
    vp[0] = 0, vp[1] = EdMdl_LeftNizWinY, vp[2] = EdMdl_LeftWinsW, vp[3] = EdMdl_LeftNizWinH;
  } else {
    vp[0] = EdMdl_LeftWinsW, vp[1] = GameNizEdgeVws, vp[2] = Ekran.W - EdMdl_LeftWinsW;
    vp[3] = GameOknoVws;
  }
  // A window squeezed to nothing would otherwise give a zero divisor in the aspect ratio below.
  if (vp[2] <= 0) vp[2] = 1;
  if (vp[3] <= 0) vp[3] = 1;
  glViewport(vp[0], vp[1], vp[2], vp[3]);
  SelectPass_Begin(x, y, vp);
  // The projection is multiplied onto the matrix SelectPass_Begin leaves, so there must be no
  // glLoadIdentity before it. The running zoom can be left out, because UpdateMdl makes no pick
  // during a drag.
  if (window == 1 || window == 2)
    OrthoWindow(vp[2], vp[3], EdMdl_ScaleFactor);
  else
    gluPerspective(glaz1[0], double(vp[2]) / vp[3], glaz1[1], glaz1[2]);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  if (window == 1)
    TopModelView();
  else if (window == 2)
    FrontModelView();
  else if (Camera1 != nullptr)
    Camera1->Look();
  RenderForSelMdl();
  return SelectPass_End();
}
