// STAND-INS for the menu machine, the level grid, the menu drawing and the
// records name entry (see menu_shell_standin.h).
#include <cstdio>
#include <cstring>

#include "app/textinput.h"
#include "foundation/bytelenta.h"
#include "foundation/files.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "menu/menu.h"
#include "render/tbuf.h"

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
std::string FotoLvlFileName(int level) { return "menu/grid/foto_" + std::to_string(level) + ".tga"; }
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

// STAND-IN name entry (see menu_shell_standin.h).
char UserNmAchTable[64] = {0};

int UserNmAchTable_InputDone() {
  if (GLob_InputNameActive == 2) {
    GLob_InputNameActive = 3;
    return 0;
  }
  if (GLob_InputNameActive != 50 && GLob_InputNameActive != 100) return 0;
  std::memset(UserNmAchTable, 0, sizeof UserNmAchTable);
  const int finished = GLob_InputNameActive == 50;
  GLob_InputNameActive = 0;
  const size_t n = nsUniIS::_String.size();
  if (finished && n >= 2 && n <= 15)
    std::memcpy(UserNmAchTable, nsUniIS::_String.data(), n);
  else
    std::memcpy(UserNmAchTable, "xet", 3);
  return 1;
}
