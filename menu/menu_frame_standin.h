// Stand-ins for the menus' per-frame services until the menus land.
#pragma once

namespace menu {
void TimeCountProc();
void ik_InitProc();
}  // namespace menu

extern int MenuAlterStatusBar;
extern int GlobKmd_KnoSmenFlag;
extern int GlobKmd_KnoSmenKey;
