// STAND-IN (see menu_frame_standin.h).
#include "menu/menu.h"

void KmdGrid_FrmUpdate() { menu::NowHint1_E = menu::NowHint2_E = 0; }
