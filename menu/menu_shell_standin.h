// STAND-INS for the menus' services and globals that the shell calls, until
// the menus land.
#pragma once
#include <string>

#include "render/pix.h"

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
}  // namespace LvlGrid

namespace menu {
// STAND-IN: loads nothing, logs that it is a stand-in and answers 1.
int General_InitMenu();
extern Pix_ imgFonFrm2;  // the pause frame's background picture
extern short FPS_Y;
extern short NowHint1_E, NowHint2_E;
extern short TekFrame;
}  // namespace menu

// Test seams: frames the menu set active and frames it drew.
extern int MenuStandin_LastSetFrm;
extern int MenuStandin_RenderKlv;
