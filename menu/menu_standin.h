// STAND-INS for the menu's skill settings until the menu machine lands.
#pragma once

// Hero skill levels 0..5, raised by the menu's skill commands.
extern int ski1_now, ski2_now, ski3_now, ski4_now, ski5_now, ski6_now;
// Skill raises taken at the last rank-up.
extern int ski1_wasRgUp, ski2_wasRgUp, ski3_wasRgUp, ski4_wasRgUp, ski5_wasRgUp, ski6_wasRgUp;
extern int skiMotorArmor_wasRgUp;
// Skill points left to spend.
extern int skiPoints;

// STAND-INS until the end of a game and the records entry land ("Menus III"):
// the records-list cursor that ListRecords_ReInit sets, and the result flags
// the game's outcome test sets.
extern int ListRecords_PlayerPlace, ListRecords_In1, ListRecords_In2, ListRecords_In3,
    ListRecords_In4, ListRecords_In5;
extern int Glob_MayUseAchTable, zor1_LookRes;
