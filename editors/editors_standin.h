// STAND-INS for commands of later editor work, until it lands: the
// selected-figure commands with their names, and the land editor's commands.
#pragma once

// Stand-in: the selected-figure commands 260..309; does nothing.
void partWPUM_ProcMsgForSelFgr(unsigned id);
// Stand-in: the selected-figure command names; every id answers "<?>".
const char* CharStr_KmdName_ForSelFgr(int id);
// Stand-in: the land editor's commands 156..209; does nothing and answers 1
// (the ticks are refreshed).
int EditLands_ProcMsg(int id);
