// STAND-INS (see menu_frame_standin.h).
#include "menu/menu.h"

int GlobKmd_KnoSmenFlag = 0;
int GlobKmd_KnoSmenKey = 0;

void KmdGrid_FrmUpdate() { menu::NowHint1_E = menu::NowHint2_E = 0; }
void Set_Kmd_KnoVers() { GlobKmd_KnoSmenFlag = 0; }
