// The level editor's drawing: camera set-up, the stage, the 3D aids, the 2D
// overlay, and the status bar.
#include <GL/gl.h>
#include <GL/glu.h>

#include "app/globals.h"
#include "app/keys.h"
#include "app/mainloop.h"
#include "app/modes.h"
#include "app/resources.h"
#include "app/zormodes.h"
#include "editors/editors.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "menu/menu.h"
#include "render/camera.h"
#include "render/material.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "world/world.h"

float GlobFogRed = 0, GlobFogGreen = 0, GlobFogBlue = 0;
float GlobCentrRed = 0, GlobCentrGreen = 0, GlobCentrBlue = 0;
int Glob_EdNoPrintTextZnaki = 0;

namespace {
int LineOk(int index) { return index > 0 ? 1 : 0; }

// Ping-pong value between lo and hi stepped by speed every period ms.
struct PingPong {
  float v, lo, hi, speed;
  int period, acc;
  void Step() {
    acc += gFrameTime;
    while (period > 0 && acc >= period) {
      acc -= period;
      v += speed;
      if (v > hi || v < lo) {
        speed = -speed;
        v += 2 * speed;
      }
    }
  }
};

void ReadPixel(int x, int y, float& r, float& g, float& b) {
  float p[3] = {0, 0, 0};
  glReadPixels(x, y, 1, 1, GL_RGB, GL_FLOAT, p);
  r = p[0], g = p[1], b = p[2];
}

void Sphere(const mV3& at, float radius, int slices, int stacks) {
  static GLUquadric* q = gluNewQuadric();
  if (q == nullptr) return;
  glPushMatrix();
  glTranslatef(at.x, at.y, at.z);
  gluSphere(q, radius, slices, stacks);
  glPopMatrix();
}

void PrintLine(int x, int y, int font, int index) {
  if (!LineOk(index)) return;
  Print2D(short(x), short(y), 0, 0, short(font), 0, short(index), 0, 0, 0);
}
}  // namespace

void _Edit_Sbor::Render_Set1() {
  static PingPong blue = {0.2f, 0.2f, 0.6f, 0.006f, 15, 0};
  blue.Step();
  if (org2n[org2::Ed_FlatKamera] == 1) {
    Render_Set1_FlatKam();
  } else {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0.2f, blue.v, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    SetVPort(glaz1, 0, GameNizEdgeVws, Ekran.W, GameOknoVws);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (Camera1 != nullptr) Camera1->Look();
  }
  Sprr1.UpdMatrix();
  Sprr1.UpdR360();
  if (org2n[org2::FrustumE]) Fru1.Update();
  if (org2n[org2::Ed_DrawFon] && Camera1 != nullptr) SkyDekorSbor::Fon_Draw(Camera1->m_vPosition);
  ReadPixel(300, Ekran.H / 2, GlobFogRed, GlobFogGreen, GlobFogBlue);
  _Game_Sbor::FrustumInRenderSet1();
}

void _Edit_Sbor::Render_Set1_FlatKam() {
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const float s = Glob_FlatKamScale;
  SetVPortFlat(s, s, 0, 0, Ekran.H, Ekran.H);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(FlatKamP.x, FlatKamP.y, FlatKamP.z);
  glRotatef(90, 1, 0, 0);
}

void _Edit_Sbor::Render_Main() {
  Plato._DrawVV(2);
  Holm._DrawVV(7);
  Lands_PlusMark();
  BunkerDrawProc();
  _Game_Sbor::Render_FgrsAll(1);
  ReadPixel(Ekran.W / 2, Ekran.H / 2, GlobCentrRed, GlobCentrGreen, GlobCentrBlue);
  if (FgrGlobManipul_Sel != nullptr && org2n[org2::Manipul_UpdateColorFromCEkr]) {
    FgrGlobManipul_Sel->nf[20] = GlobCentrRed;
    FgrGlobManipul_Sel->nf[21] = GlobCentrGreen;
    FgrGlobManipul_Sel->nf[22] = GlobCentrBlue;
  }
}

void _Edit_Sbor::Draw_MeshSelectMetka() {
  static PingPong radius = {24, 23, 25, 0.025f, 15, 0};
  radius.Step();
  t_Fgr* sel = FgrGlobManipul_Sel;
  if (sel == nullptr) return;
  const mV3 p = sel->Pos(1);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1, 1, 0.3f, 0.25f);
  Sphere(p, radius.v, 12, 8);
  Sphere(p, sel->nf[29], 12, 8);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

void _Edit_Sbor::Draw_HMer1() {
  const mV3 c = SpawnItemPivot;
  glBegin(GL_LINES);
  glColor3f(1, 0.6f, 0.1f);
  glVertex3f(c.x, 0, c.z);
  glVertex3f(c.x, 100, c.z);
  glColor3f(0.5f, 0.8f, 1);
  glVertex3f(c.x, 0, c.z);
  glVertex3f(c.x, -100, c.z);
  glColor3f(1, 1, 1);
  for (int i = 0; i <= 5; ++i) {
    glVertex3f(c.x - 0.5f, c.y + i - 0.5f, c.z);
    glVertex3f(c.x + 0.5f, c.y + i + 0.5f, c.z);
  }
  glEnd();
}

void _Edit_Sbor::Draw_SferKurs1() {
  static int phaseAcc = 0, phase = 0;
  phaseAcc += gFrameTime;
  while (phaseAcc >= 600) {
    phaseAcc -= 600;
    phase = (phase + 1) % 4;
  }
  if (org2n[org2::Ed_DrawHMer]) Draw_HMer1();
  if (phase == 3) return;
  const mV3 c = SpawnItemPivot;
  if (phase == 0) {
    glBegin(GL_LINES);
    glColor3f(1, 0, 0);
    glVertex3f(c.x, c.y, c.z);
    glVertex3f(c.x + 5, c.y, c.z);
    glColor3f(0, 1, 0);
    glVertex3f(c.x, c.y, c.z);
    glVertex3f(c.x, c.y + 5, c.z);
    glColor3f(0, 0, 1);
    glVertex3f(c.x, c.y, c.z);
    glVertex3f(c.x, c.y, c.z + 5);
    glEnd();
  }
  mV3 fan = c;
  AnyBaseFan(fan, 3, 1);
  glColor3f(phase == 0 ? 1.f : 0.f, phase == 1 ? 1.f : 0.f, phase == 2 ? 1.f : 0.f);
  Sphere(c, 1, 6, 4);
}

void _Edit_Sbor::Ed1_ZnakiSlo() {
  const int w = Ekran.W, h = Ekran.H;
  const int began = Begin2D(0, w, 0, h);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const float top = float(h - GameVerhEdgeVws - 16);
  glBegin(GL_QUADS);
  glColor4f(0.3f, 0.3f, 0.3f, 1);
  glVertex2f(0, top);
  glVertex2f(float(w), top);
  glColor4f(0.3f, 0.3f, 0.3f, 0.5f);
  glVertex2f(float(w), float(h));
  glVertex2f(0, float(h));
  glColor4f(0.3f, 0.3f, 0.3f, 0.45f);
  glVertex2f(16, 42);
  glVertex2f(float(w - 16), 42);
  glColor4f(0.3f, 0.3f, 0.3f, 0.9f);
  glVertex2f(float(w - 16), 88);
  glVertex2f(16, 88);
  glEnd();
  ColorMatF(1, 1, 1, 1);
  PrintLine(10, 24, EditorFont1, Edit_ModeInfo_TBuf);
  PrintLine(w / 2 + 50, h - 38, EditorFont1, TestCar_1TBuf);
  if (FgrGlobManipul_Sel != nullptr && LineOk(objectSel_NomTBuf)) {
    const t_Fgr* s = FgrGlobManipul_Sel;
    TBufUpdate(0, objectSel_NomTBuf, "SEL: fru %d, shad %d,  N[%d] %d,  NF[%d] %4.7f", s->n[7],
               s->n[112], 0, s->n[0], 0, double(s->nf[0]));
    PrintLine(GLob_X_SelPrintTekFruShadPlus, 70, 101, objectSel_NomTBuf);
  }
  Edit1_Pult1_DrawAlterBase();
  Edit1_PultVis_DrawAlterBase();
  Edit1_PultVis2_DrawAlterBase();
  SelFgrCoordLine_UpdateDraw();
  sel_DrawKursor();
  glDisable(GL_BLEND);
  if (began) End2D();
}

int Draw_Vwsot_Wait = 0;

int _Edit_Sbor::Draw_Vwsot() {
  Draw_Vwsot_Wait -= gFrameTime;
  if (Draw_Vwsot_Wait > 1500) return 0;
  if (Draw_Vwsot_Wait < 0) Draw_Vwsot_Wait = 3000;
  const float y[3] = {ArenV[1].DamageY, ArenV[1].SlopeFloorY, ArenV[1].TopY};
  const float h = 2000;
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBegin(GL_QUADS);
  for (int i = 0; i < 3; ++i) {
    glColor4f(i == 0 ? 1.f : 0.f, i == 1 ? 1.f : 0.f, i == 2 ? 1.f : 0.f, 0.25f);
    glVertex3f(-h, y[i], -h);
    glVertex3f(h, y[i], -h);
    glVertex3f(h, y[i], h);
    glVertex3f(-h, y[i], h);
  }
  glEnd();
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  return 1;
}

void _Edit_Sbor::Draw_MonolitZ() {
  static PingPong lo = {-50, -200, -25, 1.5f, 20, 0}, hi = {50, 25, 200, 1.5f, 20, 0};
  lo.Step();
  hi.Step();
  if (ArenV[1].MonolitOn == 0) return;
  const float x[4] = {ArenV[1].MonolitXMin, ArenV[1].MonolitXMax, ArenV[1].MonolitXMax,
                      ArenV[1].MonolitXMin};
  const float z[4] = {ArenV[1].MonolitZMin, ArenV[1].MonolitZMin, ArenV[1].MonolitZMax,
                      ArenV[1].MonolitZMax};
  glBegin(GL_LINES);
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    glColor3f(1, 0.5f, 0.6f);
    glVertex3f(x[i], lo.v, z[i]);
    glVertex3f(x[i], hi.v, z[i]);
    glVertex3f(x[i], hi.v, z[i]);
    glVertex3f(x[j], hi.v, z[j]);
    glColor3f(0.9f, 0.35f, 0.2f);
    glVertex3f(x[i], lo.v, z[i]);
    glVertex3f(x[j], hi.v, z[j]);
    glVertex3f(x[i], hi.v, z[i]);
    glVertex3f(x[j], lo.v, z[j]);
  }
  glEnd();
}

void _Edit_Sbor::Render_Extra1() {
  glDisable(GL_FOG);
  glDisable(GL_TEXTURE_2D);
  const int flat = org2n[org2::Ed_FlatKamera] == 1;
  if (org2n[org2::Draw_MonolitZon] && org2n[org2::DrawEditHelpLines] &&
      org2n[org2::DrawEd_OnlyLinkLines] == 0) {
    glLineWidth(2);
    Draw_MonolitZ();
    if (!flat) Draw_Vwsot();
    glLineWidth(1);
  }
  if (org2n[org2::Ed_DrawAntiGlubinMetka]) Draw_MeshSelectMetka();
  glViewport(0, 0, Ekran.W, Ekran.H);
  if (flat) {
    if (Glob_EdNoPrintTextZnaki == 0) Ed1_ZnakiSlo();
    return;
  }
  if (org2n[org2::BookTBufs_Active] && org2n[org2::BookTBufs_NowCase] == 1)
    _Test_Sbor::PrintTextCarWorld(org2n[org2::BookTBufs_TextBlend], org2n[org2::BookTBufs_NeedFon]);
  if (org2n[org2::Ed_DrawSferKurs]) Draw_SferKurs1();
  Ed1_ZnakiSlo();
}

void EditorStatusBar() {
  const int editor = org2n[org2::AktivIPPI] == ippi_Edit1;
  t_Fgr* sel = FgrGlobManipul_Sel;
  if (editor && LineOk(TestCar_2TBuf)) {
    if (sel == nullptr) {
      TBufUpdate(0, TestCar_2TBuf, "non sel");
    } else {
      const mV3 p = sel->Pos(1);
      const int wall = sel->n[n_Fgr__Wrk] == wrk_WallOBB;
      const mV3 hf = wall ? sel->obb.gbr : mV3(sel->box.hx, sel->box.hy, sel->box.hz);
      TBufUpdate(0, TestCar_2TBuf,
                 wall ? "Sel Pos:%5.1f, %5.1f, %5.1f  (obbHaf:%3.2f, %3.2f, %3.2f)"
                      : "Sel Pos:%5.1f, %5.1f, %5.1f  (boxHaf:%3.2f, %3.2f, %3.2f)",
                 double(p.x), double(p.y), double(p.z), double(hf.x), double(hf.y), double(hf.z));
    }
  }
  if (nsMKeys::n[32] == 0) Edit_ModeInfo_Upd += gFrameTime;
  if (editor && Edit_ModeInfo_Upd >= Edit_ModeInfo_UpdZna) {
    static int alt = 0;
    Edit_ModeInfo_Upd = 0;
    alt ^= 1;
    if (LineOk(testTriug_1TBuf)) {
      if (sel == nullptr)
        TBufUpdate(0, testTriug_1TBuf, "...");
      else if (alt)
        TBufUpdate(0, testTriug_1TBuf,
                   "u1) %5d  %5d   %5d  %5d   %5d  %5d   %5d  %5d   %5d  %5d (37", sel->n[28],
                   sel->n[29], sel->n[30], sel->n[31], sel->n[32], sel->n[33], sel->n[34],
                   sel->n[35], sel->n[36], sel->n[37]);
      else
        TBufUpdate(0, testTriug_1TBuf, "NF33 uf1) %4.6f   %4.6f   %4.6f   %4.6f   %4.6f   %4.6f",
                   double(sel->nf[33]), double(sel->nf[34]), double(sel->nf[35]),
                   double(sel->nf[36]), double(sel->nf[37]), double(sel->nf[38]));
    }
    if (LineOk(Edit_ModeInfo_TBuf)) {
      if (sel != nullptr)
        TBufUpdate(0, Edit_ModeInfo_TBuf, "SelFgr: %s", FgrNameFromWrk(sel->n[n_Fgr__Wrk]));
      else
        TBufUpdate(0, Edit_ModeInfo_TBuf, "Ed: Glob.");
    }
  }
  if (editor && sel != nullptr && nsMKeys::n['M']) {
    Edit_ModeInfo_Upd = 0;
    if (LineOk(Edit_ModeInfo_TBuf)) TBufUpdate(0, Edit_ModeInfo_TBuf, "Ed: Shift Mesh On.");
  }
}

int Ed1_SwitchVisExtra() {
  static const short kSw[13] = {86, 85, 75, 92, 50, 83, 126, 84, 96, 123, 124, 125, 128};
  static const int kClean[13] = {0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  static int saved[13] = {};
  org2n[org2::DrawAlterEd1] = org2n[org2::DrawAlterEd1] ? 0 : 1;
  int last = 0;
  for (int i = 0; i < 13; ++i) {
    if (org2n[org2::DrawAlterEd1]) {
      saved[i] = org2n[kSw[i]];
      org2n[kSw[i]] = kClean[i];
    } else {
      org2n[kSw[i]] = saved[i];
    }
    last = saved[i];
  }
  return last;
}
