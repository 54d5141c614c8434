// STAND-INS for the game mode's services that the shell calls, until the game
// frame lands. Render_GSet1 and
// Render_GMain belong to the scene drawing but share the bundle; the stand-in
// bodies of the game-frame members of _Game_Sbor live in the .cpp.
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
