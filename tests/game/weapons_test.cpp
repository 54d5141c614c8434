// Weapons: selection, capacity, charged shots, refused orders, bombs and the
// mega fire.
#include "game_fixture.h"

namespace {
// Live smoke sources in i1_m0.
int SmokeFigures() {
  int k = 0;
  for (int i = 0; i <= i1_m0.capacity; ++i)
    k += i1_m0.fgr[i].n[n_Fgr_Status] != 0 && i1_m0.fgr[i].n[n_Fgr__Wrk] == wrk_Smoke;
  return k;
}
}  // namespace

class Weapons : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Snar.ClearSlots();
  }
  void TearDown() override {
    Snar.ClearSlots();
    GameTest::TearDown();
  }
  // Live shots in the Snar collection.
  static int LiveShots() {
    int k = 0;
    for (int i = 0; i <= Snar.capacity; ++i) k += Snar.fgr[i].n[n_Fgr_Status] != 0;
    return k;
  }
  // The only live shot; null unless exactly one lives.
  static const t_Fgr* OnlyShot() {
    const t_Fgr* shot = nullptr;
    for (int i = 0; i <= Snar.capacity; ++i) {
      if (Snar.fgr[i].n[n_Fgr_Status] == 0) continue;
      if (shot != nullptr) return nullptr;
      shot = &Snar.fgr[i];
    }
    return shot;
  }
  // Every claimable Snar slot taken: the next order is refused.
  static void FillSnar() {
    for (int i = 1; i <= Snar.capacity; ++i) Snar.fgr[i].n[n_Fgr_Status] = 1;
  }
  // One world step of the firing mechanism with the fire command at fire.
  static void Step(int fire) {
    HeroV[1].kmdFire = fire;
    Glob_ArujTekWait = 0;
    _Game_Sbor::StartSnar_Mehanizm();
  }
  static void Poker() {
    org2n[org2::Medal_AltArujEnable] = 1;
    Glob_Medal_AltArujMightTime = Glob_Medal_AltArujFastTime = Glob_Medal_AltArujBombTime = 5000;
  }
};

TEST_F(Weapons, SteppingSkipsFourAndWraps) {
  struct Case {
    int from, choice, to;
  };
  const Case cases[] = {{3, 1, 5}, {5, -1, 3}, {1, -1, 5}, {5, 1, 1}, {2, 1, 3},
                        {1, 102, 2}, {2, 104, 4}, {4, 105, 5}, {5, 0, 1}};
  for (const Case& c : cases) {
    Hero_NowAruj = c.from;
    _Game_Sbor::TrySwitchAruj(c.choice);
    EXPECT_EQ(Hero_NowAruj, c.to) << c.from << " " << c.choice;
  }
  Hero_NowAruj = 2;
  _Game_Sbor::TrySwitchAruj(1);
  EXPECT_EQ(Glob_ArujWaitNewStart, 1800);
  EXPECT_EQ(Text(Hero_ArujTekTBuf), "0");
  EXPECT_EQ(GameStatBar_LastMsg(), 51);

  Glob_HeroSpeBombFlag = 1;  // a held charge blocks switching
  _Game_Sbor::TrySwitchAruj(1);
  EXPECT_EQ(Hero_NowAruj, 3);
}

TEST_F(Weapons, CapacityStepsByKind) {
  struct Case {
    int weapon;
    std::vector<int> maxKlv, maxStep;
  };
  const Case cases[] = {
      {2, {100, 200, 200}, {1, 2, 2}},
      {3, {5, 10, 20, 40, 40}, {0, 1, 2, 3, 3}},
      {4, {10, 20, 40, 80, 80}, {1, 2, 3, 4, 4}},
      {5, {40, 80, 80}, {1, 2, 2}},
      {1, {1}, {0}},
  };
  for (const Case& c : cases) {
    t_HeroAruj& a = HeroAruj[c.weapon];
    for (size_t i = 0; i < c.maxKlv.size(); ++i) {
      a.AddMaxKlv();
      EXPECT_EQ(a.MaxKlv, c.maxKlv[i]) << c.weapon << " step " << i;
      EXPECT_EQ(a.MaxStep, c.maxStep[i]) << c.weapon << " step " << i;
      if (a.MaxKlv > 0) {
        EXPECT_FLOAT_EQ(a.BarStep, 100.0f / a.MaxKlv);
      }
    }
  }
}

TEST_F(Weapons, CapacityPrizeChoosesTheWeapon) {
  // Weapon 1 current, 2, 3 and 5 can grow: weapon 3 first (its capacity is 0).
  EXPECT_EQ(HeroAruj_Add_NowMaxKlv(), 1);
  EXPECT_EQ(HeroAruj[3].MaxKlv, 5);
  EXPECT_EQ(HeroAruj_Add_NowMaxKlv(), 1);  // then weapon 2 while at most 98
  EXPECT_EQ(HeroAruj[2].MaxKlv, 100);
  EXPECT_EQ(GameStatBar_LastMsg(), 37);
  EXPECT_EQ(HeroAruj_Add_NowMaxKlv(), 0);  // then refused
  EXPECT_EQ(GameStatBar_LastMsg(), 81);

  Hero_NowAruj = 5;
  EXPECT_EQ(HeroAruj_Add_NowMaxKlv(), 1);
  EXPECT_EQ(HeroAruj[5].MaxKlv, 40);
  HeroAruj[5].MaxKlv = 80;
  EXPECT_EQ(HeroAruj_Add_NowMaxKlv(), 0);  // current weapon full, others not

  HeroAruj[2].MaxKlv = 200;
  HeroAruj[5].MaxKlv = 80;
  EXPECT_EQ(HeroAruj_Add_NowMaxKlv(), 1);  // only weapon 3 left
  EXPECT_EQ(HeroAruj[3].MaxKlv, 10);
  HeroAruj[3].MaxKlv = 40;
  ResetStatusBarSystem();
  EXPECT_EQ(HeroAruj_Add_NowMaxKlv(), 1);  // nothing can grow
  EXPECT_EQ(GameStatBar_LastMsg(), 83);
}

TEST_F(Weapons, ChargeReleasedAtExactlyHalfTheMaximum) {
  struct Case {
    int weapon;
    float charge;
    int kind, preset;
  };
  const Case cases[] = {
      {2, 0.125f, 200, 3},  // weapon 2: the special shot from 0.125
      {2, 0.124f, 200, 2},
      {3, 0.125f, 202, 2},  // weapon 3: the special shot up to 0.125
      {3, 0.126f, 202, 0},
  };
  for (const Case& c : cases) {
    Poker();
    Hero_NowAruj = c.weapon;
    HeroAruj[2].Klv = 8;
    HeroAruj[3].Klv = 4;
    Step(1);
    ASSERT_EQ(Glob_HeroSpeBombFlag, 1) << c.weapon;
    EXPECT_FLOAT_EQ(Glob_ArujStartForce, 0.01f);
    Glob_ArujStartForce = c.charge;
    Snar.ClearSlots();
    Step(0);
    EXPECT_EQ(Glob_HeroSpeBombFlag, 0);
    const t_Fgr* shot = OnlyShot();
    ASSERT_NE(shot, nullptr) << c.weapon << " " << c.charge;
    EXPECT_EQ(shot->n[n_Fgr__Wrk], c.kind) << c.weapon << " " << c.charge;
    EXPECT_EQ(shot->n[n_Fgr_VersWrkIFC], c.preset) << c.weapon << " " << c.charge;
  }
}

TEST_F(Weapons, ARefusedOrderSpendsNothing) {
  // Snar full: weapons 2 and 3 order, are refused, spend nothing and leave no shooter.
  FillSnar();
  HeroV[1].kmdFire = 1;
  for (int w : {2, 3}) {
    Hero_NowAruj = w;
    HeroAruj[w].Klv = 6;
    Glob_ArujWaitNewStart = 380;
    TBufUpdate(0, 0, "%s", "");
    Step(1);
    EXPECT_EQ(Text(0).rfind("Snar_AnZakaz: ", 0), 0u) << w;
    EXPECT_EQ(HeroAruj[w].Klv, 6);
    EXPECT_EQ(Glob_ArujTekWait, 250);
    EXPECT_EQ(Snar_IFC_pOrigin, nullptr);
  }
  // A charged bomb released into a full Snar.
  Hero_NowAruj = 5;
  HeroAruj[5].Klv = 2;
  Step(1);
  Step(0);
  EXPECT_EQ(Text(0), "Snar_AnZakaz: 201, (extra0)");
  EXPECT_EQ(HeroAruj[5].Klv, 2);
  EXPECT_EQ(Snar_IFC_pOrigin, nullptr);

  Snar.ClearSlots();  // an accepted shot spends its round
  Hero_NowAruj = 3;
  Hero_SetWaitForAruj(3);
  Step(1);
  EXPECT_EQ(LiveShots(), 1);
  EXPECT_EQ(HeroAruj[3].Klv, 5);
  EXPECT_EQ(Glob_ArujTekWait, 1800);
  EXPECT_EQ(Text(Hero_ArujTekTBuf), "5");
}

TEST_F(Weapons, LocksAndTheChaseView) {
  Hero_NowAruj = 1;
  org2n[org2::Hero_NoFire] = 1;
  Step(1);
  EXPECT_EQ(GameStatBar_LastMsg(), 171);
  org2n[org2::Hero_NoFire] = 100;  // all firing off in the inner view
  Step(1);
  EXPECT_EQ(GameStatBar_LastMsg(), 176);
  org2n[org2::Hero_NoFire] = 0;
  Vert_AfterTPortSlomZeroWeapon = 1000;
  ResetStatusBarSystem();
  Step(1);
  EXPECT_EQ(GameStatBar_LastMsg(), 171);
  EXPECT_EQ(LiveShots(), 0);

  org2n[org2::HeroFreeLook] = 0;  // weapon 3 does not fire in the chase view
  Hero_NowAruj = 3;
  HeroAruj[3].Klv = 3;
  Step(1);
  EXPECT_EQ(LiveShots(), 0);
  org2n[org2::AktivIPPI] = 0;  // nor outside the game
  Hero_NowAruj = 2;
  Step(1);
  EXPECT_EQ(LiveShots(), 0);
}

TEST_F(Weapons, BombsLeaveWithTheMinimumChargeAndNeverBelowZero) {
  Hero_NowAruj = 5;
  HeroAruj[5].Klv = 1;
  Poker();  // a poker bomb takes one more
  Step(1);
  EXPECT_EQ(Glob_HeroSpeBombFlag, 1);
  Step(0);
  ASSERT_NE(OnlyShot(), nullptr);
  EXPECT_EQ(OnlyShot()->n[n_Fgr__Wrk], 201);
  EXPECT_FLOAT_EQ(Glob_ArujStartForce, 0.05f);
  EXPECT_EQ(HeroAruj[5].Klv, 0);
  EXPECT_EQ(Text(Hero_ArujTekTBuf), "0");

  org2n[org2::Medal_Aruj_Bomber] = 1;
  HeroAruj[5].Klv = 3;
  Step(1);
  Glob_ArujStartForce = 0.2f;
  Step(0);
  EXPECT_FLOAT_EQ(Glob_ArujStartForce, 0.2f);
  EXPECT_EQ(HeroAruj[5].Klv, 1);
  EXPECT_EQ(Glob_ArujTekWait, 800);
}

TEST_F(Weapons, MegaFireNeedsTenBombsAndItsPause) {
  HeroAruj[5].Klv = 9;
  BurningGrom_TryRequest(1);
  EXPECT_EQ(Need_BurningGrom, 0);
  HeroAruj[5].Klv = 12;
  BurningGrom_TryRequest(0);
  EXPECT_EQ(Need_BurningGrom, 0);
  BurningGrom_TryRequest(1);
  EXPECT_EQ(Need_BurningGrom, 1);
  EXPECT_EQ(HeroAruj[5].Klv, 2);
  EXPECT_EQ(WaitNew_BurningGrom, 30555);
  EXPECT_EQ(Text(Hero_ArujTekTBuf), "2");
  Need_BurningGrom = 0;
  HeroAruj[5].Klv = 10;
  BurningGrom_TryRequest(1);
  EXPECT_EQ(Need_BurningGrom, 0);
  WaitNew_BurningGrom = 0;
  BurningGrom_TryRequest(1);
  EXPECT_EQ(Need_BurningGrom, 1);
  EXPECT_EQ(HeroAruj[5].Klv, 0);
}

TEST_F(Weapons, BlastWithoutSparksRunsAndMarksCubesInItsSphere) {
  ASSERT_NE(Kub.fgr, nullptr);
  Kub.ClearSlots();
  t_Fgr& near = Kub.fgr[1];
  t_Fgr& far = Kub.fgr[2];
  for (t_Fgr* f : {&near, &far}) {
    f->n[n_Fgr_Status] = 1;
    f->n[n_Fgr_Active] = 1;
    f->nf[nf_Fgr_FreeRadius] = 1;
  }
  HeroV[1].pos = mV3(10, 0, 10);
  near.SetPos(mV3(100, 0, 10));
  far.SetPos(mV3(400, 0, 10));
  org2n[org2::BurningGromEffDolei] = 0;
  MuS.ResetOnLoadNewLevel();
  const int smoke = SmokeFigures();
  _Game_Sbor::Try_BurningGrom();
  EXPECT_EQ(near.n[29], BurningKubMutantMilli);
  EXPECT_EQ(far.n[29], 0);
  EXPECT_EQ(SmokeFigures(), smoke + 1);
  EXPECT_EQ(MuS.Spr[5].idle, 1);  // a count of 0 makes no ring
  EXPECT_EQ(GameStatBar_LastMsg(), 208);
  Kub.ClearSlots();
}

TEST_F(Weapons, ChaseViewAimsFromTheCraft) {
  ASSERT_NE(Fgr_MVert.fgr, nullptr);
  t_Fgr& craft = Fgr_MVert.fgr[0];
  craft.ClearAll();
  craft.SetPos(mV3(1, 2, 3));
  org2n[org2::HeroFreeLook] = 0;
  Hero_NowAruj = 1;
  Step(1);
  // One live hero shell from the craft, the craft in its link 2.
  const t_Fgr* shot = OnlyShot();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->n[n_Fgr__Wrk], 200);
  EXPECT_EQ(shot->n[n_Fgr_VersWrkIFC], 0);
  EXPECT_EQ(shot->Get_pLink(2), &craft);
  EXPECT_EQ(Snar_IFC_pOrigin, nullptr);
  EXPECT_FLOAT_EQ(shot->Pos(1).x, Snar_IFC_StPos.x);
  EXPECT_FLOAT_EQ(Snar_IFC_StPos.x, 1);
  EXPECT_FLOAT_EQ(Snar_IFC_StPos.z, 3);
  EXPECT_EQ(Glob_ArujTekWait, Glob_ArujWaitNewStart);
  EXPECT_EQ(HeroAruj[1].Klv, 1);  // weapon 1 spends nothing
  Step(0);  // only while fire is held
  EXPECT_EQ(Glob_ArujTekWait, 0);
  EXPECT_EQ(LiveShots(), 1);
  craft.ClearAll();
}
