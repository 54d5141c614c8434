// The vehicle drive model: gears, braking, steering, losses and the reader.
#include <cmath>

#include "app/keys.h"
#include "app/resources.h"
#include "render/screen.h"
#include "sim_fixture.h"

namespace {

using simfx::SimWorld;

class Vehicle : public SimWorld {
 protected:
  // One gas press at `speed` in `gear` with engine rank `rank`.
  void PressGasAt(float speed, int gear) {
    Car().nf[tCar::nf_Speed1] = speed;
    Car().n[tCar::MoveMode] = gear;
    Car().n[tCar::ForwPush] = 0;
    HeroV[1].kmdGaz = 1;
    EXPECT_EQ(Car().GazovkaKmdPlus(0), 1);
    HeroV[1].kmdGaz = 0;
  }
};

TEST_F(Vehicle, GasPressSelectsTheGearBySpeedAndEngineRank) {
  // nf[7] = 0.009 and nf[8] = 0.018 in the shipped description.
  struct Case {
    float speed;
    int gear, rank, want;
  } cases[] = {
      {0, 0, 0, 1},       {0.008f, 1, 2, 1},  {0.010f, 1, 0, 2},  {0.010f, 3, 2, 2},
      {0.019f, 1, 1, 1},  {0.019f, 2, 1, 2},  {0.019f, 2, 2, 3},  {0.019f, 1, 2, 3},
      {0.017f, 2, 2, 2},  {0.005f, 4, 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << " gear " << c.gear << " rank " << c.rank);
    HeroV[1].rangMotor = c.rank;
    Car().n[tCar::TormozMode] = 0;
    PressGasAt(c.speed, c.gear);
    EXPECT_EQ(Car().n[tCar::MoveMode], c.want);
    EXPECT_FLOAT_EQ(Car().nf[tCar::nf_Speed1], c.speed) << "a press adds no gas";
    EXPECT_EQ(Car().n[tCar::TormozMode], c.gear == 4 ? 4 : 0);
  }
}

TEST_F(Vehicle, SkillBonusOnlyForPressesThatSelectGearThreeOrGearTwoWithRank) {
  ski1_now = 2;
  HeroV[1].rangMotor = 0;
  PressGasAt(0.010f, 1);
  EXPECT_FLOAT_EQ(Car().nf[tCar::nf_Speed1], 0.010f);
  HeroV[1].rangMotor = 1;
  PressGasAt(0.010f, 2);  // already in gear 2: still a selection
  EXPECT_FLOAT_EQ(Car().nf[tCar::nf_Speed1], 0.011f);
  HeroV[1].rangMotor = 2;
  PressGasAt(0.019f, 2);
  EXPECT_EQ(Car().n[tCar::MoveMode], 3);
  EXPECT_FLOAT_EQ(Car().nf[tCar::nf_Speed1], 0.020f);
}

TEST_F(Vehicle, HeldGasAcceleratesToTheGearCapWithoutShifting) {
  HeroV[1].rangMotor = 2;
  PressGasAt(0.011f, 1);  // above nf[7]: gear 2
  Car().n[tCar::MoveMode] = 1;
  HeroV[1].kmdGaz = 1;
  for (int i = 0; i < 50; ++i) Car().GazovkaKmdPlus(0);
  EXPECT_EQ(Car().n[tCar::MoveMode], 1) << "held gas never shifts";
  EXPECT_FLOAT_EQ(Car().nf[tCar::nf_Speed1], Car().nf[tCar::nf_G1_MaxSpeed]);
  EXPECT_EQ(Car().n[tCar::MotorMode], 11);
}

TEST_F(Vehicle, BrakingNeverRaisesTheSpeed) {
  for (int type : {0, 1})
    for (int gear = 1; gear <= 4; ++gear)
      for (float slope : {-40.0f, -8.0f, 0.0f, 8.0f, 40.0f})
        for (float speed : {0.001f, 0.0095f, 0.02f, 0.03f}) {
          SCOPED_TRACE(testing::Message() << type << " " << gear << " " << slope << " " << speed);
          Car().n[tCar::OporaType] = type;
          Car().n[tCar::MoveMode] = gear;
          Car().nf[tCar::nf_Speed1] = speed;
          Car().tormoz(slope);
          EXPECT_LE(Car().nf[tCar::nf_Speed1], speed);
          if (type == 0 && Car().n[tCar::MoveMode] != 0) {
            EXPECT_FLOAT_EQ(Car().nf[tCar::nf_Speed1], speed) << "ground: only the gear";
          }
        }
}

TEST_F(Vehicle, BrakingDropsTheGearBySpeedAndStopsBelowTheThreshold) {
  Car().n[tCar::MoveMode] = 3;
  Car().nf[tCar::nf_Speed1] = 0.0100f;
  Car().tormoz(0);
  EXPECT_EQ(Car().n[tCar::MoveMode], 2);
  Car().nf[tCar::nf_Speed1] = 0.0015f;  // at most 0.002: -1, then stopped
  Car().tormoz(0);
  EXPECT_EQ(Car().n[tCar::MoveMode], 0);
  EXPECT_EQ(Car().nf[tCar::nf_Speed1], 0);
}

TEST_F(Vehicle, CoastingLosesSpeedUnlessDownhill) {
  struct Case {
    int gear;
    float slope, loss;
  } cases[] = {{1, 0, 0.000005f}, {1, -10, 0.000015f}, {1, 10, 0}, {4, 10, 0.000015f},
               {4, -10, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gear << " " << c.slope);
    Car().n[tCar::MoveMode] = c.gear;
    Car().nf[tCar::nf_Speed1] = 0.005f;
    Car().non_gaz_tormoz(c.slope);
    EXPECT_NEAR(Car().nf[tCar::nf_Speed1], 0.005f - c.loss * frameMs, 1e-7f);
  }
}

TEST_F(Vehicle, TurningLossNeedsAPositiveGearThreeTopSpeed) {
  org2n[org2::Car_PovMinusSpeed] = 1;
  for (float top : {0.034f, 0.0f, -0.034f}) {
    SCOPED_TRACE(top);
    Car().nf[tCar::nf_G3_MaxSpeed] = top;
    Car().n[tCar::Povorot] = 1;
    Car().n[tCar::MoveMode] = 2;
    Car().nf[tCar::nf_PovorotZna] = 0.1f;
    Car().nf[tCar::nf_Speed1] = 0.02f;
    Car().PovZnaToSpeed();
    const float v = Car().nf[tCar::nf_Speed1];
    ASSERT_TRUE(std::isfinite(v));
    if (top > 0) {
      EXPECT_LT(v, 0.02f);
    }
    else
      EXPECT_EQ(v, 0.02f);
    Car().nf[tCar::nf_Speed1] = 0.02f;
    Car().PovZnaToSpeed_2();
    EXPECT_TRUE(std::isfinite(Car().nf[tCar::nf_Speed1]));
    EXPECT_LE(Car().nf[tCar::nf_Speed1], 0.02f);
  }
}

TEST_F(Vehicle, MouseOutsideTheDeadZoneOverridesTheKeys) {
  org2n[org2::Car_MouseTurn] = 700;
  Ekran.CentrX = 400;
  HeroMotor_MouseTurnMidlZonHalf = 56;
  struct Case {
    int mx;
    float want;  // steering value after one 20 ms frame from 0
  } cases[] = {{420, -5}, {344, -5}, {556, 5}, {200, -5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mx);
    RulSysRotNow = 0;
    gMX = c.mx;
    Car().PovorotGetZna(1, 0, 0, 0, 0);  // left key: -120
    EXPECT_FLOAT_EQ(RulSysRotNow, c.want);
    EXPECT_EQ(Car().n[tCar::Povorot], c.want < 0 ? 3 : 4);
    EXPECT_FLOAT_EQ(Car().nf[tCar::nf_PovorotZna], 0.005f);
  }
  // Mouse target: (dx - Z) / (cx - Z) x 120 = 34.9 for dx = 156.
  RulSysRotNow = 34;
  gMX = 556;
  Car().PovorotGetZna(0, 0, 0, 0, 0);
  EXPECT_NEAR(RulSysRotNow, 100.0f / 344 * 120, 1e-3f) << "snapped within the tolerance";
}

TEST_F(Vehicle, SteeringEasesBackAndHardStatesBeyondHalfLock) {
  RulSysRotNow = -70;
  Car().PovorotGetZna(1, 0, 0, 0, 0);
  EXPECT_EQ(Car().n[tCar::Povorot], 1);
  RulSysRotNow = 70;
  Car().PovorotGetZna(0, 0, 0, 0, 0);  // no key: back toward 0
  EXPECT_FLOAT_EQ(RulSysRotNow, 65);
  EXPECT_EQ(Car().n[tCar::Povorot], 2);
  RulSysRotNow = 0.5f;
  Car().PovorotGetZna(0, 0, 0, 0, 0);
  EXPECT_EQ(RulSysRotNow, 0);
  EXPECT_EQ(Car().n[tCar::Povorot], 0);
  RulSysRotNow = 0;
  Car().PovorotGetZna_setPov1234();
  EXPECT_EQ(Car().n[tCar::Povorot], 4) << "exactly 0 is soft right";
  // Gear 3 and the modifier scale the target: 120 x 0.6 x 0.8 = 57.6.
  Car().n[tCar::MoveMode] = 3;
  RulSysRotNow = 57;
  Car().PovorotGetZna(0, 1, 0, 0, 1);
  EXPECT_FLOAT_EQ(RulSysRotNow, 57.6f);
}

TEST_F(Vehicle, ReadsTheShippedDescription) {
  const t_Car& c = Car();
  EXPECT_EQ(c.n[tCar::Status], 1);
  EXPECT_EQ(c.n[tCar::OporaType], 1);
  // The gas-press table above is written for these shift speeds.
  EXPECT_FLOAT_EQ(c.nf[tCar::nf_G2_MinSpeed], 0.009f);
  EXPECT_FLOAT_EQ(c.nf[tCar::nf_G3_MinSpeed], 0.018f);
  EXPECT_FLOAT_EQ(c.nf[tCar::nf_VelSlideD], 2.6f);
}

// What the gear speeds serve: each gear reaches the speed that selects the
// next one, the top speed rises with every engine rank (rank 0 with the anti
// option at half the gear-2 top, ranks 0 and 1 at the gear-2 top, rank 2 held
// at half the gear-3 top, rank 3 at the gear-3 top), and rank 2's hold stays
// above the gear-3 shift speed, or it would drop back to gear 2. Reverse is
// slower than the first gear, and the speedometer shows the gear-3 top as a
// racing speed.
TEST_F(Vehicle, TheShippedGearSpeedsRiseWithTheEngineRank) {
  const t_Car& c = Car();
  const float g1 = c.nf[tCar::nf_G1_MaxSpeed], g2 = c.nf[tCar::nf_G2_MaxSpeed],
              g3 = c.nf[tCar::nf_G3_MaxSpeed];
  EXPECT_GT(g1, c.nf[tCar::nf_G2_MinSpeed]);
  EXPECT_GT(g2, c.nf[tCar::nf_G3_MinSpeed]);
  const float top[] = {g2 / 2, g2, g3 / 2, g3};
  for (int rank = 1; rank < 4; ++rank) EXPECT_GT(top[rank], top[rank - 1]) << "rank " << rank;
  EXPECT_GT(g3 / 2, c.nf[tCar::nf_G3_MinSpeed]);
  EXPECT_GT(c.nf[tCar::nf_GRear_MaxSpeed], 0);
  EXPECT_LT(c.nf[tCar::nf_GRear_MaxSpeed], g1);
  // The speedometer shows speed x 3600 x (1 + 1 / nf[42]).
  const float kmh = g3 * 3600 * (1 + 1 / c.nf[tCar::nf_VelDelitel]);
  EXPECT_GT(kmh, 125);
}

TEST_F(Vehicle, HeldGasStartsEveryGearFromRestAtAnyFrameTime) {
  // The first gas step of a gear must stay above the stop threshold nf[0],
  // also at 1 ms a frame, or the craft never leaves a standstill.
  for (int ms : {1, 10, 16, 20}) {
    for (int gear = 1; gear <= 4; ++gear) {
      SCOPED_TRACE(testing::Message() << ms << " ms, gear " << gear);
      gFrameTime = GFrameTime = ms;
      Car().n[tCar::MoveMode] = gear;
      Car().nf[tCar::nf_Speed1] = 0;
      Car().gaz(0);
      EXPECT_EQ(Car().n[tCar::MoveMode], gear);
      EXPECT_GT(Car().nf[tCar::nf_Speed1], 0);
    }
  }
}

TEST_F(Vehicle, CrlfDescriptionReadsTheSameAndAShortOneIsRefusedAndLogged) {
  t_Car crlf;
  const std::string fx = std::string(ZOR_TEST_FIXTURES) + "/sim/";
  ASSERT_EQ(crlf.LoadFromTxt((fx + "rulo_crlf.txt").c_str()), 1);
  for (int i = 0; i <= tCar::n_Last; ++i) EXPECT_EQ(crlf.n[i], Car().n[i]) << i;
  for (int i = 0; i <= tCar::nf_Last; ++i) EXPECT_EQ(crlf.nf[i], Car().nf[i]) << i;

  t_Car s;
  s.nf[20] = 9;  // beyond the 60 values of the short file: kept
  EXPECT_EQ(s.LoadFromTxt((fx + "rulo_short.txt").c_str()), 0);
  EXPECT_EQ(s.n[tCar::Status], 0);
  EXPECT_EQ(s.n[tCar::OporaType], 1) << "values read are kept";
  EXPECT_FLOAT_EQ(s.nf[tCar::nf_GRear_MaxSpeed], 0.007f);  // the 60th value
  EXPECT_EQ(s.nf[20], 9);
  const std::string log = Log();
  EXPECT_NE(log.find("rulo_short.txt holds 60 of 99 values"), std::string::npos) << log;

  t_Car missing;
  missing.nf[3] = 4;
  EXPECT_EQ(missing.LoadFromTxt((fx + "no_such_file.txt").c_str()), 0);
  EXPECT_EQ(missing.nf[3], 4);
}

TEST_F(Vehicle, CopyToTakesTheValuesButNotTheLimiter) {
  t_Car other;
  other.OgranichMode = 2;
  Car().OgranichMode = 1;
  Car().CopyTo(other);
  EXPECT_EQ(other.OgranichMode, 2);
  EXPECT_EQ(other.nf[tCar::nf_G3_MaxSpeed], Car().nf[tCar::nf_G3_MaxSpeed]);
}

TEST_F(Vehicle, LimitersAndQueries) {
  t_Car& c = Car();
  c.nf[tCar::nf_G2_Tormoz] = 0.0001f;  // a step of 0.002 at 20 ms
  c.nf[tCar::nf_Speed1] = 0.0125f;        // soft cap nf[11] / 2 = 0.011
  c.TryToLimit1();
  EXPECT_NEAR(c.nf[tCar::nf_Speed1], 0.0105f, 1e-7f) << "may end below the cap";
  c.TryToLimit1();
  EXPECT_NEAR(c.nf[tCar::nf_Speed1], 0.0105f, 1e-7f);
  c.nf[tCar::nf_Speed1] = 0.0112f;
  c.TryToLimit1();
  EXPECT_FLOAT_EQ(c.nf[tCar::nf_Speed1], 0.011f);
  c.nf[tCar::nf_Speed1] = 0.03f;
  c.TryToLimit3();  // hard cap nf[12] / 2
  EXPECT_FLOAT_EQ(c.nf[tCar::nf_Speed1], 0.024f);
  c.SetSpeed_1Gear();
  EXPECT_FLOAT_EQ(c.nf[tCar::nf_Speed1], 0.012f);
  c.OgranichMode = 2;
  c.OgranichMin = 0.005f;
  c.OgranichMax = 0.01f;
  c.Speed_OgranichSbor();
  EXPECT_FLOAT_EQ(c.nf[tCar::nf_Speed1], 0.01f);
  c.nf[tCar::nf_Speed1] = 0.001f;
  c.Speed_OgranichSbor();
  EXPECT_FLOAT_EQ(c.nf[tCar::nf_Speed1], 0.005f);
  c.n[tCar::MoveMode] = 2;
  c.nf[tCar::nf_Speed1] = 0.02199f;  // above 0.022 - 2 x 0.000015
  EXPECT_EQ(c.isUporGear(), 1);
  EXPECT_EQ(c.SpeedHotForMotor0(), 2);
  EXPECT_EQ(c.SpeedHotForMotor2(), 1);
  EXPECT_EQ(c.SpeedHotForMotor3(), 0);
  EXPECT_EQ(c.SpeedSlow(), 0);
}

TEST_F(Vehicle, WheelTurnAngleFollowsThePolygonSide) {
  for (float r : {0.5f, 1.0f, 2.0f, 5.0f, 10.0f}) {
    SCOPED_TRACE(r);
    EXPECT_NEAR(Koleso_UgForMetr_Spe(r) * r, 57.3f, 0.3f);  // about one radian per radius
  }
  EXPECT_EQ(Koleso_UgForMetr_Spe(0), 0);
}

}  // namespace
