// STAND-INS for the menu machine, the level grid and the menu drawing (see
// menu_shell_standin.h): no machine, grid or drawing yet.
#include "menu/menu.h"

int GameChangeStatus = 0;
int GameChangeStatus_Wait = 0;
int GameResultScreen_MayUseESC = 0;
int AfterTime_Hint1 = 0;
int MenuRootFrame = 1;
int Menu_BlockAnyKmd_AnTime = 0;
int Menu_NeedPrintRecords = 0;
int Hint1_Hide = 0, Hint2_Hide = 0;
int MenuStandin_LastSetFrm = -1;
int MenuStandin_RenderKlv = 0;

void _Menu_Sbor::PriemKmd() {}
void _Menu_Sbor::Render_Menu0() { ++MenuStandin_RenderKlv; }
void _Menu_Sbor::SetAktivFrm(int frame) {
  MenuStandin_LastSetFrm = frame;
  menu::TekFrame = static_cast<short>(frame);
}
void _Menu_Sbor::Update0() {}

void ListRecords_Update() {}

namespace LvlGrid {
std::string FotoLvlFileName(int level) { return "menu/grid/foto" + std::to_string(level) + ".u"; }
void InitProc() {}
short SelectedLvl = 0;
}  // namespace LvlGrid

namespace menu {
short NowHint1_E = 0, NowHint2_E = 0;
short NowHint1_EngTBufGru = 0, NowHint1_EngTBufNom = 0, NowHint1_LocTBufGru = 0,
      NowHint1_LocTBufNom = 0;
short NowHint2_EngTBufGru = 0, NowHint2_EngTBufNom = 0, NowHint2_LocTBufGru = 0,
      NowHint2_LocTBufNom = 0;
short TekFrame = 0;
}  // namespace menu
