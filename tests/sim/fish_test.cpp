// Shooting targets and sensor points.
#include "game/count.h"
#include "game/frame.h"
#include "sim_fixture.h"

namespace {

using simfx::Live;
using simfx::SimWorld;

// Calls the update functions of fish targets and sensor points directly on figures placed in the
// Fish collection, and checks arming, payout and fading. In both kinds n[28] carries the state: 1
// while armed, -2 right after a hit, 0 once the fade is over. The fixture clears three globals
// before and after each test, because the updates write to them and a leftover value would change
// the next result.
class Fishes : public SimWorld {
 protected:
  void SetUp() override {
    SimWorld::SetUp();
    G_UchotVictoryNow2 = 0;
    Glob_ZvuFishTarOnAir = 0;
    GlobPriv_NeedNewGromBall = 0;
  }
  void TearDown() override {
    G_UchotVictoryNow2 = 0;
    Glob_ZvuFishTarOnAir = 0;
    GlobPriv_NeedNewGromBall = 0;
    SimWorld::TearDown();
  }
  // x is 10 * slot, so figures armed in different slots stand apart. The colours set here are the
  // starting values for the fade checks.
  t_Fgr& Armed(int kind, int slot) {
    t_Fgr& f = Live(Fish, slot, kind, mV3(10.0f * slot, 5, 600), 2, 4, 2);
    f.n[28] = 1;
    f.nf[nf_Fgr_StolbH] = 8;
    f.nf[nf_Fgr_ClrR] = 0.5f;
    f.nf[nf_Fgr_ClrG] = 0.1f;
    f.nf[nf_Fgr_ClrB] = 1;
    return f;
  }
};

TEST_F(Fishes, HeroShotsDisarmATargetAndTheFlyThroughShotDoesNot) {
  for (int kind = 200; kind <= 204; ++kind) {
    SCOPED_TRACE(kind);
    t_Fgr& t = Armed(wrk_FishTarget, 1);
    G_UchotVictoryNow2 = 0;
    const int before = Count1.Get_RecScores();
    t.n[n_Fgr_CDWith_Wrk] = kind;
    FgrUpd_Sbor::FishTarget(&t);
    // Kinds 200 to 203 count as hits. Kind 204 must leave n[28] at 1 and pay nothing, yet its
    // touch code is still cleared.
    const bool hit = kind != 204;
    EXPECT_EQ(t.n[28], hit ? -2 : 1);
    EXPECT_EQ(G_UchotVictoryNow2, hit ? 1 : 0);
    EXPECT_EQ(Count1.Get_RecScores() - before > 0, hit);
    EXPECT_EQ(t.n[n_Fgr_CDWith_Wrk], 0);
  }
}

TEST_F(Fishes, AHitTargetShrinksThenStaysDisarmed) {
  t_Fgr& t = Armed(wrk_FishTarget, 1);
  t.n[n_Fgr_CDWith_Wrk] = 200;
  FgrUpd_Sbor::FishTarget(&t);
  int frames = 0;
  // The limit of 500 stops a target that never reaches 0 from hanging the run; the check after the
  // loop then fails instead.
  while (t.n[28] != 0 && frames < 500) {
    FgrUpd_Sbor::FishTarget(&t);
    ++frames;
  }
  EXPECT_EQ(t.n[28], 0);
  EXPECT_LT(t.nf[nf_Fgr_StolbH], 4.6f);
  EXPECT_FLOAT_EQ(t.nf[29], 2.1f);
  EXPECT_FLOAT_EQ(t.nf[nf_Fgr_ClrB], 0.2f);
  FgrUpd_Sbor::FishTarget(&t);
  EXPECT_EQ(t.n[96], 12);
  t.n[n_Fgr_CDWith_Wrk] = 201;
  FgrUpd_Sbor::FishTarget(&t);
  EXPECT_EQ(G_UchotVictoryNow2, 1);
}

TEST_F(Fishes, TargetsShareOneHumWait) {
  ArenV[1].AntiOn = 0;
  t_Fgr& a = Armed(wrk_FishTarget, 1);
  t_Fgr& b = Armed(wrk_FishTarget, 2);
  FgrUpd_Sbor::FishTarget(&a);
  const int wait = Glob_ZvuFishTarOnAir;
  EXPECT_GE(wait, 8250);
  EXPECT_LE(wait, 9855);
  EXPECT_EQ(GlobPriv_NeedNewGromBall, 1);
  // Cleared by hand, so a second request from b would show.
  GlobPriv_NeedNewGromBall = 0;
  FgrUpd_Sbor::FishTarget(&b);  // its own hum timer restarts, the shared wait holds
  EXPECT_EQ(Glob_ZvuFishTarOnAir, wait);
  EXPECT_EQ(GlobPriv_NeedNewGromBall, 0);
  EXPECT_GT(b.n[6], 16000);
}

TEST_F(Fishes, SensorPointsPayArmourOnceAndDarken) {
  t_Fgr& p = Armed(wrk_FishPoint, 1);
  Count1.AddArmor(-2000);
  const int before = Count1.Get_General_Armor();
  FgrUpd_Sbor::FishPoint(&p);  // not touched
  EXPECT_EQ(p.n[28], 1);
  p.n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
  FgrUpd_Sbor::FishPoint(&p);
  EXPECT_EQ(p.n[28], -2);
  EXPECT_EQ(G_UchotVictoryNow2, 1);
  const int gained = Count1.Get_General_Armor() - before;
  EXPECT_GE(gained, 55);
  EXPECT_LE(gained, 77);
  for (int i = 0; i < 2000 && p.n[28] != 0; ++i) FgrUpd_Sbor::FishPoint(&p);
  EXPECT_EQ(p.n[28], 0);
  // Each channel drops by 0.2: 0.5 to 0.3, 0.1 to -0.1 and 1 to 0.8.
  EXPECT_FLOAT_EQ(p.nf[nf_Fgr_ClrR], 0.3f);
  EXPECT_NEAR(p.nf[nf_Fgr_ClrG], -0.1f, 1e-6f);  // may go below 0
  EXPECT_FLOAT_EQ(p.nf[nf_Fgr_ClrB], 0.8f);
  p.n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
  FgrUpd_Sbor::FishPoint(&p);  // disarmed: nothing
  EXPECT_EQ(G_UchotVictoryNow2, 1);
  EXPECT_EQ(Count1.Get_General_Armor() - before, gained);
}

}  // namespace
