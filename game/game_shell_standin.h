// STAND-INS for the game mode's services that the shell calls, until the game
// frame and the HUD land. The render members of _Game_Sbor belong to the
// scene drawing (scene/scenepass.cpp); the stand-in bodies of its game-frame
// members live in the .cpp.
#pragma once

extern int G_EtapResult;
extern int G_UchotIgnorVictory;
extern int Glob_BuksGameAfterMenu;
extern int Glob_BuksGameAfterMenu_AfterLoadEtap;
extern int GlobHero_MonolitStop;
// STAND-IN bunker state (0 closed, 1 open, 2 open and warned).
extern int G_BunkerIsOpen;
// Test seam: game-world steps run.
extern int GameStandin_UpdateKlv;

void GameToMenu_TBufUpdate();
void HSlot_InitGbr();
void Init_Box0_NearKvads();
void Init_RExtra_UpBar();
void Init_RExtra_DnBar();
void Init_WpnIcons();
void ListRecords_ReInit();
