// Stand-ins for the game mode's services until the game mode lands.
#pragma once

extern int Glob_HeroSpeBombFlag;
extern int Glob_ArujTekWait;
void HeroSlots_Prover();

// STAND-INS of the game mode's stage-start state that the level start resets,
// until Game mode I (hero slots, weapons, counters, status queue: the first
// block) and Game mode II (game frame and results: the second block) land.
// Game mode I:
void ZigZag_Reset();
void ResetStatusBarSystem();
void Hero_SbrosArujOnStartLevel();
void HeroSlots_ClearAll();
extern int HeroSlots_NowMaxKlv, LastArena_KlvMedalSlotUp, MayTakeMedalExtraSlotToNextEtap;
extern int Glob_CaptainRang, Glob_Captain_ReservSkilPoints;
extern int Vznos_Nakop, Vznos_NeedNakop, Vznos_SumPred, Vznos_LastColor, Vznos_Target,
    Vznos_HalfPrib;
extern int Need_BurningGrom, GlobPriv_NeedNewGromBall;
// Test seam: stand-in level-start resets run (each adds 1).
extern int GameStandin_ResetKlv;

// Game mode II:
// 1 when the world is not updated: outside game mode.
int StopUpdateWorld();
void spe_2008g_resetOnStartEtap();
void ResetOnNewLevel_Uchot();
void Reset_org2n_SpeFlags();
void SetZeroStatistics_AllRaceTypes();
void RootPSS_ReInit1();
void OtmotkaSbor1_Sbros();
extern int Glob_FinTablePlace, Game_PausePriemKmd, Game_TimeStartMesto, GameToMenu_FirstFrmResult;
extern int Msg_3Minute, Msg_1Minute;
extern int Glob_MotorTemperaMnoj, Glob_MotorTempera, Glob_Race1ClearLapBonus,
    Glob_Race1ClearLapBonusFaza, First5_PushkaCount, First5_WarFlyCount;
extern int GrassKustErrInfo, GrassRockErrInfo;
extern int Glob_OneMoreRangStarFlash, Glob_OneMoreRangStarFlashExtra, Glob_NewVrag1Wait;
extern int GLob_InputNamePredPauza, Glob_MayUseAchTable, GameResultFon_Part,
    Wait_AfterAchTableTry;
// Propeller placement of the craft drawing (1.2 and 0.5 at start).
extern float Glob_Vint2TransY, Glob_Vint2Sc;
