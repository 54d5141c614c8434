// STAND-IN for the menu drawing's program cursor (see menu_standin.h).
#include "menu/menu_standin.h"

void sel_DrawKursor() {}
