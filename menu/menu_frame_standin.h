// STAND-INS for the menus' per-frame globals that the shell reads, until
// the menu machine and the key rebinding land.
#pragma once

extern int MenuAlterStatusBar;
extern int GlobKmd_KnoSmenFlag;
extern int GlobKmd_KnoSmenKey;
