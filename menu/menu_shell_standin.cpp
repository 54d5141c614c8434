// STAND-INS for the menus (see menu_shell_standin.h): no frames, buttons or
// grid yet; the list loaders only check that their list opens.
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

typeTableRec::typeTableRec() : Scores(0), Time(0), Extra(0), Day(16), Month(1), Year(2005) {
  std::memset(Name, ' ', 15);
  Name[15] = 0;
}

void typeTableRec::NewInfo(const char* name, int score, int time, int extra) {
  std::memset(Name, ' ', 15);
  Name[15] = 0;
  const size_t n = std::strlen(name);
  std::memcpy(Name, name, n < 15 ? n : 15);
  Scores = score;
  Time = time < 1000 ? 1000 : time;
  Extra = extra;
}

objTableRec::objTableRec() {}

void objTableRec::MakeFakeAll() {
  for (int i = 0; i < 20; ++i) mRow[i].NewInfo("ZZZZZ", 240 - 10 * i, 1680000, 0);
}

void objTableRec::ListMoveDown(int i) {
  for (int j = 18; j >= i && j >= 0; --j) mRow[j + 1] = mRow[j];
}

int objTableRec::TryAddNewResult(char* name, int score, int time, int extra) {
  if (score <= 0) return 0;
  for (int i = 0; i < 20; ++i) {
    const typeTableRec& r = mRow[i];
    if (r.Scores < score || (r.Scores == score && r.Time > time)) {
      ListMoveDown(i);
      mRow[i].NewInfo(name, score, time, extra);
      return i + 1;
    }
  }
  for (int i = 0; i < 20; ++i) {
    const typeTableRec& r = mRow[i];
    if (r.Scores == score && (r.Extra < extra || r.Time >= time)) {
      ListMoveDown(i);
      mRow[i].NewInfo(name, score, time, extra);
      return i + 1;
    }
  }
  return 0;
}

void objTableRec::UpdateTBufs_RecTable(int group, int firstLine, int withExtra) {
  for (int i = 0; i < 20; ++i) {
    const typeTableRec& r = mRow[i];
    const int s = r.Time / 1000;
    if (withExtra == 1)
      TBufUpdate(group, firstLine + i, "%2d  %s  %02d.%02d.%03d  %5d  (%03d)  %2d:%02ds", i + 1,
                 r.Name, r.Day, r.Month, r.Year % 1000, r.Scores, r.Extra, s / 60, s % 60);
    else
      TBufUpdate(group, firstLine + i, "%2d  %s  %02d.%02d.%03d  %5d  %2d:%02ds", i + 1, r.Name,
                 r.Day, r.Month, r.Year % 1000, r.Scores, s / 60, s % 60);
  }
}

int objTableRec::AddTableToFile(std::FILE* file) {
  if (file == nullptr) return 0;
  unsigned sum = 0;
  for (int i = 19; i >= 0; --i) {
    const typeTableRec& r = mRow[i];
    std::fwrite(r.Name, 1, 15, file);
    IntWrite(r.Scores, file);
    IntWrite(r.Time, file);
    IntWrite(r.Extra, file);
    IntWrite(r.Day, file);
    IntWrite(r.Month, file);
    IntWrite(r.Year, file);
    sum += unsigned(r.Scores);
  }
  UIntWrite(sum, file);
  return 1;
}

int objTableRec::ReadTableFromLenta(ByteLenta& tape) {
  unsigned sum = 0;
  for (int i = 19; i >= 0; --i) {
    typeTableRec& r = mRow[i];
    for (int k = 0; k < 15; ++k) r.Name[k] = static_cast<char>(tape.ByteRead(1));
    r.Name[15] = 0;
    r.Scores = tape.IntRead(1);
    r.Time = tape.IntRead(1);
    r.Extra = tape.IntRead(1);
    r.Day = tape.IntRead(1);
    r.Month = tape.IntRead(1);
    r.Year = tape.IntRead(1);
    sum += unsigned(r.Scores);
  }
  return tape.UIntRead(1) == sum ? 1 : 0;
}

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
