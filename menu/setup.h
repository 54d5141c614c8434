// Menu start-up: key commands, the one-time set-up, the title picture, the
// play-time counter and the screen layouts, all fixed at start from Ekran.
#pragma once

#include "app/ikmd.h"
#include "render/panel.h"
#include "render/pix.h"

namespace menu {
// Menu key commands and pictures (app globals).
extern IK_ ik_Esc, ik_Aktivat, ik_F1, ik_Alter;
extern Pix_ imgFonFrm1;  // level frame background, pixels only
extern Pix_ imgFonFrm2;  // pause frame background, pixels only
extern Pix_ imgFonGameOver_Table;  // final-table background, pixels only
extern Pix_ imgExit;               // exit mark, with its texture
extern Pix_ imgFonGameOver;
extern Pix_ imgFonTitul0;  // title picture, until the first grid part opens

extern int AktivatInterv;  // click-to-command delay, ms: ik_Aktivat's interval - 25

extern unsigned StartTimeInitMenu;  // sysTime of the set-up
extern short TimeChas, TimeMinut;   // play time since then

// Places set by General_InitMenu (pixels).
extern int imgExit_W, imgExit_H;
extern short HintBarH;
extern short FPS_X, FPS_Y;
extern short G1_X, G2_X, G3_X, G1_Y, G2_Y, G3_Y, GxW, GxH;
extern short G1_LockX, G2_LockX, G3_LockX, G1_LockY, G2_LockY, G3_LockY, Gx_LockW, Gx_LockH;

// The four menu commands and AktivatInterv.
void ik_InitProc();
// Once: jingle and menu sources, places, text group 3, the four pictures.
// 1 on success and on every later call; 0 at the first failure (logged).
int General_InitMenu();
// Every 5 s: minutes (mod 60) and hours since the set-up.
void TimeCountProc();
}  // namespace menu

// Poster rectangles and the final records table (pixels).
extern int TitulPoster0X, TitulPoster0Y, TitulPoster0W, TitulPoster0H;
extern int TitulSkyPoster0X, TitulSkyPoster0Y, TitulSkyPoster0W, TitulSkyPoster0H;
extern int TitulPoster1X, TitulPoster1Y, TitulPoster1W, TitulPoster1H;
extern int TitulPoster8X, TitulPoster8Y, TitulPoster8W, TitulPoster8H;
extern int FinTableRecX, FinTableRecY, FinTableRecLineH;
// Key-command grid places.
extern int KmdGrd_TtlX, KmdGrd_TtlX2, KmdGrd_TtlX2_WVers;
extern int KmdGrd_FonX, KmdGrd_FonY, KmdGrd_FonW, KmdGrd_FonH;

void TitulPoster_Init();
// The key grid panel and the small panel beside it (app globals).
extern t_LinesPole1 KmdGrid, Pult22;
void KmdGrid_Init();
void Pult22_Init();
// Title-frame decoration into org2n 801..835.
void Init_Gb_Frm0_();
