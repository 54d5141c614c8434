// STAND-INS for the game mode's services that the shell calls, until the game
// frame lands. The render members of _Game_Sbor belong to the scene drawing
// (scene/scenepass.cpp); the stand-in bodies of its game-frame members live in
// the .cpp.
#pragma once

extern int G_EtapResult;
extern int G_UchotIgnorVictory;
extern int Glob_BuksGameAfterMenu;
extern int Glob_BuksGameAfterMenu_AfterLoadEtap;
extern int GlobHero_MonolitStop;
// Test seam: game-world steps run.
extern int GameStandin_UpdateKlv;

void Init_Box0_NearKvads();
void ListRecords_ReInit();
