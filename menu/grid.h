// Level grid of menu frame 1: four parts of twelve levels, the preview with
// its description, the option ticks and the level records files.
#pragma once
#include <string>

#include "app/ikmd.h"
#include "foundation/vec3.h"
#include "render/pix.h"

struct ByteLenta;

namespace LvlGrid {
const short LinesInGrid = 12;
const short RecordsKlv = 20;
const short RecordsInView = 5;
const short RecFiveOffsetBegin = 21;  // text line of records place 1 in group 5
// Bytes of a records file: header, options, table block, race times, filler.
const int RecFileSize = 1180;

extern short Part_TBufOffset, SLvlOld;
// Layout in pixels, origin bottom left (InitProc).
extern short X, W, LineH, MixH;
extern short PreFotoX, PreFotoY, PreFotoW, PreFotoH, PreFotoRecX, PreFotoRecY;
extern short PV_Text_X0, PV_Text_Y0, PV_Text_X1, PV_Text_X2, PV_Text_X3, PV_Text_X4;
extern short PV_Text_Y1, PV_Text_Y2, PV_Text_Y3, PV_Text_Y4;
extern short mRecX[5], mRecY[5];
// Grid state.
extern short Part, TekNiz;
extern short mLE[12], mLY[12];
extern short SelectedLine, Line, FlagLine, SelectedLineY;
extern short NomLvl, SelectedLvl;
extern short RecFiveOffset;
extern short FirstKadrosPreview;  // line 1..4 being typed, 0 all shown
extern short FlagNavigate, FlagAntiFiz, FlagVragi;
extern short LockNavigate, LockAntiFiz, LockVragi;
// Level whose table AchTab1 holds (records reader, NewRecTableMix); 0 none.
extern int AchTab1_Level;
// The app's pictures, corner colours and key commands.
extern Pix_ PreFoto;
extern std::string ArhivLvlFoto;
extern mV3 Ug00, Ug10, Ug11, Ug01;
extern IK_ ik_1, ik_2, ik_3, ik_4, ik_5, ik_6, ik_7, ik_8, ik_9, ik_10, ik_11, ik_12, ik_EtUp,
    ik_EtDn, ik_EtRand, ik_RecUp, ik_RecDn;

void InitProc();
void SetPart(int part, int force);
void pr_TuLEFlag(int openLines);
void GetSetNomLevel();
int TryLvlSelect();
// Opens the level's part and selects its line, reloading its files; the
// level, or 0 when it is outside 1..48 or its line is closed.
int SelectLevel(int level);
// 1 when line 1..12 of part 0..3 is open by the part's switch.
int LineOpen(int part, int line);
// "lvl/e<n>", the folder of stage n's files.
std::string StageFolderName(int n);
// 1 when the level (1..48) has its stage folder, so START may offer it.
int LevelHasStage(int level);
// The level the grid selects after a result of `played`: the next line of
// its part (12 wraps to 1) when that line is open and has a stage, else
// `played` itself; 0 when `played` is outside 1..48.
int LevelAfterResult(int played);
void StartLvlPreview(int level);
std::string FotoLvlFileName(int n);
std::string AboutLvlFileName(int n);
std::string RecordsLvlFileName(int n);
// 1 when path is a records file whose rows pass their check.
int RecordsFilePasses(const std::string& path);
// Writes a records file from the stage options, AchTab1 and the race times,
// through a temporary file renamed over the old one; 1, or 0 (logged) with
// the old file left whole.
int FileRecTableMix_Wrt(const std::string& fileName);
// Reads a level's records file into a fresh tape. A file missing, empty or
// failing its check whose backup "_bak" passes: options and rows from the
// backup (logged), and the level start writes the file anew. Else missing:
// made-up rows; a table whose check total fails: made-up rows (logged),
// options kept.
void FileRecTableMix_Read(int level);
// The options and records of one tape (the reader's core; 1 when the table held).
int RecTableMix_FromLenta(ByteLenta& tape);
void NewRecTableMix();
// When AchTab1 was read for another level, re-reads the live level's table
// block (from the backup as the reader does; made-up rows when neither
// reads); the options stay.
void AchTab1_ForLiveLevel();
// Loads a text file into group 5 only when the file names group 5; a
// failed load re-creates the group's 41 lines (logged). 1 loaded.
int LoadGroup5File(const std::string& path);
void UpdateGalochKno();
void Start_RecUpDn_Kno();
void SdvigInRecordsView(int step);
int LineLoopY();
void UpdateUgs();
void Draw1();
void Draw1_Galochki();
void TextInfo1();
void PreFotoNameLevel();
void PreFotoNameLevel_InTableRec();
int KmdToLine();
int GetNomLevel();
// Test seam: characters of the description line being typed still hidden.
int TextInfo1_HideBukv();
}  // namespace LvlGrid

// Options last read from a records file, and 1 when that file was missing.
extern int Preview_NaviOn, Preview_NaviLock, Preview_AntiOn, Preview_AntiLock, Preview_VragiOn,
    Preview_VragiLock;
extern int Glob_EmptyRecTableFile;
