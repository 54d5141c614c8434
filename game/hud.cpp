// The HUD's layout, its per-frame pass, and the bars, gauges, sights and 3D
// digits it draws.
#include "game/game.h"
#include "game/hud.h"

#include <GL/gl.h>

#include <cmath>

#include "app/config.h"
#include "app/resources.h"
#include "foundation/anim.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/count.h"
#include "game/frame.h"
#include "game/kubcharge.h"
#include "game/sbor.h"
#include "game/statbar.h"
#include "game/weapons.h"
#include "menu/setup.h"
#include "render/blend.h"
#include "render/draw.h"
#include "render/glstate.h"
#include "render/material.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "sim/sim.h"

// Turns fractions of the window size into pixel positions held in globals, then draws the head-up
// display from them every frame. The Init functions must run before the first draw, and again
// after a change of window size or of the edge heights they read. Render_GExtra1 drives the frame:
// flat elements are drawn between Begin2D and End2D, with y growing upward from the bottom edge,
// and the score and speed lines follow as 3D text. Blinks, pulses and shakes live in HudAnim and
// move on as the drawing methods run, so a method that returns early can hold its animation still.
int RExtra_UpBarY = 0, RExtra_UpBarH = 0, RExtra_UpBar_ArY = 0, RExtra_UpBar_ArMaxW = 0,
    RExtra_UpBar_ArH = 0;
int RExtra_UpBar_ArDmgX = 0, RExtra_UpBar_ArDmgXT = 0, RExtra_UpBar_ArNowW = 0;
int RExtra_UpBar_AlfH = 0, RExtra_UpBar_AlfY = 0, RExtra_UpBar_AlfHDop = 0, RExtra_UpBar_AlfYDop = 0;
int RExtra_UpBar_DopM1 = 0, RExtra_UpBar_DopM2 = 0;
int Game_KPH_PrintX = 0, Game_KPH_PrintY = 0, Game_Armor_PrintX = 0, Game_Armor_PrintY = 0;
int Game_GenTime_PrintX = 0, Game_GenTime_PrintY = 0, Game_GenTime_PodX = 0, Game_GenTime_PodY = 0;
int Game_GenTime_PodW = 0, Game_GenTime_PodH = 0, Game_GenTime_IndLineY = 0;
int Game_OBC_PrintX = 0, Game_OBC_PodX = 0, Game_OBC_PodY = 0, Game_OBC_PrintY1 = 0,
    Game_OBC_PrintY2 = 0;
int Game_MouseTurnLineY = 0, Game_MouseTurnLineH = 0, Game_MouseTurnLineKv = 0,
    Game_MouseTurnLineH2 = 0, Game_MouseTurnLineY2 = 0;

int RExtra_DnBar_HalfNizH = 0, RExtra_DnBar_FirstLineY = 0, RExtra_DnBar_LX1 = 0,
    RExtra_DnBar_LX2 = 0, RExtra_DnBar_AbsNizH = 0;
// Corner outline points, used from index 1: 1 to 6 are the left corner, 7 to 12 the right one in
// the same order. Both corners share texture coordinates 1 to 6.
int RExtra_DnBar_mExPoXY[20][2] = {};
float RExtra_DnBar_mExPoUV[8][2] = {};

int WarM_BmbLX = 0, WarM_BmbLY = 0, WarM_BmbLW = 0, WarM_BmbLH = 0;
int WarM_Crs1X = 0, WarM_Crs1Y = 0, WarM_Crs1W = 0, WarM_Crs2X = 0, WarM_Crs2Y = 0, WarM_Crs2W = 0;
int WpnIcons_hd = 0, WpnIcons_mX[6] = {}, WpnIcons_W = 0, WpnIcons_H = 0, WpnIcons_Y = 0;
int WpnIcAlfW = 0, WpnIcAlfH = 0, WpnIcons_PatLineY = 0, WpnIcons_PatLineH = 0,
    WpnIcons_UpgrXPrib = 0;
int WpnIcons_TxtPrib = 0, WpnIcons_TxtY = 0, WpnIcons_TekPodW = 0, WpnIcons_UpgW = 0;
int WpnIcons_mUpgPY[15] = {}, WpnIcons_mUpgPH[5] = {};
int WpnIcons_BGromW = 0, WpnIcons_BGromH = 0, WpnIcons_BGromY = 0;

int mHSlotPodX[6] = {}, mHSlotIconX[6] = {};
int HSlotPodY = 0, HSlotIconY = 0, HSlotPodW = 0, HSlotPodH = 0, HSlotIconW = 0, HSlotIconH = 0;

// Shared animation state that outlives a frame. The drawing methods bind references to its members
// and update them in place, so drawing an element twice in one frame would also advance its
// animation twice.
HudAnims HudAnim;

namespace {

// trunc(d x f) with a single-precision factor.
int Of(int d, float f) { return static_cast<int>(static_cast<float>(d) * f); }

void Tex0(int index) { Tex_KombiCase(1, 0, index, -1, 0); }
void TexOff() { Tex_KombiCase(0, -1, 0, -1, 0); }
void AlphaTest(float ref) {
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, ref);
}
void AlphaTestOff() { glDisable(GL_ALPHA_TEST); }

}  // namespace

// Reads Ekran and GameVerhEdgeVws, so both must be set beforehand. Many values build on earlier
// ones, which makes the order of the assignments matter.
void Init_RExtra_UpBar() {
  const int W = Ekran.W, H = Ekran.H;
  RExtra_UpBarY = H - GameVerhEdgeVws;
  RExtra_UpBarH = GameVerhEdgeVws;
  // The armour strip is 1.4 times as tall as the black bar, so it hangs below it. With H 768 and
  // an edge of 50 the bar starts at 718, the strip at 698, and the strip is 70 high.
  RExtra_UpBar_ArY = static_cast<int>(H - GameVerhEdgeVws * 1.4f);
  RExtra_UpBar_ArMaxW = Of(W, 0.5f);
  RExtra_UpBar_ArH = H - RExtra_UpBar_ArY;
  // Clears any shake or pulse under way, so the strip starts centred and at its plain width.
  RExtra_UpBar_ArDmgX = RExtra_UpBar_ArDmgXT = RExtra_UpBar_ArDmgXTT = RExtra_UpBar_ArWPulsT = 0;
  RExtra_UpBar_ArNowW = RExtra_UpBar_ArMaxW;
  RExtra_UpBar_AlfH = W == 800 ? 4 : 6;
  RExtra_UpBar_AlfY = RExtra_UpBarY - RExtra_UpBar_AlfH;
  RExtra_UpBar_AlfHDop = 3 * RExtra_UpBar_AlfH;
  RExtra_UpBar_AlfYDop = RExtra_UpBarY - RExtra_UpBar_AlfHDop;
  // Width of the extra shading at each end of the bar; DopM2 is where the right-hand piece starts.
  // A 1024 window gives 204 and 820.
  RExtra_UpBar_DopM1 = static_cast<int>(static_cast<unsigned>(W) / 5u);
  RExtra_UpBar_DopM2 = W - RExtra_UpBar_DopM1;
  Game_KPH_PrintX = Of(W, 0.859f);
  Game_KPH_PrintY = Of(H, 0.97f);
  Game_Armor_PrintX = Of(W, 0.258f);
  Game_Armor_PrintY = Game_KPH_PrintY;
  Game_GenTime_PrintX = Of(W, 0.0152f);
  Game_GenTime_PrintY = Of(H, 0.709f);
  Game_GenTime_PodX = Of(W, 0.005f);
  Game_GenTime_PodY = Of(H, 0.7f);
  Game_GenTime_PodW = Of(W, 0.135f);
  Game_GenTime_PodH = Of(H, 0.0652f);
  Game_GenTime_IndLineY = Of(H, 0.7301f);
  Game_OBC_PrintX = W - (Game_GenTime_PodW - Game_GenTime_PrintX);
  // Mirrors the GenTime panel to the right edge with the same margin. At W 1024 the left panel
  // starts at 5 and is 138 wide, so this one starts at 881 and ends 5 pixels short of the edge.
  Game_OBC_PodX = W - Game_GenTime_PodW - Game_GenTime_PodX;
  Game_OBC_PodY = Game_GenTime_IndLineY - Game_GenTime_PodH / 6;
  Game_OBC_PrintY1 = Game_GenTime_IndLineY;
  Game_OBC_PrintY2 = Game_OBC_PrintY1 + Game_GenTime_PodH / 2;
  Game_MouseTurnLineY = Of(H, 0.83f);
  Game_MouseTurnLineH = Of(H, 0.03f);
  Game_MouseTurnLineKv = Of(H, 0.04f);
  Game_MouseTurnLineH2 = Game_MouseTurnLineH / 2;
  Game_MouseTurnLineY2 = Game_MouseTurnLineY + Game_MouseTurnLineH2 / 2;
}

// Needs GameNizEdgeVws as well as the window size. The corner outlines are filled here once and
// only read while drawing.
void Init_RExtra_DnBar() {
  const int W = Ekran.W, H = Ekran.H;
  RExtra_DnBar_HalfNizH = Of(H, 0.0846f);
  RExtra_DnBar_FirstLineY = GameNizEdgeVws + 1;
  RExtra_DnBar_LX1 = Of(W, 0.0361f);
  RExtra_DnBar_LX2 = W - RExtra_DnBar_LX1;
  RExtra_DnBar_AbsNizH = Of(H, 0.03255f);
  // Six x fractions for the left corner, then six for the right. A negative entry stands for the
  // last pixel column, W - 1, rather than a fraction.
  static const float kX[12] = {0, 0, 0.0117f, 0.0234f, 0.038f, 0.038f,
                               -1, -1, 0.9883f, 0.9765f, 0.9619f, 0.9619f};
  static const float kY[6] = {0.03255f, 0.0598f, 0.0468f, 0.0403f, 0.0364f, 0.03255f};
  for (int i = 0; i < 12; ++i) {
    RExtra_DnBar_mExPoXY[i + 1][0] = kX[i] < 0 ? W - 1 : Of(W, kX[i]);
    // The heights repeat after six points, so point 7 gets the height of point 1 and the two
    // corners stay level with each other.
    RExtra_DnBar_mExPoXY[i + 1][1] = Of(H, kY[i % 6]);
  }
  static const float kUV[6][2] = {{0, 0}, {0, 1}, {0.298f, 0.526f}, {0.612f, 0.292f}, {1, 0.15f}, {1, 0}};
  for (int i = 0; i < 6; ++i) {
    RExtra_DnBar_mExPoUV[i + 1][0] = kUV[i][0];
    RExtra_DnBar_mExPoUV[i + 1][1] = kUV[i][1];
  }
}

// Besides its own globals this writes two org2n entries, so other readers of those switches depend
// on it having run. GameNizEdgeVws must be set first.
void Init_WpnIcons() {
  const int W = Ekran.W, H = Ekran.H;
  WarM_BmbLX = Of(W, 0.5f);
  WarM_BmbLY = Of(H, 0.4506f);
  WarM_BmbLW = Of(W, 0.0195f);
  WarM_BmbLH = Of(H, 0.0105f);
  WarM_Crs1X = Of(W, 0.4747f);
  WarM_Crs1Y = Of(H, 0.4662f);
  WarM_Crs1W = Of(W, 0.0508f);
  WarM_Crs2X = Of(W, 0.4805f);
  WarM_Crs2Y = Of(H, 0.474f);
  WarM_Crs2W = Of(W, 0.0391f);
  WpnIcons_hd = Of(H, 0.006f);
  // Only entries 2 to 4 get a position; the others stay 0.
  WpnIcons_mX[2] = Of(W, 0.82f);
  WpnIcons_mX[3] = Of(W, 0.869f);
  WpnIcons_mX[4] = Of(W, 0.9178f);
  WpnIcons_W = Of(W, 0.03515f);
  WpnIcons_H = Of(H, 0.07f);
  WpnIcons_Y = GameNizEdgeVws + 3;
  WpnIcAlfW = Of(W, 0.0313f);
  WpnIcAlfH = Of(H, 0.0417f);
  WpnIcons_PatLineY = GameNizEdgeVws - 3;
  WpnIcons_PatLineH = W == 800 ? 4 : 6;
  WpnIcons_UpgrXPrib = Of(W, 0.0273f);
  WpnIcons_TxtPrib = Of(W, 0.01562f);
  // The inset is a fraction of the window's width although it is subtracted from a height, so the
  // text's y also shifts with the window's shape.
  WpnIcons_TxtY = WpnIcons_H + GameNizEdgeVws - WpnIcons_TxtPrib;
  org2n[org2::IconAruj_SnrKlvVws] = WpnIcons_W + 4;
  org2n[org2::IconAruj_Gabar] = WpnIcons_W;
  WpnIcons_TekPodW = Of(W, 0.04f);
  WpnIcons_UpgW = Of(W, 0.00683f);
  // Slot numbers paired one to one with the fractions below. Slots of WpnIcons_mUpgPY not named
  // here keep 0, and WpnIcons_Y must already be set because it is added to each mark.
  static const int kMark[7] = {0, 1, 2, 3, 4, 9, 10};
  static const float kMarkF[7] = {0.0078f, 0.026f, 0.0065f, 0.0182f, 0.0299f, 0.013f, 0.026f};
  for (int i = 0; i < 7; ++i)
    WpnIcons_mUpgPY[kMark[i]] = static_cast<int>(static_cast<float>(H) * kMarkF[i] + WpnIcons_Y);
  WpnIcons_mUpgPH[0] = Of(H, 0.013f);
  WpnIcons_mUpgPH[1] = Of(H, 0.0091f);
  WpnIcons_mUpgPH[3] = Of(H, 0.0078f);
  WpnIcons_BGromW = WpnIcons_W;
  WpnIcons_BGromH = WpnIcons_H;
  WpnIcons_BGromY = WpnIcons_H + WpnIcons_Y;
}

// Slots count from 1 to 5, with entry 0 held at 0. At W 1024 the first backing spans 20 to 84 and
// the second starts at 72, so neighbours overlap by 12 pixels, while the first 32-pixel icon
// starts at 35, near the middle of its backing.
void HSlot_InitGbr() {
  const int W = Ekran.W, H = Ekran.H;
  static const float kPod[5] = {0.0196f, 0.0704f, 0.1211f, 0.1719f, 0.2227f};
  static const float kIcon[5] = {0.0342f, 0.0851f, 0.1358f, 0.1866f, 0.2374f};
  mHSlotPodX[0] = mHSlotIconX[0] = 0;
  for (int k = 1; k <= 5; ++k) {
    mHSlotPodX[k] = Of(W, kPod[k - 1]);
    mHSlotIconX[k] = Of(W, kIcon[k - 1]);
  }
  HSlotPodY = Of(H, 0.0183f);
  HSlotIconY = Of(H, 0.0391f);
  HSlotPodW = Of(W, 0.0627f);
  HSlotPodH = Of(H, 0.0837f);
  HSlotIconW = Of(W, 0.0313f);
  HSlotIconH = Of(H, 0.0417f);
}

void _Game_Sbor::Render_GExtra1() {
  const int W = Ekran.W, H = Ekran.H;
  // In zoom look only the sight and the charge line are drawn; the bars, the tables and the 3D
  // lines are skipped for the frame.
  if (org2n[org2::Car_ZoomLook]) {
    Begin2D(0, W, 0, H);
    EkranCentr2_WarMode();
    DrawBomb_ChargeLine();
    End2D();
    return;
  }
  // The 60 is the field of view in degrees that FitHudLine's kTan30 is built on, so the two have
  // to change together.
  const double view[3] = {60, glaz1[1], glaz1[2]};
  SetVPort(view, 0, 0, W, H);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  if (AchPribSpeNaklad_Time) AchPribSpeNaklad();
  if (AchPribSpeNaklad_Time2) AchPribSpeNaklad2();
  if (ArmorHitSpeNaklad_Time) ArmorHitSpeNaklad();
  if (ArmorHitSpeNaklad_Time2) ArmorHitSpeNaklad2();

  Begin2D(0, W, 0, H);
  TexOff();
  Ekran_Medal_IconsTiming();
  RExtra_BlackUpBar1();
  RExtra_BaseBar1();
  // A value of 2 picks the animated sight, other positive values the plain square, and 0 or less
  // draws no sight.
  const int sight = org2n[org2::EkranCentrQuad];
  if (sight == 2) {
    if (org2n[org2::HeroFreeLook])
      EkranCentr2_WarMode();
    else
      EkranCentr2();
  } else if (sight > 0) {
    TexOff();
    EkranCentr1(34);
  }
  Ekran_Aruj_Icons();
  Ekran_Medal_Icons();
  DrawBomb_ChargeLine();
  if (org2n[org2::Car_BrokenMotor] == 0 && Glob_MotorTempera != 0) Draw2D_MotorTempera();
  if (Glob_OneMoreRangStarFlash) Eff2D_ProcLevelUp();
  if (org2n[org2::DrawFPS]) PrintSbor::InfoFPS1(4, menu::FPS_Y);

  // The helpers above leave their own blending, texture and colour set, so the state is put back
  // before the status bar. The same reset comes before the armour digits.
  NomBlend(0);
  TexOff();
  ColorMatF(1, 1, 1, 1);
  GameStatusBar();

  NomBlend(38);
  ColorMatF(0.6f, 0.3f, 0.2f, 0.4f);
  Print2D(static_cast<short>(Ekran.CentrX), static_cast<short>(org2n[org2::LineTBuf_Y] + 24), 1, 0,
          101, 0, static_cast<short>(GameStatHeroDigits_TBuf), 0, 0, 0);

  NomBlend(0);
  TexOff();
  if (Glob_NeedPrintDigiArmor) {
    ColorMat(255, 250, 64, 32);
    Print2D(static_cast<short>(Game_Armor_PrintX), static_cast<short>(Game_Armor_PrintY - 17), 0, 0,
            103, 0, static_cast<short>(General_Armor_TBuf), 0, 0, 0);
  }
  // The null test has to come first, as the next condition indexes the array. The text sits at the
  // mirror image of the armour digits' x.
  if (Rulo[Rulo_Player].n != nullptr && Rulo[Rulo_Player].n[3] == 2) {
    // Text buffer 0 is scratch space that DrawBomb_ChargeLine also fills, so it must be printed
    // straight after being written.
    TBufUpdate(0, 0, "g2");
    ColorMat(255, 32, 250, 240);
    Print2D(static_cast<short>(W - Game_Armor_PrintX), static_cast<short>(Game_Armor_PrintY - 17), 0,
            0, 103, 0, 0, 0, 0, 0);
  }

  Race1_PrintTablo();
  if (OBC_60sec_Interes > 0) RaceIndy_PrintTablo();
  Draw2D_KubCharge();
  if (GP_LastCvBonusColorIndex > 0 && GP_LastCvBonusZnakTime > 0) Draw2D_KubCvBonusStar();
  if (org2n[org2::Car_MouseTurn] > 0) Draw2D_MouseTurnHelp();
  End2D();

  // These come after End2D because they place themselves at a depth in front of the eye instead of
  // in window pixels.
  Draw_Scores2();
  Draw_KPH2();
}

void _Game_Sbor::RExtra_BlackUpBar1() {
  t_FintFloat &fnt2 = HudAnim.upBarAlpha, &blueCvet = HudAnim.upBarBlue;
  // Both animations are advanced before any drawing, so they keep running in frames where the
  // armour colour doesn't use the blue value.
  const float alphaDop = fnt2._Update();
  const float blue = blueCvet._Update();
  const int W = Ekran.W;
  NomBlend(0);
  TexOff();
  ColorMatF(1, 0, 0, 0);
  DrawQuad2D(0, RExtra_UpBarY, W, RExtra_UpBarH);

  NomBlend(38);
  DrawAn1::AlfGraVerti_Q2D(0, 0.8f, 0.15f, 0, RExtra_UpBar_AlfY, W, RExtra_UpBar_AlfH, 1);
  DrawAn1::AlfGraVerti_Q2D(0, alphaDop, 0.1f, 0, RExtra_UpBar_AlfYDop, RExtra_UpBar_DopM1,
                           RExtra_UpBar_AlfHDop, 1);
  DrawAn1::AlfGraVerti_Q2D(0, alphaDop, 0.1f, RExtra_UpBar_DopM2, RExtra_UpBar_AlfYDop,
                           RExtra_UpBar_DopM1, RExtra_UpBar_AlfHDop, 1);

  const float f = Count1.Get_GArmor_fPercent();
  const int broken = org2n[org2::Car_BrokenArmor];
  NomBlend(38);
  // Siren waits from 2 to 499 select the alarm colours in the branches below; values outside that
  // range select the normal ones. Broken armour has its own colour in either case.
  if (G_DefenseLowSirenWait < 2 || G_DefenseLowSirenWait > 499) {
    if (!broken) {
      if (G_DefensePerelom == 0)
        ColorMatF(0.9f, 1, blue, 1);
      else
        ColorMatF(0.9f, 1, 0.6f, 0.6f);
    } else {
      ColorMatF(0.8f, blue, 0.2f, blue);
    }
  } else if (!broken) {
    ColorMatF(0.8f, 0.4f, 0, 0);
  } else {
    ColorMatF(0.8f, blue, 0.2f, 0.3f);
  }
  Tex0(76);
  // The strip never shrinks to nothing as armour runs out: with a maximum of 512, a fraction of 0
  // gives 256 pixels and a fraction of 1 gives 768.
  int width = static_cast<int>(static_cast<float>(RExtra_UpBar_ArMaxW) * (f + 0.5f));
  const int p = RExtra_UpBar_ArWPulsT;
  // A triangular swell of up to 20 pixels: 300 adds 10, 600 adds 20, 900 adds 10 and 1200 adds 0.
  // The counter is only read here, and a value above 1200 would narrow the strip.
  if (p > 0) width += p < 601 ? p / 30 : (1200 - p) / 30;
  RExtra_UpBar_ArNowW = width;
  int x = (W - width) / 2;
  // While the shake timer runs the strip is held off centre by the chosen offset. When it has run
  // out and repeats remain, one repeat is used up and a new offset and duration are picked, which
  // show from the next draw; this frame is drawn centred.
  if (RExtra_UpBar_ArDmgXT > 0) {
    x += RExtra_UpBar_ArDmgX;
  } else if (RExtra_UpBar_ArDmgXTT > 0) {
    --RExtra_UpBar_ArDmgXTT;
    RExtra_UpBar_ArDmgXT = Rand2(100, 150);
    RExtra_UpBar_ArDmgX = Rand2(-5, 5);
  } else {
    RExtra_UpBar_ArDmgX = 0;
  }
  DrawQuad2D(x, RExtra_UpBar_ArY, width, RExtra_UpBar_ArH);
}

// Draws either the plain lower bar or RExtra_BaseBar2, then the same separator line over both.
void _Game_Sbor::RExtra_BaseBar1() {
  t_FintFloat& blueCvet = HudAnim.baseBar1Blue;
  const float blue = blueCvet._Update();
  const int W = Ekran.W, cx = Ekran.CentrX;
  if (org2n[org2::Vis_VerNizBar] == 0) {
    NomBlend(0);
    TexOff();
    ColorMatF(1, 0, 0, 0);
    DrawQuad2D(0, 0, W, GameNizEdgeVws + 1);
    NomBlend(38);
    Tex0(67);
    ColorMatF(1, 0.07f, 0.55f, blue);
    OGL::TexClamp(1);
    // The left half is the right half mirrored by a negative width, which reverses its winding.
    // Swapping the front face keeps it facing the viewer, and it must be swapped back before the
    // right half.
    glFrontFace(GL_CW);
    DrawQuad2D(cx, 0, -cx, RExtra_DnBar_HalfNizH);
    glFrontFace(GL_CCW);
    DrawQuad2D(cx, 0, cx, RExtra_DnBar_HalfNizH);
    OGL::TexClamp(0);
  } else {
    RExtra_BaseBar2();
  }
  // Both branches leave texturing and a blend mode on, which would tint the line if not reset
  // here.
  NomBlend(0);
  TexOff();
  const int y = RExtra_DnBar_FirstLineY;
  glBegin(GL_LINES);
  if (W == 800) {
    glColor3ub(144, 162, 144);
    glVertex2i(RExtra_DnBar_LX1, y);
    glColor3ub(122, 249, 122);
    glVertex2i(cx, y);
    // GL_LINES takes vertices in pairs, so the centre point is given twice to end one segment and
    // start the next. The colours blend from dim ends to a bright middle.
    glVertex2i(cx, y);
    glColor3ub(144, 162, 144);
    glVertex2i(RExtra_DnBar_LX2, y);
  } else {
    glColor3f(0.3f, 0.3f, 0.3f);
    glVertex2i(RExtra_DnBar_LX1 - 3, y);
    glColor3f(0.1f, 0.7f, 0.6f);
    glVertex2i(cx, y);
    glVertex2i(cx, y);
    glColor3f(0.3f, 0.3f, 0.3f);
    glVertex2i(RExtra_DnBar_LX2 + 3, y);
    glColor3f(0.5f, 0.5f, 0.5f);
    // Windows of other widths get a second, brighter line one pixel higher and 3 pixels shorter at
    // each end.
    glVertex2i(RExtra_DnBar_LX1, y + 1);
    glColor3f(0.2f, 0.9f, 0.8f);
    glVertex2i(cx, y + 1);
    glVertex2i(cx, y + 1);
    glColor3f(0.5f, 0.5f, 0.5f);
    glVertex2i(RExtra_DnBar_LX2, y + 1);
  }
  glEnd();
}

void _Game_Sbor::RExtra_BaseBar2() {
  t_FintFloat& blueCvet = HudAnim.baseBar2Blue;
  const float blue = blueCvet._Update();
  const int W = Ekran.W;
  NomBlend(0);
  TexOff();
  ColorMatF(1, 0, 0, 0);
  DrawQuad2D(0, 0, W, GameNizEdgeVws + 1);
  ColorMatF(1, 0, 0.2f, blue);
  DrawQuad2D(0, org2n[org2::LineTBuf_Y] - 10, W, GameNizEdgeVws);
  // The corners are drawn twice: here as a plain fill in the current colour, and at the end with a
  // texture blended over that fill. The fill relies on texturing still being off.
  RExtra_BaseBar2_ExPoly();
  NomBlend(34);
  ColorMatF(0.7f, 0.1f, 0.5f, 0.3f);
  Tex0(83);
  DrawQuad2D(0, 0, W, RExtra_DnBar_AbsNizH);
  Tex0(84);
  RExtra_BaseBar2_ExPoly();
}

void _Game_Sbor::RExtra_BaseBar2_ExPoly() {
  // Point numbers count from 1 and cover the six-point outline with four triangles. The same table
  // serves the right corner by adding 6 to each position index, while the texture index stays as
  // it is.
  static const int kTri[4][3] = {{1, 3, 2}, {1, 4, 3}, {1, 6, 4}, {6, 5, 4}};
  const int(*xy)[2] = RExtra_DnBar_mExPoXY;
  const float(*uv)[2] = RExtra_DnBar_mExPoUV;
  glBegin(GL_TRIANGLES);
  for (const auto& t : kTri)
    for (int v : t) {
      glTexCoord2f(uv[v][0], uv[v][1]);
      glVertex2i(xy[v][0], xy[v][1]);
    }
  glEnd();
  // The right corner mirrors the left, so its triangles wind the other way. The front face is
  // restored afterwards for the drawing that follows.
  glFrontFace(GL_CW);
  glBegin(GL_TRIANGLES);
  for (const auto& t : kTri)
    for (int v : t) {
      glTexCoord2f(uv[v][0], uv[v][1]);
      glVertex2i(xy[v + 6][0], xy[v + 6][1]);
    }
  glEnd();
  glFrontFace(GL_CCW);
}

void _Game_Sbor::Draw2D_MotorTempera() {
  t_FintFloat &fintA = HudAnim.heatAlpha, &fint = HudAnim.heatGreen;
  int& oldTempera = HudAnim.heatOld;
  const float a = fintA._Update();
  const float g = fint._Update();
  const int W = Ekran.W, H = Ekran.H;
  TexOff();
  NomBlend(0);
  // The backing patch shows only in a draw where the temperature is higher than at the previous
  // draw, so it flickers while the motor heats up and stays off while it cools.
  if (Glob_MotorTempera > oldTempera) {
    ColorMatF(0.9f, 0.9f, 0.15f, 0.3f);
    DrawQuad2D(Game_KPH_PrintX - 30, Game_KPH_PrintY - 10, 15, 40);
  }
  oldTempera = Glob_MotorTempera;
  NomBlend(38);
  const float w = static_cast<float>(W - Game_KPH_PrintX + 30);
  // Guards the division below when no positive breaking temperature is set.
  const float slom = Glob_MotorTemperaSlom > 0 ? static_cast<float>(Glob_MotorTemperaSlom) : 1.0f;
  // The quad keeps its full width and slides in from the right edge, the surplus falling outside
  // the window. At W 1024, w is 175, so half the breaking temperature puts its left side at 936.5.
  const float x = W - static_cast<float>(Glob_MotorTempera) / slom * w;
  const float y = static_cast<float>(Game_KPH_PrintY - 25);
  DrawAn1::AlfGraVertiClr_Q2D(0.9f, g, 0.3f, 0.2f, a, x, y, w, H - y, 1);
}

void _Game_Sbor::Draw2D_KubCharge() {
  const int state = org2n[org2::KubNakopStart];
  // With no charge running, the block is still shown while the end timer is positive, on a backing
  // that reaches 1 pixel past it on the left and 9 on the right.
  if (state < 1) {
    if (org2n[org2::KubNakopE_Time] <= 0) return;
    NomBlend(0);
    TexOff();
    ColorMatF(0.75f, 0.3f, 0.35f, 0.4f);
    DrawQuad2D(KubChargeX - 1, KubChargeY - 1, KubChargeW + 10, KubChargeH + 2);
    NomBlend(34);
    Tex0(1);
    switch (KubChargeClr) {
      case 1: ColorMatF(1, 1, 0, 0); break;
      case 2: ColorMatF(1, 1, 1, 0); break;
      case 3: ColorMatF(1, 0, 1, 0.3f); break;
      case 4: ColorMatF(1, 0, 0.3f, 1); break;
      // A colour number outside 1 to 4 leaves the current colour in place, which here is that of
      // the backing.
      default: break;
    }
  } else {
    NomBlend(34);
    Tex0(1);
    switch (KubChargeClr) {
      case 1: ColorMatF(0.9f, 1, 0, 0); break;
      case 2: ColorMatF(0.9f, 1, 1, 0); break;
      case 3: ColorMatF(0.9f, 0, 1, 0.25f); break;
      case 4: ColorMatF(0.9f, 0, 0.25f, 1); break;
      default: break;
    }
  }
  DrawQuad2D(KubChargeX, KubChargeY, KubChargeW, KubChargeH);
}

void _Game_Sbor::Draw2D_KubCvBonusStar() {
  NomBlend(0);
  Tex0(org2n[org2::Gb_CvBonusTex]);
  switch (GP_LastCvBonusColorIndex) {
    case 1: ColorMatF(1, 0.98f, 0, 0.07f); break;
    case 2: ColorMatF(1, 0.9f, 0.9f, 0); break;
    case 3: ColorMatF(1, 0.15f, 1, 0.5f); break;
    case 4: ColorMatF(1, 0.05f, 0.1f, 0.98f); break;
    default: ColorMatF(1, 1, 0, 1); break;
  }
  const int s = org2n[org2::Gb_CvBonusW];
  // The square sits flush against the right edge. It is drawn once with its texture and once more
  // without, in the same colour.
  const int x = Ekran.W - s, y = org2n[org2::Gb_CvBonusY];
  DrawQuad2D(x, y, s, s);
  TexOff();
  DrawQuad2D_(x, y, s, s, 0);
}

void _Game_Sbor::DrawBomb_ChargeLine() {
  // Nothing is drawn while the weapon is still waiting or when no charged shot is being prepared.
  if (Glob_ArujTekWait >= 1 || !Glob_HeroSpeBombFlag) return;
  const float F = Glob_ArujStartForce;
  const bool poker = MedalArPoker() != 0, m1 = MedalArM1() != 0;
  // Exactly half of the maximum already counts as above half for weapon 2.
  const bool aboveHalf = F >= Glob_ArujStartForceMax / 2;
  float L = 0;
  const char* label = nullptr;  // "%d" of trunc(L) when null and `number` set
  bool number = false;
  switch (Hero_NowAruj) {
    case 5:
      L = F * 60;
      if (poker)
        ColorMatF(1, 4 * F, 1.8f * F, 0.4f);
      else
        ColorMatF(1, 4 * F, 3 * F, 0);
      number = org2n[org2::Medal_Aruj_Bomber] != 0;
      break;
    case 2:
      // Poker is tested before M1, so it wins when both hold; EkranCentr2_WarMode gives M1
      // precedence instead.
      if (poker) {
        L = F * 60;
        ColorMatF(1, 4 * F, 0, 3 * F);
        label = aboveHalf ? "+" : "-";
      } else if (m1) {
        L = F * 40;
        ColorMatF(1, 0, 0.25f, 4 * F);
        if (aboveHalf)
          label = "+";
        else
          number = true;
      } else {
        return;
      }
      break;
    case 3:
      if (!poker) return;
      L = F * 60;
      ColorMatF(1, 0, 4 * F, F);
      if (F > Glob_ArujStartForceMax / 2)
        label = "-";
      else
        number = true;
      break;
    default:
      return;
  }
  NomBlend(34);
  Tex0(76);
  // The bar grows evenly to both sides from its resting width. For weapon 5 a force of 0.5 gives L
  // 30, so at W 1024 the bar is 60 + 19 = 79 pixels wide and starts at 512 - 39 = 473.
  const int w = static_cast<int>(L) * 2 + WarM_BmbLW;
  DrawQuad2D(WarM_BmbLX - w / 2, WarM_BmbLY, w, WarM_BmbLH);
  if (!label && !number) return;
  if (label)
    TBufUpdate(0, 0, "%s", label);
  else
    TBufUpdate(0, 0, "%d", static_cast<int>(L));
  NomBlend(0);
  TexOff();
  ColorMatF(1, 0, 0, 0);
  // Subtracting the edge height puts the label below the bar, as y grows upward.
  Print2D(static_cast<short>(WarM_BmbLX), static_cast<short>(WarM_BmbLY - GameVerhEdgeVws), 0, 0, 101,
          0, 0, 0, 0, 0);
}

// Draws in whatever texture state it is given, so the caller turns texturing off first. The square
// shows in every other blink phase.
void _Game_Sbor::EkranCentr1(int blend) {
  t_Mej& blink = HudAnim.centre1Blink;
  int& phase = HudAnim.centre1Phase;
  float r;
  if (blink.aTry(r)) phase ^= 1;
  if (!phase) return;
  NomBlend(blend);
  ColorMatF(0.5f, 0.8f, 0.8f, 0);
  DrawQuad2D(Ekran.CentrX - 4, Ekran.CentrY - 4, 8, 8);
}

void _Game_Sbor::EkranCentr2() {
  t_Mej& blink = HudAnim.centre2Blink;
  t_FintFloat& tff = HudAnim.centre2Pulse;
  int& phase = HudAnim.centre2Phase;
  float r;
  if (blink.aTry(r)) {
    phase ^= 1;
    // Each phase change restarts the pulse, so the sight appears at the same brightness every
    // time. The pulse also advances in the hidden phase.
    tff.Init(0.4f, 0.4f, 0.8f, 0.01f, 2, 15);
  }
  const float t = tff._Update();
  if (!phase) return;
  const int cx = Ekran.CentrX, cy = Ekran.CentrY;
  NomBlend(34);
  if (Hero_NowAruj == 5) {
    Tex0(65);
    ColorMatF(1, 1, 1, 1);
    DrawQuad2D(cx - 12, cy - 12, 24, 24);
  } else {
    Tex0(0);
    // Drops the nearly transparent texels of the sight. It has to be switched off again, or later
    // faint HUD elements would be cut as well.
    AlphaTest(0.05f);
    ColorMatF(t, t, 0.8f, 0.8f);
    DrawQuad2D(cx - 6, cy - 6, 12, 12);
    AlphaTestOff();
  }
}

void _Game_Sbor::EkranCentr2_WarMode() {
  // Leaving before the updates freezes the blink, the pulses and the text timer until the weapon
  // is ready.
  if (Glob_ArujTekWait >= 1) return;
  t_Mej& blink = HudAnim.warBlink;
  t_FintFloat &tff = HudAnim.warPulse, &tff2 = HudAnim.warPulse2;
  int &phase = HudAnim.warPhase, &textMs = HudAnim.warTextMs;
  float r;
  if (blink.aTry(r)) {
    phase ^= 1;
    tff.Init(0.4f, 0.4f, 0.9f, 0.005f, 2, 15);
  }
  const float t = tff._Update();
  const float t2 = tff2._Update();
  // Zoom look always shows the larger of the two sights. This has to follow the blink test, which
  // may just have flipped the phase.
  if (org2n[org2::Car_ZoomLook]) phase = 1;
  const int W = Ekran.W, cx = Ekran.CentrX, cy = Ekran.CentrY;
  if (GameStatBar_WaitOff > 0) {
    Tex0(34);
    NomBlend(38);
    DrawAn1::AlfGraVerti_Q2D(0, 0, 1, 0, cy + 8, W, 12, 1);
    DrawAn1::AlfGraVerti_Q2D(0, 1, 0.1f, 0, cy - 20, W, 12, 1);
  }
  if (org2n[org2::Car_ZoomFish] == 0) {
    NomBlend(38);
    if (phase) {
      Tex0(65);
      ColorMatF(1, t, t, 0.9f - t);
      DrawQuad2D(WarM_Crs1X, WarM_Crs1Y, WarM_Crs1W, WarM_Crs1W);
    } else {
      Tex0(66);
      ColorMatF(1, t, t, 0.9f);
      DrawQuad2D(WarM_Crs2X, WarM_Crs2Y, WarM_Crs2W, WarM_Crs2W);
    }
  }
  const bool m1 = MedalArM1() != 0;
  // M1 hides poker, so at most one of the two countdown lines is shown.
  const bool poker = !m1 && MedalArPoker() != 0;
  if (!m1 && !poker) return;
  if (m1) {
    NomBlend(34);
    TexOff();
    ColorMatF(1, t, t2, t2);
  } else {
    NomBlend(0);
    ColorMatF(1, t2, t2, t);
  }
  textMs += gFrameTime;
  // The text is rebuilt about once a second and the stored buffer is printed in between. At 16 ms
  // a frame that happens on the 63rd, at 1008 ms. Whole seconds are cut off, so 12999 shows as 12.
  if (textMs > 1000) {
    textMs = 0;
    if (m1)
      TBufUpdate(0, AlterArujMode_TBuf, "%s %d", MsgBase(206), Glob_Medal_AltArujMightAntiTime / 1000);
    else
      TBufUpdate(0, AlterArujMode_TBuf, "%s %d", MsgBase(207), Glob_Medal_AltArujBombTime / 1000);
  }
  Print2D(static_cast<short>(cx), static_cast<short>(3 * WarM_Crs2W + WarM_Crs2Y), 1, 0, 100, 0,
          static_cast<short>(AlterArujMode_TBuf), 0, 0, 0);
}

namespace {
// The 3D lines keep one size on screen at every window size: an em of this
// many pixels puts their digits a little above the status line's text
// (textured font 2, 24 px). Ink of the outline glyphs around the baseline,
// in em: the accents of capitals above, the descenders below.
const float kHudLineEmPx = 28;
const float kHudInkTop = 0.95f, kHudInkBottom = 0.25f;
// Pixels kept clear between a line's ink and the window's edge.
const float kHudLineEdgePx = 4;
// Tangent of half the 60-degree view; multiplied by a depth it gives half the height visible
// there.
const float kTan30 = 0.57735027f;

// A position in view units at the line's depth, with the glyph scale that gives the wanted pixel
// size at that depth.
struct HudLinePlace {
  float x, y, scale;
};

// Where a 3D line centred on x with its baseline at y, at depth -z of the
// HUD's 60-degree view, keeps inside the window: the place itself where it
// fits, else moved inward just far enough. A spinning line needs the circle
// its ink sweeps round the place.
HudLinePlace FitHudLine(float x, float y, float z, int buffer, bool spins) {
  // A window with no size counts as 1 by 1, so the divisions below stay defined.
  const float W = Ekran.W > 0 ? Ekran.W : 1, H = Ekran.H > 0 ? Ekran.H : 1;
  const float halfH = -z * kTan30, halfW = halfH * W / H;
  const float unitPx = 2 * halfH / H;  // view units per pixel at that depth
  const float scale = kHudLineEmPx * unitPx;
  float half = TBufWidthF(0, static_cast<short>(buffer), 0) * scale / 2;
  float top = kHudInkTop * scale, bottom = kHudInkBottom * scale;
  // The radius reaches the line's farthest ink corner. The top is used because it extends further
  // from the baseline than the bottom.
  if (spins) half = top = bottom = std::sqrt(half * half + top * top);
  const float edge = kHudLineEdgePx * unitPx;
  // A line wider than the window stays centred on it.
  const auto inside = [](float v, float lo, float hi) {
    if (lo > hi) return (lo + hi) / 2;
    return v < lo ? lo : v > hi ? hi : v;
  };
  return {inside(x, edge + half - halfW, halfW - edge - half),
          inside(y, edge + bottom - halfH, halfH - edge - top), scale};
}
}  // namespace

// The fourth float is the glyphs' scale.
void _Game_Sbor::PrintFX_Scores(float x, float y, float z, float scale, float, float) {
  glPushMatrix();
  // The line is placed straight in front of the eye, whatever the current model matrix; the push
  // and pop hand that matrix back unchanged.
  glLoadIdentity();
  glTranslatef(x, y, z);
  glScalef(scale, scale, scale);
  TexOff();
  Color_FrontPolyFont(1, 1, 0.95f, 0.6f);
  Color_SubPolyFont(1, 0.3f, 0.3f, 0.3f);
  PrintFX(0, 0, RecScores_TBuf, 1, 5);
  glPopMatrix();
}

// Sets no colours of its own: Draw_KPH2 must choose the front and side colours before calling.
void _Game_Sbor::PrintFX_KPH(float x, float y, float z, float angle, float scale) {
  glPushMatrix();
  glLoadIdentity();
  glTranslatef(x, y, z);
  // Turning after the move and before the scaling spins the line about its own centre. Angles
  // within one degree of zero are drawn straight.
  if (angle < -1 || angle > 1) glRotatef(angle, 0, 0, 1);
  glScalef(scale, scale, scale);
  TexOff();
  PrintFX(0, 0, PrintKPH_TBuf, 1, 5);
  glPopMatrix();
}

namespace {
// Shake offset of a 3D digit line: 0 still; state 1 restarts the swing and
// goes to 2; the shake ends once the swing has turned more than `turns` times.
float Quake(int& state, t_FintFloat& fnt, int turns) {
  if (state == 1) {
    // The swing restarts from 0.1 but keeps the speed already stored in the animator, so each line
    // shakes at its own pace.
    fnt.Init(0.1f, 0.1f, 1.5f, fnt.speed, 2, 15);
    state = 2;
  }
  if (state != 2) return 0;
  const float q = fnt._Update();
  // The offset of the last step is still returned; the next call finds state 0 and gives 0.
  if (fnt.count > turns) state = 0;
  return q;
}

// Off lets the digits draw over the scene without testing or writing depth. Each caller must
// switch it on again when done, because it sets both states outright and doesn't save the earlier
// ones.
void DigitsState(bool on) {
  glDepthMask(on ? GL_TRUE : GL_FALSE);
  if (on)
    glEnable(GL_DEPTH_TEST);
  else
    glDisable(GL_DEPTH_TEST);
}
}  // namespace

void _Game_Sbor::Draw_Scores2() {
  t_FintFloat& fnt = HudAnim.scoresQuake;
  const float q = Quake(Glob_QuakeScores, fnt, 3);
  DigitsState(false);
  NomBlend(0);
  // The shake only moves the line inward and nearer, and keeps it inside.
  const HudLinePlace p = FitHudLine(-8.5f, 6.0f, -11.5f, RecScores_TBuf, false);
  // The line is fitted at its resting depth and the shake is added afterwards. From the top left
  // corner, a q of 1 moves it 1 right, 1 down and 0.5 nearer, to z -11.
  PrintFX_Scores(p.x + q, p.y - q, q / 2 - 11.5f, p.scale, 0, 0);
  DigitsState(true);
}

void _Game_Sbor::Draw_KPH2() {
  t_FintFloat &fnt = HudAnim.kphQuake, &fntRot = HudAnim.kphTurn, &fntRot2 = HudAnim.kphTurn2;
  const float q = Quake(Glob_QuakeKPH, fnt, 1);
  float angle = 0;
  // Modes 1 and 2 have separate animators, and only the active one advances, so the other keeps
  // its angle.
  if (Glob_RotateKPH == 1)
    angle = fntRot._Update();
  else if (Glob_RotateKPH == 2)
    angle = fntRot2._Update();
  const bool autoGaz = spe_gazAutoPush != 0;
  float x = 7.6f, y = 6.0f, z = -11.5f;
  // Each text mode has its own place, depth and colours. Deeper modes use larger x and y because
  // more of the view is visible there, and FitHudLine evens out the text size. The auto-throttle
  // colours apply only to mode 1 and the default.
  switch (Glob_TextKPH) {
    case 1:
      x = 7.8f, y = 6.5f, z = -12.5f;
      Color_FrontPolyFont(1, autoGaz ? 0.6f : 0.5f, autoGaz ? 0.5f : 0.2f, autoGaz ? 1.0f : 0.8f);
      if (autoGaz)
        Color_SubPolyFont(1, 0.3f, 0.3f, 0.3f);
      else
        Color_SubPolyFont(1, 0.2f, 0.4f, 0.2f);
      break;
    case 2:
      x = 8.0f, y = 6.0f, z = -11.8f;
      Color_FrontPolyFont(1, 0.6f, 0.9f, 0.7f);
      Color_SubPolyFont(1, 0.3f, 0.3f, 0.3f);
      break;
    case 3:
      x = 8.7f, y = 7.0f, z = -13.5f;
      Color_FrontPolyFont(1, 1.0f, 0.9f, 0.3f);
      Color_SubPolyFont(1, 0.3f, 0.3f, 0.3f);
      break;
    default:
      Color_FrontPolyFont(1, autoGaz ? 0.2f : 0.5f, autoGaz ? 0.5f : 0.2f, autoGaz ? 1.0f : 0.8f);
      if (autoGaz)
        Color_SubPolyFont(1, 0.3f, 0.3f, 0.3f);
      else
        Color_SubPolyFont(1, 0.2f, 0.4f, 0.2f);
      break;
  }
  DigitsState(false);
  NomBlend(0);
  // Whenever a turning mode is on, room is kept for the full circle whatever the current angle, so
  // the line doesn't shift sideways as it spins. This test must match the modes handled above.
  const HudLinePlace p = FitHudLine(x, y, z, PrintKPH_TBuf, Glob_RotateKPH == 1 || Glob_RotateKPH == 2);
  // The line sits at the top right, so the shake is subtracted from both x and y to move it
  // inward.
  PrintFX_KPH(p.x - q, p.y - q, q / 2 + z, angle, p.scale);
  DigitsState(true);
}
