// STAND-IN for the menu drawing (see menu_shell_standin.h).
#include "menu/menu.h"

int MenuStandin_RenderKlv = 0;

void _Menu_Sbor::Render_Menu0() { ++MenuStandin_RenderKlv; }
