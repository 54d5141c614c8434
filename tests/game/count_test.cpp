// Player counters: damage by kind, score limits, the bonus run, the
// contribution counter and the pop-up chains.
#include "game_fixture.h"

using Counters = GameTest;

// The fixture gives the player 800 armour, so a row expects 800 less its damage after a single hit
// made with the row's gear, skill and medals.
TEST_F(Counters, DamageFollowsTheSourceKind) {
  // Seven inputs, then the expected loss and message. The gear goes into Rulo n[3]; bolt and plus
  // are medal switches, and bolt takes -1, 0 or 1.
  struct Case {
    int kind, amount, anti, gear, ski6, bolt, plus;
    int damage, message;  // message 0: none posted
  };
  // In kind 13 bolt 1 halves 41 to 20; in kind 204 bolt -1 adds that half and gives 61, and bolt 0
  // leaves 41. Plus adds 3, even where the hit itself does nothing: kind 403 ignores an amount of
  // 90, yet costs 3 with the medal. Kinds 901, 907 and 1504 do damage with an amount of 0.
  const Case cases[] = {
      {0, 40, 0, 1, 0, 0, 0, 40, 0},
      {13, 41, 0, 1, 0, 1, 0, 20, 70},
      {204, 41, 0, 1, 0, -1, 0, 61, 71},
      {204, 41, 0, 1, 0, 0, 0, 41, 72},
      {403, 90, 0, 1, 0, 0, 0, 0, 0},
      {901, 0, 0, 1, 0, 0, 0, 20, 32},
      {907, 0, 1, 1, 0, 0, 0, 2, 32},
      {904, 10, 1, 2, 0, 0, 0, 50, 0},
      {904, 10, 1, 3, 5, 0, 0, 3, 0},   // (5 - 5) x 10 is not positive
      {904, 10, 1, 1, 0, 0, 0, 3, 0},
      {904, 10, 0, 3, 1, 0, 0, 15, 0},  // 10 x 3 / 2
      {904, 10, 0, 2, 0, 0, 0, 30, 0},
      {904, 7, 0, 1, 4, 0, 0, 3, 0},
      {904, 7, 0, 4, 2, 0, 0, 7, 0},
      {1504, 0, 0, 1, 0, 0, 0, 5, 0},
      {1504, 0, 1, 1, 0, 0, 0, 1, 0},
      {0, 10, 0, 1, 0, 0, 1, 13, 0},
      {403, 0, 0, 1, 0, 0, 1, 3, 0},
  };
  for (const Case& c : cases) {
    // gtest has already run SetUp once; running it again per row keeps the armour and status bar
    // of one row out of the next.
    SetUp();
    ArenV[1].AntiOn = c.anti;
    Rulo[Rulo_Player].n[3] = c.gear;
    ski6_now = c.ski6;
    org2n[org2::Medal_Bolt] = c.bolt;
    org2n[org2::Medal_Plus] = c.plus;
    Count1.DamagePlayer(c.kind, c.amount, 0);
    EXPECT_EQ(Count1.General_Armor, 800 - c.damage) << c.kind << " " << c.amount;
    EXPECT_EQ(GameStatBar_NowIn, c.message ? 1 : 0) << c.kind;
    if (c.message) {
      EXPECT_EQ(GameStatBar_LastMsg(), c.message) << c.kind;
    }
    TearDown();
  }
  // The last row has torn the fixture down and gtest calls TearDown once more after the body, so
  // it is set up again here.
  SetUp();
}

// Kind 700 picks its own damage from a range that shrinks with ski3_now: 125 to 250 at 0, and 125
// - 50 = 75 to 250 - 125 = 125 at 5.
TEST_F(Counters, CubeTouchDamageLiesInItsSkillRange) {
  for (int s3 : {0, 5}) {
    ski3_now = s3;
    const int lo = 125 - 10 * s3, hi = 250 - 25 * s3;
    for (int i = 0; i < 200; ++i) {
      // Armour is not refilled between hits and 200 of them take far more than 800, so the loss is
      // measured as a difference. This holds only while DamagePlayer lets the armour go below 0.
      const int before = Count1.General_Armor;
      Count1.DamagePlayer(700, 0, 0);
      const int d = before - Count1.General_Armor;
      ASSERT_GE(d, lo);
      ASSERT_LE(d, hi);
    }
  }
  EXPECT_EQ(GameStatBar_LastMsg(), 31);
}

TEST_F(Counters, UnknownKindAndImmunityLeaveTheArmour) {
  Count1.DamagePlayer(555, 100, 0);
  EXPECT_EQ(Count1.General_Armor, 800);
  EXPECT_EQ(GameStatBar_NowIn, 0);
  EXPECT_EQ(ArmorHitSpeNaklad_Time, 0);

  org2n[org2::Hero_NoDamage] = 1;
  // With the plus medal on, a leak of its 3 extra points through the immunity would show as 797.
  org2n[org2::Medal_Plus] = 1;
  Count1.DamagePlayer(204, 100, 0);
  EXPECT_EQ(Count1.General_Armor, 800);
  EXPECT_EQ(GameStatBar_LastMsg(), 170);
  EXPECT_EQ(GameStatBar_WaitOff, 3200);
  EXPECT_EQ(ArmorHitSpeNaklad_Time, 0);
}

TEST_F(Counters, HeavyHitsShakeAndFeedTheArmourChain) {
  Count1.DamagePlayer(0, 81, 0);
  EXPECT_EQ(HeroHitQuakeTime, 400);
  EXPECT_EQ(RExtra_UpBar_ArDmgXTT, 3);
  EXPECT_EQ(ReUpdate_ArmorBuf, 2500);
  EXPECT_EQ(ArmorHitSpeNaklad_Time, 1500);
  EXPECT_EQ(Text(ArmorHitZigZag_TBuf), "-81");
}

TEST_F(Counters, ScoreGainsUpTo5000CountAndLossesStopAtZero) {
  Count1.Add_RecScores(5000, 0, 0);
  EXPECT_EQ(Count1.RecScores, 5000);
  // A gain over the limit is dropped whole, not cut to 5000, and leaves the gain in
  // Glob_PribForKadr alone.
  Count1.Add_RecScores(5001, 0, 0);
  EXPECT_EQ(Count1.RecScores, 5000);
  EXPECT_EQ(Text(RecScores_TBuf), "5000");
  EXPECT_EQ(Glob_PribForKadr, 5000);

  org2n[org2::Medal_Plus] = 1;  // the bonus comes before the limit
  Count1.Add_RecScores(4998, 0, 0);
  EXPECT_EQ(Count1.RecScores, 5000);
  Count1.Add_RecScores(4997, 0, 0);
  EXPECT_EQ(Count1.RecScores, 10000);

  Glob_QuakeScores = 0;
  // The limit covers gains only: a loss of 20000 is taken and the score stops at 0.
  Count1.Add_RecScores(-20000, 0, 0);
  EXPECT_EQ(Count1.RecScores, 0);
  EXPECT_EQ(Glob_QuakeScores, 1);
  EXPECT_EQ(Text(RecScores_TBuf), "0");
}

TEST_F(Counters, BonusRuns) {
  struct Pick {
    int n, colour;
  };
  struct Case {
    const char* what;
    std::vector<Pick> picks;
    int score, clr, klv, rank, halfPrib;
    const char* progress;
  };
  // The pay is 16 a cube: 3 x 16 = 48 for a full run, 2 x 16 = 32 for a pair broken by another
  // colour. Such a pair counts as half a contribution step, so two of them pay 64 and raise the
  // rank from 2 to 3.
  const Case cases[] = {
      {"three of one colour", {{1, 1}, {1, 1}, {1, 1}}, 48, 0, 0, 3, 0, "(0/2)"},
      {"two then another: a half step", {{1, 1}, {1, 1}, {1, 2}}, 32, 2, 1, 2, 1, "(0+/1)"},
      {"two half steps make a step",
       {{1, 1}, {1, 1}, {1, 2}, {1, 2}, {1, 3}},
       64, 3, 1, 3, 0, "(0/2)"},
      {"a large pickup takes over a short run", {{1, 1}, {3, 2}}, 48, 2, 3, 3, 0, "(0/2)"},
      {"a single cube of another colour restarts", {{1, 1}, {1, 2}}, 0, 2, 1, 2, 0, ""},
  };
  for (const Case& c : cases) {
    SetUp();
    // Emptied so that the last row can show that a run which pays nothing writes no progress text.
    TBufClear(0, GameStatHeroDigits_TBuf);
    for (const Pick& p : c.picks) Count1.Add_KubScores(p.n, p.colour);
    EXPECT_EQ(Count1.RecScores, c.score) << c.what;
    EXPECT_EQ(Count1.BonusClr, c.clr) << c.what;
    EXPECT_EQ(Count1.BonusKlv, c.klv) << c.what;
    EXPECT_EQ(Glob_CaptainRang, c.rank) << c.what;
    EXPECT_EQ(Vznos_HalfPrib, c.halfPrib) << c.what;
    EXPECT_EQ(Text(GameStatHeroDigits_TBuf), c.progress) << c.what;
    TearDown();
  }
  SetUp();
}

TEST_F(Counters, CubesFeedEnergyByColourAndTheRunPaysWithMessage52) {
  Count1.Add_KubScores(1, 1);
  Count1.Add_KubScores(1, 1);
  EXPECT_EQ(Count1.BonusFlag, 1);
  EXPECT_EQ(KubChargeClr, 1);
  EXPECT_EQ(org2n[org2::KubNakopStart], 1);
  Count1.Add_KubScores(1, 1);
  EXPECT_EQ(Count1.Energ[0], 3);
  EXPECT_EQ(Count1.KubScores, 3);
  EXPECT_EQ(Glob_KubLastColorForUniK, 1);
  // -11 shows, its repeat is dropped, 52 waits with the next -11 behind it.
  EXPECT_EQ(GameStatBar_NowIn, 3);
  EXPECT_EQ(GameStatBar_2NextMsg[0][0], 52);
  EXPECT_EQ(GameStatBar_2NextMsg[0][1], 2700);
  EXPECT_EQ(GP_LastCvBonusZnakTime, 3700);
  EXPECT_EQ(Glob_SignalRulesAnLevel, 1);

  Count1.Add_KubScores(11, 4);  // outside 1..10
  Count1.Add_KubScores(1, 5);   // no energy for colour 5
  // The count goes from 3 to 4: the 11 cubes are refused whole, while the cube of colour 5 is
  // counted without changing the last colour.
  EXPECT_EQ(Count1.KubScores, 4);
  EXPECT_EQ(Count1.Energ[3], 0);
  EXPECT_EQ(Glob_KubLastColorForUniK, 1);

  org2n[org2::Medal_Kub_Double] = 1;
  Count1.EnergMax[2] = 5;
  // Energy is stored at colour minus 1, so colour 3 fills Energ[2]. Four doubled cubes would make
  // 8; the maximum of 5 cuts them.
  for (int i = 0; i < 4; ++i) Count1.Add_KubScores(1, 3);
  EXPECT_EQ(Count1.Energ[2], 5);
  EXPECT_EQ(Glob_KubLastColorForUniK, 3);
}

TEST_F(Counters, CubeChargeEndsTheRunAfter30Seconds) {
  Count1.Add_KubScores(1, 4);
  Count1.Add_KubScores(1, 4);
  // The bar first fills for 500 ms, which is not part of the 30 seconds: half the width is left
  // after a further 15000 ms.
  for (int t = 0; t < 500; t += gFrameTime) _Game_Sbor::Upd_KubCharge();
  EXPECT_EQ(KubChargeW, Ekran.W - KubChargeX);  // filled in
  for (int t = 0; t < 15000; t += gFrameTime) _Game_Sbor::Upd_KubCharge();
  EXPECT_NEAR(KubChargeW, (Ekran.W - KubChargeX) / 2, 1);
  for (int t = 0; t < 15000 - 30; t += gFrameTime) _Game_Sbor::Upd_KubCharge();
  EXPECT_EQ(Count1.BonusKlv, 2);
  EXPECT_GT(org2n[org2::KubNakopE_Time], 0);
  for (int i = 0; i < 5; ++i) _Game_Sbor::Upd_KubCharge();
  EXPECT_EQ(Count1.BonusKlv, 0);
  EXPECT_EQ(Count1.BonusClr, 0);
  EXPECT_EQ(KubChargeW, 0);
}

TEST_F(Counters, CubeChargeWithAZeroPeriodStaysFinite) {
  // Set before the second cube starts the charge. The width is checked after each frame, because a
  // zero period must not push it outside 0 to full.
  org2n[org2::KubNakop_NowTimeSet] = 0;
  Count1.Add_KubScores(1, 2);
  Count1.Add_KubScores(1, 2);
  const int full = Ekran.W - KubChargeX;
  for (int i = 0; i < 60; ++i) {
    _Game_Sbor::Upd_KubCharge();
    ASSERT_GE(KubChargeW, 0);
    ASSERT_LE(KubChargeW, full);
  }
  EXPECT_EQ(Count1.BonusKlv, 0);
}

TEST_F(Counters, ContributionRaisesByTarget) {
  struct Case {
    const char* what;
    int target, reserve, motor, armour, brokenMotor, brokenArmor;
    int wantMotor, wantArmour, wantReserve, wantMotorArmorUp, wantBrokenMotor, wantBrokenArmor;
    int wantArmourPoints;
  };
  // Target 0 is the engine, 1 the armour, -1 neither. A broken part needs a reserve point: with 2
  // in reserve one is spent, the flag clears and the rank goes up. With none, the engine's step
  // goes to the armour, and the armour's goes to the reserve.
  const Case cases[] = {
      {"engine from rank 0", 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 800},
      {"engine repaired from the reserve", 0, 2, 1, 0, 1, 0, 2, 0, 1, 2, 0, 0, 800},
      {"engine broken: the armour instead", 0, 0, 0, 0, 1, 0, 0, 1, 0, 2, 1, 0, 1350},
      {"engine and armour ranked: reserve", 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 850},
      {"armour from rank 0", 1, 0, 0, 0, 0, 0, 0, 1, 0, 2, 0, 0, 1350},
      {"armour repaired from the reserve", 1, 2, 0, 1, 0, 1, 0, 2, 1, 1, 0, 0, 1350},
      {"armour broken: reserve", 1, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 1, 800},
      {"nothing to raise", -1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 800},
  };
  for (const Case& c : cases) {
    SetUp();
    Vznos_Target = c.target;
    Glob_Captain_ReservSkilPoints = c.reserve;
    HeroV[1].rangMotor = c.motor;
    HeroV[1].rangArmor = c.armour;
    General_Armor_MaxPoints = General_Armor_MaxPoints_Level[c.armour];
    org2n[org2::Car_BrokenMotor] = c.brokenMotor;
    org2n[org2::Car_BrokenArmor] = c.brokenArmor;
    Count1.Vznos_Next(1);
    EXPECT_EQ(Glob_CaptainRang, 3) << c.what;
    EXPECT_EQ(skiPoints, 2) << c.what;
    EXPECT_EQ(ski4_wasRgUp, 1) << c.what;
    EXPECT_EQ(Vznos_NeedNakop, 2) << c.what;
    EXPECT_EQ(HeroV[1].rangMotor, c.wantMotor) << c.what;
    EXPECT_EQ(HeroV[1].rangArmor, c.wantArmour) << c.what;
    EXPECT_EQ(Glob_Captain_ReservSkilPoints, c.wantReserve) << c.what;
    EXPECT_EQ(skiMotorArmor_wasRgUp, c.wantMotorArmorUp) << c.what;
    EXPECT_EQ(org2n[org2::Car_BrokenMotor], c.wantBrokenMotor) << c.what;
    EXPECT_EQ(org2n[org2::Car_BrokenArmor], c.wantBrokenArmor) << c.what;
    EXPECT_EQ(Count1.General_Armor, c.wantArmourPoints) << c.what;
    TearDown();
  }
  SetUp();
}

TEST_F(Counters, RepeatColourGivesOneExtraStepPerRank) {
  Vznos_NeedNakop = 3;
  Vznos_LastColor = 2;
  // The colour matches the last one, so this call makes two steps, 0 to 2 of 3. Vznos_SumPred at 1
  // marks the bonus as used, and the rank-up clears it.
  Count1.Vznos_Next(2);
  EXPECT_EQ(Vznos_Nakop, 2);
  EXPECT_EQ(Vznos_SumPred, 1);
  Count1.Vznos_Next(2);  // the bonus is used: one step
  EXPECT_EQ(Glob_CaptainRang, 3);
  EXPECT_EQ(Vznos_Nakop, 0);
  EXPECT_EQ(Vznos_SumPred, 0);
}

TEST_F(Counters, ArmourLevelUpFromRank4KeepsTheMaximum) {
  // Rank 4 is the top: the rank stays, but the call still adds 500 points, 800 to 1300.
  HeroV[1].rangArmor = 4;
  Count1.SpePribArmorLevel();
  EXPECT_EQ(HeroV[1].rangArmor, 4);
  EXPECT_EQ(General_Armor_MaxPoints, 3000);
  EXPECT_EQ(Count1.General_Armor, 1300);
}

TEST_F(Counters, RegenerationAddsOnlyAboveTheBreakingPoint) {
  HeroV[1].rangArmor = 1;
  General_Armor_MaxPoints = 1500;
  // 999 and 1000 lie on either side of the breaking point, and 1000 itself already regenerates.
  Count1.General_Armor = 999;
  for (int i = 0; i < 200; ++i) Count1.ProcReArmor();
  EXPECT_EQ(Count1.General_Armor, 999);
  Count1.General_Armor = 1000;
  for (int i = 0; i < 101; ++i) Count1.ProcReArmor();
  EXPECT_GE(Count1.General_Armor, 1001);
  EXPECT_LE(Count1.General_Armor, 1002);
  EXPECT_EQ(RExtra_UpBar_ArWPulsT, 1200);
}

TEST_F(Counters, ChainsShowFromTheirThresholds) {
  AchPribSpeNaklad_TryChain(3);
  ArmorHitSpeNaklad_TryChain(9);
  EXPECT_EQ(AchPribSpeNaklad_Time, 0);
  EXPECT_EQ(ArmorHitSpeNaklad_Time, 0);
  AchPribSpeNaklad_TryChain(4);
  ArmorHitSpeNaklad_TryChain(10);
  EXPECT_EQ(AchPribSpeNaklad_Time, 1600);
  EXPECT_EQ(Text(RecScoresPrib_TBuf), "+4");
  EXPECT_EQ(ArmorHitSpeNaklad_Time, 1500);
  EXPECT_EQ(Text(ArmorHitZigZag_TBuf), "-10");
}

TEST_F(Counters, FiveHitsInOneFrameShowTwoAndQueueThree) {
  // No time passes between the calls, so the two display places stay busy: 10 and 11 show, 12 to
  // 14 wait in order.
  for (int d = 10; d <= 14; ++d) ArmorHitSpeNaklad_TryChain(d);
  EXPECT_EQ(Text(ArmorHitZigZag_TBuf), "-10");
  EXPECT_EQ(Text(ArmorHitZigZag_TBuf2), "-11");
  EXPECT_EQ(ArmorHitSpeNaklad_Tail[0], 12);
  EXPECT_EQ(ArmorHitSpeNaklad_Tail[1], 13);
  EXPECT_EQ(ArmorHitSpeNaklad_Tail[2], 14);
  ArmorHitSpeNaklad_TryChain(15);  // all three waiting places taken
  EXPECT_EQ(ArmorHitSpeNaklad_Tail[2], 14);

  ArmorHitSpeNaklad_TailTryUp();  // both places still showing
  EXPECT_EQ(ArmorHitSpeNaklad_Tail[0], 12);
  // A time of 0 frees the place: the head of the tail moves in, the rest shift down and 0 marks
  // the empty end.
  ArmorHitSpeNaklad_Time = 0;
  ArmorHitSpeNaklad_TailTryUp();
  EXPECT_EQ(Text(ArmorHitZigZag_TBuf), "-12");
  EXPECT_EQ(ArmorHitSpeNaklad_Tail[0], 13);
  EXPECT_EQ(ArmorHitSpeNaklad_Tail[1], 14);
  EXPECT_EQ(ArmorHitSpeNaklad_Tail[2], 0);
  ArmorHitSpeNaklad_Time2 = 0;
  ArmorHitSpeNaklad_TailTryUp();
  EXPECT_EQ(Text(ArmorHitZigZag_TBuf2), "-13");
  EXPECT_EQ(ArmorHitSpeNaklad_Tail[0], 14);

  ZigZag_Reset();
  EXPECT_EQ(ArmorHitSpeNaklad_Tail[0], 0);
  EXPECT_EQ(Text(ArmorHitZigZag_TBuf), "");
}
