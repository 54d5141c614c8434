// Stand-in: the editors' popup menus are not built yet.
#include "editors/editors.h"

int WPUM_OnWork = 0;
void cWinPopUpMenu::BaseStart() {}
void cWinPopUpMenu::BaseFinish() {}
void cWinPopUpMenu::UpdateX() {}
void cWinPopUpMenu::ProcMsg(int) {}
void TryAktivPopUpMenu() {}
// Stand-in: the arrangement of an admin decoration's links does nothing yet.
void TryRadialAdmin1(t_Fgr*, int) {}
