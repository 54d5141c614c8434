// Ground support by kind and the support-figure registry.
#include <cmath>

#include "sim_fixture.h"

namespace {

using simfx::Live;
using simfx::SimWorld;

// Places one figure at a chosen height over flat or ramped ground, runs its support search
// directly instead of a whole frame, and reads back its height, its flags, the fields of its kind
// and some globals. Flat ground is laid before every test here, so a test that wants a slope drops
// the land first. The registry tests further down use no terrain: they load a table of offsets,
// put a support figure in a slot and place other figures around it.
class Support : public SimWorld {
 protected:
  void SetUp() override {
    SimWorld::SetUp();
    FlatGround();
  }
};

// The craft is lifted from 3 to 5, while at 5.5 and 7 it keeps its height and counts as in the
// air, yet the on-surface flag is set in all three cases. From 7 the cushion flag is dropped too,
// and one search takes the pitch from 10 to 9.8.
TEST_F(Support, HoverHeightsOverFlatGround) {
  struct Case {
    float start, end;
    int inAir, cushion;
    float pitch;  // after one search from pitch 10
  } cases[] = {{3, 5, 0, 1, 10}, {5.5f, 5.5f, 1, 1, 10}, {7, 7, 1, 0, 9.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    PlaceHero(mV3(0, c.start, 0));
    Hero().nf[nf_Fgr_RotX] = 10;
    Hero().DoAngles();
    Hero().FindOpora();
    EXPECT_FLOAT_EQ(Hero().obb.pos.y, c.end);
    EXPECT_EQ(Hero().n[n_Fgr_OnSurface], 1);
    EXPECT_EQ(Glob_VertInAir, c.inAir);
    EXPECT_EQ(HeroAmortiz_StopGravity, c.cushion);
    EXPECT_EQ(HeroV[1].nomLandOpora, c.inAir ? -1 : 0);
    if (c.inAir) {
      EXPECT_NEAR(Hero().nf[nf_Fgr_RotX], c.pitch, 1e-4f);
    }
  }
}

TEST_F(Support, PitchTargetIsHalfWayAndQuantised) {
  // A slope falling along the craft's forward axis: a measured +10 from
  // pitch 0 aims at 5, quantised 0; +30 from pitch 10 aims at 20, quantised
  // 14, where it then stays (14 + 8 = 22 quantises to 14 again).
  struct Case {
    float degrees, start, want;
  } cases[] = {{10, 0, 0}, {30, 10, 14}, {30, -10, 14}, {10, 12, 7}};  // 12 aims at 11: 7, which holds
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees << " from " << c.start);
    Land_SbrosAll();
    // The ramp's vertices lie 8 units apart, so a scale of 8 x tan(angle) gives that slope: for 10
    // degrees 8 x 0.176 = 1.41 a vertex.
    Terrain(heightpic::Ramp(65, 0, 0, 1), 8 * std::tan(c.degrees * 3.14159265f / 180));
    PlaceHero(mV3(0, 0, 0), 0);
    float here = 0, ahead = 0;
    ASSERT_EQ(Land[0].GetYPereWithVertikLine(0, here, 0), 1);
    const mV3 f = Hero().obb.m[2];
    ASSERT_EQ(Land[0].GetYPereWithVertikLine(4 * f.x, ahead, 4 * f.z), 1);
    // If the ground 4 units along the forward axis is higher, the craft is turned by 180 to face
    // down the slope; otherwise the measured pitch would have the wrong sign.
    PlaceHero(mV3(0, here + 5, 0), ahead > here ? 180 : 0);
    Hero().nf[nf_Fgr_RotX] = c.start;
    Hero().DoAngles();
    // The target depends on the current pitch, so the search is repeated until both settle. From
    // -10 on the 30 slope it is first (30 - 10) / 2 = 10, quantised to 7, and becomes 14 as the
    // pitch rises.
    for (int i = 0; i < 300; ++i) FindOpora_MVert(&Hero());
    EXPECT_NEAR(Hero().nf[nf_Fgr_RotX], c.want, 0.16f);
    EXPECT_NEAR(Hero().obb.pos.y, here + 5, 1e-3f);
  }
}

TEST_F(Support, SteepSlopeKicksTheCraftDownAndStopsIt) {
  // Normal y 0.55: class 2, kick 6.
  Land_SbrosAll();
  const float g = std::sqrt(1 / (0.55f * 0.55f) - 1);
  Terrain(heightpic::Ramp(65, 0, 1, 0), 8 * g);
  float ground = 0;
  ASSERT_EQ(Land[0].GetYPereWithVertikLine(0, ground, 0), 1);
  Car().n[tCar::MoveMode] = 2;
  Car().nf[tCar::nf_Speed1] = 0.015f;
  ArenV[1].SlopeFloorY = ground + 100;  // below the floor height: no kick
  PlaceHero(mV3(0, ground + 3, 0), 0);
  Hero().FindOpora();
  EXPECT_NEAR(Hero().obb.pos.y, ground + 5, 1e-3f);
  EXPECT_EQ(Car().n[tCar::MoveMode], 2);

  ArenV[1].SlopeFloorY = -10000;
  Glob_Race1ClearLapBonusFaza = 0;
  // Back at the origin, so that the horizontal distance measured after the search is the kick
  // alone.
  PlaceHero(mV3(0, ground + 3, 0), 0);
  Hero().n[n_Fgr_ZeroVel] = 0;
  Hero().FindOpora();
  const mV3 p = Hero().obb.pos;
  const float moved = std::sqrt(p.x * p.x + p.z * p.z);
  // The horizontal part of the unit normal is sqrt(1 - 0.3025) = 0.835, so a kick of 6 shifts the
  // craft sideways by about 5.01.
  EXPECT_NEAR(moved, 6 * std::sqrt(1 - 0.55f * 0.55f), 1e-2f);
  float there = 0;
  ASSERT_EQ(Land[0].GetYPereWithVertikLine(p.x, there, p.z), 1);
  EXPECT_LT(there, ground) << "pushed down the slope";
  EXPECT_NEAR(p.y, there + 6, 1e-3f);
  EXPECT_EQ(Hero().n[n_Fgr_ZeroVel], 1);
  EXPECT_EQ(Car().n[tCar::MoveMode], 0);
  EXPECT_EQ(Car().nf[tCar::nf_Speed1], 0);
  EXPECT_EQ(Glob_Race1ClearLapBonusFaza, 2);
  mV3 down(TDL_TrgNormal.x, 0, TDL_TrgNormal.z);
  down.norm();
  EXPECT_LE(gt3D::AngleMej2V(down, Hero()._VecZ(0, 1)) * 57.2958f, 5.5f) << "nose down the slope";
}

// With half size 0.2 a shot ends at height 0.2 but not at 0.3, a bomb at 0.35 but not at 0.45. The
// remaining life tells the endings apart: 0 for an unarmed wrk_Snar, -1 for the other removed
// cases, and an untouched 500 for a survivor.
TEST_F(Support, ShotsAndBombsEndOnTheGround) {
  struct Case {
    int kind, armed;
    float y;
    int removed, lifeMinus1;
  } cases[] = {{wrk_Snar, 0, 0.2f, 1, 0},      {wrk_Snar, 1, 0.2f, 1, 1},
               {wrk_PowerSnar, 1, 0.2f, 1, 1}, {wrk_Snar, 1, 0.3f, 0, 0},
               {wrk_SnarV1, 0, 0.2f, 1, 1},    {wrk_Bomb, 1, 0.35f, 1, 1},
               {wrk_Bomb, 1, 0.45f, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " armed " << c.armed << " at " << c.y);
    t_Fgr& s = Live(Snar, 1, c.kind, mV3(0, c.y, 0), 0.2f, 0.2f, 0.2f);
    s.n[n_Fgr_u1] = c.armed;
    s.n[n_Fgr_LifeTimeLeft] = 500;
    s.FindOpora();
    EXPECT_EQ(s.n[n_Fgr_OnSurface], c.removed);
    EXPECT_EQ(s.n[n_Fgr_Status], c.removed ? 0 : 1);
    EXPECT_EQ(s.n[n_Fgr_LifeTimeLeft], c.lifeMinus1 ? -1 : (c.removed ? 0 : 500));
  }
}

// A search on the ground takes 20 from u5, so 30 becomes 10 and the next one uses it up. In the
// air 20 is added while u5 is still under the limit; the limit is tested before adding, which is
// why 80100 ends at 80120.
TEST_F(Support, FireBallWearsOutOnTheGroundAndRecoversInTheAir) {
  t_Fgr& b = Live(FgrWarFly, 1, wrk_WarBall, mV3(0, 1.5f, 0), 0.5f, 0.5f, 0.5f);
  b.nf[nf_Fgr_FreeRadius] = 0.5f;
  b.nf[nf_Fgr_uf2] = 0.01f;  // ground speed
  b.nf[nf_Fgr_uf3] = 0.02f;  // air speed
  b.n[n_Fgr_u5] = 30;
  b.FindOpora();
  EXPECT_FLOAT_EQ(b.obb.pos.y, 1);
  EXPECT_FLOAT_EQ(b.nf[nf_Fgr_uf1], 0.01f);
  EXPECT_EQ(b.n[n_Fgr_u5], 10);
  EXPECT_EQ(b.n[n_Fgr_Status], 1);
  b.FindOpora();
  EXPECT_EQ(b.n[n_Fgr_Status], 0) << "life used up: exploded";

  t_Fgr& a = Live(FgrWarFly, 2, wrk_WarBall, mV3(0, 5, 0), 0.5f, 0.5f, 0.5f);
  a.nf[nf_Fgr_FreeRadius] = 0.5f;
  a.nf[nf_Fgr_uf3] = 0.02f;
  a.n[n_Fgr_u5] = 80100;
  a.FindOpora();
  EXPECT_EQ(a.n[n_Fgr_u5], 80120);
  a.FindOpora();
  EXPECT_EQ(a.n[n_Fgr_u5], 80120) << "regained only up to 80110";
  EXPECT_FLOAT_EQ(a.nf[nf_Fgr_uf1], 0.02f);
}

TEST_F(Support, ThunderBallProbesShallowOnceThenDeep) {
  t_Fgr& b = Live(FgrWarFly, 1, wrk_GromBall, mV3(0, 1.2f, 0), 0.5f, 0.5f, 0.5f);
  b.nf[nf_Fgr_FreeRadius] = 0.5f;
  b.n[n_Fgr_LifeStep] = 10;
  b.FindOpora();
  EXPECT_EQ(b.n[n_Fgr_LifeStep], 9);
  EXPECT_FLOAT_EQ(b.obb.pos.y, 1);
  // From height 50 the ground is reached only by a probe far deeper than the first search needed.
  b.SetPos(mV3(0, 50, 0));
  b.FindOpora();
  EXPECT_FLOAT_EQ(b.obb.pos.y, 1);
}

TEST_F(Support, RestingFiguresWithAndWithoutAParent) {
  // A gap of 0.05 under the wall is closed, while one of 0.15 below leaves it where it was.
  t_Fgr& w = Live(i1_m0, 1, wrk_WallOBB, mV3(0, 0.55f, 0));
  w.FindOpora();
  EXPECT_EQ(w.n[n_Fgr_OnSurface], 1);
  EXPECT_FLOAT_EQ(w.obb.pos.y, 0.5f);
  w.SetPos(mV3(0, 0.65f, 0));
  w.FindOpora();
  EXPECT_EQ(w.n[n_Fgr_OnSurface], 0);
  EXPECT_FLOAT_EQ(w.obb.pos.y, 0.65f);

  t_Fgr& parent = Live(i1_m0, 2, wrk_WallOBB, mV3(3, 10, 4));
  // The position is relative to the parent: -9.4 under a parent at 10 is world height 0.6. The
  // search must compare in world space and then correct the relative height, here to -9.3.
  t_Fgr& wheel = Live(i1_m0, 3, wrk_Koleso, mV3(0, -9.4f, 0));
  wheel.nf[nf_Fgr_FreeRadius] = 0.7f;
  wheel.pLink[0] = &parent;
  wheel.FindOpora();
  EXPECT_EQ(wheel.n[n_Fgr_OnSurface], 1);
  EXPECT_NEAR(wheel.Pos(1).y, 0.7f, 1e-5f) << "world height = support + radius";
  EXPECT_FLOAT_EQ(wheel.nf[nf_Fgr_GlobP1X], 3);
  EXPECT_NEAR(wheel.nf[nf_Fgr_GlobP1Y], 0.7f, 1e-5f);
  EXPECT_FLOAT_EQ(wheel.nf[nf_Fgr_GlobP1Z], 4);

  t_Fgr& car = Live(Fgr_MCar, 1, wrk_MainCar, mV3(0, 1.2f, 0), 1, 0.5f, 2);
  car.FindOpora();
  EXPECT_FLOAT_EQ(car.obb.pos.y, 1) << "rests at its smaller half size";
}

class Registry : public SimWorld {
 protected:
  tFgrOporPointers reg;
};

TEST_F(Registry, PlacesAroundTheSupportFigureOncePerRow) {
  reg.Load_FgrOP2Flo((std::string(ZOR_TEST_DATA) + "/base/opor1.txt").c_str());
  EXPECT_FLOAT_EQ(reg.Pr_FgrOP2Flo[250][0], 7.804f);
  EXPECT_FLOAT_EQ(reg.Pr_FgrOP2Flo[250][1], 39.231f);
  t_Fgr& s = Live(i1_m0, 1, wrk_WallOBB, mV3(100, 0, 50));
  EXPECT_EQ(reg.Add(2, &s), 1);
  t_Fgr& a = Live(i1_m0, 2, wrk_WallOBB, mV3(0, 7, 0));
  t_Fgr& b = Live(i1_m0, 3, wrk_WallOBB, mV3(1, 7, 1));
  a.n[n_Fgr_BlendBox] = b.n[n_Fgr_BlendBox] = 250;
  // BlendBox selects row 250, whose offsets are added to the support's x 100 and z 50; the
  // figure's own height stays.
  EXPECT_EQ(reg.Use(2, &a), 1);
  EXPECT_FLOAT_EQ(a.obb.pos.x, 107.804f);
  EXPECT_FLOAT_EQ(a.obb.pos.y, 7);
  EXPECT_FLOAT_EQ(a.obb.pos.z, 89.231f);
  EXPECT_EQ(reg.Use(2, &b), 0) << "a row places one figure";
  EXPECT_FLOAT_EQ(b.obb.pos.x, 1);
  EXPECT_EQ(reg.Use(3, &b), 0) << "empty slot";
  EXPECT_EQ(reg.Use(4, &b), 0);
  EXPECT_EQ(reg.Add(4, &s), 0);
  EXPECT_EQ(reg.Add(1, nullptr), 0);
  // Row numbers outside 0 to 400 answer as already used, without a log entry.
  EXPECT_EQ(reg.Povtor(401), 1);
  EXPECT_EQ(reg.Povtor(-1), 1);
  EXPECT_EQ(Log().find("_FgrOporPointers"), std::string::npos);
  EXPECT_EQ(reg.Add(2, &b), 1);
  EXPECT_NE(Log().find("_FgrOporPointers[2] \xe1\xee\xeb\xe5\xe5"), std::string::npos) << Log();
  EXPECT_EQ(reg.Pr_FgrOP[2], &b) << "the newer one wins";
  reg.ResetOpor();
  EXPECT_EQ(reg.Pr_FgrOP[2], nullptr);
  EXPECT_EQ(reg.Povtor(250), 0);
}

TEST_F(Registry, ShippedRowsRingTheirSupports) {
  reg.Load_FgrOP2Flo((std::string(ZOR_TEST_DATA) + "/base/opor1.txt").c_str());
  EXPECT_EQ(Log().find("Load_FgrOP2Flo"), std::string::npos) << "all 401 rows";
  for (int row = 101; row <= 399; ++row) {
    if (row % 100 == 0) continue;
    const float r = std::hypot(reg.Pr_FgrOP2Flo[row][0], reg.Pr_FgrOP2Flo[row][1]);
    EXPECT_GE(r, 9.9f) << row;
    EXPECT_LE(r, 60) << row;
  }
  for (int row : {0, 100, 200, 300}) {
    EXPECT_EQ(reg.Pr_FgrOP2Flo[row][0], 0) << row;
    EXPECT_EQ(reg.Pr_FgrOP2Flo[row][1], 0) << row;
  }
}

TEST_F(Registry, CrlfAndShortFiles) {
  // The first line is skipped as a header, and text after the two numbers is ignored. The bad line
  // still uses up row 2, so the log counts 3 rows although two were readable.
  dir.Write("o.txt", "header\r\n1.5 2.5 row 0\r\n-3 4\r\nbad line\r\n");
  reg.Pr_FgrOP2Flo[2][0] = 8;
  reg.Pr_FgrOP2Flo[9][1] = 9;
  reg.Load_FgrOP2Flo(dir.File("o.txt").c_str());
  EXPECT_FLOAT_EQ(reg.Pr_FgrOP2Flo[0][0], 1.5f);
  EXPECT_FLOAT_EQ(reg.Pr_FgrOP2Flo[0][1], 2.5f);
  EXPECT_FLOAT_EQ(reg.Pr_FgrOP2Flo[1][0], -3);
  EXPECT_FLOAT_EQ(reg.Pr_FgrOP2Flo[1][1], 4);
  EXPECT_FLOAT_EQ(reg.Pr_FgrOP2Flo[2][0], 8) << "an unreadable row is kept";
  EXPECT_FLOAT_EQ(reg.Pr_FgrOP2Flo[9][1], 9) << "rows not reached are kept";
  EXPECT_NE(Log().find("o.txt holds 3 of 401 rows"), std::string::npos) << Log();
  reg.Load_FgrOP2Flo(dir.File("missing.txt").c_str());
  EXPECT_FLOAT_EQ(reg.Pr_FgrOP2Flo[0][0], 1.5f);
}

}  // namespace
