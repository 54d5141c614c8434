// STAND-INS for the menu drawing and the end of a game that the shell calls,
// until those menus land.
#pragma once

// STAND-IN: refreshes the records list of the paused stage.
void ListRecords_Update();

// Test seam: frames the menu drew.
extern int MenuStandin_RenderKlv;

// STAND-IN for the records name entry until the end-of-game menus land: the
// name for a new row, and one step of its entry (1 when a name is ready).
extern char UserNmAchTable[64];
int UserNmAchTable_InputDone();
