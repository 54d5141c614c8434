// The ground light layer's tables: spots from lights, scorch marks, the jet
// trail and the shadow-circle list; the layer test without its buffer.
#include <gtest/gtest.h>

#include "app/globals.h"
#include "foundation/switches.h"
#include "game/frame.h"
#include "render/light.h"
#include "render/pbuffer.h"
#include "sim/sim_fixture.h"

namespace {

// Gives each test empty tables, known boxes and the layer's switches on. All of these are globals,
// so TearDown puts the saved values back before the base fixture closes.
class LightLayer : public simfx::SimWorld {
 protected:
  Box0 oldCamBox, oldLayer;
  short saved[4];
  void SetUp() override {
    SimWorld::SetUp();
    FlatGround(0);
    oldCamBox = Glob_KameraOptimBox;
    oldLayer = SveKvad_box;
    Glob_KameraOptimBox = Box0();
    Glob_KameraOptimBox.SetHalfs(1000, 1000, 1000);
    SveKvad_box = Box0();
    // The layer box is half the size of the camera box, so a figure at x = 900 is inside the
    // camera's box and still off the layer. The shadow-circle test depends on this.
    SveKvad_box.SetHalfs(500, 500, 500);
    NowIn_masSvetik = NowIn_masLandSvetik = 0;
    for (int i = 0; i < 4; ++i) saved[i] = org2n[org2::SvetoKv_FgrTeneKrugi + i];
    for (int i = 0; i < 4; ++i) org2n[org2::SvetoKv_FgrTeneKrugi + i] = 1;
    masSnarBoomLand_Sbros();
    masJetSled_Sbros();
    masPointersFgrTeneKrugi_ZeroInit();
  }
  void TearDown() override {
    for (int i = 0; i < 4; ++i) org2n[org2::SvetoKv_FgrTeneKrugi + i] = saved[i];
    masSnarBoomLand_Sbros();
    masJetSled_Sbros();
    masPointersFgrTeneKrugi_ZeroInit();
    NowIn_masSvetik = NowIn_masLandSvetik = 0;
    Glob_KameraOptimBox = oldCamBox;
    SveKvad_box = oldLayer;
    SimWorld::TearDown();
  }
};

TEST_F(LightLayer, ALightOverTheGroundBecomesASpotOfItsReducedRadius) {
  int r = 10;
  // The radius goes in by reference and shrinks by the height plus 1: 10 - 3 - 1 = 6. At height 13
  // nothing is left and the call answers 0.
  EXPECT_EQ(SveKrugNormVwsLand(r, mV3(0, 3, 0)), 1);
  EXPECT_EQ(r, 6);  // 25 / 2.5 - 3 - 1
  r = 10;
  EXPECT_EQ(SveKrugNormVwsLand(r, mV3(0, 13, 0)), 0);  // higher than the reach
  Add_SvetBallPos(mV3(0, 3, 0), 25, 1, 0.2f, 0.7f, 1, 1, 1);
  GetSvetikPro(1, mV3(0, 3, 0), 25);  // untested: no spot
  PeregonSvetikTo_LandSvetik();
  // Spots are stored from index 1, so a count of 1 means that entry 1 is the one in use.
  ASSERT_EQ(NowIn_masLandSvetik, 1);
  EXPECT_EQ(masLandSvetik[1].radius, 6);
  EXPECT_EQ(masLandSvetik[1].picture, 42);
  EXPECT_FLOAT_EQ(masLandSvetik[1].r, 0.9f);
  EXPECT_FLOAT_EQ(masLandSvetik[1].g, 0.55f);
  EXPECT_FLOAT_EQ(masLandSvetik[1].b, 0.7f);
  EXPECT_FLOAT_EQ(masLandSvetik[1].alpha, 0.2f);
}

TEST_F(LightLayer, ScorchMarksMergeWhenNearAndTheRingOverwritesItsOldest) {
  masSnarBoomLand_AddElem(mV3(0, 0, 0));
  // A mark 8 units from a stored one adds no entry and one 9 units away does, so the merging limit
  // lies between them.
  masSnarBoomLand_AddElem(mV3(8, 0, 0));
  EXPECT_EQ(masSnarBoomLand_PrivFirstFill, 1);
  masSnarBoomLand_AddElem(mV3(0, 0, 9));
  EXPECT_EQ(masSnarBoomLand_PrivFirstFill, 2);
  masSnarBoomLand_Sbros();
  // Marks 20 units apart are too far from each other to merge. The fill counter stops at 350 while
  // writing goes round to entry 0, which leaves entry 1 as the next to be overwritten.
  for (int i = 0; i < 352; ++i) masSnarBoomLand_AddElem(mV3(20.0f * i, 0, 0));
  EXPECT_EQ(masSnarBoomLand_PrivFirstFill, 350);
  EXPECT_FLOAT_EQ(masSnarBoomLand[0].x, 20.0f * 351);  // the 352nd took the first entry
  EXPECT_EQ(masSnarBoomLand_PrivNext, 1);
  org2n[org2::SvetoKv_SnarBoomLand] = 0;
  masSnarBoomLand_Sbros();
  masSnarBoomLand_AddElem(mV3(0, 0, 0));
  EXPECT_EQ(masSnarBoomLand_PrivFirstFill, 0);
}

TEST_F(LightLayer, JetTrailOnlyInForwardGearsAndAfterItsCountdown) {
  t_Car& car = Rulo[Rulo_Player];
  const int gear = car.n[tCar::MoveMode], brake = car.n[tCar::TormozMode];
  // A countdown left running would block the adds below, and the refusals for gears 0 and 4 would
  // prove nothing.
  masJetSled_PrivMej = 0;
  for (int g : {0, 4}) {
    car.n[tCar::MoveMode] = g;
    masJetSled_AddElem(0, 0, 0.5f, 0.6f);
    EXPECT_EQ(masJetSled_PrivFirstFill, 0) << g;
  }
  car.n[tCar::MoveMode] = 1;
  car.n[tCar::TormozMode] = 1;
  masJetSled_AddElem(0, 0, 0.5f, 0.6f);
  EXPECT_EQ(masJetSled_PrivFirstFill, 1);
  EXPECT_EQ(masJetSled_PrivMej, 21);
  EXPECT_FLOAT_EQ(masJetSled[0][2], 1);  // braking shows red
  masJetSled_AddElem(100, 0, 0.5f, 0.6f);
  EXPECT_EQ(masJetSled_PrivFirstFill, 1);  // countdown running
  // With the countdown cleared by hand, distance is the sole reason left for a refusal. The
  // refused point at 10 must not restart the countdown, or the point at 100 would be blocked as
  // well.
  masJetSled_PrivMej = 0;
  masJetSled_AddElem(10, 0, 0.5f, 0.6f);  // too near the last point
  EXPECT_EQ(masJetSled_PrivFirstFill, 1);
  masJetSled_AddElem(100, 0, 0.5f, 0.6f);
  EXPECT_EQ(masJetSled_PrivFirstFill, 2);
  car.n[tCar::MoveMode] = gear;
  car.n[tCar::TormozMode] = brake;
}

TEST_F(LightLayer, ShadowCircleListTakesCastersOnceUpToItsBound) {
  masPointersFgrTeneKrugi_Add(nullptr);
  t_Fgr& block = simfx::Live(Kub, 0, wrk_GabarNorm, mV3(10, 0, 10));
  t_Fgr& cube = simfx::Live(Kub, 1, wrk_Kubik, mV3(10, 0, 10));
  t_Fgr& far = simfx::Live(Kub, 2, wrk_Stolb, mV3(900, 0, 10));
  masPointersFgrTeneKrugi_Add(&block);
  masPointersFgrTeneKrugi_Add(&block);
  masPointersFgrTeneKrugi_Add(&cube);
  masPointersFgrTeneKrugi_Add(&far);
  // Five calls leave one entry. The null and the repeat add nothing, just one of the two figures
  // sharing a place is taken, and the figure at x = 900 is beyond the layer's half width of 500.
  EXPECT_EQ(masPointersFgrTeneKrugi_NowKlv, 1);
  // 251 figures at most; nothing passes the array.
  static t_Fgr many[260];
  for (t_Fgr& f : many) {
    f.n[n_Fgr__Wrk] = wrk_Stolb;
    // One entry is already in the list, so the bound of 251 is reached after 250 of these 260
    // figures. The list keeps pointers until TearDown empties it, which the static array outlives.
    masPointersFgrTeneKrugi_Add(&f);
  }
  EXPECT_EQ(masPointersFgrTeneKrugi_NowKlv, 251);
  // No spot and a spot of radius 0 give fixed values, the latter without a division by zero. The
  // others fit 0.45 * distance / radius held within 0.1..0.45: 50 / 100 gives 0.225, 500 / 100 is
  // cut to 0.45 and 1 / 100 is raised to 0.1.
  EXPECT_FLOAT_EQ(DstSvetikDarkShadowKmpnt(nullptr, mV3(1, 0, 0)), 0.35f);
  t_SvetLand spot;
  spot.radius = 0;
  EXPECT_FLOAT_EQ(DstSvetikDarkShadowKmpnt(&spot, mV3(1, 0, 0)), 0.25f);
  spot.radius = 100;
  EXPECT_FLOAT_EQ(DstSvetikDarkShadowKmpnt(&spot, mV3(50, 0, 0)), 0.225f);
  EXPECT_FLOAT_EQ(DstSvetikDarkShadowKmpnt(&spot, mV3(500, 0, 0)), 0.45f);
  EXPECT_FLOAT_EQ(DstSvetikDarkShadowKmpnt(&spot, mV3(1, 0, 0)), 0.1f);
}

TEST_F(LightLayer, WithoutTheBufferTheLayerIsNeverAdded) {
  if (PixBuf512_1.Valid) GTEST_SKIP() << "an off-screen buffer exists";
  Box0 near;
  const short use = org2n[org2::ProbLand0_UseTex4];
  // The switch is turned on so that the missing buffer, and not the switch, is what makes both
  // calls answer 0.
  org2n[org2::ProbLand0_UseTex4] = 1;
  EXPECT_EQ(needSvetoLayer(&SveKvad_box, &near), 0);
  EXPECT_EQ(needSvetoLayer(nullptr, &near), 0);
  PixBuf_RenderSveKvad();  // skipped, no crash
  org2n[org2::ProbLand0_UseTex4] = use;
}

}  // namespace
