// The HUD's moving texts and effects: the status line with its wipe, the 3D
// pop-up numbers, the rank-up stars and the mouse-steering help.
#include <GL/gl.h>

#include <cstdlib>

#include "app/keys.h"
#include "app/resources.h"
#include "foundation/anim.h"
#include "foundation/clock.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "game/count.h"
#include "game/frame.h"
#include "game/hud.h"
#include "game/sbor.h"
#include "game/statbar.h"
#include "render/blend.h"
#include "render/draw.h"
#include "render/material.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "sim/sim.h"
#include "foundation/helpers.h"

namespace {
// The effect itself sets neither the 0.8 (alfaStarsUpor, the opacity the stars climb to) nor the
// 50 (kvadW, the star size), so both must come from here. State 1 of Eff2D_ProcLevelUp fills in
// the other fields.
const HudLevelUp kStarsStart = {0, 0.8f, 0, 0, 0, 50, 0, 0, 0, 0};
}  // namespace

HudLevelUp HudStars = kStarsStart;
HudStatusWipe HudStatus = {0, 0, 0};

// Assigning a fresh HudAnims applies the initialisers in its declaration, so a pulse added to the
// struct is reset without a change here. The pop-up numbers are not part of it; they restart from
// their own timers.
void HudAnims_Reset() {
  HudAnim = HudAnims();
  HudStars = kStarsStart;
  HudStatus = {0, 0, 0};
}

namespace {

void Tex0(int index) { Tex_KombiCase(1, 0, index, -1, 0); }
void TexOff() { Tex_KombiCase(0, -1, 0, -1, 0); }

// The animated values of one pop-up place.
struct PopUp {
  // Swing is the angle in degrees about the view axis, rise the vertical offset and drift the
  // sideways offset.
  t_FintFloat swing, rise, drift;
  // Where rise begins after a restart: 0, the bottom of its range, for scores, and 3, the top, for
  // armour.
  float riseRestart;
  // Hands each value its own range and speed back, so only the current position starts over. The
  // last two arguments repeat those in the initialisers below and have to be changed together with
  // them.
  void Restart() {
    swing.Init(0, swing.lo, swing.hi, swing.speed, 2, 15);
    rise.Init(riseRestart, rise.lo, rise.hi, rise.speed, 2, 15);
    drift.Init(0, drift.lo, drift.hi, drift.speed, 1, 15);
  }
};

// The static array keeps the motion between frames, with separate state for each place. The index
// isn't checked and must be 0 or 1.
PopUp& ScorePopUp(int place) {
  static PopUp p[2] = {
      {{0, -16, 16, 0.65f, 2, 15}, {0, 0, 3, 0.07f, 2, 15}, {0, 0, 8, 0.07f, 1, 15}, 0},
      {{0, -16, 16, 0.65f, 2, 15}, {0, 0, 3, 0.07f, 2, 15}, {0, 0, 8, 0.07f, 1, 15}, 0}};
  return p[place];
}

PopUp& ArmorPopUp(int place) {
  static PopUp p[2] = {
      {{0, -16, 16, 0.7f, 2, 15}, {0, 0, 3, 0.08f, 2, 15}, {0, 0, 7, 0.07f, 1, 15}, 3},
      {{0, -16, 16, 0.7f, 2, 15}, {0, 0, 3, 0.08f, 2, 15}, {0, 0, 7, 0.07f, 1, 15}, 3}};
  return p[place];
}

// score: true for the score chain (font 5 under-layer), else the armour chain.
void DrawPopUp(PopUp& p, int timer, int full, bool score, int place, int buffer) {
  // The restart happens while the timer still holds its full value, so a new hit that refills the
  // timer starts the motion afresh. The timer itself is not changed here.
  if (timer == full) p.Restart();
  const float swing = p.swing._Update();
  const float rise = p.rise._Update();
  const float drift = p.drift._Update();
  // The second place sits 1.5 units lower, so that both numbers of a chain can be read at once.
  const float dy = place == 0 ? 0.0f : -1.5f;
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  if (score)
    glTranslatef(-(drift + 5), rise + dy, -14);
  else
    glTranslatef(drift + 4, rise + dy, -15);
  glRotatef(swing, 0, 0, 1);
  // With depth test and depth writes off the number shows over the scene and leaves no trace in
  // the depth buffer. Both are turned on again before returning.
  glDepthMask(GL_FALSE);
  glDisable(GL_DEPTH_TEST);
  NomBlend(0);
  TexOff();
  if (score) {
    Color_FrontPolyFont(1, 1, place == 0 ? 0.95f : 1.0f, 0.3f);
  } else {
    // The first place goes black while it sinks, the second while it rises.
    const int black = place == 0 ? -1 : 1;
    if (p.rise.GetPrib() == black)
      Color_FrontPolyFont(1, 0, 0, 0);
    else
      Color_FrontPolyFont(1, 1, 0.3f, 0.35f);
  }
  Color_SubPolyFont(1, 0.3f, 0.3f, 0.3f);
  PrintFX(0, 0, buffer, 1, score ? 5 : -1);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glPopMatrix();
}

}  // namespace

// This method and the three after it differ in timer, full time, text buffer and place. The index
// given to the pop-up getter must equal the place argument, or the offset and colours would belong
// to the other number.
void _Game_Sbor::AchPribSpeNaklad() {
  DrawPopUp(ScorePopUp(0), AchPribSpeNaklad_Time, AchPribSpeNaklad_TimeDef, true, 0,
            RecScoresPrib_TBuf);
}
void _Game_Sbor::AchPribSpeNaklad2() {
  DrawPopUp(ScorePopUp(1), AchPribSpeNaklad_Time2, AchPribSpeNaklad_TimeDef2, true, 1,
            RecScoresPrib_TBuf2);
}
void _Game_Sbor::ArmorHitSpeNaklad() {
  DrawPopUp(ArmorPopUp(0), ArmorHitSpeNaklad_Time, ArmorHitSpeNaklad_TimeDef, false, 0,
            ArmorHitZigZag_TBuf);
}
void _Game_Sbor::ArmorHitSpeNaklad2() {
  DrawPopUp(ArmorPopUp(1), ArmorHitSpeNaklad_Time2, ArmorHitSpeNaklad_TimeDef2, false, 1,
            ArmorHitZigZag_TBuf2);
}

// Shows one of two radio texts or the ordinary status line. The line appears and vanishes by a
// wipe that cuts the same number of characters from its head and tail.
void _Game_Sbor::GameStatusBar() {
  NomBlend(38);
  TexOff();
  ColorMatF(1, 0.85f, 0.75f, 0.8f);
  const int y0 = org2n[org2::LineTBuf_Y];
  const short cx = static_cast<short>(Ekran.CentrX);
  const int radio = org2n[org2::GameStatusBar_Radio];
  // A radio text takes the line's place, and the early return leaves the wipe frozen where it was.
  if (radio == 1 || radio == 2) {
    const int buffer = radio == 1 ? ZSrcMainKot_TBuf : Hero_ArujStatiTBuf;
    Print2D(cx, static_cast<short>(y0 - 2), 1, 0, 101, 0, static_cast<short>(buffer), 0, 0, 0);
    return;
  }
  HudStatusWipe& s = HudStatus;
  // A timer at 0 starts hiding; a running timer brings the line back, from hidden or from halfway.
  // hideB isn't touched here, so the wipe reverses from its present position.
  if (GameStatBar_WaitOff == 0 && s.needHide == 0)
    s.needHide = 1;
  else if (GameStatBar_WaitOff != 0 && s.needHide != 0)
    s.needHide = 0;
  if (s.needHide != -1) {
    const int buffer = org2n[org2::EngText] >= 1 ? GameStatBarEng_TBuf : GameStatBarLoc_TBuf;
    Print2D(cx, static_cast<short>(y0 - 7), 1, 0, 102, 0, static_cast<short>(buffer),
            static_cast<short>(s.hideB), static_cast<short>(s.hideE), 0);
  }
  if (s.needHide == 0 && s.hideB > 0) {
    // The division is in whole numbers, and the extra 1 keeps the wipe moving when a frame is
    // shorter than 10 ms. At 20 ms a frame it uncovers 3 characters at each end, so 30 are back
    // after 10 frames.
    s.hideB = s.hideB - gFrameTime / 10 - 1;
    s.hideE = s.hideB;
    if (s.hideB < 1) s.hideB = s.hideE = 0;
  } else if (s.needHide == 1) {
    s.hideB = s.hideB + gFrameTime / 15 + 1;
    s.hideE = s.hideB;
    // At 30 cut characters per end the line counts as hidden and is no longer printed. The 30 is
    // kept as the starting point for the next reveal.
    if (s.hideB > 30) {
      s.hideB = s.hideE = 30;
      s.needHide = -1;
    }
  }
}

// State machine on Glob_OneMoreRangStarFlash: 1 sets up, 2 fades the stars in while they spread, 3
// finishes the spread faster, 4 holds them, 5 fades them out and returns to 0. Setting it to 1
// starts the effect; that frame draws nothing.
void _Game_Sbor::Eff2D_ProcLevelUp() {
  HudLevelUp& e = HudStars;
  const int cx = Ekran.CentrX;
  const int rank = Glob_CaptainRang;
  // The rank is at least 2 while the effect runs; a lower one spaces nothing.
  const int gaps = rank > 1 ? rank - 1 : 1;
  int& state = Glob_OneMoreRangStarFlash;
  switch (state) {
    case 1:
      state = 2;
      e.alfaStars = 0;
      e.starsWMej = 0;
      e.bleskWait = 1200;
      e.starY = static_cast<int>(0.75f * Ekran.H);
      e.starsGorizW = static_cast<int>(0.7f * Ekran.W);
      // Subtracting one star's width leaves the room for the gaps. With a row of 700 and rank 4
      // the spacing is 650 / 3 = 216, and the last star ends at 3 * 216 + 50 = 698.
      e.starsWMejUpor = static_cast<float>((e.starsGorizW - 50) / gaps);
      e.starX = e.starBortX = cx - e.starsGorizW / 2;
      break;
    case 2:
      if (zn::Climb2(e.alfaStars, zn::FrT(0.0008f), e.alfaStarsUpor, 0.05f)) state = 3;
      zn::Climbf(e.starsWMej, zn::FrT(0.03f), e.starsWMejUpor, 0.1f);
      // Centres the row at its present spacing; 25 is half a star. With rank 4 and spacing 100 it
      // runs from cx - 175 to cx + 175.
      e.starX = cx - static_cast<int>((rank - 1) * e.starsWMej / 2) - 25;
      Eff2D_ProcLevelUp_DrawSpe(e.starsWMej, e.starX, e.starY, e.alfaStars);
      break;
    case 3:
      if (zn::Climb2(e.starsWMej, zn::FrT(0.2f), e.starsWMejUpor, 0.1f)) state = 4;
      e.starX = cx - static_cast<int>((rank - 1) * e.starsWMej / 2) - 25;
      Eff2D_ProcLevelUp_DrawSpe(e.starsWMej, e.starX, e.starY, e.alfaStars);
      break;
    case 4:
      // The draw call moves starX past the last star, so the left edge has to be restored before
      // each frame's drawing.
      e.starX = e.starBortX;
      Eff2D_ProcLevelUp_DrawSpe(e.starsWMej, e.starX, e.starY, e.alfaStars);
      e.bleskWait -= gFrameTime;
      if (e.bleskWait < 1) state = 5;
      break;
    case 5:
      if (zn::Climb2(e.alfaStars, zn::FrT(0.0005f), 0.1f, 0.02f)) state = 0;
      e.starX = e.starBortX;
      Eff2D_ProcLevelUp_DrawSpe(e.starsWMej, e.starX, e.starY, e.alfaStars);
      break;
    default:
      break;
  }
}

// x is a reference and comes back advanced by one spacing per star. The spacing is cut to whole
// pixels at each step.
void _Game_Sbor::Eff2D_ProcLevelUp_DrawSpe(float& spacing, int& x, int& y, float& alpha) {
  NomBlend(34);
  Tex0(26);
  ColorMatF(alpha, 0.9f, 0.9f, 0.9f);
  for (int i = 0; i < Glob_CaptainRang; ++i) {
    DrawQuad2D(x, y, HudStars.kvadW, HudStars.kvadW);
    x += static_cast<int>(spacing);
  }
}

// Draws mouse offset and steering at half scale in the middle half of the screen. Free look hides
// the backdrop, the mouse bar and its marker, but keeps the neutral zone and the steering bar.
void _Game_Sbor::Draw2D_MouseTurnHelp() {
  t_FintFloat &fintA = HudAnim.mouseAlpha, &fint = HudAnim.mouseGreen;
  const float a = fintA._Update();
  const float g = fint._Update();
  const int cx = Ekran.CentrX, q = cx / 2, z = HeroMotor_MouseTurnMidlZonHalf;
  const int Y = Game_MouseTurnLineY, h = Game_MouseTurnLineH, k = Game_MouseTurnLineKv;
  const bool freeLook = org2n[org2::HeroFreeLook] != 0;
  NomBlend(38);
  if (!freeLook) {
    Tex0(3);
    ColorMatF(0.3f, 0.5f, 0.6f, 0.6f);
    DrawQuad2D(q, Y - 1, cx, h + 2);
  }
  TexOff();
  ColorMatF(0.7f, 0.3f, 0.3f, 0.4f);
  // The neutral zone reaches z mouse pixels to either side of the centre, which at half scale
  // gives a strip z wide.
  DrawQuad2D(cx - z / 2, Y + 1, z, h - 2);
  int markerX = 0;
  if (!freeLook) {
    // Halved like the zone: with cx 400 and the mouse at 600 the bar runs from 400 to 500. Inside
    // the zone there is no bar and just the marker moves.
    const int d = (gMX - cx) / 2;
    if (gMX < cx - z) {
      DrawAn1::AlfGraVertiClr_Q2D(0.9f, g, 0.3f, 0.2f, a, cx - std::abs(d), Y, std::abs(d), h, 1);
      markerX = cx - std::abs(d) - k / 2;
    } else if (gMX > cx + z) {
      DrawAn1::AlfGraVertiClr_Q2D(0.9f, g, 0.3f, 0.2f, a, cx, Y, d, h, 1);
      markerX = cx + d - k / 2;
    } else {
      markerX = cx + d - k / 2;
    }
  }
  const float s = RulSysRotNow;
  if (s < -1 || s > 1) {
    // The share of full steering, scaled to the room between zone and backdrop edge. With cx 400
    // and z 40 that room is 200 - 20 = 180 pixels, so half steering gives 90.
    const float f = std::abs(s / RulSysRot_Upor) * std::abs(q - z / 2.0f);
    NomBlend(0);
    TexOff();
    ColorMatF(1, 0.3f, 0.2f, 0.4f);
    if (s < 0)
      DrawQuad2D(cx - z / 2 - f, Game_MouseTurnLineY2, f, Game_MouseTurnLineH2);
    else
      DrawQuad2D(cx + z / 2, Game_MouseTurnLineY2, f, Game_MouseTurnLineH2);
  }
  NomBlend(38);
  ColorMatF(1, 1, 1, 1);
  if (!freeLook) {
    Tex0(146);
    DrawQuad2D(markerX, Y, k, k);
  }
  if (spe_GravityDopEff) {
    Tex0(145);
    DrawQuad2D(cx - k / 2, Y - 2 * k, k, k);
    // The remaining time in whole seconds. Buffer 0 is used again for the steering value below, so
    // this text must be printed first.
    TBufUpdate(0, 0, "%d", spe_GravityDopEff / 1000);
    Print2D(static_cast<short>(cx - 8), static_cast<short>(Y - k), 0, 0, 103, 0, 0, 0, 0, 0);
  }
  ColorMatF(1, 0.8f, 0.4f, 0.5f);
  TBufUpdate(0, 0, "%d", static_cast<int>(s));
  Print2D(static_cast<short>(cx), static_cast<short>(Game_MouseTurnLineY2 + 2 * h), 0, 0, EditorFont1,
          0, 0, 0, 0, 0);
}
