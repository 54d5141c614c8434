// Stand-ins for the game mode's race statistics and countdowns until the game
// frame and its countdown pass land.
#pragma once

// STAND-IN race statistics: the first lap is running; laps left in the race.
extern int Glob_Race1_InFirstLap, RaceOne_TekLapLeft;
// STAND-IN: ms the weapons stay off after a teleport; counted down by the
// game's countdown pass.
extern int Vert_AfterTPortSlomZeroWeapon;

// STAND-INS of the game frame's stage-start state that the level start
// resets, until Game mode II (game frame and results) lands. The resets are
// counted in GameStandin_ResetKlv.
extern int GameStandin_ResetKlv;
// 1 when the world is not updated: outside game mode without the forced
// update (org2::UpdateInEditor).
int StopUpdateWorld();
void spe_2008g_resetOnStartEtap();
void ResetOnNewLevel_Uchot();
void Reset_org2n_SpeFlags();
void SetZeroStatistics_AllRaceTypes();
void RootPSS_ReInit1();
void OtmotkaSbor1_Sbros();
// Prize slots carried to the next stage: the slot-up of the last stage and its flag.
extern int LastArena_KlvMedalSlotUp, MayTakeMedalExtraSlotToNextEtap;
extern int GlobPriv_NeedNewGromBall;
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
// STAND-IN race globals written by the lap-gate fix-ups of the record reader,
// until the race statistics land.
extern int RaceOne_Q1Time, RaceOne_Q2Time, RaceOne_Q3Time, Indy500_QTime, Indy500_QTimeMega;
// STAND-IN: non-zero blocks automatic gas (the command intake sets it).
extern int Glob_BlokAutoGaz;
