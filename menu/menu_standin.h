// STAND-INS for the end of a game and the key rebinding until "the end of a
// game, the records entry and key rebinding" lands.
#pragma once

// The outcome's right to look at the results (GameResultFon_Part,
// Wait_AfterAchTableTry and Glob_MayUseAchTable stand in game/ beside it).
extern int zor1_LookRes;
// STAND-IN key-grid procedures of frame types 4 and 5: the first only
// switches the hints off, the second ends the capture.
void KmdGrid_FrmUpdate();
void Set_Kmd_KnoVers();
