// The vertical support probe, the segment tests and the shape tests.
#include <cmath>

#include "app/globals.h"
#include "world/fgrgrid.h"
#include "sim_fixture.h"

namespace {

using simfx::Live;
using simfx::SimWorld;

// Sends vertical probes and segments at terrain, platforms, trampolines and single figures placed
// by hand, and checks what is hit and what is missed just beyond each limit. The vertical probe
// returns found or not, writes the height through its argument and describes the surface in the
// TDL_ globals, while the segment tests leave their hit point in globals of their own. Those
// globals are overwritten by the next call, so they are read straight after the one under test.
class Probe : public SimWorld {
 protected:
  void SetUp() override {
    SimWorld::SetUp();
    FlatGround();
  }
  // A platform top at height y over the square of half size h round (x, z).
  t_Fgr& Platform(int slot, float x, float y, float z, float h) {
    // The probes answer the figure's own y as the top, without adding the 0.5 half height.
    return Live(Plato, slot, wrk_Plato, mV3(x, y, z), h, 0.5f, h);
  }
};

// The pad reaches 4 units from its centre on x and z: 5.5 - 2 = 3.5 is on it, 6.5 - 2 = 4.5 is
// not. It also ignores the probe depth, answering height 3 from 25 with a depth of 5. For the
// platform the depth counts: 24.9 - 20 = 4.9 is in reach, 5.1 is not.
TEST_F(Probe, SupportPrecedence) {
  Platform(1, 0, 20, 0, 10);
  // Trampoline at (50, 10, 50): faces from height 10 at the edges to 12 in the middle.
  t_Fgr& t = Live(Holm, 3, wrk_Trampa, mV3(50, 10, 50), 4, 2, 4);
  t.nf[nf_Fgr_StolbH] = 2;
  ArenV[1].StartPos[0] = 2;
  ArenV[1].StartPos[1] = 3;
  ArenV[1].StartPos[2] = 2;
  struct Case {
    const char* what;
    int startFlag;
    mV3 p;
    int found;
    float y;
    int triug;
  } cases[] = {
      {"start pad over a platform", 1, mV3(5.5f, 25, -1.5f), 1, 3, 0},
      {"outside the pad the platform", 1, mV3(6.5f, 24.9f, 0), 1, 20, 100},
      {"without the start flag the platform", 0, mV3(1, 24.9f, 1), 1, 20, 100},
      {"platform top above the point", 0, mV3(1, 15.2f, 1), 1, 20, 100},
      {"platform too far below", 0, mV3(1, 25.1f, 1), 0, -99999, 0},
      {"terrain beside the platform", 0, mV3(30, 4, 30), 1, 0, 1},
      // Surface at (53, 50.5) is 10 + 2 x (1 - 3 / 4) = 10.5.
      {"1 above a trampoline", 0, mV3(53, 11.5f, 50.5f), 0, -99999, 0},
      {"1 below a trampoline", 0, mV3(53, 9.5f, 50.5f), 1, 10.5f, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game_TimeStartMesto = c.startFlag;
    // A value that no case expects, so a miss has to overwrite it with -99999 to pass.
    float y = 7;
    EXPECT_EQ(Land_Wld::OtrezY_PereAnBase(y, c.p, 5), c.found);
    EXPECT_NEAR(y, c.y, 1e-3f);
    if (c.triug != 1) {
      EXPECT_EQ(TDL_FavorTriug, c.triug);
    }
    if (c.triug == 1) {
      EXPECT_TRUE(TDL_FavorTriug == 1 || TDL_FavorTriug == 2);
    }
    if (c.triug == 100) {
      EXPECT_EQ(TDL_FavorNomLand, 1);
    }
    if (c.triug == 1000) {
      EXPECT_EQ(TDL_FavorNomLand, 3);
    }
    if (c.triug >= 100) {
      EXPECT_EQ(TDL_FavorUnder, -1);
    }
  }
}

// During a step the probe finds a trampoline and a platform claimed after its
// first probe of the step, and no longer one that was freed.
TEST_F(Probe, FiguresClaimedOrFreedWithinAStep) {
  // Arms a step for as long as this object lives, which the assertion below confirms by a non-zero
  // number.
  const FgrGrid_Step armed;
  ASSERT_NE(FgrGrid_ArmedStep(), 0u);
  float y = 0;
  // Out of the ground's reach: nothing until the figures come.
  ASSERT_EQ(Land_Wld::OtrezY_PereAnBase(y, mV3(53, 9.5f, 50.5f), 5), 0);
  ASSERT_EQ(Land_Wld::OtrezY_PereAnBase(y, mV3(1, 24.9f, 1), 5), 0);
  const int h = Holm.GetNearFreeSlot(1);
  ASSERT_GT(h, 0);
  Live(Holm, h, wrk_Trampa, mV3(50, 10, 50), 4, 2, 4).nf[nf_Fgr_StolbH] = 2;
  EXPECT_EQ(Land_Wld::OtrezY_PereAnBase(y, mV3(53, 9.5f, 50.5f), 5), 1);
  EXPECT_NEAR(y, 10.5f, 1e-3f);
  EXPECT_EQ(TDL_FavorNomLand, h);
  const int p = Plato.GetNextFreeSlot(1);
  ASSERT_GT(p, 0);
  Platform(p, 0, 20, 0, 10);
  EXPECT_EQ(Land_Wld::OtrezY_PereAnBase(y, mV3(1, 24.9f, 1), 5), 1);
  EXPECT_NEAR(y, 20, 1e-3f);
  // Freeing is nothing more than a zero status, so the probe has to check the status again within
  // the same step.
  Plato.fgr[p].n[n_Fgr_Status] = 0;
  Holm.fgr[h].n[n_Fgr_Status] = 0;
  EXPECT_EQ(Land_Wld::OtrezY_PereAnBase(y, mV3(1, 24.9f, 1), 5), 0);
  EXPECT_EQ(Land_Wld::OtrezY_PereAnBase(y, mV3(53, 9.5f, 50.5f), 5), 0);
}

// A depth of 0 is raised to 0.1, so ground 0.09 below is found and ground 0.11 below is not.
TEST_F(Probe, TinyDepthCountsAsATenth) {
  float y = 0;
  EXPECT_EQ(Land_Wld::OtrezY_PereAnBase(y, mV3(0, 0.09f, 0), 0), 1);
  EXPECT_EQ(Land_Wld::OtrezY_PereAnBase(y, mV3(0, 0.11f, 0), 0), 0);
}

class SlopeClass : public SimWorld {};

TEST_F(SlopeClass, ByTheTriangleNormal) {
  // Ramp along x, one red step a vertex: gradient = scale / 8; normal y = 1 / sqrt(1 + g^2).
  struct Case {
    float normalY, threshold;
    // A normal y of 0.55 gives class 2 under either threshold, so that class does not depend on
    // SlopeNormY. Class 1 does: 0.65 falls in it under a threshold of 0.7 but not under 0.5.
    int want;
  } cases[] = {{0.55f, 0.5f, 2}, {0.65f, 0.5f, 0}, {0.65f, 0.7f, 1}, {0.55f, 0.7f, 2},
               {0.9f, 0.5f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.normalY << " " << c.threshold);
    // Solves the normal formula for the gradient: normal y 0.9 gives g = 0.484 and a terrain scale
    // of 3.87.
    const float g = std::sqrt(1 / (c.normalY * c.normalY) - 1);
    Land_SbrosAll();
    Terrain(heightpic::Ramp(65, 0, 1, 0), 8 * g);
    ArenV[1].SlopeNormY = c.threshold;
    float ground = 0;
    ASSERT_EQ(Land[0].GetYPereWithVertikLine(3, ground, 3), 1);
    float y = 0;
    ASSERT_EQ(Land_Wld::OtrezY_PereAnBase(y, mV3(3, ground + 1, 3), 5), 1);
    EXPECT_NEAR(y, ground, 1e-2f);
    EXPECT_NEAR(TDL_TrgNormal.y, c.normalY, 1e-3f);
    EXPECT_EQ(Glob_KrutSklonPinok, c.want);
  }
}

TEST_F(Probe, HighestPlatformOrCellTop) {
  Platform(2, 0, 3, 0, 5);
  int flat = 9;
  float y = 0;
  EXPECT_EQ(Land_Wld::_AnBase_MaxPlatoY(flat, y, mV3(1, 1, 1)), 1);
  EXPECT_EQ(flat, 1);
  EXPECT_FLOAT_EQ(y, 3);
  EXPECT_EQ(TDL_FavorTriug, 100);
  // Away from the platform the terrain answers, with the cell number in TDL_FavorUnder. A point
  // outside the land, as at x 3000 below, finds nothing.
  EXPECT_EQ(Land_Wld::_AnBase_MaxPlatoY(flat, y, mV3(30, 10, 30)), 1);
  EXPECT_EQ(flat, 1);
  EXPECT_FLOAT_EQ(y, 0);
  EXPECT_EQ(TDL_FavorUnder, Land[0].YchFromCoordXZ(30, 30));
  EXPECT_EQ(Land_Wld::_AnBase_MaxPlatoY(flat, y, mV3(3000, 10, 30)), 0);
}

TEST_F(Probe, GroundSegmentTestsEveryTwoUnitsOrBothEnds) {
  // Ground 5 below the segment; narrow platforms reveal which points are probed.
  struct Case {
    float length, marker;
    int found;
  } cases[] = {{10, 10, 1}, {10, 8, 1}, {10, 1, 0}, {10, 9, 0},
               {1.5f, 1.5f, 1}, {1.5f, 0.75f, 0}, {1.5f, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " at " << c.marker);
    // A marker left from the previous case could be hit instead of this one.
    Plato.ClearSlots();
    Platform(1, c.marker, 5.1f, 0, 0.05f);
    const int found = Otrez_PereLandPlato(mV3(0, 5, 0), mV3(c.length, 5, 0));
    EXPECT_EQ(found, c.found);
    if (found) {
      EXPECT_NEAR(Otrez_PereLandPlato_V.x, c.marker, 1e-4f);
      EXPECT_FLOAT_EQ(Otrez_PereLandPlato_V.y, 5.1f);
    }
  }
}

TEST_F(Probe, FigureSegmentSearchesTheCollectionsInOrder) {
  Live(Fish, 1, wrk_FishTarget, mV3(10, 0, 0)).nf[nf_Fgr_StolbH] = 4;
  Live(Kub, 1, wrk_Kubik, mV3(20, 0, 0));
  ASSERT_EQ(Otrez_PereFgrs(nullptr, mV3(0, 0, 0), mV3(30, 0, 0), 0), 1);
  EXPECT_FLOAT_EQ(Otrez_PereFgrs_V.x, 20) << "a cube before a nearer fish";
  Kub.ClearSlots();
  ASSERT_EQ(Otrez_PereFgrs(nullptr, mV3(0, 0, 0), mV3(30, 0, 0), 0), 1);
  EXPECT_FLOAT_EQ(Otrez_PereFgrs_V.x, 10);
  EXPECT_FLOAT_EQ(Otrez_PereFgrs_V.y, 2) << "a shooting target is met half way up";
  PlaceHero(mV3(5, 0, 0));
  // With the last argument 1 the craft takes part, and its hit at 5 is answered although the fish
  // at 10 is still there.
  ASSERT_EQ(Otrez_PereFgrs(nullptr, mV3(0, 0, 0), mV3(30, 0, 0), 1), 1);
  EXPECT_FLOAT_EQ(Otrez_PereFgrs_V.x, 5);
  EXPECT_EQ(Otrez_PereFgrs(nullptr, mV3(0, 40, 0), mV3(30, 40, 0), 1), 0);
}

TEST_F(Probe, AimingProbeNeedsFreeLook) {
  Live(Fish, 1, wrk_FishTarget, mV3(10, 0, 0));
  Live(FgrWarFly, 2, wrk_WarFly, mV3(20, 0, 0)).n[n_Fgr_VersWrkIFC] = 3;
  FgrWarFly.fgr[2].nf[nf_Fgr_FreeRadius] = 1;
  // The stale 9 shows that the result is cleared to 0 even when free look is off and no search is
  // made.
  org2n[org2::Hero_AutoLoopSpeSnarResult] = 9;
  Otrez_PereAnVrag(nullptr, mV3(0, 0, 0), mV3(30, 0, 0));
  EXPECT_EQ(org2n[org2::Hero_AutoLoopSpeSnarResult], 0);
  org2n[org2::HeroFreeLook] = 1;
  Otrez_PereAnVrag(nullptr, mV3(0, 0, 0), mV3(30, 0, 0));
  EXPECT_EQ(org2n[org2::Hero_AutoLoopSpeSnarResult], 1);
  Fish.ClearSlots();
  Otrez_PereAnVrag(nullptr, mV3(0, 0, 0), mV3(30, 0, 0));
  // With the fish gone the ray reaches the fly behind it, whose VersWrkIFC of 3 shows up in the
  // 23.
  EXPECT_EQ(org2n[org2::Hero_AutoLoopSpeSnarResult], 23);
}

TEST_F(Probe, ConeAndPyramidCountOnlyHitsBelowTheirLimit) {
  t_Fgr& pillar = Live(i1_m0, 1, wrk_Stolb, mV3(0, 0, 0));
  pillar.nf[nf_Fgr_FreeRadius] = 1;
  pillar.nf[nf_Fgr_StolbH] = 3;  // limit 0 + 3 + 1 = 4, apex at 4 + 30
  mV3 a(-5, 2, 0.1f), b(5, 2, 0.1f);
  EXPECT_EQ(Pere_FgrKonPlus(&pillar, a, b, 0, 10), 1);
  a.y = b.y = 5;
  EXPECT_EQ(Pere_FgrKonPlus(&pillar, a, b, 0, 10), 0) << "above the limit";
  pillar.nf[nf_Fgr_OriginKonH] = 6;  // mode 1: apex at 6, limit 3.5
  a.y = b.y = 3;
  EXPECT_EQ(Pere_FgrKonPlus(&pillar, a, b, 1, 0), 1);
  a.y = b.y = 4;
  EXPECT_EQ(Pere_FgrKonPlus(&pillar, a, b, 1, 0), 0);
  // Height 1 is under the limit of 3.5, so this miss comes from the distance alone: the segment
  // passes 3 from the axis of a pillar of radius 1.
  a.set(3, 1, -5);  // beside the cone
  b.set(3, 1, 5);
  EXPECT_EQ(Pere_FgrKonPlus(&pillar, a, b, 1, 0), 0);

  t_Fgr& box = Live(Kub, 1, wrk_Kubik, mV3(0, 0, 0));  // limit 1.2
  mV3 c(-5, 0.5f, 0.1f), d(5, 0.5f, 0.1f);
  EXPECT_EQ(Pere_FgrPiramid(&box, 10, c, d), 1);
  c.y = d.y = 1.5f;
  EXPECT_EQ(Pere_FgrPiramid(&box, 10, c, d), 0);
}

}  // namespace
