// Menu machine: frames, hover and clicks, delayed commands, the stage
// hand-over to the game and the result frame.
#pragma once

namespace menu {
// Buttons the code addresses by index.
const short Kno_Exit = 0, Kno_RollDn = 1, Kno_Time1 = 2, Kno_Lang = 3, Kno_Control = 4,
            Kno_Options = 5, Kno_StopGame = 6, Kno_Demo = 7, Kno_Start = 8, Kno_Restart = 9,
            Kno_RecUp = 10, Kno_RecDn = 11, Kno_BackToGame = 12, Kno_Tutor0 = 13,
            Kno_Defense0 = 14, Kno_Race0 = 15, Kno_Hard0 = 16, Kno_Tutor1 = 17,
            Kno_Defense1 = 18, Kno_Race1 = 19, Kno_Hard1 = 20, Kno_LvlRand = 21, Kno_Navi = 22,
            Kno_Anti = 23, Kno_Vragi = 24, Kno_CarLeft = 25, Kno_CarMid = 26, Kno_CarRight = 27,
            Kno_LvlRestart = 28, Kno_FromFinalTable = 40, Kno_FinalTableFirst = 47,
            Kno_FinalTableLast = 57;
// org2n[499] set to this opens every line of every grid part.
const int PassToAllLevelsValue = 4747;
}  // namespace menu

struct t_MenuFrm;

namespace menu {
extern short TekFrame;
extern t_MenuFrm* TF;
extern short KursorAbove, LastKnoRise, LastAktivatKno, AktivatLogCase;
extern unsigned AktivatStart;
extern short AllSndOn;
extern short NowHint1_E, NowHint2_E;
extern short NowHint1_EngTBufGru, NowHint1_EngTBufNom, NowHint1_LocTBufGru, NowHint1_LocTBufNom;
extern short NowHint2_EngTBufGru, NowHint2_EngTBufNom, NowHint2_LocTBufGru, NowHint2_LocTBufNom;
extern short Navi_KnoOn, Anti_KnoOn, Vragi_KnoOn;
extern short TimeNeedUp;
}  // namespace menu

extern int MenuRootFrame;
extern int Menu_BlockAnyKmd_AnTime;
extern int WaitingAfterStartFrame;
extern int AfterTime_Hint1;
// Fade amounts of the two hints, in characters cut from both ends.
extern int Hint1_Hide, Hint2_Hide;
extern int MenuAlterStatusBar;
// Shows hint 1 or 2 from lines eng and loc of a text group.
void HintOn(int which, int group, int eng, int loc);
extern int Menu_Kno_Start_Waiting, Menu_Kno_Start_WaitingFlag;
extern int GameChangeStatus;
extern int GameChangeStatus_Wait;
extern int was_menu_prize;
extern int Glob_Frm3_EtapLoaded;
extern float GlobF_FadeDrumAfterEtapLoaded, GlobF_FadeDrumVictory;
extern int Menu_VictoryMuzPlaying;
extern int Menu_NeedPrintRecords;
extern int flagEtapStart;  // defined with the scene pass that reads it
extern int GameResultScreen_MayUseESC;
extern float Glob_MenuFonFdr;
extern int GP_GameResEnableInfoKno;
extern int speFlag_Use60FOV, speFlag_PoorSparks;

// Hero skill levels 0..5 and the raises allowed since the last rank-up.
extern int ski1_now, ski2_now, ski3_now, ski4_now, ski5_now, ski6_now;
extern int ski1_wasRgUp, ski2_wasRgUp, ski3_wasRgUp, ski4_wasRgUp, ski5_wasRgUp, ski6_wasRgUp;
extern int skiMotorArmor_wasRgUp;
// Skill points left to spend.
extern int skiPoints;

// Shows "org2n[i] = value" in line MenuAlterHint_TBuf of text group 0 as the
// first hint for 3100 ms; nothing for i outside 0..7500.
void SetAlterHintInMenu(int i);
// The same line with a message of the message base, as the only hint.
void MenuStatusMessage(int message);
// The same with a text of its own.
void MenuStatusText(const char* text);

namespace menu {
// Message-base numbers of the grid's status messages after a failed start.
const int MsgNoStageFiles = 228;     // the level line has no stage files
const int MsgStageNotLoaded = 229;   // the stage does not load
}  // namespace menu

// Test seam: the stage loader frame type 3 calls (ArenaStart::_LoadEtapNom
// when null).
extern int (*Menu_LoadEtapFn)(int level);
