// Game frame: the gas scheme, the outcome test, the first-game hints and the
// level-start resets.
#include "tests/game/game_fixture.h"

#include <algorithm>
#include <vector>

#include "app/keybind.h"
#include "app/keys.h"

namespace {

// Common ground for the frame tests: a running game (GameChangeStatus 20; 200 is the change out of
// it), gear 0, and a bunker box around the origin whose top is at y 5. The helpers call single
// parts of the frame, so a test picks its own frame time.
class FrameTest : public GameFrameTest {
 protected:
  void SetUp() override {
    GameFrameTest::SetUp();
    spe_2008g_resetOnStartEtap();
    Game_PausePriemKmd = 0;
    Glob_BuksRearMode = 0;
    GameChangeStatus = 20;
    G_BunkerBox = Box0();
    G_BunkerBox.SinhroToPivot(0, 0, 0);
    G_BunkerBox.SetHalfs(10, 5, 10);
    // Outside the box, which reaches 10 from the origin in x and z, so a test has to move the
    // craft in before it can win.
    HeroV[1].pos.set(100, 0, 100);
    Rulo[Rulo_Player].n[3] = 0;
    Rulo[Rulo_Player].nf[1] = 0;
    Glob_MayUseAchTable = zor1_LookRes = 0;
    MayTakeMedalExtraSlotToNextEtap = 0;
  }
  // The first key of a binding held down or released.
  static void Hold(int row, int down) {
    // The slots are searched in order and the first positive code is used; a row with no key bound
    // changes nothing. The key stays down until a call releases it.
    const IK_& k = ik_hero[row];
    for (short f = IK_::n_Vers1; f <= IK_::n_Vers3; ++f)
      if (k.n[f] > 0) {
        nsMKeys::n[k.n[f]] = static_cast<short>(down);
        return;
      }
  }
  // One frame of the gas scheme; answers gaz + 2 * tormoz.
  static int GasFrame(int ms) {
    // Both frame times and the clock move together. The countdowns run after the command, so a
    // block such as Glob_BuksRearMode is read before this frame is taken off it. The answer is 0
    // for nothing, 1 for gas, 2 for brake and 3 for both.
    gFrameTime = GFrameTime = ms;
    gMilli += ms;
    int gaz = 0, tormoz = 0;
    _Game_Sbor::PriemKmd_Gaz2008(gaz, tormoz);
    _Game_Sbor::OtmotkaSbor1();
    return gaz + 2 * tormoz;
  }
  // Outcome tests for ms in frames of 10 ms.
  static void Conditions(int ms) {
    // The steps are fixed at 10 ms, so an ms of 15 would run two of them. gMilli is not advanced
    // here.
    gFrameTime = GFrameTime = 10;
    for (int t = 0; t < ms; t += 10) _Game_Sbor::GameCondition1();
  }
};

TEST_F(FrameTest, GasTapTogglesTheCruiseAndAHoldBrakes) {
  // Tap: 10 frames of 10 ms held, released under 190 ms.
  Hold(ik_hero_Forw, 1);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(GasFrame(10), 0) << i;
  Hold(ik_hero_Forw, 0);
  EXPECT_EQ(GasFrame(10), 1);  // cruise on
  EXPECT_EQ(spe_gazAutoPush, 1);
  EXPECT_EQ(GasFrame(10), 1);  // gas every frame

  // A second tap turns the cruise off.
  Hold(ik_hero_Forw, 1);
  GasFrame(10);
  Hold(ik_hero_Forw, 0);
  GasFrame(10);
  EXPECT_EQ(spe_gazAutoPush, 0);
  EXPECT_EQ(GasFrame(10), 0);

  // Hold: brakes once the hold reaches 190 ms and releasing toggles nothing.
  Hold(ik_hero_Forw, 1);
  int firstBrake = -1;
  // The value 2 is the brake. Once it has appeared, a frame without it fails, so the brake must
  // last through frame 29.
  for (int i = 0; i < 30; ++i)
    if (GasFrame(10) & 2) {
      if (firstBrake < 0) firstBrake = i;
    } else {
      EXPECT_LT(firstBrake, 0) << "the brake stops at frame " << i;
    }
  EXPECT_EQ(firstBrake, 20);  // 2 after the first frame, +10 a frame: 192 after frame 19
  Hold(ik_hero_Forw, 0);
  EXPECT_EQ(GasFrame(10), 0);
  EXPECT_EQ(spe_gazAutoPush, 0);
}

TEST_F(FrameTest, BackDoesNotBrakeWithin800MsAfterReverseGivesWayToNeutral) {
  Hold(ik_hero_Back, 1);
  EXPECT_EQ(GasFrame(10), 2);
  // Reverse to neutral: the hero details step starts the 800 ms.
  Player_OldMotorMode = 4;
  // Old motor mode 4 against gear 0 now is the change from reverse to neutral that
  // Update_HeroDetails reacts to.
  Rulo[Rulo_Player].n[3] = 0;
  Count1.General_Armor = 2000;
  _Game_Sbor::Update_HeroDetails();
  EXPECT_EQ(Glob_BuksRearMode, 800 - gFrameTime);  // counted in the same step
  int t = gFrameTime;
  // 790 ms are left and t starts at 10, so 16 frames of 50 ms are checked. The last one starts
  // with 40 ms left and its countdown ends at 0, which frees the brake for the next frame.
  while (t < 800) {
    EXPECT_EQ(GasFrame(50) & 2, 0) << t;
    t += 50;
  }
  EXPECT_EQ(GasFrame(50) & 2, 2);
}

TEST_F(FrameTest, AStageWithoutTargetsOpensItsBunkerInTheFirstStep) {
  Count1.General_Armor = 2000;
  Conditions(10);
  EXPECT_EQ(G_BunkerIsOpen, 1);
  EXPECT_EQ(GameStatBar_LastMsg(), 99);  // 98 shown, 99 waiting
  EXPECT_EQ(ArenV[1].TimeLeft, 600000 - 10);
  // With targets it stays closed until they are reached.
  ResetOnNewLevel_Uchot();
  // Two targets registered and one reached leave one to go; the bunker opens only when the two
  // counts meet.
  G_UchotVictoryWasReg = 2;
  G_UchotVictoryNow2 = 1;
  Conditions(10);
  EXPECT_EQ(G_BunkerIsOpen, 0);
  EXPECT_EQ(G_UchotVictory1Rem, 1);
  G_UchotVictoryNow2 = 2;
  Conditions(10);
  EXPECT_EQ(G_BunkerIsOpen, 1);
}

// A status bar with three lines waiting drops a post: the bunker's opening
// is told once the queue has room, and only once.
TEST_F(FrameTest, TheBunkerOpeningIsToldWhenTheStatusBarIsFull) {
  Count1.General_Armor = 2000;
  ResetStatusBarSystem();
  for (int m : {31, 32, 34, 36}) GameStatBar_OneWaySendSys(m, 1200);
  ASSERT_EQ(GameStatBar_NowIn, 4);
  Conditions(10);
  EXPECT_EQ(G_BunkerIsOpen, 1);
  EXPECT_EQ(GameStatBar_LastMsg(), 36) << "dropped while full";
  // The full bar does not hold up the opening itself; G_BunkerOpenMsgDue keeps the message owed
  // until a step finds room.
  EXPECT_EQ(G_BunkerOpenMsgDue, 1);
  GameStatBar_NowIn_ProcUp();  // the shown line ends, the next one shows
  Conditions(10);
  // With 32 now showing, 34, 36 and then 98 wait, which fills the bar again and leaves no place
  // for 99.
  EXPECT_EQ(GameStatBar_2NextMsg[2][0], 98);
  EXPECT_EQ(G_BunkerOpenMsgDue, 0);
  GameStatBar_NowIn_ProcUp();
  Conditions(100);
  EXPECT_EQ(GameStatBar_LastMsg(), 98) << "told once: the hurry line found the queue full";
}

TEST_F(FrameTest, VictoryInsideTheBoxPlaysTheFilmAboveItLeavesAtOnce) {
  Count1.General_Armor = 2000;
  G_BunkerIsOpen = 1;
  // Inside the box the result and the table flags are set in the first step, but the status
  // changes only after 200 ms of film. That first step is not part of the film, so 190 + 10 ms
  // follow it.
  HeroV[1].pos.set(1, 0, 1);
  Conditions(10);
  EXPECT_EQ(G_EtapResult, 1);
  EXPECT_EQ(G_UchotIgnorVictory, 1);
  EXPECT_EQ(org2n[org2::OtrUchotIgnorVictory], 1);
  EXPECT_EQ(Glob_MayUseAchTable, 1);
  EXPECT_EQ(zor1_LookRes, 1);
  EXPECT_EQ(MayTakeMedalExtraSlotToNextEtap, 1);
  EXPECT_EQ(GameChangeStatus, 20);
  Conditions(190);
  EXPECT_EQ(GameChangeStatus, 20);  // 200 ms of film, 190 run
  Conditions(10);
  EXPECT_EQ(GameChangeStatus, 200);

  // Without this the result 1 of the first arrival would still stand, and the check after the
  // second would prove nothing.
  ResetOnNewLevel_Uchot();
  GameChangeStatus = 20;
  G_BunkerIsOpen = 1;
  HeroV[1].pos.set(1, 5.5f, 1);  // above the top at y 5
  Conditions(10);
  EXPECT_EQ(G_EtapResult, 1);
  EXPECT_EQ(GameChangeStatus, 200);
}

TEST_F(FrameTest, VictoryBonusesFollowTheScoreAndTheTimeLeft) {
  struct Case {
    int score, timeLeft, reserve, gain;
  };
  // The time bonus is TimeLeft / 2000 and needs a score above 500 and more than 30000 ms left. The
  // victory bonus is 1500 above a score of 1000, otherwise 150. Score 501 with 40000 ms left gives
  // 20 + 150 = 170.
  const Case cases[] = {
      {500, 40000, 0, 150},          // 500 is not above 500: no time bonus
      {501, 40000, 0, 20 + 150},     // 40000 / 2000
      {1000, 40001, 0, 20 + 150},    // 1000 gives the small victory bonus
      {1001, 40001, 0, 20 + 1500},
      {1001, 30000, 0, 1500},        // 30000 is not above 30000
      {1001, 30001, 0, 15 + 1500},   // rounded down
      {0, 40000, 3, 150 + 30},       // 10 per reserve point
  };
  for (const Case& c : cases) {
    ResetOnNewLevel_Uchot();
    Count1.ResetAll();
    Count1.RecScores = c.score;
    Glob_Captain_ReservSkilPoints = c.reserve;
    // The bonus must use the time before the step takes its 10 ms off: 30001 still counts as above
    // 30000, and 40000 still gives 20.
    ArenV[1].TimeLeft = c.timeLeft;
    G_BunkerIsOpen = 1;
    HeroV[1].pos.set(0, 0, 0);
    Conditions(10);
    EXPECT_EQ(Count1.RecScores - c.score, c.gain) << c.score << " " << c.timeLeft;
  }
  Glob_Captain_ReservSkilPoints = 0;
}

TEST_F(FrameTest, MissedBunkerGives2AndTimeOutGives3AfterItsFade) {
  Count1.General_Armor = 2000;
  G_BunkerIsOpen = 1;
  // Two steps use up the 20 ms and reach 0 without a result; the step that starts at 0 gives it.
  // There is no fade here, the status changes at once.
  G_BunkerWait = 20;
  Conditions(20);
  EXPECT_EQ(G_EtapResult, 0);
  EXPECT_EQ(G_BunkerWait, 0);
  Conditions(10);
  EXPECT_EQ(G_EtapResult, 2);
  EXPECT_EQ(GameChangeStatus, 200);
  EXPECT_EQ(Glob_MayUseAchTable, 1);

  ResetOnNewLevel_Uchot();
  GameChangeStatus = 20;
  // A registered target that is not reached keeps the bunker shut, so the stage clock can run out.
  // Its 15 ms take two steps, the second stopping at 0.
  G_UchotVictoryWasReg = 1;
  ArenV[1].TimeLeft = 15;
  Conditions(20);
  EXPECT_EQ(ArenV[1].TimeLeft, 0);  // floor 0
  EXPECT_EQ(G_EtapResult, 0);
  Conditions(10);
  EXPECT_EQ(G_EtapResult, 3);
  EXPECT_EQ(GameStatBar_LastMsg(), 44);
  // The 150 ms fade begins after the step that set the result: at 140 the game still runs, 10 more
  // end it.
  Conditions(140);
  EXPECT_EQ(GameChangeStatus, 20);
  Conditions(10);
  EXPECT_EQ(GameChangeStatus, 200);
}

TEST_F(FrameTest, SirensAtArmour51And50) {
  // Keeps the bunker shut, as its opening messages would otherwise mix with message 100.
  G_UchotVictoryWasReg = 1;
  struct Case {
    int armor, wait, message100;
  };
  // The bounds belong to the lower band: 300 starts the siren with the long wait of 4525, 50 the
  // one with the short wait of 1125 and message 100.
  const Case cases[] = {{301, 0, 0}, {300, 4525, 0}, {51, 4525, 0}, {50, 1125, 1}, {1, 1125, 1}};
  for (const Case& c : cases) {
    // The siren wait, the bar and the repeat wait are cleared so that one row cannot silence the
    // next.
    G_DefenseLowSirenWait = 0;
    ResetStatusBarSystem();
    OneWaySendSys_WaitRepeat = 0;
    Count1.General_Armor = c.armor;
    Conditions(10);
    EXPECT_EQ(G_DefenseLowSirenWait, c.wait) << c.armor;
    EXPECT_EQ(GameStatBar_LastMsg() == 100, c.message100 == 1) << c.armor;
  }
}

TEST_F(FrameTest, DestructionStaysResult4InsideTheOpenBunker) {
  Count1.General_Armor = 0;
  Rulo[Rulo_Player].nf[1] = 0.5f;
  // Two outcomes are possible at once here: armour 0 and the craft inside the open bunker.
  // Destruction must win in all three steps, or the wreck would earn the victory bonus.
  G_BunkerIsOpen = 1;
  HeroV[1].pos.set(0, 0, 0);
  const int score = Count1.RecScores;
  for (int i = 0; i < 3; ++i) {
    Conditions(10);
    EXPECT_EQ(G_EtapResult, 4);
  }
  EXPECT_EQ(GameChangeStatus, 200);
  EXPECT_EQ(Count1.RecScores, score);  // no victory bonus for a wreck
  EXPECT_EQ(G_UchotIgnorVictory, 0);   // the armour test repeats
  EXPECT_EQ(Glob_MayUseAchTable, 0);
  EXPECT_EQ(Rulo[Rulo_Player].nf[1], 0.0f);
}

TEST_F(FrameTest, FirstGameHintsComeOnceAlsoWhenTheCountLandsOnOne) {
  // 3000 runs down in steps of 10 ms; 1 runs out in a single step of 1 ms, so one update must be
  // enough to post the hints.
  for (int start : {3000, 1}) {
    Glob_FirstLevelGame = start;
    ResetStatusBarSystem();
    OneWaySendSys_WaitRepeat = 0;
    Count1.General_Armor = 2000;
    G_UchotVictoryWasReg = 1;
    gFrameTime = GFrameTime = start == 1 ? 1 : 10;
    int posted = 0;
    for (int t = 0; t < 3100; t += gFrameTime) {
      const int before = GameStatBar_NowIn;
      _Game_Sbor::Update(0);
      // The hints count as posted when an empty bar holds three lines after one update: one
      // showing, 86 and 203 waiting.
      if (before == 0 && GameStatBar_NowIn == 3) ++posted;
      if (start == 1) break;
    }
    EXPECT_EQ(posted, 1) << start;
    EXPECT_EQ(Glob_FirstLevelGame, 0);
    EXPECT_EQ(GameStatBar_2NextMsg[0][0], 86);
    EXPECT_EQ(GameStatBar_2NextMsg[1][0], 203);
    ResetStatusBarSystem();
    _Game_Sbor::Update(0);
    EXPECT_EQ(GameStatBar_NowIn, 0) << "never again in the run";
  }
}

TEST_F(FrameTest, StopUpdateWorldOutsideTheGameUnlessForced) {
  org2n[org2::AktivIPPI] = ippi_Game;
  EXPECT_EQ(StopUpdateWorld(), 0);
  org2n[org2::AktivIPPI] = ippi_Edit1;
  org2n[org2::UpdateInEditor] = 0;
  EXPECT_EQ(StopUpdateWorld(), 1);
  org2n[org2::UpdateInEditor] = 1;
  EXPECT_EQ(StopUpdateWorld(), 0);
}

TEST_F(FrameTest, TheLandUV2WarnFlagAnswersOneAndTouchesNoSwitch) {
  for (const int mode : {ippi_Game, ippi_EditLands}) {
    org2n[org2::AktivIPPI] = mode;
    // The whole switch array, Last included, is copied and compared after two calls, so a change
    // to an unrelated switch is seen too.
    std::vector<int> before(org2n, org2n + org2::Last + 1);
    EXPECT_EQ(EditLand_VrtUV2Flag__warn(), 1);
    EXPECT_EQ(EditLand_VrtUV2Flag__warn(), 1);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), org2n)) << "mode " << mode;
  }
}

TEST_F(FrameTest, RaceStatisticsReset) {
  Glob_Race1_GenTime = Indy500_BonusSum = RaceOne_TekLapLeft = 7;
  Glob_Race1_BestLap = RaceOne_Q1Time = Indy500_QTimeMega = 5;
  SetZeroStatistics_AllRaceTypes();
  const int zeros[] = {CTT_AllPrizesFraza,     Glob_Race1_InFirstLap,   Race1_TekAchLeakFromChampPrize,
                       Glob_Race1_AftLineWait, Race1_MinWaitUpdLastLap, Race1_90sec_Interes,
                       Race1_PrintGenTimeUpper, OBC_60sec_Interes,      Glob_Race1_LastLap,
                       Glob_Race1_GenTimeLast, Glob_Race1_GenTime,      Glob_Race1_GenTimeDemo,
                       Indy500_TimeLast,       Indy500_TimeLastBonus,   Indy500_TimeBestBonus,
                       Indy500_BonusSum,       RaceOne_TekLapLeft};
  for (int v : zeros) EXPECT_EQ(v, 0);
  // Best times restart high, because a best time of 0 could not be beaten.
  EXPECT_EQ(Glob_Race1_BestLap, 1999555);
  EXPECT_EQ(Glob_Race1_GenTimeBest, 1999555);
  EXPECT_EQ(Indy500_TimeBest, 1999555);
  EXPECT_EQ(RaceOne_Q1Time, 599333);
  EXPECT_EQ(RaceOne_Q2Time, 359333);
  EXPECT_EQ(RaceOne_Q3Time, 188555);
  EXPECT_EQ(Indy500_QTime, 50777);
  EXPECT_EQ(Indy500_QTimeMega, 43777);
}

TEST_F(FrameTest, LevelStartResetsAsValueTables) {
  ListRecords_PlayerPlace = 9;
  ListRecords_In1 = ListRecords_In5 = 0;
  ListRecords_ReInit();
  EXPECT_EQ(ListRecords_PlayerPlace, 0);
  const int in[5] = {ListRecords_In1, ListRecords_In2, ListRecords_In3, ListRecords_In4,
                     ListRecords_In5};
  const int want[5] = {1, 2, 3, 19, 20};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(in[i], want[i]) << i;

  // After a rank-up the skills, points and the seven allowances are 0.
  skiPoints = 4;
  ski1_now = ski6_now = 3;
  spe_2008g_addSkiWasRgUp();
  spe_gazAutoPush = spe_GravityDopEff = 1;
  spe_2008g_resetOnStartEtap();
  const int ski[] = {skiPoints,    ski1_now,     ski2_now,     ski3_now,     ski4_now,
                     ski5_now,     ski6_now,     skiMotorArmor_wasRgUp, ski1_wasRgUp,
                     ski2_wasRgUp, ski3_wasRgUp, ski4_wasRgUp, ski5_wasRgUp, ski6_wasRgUp,
                     spe_gazAutoPush, spe_GravityDopEff};
  for (int v : ski) EXPECT_EQ(v, 0);
  EXPECT_FLOAT_EQ(spe_ClimbGainMotorSnd_Piv, 0.07f);

  G_EtapResult = 4;
  G_BunkerIsOpen = 2;
  G_BunkerWait = 5;
  // The counter and its org2n copy are both made non-zero, since the reset must clear the two
  // together.
  G_UchotVictoryNow = org2n[org2::OtrUchotVictoryNow] = 3;
  G_UchotIgnorVictory = org2n[org2::OtrUchotIgnorVictory] = 1;
  G_DefenseLowSirenWait = 9;
  ResetOnNewLevel_Uchot();
  const int uchot[][2] = {{G_EtapResult, 0},      {G_BunkerIsOpen, 0},
                          {G_BunkerWait, 60000},  {G_VictoryKinoTime, 200},
                          {G_TimeOutFadeTime, 150}, {G_UchotVictoryNow, 0},
                          {org2n[org2::OtrUchotVictoryNow], 0}, {G_UchotIgnorVictory, 0},
                          {org2n[org2::OtrUchotIgnorVictory], 0}, {G_DefenseLowSirenWait, 0},
                          {G_UchotVictoryWasReg, 0}, {G_UchotGeneralNow, 0}};
  for (const auto& u : uchot) EXPECT_EQ(u[0], u[1]);

  const short flags[] = {org2::HeroAngarLook, org2::NoSnarKubPere,  org2::Hero_NoDamage,
                         org2::Hero_NoEnerc,  org2::Hero_NoFire,    org2::Hero_NoGravita,
                         org2::Hero_NoMove,   org2::Car_BrokenMotor, org2::Car_BrokenArmor,
                         org2::Car_ZoomLook,  org2::Car_ZoomFish,   org2::Car_BlockSwapView};
  for (short e : flags) org2n[e] = 1;
  org2n[org2::HeroFreeLook] = 1;
  Glob_Medal_AltArujBombTime = Glob_Medal_AltArujFastTime = 100;
  Reset_org2n_SpeFlags();
  for (short e : flags) EXPECT_EQ(org2n[e], 0) << e;
  EXPECT_EQ(org2n[org2::HeroFreeLook], 1);  // the camera stays as it was
  EXPECT_EQ(Glob_Medal_AltArujBombTime, 0);
  EXPECT_EQ(Glob_Medal_AltArujFastTime, 0);

  Box0Cam1_KubikNearKvad.SetHalfs(1, 1, 1);
  Init_Box0_NearKvads();
  EXPECT_FLOAT_EQ(Box0Cam1_KubikNearKvad.GetHalfX(), 200);
  EXPECT_FLOAT_EQ(Box0Cam1_KubikZoomKvad.GetHalfY(), 300);
  EXPECT_FLOAT_EQ(Box0Cam1_KubikZoomKvad.GetHalfZ(), 450);
}

TEST_F(FrameTest, CountdownPassStopsAtZeroAndTheStageResetSetsItsStarts) {
  Game_PausePriemKmd = 25;
  Glob_BuksRearMode = 5;
  Vert_AfterTPortSlomZeroWeapon = 1000;
  gFrameTime = GFrameTime = 10;
  _Game_Sbor::OtmotkaSbor1();
  EXPECT_EQ(Game_PausePriemKmd, 15);
  EXPECT_EQ(Glob_BuksRearMode, 0);
  EXPECT_EQ(Vert_AfterTPortSlomZeroWeapon, 990);
  // The stage reset does not simply zero the countdowns: some start with a wait of their own, such
  // as 4500, others at 0.
  OtmotkaSbor1_Sbros();
  EXPECT_EQ(Glob_Kub_AnMutantWait, 5555);
  EXPECT_EQ(Wait_GameOuterKamKran, 4500);
  EXPECT_EQ(WaitNew_BurningGrom, 30555);
  EXPECT_EQ(Game_PausePriemKmd, 0);
  EXPECT_EQ(Vert_AfterTPortSlomZeroWeapon, 0);
}

TEST_F(FrameTest, CommandsWaitForTheStartPauseAndThePlayer) {
  // The fire key stays down until the end of the test, so the pause, the argument and the gun
  // block alone decide whether kmdFire is set.
  Hold(ik_hero_Main, 1);
  org2n[org2::Car_AutoGaz] = 1;
  Game_PausePriemKmd = 100;
  _Game_Sbor::PriemKmd(1);
  EXPECT_EQ(HeroV[1].kmdFire, 0);
  EXPECT_EQ(org2n[org2::Car_AutoGaz], 0);  // the pause switches the automatic gas off
  EXPECT_EQ(GameStatBar_LastMsg(), 102);
  Game_PausePriemKmd = 0;
  _Game_Sbor::PriemKmd(0);
  EXPECT_EQ(HeroV[1].kmdFire, 0);
  gMilli += 1000;
  _Game_Sbor::PriemKmd(1);
  EXPECT_EQ(HeroV[1].kmdFire, 1);
  // An enemy gun blocks one frame and says so.
  GameHero1_BlokFireKmd = 1;
  gMilli += 1000;
  _Game_Sbor::PriemKmd(1);
  EXPECT_EQ(HeroV[1].kmdFire, 0);
  // The call that is blocked also clears the flag, so the block has to be set anew for each frame
  // it should cover.
  EXPECT_EQ(GameHero1_BlokFireKmd, 0);
  EXPECT_EQ(GameStatBar_LastMsg(), 190);
  Hold(ik_hero_Main, 0);
}

}  // namespace
