// STAND-INS (see menu_frame_standin.h): the globals only.
#include "menu/menu.h"

int GlobKmd_KnoSmenFlag = 0;
int GlobKmd_KnoSmenKey = 0;
