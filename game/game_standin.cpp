// Stand-in: the hero's weapons and prize slots are not built yet.
#include "game/game.h"

int Glob_HeroSpeBombFlag = 0;
int Glob_ArujTekWait = 0;
void HeroSlots_Prover() {}

// Stand-ins of the stage-start state (see game_standin.h).
#include "app/zormodes.h"

int GameStandin_ResetKlv = 0;
void ZigZag_Reset() { ++GameStandin_ResetKlv; }
void ResetStatusBarSystem() { ++GameStandin_ResetKlv; }
void Hero_SbrosArujOnStartLevel() { ++GameStandin_ResetKlv; }
void HeroSlots_ClearAll() { ++GameStandin_ResetKlv; }
int HeroSlots_NowMaxKlv = 2, LastArena_KlvMedalSlotUp = 0, MayTakeMedalExtraSlotToNextEtap = 0;
int Glob_CaptainRang = 0, Glob_Captain_ReservSkilPoints = 0;
int Vznos_Nakop = 0, Vznos_NeedNakop = 0, Vznos_SumPred = 0, Vznos_LastColor = 0,
    Vznos_Target = 0, Vznos_HalfPrib = 0;
int Need_BurningGrom = 0, GlobPriv_NeedNewGromBall = 0;

int StopUpdateWorld() { return AktivIPPI_ResidentOfGame() ? 0 : 1; }
void spe_2008g_resetOnStartEtap() { ++GameStandin_ResetKlv; }
void ResetOnNewLevel_Uchot() { ++GameStandin_ResetKlv; }
void Reset_org2n_SpeFlags() { ++GameStandin_ResetKlv; }
void SetZeroStatistics_AllRaceTypes() { ++GameStandin_ResetKlv; }
void RootPSS_ReInit1() { ++GameStandin_ResetKlv; }
void OtmotkaSbor1_Sbros() { ++GameStandin_ResetKlv; }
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
