// Projectile motion and shot behaviour.
#include "app/globals.h"
#include "sim_fixture.h"

using namespace simfx;

namespace {

// Checks how shots, bombs and ground enemies move and how shots are born, trail and end. Single
// steps call the motion or update function directly on a prepared figure, while the wall test runs
// whole frames to join motion, birth and impact. Where it matters which neighbours were tested, a
// collision hook collects them in this shared list, which must be cleared before a new
// measurement.
std::vector<t_Fgr*> gPairs;
// Keeps just the second figure of a pair, so the list's size is the number of tests made, repeats
// included.
void Record(t_Fgr*, t_Fgr* other) { gPairs.push_back(other); }

class Snars : public SimWorld {
 protected:
  // The base set-up must come first: it clears the terrain and creates the hero that the next
  // calls fill in and place.
  void SetUp() override {
    SimWorld::SetUp();
    FlatGround(0);
    gPairs.clear();
    PlaceHero(mV3(0, 5, 0));
  }
  // A flying shot at p heading +z with speed v per ms, life 3000.
  t_Fgr& Shot(int kind, const mV3& p, float v = 0.1f, int born = 1) {
    t_Fgr& s = Live(Snar, 1, kind, p, 0.3f, 0.3f, 0.3f);
    s.nf[nf_Fgr_FreeRadius] = 0.5f;
    s.nf[nf_Fgr_uf1] = v;
    // Zero marks a shot as unborn. Birth raises it to 10, the value held in the field below.
    s.n[n_Fgr_u1] = born ? 10 : 0;
    s.n[n_Fgr_u1_] = 10;
    s.n[n_Fgr_LifeTimeLeft] = 3000;
    s.n[n_Fgr_ZvKan] = -1;
    return s;
  }
};

}  // namespace

TEST_F(Snars, FastPathJumpsOnAClearPathButNeverForVariantThree) {
  for (int variant : {0, 3}) {
    SCOPED_TRACE(variant);
    gPairs.clear();
    t_Fgr& s = Shot(wrk_Snar, mV3(0, 3, 40));
    s.n[n_Fgr_VersWrkIFC] = variant;
    Live(i1_m0, 1, wrk_OnlyDekor, mV3(1, 3, 41));  // near, not in the way
    FinCollisFaza_TestHook = Record;
    _Root_MovingFgrSnar(&s);
    FinCollisFaza_TestHook = nullptr;
    // Both variants cover 0.1 * 20 = 2 units; they differ only in whether neighbours are tested on
    // the way.
    EXPECT_NEAR(s.obb.pos.z, 42, 1e-4f);
    EXPECT_NEAR(s.nf[nf_Fgr_Dst1], 2, 1e-4f);
    if (variant == 3)
      EXPECT_FALSE(gPairs.empty()) << "sub-steps test the near figures";
    else
      EXPECT_TRUE(gPairs.empty()) << "one jump";
  }
}

TEST_F(Snars, AJumpPassingTheHeroIsRefused) {
  // Hero radius 2 + 0.75: a path 2.5 to the side is refused.
  for (float side : {2.5f, 3.0f}) {
    t_Fgr& s = Shot(wrk_Snar, mV3(side, 5, -1));
    float d = 2;
    // A refused jump returns 0 and leaves the shot at z -1, so the caller can still move it
    // another way; an accepted one moves it the full 2 units.
    EXPECT_EQ(_Root_MovingFgrSnar_Alter(&s, d), side < 2.75f ? 0 : 1) << side;
    EXPECT_NEAR(s.obb.pos.z, side < 2.75f ? -1 : 1, 1e-4f);
  }
}

TEST_F(Snars, AStillFigureGetsOneSubStep) {
  t_Fgr& s = Shot(wrk_Bomb, mV3(0, 3, 40), 0);
  Live(Kub, 1, wrk_Kubik, mV3(0, 3, 40.5f));
  FinCollisFaza_TestHook = Record;
  _Root_MovingFgrSnar(&s);
  FinCollisFaza_TestHook = nullptr;
  // With no speed there is no distance to divide, yet the figure must still be tested once against
  // what lies beside it.
  EXPECT_EQ(gPairs.size(), 1u);
}

TEST_F(Snars, BirthAndItsRefusals) {
  struct Case {
    const char* name;
    float dist;
    mV3 at;
    int touched, born, alive;
  } cases[] = {{"short of the birth distance", 5.9f, mV3(0, 5, 30), 0, 0, 1},
               {"past it and clear", 6.1f, mV3(0, 5, 30), 0, 1, 1},
               {"past it inside the craft", 6.1f, mV3(0, 5, 1), 0, 0, 0},
               {"a touch mark is cleared first", 1, mV3(0, 5, 30), 901, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t_Fgr& s = Shot(wrk_Snar, c.at, 0.1f, 0);
    // The distance flown is set by hand because this update does not move the shot. The threshold
    // lies between 5.9 and 6.1.
    s.nf[nf_Fgr_Dst1] = c.dist;
    s.n[n_Fgr_CDWith_Wrk] = c.touched;
    // Counted anew for each case, as rays from an earlier burst are still alive.
    const int rays = LiveParticles(1, 1101);
    FgrUpd_Sbor::Upd_Snar(&s);
    EXPECT_EQ(s.n[n_Fgr_u1], c.born ? 10 : 0);
    EXPECT_EQ(s.n[n_Fgr_RenderWay], c.born ? 1 : 0);
    EXPECT_EQ(s.n[n_Fgr_Status], c.alive);
    EXPECT_EQ(LiveParticles(1, 1101), rays + (c.alive ? 0 : 5)) << "the small burst";
    EXPECT_EQ(s.n[n_Fgr_CDWith_Wrk], 0);
    EXPECT_EQ(s.n[n_Fgr_LifeTimeLeft], c.alive ? 3000 : 0) << "life does not run while unborn";
  }
}

TEST_F(Snars, BornShotsSpinLightAndTrail) {
  t_Fgr& s = Shot(wrk_Snar, mV3(0, 5, 30));
  // The shot takes its spin angle from this shared value.
  Snar1_VertFint.value = 123;
  FgrUpd_Sbor::Upd_Snar(&s);
  EXPECT_FLOAT_EQ(s.nf[nf_Fgr_DkrRotY], 123);
  EXPECT_EQ(NowIn_masSvetik, 2) << "its own light and the one 40 behind";
  EXPECT_EQ(LiveParticles(1, 1110), 1) << "trail tick at once";
  EXPECT_EQ(LiveParticles(5, 1110), 1);
  EXPECT_EQ(s.n[n_Fgr_LifeTimeLeft], 3000 - frameMs);
  // A life of 0 ends the shot on its next update.
  s.n[n_Fgr_LifeTimeLeft] = 0;
  FgrUpd_Sbor::Upd_Snar(&s);
  EXPECT_EQ(s.n[n_Fgr_Status], 0);
}

TEST_F(Snars, EnemyShotEndsWhenMarked) {
  t_Fgr& s = Shot(wrk_SnarV1, mV3(0, 5, 30));
  FgrUpd_Sbor::Upd_SnarVrag1(&s);
  EXPECT_EQ(s.n[n_Fgr_Status], 1);
  s.n[n_Fgr_CDWith_Wrk] = 901;
  // Counted after the harmless update, so only smoke from the ending is measured.
  const int smoke = SmokeFigures();
  FgrUpd_Sbor::Upd_SnarVrag1(&s);
  EXPECT_EQ(s.n[n_Fgr_Status], 0);
  EXPECT_EQ(s.n[n_Fgr_CDWith_Wrk], 0);
  EXPECT_EQ(SmokeFigures(), smoke + 2) << "the end's smoke and its column";
}

TEST_F(Snars, AShotInFrontOfTheCraftIsBornFliesAndEndsAtAWall) {
  t_Fgr& s = Shot(wrk_Snar, mV3(1.3f, 6, 2.3f), 0.05f, 0);
  t_Fgr& w = Live(i1_m0, 1, wrk_WallOBB, mV3(0, 5, 30), 5, 5, 0.5f);
  int bornAt = -1;
  const int smoke = SmokeFigures();
  FinCollisFaza_TestHook = Record;
  // The wall's near face is at 29.5, about 27 units ahead, so 60 frames at 1 unit each are ample.
  for (int i = 0; i < 60 && s.n[n_Fgr_Status] != 0; ++i) {
    Frame();
    if (bornAt < 0 && s.n[n_Fgr_u1] != 0) bornAt = i;
  }
  FinCollisFaza_TestHook = nullptr;
  EXPECT_GE(bornAt, 5) << "born after 6 units at 1 unit a frame";
  EXPECT_LE(bornAt, 7);
  EXPECT_EQ(s.n[n_Fgr_Status], 0) << "ended at the wall";
  // An impact leaves -1 here, unlike the 0 of a shot refused at birth.
  EXPECT_EQ(s.n[n_Fgr_LifeTimeLeft], -1);
  // Frame updates i1_m0 before Snar, and the loop stops once the shot is gone, so the mark is read
  // before the wall's next update can consume it.
  EXPECT_EQ(w.n[n_Fgr_CDWith_Wrk], wrk_Snar);
  EXPECT_GT(NowIn_masSvetik, 20) << "two lights a frame in flight";
  EXPECT_GT(LiveParticles(1, 1110), 0) << "trail";
  EXPECT_EQ(SmokeFigures(), smoke + 1) << "the end's smoke";
}

// Speed and fall ease toward their targets a frame at a time (20 ms): an
// armed bomb slows to 0 on the ground (0.0009 a ms) and to 0.004 in the air
// (0.0006 a ms) and starts falling by 0.0003 a ms; an unarmed one keeps its
// speed and does not fall. A ground enemy walks toward its own speed on the
// ground (0.0008 a ms) and 0.009 in the air.
TEST_F(Snars, ArmedBombsAndGroundEnemiesEaseTheirSpeedAndFall) {
  // One 20 ms step gives the expected numbers: 0.05 - 0.0009 * 20 = 0.032 on the ground, and
  // 0.0003 * 20 = 0.006 of fall. The nearly slow bomb would drop from 0.005 below its target, so
  // it stops at 0.004. The fast enemy slows toward its walk by the same 0.016 that the standing
  // one gains.
  struct Case {
    const char* what;
    int kind, armed, onGround;
    float speed, walk;
    float wantSpeed, wantFall;
  } cases[] = {
      {"armed bomb on the ground", wrk_Bomb, 1, 1, 0.05f, 0, 0.032f, 0.006f},
      {"armed bomb in the air", wrk_Bomb, 1, 0, 0.05f, 0, 0.038f, 0.006f},
      {"armed bomb in the air, nearly slow", wrk_Bomb, 1, 0, 0.005f, 0, 0.004f, 0.006f},
      {"unarmed bomb", wrk_Bomb, 0, 0, 0.05f, 0, 0.05f, 0},
      {"enemy on the ground", wrk_Vrag1, 0, 1, 0, 0.03f, 0.016f, 0.006f},
      {"enemy on the ground, fast", wrk_Vrag1, 0, 1, 0.05f, 0.03f, 0.034f, 0.006f},
      {"enemy in the air", wrk_Vrag1, 0, 0, 0, 0.03f, 0.009f, 0.006f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The figure hangs at height 50, and the surface flag set below decides between ground and
    // air.
    t_Fgr& s = Shot(c.kind, mV3(0, 50, 40), c.speed);
    s.n[n_Fgr_u1] = c.armed;
    s.n[n_Fgr_OnSurface] = c.onGround;
    s.nf[nf_Fgr_uf2] = c.walk;
    s.fallStep = 0;
    _Root_MovingFgrSnar(&s);
    EXPECT_NEAR(s.nf[nf_Fgr_uf1], c.wantSpeed, 1e-5f);
    EXPECT_NEAR(s.fallStep, c.wantFall, 1e-5f);
  }
}
