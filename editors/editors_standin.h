// Stand-ins for the editors' popup menus until the editors land.
#pragma once

extern int WPUM_OnWork;  // frames the editor popup menu still blocks input

struct cWinPopUpMenu {
    static void BaseStart();
    static void BaseFinish();
    static void UpdateX();
    static void ProcMsg(int id);
};
void TryAktivPopUpMenu();

// STAND-INS for the command names of the popup commands until the command
// trees land: every id answers "<?>".
const char* CharStr_KmdName_FgrCreate(int id);
const char* CharStr_KmdName_ForSelFgr(int id);
