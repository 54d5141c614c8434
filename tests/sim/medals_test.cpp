// Medals and ammunition boxes: refusals, repairs, prizes, ammunition and
// the luck box, the aura and the medal's animation.
#include "sim_fixture.h"

namespace {

using simfx::Live;
using simfx::SimWorld;

class Medals : public SimWorld {
 protected:
  void SetUp() override {
    SimWorld::SetUp();
    ResetStatusBarSystem();
    HeroSlots_ClearAll();
    HeroSlots_NowMaxKlv = 2;
    LastArena_KlvMedalSlotUp = 0;
    for (int i : {int(org2::Car_BrokenMotor), int(org2::Car_BrokenArmor),
                  int(org2::Medal_Kub_FastCure), int(org2::Medal_Plus), int(org2::Hero_NoDamage)})
      org2n[i] = 0;
    ArenV[1].AntiOn = 0;
    Count1.General_Armor = 500;
    HeroV[1].rangMotor = HeroV[1].rangArmor = 1;
    for (int w = 1; w <= 5; ++w) {
      savedAruj_[w] = HeroAruj[w];
      HeroAruj[w].Klv = 10;
      HeroAruj[w].MaxKlv = 100;
      HeroAruj[w].PribKlv = 20;
    }
  }
  void TearDown() override {
    for (int w = 1; w <= 5; ++w) HeroAruj[w] = savedAruj_[w];
    org2n[org2::Car_BrokenMotor] = org2n[org2::Car_BrokenArmor] = 0;
    org2n[org2::Medal_Kub_FastCure] = 0;
    HeroSlots_ClearAll();
    HeroSlots_NowMaxKlv = 2;
    ResetStatusBarSystem();
    SimWorld::TearDown();
  }
  // A medal (805) or box (804) of the type at p, near the craft by default.
  t_Fgr& Prize(int kind, int type, int slot = 1, const mV3& p = mV3(0, 5, 10)) {
    t_Fgr& m = Live(Kub, slot, kind, p, 2, 2, 2);
    m.n[28] = type;
    m.nf[nf_Fgr_FreeRadius] = 2;
    return m;
  }
  static void Touch(t_Fgr& m) { m.n[n_Fgr_CDWith_Wrk] = wrk_MainVert; }
  static void Msg() { OneWaySendSys_WaitRepeat = 0; }
  t_HeroAruj savedAruj_[6];
};

TEST_F(Medals, AnAntiLevelRefusesABreakingMedalUntilTheHeroHasLeft) {
  ArenV[1].AntiOn = 1;
  HeroV[1].rangMotor = 0;
  t_Fgr& m = Prize(wrk_Medals, 3);
  Touch(m);
  FgrUpd_Sbor::Medals(&m);
  EXPECT_EQ(m.n[n_Fgr_Status], 1) << "refused";
  EXPECT_EQ(m.n[68], 1);
  EXPECT_EQ(org2n[org2::Car_BrokenMotor], 0);
  // Touches while the hero stays near are ignored, even once it could be taken.
  HeroV[1].rangMotor = 1;
  for (int i = 0; i < 5; ++i) {
    Touch(m);
    FgrUpd_Sbor::Medals(&m);
  }
  EXPECT_EQ(m.n[n_Fgr_Status], 1);
  // The hero leaves (more than 35 away) and comes back: taken.
  PlaceHero(mV3(0, 5, 60));
  FgrUpd_Sbor::Medals(&m);
  EXPECT_EQ(m.n[68], 0);
  PlaceHero(mV3(0, 5, 10));
  Touch(m);
  FgrUpd_Sbor::Medals(&m);
  EXPECT_EQ(m.n[n_Fgr_Status], 0);

  // Outside an Anti level the same touch takes it and breaks the engine (or
  // the armour for type 5).
  ArenV[1].AntiOn = 0;
  HeroV[1].rangMotor = HeroV[1].rangArmor = 0;
  for (int type : {3, 5}) {
    t_Fgr& b = Prize(wrk_Medals, type);
    Touch(b);
    EXPECT_EQ(FgrUpd_Sbor::Medals_PlayerTouch(&b), 1);
    EXPECT_EQ(org2n[type == 3 ? org2::Car_BrokenMotor : org2::Car_BrokenArmor], 1) << type;
  }
}

TEST_F(Medals, WithTheEngineBrokenRepairMedalsRepairInsteadOfTheirPrize) {
  t_Fgr& m = Prize(wrk_Medals, 4);
  org2n[org2::Car_BrokenMotor] = 1;
  Hero().n[n_Fgr_ZeroVel] = 0;
  Touch(m);
  EXPECT_EQ(FgrUpd_Sbor::Medals_PlayerTouch(&m), 1);
  EXPECT_EQ(org2n[org2::Car_BrokenMotor], 0);
  EXPECT_EQ(GameStatBar_LastMsg(), 204);
  EXPECT_EQ(Count1.General_Armor, 500) << "no 50 armour";
  EXPECT_EQ(Hero().n[n_Fgr_ZeroVel], 1);
  // Without the break the same medal gives its 50.
  t_Fgr& n = Prize(wrk_Medals, 4, 2);
  Touch(n);
  FgrUpd_Sbor::Medals_PlayerTouch(&n);
  EXPECT_EQ(Count1.General_Armor, 550);
  // A slot medal on low armour only adds 250 and leaves the engine broken.
  org2n[org2::Car_BrokenMotor] = 1;
  Count1.General_Armor = 40;
  t_Fgr& s = Prize(wrk_Medals, 20, 3);
  Touch(s);
  FgrUpd_Sbor::Medals_PlayerTouch(&s);
  EXPECT_EQ(Count1.General_Armor, 290);
  EXPECT_EQ(org2n[org2::Car_BrokenMotor], 1);
  EXPECT_EQ(HeroSlots_NowMaxKlv, 2);
}

TEST_F(Medals, PrizeTypes) {
  // Armour medals, the cure level, the logic medal.
  struct Row {
    int type, armour;
  } rows[] = {{7, 200}, {17, 75}, {15, 10}, {15, 20}};  // armour max 800
  for (const Row& r : rows) {
    Count1.General_Armor = 500;
    t_Fgr& m = Prize(wrk_Medals, r.type);
    Touch(m);
    EXPECT_EQ(FgrUpd_Sbor::Medals_PlayerTouch(&m), 1);
    EXPECT_EQ(Count1.General_Armor, 500 + r.armour) << r.type;
  }
  EXPECT_EQ(org2n[org2::Medal_Kub_FastCure], 2);
  t_Fgr& l = Prize(wrk_Medals, 21);
  l.n[n_Fgr_LogRCase] = 18;
  Touch(l);
  FgrUpd_Sbor::Medals_PlayerTouch(&l);
  EXPECT_EQ(org2n[org2::Hero_NoFire], 100);
  org2n[org2::Hero_NoFire] = 0;
  // Slot medals: up to the final count, then message 129.
  HeroSlots_NowMaxKlv = 4;
  for (int want : {41, 129}) {
    Msg();
    t_Fgr& s = Prize(wrk_Medals, 20);
    Touch(s);
    FgrUpd_Sbor::Medals_PlayerTouch(&s);
    EXPECT_EQ(GameStatBar_LastMsg(), want);
    EXPECT_EQ(HeroSlots_NowMaxKlv, 5);
  }
  EXPECT_EQ(LastArena_KlvMedalSlotUp, 2);
  // A record mark adds 3 or 4 points.
  Count1.RecScores = 0;
  t_Fgr& r = Prize(wrk_Medals, 7);
  r.n[n_Fgr_Uchot] = 1;
  Touch(r);
  FgrUpd_Sbor::Medals_PlayerTouch(&r);
  EXPECT_GE(Count1.RecScores, 3);
  EXPECT_LE(Count1.RecScores, 4);
  // Untouched, or touched by something else: nothing.
  t_Fgr& u = Prize(wrk_Medals, 7);
  EXPECT_EQ(FgrUpd_Sbor::Medals_PlayerTouch(&u), 0);
  u.n[n_Fgr_CDWith_Wrk] = wrk_Snar;
  EXPECT_EQ(FgrUpd_Sbor::Medals_PlayerTouch(&u), 0);
  EXPECT_EQ(u.n[n_Fgr_Status], 1);
}

TEST_F(Medals, AmmunitionBoxes) {
  // Past the maximum clips with message 34; otherwise message -10.
  HeroAruj[2].Klv = 90;
  Msg();
  t_Fgr& b = Prize(wrk_Patrons, 2);
  Touch(b);
  EXPECT_EQ(FgrUpd_Sbor::Patrons_PlayerTouch(&b), 1);
  EXPECT_EQ(HeroAruj[2].Klv, 100);
  EXPECT_EQ(GameStatBar_LastMsg(), 34);
  EXPECT_EQ(b.n[n_Fgr_Status], 0);
  Msg();
  t_Fgr& c = Prize(wrk_Patrons, 3);
  Touch(c);
  FgrUpd_Sbor::Patrons_PlayerTouch(&c);
  EXPECT_EQ(HeroAruj[3].Klv, 30);
  EXPECT_EQ(GameStatBar_LastMsg(), -10);
  // Weapon 4 is taken but adds nothing.
  t_Fgr& d = Prize(wrk_Patrons, 4);
  Touch(d);
  EXPECT_EQ(FgrUpd_Sbor::Patrons_PlayerTouch(&d), 1);
  EXPECT_EQ(HeroAruj[4].Klv, 10);
  EXPECT_EQ(d.n[n_Fgr_Status], 0);
  // The luck box: armour in an Anti level, ammunition and damage elsewhere.
  ArenV[1].AntiOn = 1;
  HeroV[1].rangArmor = 3;
  t_Fgr& e = Prize(wrk_Patrons, 6);
  Touch(e);
  FgrUpd_Sbor::Patrons_PlayerTouch(&e);
  EXPECT_EQ(Count1.General_Armor, 560);
  int sum = 0;
  for (int w = 2; w <= 5; ++w) sum += HeroAruj[w].Klv;
  EXPECT_EQ(sum, 100 + 30 + 10 + 10);
  ArenV[1].AntiOn = 0;
  Count1.General_Armor = 500;
  t_Fgr& g = Prize(wrk_Patrons, 6);
  Touch(g);
  FgrUpd_Sbor::Patrons_PlayerTouch(&g);
  EXPECT_GE(Count1.General_Armor, 500 - 28);
  EXPECT_LE(Count1.General_Armor, 500 - 18);
}

TEST_F(Medals, TheLuckBoxFillsFromTheFirstWeaponBelowItsMaximum) {
  // Weapons 2..5 all full but 5: every draw ends at weapon 5 (or gives nothing).
  for (int w = 2; w <= 5; ++w) HeroAruj[w].Klv = HeroAruj[w].MaxKlv;
  HeroAruj[5].Klv = 10;
  for (int i = 0; i < 30; ++i) {
    const int before2 = HeroAruj[2].Klv, before3 = HeroAruj[3].Klv;
    FgrUpd_Sbor::Patrons_PTPrib_Luck();
    EXPECT_EQ(HeroAruj[2].Klv, before2);
    EXPECT_EQ(HeroAruj[3].Klv, before3);
    if (HeroAruj[5].Klv == HeroAruj[5].MaxKlv) HeroAruj[5].Klv = 10;
  }
  // Weapons without rounds get nothing.
  for (int w = 2; w <= 5; ++w) HeroAruj[w].Klv = 0;
  for (int i = 0; i < 30; ++i) FgrUpd_Sbor::Patrons_PTPrib_Luck();
  for (int w = 2; w <= 5; ++w) EXPECT_EQ(HeroAruj[w].Klv, 0) << w;
}

TEST_F(Medals, AuraAndAnimation) {
  t_Fgr& m = Prize(wrk_Medals, 7, 1, mV3(0, 5, 100));
  m.n[32] = 1;
  FgrUpd_Sbor::Medals(&m);
  ASSERT_GT(m.n[35], 0);
  EXPECT_EQ(m.auraPart, m.n[35]);
  const PersonParticleSvo& a = MuS.Spr[4].p[m.n[35]];
  EXPECT_FLOAT_EQ(a.r, 1.0f) << "gold";
  // Near: 3 toward the medal from the eye, raised.
  HeroV[1].glazPos = mV3(0, 5, 0);
  FgrUpd_Sbor::Medals(&m);
  EXPECT_FLOAT_EQ(a.y, 5 + Glob_MedalDekorUp);
  EXPECT_FLOAT_EQ(a.z, 103);
  // A minute of animation: every step is reached, the swing stays in +-18.
  bool seen[22] = {};
  float most = 0;
  for (int i = 0; i < 3000; ++i) {
    FgrUpd_Sbor::Medal_AnimEff(&m);
    ASSERT_GE(m.n[34], 0);
    ASSERT_LE(m.n[34], 21);
    seen[m.n[34]] = true;
    most = std::max(most, std::fabs(m.nf[nf_Fgr_DkrRotZ]));
  }
  for (int s : {0, 1, 2, 6, 7, 8, 9, 10, 14, 15, 16, 17, 18, 19, 20, 21}) EXPECT_TRUE(seen[s]) << s;
  EXPECT_LE(most, 18.5f);
  // Taken: the aura ends with it.
  const int aura = m.n[35];
  Touch(m);
  FgrUpd_Sbor::Medals(&m);
  EXPECT_EQ(m.n[35], 0);
  EXPECT_EQ(MuS.Spr[4].p[aura].on, 0);
  // A stale aura index from a file is dropped and a new aura made.
  t_Fgr& n = Prize(wrk_Medals, 7, 2, mV3(0, 5, 100));
  n.n[35] = 100000;
  FgrUpd_Sbor::Medals(&n);
  EXPECT_GT(n.n[35], 0);
  EXPECT_LT(n.n[35], MuS.Spr[4].count);
}

// Scenario: the craft drives into a slot medal.
TEST_F(Medals, TheCraftTakesASlotMedal) {
  FlatGround();
  PlaceHero(mV3(0, 5, -40));
  t_Fgr& m = Prize(wrk_Medals, 20, 1, mV3(0, 5, 20));
  HeroV[1].kmdGaz = 1;
  int frames = 0;
  while (m.n[n_Fgr_Status] != 0 && ++frames < 1500) Frame();
  HeroV[1].kmdGaz = 0;
  ASSERT_LT(frames, 1500);
  EXPECT_EQ(HeroSlots_NowMaxKlv, 3);
  EXPECT_EQ(GameStatBar_LastMsg(), 41);
  EXPECT_EQ(m.n[35], 0);
}

}  // namespace
