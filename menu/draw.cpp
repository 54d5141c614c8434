// Menu drawing: one frame per program frame (background by type, buttons,
// hint bar, cursor, texts), the title, level, pause, key-grid and loading
// backgrounds, the start-item windows and the main frame's pointer.
#include "menu/draw.h"

#include <GL/gl.h>

#include "app/config.h"
#include "app/globals.h"
#include "app/keys.h"
#include "app/resources.h"
#include "foundation/anim.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/hud.h"
#include "menu/menu.h"
#include "render/blend.h"
#include "render/draw.h"
#include "render/light.h"
#include "render/material.h"
#include "render/mdlgru.h"
#include "render/pix.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "render/viewport.h"
#include "scene/rendersys.h"
#include "world/arena.h"
#include "world/shots.h"

// Alpha of the hint in bar mode 1, 0..255. It is set to 255 while the cursor is over a button and
// counts down to 0 after it leaves; at 0 the hint is not printed.
int Case1_Fade = 0;

namespace {

// Code that binds an image itself after this call enables GL_TEXTURE_2D by hand first.
void TexOff() { Tex_KombiCase(0, -1, 0, -1, 0); }
void Pic(int index) { Tex_KombiCase(1, menu::PixGruForFrm, index, -1, 0); }
void LightFogOff() {
  Svet::ProcCase(0);
  Fog_ProcCase(0, 1, 0, 0, 0);
}
void White() { ColorMatF(1, 1, 1, 1); }

// The frame's own width while a frame is current, else the screen's, so backgrounds can be drawn
// before menu::TF is set. FrameH works the same way.
float FrameW() { return menu::TF != nullptr ? menu::TF->n[tMenuFrm::W] : Ekran.W; }
float FrameH() { return menu::TF != nullptr ? menu::TF->n[tMenuFrm::H] : Ekran.H; }

void QuadI(int x, int y, int w, int h) {
  DrawQuad2D(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
             static_cast<float>(h));
}

// A message of the message base as the text of line 0 of text group 0.
void MessageToLine0(int message) { TBufUpdate(0, 0, "%s", MsgBase(message)); }

// Reduces the setting to 0 or 1. Texts lie in pairs: 1 picks the odd line of a pair, 0 the even
// one.
int Eng() { return org2n[org2::EngText] != 0 ? 1 : 0; }

// One static shared by Render_Menu0, which advances it, and the level name on frame 3, which reads
// its value.
t_FintFloat& LevelNameAnim() {
  static t_FintFloat a(0.5f, 0.45f, 0.6f, 0.002f, 2, 15);
  return a;
}

// The loading frame's 3D line: message 85 while loading, 104 once loaded.
void LoadingText() {
  // Loading in progress wins over the loaded state, so message 104 appears only after
  // GameChangeStatus has left 1.
  int message = 0;
  if (GameChangeStatus == 1)
    message = 85;
  else if (Glob_Frm3_EtapLoaded > 0)
    message = 104;
  // Leaves before the matrix push, so the push and the pop below stay paired.
  if (message == 0) return;
  MessageToLine0(message);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  // The line is placed relative to the eye, whatever modelview was current; the pop gives that one
  // back.
  glLoadIdentity();
  if (message == 85) {
    glTranslatef(0, -2.3f, -8);
    glRotatef(-24, 1, 0, 0);
  } else {
    glTranslatef(-6.2f, -5.9f, -12);
    glRotatef(-30, 1, 0, 0);
  }
  NomBlend(34);
  TexOff();
  if (message == 85) {
    Glob_FroPolyFontA = 0.6f, Glob_FroPolyFontR = 0.9f, Glob_FroPolyFontG = 0.4f,
    Glob_FroPolyFontB = 0.2f;
  } else {
    Glob_FroPolyFontA = 0.55f, Glob_FroPolyFontR = 0.6f, Glob_FroPolyFontG = 0.7f,
    Glob_FroPolyFontB = 0.6f;
  }
  PrintFX(0, 0, 0, 1, -1);
  glPopMatrix();
  NomBlend(0);
}

// The start-item window's frame of bars.
void PrizeFrame(int x, int y, int s, int h) {
  // The window is a square of side s; h is the button height and only sets bar thickness. With h =
  // 48 the horizontal bars get 12 and 8, the vertical ones 8 and 8.
  Pic(86);
  DrawAn1::RamaGateG2D(x, y, s, s, h / 4, h / 6);
  Pic(85);
  DrawAn1::RamaGateV2D(x, y, s, s, h / 6, h / 6);
}

}  // namespace

// The quad is a third taller than the screen: at a height of 768 it is 1024 tall, so about a
// quarter of the picture falls outside the view.
void MenuFonDrawQuad2D() { DrawQuad2D(0, 0, Ekran.W, Ekran.H * 1.3334f); }

// Draws at the far corner of the screen in the blend and colour the caller has set; the image is
// bound directly, hence the explicit enable.
void menu::imgExitDraw() {
  glEnable(GL_TEXTURE_2D);
  menu::imgExit.Bind();
  QuadI(Ekran.W - menu::imgExit_W, Ekran.H - menu::imgExit_H, menu::imgExit_W, menu::imgExit_H);
  TexOff();
}

// The 7 subtracted from each coordinate centres the 14-wide picture on the mouse. The colour
// functions take alpha first, so c moves the cross's red and green while blue stays at 0.5.
void sel_DrawKursor() {
  static t_FintFloat cv1(0, 0, 1, 0.01f, 2, 10);
  const float c = cv1._Update();
  ColorMatF(0.5f, 1, 1, 1);
  NomBlend(34);
  Pic(6);
  QuadI(gMX - 7, gMY - 7, 14, 14);
  TexOff();
  ColorMatF(1, c, c, 0.5f);
  DrawAn1::Cross1_2D(gMX, gMY, 5, 5, 5, 5);
}

// Draws back to front inside one 2D pass, then adds the 3D items after End2D because they load
// their own modelview matrix.
void _Menu_Sbor::Render_Menu0() {
  // Advanced before the checks below, so the animation runs on even when no frame can be drawn.
  LevelNameAnim()._Update();
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // pFrms_Last is itself a valid index, so only values above it are refused.
  if (menu::pFrms == nullptr || menu::TekFrame < 0 || menu::TekFrame > menu::pFrms_Last) return;
  t_MenuFrm* f = &menu::pFrms[menu::TekFrame];
  // Must be set before FonDraw: FrameW, FrameH and FrmFonBlok1 read the current frame through it.
  menu::TF = f;
  const int frame = menu::TekFrame;
  Begin2D(0, f->n[tMenuFrm::W], 0, f->n[tMenuFrm::H]);
  TexOff();
  if (f->n[tMenuFrm::FonEffCase] > 0) FonDraw(f->n[tMenuFrm::FonEffCase]);
  DrawAllKno(menu::KursorAbove);
  if (f->n[tMenuFrm::Person1Case] > 0) sel_FrmPersonAfterDej(f->n[tMenuFrm::Person1Case]);
  if (f->n[tMenuFrm::HintBarCase] != 0) sel_DrawHintBar(f);
  // Comes after the background, buttons and hint bar so that they cannot cover the pointer; the
  // texts below are still drawn over it.
  sel_DrawKursor();
  if (frame != 0 && frame != 7 && org2n[org2::DrawFPS] != 0)
    PrintSbor::InfoFPS1(menu::FPS_X, menu::FPS_Y);
  if (frame == 1 || frame == 2) {
    TBufUpdate(0, 0, "%s", "v1");
    ColorMatF(1, 0.1f, 0.2f, 0.1f);
    Print2D(static_cast<short>(TitulPoster1X + TitulPoster1W),
            static_cast<short>(TitulPoster1Y + TitulPoster1H / 2), 0, 0, EditorFont1, 0, 0, 0, 0,
            0);
  }
  if (frame == 2) {
    NomBlend(0);
    TexOff();
    White();
    PrintScoresTable1();
  }
  if (frame == 3 && Glob_Frm3_EtapLoaded > 0) {
    // Only blue follows the shared animation; red and green stay fixed.
    ColorMatF(1, 1, 0.84f, LevelNameAnim().value);
    const int l = LvlGrid::SelectedLvl;
    PrintSbor::NameLevel002(static_cast<short>(Ekran.CentrX), static_cast<short>(MenuPrintLoadedNameY),
                            menu::TBufGruForLevelNames, static_cast<short>(Eng() ? 2 * l - 1 : 2 * l));
  }
  End2D();
  // Shown only while no level is selected.
  if (frame == 1 && LvlGrid::SelectedLvl <= 0) Frm1_DrawUkaz1();
  if (frame == 3) LoadingText();
}

// Types 1 to 3 take colour and textures from the frame's record through FrmFonBlok1; the higher
// types call routines that paint whole backgrounds. Unknown types draw nothing. Texturing is off
// on return.
void _Menu_Sbor::FonDraw(int type) {
  const float w = FrameW(), h = FrameH();
  switch (type) {
    case 1:
      // FrmFonBlok1 only sets state, so the blend and the quad must follow it here.
      FrmFonBlok1(1);
      NomBlend(34);
      DrawQuad2D(0, 0, w, h);
      break;
    case 2:
      // Passes 0 because the gradient brings its own corner colours and needs no frame colour.
      FrmFonBlok1(0);
      NomBlend(34);
      DrawAn1::GradiQuad2D(mV3(0.2f, 0.2f, 0.2f), mV3(0.2f, 0.2f, 0.2f), mV3(1, 1, 1), mV3(1, 1, 1), 0,
                           0, w, h, 1);
      break;
    case 3:
      FrmFonBlok1(1);
      NomBlend(0);
      DrawQuad2D(0, 0, w, h);
      break;
    case 4:
      sel_FrmFon_ZeroTitul();
      break;
    case 5:
      sel_FrmFon_SelectLevelCase();
      break;
    case 6:
      sel_FrmFon_PauseCase();
      break;
    case 7:
      sel_FrmFon_UniBase(8);
      sel_FrmFon_Pult22Wnd();
      sel_FrmFon_KmdGridWnd();
      break;
    case 8:
      sel_FrmFon_UniBase(-1);
      MessageToLine0(187);
      NomBlend(0);
      TexOff();
      ColorMatF(1, 0.9f, 0.9f, 0.7f);
      Print2D(static_cast<short>(Ekran.CentrX), static_cast<short>(Ekran.CentrY), 1, 1, 103, 0, 0, 0,
              0, 0);
      break;
    case 9:
      sel_FrmFon_UniBase(8);
      sel_FrmFon_Pult22Wnd();
      break;
    case 10:
      sel_FrmFon_GameResult();
      break;
    case 11:
      sel_FrmFon_UniBase(0);
      if (Glob_Frm3_EtapLoaded > 0) {
        // UniBase has already advanced the fade in this frame; the exit image waits until the
        // background is nearly at full brightness instead of standing out on a dark one.
        if (Glob_MenuFonFdr > 0.85f) {
          NomBlend(0);
          White();
          TexOff();
          menu::imgExitDraw();
        }
        // Needs three consecutive buttons starting at Kno_CarLeft, one for each prize slot.
        for (int s = 0; s < 3; ++s)
          Frm3_WndForPrize(menu::Kno_CarLeft + s, ArenV[1].PrizeMedal[s], s);
      }
      break;
    default:
      break;
  }
  TexOff();
}

// Prepares lighting, colour and texture but draws nothing. A FonTex2 of 0 or more combines both
// textures, otherwise FonTex1 is used alone, and with both negative texturing is off.
void _Menu_Sbor::FrmFonBlok1(int frameColour) {
  LightFogOff();
  const t_MenuFrm* f = menu::TF;
  if (frameColour != 0 && f != nullptr)
    ColorMat(255, static_cast<unsigned char>(f->n[tMenuFrm::FonR]),
             static_cast<unsigned char>(f->n[tMenuFrm::FonG]),
             static_cast<unsigned char>(f->n[tMenuFrm::FonB]));
  else
    White();
  const int t1 = f != nullptr ? f->n[tMenuFrm::FonTex1] : -1;
  const int t2 = f != nullptr ? f->n[tMenuFrm::FonTex2] : -1;
  if (t2 >= 0)
    Tex_KombiCase(1, menu::PixGruForFrm, t1, menu::PixGruForFrm, t2);
  else if (t1 >= 0)
    Pic(t1);
  else
    TexOff();
}

// Leaves the colour for the caller's next quad. The fade value is shared with the title
// background, so a fade begun there continues here. From 0.9 on the colour is plain white and the
// value is no longer moved.
void _Menu_Sbor::sel_FrmFon_ClrFader01() {
  if (Glob_MenuFonFdr < 0.9f) {
    zn::Climbf(Glob_MenuFonFdr, zn::FrT(0.003f), 1.0f, 0.15f);
    ColorMatF(1, Glob_MenuFonFdr, Glob_MenuFonFdr, Glob_MenuFonFdr);
  } else {
    White();
  }
}

// Base picture plus one poster. Posters exist for 0, 1 and 8; any other number, such as the -1 of
// background type 8, draws the base alone.
void _Menu_Sbor::sel_FrmFon_UniBase(int poster) {
  NomBlend(0);
  // Sets the colour the base quad is drawn with, so nothing may change the colour before that
  // quad.
  sel_FrmFon_ClrFader01();
  Pic(2);
  DrawQuad2D(0, 0, FrameW(), FrameH());
  // Holds addresses, not values, so a later change of the poster rectangles takes effect at the
  // next draw.
  static const int* const posters[3][4] = {
      {&TitulPoster0X, &TitulPoster0Y, &TitulPoster0W, &TitulPoster0H},
      {&TitulPoster1X, &TitulPoster1Y, &TitulPoster1W, &TitulPoster1H},
      {&TitulPoster8X, &TitulPoster8Y, &TitulPoster8W, &TitulPoster8H}};
  const int which = poster == 0 ? 0 : (poster == 1 ? 1 : (poster == 8 ? 2 : -1));
  if (which >= 0) {
    NomBlend(38);
    // Drops the fade colour: the poster is drawn at full brightness even while the base is still
    // dark.
    White();
    Pic(9);
    QuadI(*posters[which][0], *posters[which][1], *posters[which][2], *posters[which][3]);
  }
  NomBlend(0);
}

// Layers the sky image, a drifting gradient, the poster, the decoration and two strips, and lays
// the fade over the finished picture.
void _Menu_Sbor::sel_FrmFon_ZeroTitul() {
  static t_FintFloat cvet1(0.7f, 0.7f, 0.9f, 0.0005f, 2, 15);
  static t_FintFloat cvet2(0.9f, 0.8f, 1.0f, 0.001f, 2, 15);
  const float c1 = cvet1._Update(), c2 = cvet2._Update();
  const float w = FrameW(), h = FrameH();
  NomBlend(0);
  White();
  TexOff();
  // TexOff has just disabled texturing and this image is bound directly, not through Pic.
  glEnable(GL_TEXTURE_2D);
  menu::imgFonTitul0.Bind();
  QuadI(TitulSkyPoster0X, TitulSkyPoster0Y, TitulSkyPoster0W, TitulSkyPoster0H);
  NomBlend(34);
  Pic(2);
  DrawAn1::GradiQuad2D(mV3(1, 1, 1), mV3(1, 1, 1), mV3(c2, c1, 0.8f), mV3(c1, c2, 0.9f), 0, 0, w, h,
                       1);
  // c1 peaks at 0.9, so the raised red reaches 1.0 at most.
  ColorMatF(1, c1 + 0.1f, c1, c1);
  NomBlend(38);
  Pic(9);
  QuadI(TitulPoster0X, TitulPoster0Y, TitulPoster0W, TitulPoster0H);
  Frm0_DekorRam();
  TexOff();
  NomBlend(38);
  DrawAn1::AlfGraVerti_Q2D(0.4f, 0.8f, 0.15f, 0, static_cast<float>(Ekran.H - 10), Ekran.W, 10, 1);
  // Straddles the lower edge of the sky image: with the edge at 100 the strip covers 92 to 102.
  DrawAn1::AlfGraVerti_Q2D(0.4f, 0.8f, 0.15f, 0, static_cast<float>(TitulSkyPoster0Y - 8), Ekran.W,
                           10, 1);
  // Here the fade is a full-screen quad over everything drawn so far, so it must stay last. The
  // climb ends at 0.9, above the 0.89 limit, so the quad disappears once the fade is done.
  if (Glob_MenuFonFdr < 0.89f) {
    zn::Climbf(Glob_MenuFonFdr, zn::FrT(0.0008f), 0.9f, 0.05f);
    ColorMatF(1, Glob_MenuFonFdr, Glob_MenuFonFdr, Glob_MenuFonFdr);
    NomBlend(19);
    DrawQuad2D(0, 0, Ekran.W, Ekran.H);
  }
  NomBlend(0);
}

// Draws two edge strips, then one of three frame styles chosen by Vis_VerFrm0Ram. Sizes come
// straight from the settings array at each draw, so edited values show at once.
void _Menu_Sbor::Frm0_DekorRam() {
  static t_FintFloat fnt2(0.2f, 0.2f, 0.7f, 0.015f, 2, 15);
  const float f = fnt2._Update();
  const int* o = org2n;
  NomBlend(38);
  TexOff();
  DrawAn1::AlfGraGoriz_Q2D(0, 0.1f, f, 0, o[org2::Gb_Frm0_R2Y], o[org2::Gb_Frm0_R2X],
                           o[org2::Gb_Frm0_R2H], 1);
  // Mirror of the first strip: placed against the right edge, with f and 0.1 swapped.
  DrawAn1::AlfGraGoriz_Q2D(0, f, 0.1f, static_cast<float>(Ekran.W - o[org2::Gb_Frm0_R2X]),
                           o[org2::Gb_Frm0_R2Y], o[org2::Gb_Frm0_R2X], o[org2::Gb_Frm0_R2H], 1);
  switch (o[org2::Vis_VerFrm0Ram]) {
    case 1:
      NomBlend(38);
      ColorMatF(0.5f, 0.7f, 0.8f, 0.7f);
      Pic(o[org2::Gb_Frm0_R1Tex2]);
      DrawAn1::RamaGateG2D(o[org2::Gb_Frm0_R1XG], o[org2::Gb_Frm0_R1Y], o[org2::Gb_Frm0_R1WG],
                           o[org2::Gb_Frm0_R1H], o[org2::Gb_Frm0_R1TopH], o[org2::Gb_Frm0_R1NizH]);
      Pic(o[org2::Gb_Frm0_R1Tex1]);
      DrawAn1::RamaGateV2D(o[org2::Gb_Frm0_R1X], o[org2::Gb_Frm0_R1Y], o[org2::Gb_Frm0_R1W],
                           o[org2::Gb_Frm0_R1H], o[org2::Gb_Frm0_R1BokaW], o[org2::Gb_Frm0_R1BokaW]);
      break;
    case 2:
      NomBlend(0);
      Pic(o[org2::Gb_Frm0_R2Tex]);
      ColorMatF(1, 0.8f, 0.7f, 0.6f);
      QuadI(o[org2::Gb_Frm0_R2X], o[org2::Gb_Frm0_R2Y], o[org2::Gb_Frm0_R2W], o[org2::Gb_Frm0_R2H]);
      break;
    default: {
      NomBlend(o[org2::temp_rect_Blend]);
      TexOff();
      const float x = o[org2::Gb_Frm0_R0X], y = o[org2::Gb_Frm0_R0Y], w = o[org2::Gb_Frm0_R0W],
                  h = o[org2::Gb_Frm0_R0H], top = o[org2::Gb_Frm0_R0TopH],
                  niz = o[org2::Gb_Frm0_R0NizH], boka = o[org2::Gb_Frm0_R0BokaW];
      DrawAn1::Rama2D_AlfGra(x, y, w, h, top, niz, boka, 1, 0.25f, 0.2f, 1.0f);
      // The second frame surrounds the first: with w = 400 and boka = 20 it starts 20 further left
      // and is 440 wide. Its bars are one unit thicker than the gap, so the two frames overlap
      // without a seam.
      DrawAn1::Rama2D_AlfGra(x - boka, y - niz, 2 * boka + w, top + niz + h, top + 1, niz + 1,
                             boka + 1, 1, 0.3f, 1.0f, 0.2f);
      break;
    }
  }
  TexOff();
}

namespace {
// Steps 1 to 3 of the level and pause backgrounds (byteWhite: the level's).
void GridFonBase(int byteWhite) {
  ClearBeforeDrawImage();
  NomBlend(0);
  // This colour must last until MenuFonDrawQuad2D, which sets none itself; the poster then gets
  // white.
  _Menu_Sbor::sel_FrmFon_ClrFader01();
  // Units 1 to 3 are cleared so no leftover texture mixes into the picture. Unit 0 comes last
  // because glEnable and Bind act on the active unit.
  for (unsigned u = 1; u <= 3; ++u) Tex_UnitSet(u, -1, 0);
  Tex_UnitSet(0, menu::PixGruForFrm, 2);
  glEnable(GL_TEXTURE_2D);
  BigMenuFonPix.Bind();
  MenuFonDrawQuad2D();
  if (byteWhite)
    ColorMat(255, 255, 255, 255);
  else
    White();
  NomBlend(38);
  Pic(9);
  QuadI(TitulPoster1X, TitulPoster1Y, TitulPoster1W, TitulPoster1H);
  NomBlend(0);
  White();
  TexOff();
}
}  // namespace

void _Menu_Sbor::sel_FrmFon_SelectLevelCase() {
  GridFonBase(1);
  LvlGrid::Draw1();
  FrmFonTimePlus();
}

// Same base as the level screen, but with the level's photo and name and the tick marks in place
// of the full grid.
void _Menu_Sbor::sel_FrmFon_PauseCase() {
  GridFonBase(0);
  LvlGrid::PreFotoNameLevel();
  LvlGrid::Draw1_Galochki();
  FrmFonTimePlus();
}

// Only refreshes the clock text in the buffer. Each refresh after the first 2.5 seconds also
// switches between system time (T) and menu::TimeChas and TimeMinut (P).
void _Menu_Sbor::FrmFonTimePlus() {
  static unsigned refreshed = 0;
  static int clockMode = 0;
  // Refreshes at once on request, otherwise after more than 5000 ms: last done at 6000, next at
  // 11001. The unsigned difference stays right when the counter wraps.
  if (menu::TimeNeedUp != 0 || gMilli - refreshed > 5000) {
    menu::TimeNeedUp = 0;
    refreshed = gMilli;
    if (gMilli > 2500) clockMode = !clockMode;
    if (clockMode)
      TBufUpdate(0, MenuTime_TBuf, "T %s", SysTimeString(1002).c_str());
    else
      TBufUpdate(0, MenuTime_TBuf, "P %02d:%02d", menu::TimeChas, menu::TimeMinut);
  }
  TexOff();
}

void _Menu_Sbor::sel_FrmFon_KmdGridWnd() {
  TexOff();
  NomBlend(34);
  ColorMatF(1, 0.8f, 0.8f, 0.8f);
  USet_UnitSet(0, menu::PixGruForFrm, 29, 0);
  QuadI(KmdGrd_FonX, KmdGrd_FonY, KmdGrd_FonW, KmdGrd_FonH);
  NomBlend(0);
  ColorMatF(1, 0.2f, 0.3f, 0.4f);
  TexOff();
  DrawAn1::Rama2D(KmdGrd_FonX, KmdGrd_FonY, KmdGrd_FonW, KmdGrd_FonH, 4, 3, 3, 1);
  // 0 means there is no extra icon.
  if (Menu_DopMouseIcon != 0) {
    NomBlend(38);
    White();
    USet_UnitSet(0, menu::PixGruForFrm, static_cast<unsigned>(Menu_DopMouseIcon), -1);
    QuadI(Menu_DopMouseIconX, Menu_DopMouseIconY, 64, 64);
  }
  // The highlight is drawn before the texts so that they stay readable on top of it.
  if (KmdGrid.KursorInPole(gMX, gMY)) {
    NomBlend(34);
    Pic(5);
    ColorMatF(0.5f, 0, 0.3f, 0.7f);
    KmdGrid.DrawLineUK();
  }
  NomBlend(0);
  TexOff();
  // Rows run downward from the grid's top edge, with text at mid-row. For Y = 100, H = 320 and
  // LineH = 20, top is 420, row 0 sits at 410 and row 15 at 110.
  const int top = KmdGrid.Y + KmdGrid.H, lh = KmdGrid.LineH;
  const int eng = Eng();
  for (int i = 0; i < 16; ++i)
    PrintSbor::LinesKmdGrid(static_cast<short>(KmdGrd_TtlX), static_cast<short>(KmdGrd_TtlX2),
                            static_cast<short>(top - i * lh - lh / 2),
                            static_cast<short>(6 * i + (eng ? 1 : 2)), 0,
                            static_cast<short>(KmdGrd_TekButOfs + i));
  NomBlend(38);
  Pic(12);
  // Covers the right half of the screen, over the rows already printed.
  DrawAn1::AlfGraGoriz_Q2D(1.0f, 0, 0.6f, Ekran.CentrX, 0, Ekran.CentrX, Ekran.H, 1);
  NomBlend(0);
  TexOff();
}

void _Menu_Sbor::sel_FrmFon_Pult22Wnd() {
  NomBlend(34);
  TexOff();
  if (Pult22.KursorInPole(gMX, gMY)) {
    Pic(5);
    ColorMatF(0.75f, 0, 0.15f, 0.4f);
    Pult22.DrawLineUK();
  }
  NomBlend(0);
  TexOff();
}

// Kinds 11 and 12 share a picture. Unlisted kinds give 0, the same picture the caller uses for an
// empty slot.
int _Menu_Sbor::Frm3_WndForPrize_GetTex(int kind) {
  switch (kind) {
    case 3: return Med_Turbo_InitTex1;
    case 5: return Med_Bolt_InitTex1;
    case 6: return Med_ABolt_InitTex1;
    case 7: return Med_ReArmor_InitTex1;
    case 8: return Med_KeyP_InitTex1;
    case 9: return Med_AKeyP_InitTex1;
    case 10: return Med_ArujFast_InitTex1;
    case 11:
    case 12: return Med_ArujPwr_InitTex1;
    case 13: return Med_ArujBomb_InitTex1;
    case 14: return Med_Rengen_InitTex1;
    case 16: return Med_KubSun_InitTex1;
    case 17: return Med_AKubSun_InitTex1;
    case 18: return Med_KubD_InitTex1;
    case 19: return Med_Plus_InitTex1;
    default: return 0;
  }
}

// Draws the window for one start item, placed from the button's rectangle. A loaded picture for
// the slot is preferred, then the icon of the prize kind, then a red empty mark.
void _Menu_Sbor::Frm3_WndForPrize(int kno, int prizeKind, int slot) {
  // Shared by all slots, so their frames pulse from one value.
  static t_FintFloat clrForRam(0.7f, 0.5f, 0.9f, 0.0015f, 2, 10);
  if (menu::pKnopki == nullptr || kno < 0 || kno > menu::pKnopki_Last) return;
  const int* n = menu::pKnopki[kno].n;
  const int bh = n[tMK::H];
  // The side margins are equal, which centres the square on the button: X = 100, W = 200 and a
  // height of 48 give x = 132 and s = 136, leaving 32 on each side. The divisions are whole-number
  // ones.
  const int x = n[tMK::X] + (bh / 3) * 2;
  const int y = static_cast<int>(n[tMK::Y] + bh * 1.8f);
  const int s = n[tMK::W] - (bh / 3) * 4;
  const float a = clrForRam._Update();
  NomBlend(34);
  // The slot range is tested first, so the array is never read outside 0..2.
  const bool picture = slot >= 0 && slot < 3 && StaPrizeTex[slot].TexName != 0;
  if (!picture) {
    if (prizeKind != 0) {
      ColorMatF(0.5f, 0.8f, 0.6f, 0.7f);
      Pic(Frm3_WndForPrize_GetTex(prizeKind));
    } else {
      ColorMatF(0.5f, 1, 0, 0);
      Pic(0);
    }
    QuadI(x, y, s, s);
    NomBlend(34);
    ColorMatF(0.4f, 0.8f, 0.9f, 0.8f);
    PrizeFrame(x, y, s, bh);
  } else {
    ColorMatF(0.4f, a, 0.8f, a);
    // Here the frame goes first and the opaque picture over it; without a picture the order is
    // reversed.
    PrizeFrame(x, y, s, bh);
    NomBlend(0);
    White();
    TexOff();
    glEnable(GL_TEXTURE_2D);
    StaPrizeTex[slot].Bind();
    QuadI(x, y, s, s);
  }
  NomBlend(38);
  White();
  Pic(68);
  // Corner ornaments, one large and three half-size. The offsets 32 and 16 centre them on the
  // corners when HSlotPodW and HSlotPodH are 64.
  QuadI(x - 32, y - 32, HSlotPodW, HSlotPodH);
  ColorMatF(1, 0.25f, 0.35f, 0.65f);
  QuadI(x + s - 16, y - 16, HSlotPodW / 2, HSlotPodH / 2);
  QuadI(x + s - 16, y + s - 16, HSlotPodW / 2, HSlotPodH / 2);
  QuadI(x - 16, y + s - 16, HSlotPodW / 2, HSlotPodH / 2);
  NomBlend(0);
  TexOff();
}

// Draws a spinning mesh over the finished menu, with its own modelview and render state.
void _Menu_Sbor::Frm1_DrawUkaz1() {
  static t_FintFloat vertush1(0, 0, 360, 1.5f, 0, 20);
  const float angle = vertush1._Update();
  RenderSys2::Bind_MGru(0, 1);
  LightFogOff();
  NomBlend(0);
  ColorMatF(0.7f, 1.0f, 0.85f, 0.3f);
  TexOff();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  // The wave value moves the mesh sideways by half its amount.
  glTranslatef(floLineWave[0].lastFloat / 2 - 0.5f, 2.75f, -17);
  // OpenGL applies the later rotation to the mesh first: it spins about its own Y axis, and that
  // axis is then laid horizontal.
  glRotatef(90, 0, 0, 1);
  glRotatef(angle, 0, 1, 0);
  // Without depth test and depth writes the mesh shows over the menu and leaves no trace in the
  // depth buffer; without culling both sides are visible. The three states are switched back on
  // afterwards, not restored to earlier values.
  glDepthMask(GL_FALSE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // Skips only the mesh, so the state changes below are undone in either case.
  if (Glob_D1g == 0) {
    if (const Mesh0* mesh = MdlGVBO[0].Get_pMesh(30)) _Mesh_Sbor::DrawMesh_Uni(mesh, 0, 0, 0, 0);
  }
  glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glPopMatrix();
  RenderSys2::BindClear_MGru();
}

// HintBarCase selects fading, two-language or waving hints. Every drawn mode ends with blend 0; an
// unknown one returns without touching it.
void _Menu_Sbor::sel_DrawHintBar(t_MenuFrm* f) {
  if (f == nullptr) return;
  static unsigned fadeStep = 0;
  const short* n = f->n;
  switch (n[tMenuFrm::HintBarCase]) {
    case 1:
      LightFogOff();
      TexOff();
      if (menu::KursorAbove < 0) {
        // At most one step per frame, and no more often than every 30 ms. From 255 in steps of 5
        // that is 51 steps, about 1.5 seconds or longer at low frame rates.
        if (Case1_Fade > 0 && gMilli - fadeStep >= 30) {
          fadeStep = gMilli;
          // The test for values above 5 makes the last step land on 0, never below it.
          Case1_Fade = Case1_Fade > 5 ? Case1_Fade - 5 : 0;
        }
        NomBlend(34);
        ColorMat(static_cast<unsigned char>(Case1_Fade), 175, 170, 170);
      } else {
        Case1_Fade = 255;
        fadeStep = gMilli;
        NomBlend(0);
        ColorMat(255, 225, 215, 205);
      }
      if (Case1_Fade > 0) f->Hint1_Print(n[tMenuFrm::Hint1_X], n[tMenuFrm::Hint1_Y], 0);
      break;
    case 2: {
      LightFogOff();
      TexOff();
      const int eng = Eng();
      NomBlend(n[tMenuFrm::Hint1_Blend]);
      ColorMat(static_cast<unsigned char>(n[tMenuFrm::Hint1_A]), static_cast<unsigned char>(n[tMenuFrm::Hint1_R]),
               static_cast<unsigned char>(n[tMenuFrm::Hint1_G]), static_cast<unsigned char>(n[tMenuFrm::Hint1_B]));
      // The two calls pass opposite signs, so changing the language setting swaps the texts
      // between the two positions.
      f->Hint1_Print(n[tMenuFrm::Hint1_X], n[tMenuFrm::Hint1_Y], eng ? 1 : -1);
      NomBlend(n[tMenuFrm::Hint2_Blend]);
      ColorMat(static_cast<unsigned char>(n[tMenuFrm::Hint2_A]), static_cast<unsigned char>(n[tMenuFrm::Hint2_R]),
               static_cast<unsigned char>(n[tMenuFrm::Hint2_G]), static_cast<unsigned char>(n[tMenuFrm::Hint2_B]));
      f->Hint1_Print(n[tMenuFrm::Hint2_X], n[tMenuFrm::Hint2_Y], eng ? -1 : 1);
      break;
    }
    case 3: {
      LightFogOff();
      TexOff();
      // One offset serves all three channels: it follows the wave while a button is under the
      // cursor and is a fixed -60 otherwise.
      const int off = menu::KursorAbove >= 0 ? shLineWave[0].lastShort : -60;
      int r = 0, g = 0, b = 0;
      if (menu::NowHint1_E > 0) {
        // r, g and b are filled by this call, so it must come before ColorMat.
        f->MixColor_Hint1(off, off, off, r, g, b, 0);
        NomBlend(n[tMenuFrm::Hint1_Blend]);
        ColorMat(static_cast<unsigned char>(n[tMenuFrm::Hint1_A]), static_cast<unsigned char>(r),
                 static_cast<unsigned char>(g), static_cast<unsigned char>(b));
        f->Hint1_Print(n[tMenuFrm::Hint1_X], n[tMenuFrm::Hint1_Y], 0);
      }
      if (menu::NowHint2_E > 0) {
        f->MixColor_Hint2(off, off, off, r, g, b, 0);
        NomBlend(n[tMenuFrm::Hint2_Blend]);
        ColorMat(static_cast<unsigned char>(n[tMenuFrm::Hint2_A]), static_cast<unsigned char>(r),
                 static_cast<unsigned char>(g), static_cast<unsigned char>(b));
        f->Hint2_Print(n[tMenuFrm::Hint2_X], n[tMenuFrm::Hint2_Y], 0);
      }
      break;
    }
    default:
      return;
  }
  NomBlend(0);
}
