// STAND-INS for the end of a game and the key rebinding (see menu_standin.h).
#include "app/textinput.h"
#include "game/game.h"
#include "menu/menu.h"

int ListRecords_PlayerPlace = 0, ListRecords_In1 = 1, ListRecords_In2 = 2, ListRecords_In3 = 3,
    ListRecords_In4 = 19, ListRecords_In5 = 20;
int Glob_MayUseAchTable = 0, zor1_LookRes = 0;

// STAND-IN: the outcome never enters the records; the picture stays 1580 ms.
void _Menu_Sbor::ProcessAchInfo() {
  GLob_InputNameActive = 0;
  Wait_AfterAchTableTry = 1580;
}
void _Menu_Sbor::InitLoad_GameResultTex() {}
void _Menu_Sbor::Delete_GameResultTex() {}

void KmdGrid_FrmUpdate() { menu::NowHint1_E = menu::NowHint2_E = 0; }
void Set_Kmd_KnoVers() { GlobKmd_KnoSmenFlag = 0; }

void sel_DrawKursor() {}
