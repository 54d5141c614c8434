// Hero slots: start prizes, medals, expiry, the once-a-second check and the
// turbo end.
#include "game_fixture.h"

// Checks that the hero's timed slots and the org2n effect entries stay in step. A start prize or a
// medal takes a slot, counted from 1, and sets the entry at its prize number to 1, or to -1 for an
// anti effect; expiry, replacement and the turbo end must undo both. Refusals are checked through
// the return value, the last status bar message and the state left untouched. The tests build
// their medals through one helper and rely on two slots being open at the start.
class Slots : public GameTest {
 protected:
  // A medal figure: kind code, effect kind, prize number, ms, lock.
  t_Fgr* Medal(int kindCode, int effect, int prize, int ms, int lock) {
    // Every call rebuilds the same figure, so a pointer from an earlier call now shows the newer
    // medal; hand each one over before making the next.
    medal_.ClearAll();
    medal_.n[5] = kindCode;
    medal_.n[28] = effect;
    medal_.n[29] = prize;
    medal_.n[30] = ms;
    medal_.n[31] = lock;
    medal_.n[32] = 1;
    medal_.n[33] = 44;
    return &medal_;
  }
  t_Fgr medal_;
};

TEST_F(Slots, StartPrizesByKind) {
  struct Case {
    int kind, prize, value, medVid, drawCase, tex1, tex2, period;
  };
  // Draw case 2 goes with a second texture and a swap period, draw case 1 with zeros for both.
  // Kinds 5 and 6 share entry 551 with opposite signs, as 8 and 9 share 553.
  const Case cases[] = {
      {3, 550, 1, 30, 2, 69, 70, 300},    {5, 551, 1, 50, 1, 108, 0, 0},
      {6, 551, -1, 50, 1, 109, 0, 0},     {7, 552, 1, 70, 2, 110, 111, 1500},
      {8, 553, 1, 80, 2, 73, 115, 190},   {9, 553, -1, 80, 1, 74, 0, 0},
      {12, 556, -1, 110, 1, 113, 0, 0},   {14, 559, 1, 140, 2, 107, 116, 2170},
      {17, 561, -1, 160, 1, 42, 0, 0},    {19, 563, 1, 190, 1, 72, 0, 0},
  };
  for (const Case& c : cases) {
    HeroSlots_ClearAll();
    org2n[c.prize] = 0;
    ASSERT_EQ(HeroSlots_TryAddStaPrize(c.kind), 1) << c.kind;
    const t_HeroSlots& s = HeroSlots[1];
    EXPECT_EQ(org2n[c.prize], c.value) << c.kind;
    EXPECT_EQ(s.PrizeNom, c.prize) << c.kind;
    EXPECT_EQ(s.MedVid, c.medVid) << c.kind;
    EXPECT_EQ(s.DrawCase, c.drawCase) << c.kind;
    EXPECT_EQ(s.Tex1, c.tex1) << c.kind;
    EXPECT_EQ(s.Tex2, c.tex2) << c.kind;
    EXPECT_EQ(s.TexPeriod, c.period) << c.kind;
    EXPECT_EQ(s.Time, 180000) << c.kind;
    EXPECT_EQ(s.InUse, 1) << c.kind;
  }
  // The ranks are read after the loop, so they must outlast the slot clearing done for the later
  // kinds.
  EXPECT_EQ(HeroV[1].rangMotor, 1);  // kind 3
  EXPECT_EQ(HeroV[1].rangArmor, 1);  // kind 5

  HeroSlots_ClearAll();
  for (int kind : {4, 15, 0, 20}) {
    EXPECT_EQ(HeroSlots_TryAddStaPrize(kind), 0) << kind;
    EXPECT_EQ(HeroSlots[1].InUse, 0) << kind;
  }
  EXPECT_EQ(HeroSlots_TryAddStaPrize(18), 1);
  EXPECT_EQ(HeroSlots_TryAddStaPrize(16), 1);
  EXPECT_EQ(HeroSlots_TryAddStaPrize(10), 0);  // both open slots taken
}

TEST_F(Slots, SameKindMedalRefreshesUnlessLocked) {
  ASSERT_EQ(HeroSlots_TryAddMedal(Medal(77, 7, 552, 5000, 1)), 1);
  EXPECT_EQ(org2n[552], 1);
  EXPECT_EQ(GameStatBar_LastMsg(), 73);
  // The lock that counts is the one of the medal already in the slot: this newcomer has lock 0 and
  // is still refused.
  EXPECT_EQ(HeroSlots_TryAddMedal(Medal(77, 7, 552, 9000, 0)), 0);
  EXPECT_EQ(GameStatBar_LastMsg(), 129);
  EXPECT_EQ(HeroSlots[1].Time, 5000);

  HeroSlots_ClearAll();
  ASSERT_EQ(HeroSlots_TryAddMedal(Medal(77, 7, 552, 5000, 0)), 1);
  // Slots are matched by kind code 77, not by effect, so prize 559 takes over slot 1. Its time
  // replaces the old one: 9000, not 14000.
  ASSERT_EQ(HeroSlots_TryAddMedal(Medal(77, 14, 559, 9000, 0)), 1);
  EXPECT_EQ(HeroSlots[1].Time, 9000);
  EXPECT_EQ(HeroSlots[1].PrizeNom, 559);
  EXPECT_EQ(org2n[552], 0);  // the old effect is given up
  EXPECT_EQ(org2n[559], 1);
  EXPECT_EQ(HeroSlots[1].Tex2, 116);
  EXPECT_EQ(HeroSlots[2].InUse, 0);
}

TEST_F(Slots, FullSlotsAndAntiMedals) {
  ASSERT_EQ(HeroSlots_TryAddMedal(Medal(1, 7, 552, 5000, 0)), 1);
  ASSERT_EQ(HeroSlots_TryAddMedal(Medal(2, 9, 553, 5000, 0)), 1);
  EXPECT_EQ(org2n[553], -1);
  EXPECT_EQ(GameStatBar_LastMsg(), 42);
  EXPECT_EQ(HeroSlots_TryAddMedal(Medal(3, 16, 561, 5000, 0)), 0);
  EXPECT_EQ(GameStatBar_LastMsg(), 128);
  // A medal refused for want of a slot must not switch its effect on.
  EXPECT_EQ(org2n[561], 0);

  HeroSlots_NowMaxKlv = 3;  // a slot medal opened one more
  EXPECT_EQ(HeroSlots_TryAddMedal(Medal(3, 16, 561, 5000, 0)), 1);
}

TEST_F(Slots, ShieldIsRefusedOnAnAntiStage) {
  ArenV[1].AntiOn = 1;
  // Set beforehand to show that the refusal also clears this flag.
  org2n[org2::Medal_Bolt] = 1;
  EXPECT_EQ(HeroSlots_TryAddMedal(Medal(5, 5, 551, 5000, 0)), 0);
  EXPECT_EQ(org2n[org2::Medal_Bolt], 0);
  EXPECT_EQ(GameStatBar_LastMsg(), 50);
  EXPECT_EQ(HeroSlots[1].InUse, 0);
}

TEST_F(Slots, PrizeNumbersOutsideThePrizeEntriesAreRefused) {
  org2n[org2::HeroFreeLook] = 1;
  org2n[554] = 3;
  org2n[org2::Medal_Kub_FastCure] = 7;
  // 549 and 564 lie just outside the range 550 to 563, while 554 and 560 lie inside it and are
  // refused all the same.
  for (int prize : {7600, 501, 549, 564, -3, 554, 560}) {
    EXPECT_EQ(HeroSlots_TryAddMedal(Medal(9, 7, prize, 5000, 0)), 0) << prize;
    EXPECT_EQ(HeroSlots[1].InUse, 0) << prize;
  }
  EXPECT_EQ(org2n[org2::HeroFreeLook], 1);
  EXPECT_EQ(org2n[554], 3);
  EXPECT_EQ(org2n[org2::Medal_Kub_FastCure], 7);
  org2n[554] = org2n[org2::Medal_Kub_FastCure] = 0;
  EXPECT_EQ(HeroSlots_TryAddMedal(Medal(9, 7, 552, 0, 0)), 0);  // no time
}

TEST_F(Slots, RunningSlotsExpire) {
  ASSERT_EQ(HeroSlots_TryAddMedal(Medal(1, 18, 562, 100, 0)), 1);
  gFrameTime = 60;
  HeroSlots_Update();
  EXPECT_EQ(HeroSlots[1].Time, 40);
  EXPECT_EQ(org2n[562], 1);
  // 40 ms are left and the frame takes 60, so the time stops at 0 instead of going to -20.
  HeroSlots_Update();
  EXPECT_EQ(HeroSlots[1].Time, 0);
  EXPECT_EQ(HeroSlots[1].InUse, 0);
  EXPECT_EQ(org2n[562], 0);
}

TEST_F(Slots, OnceASecondCheckMatchesFlagsAndSlots) {
  ASSERT_EQ(HeroSlots_TryAddMedal(Medal(1, 7, 552, 5000, 0)), 1);
  ASSERT_EQ(HeroSlots_TryAddMedal(Medal(2, 10, 555, 5000, 0)), 1);
  org2n[552] = 0;  // switched off elsewhere
  org2n[553] = 1;  // set without a slot
  org2n[554] = 7;
  org2n[560] = 3;
  // The check works both ways: a slot whose flag is off is freed, and a flag without a slot is
  // cleared. Entries 554 and 560 keep their values though no slot holds them.
  HeroSlots_Prover();
  EXPECT_EQ(HeroSlots[1].InUse, 0);
  EXPECT_EQ(HeroSlots[2].InUse, 1);
  EXPECT_EQ(org2n[555], 1);
  EXPECT_EQ(org2n[553], 0);
  EXPECT_EQ(org2n[554], 7);
  EXPECT_EQ(org2n[560], 3);
}

TEST_F(Slots, TurboEnds) {
  ASSERT_EQ(HeroSlots_TryAddStaPrize(3), 1);
  HeroSlots_TryResetMedalTurbo();
  EXPECT_EQ(HeroSlots[1].InUse, 0);
  EXPECT_EQ(org2n[org2::Medal_Turbo], 0);
  EXPECT_EQ(GameStatBar_LastMsg(), 39);
}

TEST_F(Slots, WeaponMedalsFeedTheMedalWeaponModes) {
  org2n[org2::Medal_AltArujEnable] = 1;
  ASSERT_EQ(HeroSlots_TryAddMedal(Medal(1, 12, 556, 4000, 0)), 1);
  EXPECT_EQ(MedalArM1(), 0);
  ASSERT_EQ(HeroSlots_TryAddMedal(Medal(2, 10, 555, 6000, 0)), 1);
  EXPECT_EQ(MedalArM1(), 1);
  EXPECT_EQ(Glob_Medal_AltArujMightAntiTime, 6000);
  EXPECT_EQ(Glob_Medal_AltArujBombTime, 0);
  EXPECT_EQ(MedalArPoker(), 0);
  // Called directly because both open slots are taken by now, so a third medal would be refused.
  HeroSlots_TryAddMedal_AltArujControl(11, 3000);
  HeroSlots_TryAddMedal_AltArujControl(13, 3000);
  EXPECT_EQ(MedalArPoker(), 1);
  EXPECT_EQ(Glob_Medal_AltArujMightAntiTime, 0);
  EXPECT_EQ(Glob_Medal_AltArujFastTime, 3000);
}
