// The end of a game: the records sequence, the name entry and the pause
// frame's extract of the records table.
#pragma once

// Records-sequence state (0 idle, 1 start, 2 waiting, 3 trying, 5 name entry),
// set to 1 by the game when the outcome may enter the records.
extern int zor1_LookRes, Glob_MayUseAchTable;
// The pause frame's extract: the player's place (0 none) and five places shown.
extern int ListRecords_PlayerPlace, ListRecords_In1, ListRecords_In2, ListRecords_In3,
    ListRecords_In4, ListRecords_In5;
// The name for a new row (zero-terminated).
extern char UserNmAchTable[64];
// Place (1..20) the result takes in the full table, 0 none.
extern int Glob_FinTablePlace;
// Result frame stage (1 outcome picture, 2 records table) and its countdown.
extern int GameResultFon_Part, Wait_AfterAchTableTry;

// One step of the records sequence; 0 when idle, else 1.
int zor1_AchFinGame(int& state);
// One step of the name entry; 1 when a name is ready in UserNmAchTable.
int UserNmAchTable_InputDone();
// Prepares the pause frame's extract around the current result.
void ListRecords_Update();
// The five places shown for a place (0 none) of the current result.
void ListRecords_SetPlaces(int place);
