// Stand-in: the menus are not built yet; these keep the frame loop's calls
// in place and do nothing.
#include "menu/menu.h"

int MenuAlterStatusBar = 0;
int GlobKmd_KnoSmenFlag = 0;
int GlobKmd_KnoSmenKey = 0;

namespace menu {
void TimeCountProc() {}
void ik_InitProc() {}
}  // namespace menu
