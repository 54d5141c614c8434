// STAND-INS for the end of a game and the key rebinding until "the end of a
// game, the records entry and key rebinding" lands.
#pragma once

// Result frame stage (1 outcome picture, 2 records table), its countdown,
// and the outcome's right to a records row.
extern int GameResultFon_Part, Wait_AfterAchTableTry, Glob_MayUseAchTable, zor1_LookRes;
// STAND-IN key-grid procedures of frame types 4 and 5: the first only
// switches the hints off, the second ends the capture.
void KmdGrid_FrmUpdate();
void Set_Kmd_KnoVers();
