// Stand-ins for the race statistics, countdowns and stage-start state (see game_standin.h).
#include "game/game_standin.h"

#include "app/zormodes.h"
#include "foundation/switches.h"

int Glob_Race1_InFirstLap = 0, RaceOne_TekLapLeft = 0;
int Vert_AfterTPortSlomZeroWeapon = 0;

int GameStandin_ResetKlv = 0;
int StopUpdateWorld() {
  return !AktivIPPI_ResidentOfGame() && org2n[org2::UpdateInEditor] <= 0 ? 1 : 0;
}
void spe_2008g_resetOnStartEtap() { ++GameStandin_ResetKlv; }
void ResetOnNewLevel_Uchot() { ++GameStandin_ResetKlv; }
void Reset_org2n_SpeFlags() { ++GameStandin_ResetKlv; }
void SetZeroStatistics_AllRaceTypes() { ++GameStandin_ResetKlv; }
void RootPSS_ReInit1() { ++GameStandin_ResetKlv; }
void OtmotkaSbor1_Sbros() { ++GameStandin_ResetKlv; }
int LastArena_KlvMedalSlotUp = 0, MayTakeMedalExtraSlotToNextEtap = 0;
int GlobPriv_NeedNewGromBall = 0;
int Glob_FinTablePlace = 0, Game_PausePriemKmd = 0, Game_TimeStartMesto = 0,
    GameToMenu_FirstFrmResult = 0;
int Msg_3Minute = 0, Msg_1Minute = 0;
int Glob_MotorTemperaMnoj = 0, Glob_MotorTempera = 0, Glob_Race1ClearLapBonus = 0,
    Glob_Race1ClearLapBonusFaza = 0, First5_PushkaCount = 0, First5_WarFlyCount = 0;
int GrassKustErrInfo = 0, GrassRockErrInfo = 0;
int Glob_OneMoreRangStarFlash = 0, Glob_OneMoreRangStarFlashExtra = 0, Glob_NewVrag1Wait = 0;
int GLob_InputNamePredPauza = 0, Glob_MayUseAchTable = 0, GameResultFon_Part = 0,
    Wait_AfterAchTableTry = 0;
float Glob_Vint2TransY = 1.2f, Glob_Vint2Sc = 0.5f;
int RaceOne_Q1Time = 0, RaceOne_Q2Time = 0, RaceOne_Q3Time = 0, Indy500_QTime = 0,
    Indy500_QTimeMega = 0;
int Glob_BlokAutoGaz = 0;
