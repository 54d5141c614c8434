// The level editor's drawing: camera set-up, the stage, the 3D aids, the 2D
// overlay, and the status bar.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdarg>
#include <cstdio>

#include "app/globals.h"
#include "app/keybind.h"
#include "app/keys.h"
#include "app/mainloop.h"
#include "app/modes.h"
#include "app/resources.h"
#include "app/zormodes.h"
#include "editors/editors.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "menu/menu.h"
#include "render/blend.h"
#include "render/camera.h"
#include "render/draw.h"
#include "render/material.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "world/world.h"

// Sampled colours, 0..1 per channel: Render_Set1 fills the Fog set from the backdrop, and
// Render_Main fills the Centr set from the middle of the window after the stage is drawn.
float GlobFogRed = 0, GlobFogGreen = 0, GlobFogBlue = 0;
float GlobCentrRed = 0, GlobCentrGreen = 0, GlobCentrBlue = 0;
// Nonzero suppresses the overlay of the flat camera only: Ed1_FlatExtraDraw tests it, while
// Render_Extra1 calls Ed1_ZnakiSlo directly for the perspective view.
int Glob_EdNoPrintTextZnaki = 0;

namespace {
// Index 0 stands for "no text line", so callers skip both updating and printing it.
int LineOk(int index) { return index > 0 ? 1 : 0; }

// Ping-pong value between lo and hi stepped by speed every period ms.
struct PingPong {
  float v, lo, hi, speed;
  int period, acc;
  // Leftover milliseconds stay in acc, so the speed does not depend on the frame rate: with period
  // 15, a 40 ms frame makes two steps and carries 10. The period > 0 test prevents an endless
  // loop.
  void Step() {
    acc += gFrameTime;
    while (period > 0 && acc >= period) {
      acc -= period;
      v += speed;
      if (v > hi || v < lo) {
        speed = -speed;
        // Takes back the overshooting step and makes one step inwards, so v ends inside the range.
        // For the blue clear colour, 0.6 + 0.006 passes 0.6, the speed turns to -0.006 and v
        // becomes 0.594.
        v += 2 * speed;
      }
    }
  }
};

void ReadPixel(int x, int y, float& r, float& g, float& b) {
  // The zeros are what the caller gets if glReadPixels fails, since it then writes nothing. The
  // read makes the CPU wait for the drawing issued so far, so each call costs frame time.
  float p[3] = {0, 0, 0};
  glReadPixels(x, y, 1, 1, GL_RGB, GL_FLOAT, p);
  r = p[0], g = p[1], b = p[2];
}

void Sphere(const mV3& at, float radius, int slices, int stacks) {
  // One quadric is made on the first call and kept for the whole run. If that allocation fails,
  // the null stays and later calls draw nothing.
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

// Prints a formatted text through a free line of group 0, freed again.
void PrintFmt(int x, int y, int font, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void PrintFmt(int x, int y, int font, const char* format, ...) {
  const int line = TBufGetNom(0, 0);
  // Without a free line the text is dropped for this frame.
  if (line <= 0) return;
  char text[100];
  va_list args;
  va_start(args, format);
  // Cuts the text to 99 characters plus the terminator.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  // The finished text goes in through "%s", so a percent sign in it is not taken as a format
  // again.
  TBufUpdate(0, line, "%s", text);
  Print2D(short(x), short(y), 0, 0, short(font), 0, short(line), 0, 0, 0);
  // Freed at once so that several calls per frame do not use up group 0. This relies on Print2D
  // being done with the line when it returns.
  TBufClear(0, line);
}

// Wrapping value from lo to hi stepped by speed every period ms.
struct WrapValue {
  float v, lo, hi, speed;
  int period, acc;
  void Step() {
    acc += gFrameTime;
    while (period > 0 && acc >= period) {
      acc -= period;
      v += speed;
      // Jumps back to lo and drops the excess. Only the upper end is tested, so speed has to be
      // positive. The template spin, 0.25 degrees every 15 ms, needs about 1440 steps, or 21.6 s,
      // for a turn.
      if (v > hi) v = lo;
    }
  }
};

void Cylinder(const mV3& at, float radius, float length) {
  static GLUquadric* q = gluNewQuadric();
  if (q == nullptr) return;
  glPushMatrix();
  glTranslatef(at.x, at.y, at.z);
  // gluCylinder grows along +z; turning -90 degrees about x makes it grow upwards from the given
  // point.
  glRotatef(-90, 1, 0, 0);
  gluCylinder(q, radius, radius, length, 8, 1);
  glPopMatrix();
}
}  // namespace

void _Edit_Sbor::Lands_PlusMark() {
  // The smaller of both limits, so neither the arena's last land nor the last land slot is passed.
  const int last = ArenV[1].LandLast < Land_Last ? ArenV[1].LandLast : Land_Last;
  for (int i = 0; i <= last; ++i) {
    if (Land[i].loaded == 0) continue;
    // Set just for the Render call of land 0 and cleared after the loop, so drawing done later
    // does not see it.
    NowRenderLand0 = i == 0 ? 1 : 0;
    // Land CarInLandNom is drawn only when its switch is on, and then with the editor extras as
    // well.
    if (i != CarInLandNom) {
      Land[i].Render();
    } else if (org2n[org2::Edit_DrawHeroLand]) {
      Land[i].Render();
      Land[i].Render_EditorExtra();
    }
  }
  NowRenderLand0 = 0;
}

void _Edit_Sbor::Render_Set1() {
  static PingPong blue = {0.2f, 0.2f, 0.6f, 0.006f, 15, 0};
  blue.Step();
  if (org2n[org2::Ed_FlatKamera] == 1) {
    Render_Set1_FlatKam();
  } else {
    // glClear obeys the scissor box, so a box left enabled would clear only part of the window.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0.2f, blue.v, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    SetVPort(glaz1, 0, GameNizEdgeVws, Ekran.W, GameOknoVws);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Without a camera the modelview matrix stays the identity and the frame is still drawn.
    if (Camera1 != nullptr) Camera1->Look();
  }
  Sprr1.UpdMatrix();
  Sprr1.UpdR360();
  if (org2n[org2::FrustumE]) Fru1.Update();
  if (org2n[org2::Ed_DrawFon] && Camera1 != nullptr) SkyDekorSbor::Fon_Draw(Camera1->m_vPosition);
  // Read before lands and figures are drawn, so the sample is the clear colour or the background.
  // Moving it later would pick up whatever stands at that pixel.
  ReadPixel(300, Ekran.H / 2, GlobFogRed, GlobFogGreen, GlobFogBlue);
  _Game_Sbor::FrustumInRenderSet1();
}

void _Edit_Sbor::Render_Set1_FlatKam() {
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The same scale and the same size, the window height, are passed for both directions, which
  // keeps the top view undistorted.
  const float s = Glob_FlatKamScale;
  SetVPortFlat(s, s, 0, 0, Ekran.H, Ekran.H);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // The shift is issued before the rotation, so FlatKamP moves the picture in view axes: x
  // sideways, y up and down the screen. The 90 degree turn then makes the view look straight down,
  // with world +z pointing down the screen.
  glTranslatef(FlatKamP.x, FlatKamP.y, FlatKamP.z);
  glRotatef(90, 1, 0, 0);
}

void _Edit_Sbor::Render_Main() {
  Plato._DrawVV(2);
  Holm._DrawVV(7);
  Lands_PlusMark();
  BunkerDrawProc();
  _Game_Sbor::Render_FgrsAll(1);
  // Has to follow the lands and figures, because it samples what they left at the window centre.
  ReadPixel(Ekran.W / 2, Ekran.H / 2, GlobCentrRed, GlobCentrGreen, GlobCentrBlue);
  // While the switch is on, nf[20..22] of the selected figure are overwritten every frame, so
  // values set there by hand do not last.
  if (FgrGlobManipul_Sel != nullptr && org2n[org2::Manipul_UpdateColorFromCEkr]) {
    FgrGlobManipul_Sel->nf[20] = GlobCentrRed;
    FgrGlobManipul_Sel->nf[21] = GlobCentrGreen;
    FgrGlobManipul_Sel->nf[22] = GlobCentrBlue;
  }
}

void _Edit_Sbor::Draw_MeshSelectMetka() {
  static PingPong radius = {24, 23, 25, 0.025f, 15, 0};
  // Stepped before the selection test, so the pulse keeps running with nothing selected. It swings
  // between 23 and 25 in about 1.2 s each way.
  radius.Step();
  t_Fgr* sel = FgrGlobManipul_Sel;
  if (sel == nullptr) return;
  const mV3 p = sel->Pos(1);
  // With depth writes off the two translucent spheres do not hide each other or later drawing.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1, 1, 0.3f, 0.25f);
  Sphere(p, radius.v, 12, 8);
  Sphere(p, sel->nf[29], 12, 8);
  glDisable(GL_BLEND);
  // Must be restored: glClear leaves the depth buffer alone while depth writes are off, which
  // would spoil the next frame.
  glDepthMask(GL_TRUE);
}

// Draws a height scale through the 3D cursor's x and z, measured from world height 0: cubes at
// each unit up to 10 (yellow above, cyan below), then at 20 and 25 both ways. The six slanted
// white ticks start at the cursor's own height instead.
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
  glColor3f(1, 1, 1);
  DrawAn1::AnKubik(c.x, 0, c.z, 0.15f);
  glColor3f(0.6f, 0.6f, 0.6f);
  for (const float y : {20.f, -20.f}) DrawAn1::AnKubik(c.x, y, c.z, 0.15f);
  for (const float y : {25.f, -25.f}) DrawAn1::AnKubik(c.x, y, c.z, 0.25f);
  for (int i = 1; i <= 10; ++i) {
    glColor3f(1, 1, 0);
    DrawAn1::AnKubik(c.x, float(i), c.z, 0.05f);
    glColor3f(0, 1, 1);
    DrawAn1::AnKubik(c.x, float(-i), c.z, 0.05f);
  }
}

// Marks a figure with a vertical line and a cone hanging from its top: the wide end lies 48 above
// the figure and the tip at 36. A null figure draws nothing, so callers pass unset templates
// freely.
void _Edit_Sbor::Draw_KlonXShab(t_Fgr* shab, int stacks) {
  static GLUquadric* q = gluNewQuadric();
  if (shab == nullptr || q == nullptr) return;
  const mV3 p = shab->Pos(1);
  glDepthMask(GL_FALSE);
  glColor3f(0, 0, 0);
  glBegin(GL_LINES);
  glVertex3f(p.x, p.y - 24, p.z);
  glVertex3f(p.x, p.y + 48, p.z);
  glEnd();
  glPushMatrix();
  glTranslatef(p.x, p.y + 48, p.z);
  glRotatef(90, 1, 0, 0);  // the cone's axis points down
  // gluCylinder rejects fewer than one stack, hence the lower limit.
  gluCylinder(q, 5, 0, 12, 7, stacks > 0 ? stacks : 1);
  glPopMatrix();
  glDepthMask(GL_TRUE);
}

// Each template's marker sits 40 above its figure and at its own corner of a 20 by 20 square, so
// one figure serving as all four templates shows four separate markers.
void _Edit_Sbor::Draw_RotGbrDkrClr_Shab() {
  static WrapValue spin = {0, 0, 360, 0.25f, 15, 0};
  spin.Step();
  const auto lineTo = [](const mV3& from, const mV3& to) {
    glBegin(GL_LINES);
    glVertex3f(from.x, from.y, from.z);
    glVertex3f(to.x, to.y, to.z);
    glEnd();
  };
  if (FgrGlob_RotShab != nullptr) {
    const mV3 p = FgrGlob_RotShab->Pos(1), m = p + mV3(-10, 40, 10);
    glColor3f(0.9f, 0.9f, 0.4f);
    lineTo(p, m);
    glPushMatrix();
    glTranslatef(m.x, m.y, m.z);
    // The turn happens after moving to the marker, so the sphere spins in place. With only five
    // slices its facets make the turning visible.
    glRotatef(spin.v, 0, 1, 0);
    Sphere(mV3(0, 0, 0), 4, 5, 5);
    glPopMatrix();
  }
  if (FgrGlob_GbrShab != nullptr) {
    const mV3 p = FgrGlob_GbrShab->Pos(1), m = p + mV3(-10, 40, -10);
    glColor3f(0.5f, 0.9f, 0.95f);
    lineTo(p, m);
    Sphere(m, 5, 4, 4);
    glColor3f(0.9f, 0.6f, 0.4f);
    Cylinder(m, 4, 9);
  }
  if (FgrGlob_DkrShab != nullptr) {
    const mV3 p = FgrGlob_DkrShab->Pos(1), m = p + mV3(10, 40, 10);
    glColor3f(0.7f, 0.7f, 0.7f);
    lineTo(p, m);
    Sphere(m, 5, 12, 12);
  }
  if (FgrGlob_ClrShab != nullptr) {
    const mV3 p = FgrGlob_ClrShab->Pos(1), m = p + mV3(10, 40, -10);
    glColor3f(1, 1, 1);
    lineTo(p, m);
    const float rgb[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i) {
      glColor3f(rgb[i][0], rgb[i][1], rgb[i][2]);
      // Spheres of radius 2 set 3.25 apart overlap by 0.75 and form one red, green and blue
      // column.
      Sphere(m + mV3(0, 3.25f * float(i), 0), 2, 8, 8);
    }
  }
}

// Blinks the 3D cursor in four phases of 600 ms, a 2.4 s cycle: red with the axes, green, blue,
// then hidden. The height scale is drawn before the phase test and so does not blink.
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
  // AnyBaseFan takes a non-const reference, so it gets a copy of the const centre.
  mV3 fan = c;
  glEnable(GL_BLEND);
  NomBlend(34);
  ColorMatF(1, 1, 1, 1);
  Tex_UnitSet(0, 0, 41);
  AnyBaseFan(fan, 3, 1);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glColor3f(phase == 0 ? 1.f : 0.f, phase == 1 ? 1.f : 0.f, phase == 2 ? 1.f : 0.f);
  Sphere(c, 1, 6, 4);
}

// Draws the text overlay in window pixels with y growing upwards. The depth test is off, so order
// alone decides what covers what: gradient strips first, then texts, panels and the cursor.
void _Edit_Sbor::Ed1_ZnakiSlo() {
  const int w = Ekran.W, h = Ekran.H;
  const int began = Begin2D(0, w, 0, h);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  NomBlend(38);
  const float top = float(GameVerhEdgeVws + 16);
  DrawAn1::AlfGraVerti_Q2D(0.3f, 0.5f, 1, 0, float(h) - top, float(w), top, 1);
  DrawAn1::AlfGraVerti_Q2D(0.3f, 0.9f, 0.45f, 16, 42, float(w - 32), 46, 1);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  ColorMatF(1, 1, 1, 1);
  PrintLine(10, 24, EditorFont1, Edit_ModeInfo_TBuf);
  if (LineOk(testTriug_1TBuf))
    Print2D(short(w / 2), 48, 1, 0, 100, 0, short(testTriug_1TBuf), 0, 0, 0);
  PrintFmt(5, h - 19, EditorFont1, "%s", ik_EscF12[1].n[IK_::n_Toggle] == 2 ? "No Fru" : "F1 Fru");
  // The F4 toggle changes only the label and the number of decimals; the value printed is the same
  // in all three cases.
  const short f4 = ik_EscF12[4].n[IK_::n_Toggle];
  const double step = Glob_RezidPribFromDstKam;
  if (f4 == 2)
    PrintFmt(95, h - 18, EditorFont1, "F4> %1.4f", step);
  else if (f4 == 3)
    PrintFmt(95, h - 18, EditorFont1, "Makr> %2.2f", step);
  else
    PrintFmt(95, h - 18, EditorFont1, "Prib:%2.3f", step);
  // This colour applies to the F6 text below: green while a repeat command is set in the
  // perspective view, dark red otherwise.
  if (FgrCreate_RepeatKmd_KMD > 0 && org2n[org2::Ed_FlatKamera] == 0)
    ColorMatF(1, 0.2f, 1, 0.2f);
  else
    ColorMatF(1, 0.55f, 0.05f, 0.05f);
  if (FgrCreate_R_Spe == 1 || FgrCreate_R_Spe == 2)
    PrintLine(240, h - 18, EditorFont1, testTriug_2TBuf);
  else
    PrintFmt(240, h - 18, EditorFont1, "F6 Empty");
  ColorMatF(1, 1, 1, 1);
  PrintLine(5, h - 38, EditorFont1, testTriug_3TBuf);
  t_Fgr* sel = FgrGlobManipul_Sel;
  const int n = Stat_LastSelFgrN, nf = Stat_LastSelFgrNF;
  // The black copy goes first, one pixel right and down, and the white text then covers it. In the
  // reverse order the shadow would lie over the text.
  for (int shadow = 1; shadow >= 0; --shadow) {
    if (shadow)
      ColorMatF(1, 0, 0, 0);
    else
      ColorMatF(1, 1, 1, 1);
    PrintFmt(30 + shadow, 70 - shadow, 100, "n[%d] %d", n, Stat_LastSelFgrN_Zna);
    PrintFmt(190 + shadow, 70 - shadow, 100, "NF[%d] %4.6f", nf, double(Stat_LastSelFgrNF_Flo));
  }
  if (sel != nullptr && LineOk(objectSel_NomTBuf)) {
    const int x = GLob_X_SelPrintTekFruShadPlus;
    DrawAn1::AlfGraGoriz_Q2D(0.1f, 0.2f, 0.8f, float(x - 6), 64, float(w - x + 6), 22, 1);
    // A bad field number falls back to 0 so the reads below stay inside the figure's arrays. The
    // label prints the number actually used, so the line may show N[0] while the text above still
    // shows the chosen one.
    const int ni = NomForFgr_n_OK(n) ? n : 0, nfi = NomForFgr_nf_OK(nf) ? nf : 0;
    TBufUpdate(0, objectSel_NomTBuf, "SEL: fru %d, shad %d,  N[%d] %d,  NF[%d] %4.7f", sel->n[7],
               sel->n[112], ni, sel->n[ni], nfi, double(sel->nf[nfi]));
    ColorMatF(1, 0, 0, 0);
    PrintLine(x + 1, 69, 101, objectSel_NomTBuf);
    ColorMatF(1, 1, 1, 1);
    PrintLine(x, 70, 101, objectSel_NomTBuf);
  }
  PrintLine(w / 2 + 50, h - 38, EditorFont1, TestCar_1TBuf);
  Edit1_Pult1_DrawAlterBase();
  Edit1_Pult1_DrawHover();
  Edit1_PultVis_DrawAlterBase(&Edit1_PultVis);
  Edit1_PultVis2_DrawAlterBase(&Edit1_PultVis2);
  SelFgrCoordLine_UpdateDraw();
  // Comes after the panels so that they cannot cover the cursor.
  sel_DrawKursor();
  glDisable(GL_BLEND);
  // Ended only if the Begin2D above reported that it started the 2D mode.
  if (began) End2D();
}

// The bar is drawn even when the chosen group or line does not exist; just its text is left out.
// The FPS line is printed here too, so it shows only while this viewer is active.
void _Edit_Sbor::Ed1_PrintLineTBuf() {
  const int w = Ekran.W, h = Ekran.H;
  const int began = Begin2D(0, w, 0, h);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  if (org2n[org2::Ed_DrawFPS]) {
    ColorMatF(1, 1, 1, 1);
    PrintLine(4, menu::FPS_Y, EditorFont1, PrintFPS_TBuf);
  }
  NomBlend(34);
  ColorMatF(0.7f, 0.1f, 0.4f, 0.2f);
  Tex_UnitSet(0, 0, 4);
  DrawQuad2D(0, float(org2n[org2::LineTBuf_Y] - 10), float(w), float(GameNizEdgeVws));
  glDisable(GL_TEXTURE_2D);
  const int g = org2n[org2::LineTBuf_NowGru], line = org2n[org2::LineTBuf_ShowNom];
  if (g >= 0 && g < TBufGruKlv && gr_TBuf[g] != nullptr && line >= 0 && line <= gr_TBuf_Last[g]) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    ColorMatF(1, 0.8f, 0.8f, 0.8f);
    Print2D(short(org2n[org2::LineTBuf_X]), short(org2n[org2::LineTBuf_Y]), 0, 0, EditorFont1,
            short(g), short(line), 0, 0, 0);
  }
  glDisable(GL_BLEND);
  if (began) End2D();
}

void _Edit_Sbor::BookTbufs_UniCase(int blend, int withBackground) {
  const int g = org2n[org2::BookTBufs_Gru];
  if (g < 0 || g >= TBufGruKlv || gr_TBuf[g] == nullptr) return;
  const int last = gr_TBuf_Last[g];
  // These are references into the switch table, so the corrections below stay in the settings
  // after the call.
  int& first = org2n[org2::BookTBufs_GruOffset];
  int& perPage = org2n[org2::BookTBufs_Strok];
  if (first > last || first < 0) first = 0;
  if (perPage <= 0) perPage = 1;
  // The offset is 0-based in the settings but passed here 1-based, and the total is the last index
  // plus one. With no rows the function leaves before any drawing state is touched.
  const int rows = RootGrid1(last + 1, perPage, first + 1);
  if (rows <= 0) return;
  glDisable(GL_LIGHTING);
  glDisable(GL_FOG);
  const int w = Ekran.W, h = Ekran.H;
  const int began = Begin2D(0, w, 0, h);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  if (withBackground > 0) {
    NomBlend(org2n[org2::temp_rect_Blend]);
    ColorMatF(1, 1, 1, 1);
    Tex_UnitSet(0, 0, 10);
    DrawQuad2D(0, 0, float(w), float(h / 2));
  }
  NomBlend(blend);
  ColorMatF(1, 1, 1, 1);
  // Draws at most 12 rows, 20 pixels apart from h - 18 down to h - 238, and stops at the group's
  // last line: with last 29 and first 24, no more than six rows appear.
  for (int i = 0; i < rows && i < 12 && first + i <= last; ++i)
    Print2D(short(w / 2), short(h - 20 * i - 18), 1, 0, 102, short(g), short(first + i), 0, 0, 0);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  if (began) End2D();
}

void _Edit_Sbor::Ed1_FlatExtraDraw() {
  if (Glob_EdNoPrintTextZnaki) return;
  if (org2n[org2::LineTBuf_Active]) Ed1_PrintLineTBuf();
  Ed1_ZnakiSlo();
}

int Draw_Vwsot_Wait = 0;

int _Edit_Sbor::Draw_Vwsot() {
  // The countdown advances only when this is called, so it stands still in the flat view or with
  // the planes switched off.
  Draw_Vwsot_Wait -= gFrameTime;
  if (Draw_Vwsot_Wait > 1500) return 0;
  // The restart frame still draws. From the initial 0, a 16 ms frame gives -16, resets to 3000 and
  // shows the planes once; they then stay hidden until the count is down to 1500.
  if (Draw_Vwsot_Wait < 0) Draw_Vwsot_Wait = 3000;
  const float y[3] = {ArenV[1].DamageY, ArenV[1].SlopeFloorY, ArenV[1].TopY};
  const float h = 2000;
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBegin(GL_QUADS);
  for (int i = 0; i < 3; ++i) {
    // Red is the damage height, green the slope floor and blue the top, each a 4000 by 4000 square
    // around the world origin.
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
  // The bounds lie on either side of zero, lo at most -25 and hi at least 25, so the moving bottom
  // never crosses the moving top. Both keep moving while the monolith is off.
  static PingPong lo = {-50, -200, -25, 1.5f, 20, 0}, hi = {50, 25, 200, 1.5f, 20, 0};
  lo.Step();
  hi.Step();
  if (ArenV[1].MonolitOn == 0) return;
  // Corners go round the rectangle in the same order as in z, so neighbours i and i + 1 share a
  // wall and the modulo closes the ring from corner 3 to 0.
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
  static WrapValue lineWidth = {3, 3, 7, 0.01f, 10, 0};
  lineWidth.Step();
  glDisable(GL_FOG);
  glDisable(GL_TEXTURE_2D);
  const int flat = org2n[org2::Ed_FlatKamera] == 1;
  if (org2n[org2::Draw_MonolitZon] && org2n[org2::DrawEditHelpLines] &&
      org2n[org2::DrawEd_OnlyLinkLines] == 0) {
    glLineWidth(2);
    Draw_MonolitZ();
    if (!flat) Draw_Vwsot();
    // Line width is global GL state; left at 2 it would thicken lines drawn later.
    glLineWidth(1);
  }
  if (org2n[org2::Ed_DrawAntiGlubinMetka]) {
    Draw_MeshSelectMetka();
    if (!flat) {
      Draw_RotGbrDkrClr_Shab();
      Draw_KlonXShab(FgrGlob_FgrWarFlyShab, 8);
      Draw_KlonXShab(FgrGlob_i1_m0Shab, 3);
      Draw_KlonXShab(FgrGlob_HolmShab, 7);
      Draw_KlonXShab(FgrGlob_KubShab, 5);
      Draw_KlonXShab(FgrGlob_ZonShab, 4);
      Draw_KlonXShab(FgrGlob_FishShab, 6);
      Draw_KlonXShab(FgrGlob_Vr1Shab, 9);
      glLineWidth(3);
      // The animated value sets the cone's number of stacks, rising from 3 and wrapping about
      // every 4 s, which tells the former selection from the fixed counts above. The line width
      // itself stays 3.
      Draw_KlonXShab(FgrGlobManipul_OldSel, int(lineWidth.v));
    }
    glLineWidth(1);
  }
  // The stage was set up in its own viewport; the overlay measures in pixels of the whole window
  // and needs all of it.
  glViewport(0, 0, Ekran.W, Ekran.H);
  if (flat) {
    Ed1_FlatExtraDraw();
    return;
  }
  if (org2n[org2::LineTBuf_Active]) Ed1_PrintLineTBuf();
  if (org2n[org2::BookTBufs_Active]) {
    const int kase = org2n[org2::BookTBufs_NowCase];
    if (kase == 1)
      _Test_Sbor::PrintTextCarWorld(org2n[org2::BookTBufs_TextBlend], org2n[org2::BookTBufs_NeedFon]);
    else if (kase != 2)
      BookTbufs_UniCase(org2n[org2::BookTBufs_TextBlend], org2n[org2::BookTBufs_NeedFon]);
  }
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
      // Wall figures keep their half sizes in the oriented box, others in the plain one. Both
      // formats take the same six numbers, so one argument list serves them.
      const int wall = sel->n[n_Fgr__Wrk] == wrk_WallOBB;
      const mV3 hf = wall ? sel->obb.gbr : mV3(sel->box.hx, sel->box.hy, sel->box.hz);
      TBufUpdate(0, TestCar_2TBuf,
                 wall ? "Sel Pos:%5.1f, %5.1f, %5.1f  (obbHaf:%3.2f, %3.2f, %3.2f)"
                      : "Sel Pos:%5.1f, %5.1f, %5.1f  (boxHaf:%3.2f, %3.2f, %3.2f)",
                 double(p.x), double(p.y), double(p.z), double(hf.x), double(hf.y), double(hf.z));
    }
  }
  // Holding Space freezes the message age, which keeps the present text on screen. The age also
  // grows outside the editor, so the first frame back may refresh at once.
  if (nsMKeys::n[32] == 0) Edit_ModeInfo_Upd += gFrameTime;
  if (editor && Edit_ModeInfo_Upd >= Edit_ModeInfo_UpdZna) {
    static int alt = 0;
    Edit_ModeInfo_Upd = 0;
    // Flips once per refresh, so a selected figure's line alternates every 2 s, starting with
    // integers n[28..37] and then showing floats nf[33..38].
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
    // Zeroed on every frame while M is held, so the message lasts until 2 s after the key is
    // released. Standing after the refresh, it also wins if both fall in one frame.
    Edit_ModeInfo_Upd = 0;
    if (LineOk(Edit_ModeInfo_TBuf)) TBufUpdate(0, Edit_ModeInfo_TBuf, "Ed: Shift Mesh On.");
  }
}

int Ed1_SwitchVisExtra() {
  // Parallel to kClean by position: entries 85 and 75 are forced to 1 and the rest to 0. The flag
  // toggled below must not be listed here, since the loop tests it on every pass.
  static const short kSw[13] = {86, 85, 75, 92, 50, 83, 126, 84, 96, 123, 124, 125, 128};
  static const int kClean[13] = {0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // Filled when the clean view goes on and read back when it goes off. Changing the flag elsewhere
  // would put it out of step with these values.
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
  // The stored value of the last listed switch, entry 128, whichever way the view was toggled.
  return last;
}
