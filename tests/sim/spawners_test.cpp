// Flyer and cube spawners and enemy sectors; a seeded minute of battle on a
// fixture stage with every kind of this group at work.
#include <cmath>
#include <string>
#include <vector>

#include "sim/enemies.h"
#include "sim_fixture.h"
#include "world/factories.h"
#include "world/ifc.h"

namespace {

using simfx::Live;

class Spawners : public simfx::BattleWorld {
 protected:
  void SetUp() override {
    BattleWorld::SetUp();
    Count1.General_Armor = 100000;
    Glob_NewVrag1Wait = 0;
  }
  void TearDown() override {
    Glob_NewVrag1Wait = 50234;
    BattleWorld::TearDown();
  }
  t_Fgr& Spawner(int slot, int kind, const mV3& p) {
    t_Fgr& s = i1_m0.fgr[slot];
    s.ClearAll();
    EXPECT_EQ(IFC_i1_m0::i1_m0_InitFromCode(&s, kind, 0), 1);
    s.SetPos(p);
    return s;
  }
  t_Fgr& Sector(int slot, const mV3& p) {
    t_Fgr& s = Holm.fgr[slot];
    s.ClearAll();
    EXPECT_EQ(Holm_InitFromCode(&s, wrk_Sektor, 0), 1);
    s.SetPos(p);
    return s;
  }
  static int Count(Fgr_xLineika& l, int kind) {
    int k = 0;
    for (int i = 0; i <= l.capacity; ++i)
      k += l.fgr[i].n[n_Fgr_Status] > 0 && l.fgr[i].n[n_Fgr__Wrk] == kind;
    return k;
  }
  // The game frame's countdowns of the shared waits.
  static void CountDown() {
    for (int* t : {&Glob_NewVrag1Wait, &Glob_MomentFire_WaitNewStart, &Glob_SnarV1_WaitNewStart,
                   &Glob_WarFlyFirePauz})
      zn::ToZero(*t, gFrameTime);
  }
  // Times (ms) at which a slot value changed over `ms` of frames.
  std::vector<int> Changes(const int& watched, int ms) {
    std::vector<int> at;
    int last = watched, now = 0;
    afterFrame = [&] {
      now += frameMs;
      CountDown();
      if (watched != last) {
        at.push_back(now);
        last = watched;
      }
    };
    Frames(ms / frameMs);
    afterFrame = nullptr;
    return at;
  }
};

TEST_F(Spawners, TheDefaultFlyerSpawnerSendsThreeAfter7000ThenEvery15000) {
  t_Fgr& s = Spawner(1, wrk_Spawner, mV3(0, 40, 300));
  const std::vector<int> at = Changes(s.n[31], 60000);
  EXPECT_EQ(at, (std::vector<int>{7000, 22000, 37000}));
  EXPECT_EQ(s.n[n_Fgr_Active], 0);
  EXPECT_EQ(Count(FgrWarFly, wrk_WarFly), 3);
}

TEST_F(Spawners, AnIntervalOf1000CountsAs5000AndAFullCollectionCostsNoSpawn) {
  t_Fgr& s = Spawner(1, wrk_SpawnerCiv, mV3(0, 0, 200));
  s.n[33] = 1000;
  s.n[31] = 100;
  EXPECT_EQ(Changes(s.n[31], 21000), (std::vector<int>{5000, 10000, 15000, 20000}));
  // Every cube slot taken: the wait restarts, nothing is counted.
  for (int i = 1; i <= Kub.capacity; ++i) Kub.fgr[i].n[n_Fgr_Status] = 1;
  const int left = s.n[31];
  Frames(250);
  EXPECT_EQ(s.n[31], left);
  EXPECT_EQ(s.n[n_Fgr_Active], 1);
  EXPECT_GT(s.n[32], 0);
  // The same for flyers.
  t_Fgr& f = Spawner(2, wrk_Spawner, mV3(0, 40, 300));
  for (int i = 1; i <= FgrWarFly.capacity; ++i) FgrWarFly.fgr[i].n[n_Fgr_Status] = 1;
  f.n[32] = 20;
  Frame();
  EXPECT_EQ(f.n[31], 3);
  EXPECT_EQ(f.n[32], 15000);
}

TEST_F(Spawners, CubesLandInTheDropAreaApartAndFall) {
  t_Fgr& s = Spawner(1, wrk_SpawnerCiv, mV3(50, 0, 200));
  s.n[30] = 103;
  s.n[32] = 20;
  s.n[33] = 5000;
  Frames(5 * 250 + 1);
  int made = 0;
  for (int i = 1; i <= Kub.capacity; ++i) {
    const t_Fgr& c = Kub.fgr[i];
    if (c.n[n_Fgr_Status] == 0) continue;
    ++made;
    EXPECT_EQ(c.n[28], 3);
    EXPECT_LE(std::fabs(c.obb.pos.x - 50), 40.5f);
    EXPECT_LE(std::fabs(c.obb.pos.z - 200), 40.5f);
  }
  EXPECT_EQ(made, 6);
  EXPECT_EQ(s.n[31], 2);
}

TEST_F(Spawners, ModesStopFlagAndSmoke) {
  // Mode 1 runs out of life; any other mode does nothing.
  t_Fgr& a = Spawner(1, wrk_SpawnerCiv, mV3(0, 0, 200));
  a.n[5] = 1;
  a.n[6] = 1000;
  Frames(60);
  EXPECT_EQ(a.n[n_Fgr_Active], 0);
  t_Fgr& b = Spawner(2, wrk_SpawnerCiv, mV3(0, 0, 200));
  b.n[5] = 3;
  const int wait = b.n[32];
  Frames(10);
  EXPECT_EQ(b.n[32], wait);
  // The stop flag switches it off when its wait ends, with nothing made.
  t_Fgr& c = Spawner(3, wrk_SpawnerCiv, mV3(0, 0, 200));
  c.n[29] = 1;
  c.n[32] = 100;
  Frames(10);
  EXPECT_EQ(c.n[n_Fgr_Active], 0);
  EXPECT_EQ(Count(Kub, wrk_Kubik), 0);
  // Without Vragi a flyer spawner's wait stands still; its life still runs.
  ArenV[1].VragiOn = 0;
  t_Fgr& d = Spawner(4, wrk_Spawner, mV3(0, 40, 300));
  d.n[n_Fgr_SpecSwap] = 0;  // served although Vragi is off
  d.n[5] = 1;
  d.n[6] = 500;
  const int dWait = d.n[32];
  Frames(30);
  EXPECT_EQ(d.n[32], dWait);
  EXPECT_EQ(d.n[n_Fgr_Active], 0);
  ArenV[1].VragiOn = 1;
  // Code 200 only puffs, for as long as it runs.
  for (int i = 1; i <= 4; ++i) i1_m0.fgr[i].ClearAll();
  t_Fgr& e = Spawner(1, wrk_SpawnerCiv, mV3(0, 0, 200));
  e.n[30] = 200;
  e.n[31] = 1;
  e.n[33] = 5000;
  const int smokes = simfx::SmokeFigures();
  Frames(20 * 250);
  EXPECT_EQ(e.n[31], 1);
  EXPECT_EQ(e.n[n_Fgr_Active], 1);
  EXPECT_EQ(Count(Kub, wrk_Kubik), 0);
  EXPECT_GE(simfx::SmokeFigures(), smokes);
}

TEST_F(Spawners, ASectorWithoutALiveTemplateStartsNoWait) {
  t_Fgr& s = Sector(1, mV3(0, 0, 0));
  t_Fgr& dead = Enemy(1, mV3(300, 1, 300));
  s.LinkNorm(1, &dead);
  dead.n[n_Fgr_Status] = 0;
  t_Fgr& shot = Live(i1_m0, 1, wrk_Stolb, mV3(300, 0, 200));
  s.LinkNorm(2, &shot);  // not a ground enemy
  Frames(50);
  EXPECT_EQ(Glob_NewVrag1Wait, 0);
  EXPECT_EQ(Count(Fgr_Vr1, wrk_Vrag1), 0);
  // The hero outside the square: nothing either, even with a template.
  t_Fgr& tpl = Enemy(2, mV3(300, 1, 300));
  tpl.n[n_Fgr_Active] = 0;
  tpl.nf[34] = 0.0077f;
  s.LinkNorm(3, &tpl);
  PlaceHero(mV3(100.5f, 5, 0));
  Frame();
  EXPECT_EQ(Glob_NewVrag1Wait, 0);
  // Inside it: one copy 45..55 from the craft towards the sector, then the wait.
  PlaceHero(mV3(60, 5, 0));
  Frame();
  EXPECT_EQ(Glob_NewVrag1Wait, Glob_NewVrag1Wait_Interv);
  ASSERT_EQ(Count(Fgr_Vr1, wrk_Vrag1), 2);
  const t_Fgr* copy = nullptr;
  for (int i = 1; i <= Fgr_Vr1.capacity; ++i)
    if (&Fgr_Vr1.fgr[i] != &tpl && Fgr_Vr1.fgr[i].n[n_Fgr_Status] > 0) copy = &Fgr_Vr1.fgr[i];
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->n[n_Fgr_Active], 1);
  EXPECT_FLOAT_EQ(copy->nf[34], 0.0077f);
  const float d = std::hypot(copy->obb.pos.x - 60, copy->obb.pos.z);
  EXPECT_GE(d, 44.9f);
  EXPECT_LE(d, 55.1f);
  EXPECT_LT(copy->obb.pos.x, 60);
  // A sector whose spawn point has no support still starts the wait.
  Glob_NewVrag1Wait = 0;
  t_Fgr& edge = Sector(2, mV3(2000, 0, 0));
  edge.box.SetHalfs(2000, 50, 2000);
  edge.LinkNorm(1, &tpl);
  s.n[n_Fgr_Active] = 0;
  PlaceHero(mV3(480, 5, 0));
  FgrUpd_Sbor::SektorForVrag(&edge);
  EXPECT_EQ(Glob_NewVrag1Wait, Glob_NewVrag1Wait_Interv);
  EXPECT_EQ(Count(Fgr_Vr1, wrk_Vrag1), 2);
}

// One minute, seeded, on the scripted clock: every spawner kind with its
// defaults, a sector, a cannon and a rocket turret, a ground enemy and a
// scout on a waypoint track.
TEST_F(Spawners, AMinuteOfBattle) {
  Glob_NewVrag1Wait = 50234;
  t_Fgr& flyers = Spawner(1, wrk_Spawner, mV3(0, 40, 400));
  t_Fgr& cubes = Spawner(2, wrk_SpawnerCiv, mV3(200, 0, -200));
  t_Fgr& cannon = i1_m0.fgr[3];
  cannon.ClearAll();
  ASSERT_EQ(IFC_i1_m0::i1_m0_InitFromCode(&cannon, wrk_VragPushka, 1), 1);
  cannon.SetPos(mV3(-150, 0, 150));
  t_Fgr& rockets = i1_m0.fgr[4];
  rockets.ClearAll();
  ASSERT_EQ(IFC_i1_m0::i1_m0_InitFromCode(&rockets, wrk_VragPushka, 2), 1);
  rockets.SetPos(mV3(150, 0, 150));
  rockets.n[n_Fgr_DoOrder] = 4;  // charges by order
  rockets.n[n_Fgr_DoOrder_] = 20;
  FgrUpd_Sbor::VragPushka_OnActivate(&rockets);
  for (t_Fgr* t : {&cannon, &rockets}) t->nf[36] = 180;
  t_Fgr& sector = Sector(1, mV3(0, 0, 0));
  t_Fgr& tpl = Enemy(2, mV3(400, 1, -400));
  tpl.n[n_Fgr_Active] = 0;
  sector.LinkNorm(1, &tpl);
  t_Fgr& enemy = Enemy(1, mV3(0, 1, 120));
  t_Fgr& wayA = FgrWarFly.fgr[FgrWarFly.capacity];
  t_Fgr& wayB = FgrWarFly.fgr[FgrWarFly.capacity - 1];
  wayA.ClearAll();
  wayB.ClearAll();
  ASSERT_EQ(FgrWarFly_InitFromCode(&wayA, wrk_WayWFly, 0), 1);
  ASSERT_EQ(FgrWarFly_InitFromCode(&wayB, wrk_WayWFly, 0), 1);
  wayA.SetPos(mV3(-300, 40, -100));
  wayB.SetPos(mV3(-300, 40, 200));
  wayA.LinkNorm(12, &wayB);
  wayB.LinkNorm(12, &wayA);
  t_Fgr& scout = FgrWarFly.fgr[FgrWarFly.capacity - 2];
  scout.ClearAll();
  ASSERT_EQ(FgrWarFly_InitFromCode(&scout, wrk_WarFly, 0), 1);
  scout.SetPos(mV3(-300, 40, -250));
  scout.LinkNorm(12, &wayA);
  scout.n[5] = 0;
  scout.n[28] = 100000;
  scout.nf[33] = scout.nf[34];

  std::vector<int> flyerAt, cubeAt, cannonAt, rocketAt;
  int sectorMade = 0, lastEnemies = Count(Fgr_Vr1, wrk_Vrag1);
  int sectorAt = -1, enemyDiedAt = -1, enemyCost = -1, closest = 1000;
  t_Fgr* scoutWay = &wayA;
  int wayChanges = 0;
  int now = 0, lastFlyers = flyers.n[31], lastCubes = cubes.n[31];
  int lastCannon = cannon.n[28], lastRockets = rockets.n[28];
  int armour = Count1.General_Armor;
  afterFrame = [&] {
    now += frameMs;
    const int cost = armour - Count1.General_Armor;
    bool otherFire = false;
    if (flyers.n[31] != lastFlyers) flyerAt.push_back(now), lastFlyers = flyers.n[31];
    if (cubes.n[31] != lastCubes) cubeAt.push_back(now), lastCubes = cubes.n[31];
    if (cannon.n[28] != lastCannon) {
      cannonAt.push_back(now), lastCannon = cannon.n[28];
      otherFire = true;
    }
    if (rockets.n[28] != lastRockets) rocketAt.push_back(now), lastRockets = rockets.n[28];
    if (Glob_WarFlyFirePauz == 389) otherFire = true;
    const int enemies = Count(Fgr_Vr1, wrk_Vrag1);
    if (sectorAt < 0 && Glob_NewVrag1Wait == Glob_NewVrag1Wait_Interv) {
      sectorAt = now;
      sectorMade = enemies - lastEnemies;
    }
    lastEnemies = enemies;
    if (enemyDiedAt < 0) {
      const int d = static_cast<int>(std::hypot(enemy.obb.pos.x, enemy.obb.pos.z - Hero().obb.pos.z));
      if (d < closest) closest = d;
      if (enemy.n[n_Fgr_Status] == 0) {
        enemyDiedAt = now;
        if (!otherFire) enemyCost = cost;
      }
    }
    if (scout.Get_pLink(12) != scoutWay) ++wayChanges, scoutWay = scout.Get_pLink(12);
    armour = Count1.General_Armor;
    CountDown();
  };
  Frames(3000);
  afterFrame = nullptr;

  EXPECT_EQ(flyerAt, (std::vector<int>{7000, 22000, 37000}));
  EXPECT_EQ(cubeAt, (std::vector<int>{5000, 16000, 27000, 38000, 49000, 60000}));
  EXPECT_GE(sectorAt, 50240);
  EXPECT_LE(sectorAt, 50260);
  EXPECT_EQ(sectorMade, 1);
  // The ground enemy came to the craft and died on the touch.
  EXPECT_GT(enemyDiedAt, 0) << "closest " << closest;
  EXPECT_GE(enemyCost, 47);  // a frame without other fire
  EXPECT_LE(enemyCost, 57);
  // Turrets fire, each kind only outside its shared pause.
  EXPECT_GE(cannonAt.size(), 2u);
  EXPECT_GE(rocketAt.size(), 2u);
  for (size_t i = 1; i < cannonAt.size(); ++i) EXPECT_GE(cannonAt[i] - cannonAt[i - 1], 1350);
  for (size_t i = 1; i < rocketAt.size(); ++i) EXPECT_GE(rocketAt[i] - rocketAt[i - 1], 2300);
  EXPECT_GE(wayChanges, 1);
  // Every figure finite, no collection past its capacity.
  for (Fgr_xLineika* l : simfx::kAll) {
    int live = 0;
    for (int i = 0; i <= l->capacity; ++i) {
      const t_Fgr& f = l->fgr[i];
      if (f.n[n_Fgr_Status] <= 0) continue;
      ++live;
      for (int k = 0; k <= nf_Fgr_Last; ++k)
        ASSERT_TRUE(std::isfinite(f.nf[k])) << l->name << " " << i << " nf[" << k << "]";
    }
    EXPECT_LE(live, l->capacity + 1) << l->name;
  }
  EXPECT_LE(WarFlyZK.Klv, WarFly_ZakazKlons_Last);
}

}  // namespace
