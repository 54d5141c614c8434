// Ground enemies and gun turrets: touches, leaving the ground, the yaw
// window, the shared fire pauses, activation orders, the wreck and its
// bonus, the aim abeam and overhead, rails and an empty turret's reload.
#include <cmath>
#include <string>
#include <vector>

#include "game/weapons.h"
#include "sim/enemies.h"
#include "sim_fixture.h"
#include "sim_sound.h"
#include "world/ifc.h"

namespace {

void ExpectSame(const mV3& a, const mV3& b) {
  EXPECT_FLOAT_EQ(a.x, b.x);
  EXPECT_FLOAT_EQ(a.y, b.y);
  EXPECT_FLOAT_EQ(a.z, b.z);
}

using simfx::Live;

class Enemies : public simfx::BattleWorld {
 protected:
  void SetUp() override {
    BattleWorld::SetUp();
    Count1.General_Armor = 3000;
    spe_Vrag1PrizeNakop = 0;
    savedBonus_ = First5_PushkaBonus;
    ski3_now = 0;
  }
  void TearDown() override {
    First5_PushkaBonus = savedBonus_;
    First5_PushkaCount = 0;
    BattleWorld::TearDown();
  }
  // A turret of the sub-type's preset at p, loaded.
  t_Fgr& Turret(int slot, int sub, const mV3& p) {
    t_Fgr& t = i1_m0.fgr[slot];
    t.ClearAll();
    EXPECT_EQ(IFC_i1_m0::i1_m0_InitFromCode(&t, wrk_VragPushka, sub), 1);
    t.SetPos(p);
    t.n[38] = 0;
    return t;
  }
  // Frames with the game's countdown of the shared fire pauses; the times
  // (ms from the start) at which any of the turrets lost a charge.
  std::vector<int> RunTurrets(std::vector<t_Fgr*> turrets, int ms) {
    std::vector<int> fired;
    std::vector<int> charges;
    for (t_Fgr* t : turrets) charges.push_back(t->n[28]);
    for (int now = 0; now < ms; now += frameMs) {
      Frame();
      zn::ToZero(Glob_MomentFire_WaitNewStart, gFrameTime);
      zn::ToZero(Glob_SnarV1_WaitNewStart, gFrameTime);
      for (size_t i = 0; i < turrets.size(); ++i)
        if (turrets[i]->n[28] != charges[i]) {
          charges[i] = turrets[i]->n[28];
          fired.push_back(now);
        }
    }
    return fired;
  }
  int savedBonus_ = 100;
};

TEST_F(Enemies, TouchesByKindAreIgnoredBounceKillOrKeepTheMark) {
  enum { Ignored, Bounce, Kill, Kept };
  struct Row {
    int kind, want;
  } rows[] = {{wrk_Oblomok, Ignored},   {wrk_Soplo, Ignored},     {wrk_DekorFly, Ignored},
              {wrk_GromBall, Ignored},  {wrk_StaRace1, Ignored},  {wrk_WarFly, Bounce},
              {wrk_Vrag1, Bounce},      {wrk_VragPushka, Bounce}, {wrk_Kubik_Harvi, Bounce},
              {wrk_WallOBB, Bounce},    {wrk_TelePort, Bounce},   {wrk_GabarStop, Bounce},
              {wrk_FishPoint, Bounce},  {wrk_MainVert, Kill},     {wrk_Kubik, Kill},
              {wrk_Snar, Kill},         {wrk_Missile, Kill},      {wrk_SnarV1, Kill},
              {wrk_Medals, Kept},       {wrk_Spawner, Kept},      {wrk_WayWFly, Kept}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.kind);
    Count1.RecScores = 0;
    spe_Vrag1PrizeNakop = 0;
    t_Fgr& e = Enemy(1, mV3(0, 1, 100));
    e.nf[nf_Fgr_RotY] = 10;
    e.DoAnglesNew();
    e.nf[33] = 0;
    e.n[n_Fgr_Mesh] = 97;
    e.n[n_Fgr_CDWith_Wrk] = r.kind;
    const mV3 before = e.obb.pos;
    const int gone = FgrUpd_Sbor::Vrag1_CDBreak(&e);
    EXPECT_EQ(gone, r.want == Kill ? 1 : 0);
    EXPECT_EQ(e.n[n_Fgr_Status], r.want == Kill ? 0 : 1);
    EXPECT_EQ(e.n[n_Fgr_CDWith_Wrk], r.want == Kept ? r.kind : 0);
    if (r.want == Bounce) {
      EXPECT_GE(e.nf[nf_Fgr_RotY], 180);
      EXPECT_LE(e.nf[nf_Fgr_RotY], 200);
      EXPECT_NEAR(e.obb.pos.y, before.y + 1.5f, 0.01f);
      EXPECT_GT(std::hypot(e.obb.pos.x - before.x, e.obb.pos.z - before.z), 1.9f);
      EXPECT_GE(e.nf[33], 0.01f);
      EXPECT_LE(e.nf[33], 0.015f);
      EXPECT_EQ(e.n[n_Fgr_Mesh], G_Vrag1MeshFirst);
    } else if (r.want != Kill) {
      ExpectSame(e.obb.pos, before);
    }
    // A player shot (200..203) pays 2 while fewer than ten were paid.
    const bool paid = r.kind >= wrk_Snar && r.kind <= wrk_Missile;
    EXPECT_EQ(Count1.RecScores, paid ? 2 : 0);
    EXPECT_EQ(spe_Vrag1PrizeNakop, paid ? 1 : 0);
  }
  // The eleventh enemy shot down pays nothing but dies all the same.
  spe_Vrag1PrizeNakop = 10;
  Count1.RecScores = 0;
  t_Fgr& e = Enemy(1, mV3(0, 1, 100));
  e.n[n_Fgr_CDWith_Wrk] = wrk_Snar;
  EXPECT_EQ(FgrUpd_Sbor::Vrag1_CDBreak(&e), 1);
  EXPECT_EQ(Count1.RecScores, 0);
}

TEST_F(Enemies, AGroundEnemyOffEveryLandAndPlatformIsRemoved) {
  t_Fgr& on = Enemy(1, mV3(100, 1, 100));
  t_Fgr& off = Enemy(2, mV3(3000, 1, 3000));
  EXPECT_EQ(FgrUpd_Sbor::Vrag1_CDBreak(&on), 0);
  EXPECT_EQ(FgrUpd_Sbor::Vrag1_CDBreak(&off), 1);
  EXPECT_EQ(off.n[n_Fgr_Status], 0);
  EXPECT_EQ(off.n[n_Fgr_Active], 0);
  // The top face of an active platform holds it.
  t_Fgr& p = Live(Plato, 1, wrk_Plato, mV3(3000, 0, 3000), 25, 5, 25);
  (void)p;
  t_Fgr& onPlato = Enemy(3, mV3(3005, 6, 2995));
  EXPECT_EQ(FgrUpd_Sbor::Vrag1_CDBreak(&onPlato), 0);
  EXPECT_EQ(onPlato.n[n_Fgr_Status], 1);
}

TEST_F(Enemies, AGroundEnemyHopsTowardsTheCraftAndStopsSteeringAtTen) {
  t_Fgr& e = Enemy(1, mV3(0, 1, 150));
  const float start = std::fabs(e.obb.pos.z);
  int jumps = 0;
  float lowPitch = 0;
  afterFrame = [&] {
    if (e.nf[nf_Fgr_RotX] < lowPitch) lowPitch = e.nf[nf_Fgr_RotX];
    if (e.nf[nf_Fgr_RotX] <= -34.9f) ++jumps;
  };
  Frames(250);  // 5 s
  ASSERT_EQ(e.n[n_Fgr_Status], 1);
  EXPECT_LT(std::fabs(e.obb.pos.z), start - 10);
  EXPECT_GT(jumps, 0);
  EXPECT_LE(lowPitch, -34);
  // The inclusive square of 10: no steering at all.
  afterFrame = nullptr;
  t_Fgr& near = Enemy(2, mV3(10, 1, 10));
  near.nf[nf_Fgr_RotY] = 33;
  near.n[n_Fgr_OnSurface] = 1;
  near.n[n_Fgr_Mesh] = G_Vrag1MeshDvig;
  FgrUpd_Sbor::Vrag1(&near);
  EXPECT_FLOAT_EQ(near.nf[nf_Fgr_RotY], 33);
  EXPECT_FLOAT_EQ(near.nf[nf_Fgr_RotX], 0);
}

TEST_F(Enemies, AWalkerSparksOnATouch) {
  t_Fgr& w = Live(Fgr_Vr1, 1, wrk_VragWalker, mV3(0, 1, 50));
  w.n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
  const int before = simfx::LiveParticles(1);
  FgrUpd_Sbor::VragWalker_Update(&w);
  EXPECT_EQ(w.n[n_Fgr_CDWith_Wrk], 0);
  EXPECT_GT(simfx::LiveParticles(1), before);
}

TEST_F(Enemies, ActivationOrders) {
  struct Row {
    int order, arg, slot;
    bool isFloat;
    float want;
  } rows[] = {{2, 0, 34, false, 0},     {2, 0, 5, false, 0},       {2, 1, 34, false, 0},
              {2, 1, 5, false, 1},      {2, 7, 34, false, 500},    {3, 4, 28, false, 14},
              {3, 0, 28, false, 12},    {4, 6, 28, false, 6},      {4, -1, 28, false, 10},
              {5, 900, 39, false, 900}, {5, 0, 39, false, 5500},   {6, 400, 35, true, 360},
              {6, -5, 35, true, 0},     {7, 0, 36, true, 10},      {7, 200, 36, true, 120},
              {8, 30, 37, true, 0.03f}, {8, 1, 37, true, 0.005f},  {9, 50, 38, true, 100},
              {9, 300, 38, true, 300},  {1, 5, 28, false, 10},     {0, 5, 28, false, 10}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.order) + "/" + std::to_string(r.arg));
    t_Fgr t;
    t.ClearAll();
    t.n[5] = 1;
    t.n[34] = 500;
    t.n[28] = 10;
    t.n[n_Fgr_DoOrder] = r.order;
    t.n[n_Fgr_DoOrder_] = r.arg;
    FgrUpd_Sbor::VragPushka_OnActivate(&t);
    if (r.isFloat)
      EXPECT_FLOAT_EQ(t.nf[r.slot], r.want);
    else
      EXPECT_EQ(t.n[r.slot], static_cast<int>(r.want));
    EXPECT_EQ(t.n[n_Fgr_DoOrder], 0);
    EXPECT_EQ(t.n[n_Fgr_DoOrder_], 0);
  }
}

TEST_F(Enemies, ACannonTurretFiresOnlyWithinItsYawWindow) {
  // The craft 100 ahead on z: first a window around it, then one facing away.
  PlaceHero(mV3(0, 5, 100));
  t_Fgr& t = Turret(1, 1, mV3(0, 0, 0));
  t.nf[35] = 0;
  t.nf[36] = 180;
  const std::vector<int> fired = RunTurrets({&t}, 20000);
  ASSERT_GT(fired.size(), 0u);
  const float aim = t.nf[nf_Fgr_RotY];
  EXPECT_TRUE(std::isfinite(aim));
  t_Fgr& away = Turret(2, 1, mV3(50, 0, 0));
  i1_m0.fgr[1].ClearAll();
  away.nf[35] = aim + 150 > 360 ? aim - 150 : aim + 150;
  away.nf[36] = 20;
  EXPECT_TRUE(RunTurrets({&away}, 20000).empty());
  // It kept turning to the edge of its window.
  const float lo = away.nf[35] - 20, hi = away.nf[35] + 20;
  EXPECT_TRUE(std::fabs(away.nf[nf_Fgr_RotY] - lo) < 2.5f ||
              std::fabs(away.nf[nf_Fgr_RotY] - hi) < 2.5f)
      << away.nf[nf_Fgr_RotY];
}

TEST_F(Enemies, TwoCannonTurretsNeverFireWithin1350Ms) {
  PlaceHero(mV3(0, 5, 0));
  t_Fgr& a = Turret(1, 1, mV3(-60, 0, 80));
  t_Fgr& b = Turret(2, 1, mV3(60, 0, 80));
  for (t_Fgr* t : {&a, &b}) {
    t->nf[35] = 0;
    t->nf[36] = 180;
    t->n[39] = 0;  // a short reload: only the shared pause holds them
  }
  const std::vector<int> fired = RunTurrets({&a, &b}, 40000);
  ASSERT_GE(fired.size(), 3u);
  for (size_t i = 1; i < fired.size(); ++i) EXPECT_GE(fired[i] - fired[i - 1], 1350);
  // The craft within 32 of a turret cannot fire that frame.
  PlaceHero(mV3(-60, 5, 60));
  GameHero1_BlokFireKmd = 0;
  FgrUpd_Sbor::VragPushka_Update(&a);
  EXPECT_EQ(GameHero1_BlokFireKmd, 1);
}

TEST_F(Enemies, ARocketTurretFiresPairsWithin2300MsPauses) {
  PlaceHero(mV3(0, 5, 0));
  t_Fgr& a = Turret(1, 2, mV3(-60, 0, 80));
  t_Fgr& b = Turret(2, 2, mV3(60, 0, 80));
  for (t_Fgr* t : {&a, &b}) {
    t->nf[35] = 0;
    t->nf[36] = 180;
    t->n[39] = 0;
    t->n[28] = 40;
  }
  const std::vector<int> fired = RunTurrets({&a, &b}, 30000);
  ASSERT_GE(fired.size(), 2u);
  for (size_t i = 1; i < fired.size(); ++i) EXPECT_GE(fired[i] - fired[i - 1], 2300);
  EXPECT_EQ((80 - a.n[28] - b.n[28]) % 2, 0);
}

TEST_F(Enemies, TheWreckAndTheFiveTurretBonusArePaidOnce) {
  First5_PushkaCount = 0;
  First5_PushkaBonus = 100;
  const int cap = HeroAruj[3].MaxKlv;
  std::vector<int> scores;
  for (int i = 1; i <= 6; ++i) {
    t_Fgr& t = Turret(i, 1, mV3(40.0f * i, 0, 200));
    t.n[34] = 0;
    FgrUpd_Sbor::VragPushka_LifeProver(&t);
    FgrUpd_Sbor::VragPushka_LifeProver(&t);  // a wreck is not destroyed again
    EXPECT_EQ(t.n[5], 0);
    EXPECT_EQ(t.n[36], 0);
    EXPECT_EQ(t.n[n_Fgr_ExtraMesh1], -1);
    EXPECT_EQ(t.n[n_Fgr_Tex3_], 15);
    EXPECT_FLOAT_EQ(t.nf[nf_Fgr_StolbH], 12);
    scores.push_back(Count1.RecScores);
  }
  EXPECT_EQ(scores, (std::vector<int>{0, 0, 0, 0, 100, 100}));
  EXPECT_EQ(First5_PushkaBonus, 0);
  EXPECT_GE(HeroAruj[3].MaxKlv, cap);
  // A wreck only keeps its look.
  t_Fgr& w = i1_m0.fgr[1];
  const mV3 p = w.obb.pos;
  w.n[38] = 0;
  w.n[28] = 5;
  Frames(50);
  ExpectSame(w.obb.pos, p);
  EXPECT_EQ(w.n[28], 5);
}

TEST_F(Enemies, TheAimIsFiniteAbeamAndOverhead) {
  EXPECT_FLOAT_EQ(VragPushka_AimAngle(1, 0), 90);
  EXPECT_FLOAT_EQ(VragPushka_AimAngle(-0.3f, 0.0000001f), -90);
  EXPECT_FLOAT_EQ(VragPushka_AimAngle(0, 0), 0);
  EXPECT_NEAR(VragPushka_AimAngle(1, 1), 45, 0.01f);
  struct Row {
    const char* what;
    mV3 hero;
  } rows[] = {{"abeam at muzzle height", mV3(80, 0, 0)},
              {"abeam the other side", mV3(-80, 0, 0)},
              {"overhead", mV3(0, 120, 0)},
              {"below", mV3(0, -40, 0)}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    t_Fgr& t = Turret(1, 1, mV3(0, 0, 0));
    t.nf[36] = 180;
    const float muzzle = t.nf[nf_Fgr_DkrTX] + t.nf[nf_Fgr_DkrTY];
    PlaceHero(mV3(r.hero.x, r.hero.y + muzzle, r.hero.z));
    for (int i = 0; i < 20; ++i) FgrUpd_Sbor::VragPushka_Targeting(&t);
    EXPECT_TRUE(std::isfinite(t.nf[0]));
    EXPECT_TRUE(std::isfinite(t.nf[1]));
  }
}

TEST_F(Enemies, TheBarrelTurnsWhereAFigureFacingTheCraftLooks) {
  for (int k = 0; k < 8; ++k) {
    if (k == 2 || k == 6) continue;  // abeam: the pitch is taken as level
    const float a = 0.785398f * k;
    const mV3 h(100 * std::sin(a), 5, 100 * std::cos(a));
    SCOPED_TRACE(k);
    PlaceHero(h);
    t_Fgr& t = Turret(1, 1, mV3(0, 0, 0));
    t.nf[35] = 0, t.nf[36] = 180, t.nf[37] = 10;
    for (int i = 0; i < 50; ++i) FgrUpd_Sbor::VragPushka_Targeting(&t);
    const float muzzle = t.nf[nf_Fgr_DkrTX] + t.nf[nf_Fgr_DkrTY];
    t_Fgr look;
    look.ClearAll();
    look.SetPos(mV3(0, muzzle, 0));
    look.ViewToPoint(h, 1);
    const float d = std::fmod(std::fabs(t.nf[nf_Fgr_RotY] - look.nf[nf_Fgr_RotY]), 360.0f);
    EXPECT_LT(std::fmin(d, 360 - d), 0.5f) << t.nf[nf_Fgr_RotY] << " " << look.nf[nf_Fgr_RotY];
    // The craft is below the muzzle: the barrel points down at it.
    EXPECT_NEAR(t.nf[nf_Fgr_RotX], -std::atan2(muzzle - 5, 100) * 57.2958f, 0.5f);
  }
}

TEST_F(Enemies, ARailTurretCyclesBetweenItsEnds) {
  t_Fgr& t = Turret(1, 3, mV3(0, 0, 200));
  t.nf[24] = -30, t.nf[25] = 0, t.nf[26] = 200;
  t.nf[30] = 30, t.nf[31] = 0, t.nf[32] = 200;
  t.freeNaprav = mV3(1, 0, 0);
  t.n[40] = -2;
  t.nf[36] = 0;  // never aims here
  std::string states;
  afterFrame = [&] {
    const std::string s = std::to_string(t.n[40]);
    if (states.size() < s.size() || states.compare(states.size() - s.size(), s.size(), s) != 0)
      states += s;
  };
  Frames(1500);  // 30 s at 0.009 per ms: about four crossings
  EXPECT_NE(states.find("-2-10-1-20-2"), std::string::npos) << states;
  EXPECT_LE(std::fabs(t.obb.pos.x), 33.5f);
}

TEST_F(Enemies, AWanderingTurretDrivesAndStandsInsideItsZone) {
  t_Fgr& t = Turret(1, 4, mV3(100, 0, 300));
  ASSERT_EQ(t.n[40], 1);
  t.nf[24] = 100, t.nf[25] = 0, t.nf[26] = 300;  // the zone round it
  t.nf[36] = 0;
  float maxX = 0, maxZ = 0, path = 0;
  mV3 last = t.obb.pos;
  afterFrame = [&] {
    maxX = std::fmax(maxX, std::fabs(t.obb.pos.x - 100));
    maxZ = std::fmax(maxZ, std::fabs(t.obb.pos.z - 300));
    path += std::hypot(t.obb.pos.x - last.x, t.obb.pos.z - last.z);
    last = t.obb.pos;
  };
  Frames(6000);  // two minutes
  EXPECT_GT(path, 100);
  // It turns back at the edge: at most one step of 20 ms beyond it.
  EXPECT_LE(maxX, 50 + 0.2f);
  EXPECT_LE(maxZ, 100 + 0.2f);
  EXPECT_NEAR(t.obb.pos.y, 0.25f, 0.01f);  // on the ground
}

// On a loopback device (a started source keeps playing): the slide loops on
// the turret's world-sound slot, a stop frees it, and a wreck holds none.
TEST_F(Enemies, ARailTurretLoopsItsSlideSoundAndAWreckFreesIt) {
  simfx::SimSound sound;
  ASSERT_EQ(sound.Start(dir.File("").substr(0, dir.File("").size() - 1), true), 1) << Log();
  t_Fgr& t = Turret(1, 3, mV3(0, 0, 60));
  t.nf[24] = -10, t.nf[25] = 0, t.nf[26] = 60;
  t.nf[30] = 10, t.nf[31] = 0, t.nf[32] = 60;
  t.freeNaprav = mV3(1, 0, 0);
  t.n[40] = -2;
  t.nf[36] = 0;
  ASSERT_EQ(t.n[n_Fgr_ZvKan], -1);
  Frame();
  const int slot = t.n[n_Fgr_ZvKan];
  ASSERT_GE(slot, 0);
  EXPECT_EQ(ZSrcMainKot_pFgr[slot], &t);
  int frames = 0;
  while (t.n[40] == -2 && ++frames < 200) {
    EXPECT_EQ(t.n[n_Fgr_ZvKan], slot);
    Frame();
  }
  ASSERT_EQ(t.n[40], -10);
  EXPECT_EQ(t.n[n_Fgr_ZvKan], -1);  // the stop freed the loop
  // Sliding again takes a slot; destroyed, the turret lets it go.
  t.n[41] = 0;
  Frames(3);
  ASSERT_GE(t.n[n_Fgr_ZvKan], 0);
  t.n[34] = 0;
  Frame();  // the move of this frame still runs after the life check
  EXPECT_EQ(t.n[5], 0);
  Frame();
  EXPECT_EQ(t.n[n_Fgr_ZvKan], -1);
  const mV3 p = t.obb.pos;
  Frames(5);
  EXPECT_EQ(t.n[n_Fgr_ZvKan], -1);
  ExpectSame(t.obb.pos, p);
}

TEST_F(Enemies, AnEmptyTurretKeepsAimingAndCyclesItsReload) {
  t_Fgr& t = Turret(1, 1, mV3(0, 0, 100));
  t.n[28] = 0;
  t.n[39] = 3000;
  int lowest = 0, restarts = 0, prev = 0;
  afterFrame = [&] {
    if (t.n[38] < lowest) lowest = t.n[38];
    if (t.n[38] == 1500 && prev != 1500) ++restarts;
    prev = t.n[38];
  };
  Frames(500);
  EXPECT_GE(lowest, -2020);
  EXPECT_LT(lowest, -1980);
  EXPECT_GE(restarts, 2);
  EXPECT_EQ(t.n[28], 0);
}

TEST_F(Enemies, RegenerationAddsFivePerThreeSecondsUpToTheMaximum) {
  t_Fgr t;
  t.ClearAll();
  t.n[34] = 100;
  t.n[35] = 108;
  t.n[6] = 1010;
  gFrameTime = 20;
  FgrUpd_Sbor::VragPushka_AnRegener(&t);
  EXPECT_EQ(t.n[34], 105);
  EXPECT_EQ(t.n[6], 3000);
  for (int i = 0; i < 150; ++i) FgrUpd_Sbor::VragPushka_AnRegener(&t);
  EXPECT_EQ(t.n[34], 108);
}

}  // namespace

// The craft's shots at a cannon turret: its sphere (radius 6, 13 up) takes
// the damage of bombs (half their charge less 10) and power shots (their
// charge); plain shots and shots passing under the sphere only end there.
TEST_F(Enemies, TheCraftsShotsDamageACannonOnlyThroughItsSphere) {
  struct Case {
    const char* what;
    int kind;
    float y;
    int charge, hp;  // hit points left, 0 or below: a wreck
  } cases[] = {
      {"power shot into the sphere", wrk_PowerSnar, 13, 960, -10},
      {"power shot under it", wrk_PowerSnar, 3, 960, 950},
      {"bomb into the sphere", wrk_Bomb, 13, 100, 910},
      {"plain shot into the sphere", wrk_Snar, 13, 100, 950},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t_Fgr& t = Turret(1, 1, mV3(0, 0, 40));
    ASSERT_EQ(t.n[34], 950);
    ASSERT_FLOAT_EQ(t.nf[33], 6);
    ASSERT_FLOAT_EQ(t.nf[34], 13);
    const float tint[3] = {t.nf[52], t.nf[53], t.nf[54]};
    // Flying +z from 25 short of the turret.
    t_Fgr& s = Live(Snar, 5, c.kind, mV3(0, c.y, 15), 0.3f, 0.3f, 0.3f);
    s.nf[nf_Fgr_FreeRadius] = 0.5f;
    s.nf[nf_Fgr_uf1] = 0.1f;
    s.n[n_Fgr_u1] = s.n[n_Fgr_u1_] = 10;
    s.n[n_Fgr_LifeTimeLeft] = 3000;
    s.n[n_Fgr_ZvKan] = -1;
    s.n[28] = c.charge;
    for (int k = 0; k < 100 && s.n[n_Fgr_Status] != 0; ++k) Frame();
    EXPECT_EQ(s.n[n_Fgr_Status], 0) << "the shot ends at the turret";
    EXPECT_LT(s.obb.pos.z, 40);
    Frame();  // the turret's next update sees its hit points
    if (c.hp > 0) {
      EXPECT_EQ(t.n[34], c.hp);
      EXPECT_EQ(t.n[5], 1);
      EXPECT_FLOAT_EQ(t.nf[52], tint[0]);  // above half its hit points: no tint
    } else {
      EXPECT_LE(t.n[34], 0);
      EXPECT_EQ(t.n[5], 0) << "shot down";
      EXPECT_EQ(t.n[n_Fgr_ExtraMesh1], -1);
      EXPECT_FLOAT_EQ(t.nf[52], std::min(tint[0] + 0.05f, 1.0f));
      EXPECT_FLOAT_EQ(t.nf[53], std::max(tint[1] - 0.1f, 0.5f));
    }
    t.ClearAll();
  }
}
