// STAND-INS for the menus' services and globals that the shell calls, until
// the menus land.
#pragma once
#include <cstdio>
#include <string>

#include "app/ikmd.h"
#include "foundation/vec3.h"
#include "render/pix.h"

struct _Menu_Sbor {
  static void DestroyMenu0();
  static int Frms_LoadSbor(const char* list);
  static int Knopki_LoadSbor(const char* list);
  static void InitLoad_Titul0Tex();
  static void PriemKmd();
  static void Render_Menu0();
  static void SetAktivFrm(int frame);
  static void Update0();
};

// 1 when the binary cache was read whole; the stand-in never has one.
int _MenuLoadBinBlock(const char* path);
// STAND-IN: writes nothing.
void _MenuSaveBinBlock(const char* path);

extern int GameChangeStatus;
extern int GameChangeStatus_Wait;
extern int GameResultScreen_MayUseESC;
extern int AfterTime_Hint1;
extern int MenuRootFrame;
extern int Menu_BlockAnyKmd_AnTime;
extern int Menu_NeedPrintRecords;

void Init_Gb_Frm0_();
void Pult22_Init();
void KmdGrid_Init();
void ListRecords_Update();
void TitulPoster_Init();

namespace LvlGrid {
std::string FotoLvlFileName(int level);
void InitProc();
extern Pix_ PreFoto;
extern std::string ArhivLvlFoto;
extern short SelectedLvl;
extern mV3 Ug00, Ug10, Ug11, Ug01;
extern IK_ ik_1, ik_2, ik_3, ik_4, ik_5, ik_6, ik_7, ik_8, ik_9, ik_10, ik_11, ik_12, ik_EtUp,
    ik_EtDn, ik_EtRand, ik_RecUp, ik_RecDn;
}  // namespace LvlGrid

namespace menu {
// STAND-IN: loads nothing, logs that it is a stand-in and answers 1.
int General_InitMenu();
extern Pix_ imgFonFrm2;  // the pause frame's background picture
extern Pix_ imgFonFrm1, imgExit, imgFonGameOver_Table, imgFonGameOver, imgFonTitul0;
extern IK_ ik_Esc, ik_Aktivat, ik_F1, ik_Alter;
extern short FPS_Y;
extern short NowHint1_E, NowHint2_E;
extern short TekFrame;
}  // namespace menu

// Test seams: frames the menu set active and frames it drew.
extern int MenuStandin_LastSetFrm;
extern int MenuStandin_RenderKlv;

// STAND-IN records table until the menus' records table lands: plain
// insertion, made-up rows, plain text lines and an unprotected file block
// (rows 19..0, then the sum of the scores).
struct ByteLenta;
struct typeTableRec {
  char Name[16];  // 15 characters padded with blanks, zero at the end
  int Scores;
  int Time;   // ms
  int Extra;
  int Day, Month, Year;
  typeTableRec();
  void NewInfo(const char* name, int score, int time, int extra);
};
struct objTableRec {
  typeTableRec mRow[20];
  objTableRec();
  void MakeFakeAll();
  void ListMoveDown(int i);
  // Place 1..20 of the new result, 0 when it does not enter.
  int TryAddNewResult(char* name, int score, int time, int extra);
  void UpdateTBufs_RecTable(int group, int firstLine, int withExtra);
  // 0 for a null file, else 1 (write errors are the caller's to check).
  int AddTableToFile(std::FILE* file);
  // 1 when the stored total matches the scores read.
  int ReadTableFromLenta(ByteLenta& tape);
};
extern objTableRec AchTab1, AchTab_Pauz, AchZelTemp, AchZelPole1;

// STAND-IN for the records name entry until the end-of-game menus land: the
// name for a new row, and one step of its entry (1 when a name is ready).
extern char UserNmAchTable[64];
int UserNmAchTable_InputDone();
