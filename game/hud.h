// The HUD: its screen-proportional layout, computed once from the screen
// size, and the state its drawers keep between frames.
#pragma once
#include "foundation/anim.h"
#include "foundation/clock.h"

// Top bar, armour bar and the text places (Init_RExtra_UpBar).
extern int RExtra_UpBarY, RExtra_UpBarH, RExtra_UpBar_ArY, RExtra_UpBar_ArMaxW, RExtra_UpBar_ArH;
extern int RExtra_UpBar_ArDmgX, RExtra_UpBar_ArDmgXT, RExtra_UpBar_ArNowW;
extern int RExtra_UpBar_AlfH, RExtra_UpBar_AlfY, RExtra_UpBar_AlfHDop, RExtra_UpBar_AlfYDop;
extern int RExtra_UpBar_DopM1, RExtra_UpBar_DopM2;
extern int Game_KPH_PrintX, Game_KPH_PrintY, Game_Armor_PrintX, Game_Armor_PrintY;
extern int Game_GenTime_PrintX, Game_GenTime_PrintY, Game_GenTime_PodX, Game_GenTime_PodY;
extern int Game_GenTime_PodW, Game_GenTime_PodH, Game_GenTime_IndLineY;
extern int Game_OBC_PrintX, Game_OBC_PodX, Game_OBC_PodY, Game_OBC_PrintY1, Game_OBC_PrintY2;
extern int Game_MouseTurnLineY, Game_MouseTurnLineH, Game_MouseTurnLineKv, Game_MouseTurnLineH2,
    Game_MouseTurnLineY2;

// Bottom bar (Init_RExtra_DnBar); the corner points and texture coordinates
// are used from entry 1.
extern int RExtra_DnBar_HalfNizH, RExtra_DnBar_FirstLineY, RExtra_DnBar_LX1, RExtra_DnBar_LX2,
    RExtra_DnBar_AbsNizH;
extern int RExtra_DnBar_mExPoXY[20][2];
extern float RExtra_DnBar_mExPoUV[8][2];

// Weapon panel, charge line and free-look sight (Init_WpnIcons).
extern int WarM_BmbLX, WarM_BmbLY, WarM_BmbLW, WarM_BmbLH;
extern int WarM_Crs1X, WarM_Crs1Y, WarM_Crs1W, WarM_Crs2X, WarM_Crs2Y, WarM_Crs2W;
extern int WpnIcons_hd, WpnIcons_mX[6], WpnIcons_W, WpnIcons_H, WpnIcons_Y;
extern int WpnIcAlfW, WpnIcAlfH, WpnIcons_PatLineY, WpnIcons_PatLineH, WpnIcons_UpgrXPrib;
extern int WpnIcons_TxtPrib, WpnIcons_TxtY, WpnIcons_TekPodW, WpnIcons_UpgW;
extern int WpnIcons_mUpgPY[15], WpnIcons_mUpgPH[5];
extern int WpnIcons_BGromW, WpnIcons_BGromH, WpnIcons_BGromY;
// Capacity marks: picture of group 0 and colour.
const int GlobPr_ArujUpgrPolos_Tex = 11;
const float GlobPr_ArujUpgrPolos_R = 1, GlobPr_ArujUpgrPolos_G = 1, GlobPr_ArujUpgrPolos_B = 0.7f;

// Medal slots 1..5 (HSlot_InitGbr); entry 0 is 0.
extern int mHSlotPodX[6], mHSlotIconX[6];
extern int HSlotPodY, HSlotIconY, HSlotPodW, HSlotPodH, HSlotIconW, HSlotIconH;

void Init_RExtra_UpBar();
void Init_RExtra_DnBar();
void Init_WpnIcons();
void HSlot_InitGbr();

// Rank-up stars: the star row's running state (Eff2D_ProcLevelUp).
struct HudLevelUp {
  float alfaStars, alfaStarsUpor, starsWMej, starsWMejUpor;
  int starsGorizW, kvadW, starX, starY, starBortX, bleskWait;
};
extern HudLevelUp HudStars;

// The status line's wipe: needHide 0 showing, 1 hiding, -1 hidden; the
// characters left out at the head and at the tail.
struct HudStatusWipe {
  int needHide, hideB, hideE;
};
extern HudStatusWipe HudStatus;

// The HUD drawers' own pulses, blinks and shakes, started afresh with each
// stage (HudAnims_Reset from the level start, with the rank-up stars and the
// status line's wipe).
struct HudAnims {
  // Top and bottom bars.
  t_FintFloat upBarAlpha{0.2f, 0.2f, 0.7f, 0.015f, 2, 15}, upBarBlue{0.8f, 0.8f, 1.0f, 0.004f, 2, 15};
  t_FintFloat baseBar1Blue{0.5f, 0.5f, 0.9f, 0.003f, 2, 15}, baseBar2Blue{0.2f, 0.2f, 0.6f, 0.006f, 2, 15};
  // Engine heat.
  t_FintFloat heatAlpha{0.8f, 0.75f, 0.9f, 0.01f, 2, 15}, heatGreen{0.5f, 0.4f, 0.7f, 0.008f, 2, 15};
  int heatOld = 0;
  // Screen centre marks.
  t_Mej centre1Blink{500};
  int centre1Phase = 0;
  t_Mej centre2Blink{1000};
  t_FintFloat centre2Pulse{0.4f, 0.4f, 0.8f, 0.01f, 2, 15};
  int centre2Phase = 0;
  t_Mej warBlink{1000};
  t_FintFloat warPulse{0.4f, 0.4f, 0.9f, 0.005f, 2, 15}, warPulse2{0.1f, 0.1f, 0.9f, 0.001f, 2, 15};
  int warPhase = 0, warTextMs = 0;
  // Score and speed lines.
  t_FintFloat scoresQuake{0.1f, 0.1f, 1.5f, 0.018f, 2, 15}, kphQuake{0.1f, 0.1f, 1.5f, 0.035f, 2, 15};
  t_FintFloat kphTurn{0, 0, 360, 0.6f, 0, 15}, kphTurn2{0, 0, 360, 1.0f, 0, 15};
  // Weapon panel.
  t_FintFloat iconsPulse{0.7f, 0.65f, 0.85f, 0.008f, 2, 15}, patronRed{0.5f, 0.47f, 0.58f, 0.003f, 2, 15};
  // Mouse-turn help.
  t_FintFloat mouseAlpha{0.8f, 0.75f, 0.9f, 0.01f, 2, 15}, mouseGreen{0.5f, 0.4f, 0.7f, 0.008f, 2, 15};
  // Race board.
  t_FintFloat raceScale{2.5f, 1.25f, 4.0f, 0.008f, 2, 15}, raceColour{0.3f, 0.2f, 0.9f, 0.005f, 2, 15};
};
extern HudAnims HudAnim;
void HudAnims_Reset();

// Race times into text buffers of group 0; the pause and result texts.
void Game_TBufUpdate_RaceX(int buffer, int ms);
void Game_TBufUpdate_OBC(int buffer);
void GTMenu_TBUpdate_Energ();
void GameToMenu_TBufUpdate();
