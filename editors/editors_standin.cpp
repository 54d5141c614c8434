// Stand-in: the editors' popup menus are not built yet.
#include "editors/editors.h"

int WPUM_OnWork = 0;
void cWinPopUpMenu::BaseStart() {}
void cWinPopUpMenu::BaseFinish() {}
void cWinPopUpMenu::UpdateX() {}
void cWinPopUpMenu::ProcMsg(int) {}
void TryAktivPopUpMenu() {}
const char* CharStr_KmdName_FgrCreate(int) { return "<?>"; }
const char* CharStr_KmdName_ForSelFgr(int) { return "<?>"; }
