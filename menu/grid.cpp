// Level grid: parts and lines, previews with their letter-by-letter
// description, the option ticks and the level records files.
#include "menu/grid.h"

#include <GL/gl.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "app/globals.h"
#include "foundation/anim.h"
#include "foundation/box.h"
#include "foundation/bytelenta.h"
#include "foundation/clock.h"
#include "foundation/files.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "menu/menu.h"
#include "render/blend.h"
#include "render/draw.h"
#include "render/material.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "sound/sound.h"
#include "world/world.h"

#include "app/keys.h"

int Preview_NaviOn = 0, Preview_NaviLock = 0, Preview_AntiOn = 0, Preview_AntiLock = 0,
    Preview_VragiOn = 0, Preview_VragiLock = 0;
int Glob_EmptyRecTableFile = 0;

namespace LvlGrid {

// SLvlOld is the level whose preview was started last; -1 matches no level, so the next successful
// TryLvlSelect loads the files again.
short Part_TBufOffset = 1, SLvlOld = -1;
// The layout stays 0 until InitProc; GetSetNomLevel and GetNomLevel test LineH because they divide
// by it.
short X = 0, W = 0, LineH = 0, MixH = 0;
short PreFotoX = 0, PreFotoY = 0, PreFotoW = 0, PreFotoH = 0, PreFotoRecX = 0, PreFotoRecY = 0;
short PV_Text_X0 = 0, PV_Text_Y0 = 0, PV_Text_X1 = 0, PV_Text_X2 = 0, PV_Text_X3 = 0,
      PV_Text_X4 = 0;
short PV_Text_Y1 = 0, PV_Text_Y2 = 0, PV_Text_Y3 = 0, PV_Text_Y4 = 0;
short mRecX[5] = {0}, mRecY[5] = {0};
short Part = 0, TekNiz = 0;
short mLE[12] = {0}, mLY[12] = {0};
short SelectedLine = 0, Line = 0, FlagLine = 0, SelectedLineY = 0;
short NomLvl = 0, SelectedLvl = 0;
short RecFiveOffset = RecFiveOffsetBegin;
short FirstKadrosPreview = 0;
short FlagNavigate = 0, FlagAntiFiz = 0, FlagVragi = 0;
short LockNavigate = 0, LockAntiFiz = 0, LockVragi = 0;
int AchTab1_Level = 0;

namespace {

const int kHeader1 = 1;
const unsigned kHeader2 = 987676;
const int kFiller = 123;
const int kFillerKlv = 50;
const int kGroup = menu::TBufGruForSelLevel;  // 5
const int kGroupLast = 40;

// It is 0 at the start of a line too: together with FirstKadrosPreview == k, TextInfo1 takes that
// as the sign to measure line k.
int HideBukv = 0;  // characters of the line being typed still hidden

short Tr(double v) { return static_cast<short>(static_cast<int>(v)); }

int Eng() { return org2n[org2::EngText] != 0 ? 1 : 0; }

// Null while there is no button array or when the index is outside it; callers skip such a button.
t_MenuKno* Kno(int i) {
  if (menu::pKnopki == nullptr || i < 0 || i > menu::pKnopki_Last) return nullptr;
  return &menu::pKnopki[i];
}

void KnoShow(int i, int on) {
  if (t_MenuKno* k = Kno(i)) k->n[tMK::E] = k->n[tMK::RenderE] = on;
}

// The group number a text file names on its second line; -1 when unreadable.
int TextFileGroup(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  if (!in || !StreamReadLine(in, line)) return -1;
  int group = -1;
  in >> group;
  // A failed extraction can leave 0 in group, so the stream state, not the number, decides between
  // a group and -1.
  return in ? group : -1;
}

void PrintRecordRows() { AchTab1.UpdateTBufs_RecTable(kGroup, RecFiveOffsetBegin, 0); }

// The switches holding each part's number of open lines.
const short kLastLine[4] = {org2::MenuLvlSbor1_LastLine, org2::MenuLvlSbor2_LastLine,
                            org2::MenuLvlSbor3_LastLine, org2::MenuLvlSbor4_LastLine};

// Open lines of a part: 1..12; a count outside that opens all twelve.
int OpenLines(int n) { return (n < 1 || n > 12) ? 12 : n; }

// The layout of one part, with the tab buttons 17..20 stacked below tab 17.
void LayoutPart(int part) {
  // Y grows upward, so stacking downward means subtracting. The grid hangs directly under the
  // chosen part's tab, and the tabs after it go on below the grid with a gap of one line. Tab 17
  // is the fixed anchor. With y17 = 600, tab heights 30, LineH 25 and MixH 300, part 1 gives y[1]
  // = 570, TekNiz = 270, y[2] = 270 - 25 - 30 = 215 and y[3] = 185.
  t_MenuKno* t[4] = {Kno(menu::Kno_Tutor1), Kno(menu::Kno_Defense1), Kno(menu::Kno_Race1),
                     Kno(menu::Kno_Hard1)};
  int y17 = 0, h[4] = {0, 0, 0, 0};
  if (t[0] != nullptr) y17 = t[0]->n[tMK::Y];
  for (int i = 0; i < 4; ++i)
    if (t[i] != nullptr) h[i] = t[i]->n[tMK::H];
  int y[4] = {y17, 0, 0, 0};
  switch (part) {
    case 1:
      y[1] = y[0] - h[1];
      TekNiz = static_cast<short>(y[1] - MixH);
      y[2] = TekNiz - LineH - h[2];
      y[3] = y[2] - h[3];
      break;
    case 2:
      y[1] = y[0] - h[1];
      y[2] = y[1] - h[2];
      TekNiz = static_cast<short>(y[2] - MixH);
      y[3] = TekNiz - LineH - h[3];
      break;
    case 3:
      y[1] = y[0] - h[1];
      y[2] = y[1] - h[2];
      y[3] = y[2] - h[3];
      TekNiz = static_cast<short>(y[3] - MixH);
      break;
    default:
      TekNiz = static_cast<short>(y[0] - MixH);
      y[1] = TekNiz - LineH - h[1];
      y[2] = y[1] - h[2];
      y[3] = y[2] - h[3];
      break;
  }
  for (int i = 1; i < 4; ++i)
    if (t[i] != nullptr) t[i]->n[tMK::Y] = y[i];
  pr_TuLEFlag(org2n[kLastLine[part]]);
}

}  // namespace

int TextInfo1_HideBukv() { return HideBukv; }

std::string FotoLvlFileName(int n) { return "menu/grid/foto_" + std::to_string(n) + ".tga"; }
std::string AboutLvlFileName(int n) { return "menu/grid/about_" + std::to_string(n) + ".txt"; }
std::string RecordsLvlFileName(int n) { return "menu/grid/r_" + std::to_string(n); }

// Runs once, so Ekran must already hold the screen size; a later call changes nothing.
void InitProc() {
  static int done = 0;
  if (done) return;
  done = 1;
  ArhivLvlFoto = "0";
  gr_TBuf_Create(kGroup, kGroupLast);
  RecFiveOffset = RecFiveOffsetBegin;
  const double ws = Ekran.W, hs = Ekran.H;
  X = Tr(0.0283 * ws);
  W = Tr(0.2549 * ws);
  LineH = Tr(0.0328 * hs);
  // Built from the already truncated LineH so that twelve lines fill the grid exactly: at height
  // 1080 LineH is 35 and MixH 420, not 425.
  MixH = static_cast<short>(LineH * 12);
  PreFotoX = Tr(0.3138 * ws);
  PreFotoY = Tr(0.5184 * hs);
  PreFotoW = Tr(0.2845 * ws);
  PreFotoH = Tr(0.245 * hs);
  PreFotoRecX = Tr(0.026 * ws);
  PreFotoRecY = Tr(0.713 * hs);
  PV_Text_X0 = Tr(0.475 * ws);
  PV_Text_Y0 = Tr(0.495 * hs);
  PV_Text_X1 = Tr(0.321 * ws);
  PV_Text_X2 = Tr(0.322 * ws);
  PV_Text_X3 = Tr(0.323 * ws);
  PV_Text_X4 = Tr(0.324 * ws);
  PV_Text_Y1 = Tr(0.4474 * hs);
  PV_Text_Y2 = Tr(0.4214 * hs);
  PV_Text_Y3 = Tr(0.3953 * hs);
  PV_Text_Y4 = Tr(0.3693 * hs);
  static const double kRecY[5] = {0.3067, 0.27, 0.2333, 0.1983, 0.1617};
  for (int i = 0; i < 5; ++i) {
    mRecX[i] = Tr(0.325 * ws);
    mRecY[i] = Tr(kRecY[i] * hs);
  }
  LoadTBufGru("menu/grid/text-buf-gru04.txt", 1);
  Ug00 = mV3(0.7f, 0.7f, 0.7f);
  Ug10 = mV3(0.8f, 0.8f, 0.8f);
  Ug11 = mV3(0.9f, 0.9f, 0.9f);
  Ug01 = mV3(1.0f, 1.0f, 1.0f);
  IK_* keys[17] = {&ik_1,  &ik_2,  &ik_3,    &ik_4,    &ik_5,      &ik_6,     &ik_7,    &ik_8,    &ik_9,
                   &ik_10, &ik_11, &ik_12, &ik_EtUp, &ik_EtDn, &ik_EtRand, &ik_RecUp, &ik_RecDn};
  static const char* const kNames[5] = {"et_up", "et_dn", "et_rand", "rec_up", "rec_dn"};
  for (int i = 0; i < 17; ++i) {
    char name[40];
    if (i < 12)
      std::snprintf(name, sizeof name, "menu/grid/%02d.txt", i + 1);
    else
      std::snprintf(name, sizeof name, "menu/grid/%s.txt", kNames[i - 12]);
    keys[i]->LoadFromTxt(name);
  }
}

std::string StageFolderName(int n) { return "lvl/e" + std::to_string(n); }

int LevelHasStage(int level) {
  return level >= 1 && level <= 48 && std::filesystem::is_directory(StageFolderName(level)) ? 1
                                                                                           : 0;
}

int LineOpen(int part, int line) {
  if (part < 0 || part > 3 || line < 1 || line > 12) return 0;
  return line <= OpenLines(org2n[kLastLine[part]]) ? 1 : 0;
}

void pr_TuLEFlag(int openLines) {
  const int n = OpenLines(openLines);
  for (int i = 0; i < 12; ++i) mLE[i] = i < n ? 1 : 0;
}

// Shows the four tabs, stacks them around the grid, sets the text offset and line heights, then
// clears the line selection. SelectedLvl and SLvlOld are kept, so the preview of the last level
// stays until another line is picked.
void SetPart(int part, int force) {
  static int previous = -1;
  if (force == 0 && part == previous) return;
  for (int i = menu::Kno_Tutor1; i <= menu::Kno_Hard1; ++i)
    if (t_MenuKno* k = Kno(i)) k->n[tMK::E] = 1;
  Part = static_cast<short>(part >= 1 && part <= 3 ? part : 0);
  LayoutPart(Part);
  previous = Part;
  for (int i = menu::Kno_Defense1; i <= menu::Kno_Hard1; ++i)
    if (t_MenuKno* k = Kno(i)) k->UpdateTitulCoord();
  Part_TBufOffset = static_cast<short>(Part * 24 + 1);
  for (int i = 0; i < 12; ++i) mLY[i] = static_cast<short>(TekNiz + MixH - LineH / 2 - i * LineH);
  Line = NomLvl = SelectedLine = FlagLine = 0;
}

// Turns the mouse height into a line: with the grid's top at 570 and LineH 25, gMY 500 gives 70 /
// 25 + 1 = 3. A mouse outside the grid can give a number outside 1..12, which TryLvlSelect turns
// down.
void GetSetNomLevel() {
  if (LineH <= 0) return;
  SelectedLine = static_cast<short>((TekNiz + MixH - gMY) / LineH + 1);
  TryLvlSelect();
}

// The same arithmetic without touching the selection; the result is checked neither against the
// part's range nor against closed lines.
int GetNomLevel() {
  if (LineH <= 0) return 0;
  return Part * 12 + (TekNiz + MixH - gMY) / LineH + 1;
}

int TryLvlSelect() {
  Line = SelectedLine;
  // The bounds come before mLE[Line - 1], which would otherwise be read outside the array. On
  // refusal SelectedLvl and its preview stay, while clearing FlagLine takes the highlight away.
  if (Line < 1 || Line > 12 || mLE[Line - 1] <= 0) {
    FlagLine = 0;
    return 0;
  }
  FlagLine = 1;
  NomLvl = SelectedLvl = static_cast<short>(Part * 12 + SelectedLine);
  SelectedLineY = static_cast<short>(LineH * (12 - SelectedLine) + TekNiz);
  // Picking the shown level again must not reload its files and restart the typing.
  if (SelectedLvl != SLvlOld) {
    SLvlOld = SelectedLvl;
    StartLvlPreview(SelectedLvl);
  }
  return SelectedLvl;
}

int SelectLevel(int level) {
  if (level < 1 || level > 48) return 0;
  const int part = (level - 1) / 12, line = (level - 1) % 12 + 1;
  if (!LineOpen(part, line)) return 0;
  SetPart(part, 1);
  SelectedLine = static_cast<short>(line);
  SLvlOld = -1;
  return TryLvlSelect();
}

int LevelAfterResult(int played) {
  if (played < 1 || played > 48) return 0;
  const int part = (played - 1) / 12, line = (played - 1) % 12 + 1;
  const int nextLine = line >= 12 ? 1 : line + 1;
  const int next = part * 12 + nextLine;
  return LineOpen(part, nextLine) && LevelHasStage(next) ? next : played;
}

int LoadGroup5File(const std::string& path) {
  const int group = TextFileGroup(path);
  if (group < 0) return 0;  // missing: the old text stays
  if (group != kGroup) {
    LogInfo("\n LvlGrid: \"%s\" names text group %d, not %d; not loaded\n", path.c_str(), group,
            kGroup);
    return 0;
  }
  if (LoadTBufGru(path, 0)) return 1;
  LogInfo("\n LvlGrid: \"%s\" could not be read; its text group is made anew\n", path.c_str());
  gr_TBuf_Create(kGroup, kGroupLast);
  return 0;
}

void StartLvlPreview(int level) {
  if (PreFoto.LoadImg(FotoLvlFileName(level), ArhivLvlFoto)) StartFotoLevelPix_ReInit(&PreFoto);
  // A level without a description shows none, not the last one's.
  for (int line = 1; line <= 8; ++line) TBufUpdate(kGroup, line, "%s", "");
  LoadGroup5File(AboutLvlFileName(level));
  FirstKadrosPreview = 1;
  HideBukv = 0;
  FileRecTableMix_Read(level);
  UpdateGalochKno();
  Start_RecUpDn_Kno();
  KnoShow(menu::Kno_Start, 0);
  Menu_Kno_Start_WaitingFlag = 1;
  Menu_NeedPrintRecords = 1;
}

void NewRecTableMix() {
  AchTab1.MakeFakeAll();
  PrintRecordRows();
  FlagNavigate = LockNavigate = FlagAntiFiz = LockAntiFiz = FlagVragi = LockVragi = 0;
  Preview_NaviOn = Preview_NaviLock = Preview_AntiOn = Preview_AntiLock = Preview_VragiOn =
      Preview_VragiLock = 0;
}

int RecTableMix_FromLenta(ByteLenta& tape) {
  tape.pos = 0;
  // Reads over the two header numbers; their values are not used. With the six options they make
  // the 32 bytes that RowsPass and AchTab1_ForLiveLevel jump over to reach the table.
  tape.IntRead(1);
  tape.UIntRead(1);
  int v[6];
  for (int& x : v) x = tape.IntRead(1);
  // The options are stored before the table is read, so they hold even when its check fails and 0
  // is returned.
  FlagNavigate = static_cast<short>(v[0]);
  LockNavigate = static_cast<short>(v[1]);
  FlagAntiFiz = static_cast<short>(v[2]);
  LockAntiFiz = static_cast<short>(v[3]);
  FlagVragi = static_cast<short>(v[4]);
  LockVragi = static_cast<short>(v[5]);
  Preview_NaviOn = v[0];
  Preview_NaviLock = v[1];
  Preview_AntiOn = v[2];
  Preview_AntiLock = v[3];
  Preview_VragiOn = v[4];
  Preview_VragiLock = v[5];
  return AchTab1.ReadTableFromLenta(tape);
}

namespace {
// 1 when the tape holds a records file whose rows pass their check.
int RowsPass(ByteLenta& tape) {
  // A table of its own, so that testing a file does not overwrite the rows in AchTab1. The
  // position goes back to 0 for the reader that follows.
  objTableRec probe;
  tape.pos = 32;
  const int ok = tape.size > 32 && probe.ReadTableFromLenta(tape);
  tape.pos = 0;
  return ok;
}

// The level's records file into a fresh tape; 0 when it is missing or empty.
// A file that is missing, empty or fails its check gives way to its backup
// "_bak" when that passes (logged); fromBak then says so.
int SearchRead(ByteLenta& tape, int level, int& fromBak) {
  const std::string path = RecordsLvlFileName(level);
  fromBak = 0;
  const int got = GetByteLenta(tape, path, "", "", 0);
  if (got && RowsPass(tape)) return 1;
  ByteLenta bak;
  if (GetByteLenta(bak, path + "_bak", "", "", 0) && RowsPass(bak)) {
    LogInfo("\n LvlGrid: \"%s\" is %s; the rows come from its backup \"%s_bak\"\n",
            path.c_str(), got ? "damaged" : "missing or empty", path.c_str());
    tape = bak;
    fromBak = 1;
    return 1;
  }
  // No backup passed: a damaged file still returns 1 here, so the caller can use its options and
  // replace its rows; 0 means nothing was read.
  return got;
}
}  // namespace

int RecordsFilePasses(const std::string& path) {
  ByteLenta tape;
  return GetByteLenta(tape, path, "", "", 0) && RowsPass(tape);
}

void FileRecTableMix_Read(int level) {
  ByteLenta tape;
  AchTab1_Level = level;
  int fromBak = 0;
  if (!SearchRead(tape, level, fromBak)) {
    NewRecTableMix();
    Glob_EmptyRecTableFile = 1;
    return;
  }
  // Rows from the backup: the level start writes the file anew with them.
  Glob_EmptyRecTableFile = fromBak;
  if (!RecTableMix_FromLenta(tape)) {
    LogInfo("\n LvlGrid: records of level %d fail their check; made-up rows shown\n", level);
    AchTab1.MakeFakeAll();
  }
  PrintRecordRows();
}

void AchTab1_ForLiveLevel() {
  const int live = ArenV[1].LevelNom;
  if (live == AchTab1_Level) return;
  // Set before reading, so a level without readable records is not read from disk again at the
  // next call.
  AchTab1_Level = live;
  ByteLenta tape;
  int fromBak = 0;
  if (!SearchRead(tape, live, fromBak)) {
    AchTab1.MakeFakeAll();
    return;
  }
  // Past two header numbers and six options, 8 * 4 = 32 bytes, straight to the table.
  tape.pos = 32;
  if (!AchTab1.ReadTableFromLenta(tape)) {
    LogInfo("\n LvlGrid: records of level %d fail their check; made-up rows kept\n", live);
    AchTab1.MakeFakeAll();
  }
}

int FileRecTableMix_Wrt(const std::string& fileName) {
  // FileReplace logs a failure; the old file stays.
  return FileReplace(fileName, [](std::FILE* f) {
    int bytes = IntWrite(kHeader1, f);
    bytes += UIntWrite(kHeader2, f);
    const int opt[6] = {Arena_NaviOn, Arena_NaviLock, Arena_AntiOn,
                        Arena_AntiLock, Arena_VragiOn, Arena_VragiLock};
    for (int v : opt) bytes += IntWrite(v, f);
    AchTab1.AddTableToFile(f);
    const int times[11] = {Glob_Race1_LastLap, Glob_Race1_BestLap, Glob_Race1_GenTimeLast,
                           Glob_Race1_GenTimeBest, RaceOne_Q1Time,  RaceOne_Q2Time,
                           RaceOne_Q3Time,     Indy500_TimeBest,   Indy500_TimeBestBonus,
                           Indy500_QTime,      Indy500_QTimeMega};
    for (int v : times) bytes += IntWrite(v, f);
    for (int i = 0; i < kFillerKlv; ++i) bytes += IntWrite(kFiller, f);
    // Flushing first brings delayed write errors to light before the new file replaces the old
    // one. The table's bytes are not in the sum, so the sum is held against the size less the
    // table block: 2 + 6 + 11 + 50 = 69 numbers of four bytes make 276. The file position must
    // show the full 1180.
    return std::fflush(f) == 0 && std::ftell(f) == RecFileSize &&
           bytes == RecFileSize - objTableRec::BlockSize;
  });
}

void UpdateGalochKno() {
  // All three are hidden first, so a button shown for the previous level goes away when its option
  // is now locked. A locked option has no button, but Draw1_Galochki still draws its tick.
  KnoShow(menu::Kno_Navi, 0);
  KnoShow(menu::Kno_Anti, 0);
  KnoShow(menu::Kno_Vragi, 0);
  menu::Navi_KnoOn = FlagNavigate != 0 ? 1 : 0;
  menu::Anti_KnoOn = FlagAntiFiz != 0 ? 1 : 0;
  menu::Vragi_KnoOn = FlagVragi != 0 ? 1 : 0;
  if (LockNavigate == 0) KnoShow(menu::Kno_Navi, 1);
  if (LockAntiFiz == 0) KnoShow(menu::Kno_Anti, 1);
  if (LockVragi == 0) KnoShow(menu::Kno_Vragi, 1);
}

void Start_RecUpDn_Kno() {
  RecFiveOffset = RecFiveOffsetBegin;
  KnoShow(menu::Kno_RecUp, 1);
  KnoShow(menu::Kno_RecDn, 1);
}

void SdvigInRecordsView(int step) {
  if (SelectedLvl <= 0) return;
  int v = RecFiveOffset + step;
  Trambuem(RecFiveOffsetBegin, v, RecFiveOffsetBegin + RecordsKlv - RecordsInView);
  RecFiveOffset = static_cast<short>(v);
}

// Moves a highlight up and down the open lines while none is selected, one step after more than
// 105 ms, and returns the line's middle. With four open lines it reaches index 4, which is closed:
// -100 hides the highlight for that step, the direction turns, and the next step lands on index 3.
int LineLoopY() {
  static int prib = 1, now = 0;
  static unsigned oldT = 0;
  if (gMilli - oldT > 105) {
    oldT = gMilli;
    now += prib;
    if (now > 11) {
      now = 11;
      prib = -1;
    } else if (now < 0) {
      now = 0;
      prib = 1;
    }
  }
  if (mLE[now] > 0) return mLY[now];
  if (prib > 0) prib = -1;
  return -100;
}

int KmdToLine() {
  if (ik_RecUp.TryKmd(1)) SdvigInRecordsView(-1);
  if (ik_RecDn.TryKmd(1)) SdvigInRecordsView(1);
  IK_* lines[12] = {&ik_1, &ik_2, &ik_3, &ik_4, &ik_5, &ik_6, &ik_7, &ik_8, &ik_9, &ik_10, &ik_11, &ik_12};
  for (int i = 0; i < 12; ++i)
    if (lines[i]->TryKmd(1)) {
      SelectedLine = static_cast<short>(i + 1);
      return TryLvlSelect();
    }
  if (ik_EtUp.TryKmd(1)) {
    // Up and Down wrap at the ends and also work from 0, which SetPart leaves: Up gives 12, Down
    // gives 1. SelectedLine moves even onto a closed line, where TryLvlSelect returns 0, so
    // repeated presses get past the closed ones.
    SelectedLine = static_cast<short>(SelectedLine - 1 < 1 ? 12 : SelectedLine - 1);
    return TryLvlSelect();
  }
  if (ik_EtDn.TryKmd(1)) {
    SelectedLine = static_cast<short>(SelectedLine + 1 > 12 ? 1 : SelectedLine + 1);
    return TryLvlSelect();
  }
  if (ik_EtRand.TryKmd(1)) {
    SelectedLine = static_cast<short>(Rand2(1, 12));
    return TryLvlSelect();
  }
  return 0;
}

// ---- Drawing ----

void UpdateUgs() {
  static t_FintFloat v(0.2f, 0.2f, 0.3f, 0.003f, 2, 15);
  const float x = v._Update();
  Ug00 = mV3(x, x + 0.025f, x + 0.02f);
  Ug10 = mV3(x, x + 0.025f, x + 0.025f);
  Ug11 = mV3(x + 0.9f, x + 0.1f, x);
  Ug01 = mV3(x, x + 0.2f, x + 0.1f);
}

namespace {
// The mask keeps the result in a byte, wrapping rather than stopping at 255: base 190 with
// lastShort 40 gives 270 & 255 = 14.
int WaveGreen(int base) { return (base + 2 * shLineWave[0].lastShort) & 255; }
}  // namespace

void Draw1() {
  NomBlend(19);
  ColorMatF(0.15f, 1, 1, 1);
  UpdateUgs();
  DrawAn1::GradiQuad2D(Ug00, Ug10, Ug11, Ug01, X, TekNiz, W, MixH, 1);
  NomBlend(0);
  ColorMat(220, 95, 118, 124);
  DrawQuad2D_(X, TekNiz, W, MixH, 0);
  if (FlagLine > 0) {
    ColorMat(180, 70, 86, 96);
    DrawQuad2D(X, SelectedLineY, W, LineH);
  } else {
    const int y = LineLoopY();
    if (y != -100) {
      NomBlend(34);
      ColorMat(100, 250, static_cast<unsigned char>(WaveGreen(190)), 155);
      DrawQuad2D(X, static_cast<float>(y - LineH / 2 + 2), W, static_cast<float>(LineH - 4));
      NomBlend(0);
    }
  }
  glEnable(GL_SCISSOR_TEST);
  // OpenGL reports an error for a negative scissor size, hence the 0. The box keeps long names
  // inside the grid.
  glScissor(X, TekNiz, W > 0 ? W : 0, MixH > 0 ? MixH : 0);
  // t moves on for closed lines too, or the names after them would slip. Part 1, third line: 25 +
  // 4 = 29 in English, the same as 2 * 15 - 1 for level 15 in PreFotoNameLevel.
  int t = Part_TBufOffset + (Eng() ? 0 : 1);
  for (int i = 0; i < 12; ++i, t += 2) {
    if (!mLE[i]) continue;
    // A dark copy one pixel to the right and below lies under the light text as its shadow.
    ColorMatF(1, 0.2f, 0.2f, 0.4f);
    Print2D(static_cast<short>(X + 5), static_cast<short>(mLY[i] - 1), 0, 1, 101,
            menu::TBufGruForLevelNames, static_cast<short>(t), 0, 0, 0);
    ColorMatF(1, 0.95f, 0.85f, 0.6f);
    Print2D(static_cast<short>(X + 4), mLY[i], 0, 1, 101, menu::TBufGruForLevelNames,
            static_cast<short>(t), 0, 0, 0);
  }
  glDisable(GL_SCISSOR_TEST);
  if (SelectedLvl > 0) {
    NomBlend(0);
    PreFotoNameLevel();
    TextInfo1();
    if (Menu_NeedPrintRecords)
      for (int i = 0; i < 5; ++i)
        Print2D(mRecX[i], mRecY[i], 0, 0, 101, kGroup, static_cast<short>(RecFiveOffset + i), 0, 0,
                1);
    Draw1_Galochki();
    ColorMatF(1, 1, 1, 1);
  } else {
    NomBlend(34);
    ColorMat(205, 240, static_cast<unsigned char>(WaveGreen(190)), 125);
    const int l = Eng() ? 21 : 22;
    Print2D(PV_Text_X1, PV_Text_Y1, 0, 0, 101, kGroup, static_cast<short>(l), 0, 0, 0);
    Print2D(PV_Text_X2, PV_Text_Y2, 0, 0, 101, kGroup, static_cast<short>(l + 2), 0, 0, 0);
    Print2D(PV_Text_X3, PV_Text_Y3, 0, 0, 101, kGroup, static_cast<short>(l + 4), 0, 0, 0);
  }
}

void Draw1_Galochki() {
  ColorMatF(1, 1, 1, 1);
  NomBlend(38);
  Tex_KombiCase(1, 0, 8, -1, 0);
  // Ticks come from the buttons' state, locks from the Lock values, so a locked option can show
  // both.
  const short on[3] = {menu::Navi_KnoOn, menu::Anti_KnoOn, menu::Vragi_KnoOn};
  const short gx[3] = {menu::G1_X, menu::G2_X, menu::G3_X}, gy[3] = {menu::G1_Y, menu::G2_Y, menu::G3_Y};
  for (int i = 0; i < 3; ++i)
    if (on[i]) DrawQuad2DTC(gx[i], gy[i], menu::GxW, menu::GxH, 0);
  ColorMatF(1, 1, 0.9f, 0.9f);
  NomBlend(34);
  Tex_KombiCase(1, 0, 7, -1, 0);
  const short lock[3] = {LockNavigate, LockAntiFiz, LockVragi};
  const short lx[3] = {menu::G1_LockX, menu::G2_LockX, menu::G3_LockX},
              ly[3] = {menu::G1_LockY, menu::G2_LockY, menu::G3_LockY};
  for (int i = 0; i < 3; ++i)
    if (lock[i]) DrawQuad2DTC(lx[i], ly[i], menu::Gx_LockW, menu::Gx_LockH, 0);
  Tex_KombiCase(0, -1, 0, -1, 0);
}

namespace {
void PreviewQuad(int x, int y) {
  for (unsigned u = 1; u <= 3; ++u) Tex_UnitSet(u, -1, 0);
  Tex_UnitSet(0, -1, 0);
  glEnable(GL_TEXTURE_2D);
  StartFotoLevelPix.Bind();
  ColorMatF(1, 1, 1, 1);
  // Text printed before leaves its place on the model-view matrix.
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  const float v = 0.734f;  // the 188 preview rows of the 256 x 256 texture
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2i(x, y);
  glTexCoord2f(1, 0);
  glVertex2i(x + PreFotoW, y);
  glTexCoord2f(1, v);
  glVertex2i(x + PreFotoW, y + PreFotoH);
  glTexCoord2f(0, v);
  glVertex2i(x, y + PreFotoH);
  glEnd();
  Tex_KombiCase(0, -1, 0, -1, 0);
}
}  // namespace

void PreFotoNameLevel() {
  PreviewQuad(PreFotoX, PreFotoY);
  const int line = Eng() ? 2 * SelectedLvl - 1 : 2 * SelectedLvl;
  ColorMat(255, 187, 200, 215);
  PrintSbor::NameLevel001(PV_Text_X0, PV_Text_Y0, menu::TBufGruForLevelNames,
                          static_cast<short>(line));
  ColorMat(184, 180, 220, 245);
}

void PreFotoNameLevel_InTableRec() { PreviewQuad(PreFotoRecX, PreFotoRecY); }

// Types the four description lines one after another. While line k is being typed the return ends
// the call, so later lines stay unseen; the lines before it, and all four once FirstKadrosPreview
// is 0, are printed whole and without the sound.
void TextInfo1() {
  static t_Mej mj(20);
  ColorMat(152, 180, 220, 245);
  const int base = Eng() ? 1 : 2;
  const short xs[4] = {PV_Text_X1, PV_Text_X2, PV_Text_X3, PV_Text_X4};
  const short ys[4] = {PV_Text_Y1, PV_Text_Y2, PV_Text_Y3, PV_Text_Y4};
  float pitch = 0.9f, gain = 0.7f;
  for (int k = 1; k <= 4; ++k) {
    const short line = static_cast<short>(base + 2 * (k - 1));
    if (FirstKadrosPreview == k) {
      if (HideBukv == 0) {
        int len = 0;
        if (gr_TBuf[kGroup] != nullptr && line <= gr_TBuf_Last[kGroup])
          len = gr_TBuf[kGroup][line].Stat[orgT_TBuf_::n_Bukv];
        // Hides all but the first character. An empty or one-character line gives -1 or 0 and is
        // finished at once.
        HideBukv = len - 1;
        ZSrc_Pitch(ZSrcHero[0], pitch);
        ZSrc_Gain(ZSrcHero[0], gain);
      } else {
        float r = 0;
        if (mj.aTry(r)) HideBukv -= static_cast<int>(r * static_cast<float>(5 - k));
      }
      if (HideBukv <= 0) {
        HideBukv = 0;
        FirstKadrosPreview = static_cast<short>(k + 1);
      }
      Print2D(xs[k - 1], ys[k - 1], 0, 0, 100, kGroup, line, 0, static_cast<short>(HideBukv), 0);
      if (menu::AllSndOn) Zvu_PlayPro1(1, ZSrcHero[0]);
      if (k < 4 || FirstKadrosPreview <= 4) return;
    } else {
      Print2D(xs[k - 1], ys[k - 1], 0, 0, 100, kGroup, line, 0, 0, 0);
    }
    pitch -= 0.1f;
    gain -= 0.1f;
  }
  if (FirstKadrosPreview > 4) FirstKadrosPreview = 0;
}

}  // namespace LvlGrid

// ---- Level start: the option ticks against the stage's values ----

int ArenaStart::ProverSetGalochki() {
  const std::string file = LvlGrid::RecordsLvlFileName(ArenV[1].LevelNom);
  // The file was missing, or its rows came from the backup, so it is written whole here. AchTab1
  // may hold another level's table, which is why the live level's rows are fetched before the
  // write.
  if (Glob_EmptyRecTableFile) {
    Glob_EmptyRecTableFile = 0;
    LvlGrid::AchTab1_ForLiveLevel();
    LvlGrid::FileRecTableMix_Wrt(file);
  }
  Arena_vars& a = ArenV[1];
  const int stage[6] = {Arena_NaviOn, Arena_NaviLock, Arena_AntiOn,
                        Arena_AntiLock, Arena_VragiOn, Arena_VragiLock};
  int* preview[6] = {&Preview_NaviOn, &Preview_NaviLock, &Preview_AntiOn,
                     &Preview_AntiLock, &Preview_VragiOn, &Preview_VragiLock};
  bool same = true;
  // The ticks were chosen against the options in the records file. If those still equal the
  // stage's, the menu's choice goes into ArenV[1] for the unlocked options, and a locked one keeps
  // its value. Otherwise the file's options are out of date, and the stage's values replace
  // preview, buttons, flags and locks.
  for (int i = 0; i < 6; ++i) same = same && *preview[i] == stage[i];
  if (same) {
    if (LvlGrid::LockNavigate == 0) a.NaviOn = menu::Navi_KnoOn;
    if (LvlGrid::LockAntiFiz == 0) a.AntiOn = menu::Anti_KnoOn;
    if (LvlGrid::LockVragi == 0) a.VragiOn = menu::Vragi_KnoOn;
    return 1;
  }
  for (int i = 0; i < 6; ++i) *preview[i] = stage[i];
  a.NaviOn = Arena_NaviOn;
  a.NaviLock = Arena_NaviLock;
  a.AntiOn = Arena_AntiOn;
  a.AntiLock = Arena_AntiLock;
  a.VragiOn = Arena_VragiOn;
  a.VragiLock = Arena_VragiLock;
  menu::Navi_KnoOn = static_cast<short>(Arena_NaviOn);
  menu::Anti_KnoOn = static_cast<short>(Arena_AntiOn);
  menu::Vragi_KnoOn = static_cast<short>(Arena_VragiOn);
  LvlGrid::FlagNavigate = static_cast<short>(Arena_NaviOn);
  LvlGrid::FlagAntiFiz = static_cast<short>(Arena_AntiOn);
  LvlGrid::FlagVragi = static_cast<short>(Arena_VragiOn);
  LvlGrid::LockNavigate = static_cast<short>(Arena_NaviLock);
  LvlGrid::LockAntiFiz = static_cast<short>(Arena_AntiLock);
  LvlGrid::LockVragi = static_cast<short>(Arena_VragiLock);
  // The options go into the file after a copy of it replaced the backup: a
  // file that fails its check never takes the place of a backup that passes.
  // A missing file gets them with its table when it is first written whole.
  std::error_code missing;
  // The error_code form does not throw on a disk error; such an error counts as a missing file.
  if (!std::filesystem::exists(file, missing)) return 1;
  if (!LvlGrid::RecordsFilePasses(file) && LvlGrid::RecordsFilePasses(file + "_bak"))
    LogInfo("\n LvlGrid: \"%s\" fails its check; the options are not written over its backup\n",
            file.c_str());
  else if (!ArenaStart::WriteGalochki(file))
    LogInfo("\n LvlGrid: the options of level %d could not be written to \"%s\"\n", a.LevelNom,
            file.c_str());
  return 1;
}
