// Game frame state: stage outcome and hand-over words, the command intake's
// gas scheme, the world step's timers, the level-start resets and the race
// statistics the game mode owns.
#pragma once
#include "foundation/clock.h"
#include "sim/motion.h"
#include "world/links.h"

// Stage outcome: 0 playing, 1 victory (film runs), 2 bunker missed, 3 out of
// time, 4 destroyed.
extern int G_EtapResult;
// G_UchotVictoryWasReg (victory targets registered at load) and the general
// target counters G_UchotGeneralWasReg, G_UchotGeneralNow are the world's
// (world/links.h), raised by the collections while a stage loads.
extern int G_UchotVictoryNow, G_UchotVictoryNow2;    // reached so far; the larger wins
extern int G_UchotVictory1Rem;                       // 1 while exactly one target remains
extern int G_UchotIgnorVictory;                      // 1 once the outcome is settled (or editing)
extern int G_BunkerIsOpen;         // 0 closed, 1 open, 2 open and the warning has sounded
extern int G_BunkerOpenMsgDue;     // 1 while the status bar has not yet taken "bunker open"
extern int G_BunkerWait;           // ms left to reach the open bunker
extern int G_VictoryKinoTime;      // ms of the victory film
extern int G_TimeOutFadeTime;      // ms of the fade after time-out
extern int G_DefenseLowSirenWait;  // ms to the next low-armour siren
const int G_ArmorMizer = 51;       // below it armour is critical
const int Victory_AchBonus = 1500;

extern int Glob_BuksGameAfterMenu;                // ms the world stays frozen after the menu
extern int Glob_BuksGameAfterMenu_AfterLoadEtap;  // 1 after the menu has loaded a stage
extern int GameToMenu_FirstFrmResult;             // frame the menu opens on after a game
extern int Game_PausePriemKmd;     // ms without player commands (3000 at stage start)
extern int Game_TimeStartMesto;    // ms of the start-place sign (1200 at stage start)
extern int Glob_FirstLevelGame;    // 3000 at program load: the first-game hints
extern int MayTakeMedalExtraSlotToNextEtap;  // 1 after a victory
extern int GlobHero_MonolitStop;   // per frame: a boundary wall stopped the craft
extern int GameHero1_BlokFireKmd;  // an enemy gun blocks firing for one frame

// Gas scheme. The push-to-land time spe_GravityDopEff, the curse times and
// the pickup block are the motion step's (sim/motion.h).
extern int spe_gazKeyDownMilli;  // ms forward held: 0 released, 1 just pressed
const int spe_gazKeyDownMilli_ForTormoz = 190;
extern int spe_gazAutoPush;      // cruise: gas every frame
const int spe_GravityDopEff_Dlit = 4000;
extern int Glob_BuksRearMode;    // ms after leaving reverse without braking on back
extern int Glob_BlokAutoGaz;     // 1 while modifier 2 holds the automatic gas off
extern int Wait_GameInerAutoLock, Glob_AutoHoldLockInerView;
extern int spe_StopSmenAruj_AfterMidMouse;  // ms the wheel may not switch weapons
extern int spe_GromBallPrizeNakop, spe_Vrag1PrizeNakop;
// Turrets and flyers shot down toward the fifth one's bonus.
extern int First5_PushkaCount, First5_WarFlyCount;

// World-step timers (ms, counted down to 0).
extern int glob_wait_brik_spark, CameraPilotSpadWait, Glob_NewVrag1Wait, Glob_SnarV1_WaitNewStart,
    Glob_MomentFire_WaitNewStart, Glob_WarFlyFirePauz;
// Countdown-pass timers owned by the game mode.
extern int Glob_Kub_AnMutantWait, Wait_GameOuterKamKran, Hero_BoomSoundWait,
    Car_AutoGaz_WaitNewKmd, VertSopla_Wait, VertSopla_Wait2,
    Glob_ZvuFishTarOnAir, masJetSled_PrivMej, Vert_AfterTPortSlomZeroWeapon;

// 1 when the world must not run: the resident mode is not the game and
// org2::UpdateInEditor is not positive.
int StopUpdateWorld();

// The land editor's UV2 warning flag: always 1, changes nothing.
int EditLand_VrtUV2Flag__warn();

// Level-start resets (plain assignment lists).
void spe_2008g_resetOnStartEtap();
void ResetOnNewLevel_Uchot();
void Reset_org2n_SpeFlags();
void SetZeroStatistics_AllRaceTypes();
void RootPSS_ReInit1();
void ListRecords_ReInit();
void Init_Box0_NearKvads();
// Stage reset of the countdown pass.
void OtmotkaSbor1_Sbros();
// What the game step keeps from frame to frame outside the records: the
// armour refill's sum, the stone curse's gas pause, the speedometer's timer,
// the zoom state the motor sound follows and the broken-weapon siren's wait.
extern int ReArmor_Nakop, StoneCurse_GasPause, HeroDet_ZoomState, Weapons_BrokenSirenWait;
extern t_Mej HeroDet_KphTimer;
// All of it back to its start, for a stage start.
void GameStep_ResetCarried();
// What the HUD, the hero details and the chase camera keep from frame to
// frame, as a stage starts.
void GameShown_ResetCarried();
// The chase camera's offsets and its sideways target back to 0.
void Camera_ResetCarried();

// Race statistics (ms unless stated); races write them, the boards read them.
const int Race1Priv_ZeroRecord = 1999555;
extern int CTT_AllPrizesFraza, Glob_Race1_InFirstLap, Race1_TekAchLeakFromChampPrize,
    Glob_Race1_AftLineWait, Race1_MinWaitUpdLastLap, Race1_90sec_Interes, Race1_PrintGenTimeUpper,
    OBC_60sec_Interes;
extern int Glob_Race1_LastLap, Glob_Race1_GenTimeLast, Glob_Race1_GenTime, Glob_Race1_GenTimeDemo,
    Glob_Race1_BestLap, Glob_Race1_GenTimeBest;
extern int Indy500_TimeLast, Indy500_TimeLastBonus, Indy500_TimeBestBonus, Indy500_BonusSum,
    Indy500_TimeBest, Indy500_QTime, Indy500_QTimeMega;
extern int RaceOne_TekLapLeft, RaceOne_Q1Time, RaceOne_Q2Time, RaceOne_Q3Time;
struct t_Fgr;
extern t_Fgr* GlobPriv_Race1_pMainLZon;  // the race's main lap zone; not owned
extern int Race1_Q1_Lap, CTT_TabloBestResIn, CTT_TabloBestGeneralTimeNow, OBC_TabloBestResIn;
const int Race1_90sec_InteresCredit = 175000;
const int OBC_60sec_InteresCredit = 60000;
extern int Glob_Race1ClearLapBonus, Glob_Race1ClearLapBonusFaza;

// Resets hero source 1 and plays sound `index` of group 0 on it; the caller
// has asked NotSound.
void Zvu_Hero1Play(int index, float gain, float pitch, int loop);

// Hero details and engine heat.
extern float Glob_KPH;             // speed shown
extern int Glob_TextKPH;           // speed line: 0 number, 1 gear word, 2 limited, 3 countdown
extern int Glob_RotateKPH;         // 0, 1 gear 3, 2 limited
extern int Glob_QuakeKPH;          // latched at the top of a gear; the HUD clears it
extern int Glob_NeedPrintDigiArmor;
extern int Msg_3Minute, Msg_1Minute;
extern int Player_OldMotorMode;    // gear of the previous step, -1 at load
// The player's gear (0..4, 4 reverse), or -1 while the vehicle is held back.
extern int PlayerRuloModeForSvet;
extern int Glob_MotorTempera;      // engine heat, never below 0
extern int Glob_MotorTemperaMnoj;  // cooling per ms: 9, 4 at engine rank 2, 1 at rank 3
const int Glob_MotorTemperaSlom = 72001;
extern int HeroMsgMotorBrokenTime;  // ms to the next broken-engine message
const int AchPrizeForRangUp = 45;
extern int HeroVertGlowRangUpTime;
extern int Glob_OneMoreRangStarFlash, Glob_OneMoreRangStarFlashExtra;
