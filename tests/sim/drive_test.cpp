// Scenarios: the craft driven frame by frame through the fixture's game loop.
#include <cmath>

#include "sim_fixture.h"

namespace {

using simfx::Live;
using simfx::SimWorld;

// Each test starts with the craft hovering at height 5 over flat ground, at z = -300. Speeds are
// in units per ms and always positive here, so the gear tells the direction.
class Drive : public SimWorld {
 protected:
  float maxHoverErr = 0;
  void SetUp() override {
    SimWorld::SetUp();
    FlatGround();
    PlaceHero(mV3(0, 5, -300));
  }
  void WatchHover(float ground) {
    // Measures after every frame, so a short bounce between two checks is caught too. The ground
    // height is captured by value because the hook outlives this call.
    afterFrame = [this, ground] {
      maxHoverErr = std::fmax(maxHoverErr, std::fabs(Hero().obb.pos.y - ground - 5));
    };
  }
  float Speed() { return Car().nf[tCar::nf_Speed1]; }
  // Gas pressed, held past nf[7], pressed, held past nf[8], pressed and held
  // to the cap, hovering 5 above the flat ground throughout.
  void ShiftUpAndHold() {
    WatchHover(0);
    const float nf7 = Car().nf[tCar::nf_G2_MinSpeed], nf8 = Car().nf[tCar::nf_G3_MinSpeed];
    // Stops just past the threshold. The gear is still 1 at that point: the shift comes with the
    // next press, not with the speed itself.
    GasUntil(nf7 + 0.0005f);
    EXPECT_EQ(Gear(), 1);
    EXPECT_GT(Speed(), nf7);
    GasUntil(nf8 + 0.0005f);
    EXPECT_EQ(Gear(), 2);
    EXPECT_GT(Speed(), nf8);
    const mV3 before = Hero().obb.pos;
    GasUntil(1, 400);
    // The distance covered is projected on the forward axis, so sideways drift would not count.
    EXPECT_GT((Hero().obb.pos - before) | Hero().obb.m[2], 50) << "it drives forward";
    EXPECT_LT(maxHoverErr, 1e-3f) << "hovering 5 above the ground throughout";
    EXPECT_EQ(Glob_VertInAir, 0);
  }
  int Gear() { return Car().n[tCar::MoveMode]; }
};

TEST_F(Drive, GasPressesShiftUpToGearThreeWithEngineRankTwo) {
  HeroV[1].rangMotor = 2;
  ShiftUpAndHold();
  EXPECT_EQ(Gear(), 3);
  EXPECT_NEAR(Speed(), Car().nf[tCar::nf_G3_MaxSpeed], 2e-4f);
}

// The same three presses as with rank two, at the same speeds; only the rank keeps gear 3 out of
// reach.
TEST_F(Drive, WithEngineRankOneTheLastPressKeepsGearTwo) {
  HeroV[1].rangMotor = 1;
  ShiftUpAndHold();
  EXPECT_EQ(Gear(), 2);
  EXPECT_NEAR(Speed(), Car().nf[tCar::nf_G2_MaxSpeed], 2e-4f);
}

TEST_F(Drive, BrakeAtRestReversesAndGasInReverseBrakes) {
  const mV3 start = Hero().obb.pos, f = Hero().obb.m[2];
  HeroV[1].kmdTormoz = 1;
  Frames(60);
  EXPECT_EQ(Gear(), 4);
  EXPECT_GT(Speed(), 0);
  // Reverse has its own speed cap, and the value stays positive; the backward motion shows only in
  // the distance along the old forward axis.
  EXPECT_LE(Speed(), Car().nf[tCar::nf_GRear_MaxSpeed]);
  EXPECT_LT((Hero().obb.pos - start) | f, -1) << "backwards along the forward axis";
  HeroV[1].kmdTormoz = 0;
  // One frame with both pedals released separates the brake from the gas press.
  Frame();
  HeroV[1].kmdGaz = 1;
  Frame();
  // The first frame of gas only starts braking; the gear changes one frame later.
  EXPECT_EQ(Car().n[tCar::TormozMode], 4);
  Frame();
  EXPECT_EQ(Gear(), 1) << "braking below nf[7] selects gear 1, reverse included";
}

TEST_F(Drive, SteeringTurnsTheCraft) {
  GasUntil(0.008f);
  const float yaw0 = Hero().nf[nf_Fgr_RotY];
  const mV3 f0 = Hero().obb.m[2];
  HeroV[1].kmdGaz = 1;
  keyRight = 1;
  Frames(40);
  keyRight = 0;
  const float turned = Hero().nf[nf_Fgr_RotY] - yaw0;
  EXPECT_GT(std::fabs(turned), 20);
  // Compares the real forward axes as well as the angle: a turn of more than 20 degrees brings
  // their product below about 0.94.
  EXPECT_LT(f0 | Hero().obb.m[2], std::cos(20 * 3.14159f / 180));
  EXPECT_GT(RulSysRotNow, 60) << "right is positive";
  const mV3 p0 = Hero().obb.pos;
  Frames(60);  // the wheel eases back, the craft runs straight again
  EXPECT_EQ(RulSysRotNow, 0);
  EXPECT_EQ(Car().n[tCar::Povorot], 0);
  const float yawStraight = Hero().nf[nf_Fgr_RotY];
  Frames(10);
  // With the wheel centred the heading must not creep at all during ten more frames.
  EXPECT_FLOAT_EQ(Hero().nf[nf_Fgr_RotY], yawStraight);
  EXPECT_GT(gt3D::Distance(p0, Hero().obb.pos), 5);
}

TEST_F(Drive, OffAPlatformEdgeItFallsWithTheCushionAndLands) {
  // The platform reaches 20 either way from its centre, so its far edge lies at z = -270.
  Live(Plato, 1, wrk_Plato, mV3(0, 10, -290), 20, 0.5f, 20);
  // 5 above the platform's 10, which is 10 higher than the hover height over the ground.
  PlaceHero(mV3(0, 15, -300));
  Frame();
  EXPECT_FLOAT_EQ(Hero().obb.pos.y, 15) << "on the platform";
  int airFrames = 0, cushionFrames = 0, landedAt = -1;
  float airDrop = 0, cushionDrop = 0;
  float lastY = Hero().obb.pos.y;
  HeroV[1].kmdGaz = 1;
  for (int i = 0; i < 900 && landedAt < 0; ++i) {
    Frame();
    const float y = Hero().obb.pos.y;
    if (Glob_VertInAir) {
      ++airFrames;
      // Each frame's drop goes to either the cushioned or the plain fall, so that their averages
      // can be compared.
      if (HeroAmortiz_StopGravity) {
        ++cushionFrames;
        cushionDrop += lastY - y;
      } else {
        airDrop += lastY - y;
      }
    } else if (airFrames > 0 && std::fabs(y - 5) < 0.02f) {  // the engine part follows the pitch
      landedAt = i;
    }
    lastY = y;
  }
  EXPECT_GT(airFrames, 100) << "10 units at 0.06 a frame";
  EXPECT_GT(cushionFrames, 5);
  // Guards the division below, which needs at least one air frame without the cushion.
  ASSERT_GT(airFrames, cushionFrames);
  const float plain = airDrop / (airFrames - cushionFrames), soft = cushionDrop / cushionFrames;
  // 0.003 per ms is 0.06 a frame, so falling 10 units takes about 167 frames, well over the 100
  // asked for above.
  EXPECT_GE(plain, 0.003f * frameMs);
  // Half gravity would give a ratio near 0.5; 0.75 leaves room for frames at the edges of the
  // cushion.
  EXPECT_LT(soft, 0.75f * plain) << "half gravity within the cushion";
  EXPECT_GE(landedAt, 0) << "lands 5 above the ground; now at " << Hero().obb.pos.y << " air " << Glob_VertInAir << " frames " << airFrames;
  EXPECT_GT(Hero().obb.pos.z, -270) << "past the platform's edge";
}

TEST_F(Drive, AtTheWorldBoundaryItIsHeldOnTheLine) {
  ArenV[1].MonolitOn = 1;
  const mV3 f = Hero().obb.m[2];
  // The limit is set on z but measured along the forward axis, which only agrees when the craft
  // faces +z.
  ASSERT_GT(f.z, 0.99f);
  ArenV[1].MonolitZMax = -250;
  const float limit = -250;
  // Starts about 50 short of the line.
  PlaceHero(f * -300 + mV3(0, 5, 0));
  HeroV[1].rangMotor = 2;
  // Two presses past the shift thresholds bring the craft in faster than gear 1 allows, so the
  // speed check while held has something to prove.
  GasUntil(Car().nf[tCar::nf_G2_MinSpeed] + 0.0005f);
  GasUntil(Car().nf[tCar::nf_G3_MinSpeed] + 0.0005f);
  HeroV[1].kmdGaz = 1;
  int held = 0;
  for (int i = 0; i < 300; ++i) {
    Frame();
    const float along = Hero().obb.pos | f;
    if (GlobHero_MonolitStop) {
      ++held;
      EXPECT_LE(along, limit + 0.6f);
      EXPECT_LE(Speed(), Car().nf[tCar::nf_G1_MaxSpeed] + 0.0003f);
    }
  }
  // The checks in the loop run only while the craft is held; without this count they could pass by
  // never running.
  EXPECT_GT(held, 100);
  // At the end it still stands at the line and has not been thrown back.
  EXPECT_GE(Hero().obb.pos | f, limit - 0.1f);
}

}  // namespace
