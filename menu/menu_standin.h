// STAND-INS for the end of a game and the key rebinding until "the end of a
// game, the records entry and key rebinding" lands.
#pragma once

// The records-list cursor that ListRecords_ReInit sets, and the result flags
// the game's outcome test sets (GameResultFon_Part and Wait_AfterAchTableTry
// stand in game/ beside the level start that resets them).
extern int ListRecords_PlayerPlace, ListRecords_In1, ListRecords_In2, ListRecords_In3,
    ListRecords_In4, ListRecords_In5;
extern int Glob_MayUseAchTable, zor1_LookRes;
// STAND-IN key-grid procedures of frame types 4 and 5: the first only
// switches the hints off, the second ends the capture.
void KmdGrid_FrmUpdate();
void Set_Kmd_KnoVers();

// STAND-IN program mouse cursor until the menu drawing lands: draws nothing.
void sel_DrawKursor();
