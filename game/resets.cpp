// Level-start resets of the game mode, the race statistics it owns, the
// countdown pass with its stage reset, and the low-armour sirens.
#include "app/app.h"
#include "foundation/foundation.h"
#include "game/game.h"
#include "menu/menu.h"
#include "render/tbuf.h"
#include "sim/sim.h"
#include "sound/sound.h"

// Puts the counters, timers and flags that would carry over from one level to the next back to
// their start values, and counts the millisecond timers down during play. The resets are plain
// functions that write globals, some defined here and some owned by other modules. A timer at zero
// has run out: OtmotkaSbor1 lowers the timers and OtmotkaSbor1_Sbros gives many of them their
// level-start values. The two sirens share one helper that picks its sound at random.
int CTT_AllPrizesFraza = 0, Glob_Race1_InFirstLap = 0, Race1_TekAchLeakFromChampPrize = 0;
int Glob_Race1_AftLineWait = 0, Race1_MinWaitUpdLastLap = 0, Race1_90sec_Interes = 0;
int Race1_PrintGenTimeUpper = 0, OBC_60sec_Interes = 0;
int Glob_Race1_LastLap = 0, Glob_Race1_GenTimeLast = 0, Glob_Race1_GenTime = 0;
int Glob_Race1_GenTimeDemo = 0, Glob_Race1_BestLap = Race1Priv_ZeroRecord;
int Glob_Race1_GenTimeBest = Race1Priv_ZeroRecord;
int Indy500_TimeLast = 0, Indy500_TimeLastBonus = 0, Indy500_TimeBestBonus = 0;
int Indy500_BonusSum = 0, Indy500_TimeBest = Race1Priv_ZeroRecord;
// The qualifying times here and on the next two lines are repeated in
// SetZeroStatistics_AllRaceTypes. Change both places together, or a value read before the first
// reset will differ from later ones.
int Indy500_QTime = 50777, Indy500_QTimeMega = 43777;
int RaceOne_TekLapLeft = 0, RaceOne_Q1Time = 599333, RaceOne_Q2Time = 359333;
int RaceOne_Q3Time = 188555;
t_Fgr* GlobPriv_Race1_pMainLZon = nullptr;
int Race1_Q1_Lap = 0, CTT_TabloBestResIn = 0, CTT_TabloBestGeneralTimeNow = 0;
int OBC_TabloBestResIn = 0;
int Glob_Race1ClearLapBonus = 50, Glob_Race1ClearLapBonusFaza = 0;

// Countdown timers, down to the end of this group, all lowered by OtmotkaSbor1. A new timer needs
// an entry there too, or it will stay at whatever value was last written.
int Glob_Kub_AnMutantWait = 0, Wait_GameOuterKamKran = 0;
int Hero_BoomSoundWait = 0, Car_AutoGaz_WaitNewKmd = 0;
int VertSopla_Wait = 0, VertSopla_Wait2 = 0, Glob_ZvuFishTarOnAir = 0, masJetSled_PrivMej = 0;
// While this is positive, StartSnar_Mehanizm_a1 refuses weapon 1 and answers with message 171.
int Vert_AfterTPortSlomZeroWeapon = 0;

// spe_GravityDopEff, straf_toch_monolit and spe_StopSmenAruj_AfterMidMouse are also timers of
// OtmotkaSbor1, so zero here means already run out.
void spe_2008g_resetOnStartEtap() {
  RulSysRotNow = 0.0f;
  spe_ClimbGainMotorSnd_Now = 0.0f;
  spe_ClimbGainMotorSnd_Piv = spe_GainMotorSnd_Stop;
  spe_gazKeyDownMilli = spe_gazAutoPush = spe_GravityDopEff = 0;
  straf_toch_monolit = spe_GromBallPrizeNakop = spe_Vrag1PrizeNakop = 0;
  spe_StopSmenAruj_AfterMidMouse = 0;
  skiPoints = 0;
  ski1_now = ski2_now = ski3_now = ski4_now = ski5_now = ski6_now = 0;
  spe_2008g_resetSkiWasRgUp();
}

// Weapons_BrokenSirenWait is lowered by StartSnar_Mehanizm while Hero_NoFire is above 99, not by
// OtmotkaSbor1. Starting from 0 makes the warning come on the first blocked step; after that it
// waits 33500 ms.
int StoneCurse_GasPause = 0, Weapons_BrokenSirenWait = 0;

void GameStep_ResetCarried() {
  ReArmor_Nakop = StoneCurse_GasPause = HeroDet_ZoomState = Weapons_BrokenSirenWait = 0;
  HeroDet_KphTimer = t_Mej(135);
}

// The start texts need text group 0 and are skipped while it is null. The HUD and camera resets
// below them run either way.
void GameShown_ResetCarried() {
  Glob_KPH = 0;
  Glob_TextKPH = Glob_RotateKPH = Glob_QuakeKPH = Glob_NeedPrintDigiArmor = Glob_QuakeScores = 0;
  Player_OldMotorMode = -1;
  PlayerRuloModeForSvet = 0;
  // The start texts, once the text groups are there.
  if (gr_TBuf[0] != nullptr) {
    TBufUpdate(0, PrintKPH_TBuf, "0");
    TBufUpdate(0, GameStatBarEng_TBuf, "* * *");
    TBufUpdate(0, GameStatBarLoc_TBuf, "* * *");
  }
  HudAnims_Reset();
  Camera_ResetCarried();
}

// The victory counters live twice, as G_ variables and as org2n entries. Both copies are cleared
// in the same statement so that they agree when the level starts.
void ResetOnNewLevel_Uchot() {
  G_UchotGeneralWasReg = G_UchotGeneralNow = 0;
  G_UchotVictoryWasReg = org2n[org2::OtrUchotVictoryWasReg] = 0;
  G_UchotVictoryNow = org2n[org2::OtrUchotVictoryNow] = 0;
  G_UchotVictoryNow2 = G_UchotVictory1Rem = 0;
  G_UchotIgnorVictory = org2n[org2::OtrUchotIgnorVictory] = 0;
  G_BunkerIsOpen = 0;
  G_BunkerOpenMsgDue = 0;
  G_BunkerWait = 60000;
  G_VictoryKinoTime = 200;
  G_TimeOutFadeTime = 150;
  G_EtapResult = 0;
  // This one is also a timer of OtmotkaSbor1; 0 means no wait is left over from the previous
  // level.
  G_DefenseLowSirenWait = 0;
}

// Hero_NoFire holds the number of the blocked weapon, or a value above 99 for the general block,
// so 0 matches no weapon. Clearing the four medal times also ends both special weapon modes, since
// MedalArM1 and MedalArPoker need positive times.
void Reset_org2n_SpeFlags() {
  static const short kFlags[] = {org2::HeroAngarLook,   org2::NoSnarKubPere,   org2::Hero_NoDamage,
                                 org2::Hero_NoEnerc,    org2::Hero_NoFire,     org2::Hero_NoGravita,
                                 org2::Hero_NoMove,     org2::Car_BrokenMotor, org2::Car_BrokenArmor,
                                 org2::Car_ZoomLook,    org2::Car_ZoomFish,    org2::Car_BlockSwapView};
  for (short e : kFlags) org2n[e] = 0;
  Glob_Medal_AltArujMightAntiTime = Glob_Medal_AltArujFastTime = 0;
  Glob_Medal_AltArujMightTime = Glob_Medal_AltArujBombTime = 0;
}

// Best times go back to Race1Priv_ZeroRecord, while running times, bonuses and lap counts go back
// to 0. Do not merge the two groups.
void SetZeroStatistics_AllRaceTypes() {
  CTT_AllPrizesFraza = Glob_Race1_InFirstLap = Race1_TekAchLeakFromChampPrize = 0;
  Glob_Race1_AftLineWait = Race1_MinWaitUpdLastLap = Race1_90sec_Interes = 0;
  Race1_PrintGenTimeUpper = OBC_60sec_Interes = 0;
  Glob_Race1_LastLap = Glob_Race1_GenTimeLast = Glob_Race1_GenTime = Glob_Race1_GenTimeDemo = 0;
  Indy500_TimeLast = Indy500_TimeLastBonus = Indy500_TimeBestBonus = Indy500_BonusSum = 0;
  RaceOne_TekLapLeft = 0;
  Glob_Race1_BestLap = Glob_Race1_GenTimeBest = Indy500_TimeBest = Race1Priv_ZeroRecord;
  RaceOne_Q1Time = 599333;
  RaceOne_Q2Time = 359333;
  RaceOne_Q3Time = 188555;
  Indy500_QTime = 50777;
  Indy500_QTimeMega = 43777;
}

void RootPSS_ReInit1() {
  RootPSS_MotorPartFlo = RootPSS_VelocityPartFlo = RootPSS_GraviLenPart = 0.0f;
}

void ListRecords_ReInit() {
  ListRecords_PlayerPlace = 0;
  ListRecords_In1 = 1;
  ListRecords_In2 = 2;
  ListRecords_In3 = 3;
  ListRecords_In4 = 19;
  ListRecords_In5 = 20;
}

void Init_Box0_NearKvads() {
  Box0Cam1_KubikNearKvad.SetHalfs(200, 200, 200);
  Box0Cam1_KubikZoomKvad.SetHalfs(450, 300, 450);
}

// The timers are reached through pointer lists, so adding one means adding its address. The two
// TailTryUp calls sit between the lists because each one must come after its own pair of times has
// been lowered in this frame.
void _Game_Sbor::OtmotkaSbor1() {
  int* const kTimers1[] = {&SkiTaking_BlockWayMil, &spe_StopSmenAruj_AfterMidMouse,
                           &straf_toch_monolit,    &spe_GravityDopEff,
                           &Glob_Kub_AnMutantWait, &Wait_GameOuterKamKran,
                           &Wait_GameInerAutoLock, &Hero_BoomSoundWait,
                           &HeroHitQuakeTime,      &Glob_TimeCurseTormoz,
                           &Glob_TimeCurseStone,   &GP_LastCvBonusZnakTime,
                           &AchPribSpeNaklad_Time, &AchPribSpeNaklad_Time2};
  for (int* t : kTimers1) zn::ToZero(*t);
  AchPribSpeNaklad_TailTryUp();
  zn::ToZero(ArmorHitSpeNaklad_Time);
  zn::ToZero(ArmorHitSpeNaklad_Time2);
  ArmorHitSpeNaklad_TailTryUp();
  int* const kTimers2[] = {&Glob_Race1_AftLineWait, &Race1_90sec_Interes,
                           &Race1_MinWaitUpdLastLap, &G_DefenseLowSirenWait,
                           &RExtra_UpBar_ArWPulsT,  &RExtra_UpBar_ArDmgXT,
                           &Game_PausePriemKmd,     &Game_TimeStartMesto,
                           &Car_AutoGaz_WaitNewKmd, &VertSopla_Wait,
                           &VertSopla_Wait2,        &Glob_ZvuFishTarOnAir,
                           &OBC_60sec_Interes,      &Glob_BuksRearMode,
                           &Vert_AfterTPortSlomZeroWeapon, &masJetSled_PrivMej};
  for (int* t : kTimers2) zn::ToZero(*t);
}

// Not every timer starts at zero: the first two get a real delay, so what they hold back cannot
// happen in the first seconds of a level.
void OtmotkaSbor1_Sbros() {
  Glob_Kub_AnMutantWait = 5555;
  Wait_GameOuterKamKran = 4500;
  // BurningGrom_TryRequest refuses while this wait is positive, so a level opens with one full
  // interval before the mega fire can be asked for.
  WaitNew_BurningGrom = WaitNew_BurningGrom_Interv;
  Hero_BoomSoundWait = HeroHitQuakeTime = Glob_TimeCurseTormoz = Glob_TimeCurseStone = 0;
  AchPribSpeNaklad_Time = AchPribSpeNaklad_Time2 = 0;
  ArmorHitSpeNaklad_Time = ArmorHitSpeNaklad_Time2 = 0;
  Glob_Race1_AftLineWait = Race1_90sec_Interes = Race1_MinWaitUpdLastLap = 0;
  G_DefenseLowSirenWait = RExtra_UpBar_ArWPulsT = RExtra_UpBar_ArDmgXT = 0;
  Game_PausePriemKmd = Game_TimeStartMesto = Car_AutoGaz_WaitNewKmd = 0;
  VertSopla_Wait = VertSopla_Wait2 = Glob_ZvuFishTarOnAir = OBC_60sec_Interes = 0;
  Glob_BuksRearMode = Vert_AfterTPortSlomZeroWeapon = 0;
}

namespace {

// Siren 1 or 2 on hero source 1; nothing while sound is off or muted.
void ArmorSiren(int siren) {
  // Leaving before the draws means a muted siren takes no numbers from the random sequence.
  if (NotSound() || org2n[org2::SoundMute]) return;
  // C++ does not fix the order in which call arguments are evaluated. Drawing the index in its own
  // statement keeps index and pitch in the same order in the random sequence.
  const int index = Rand2(12, 13);  // drawn before the pitch
  // Siren 2 is the quieter and slightly lower one: gain 0.4 against 0.7, pitch 0.85 to 0.95
  // against 0.9 to 1.0.
  if (siren == 1)
    Zvu_Hero1Play(index, 0.7f, Rand2F(0.9f, 1.0f, 10), 0);
  else
    Zvu_Hero1Play(index, 0.4f, Rand2F(0.85f, 0.95f, 10), 1);
}

}  // namespace

void _Game_Sbor::Armor_Siren1() { ArmorSiren(1); }
void _Game_Sbor::Armor_Siren2() { ArmorSiren(2); }
