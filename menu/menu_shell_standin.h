// STAND-INS for the menu machine, the level grid and the menu drawing that
// the shell calls, until those menus land.
#pragma once
#include <cstdio>
#include <string>

#include "app/ikmd.h"
#include "foundation/vec3.h"
#include "render/pix.h"

extern int GameChangeStatus;
extern int GameChangeStatus_Wait;
extern int GameResultScreen_MayUseESC;
extern int AfterTime_Hint1;
extern int MenuRootFrame;
extern int Menu_BlockAnyKmd_AnTime;
extern int Menu_NeedPrintRecords;
// Fade amounts of the two hints, in characters cut from both ends.
extern int Hint1_Hide, Hint2_Hide;

void ListRecords_Update();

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
// The current hints: shown flags and their text group and line by language.
extern short NowHint1_E, NowHint2_E;
extern short NowHint1_EngTBufGru, NowHint1_EngTBufNom, NowHint1_LocTBufGru, NowHint1_LocTBufNom;
extern short NowHint2_EngTBufGru, NowHint2_EngTBufNom, NowHint2_LocTBufGru, NowHint2_LocTBufNom;
extern short TekFrame;
}  // namespace menu

// Test seams: frames the menu set active and frames it drew.
extern int MenuStandin_LastSetFrm;
extern int MenuStandin_RenderKlv;

// STAND-IN for the records name entry until the end-of-game menus land: the
// name for a new row, and one step of its entry (1 when a name is ready).
extern char UserNmAchTable[64];
int UserNmAchTable_InputDone();
