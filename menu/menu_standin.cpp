// STAND-IN for the results drawing (see menu_standin.h).
#include "menu/menu_standin.h"

#include "menu/menu.h"

void _Menu_Sbor::PrintScoresTable1() {}
void _Menu_Sbor::PrintScoresTableAll() {}
void _Menu_Sbor::sel_FrmFon_GameResult() {}
