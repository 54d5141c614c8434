// STAND-INS for the menus (see menu_shell_standin.h): no frames, buttons or
// grid yet; the list loaders only check that their list opens.
#include <cstdio>

#include "foundation/helpers.h"
#include "foundation/log.h"
#include "menu/menu.h"

int GameChangeStatus = 0;
int GameChangeStatus_Wait = 0;
int GameResultScreen_MayUseESC = 0;
int AfterTime_Hint1 = 0;
int MenuRootFrame = 1;
int Menu_BlockAnyKmd_AnTime = 0;
int Menu_NeedPrintRecords = 0;
int MenuStandin_LastSetFrm = -1;
int MenuStandin_RenderKlv = 0;

namespace {
int ListOpens(const char* what, const char* list) {
  std::FILE* f = std::fopen(list, "rb");
  if (f == nullptr) {
    LogInfo("\n%s.. %s: cannot open %s\n", MixDateCh(0, 0, 1), what, list);
    return 0;
  }
  std::fclose(f);
  LogInfo("\n%s.. %s(%s): stand-in, list not parsed\n", MixDateCh(0, 0, 1), what, list);
  return 1;
}
}  // namespace

int _MenuLoadBinBlock(const char*) { return 0; }
void _MenuSaveBinBlock(const char*) {}

int _Menu_Sbor::Frms_LoadSbor(const char* list) { return ListOpens("_Menu_Sbor::Frms_LoadSbor", list); }
int _Menu_Sbor::Knopki_LoadSbor(const char* list) {
  return ListOpens("_Menu_Sbor::Knopki_LoadSbor", list);
}
void _Menu_Sbor::DestroyMenu0() {}
void _Menu_Sbor::InitLoad_Titul0Tex() {}
void _Menu_Sbor::PriemKmd() {}
void _Menu_Sbor::Render_Menu0() { ++MenuStandin_RenderKlv; }
void _Menu_Sbor::SetAktivFrm(int frame) {
  MenuStandin_LastSetFrm = frame;
  menu::TekFrame = static_cast<short>(frame);
}
void _Menu_Sbor::Update0() {}

void Init_Gb_Frm0_() {}
void Pult22_Init() {}
void KmdGrid_Init() {}
void ListRecords_Update() {}
void TitulPoster_Init() {}

namespace LvlGrid {
std::string FotoLvlFileName(int level) { return "menu/grid/foto" + std::to_string(level) + ".u"; }
void InitProc() {}
short SelectedLvl = 0;
}  // namespace LvlGrid

namespace menu {
int General_InitMenu() {
  LogInfo("\n%s.. menu::General_InitMenu: stand-in, no menu pictures loaded\n", MixDateCh(0, 0, 1));
  return 1;
}
short FPS_Y = 740;
short NowHint1_E = 0, NowHint2_E = 0;
short TekFrame = 0;
}  // namespace menu

objTableRec::objTableRec() {
  for (typeTableRec& r : mRow) {
    r.Scores = 0;
    r.Name[0] = 0;
  }
}
