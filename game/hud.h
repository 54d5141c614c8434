// The HUD: its screen-proportional layout, computed once from the screen
// size, and the state its drawers keep between frames.
#pragma once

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

// Race times into text buffers of group 0; the pause and result texts.
void Game_TBufUpdate_RaceX(int buffer, int ms);
void Game_TBufUpdate_OBC(int buffer);
void GTMenu_TBUpdate_Energ();
void GameToMenu_TBufUpdate();
