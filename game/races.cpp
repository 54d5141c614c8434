// The race boards, the race time formats, the texts the menu's pause and
// result screens show, and two debugging aids.
#include <GL/gl.h>

#include "app/config.h"
#include "app/resources.h"
#include "foundation/anim.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "foundation/vec3.h"
#include "game/game.h"
#include "game/count.h"
#include "game/frame.h"
#include "game/hero.h"
#include "game/hud.h"
#include "game/sbor.h"
#include "render/blend.h"
#include "render/draw.h"
#include "render/light.h"
#include "render/material.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "world/arena.h"
#include "world/links.h"

// Times under 100 ms, or above a limit 1000 below Race1Priv_ZeroRecord, count as no result and
// print as zeros. Others print as minutes, seconds and milliseconds: 83456 gives 1.23:456.
void Game_TBufUpdate_RaceX(int buffer, int ms) {
  if (ms < 100 || ms > Race1Priv_ZeroRecord - 1000) {
    TBufUpdate(0, buffer, "0.0:0");
    return;
  }
  int m = 0, s = 0, milli = 0;
  Get_MinutSekMil(ms, m, s, milli);
  TBufUpdate(0, buffer, "%d.%02d:%03d", m, s, milli);
}

// This format has no minutes, so a time of 60000 ms or more is shown as 59:999 instead of losing
// its minute. The bonus and the sum are printed in all three cases.
void Game_TBufUpdate_OBC(int buffer) {
  const int t = Indy500_TimeBest;
  if (t < 10 || t > Race1Priv_ZeroRecord - 1000) {
    TBufUpdate(0, buffer, "0:0  %3d<%d>OBC", Indy500_TimeBestBonus, Indy500_BonusSum);
  } else if (t >= 60000) {
    TBufUpdate(0, buffer, "59:999  %3d<%d>OBC", Indy500_TimeBestBonus, Indy500_BonusSum);
  } else {
    int m = 0, s = 0, milli = 0;
    Get_MinutSekMil(t, m, s, milli);
    TBufUpdate(0, buffer, "%02d:%03d  %3d<%d>OBC", s, milli, Indy500_TimeBestBonus, Indy500_BonusSum);
  }
}

void GTMenu_TBUpdate_Energ() {
  const int* e = Count1.Energ;
  TBufUpdate(0, NowAllEnergys_TBuf, "%3d    %3d    %3d    %3d", e[0], e[1], e[2], e[3]);
}

// The formats below are literals of this file; the messages go in as %s.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
namespace {
// One line of message `message` and a value, into its English and local buffers.
template <typename... Args>
void Pair(int eng, int loc, const char* format, int message, Args... args) {
  // The format must begin with %s for the message and go on with the conversions for args. Both
  // languages get the same values, so the two buffers differ in wording alone.
  TBufUpdate(0, eng, format, MsgBaseForceEng(message), args...);
  TBufUpdate(0, loc, format, MsgBaseForceLoc(message), args...);
}
}  // namespace

// Writes a snapshot of the current values into the menu's buffers. The menu shows what was true at
// this call, so it has to run again after the values change.
void GameToMenu_TBufUpdate() {
  Game_TBufUpdate_RaceX(Race1_TBufLastLap, Glob_Race1_LastLap);
  Game_TBufUpdate_RaceX(Race1_TBufBestLap, Glob_Race1_BestLap);
  Game_TBufUpdate_RaceX(Race1_TBufGenTimeLast, Glob_Race1_GenTimeLast);
  Game_TBufUpdate_RaceX(Race1_TBufGenTimeBest, Glob_Race1_GenTimeBest);
  Game_TBufUpdate_OBC(NowIndyBestPrize_TBuf);
  GTMenu_TBUpdate_Energ();

  // Stays 0 when nothing was registered, which also avoids a division by zero. Otherwise the
  // percentage is cut to a whole number, so 2 of 3 gives 66, and is then held within 0 to 100.
  int share = 0;
  if (G_UchotGeneralWasReg != 0) {
    share = static_cast<int>(static_cast<float>(G_UchotGeneralNow) /
                             static_cast<float>(G_UchotGeneralWasReg) * 100);
    Trambuem(0, share, 100);
  }
  Pair(NowExplorPcntEng_TBuf, NowExplorPcntLoc_TBuf, "%s:%2d%%", 88, share);
  Pair(NowScoresPauzEng_TBuf, NowScoresPauzLoc_TBuf, "%s:%6d", 89, Count1.Get_RecScores());
  // Both cases write to the same two buffers: with the bunker open the wait in seconds, otherwise
  // the arena's remaining time in whole minutes, where 119999 ms shows as 1.
  if (G_BunkerIsOpen)
    Pair(NowTimeLeftPauzEng_TBuf, NowTimeLeftPauzLoc_TBuf, "%s: %03d", 91, G_BunkerWait / 1000);
  else
    Pair(NowTimeLeftPauzEng_TBuf, NowTimeLeftPauzLoc_TBuf, "%s: %2d.", 90, ArenV[1].TimeLeft / 60000);
  Pair(NowArmorLeftEng_TBuf, NowArmorLeftLoc_TBuf, "%s: %4d", 101, Count1.Get_ArmorShown());
  // Both formats take the same three numbers, so either can be chosen at run time. The first puts
  // a plus after the collected amount while Vznos_HalfPrib is set.
  Pair(NowRangHeroEng_TBuf, NowRangHeroLoc_TBuf, Vznos_HalfPrib ? "%s:%2d (%d+/%d)" : "%s%2d (%d/%d)",
       196, Glob_CaptainRang, Vznos_Nakop, Vznos_NeedNakop);
  Pair(NowRangArmorEng_TBuf, NowRangArmorLoc_TBuf, "%s:%1d", 197, HeroV[1].rangArmor);
  Pair(NowRangMotorEng_TBuf, NowRangMotorLoc_TBuf, "%s:%1d", 198, HeroV[1].rangMotor);
}
#pragma GCC diagnostic pop

namespace {
// Gives the board's times a common left edge and font; the caller sets the colour beforehand.
void Line102(int y, int buffer) {
  Print2D(static_cast<short>(Game_GenTime_PrintX), static_cast<short>(y), 0, 0, 102, 0,
          static_cast<short>(buffer), 0, 0, 0);
}
}  // namespace

// Prints two times, one above and one below the indicator line. Which two depends on whether the
// whole race has just ended, the first lap is running, a lap has just been completed or a later
// lap is under way.
void _Game_Sbor::Race1_PrintTablo() {
  t_FintFloat &fnt = HudAnim.raceScale, &fntcv = HudAnim.raceColour;
  const float f = fnt._Update();
  const float cv = fntcv._Update();
  // The final result stays up while the wait after the line runs; after that the board returns to
  // the running times.
  if (Glob_Race1_AftLineWait < 1) Race1_PrintGenTimeUpper = 0;
  // The board's places are window pixels, whatever the HUD drew before.
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // The backing boxes show while the lap race is of interest; the times
  // follow the race itself, the indicator line is always there.
  if (Race1_90sec_Interes > 0) {
    NomBlend(38);
    Tex_KombiCase(0, -1, 0, -1, 0);
    DrawAn1::AlfGraVertiClr_Q2D(0.3f, 0.25f, 0.5f, 0.1f, 0.8f, Game_GenTime_PodX,
                                Game_GenTime_IndLineY, Game_GenTime_PodW, Game_GenTime_PodH / 2, 1);
    DrawAn1::AlfGraVertiClr_Q2D(0.5f, 0.25f, 0.3f, 0.8f, 0.1f, Game_GenTime_PodX, Game_GenTime_PodY,
                                Game_GenTime_PodW, Game_GenTime_PodH / 2, 1);
    NomBlend(0);
  }
  const int up = Game_GenTime_IndLineY + 5, down = Game_GenTime_PrintY;
  // After the finish the total time stands above and the last lap below, each in a brighter colour
  // if it is a best result.
  if (Race1_PrintGenTimeUpper) {
    if (CTT_TabloBestResIn == 1)
      ColorMatF(1, 1, 1, 0.5f);
    else
      ColorMatF(1, 0.85f, 0.7f, 0.7f);
    Line102(down, Race1_TBufLastLap);
    if (CTT_TabloBestGeneralTimeNow)
      ColorMatF(1, 1, 1, 0.62f);
    else
      ColorMatF(1, 0.9f, 0.8f, 0.82f);
    // Until the race time passes 1000 no times are printed, just the indicator line.
    Line102(up, Race1_TBufGenTime);
  } else if (Glob_Race1_GenTimeDemo > 1000) {
    if (Race1_Q1_Lap) {
      ColorMatF(1, 0.9f, 1, 0.92f);
      Line102(up, Race1_OldLastLap_TBuf);
      ColorMatF(1, 0.85f, 0.9f, 1);
      // The usual view during a lap: last lap above, running time below with a pulsing red
      // component. It also applies when no lap has been completed yet.
      Line102(down, Race1_TBufGenTime);
    } else if (Glob_Race1_LastLap < 1 || Glob_Race1_AftLineWait < 1) {
      if (CTT_TabloBestResIn == 1)
        ColorMatF(1, 1, 1, 0.45f);
      else
        ColorMatF(1, 0.8f, 0.8f, 0.85f);
      Line102(up, Race1_TBufLastLap);
      ColorMatF(1, cv, 0.8f, 0.9f);
      Line102(down, Race1_TBufGenTime);
    } else {
      // Just after a lap the previous lap moves up and the new one takes the lower line. Value 2
      // marks the upper time as best, value 1 the lower.
      if (CTT_TabloBestResIn == 2)
        ColorMatF(1, 1, 1, 0.35f);
      else
        ColorMatF(1, 0.85f, 0.75f, 0.95f);
      Line102(up, Race1_OldLastLap_TBuf);
      if (CTT_TabloBestResIn == 1)
        ColorMatF(1, 1, 1, 0.4f);
      else
        ColorMatF(1, 0.85f, 0.7f, 0.75f);
      Line102(down, Race1_TBufLastLap);
    }
  }
  Tex_KombiCase(0, -1, 0, -1, 0);
  // The pulse moves between 1.25 and 4, so the divisor can't reach zero. For a box 200 wide the
  // quotient swings between 160 and 50.
  DrawAn1::LineGGra2(0, static_cast<int>(Game_GenTime_PodW / f), Game_GenTime_PodW,
                     Game_GenTime_IndLineY, 230, 65, 25, 24, 127, 200);
}

// Shows the two latest results in a box that takes its size from the lap race board but has its
// own position. OBC_TabloBestResIn picks the highlighted row, 1 for the first and 2 for the
// second, so at most one stands out.
void _Game_Sbor::RaceIndy_PrintTablo() {
  NomBlend(38);
  Tex_KombiCase(0, -1, 0, -1, 0);
  DrawAn1::AlfGraVertiClr_Q2D(0.3f, 0.25f, 0.5f, 0.1f, 0.8f, Game_OBC_PodX, Game_OBC_PodY,
                              Game_GenTime_PodW, Game_GenTime_PodH, 1);
  if (OBC_TabloBestResIn == 1)
    ColorMatF(1, 1, 1, 0.3f);
  else
    ColorMatF(1, 0.75f, 0.9f, 0.8f);
  Print2D(static_cast<short>(Game_OBC_PrintX), static_cast<short>(Game_OBC_PrintY1), 0, 0, 101, 0,
          static_cast<short>(OBC_TabloLastLap1_TBuf), 0, 0, 0);
  if (OBC_TabloBestResIn == 2)
    ColorMatF(1, 0.95f, 0.93f, 0.2f);
  else
    ColorMatF(1, 0.68f, 0.75f, 0.68f);
  Print2D(static_cast<short>(Game_OBC_PrintX), static_cast<short>(Game_OBC_PrintY2), 0, 0, 101, 0,
          static_cast<short>(OBC_TabloLastLap2_TBuf), 0, 0, 0);
}

// Builds a slowly changing rotation for demonstration and returns it in two forms: the OpenGL
// matrix in m, which must have room for 16 floats, and the same rotation as an mMatrix3.
mMatrix3 _Test_Sbor::UpdMatrixDemo(float m[16]) {
  static t_FintFloat probGLMx(-20, -110, 110, 3.0f, 2, 20);
  static t_FintFloat probGLMy(0, 0, 360, 1.25f, 0, 20);
  float tilt = probGLMx._Update();
  // The sweep runs to 110 either way but the tilt is held at 85, so the view rests for a while at
  // each end before it swings back.
  TrambuemFlo(-85, tilt, 85);
  const float turn = probGLMy._Update();
  // The modelview stack serves as a calculator here. Push and pop keep the caller's matrix
  // unchanged, and the matrix has to be read before the pop.
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glRotatef(tilt, 1, 0, 0);
  // OpenGL applies the last rotation first, so a point is turned about y and then tilted about x.
  glRotatef(turn, 0, 1, 0);
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  mMatrix3 r;
  mM3_Extra::CreateFromOGL(&r, m);
  glPopMatrix();
  return r;
}

// Prints five debugging lines, centred and 30 pixels apart, over an optional gradient panel.
// Lighting, fog and texturing are switched off first and not turned on again here.
void _Test_Sbor::PrintTextCarWorld(int blend, int panel) {
  Svet::ProcCase(0);
  Fog_ProcCase(0, 0, 0, 0, 0);
  Tex_KombiCase(0, -1, 0, -1, 0);
  const int W = Ekran.W, H = Ekran.H, cx = Ekran.CentrX, cy = Ekran.CentrY;
  Begin2D(0, W, 0, H);
  if (panel > 0) {
    NomBlend(34);
    const mV3 dark(0.2f, 0.2f, 0.2f), warm(0.5f, 0.3f, 0.2f);
    DrawAn1::GradiQuad2D(dark, dark, warm, warm, 0, cy, W, cy, 1);
  }
  ColorMatF(1, 1, 1, 1);
  NomBlend(blend);
  struct Line {
    int buffer, dy;
  };
  // dy is the distance from H, so the lines keep their place at the top for any screen height.
  const Line lines[5] = {{TestCar_1TBuf, 20}, {TestCar_2TBuf, 50}, {TestCar_3TBuf, 80},
                         {TestCar_4TBuf, 110}, {InfoKam1_TBuf, 140}};
  for (int i = 0; i < 5; ++i) {
    // The third line is green; the fourth sets white again for itself and the fifth.
    if (i == 2) ColorMatF(1, 0.1f, 0.8f, 0.1f);
    if (i == 3) ColorMatF(1, 1, 1, 1);
    Print2D(static_cast<short>(cx), static_cast<short>(H - lines[i].dy), 1, 0, 102, 0,
            static_cast<short>(lines[i].buffer), 0, 0, 0);
  }
  End2D();
}
