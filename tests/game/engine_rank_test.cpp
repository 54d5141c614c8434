// The craft's steady top speed by engine rank: the drive model of the shipped
// vehicle file with the game mode's rank limiters applied after every motion
// step, as the game frame applies them.
#include <cmath>

#include "sim/sim_fixture.h"

namespace {

class EngineRank : public simfx::SimWorld {
 protected:
  void SetUp() override {
    SimWorld::SetUp();
    FlatGround(0, 257);
    PlaceHero(mV3(0, 5, -900));
    Glob_MotorTempera = 0;
    Glob_MotorTemperaMnoj = 9;
    org2n[org2::Car_BrokenMotor] = 0;
    afterFrame = [this] { _Game_Sbor::UpdAnHeroMix(1, &Hero()); };
  }
  void TearDown() override {
    afterFrame = nullptr;
    Glob_MotorTempera = 0;
    Glob_MotorTemperaMnoj = 9;
    org2n[org2::Car_BrokenMotor] = 0;
    HeroV[1].rangMotor = 0;
    SimWorld::TearDown();
  }
  struct Top {
    float speed;   // the drive model's speed, units per ms
    float ground;  // distance over the ground per ms in the last second
    int gear;
  };
  // Gas pressed six times, each held 2 s (every press shifts up when the
  // speed allows), then held 2 s more.
  Top Drive(int rank) {
    HeroV[1].rangMotor = rank;
    for (int i = 0; i < 6; ++i) Gas(100);
    HeroV[1].kmdGaz = 1;
    Frames(50);
    const mV3 from = Hero().obb.pos;
    Frames(50);
    mV3 d = Hero().obb.pos - from;
    d.y = 0;
    HeroV[1].kmdGaz = 0;
    return Top{Car().nf[tCar::nf_Speed1], std::sqrt(d | d) / (50.0f * frameMs),
               Car().n[tCar::MoveMode]};
  }
};

// Ranks 0 and 1 drive in gear 2 (rank 0 at half its top while the anti
// option is on); rank 2 shifts into gear 3 and is held at half the
// gear-3 top, above the gear-2 top; rank 3 reaches the gear-3 top.
TEST_F(EngineRank, TheSteadyTopSpeedRisesWithEachEngineRank) {
  const float g2 = Car().nf[tCar::nf_G2_MaxSpeed], g3 = Car().nf[tCar::nf_G3_MaxSpeed];
  Top top[4];
  for (int rank = 0; rank <= 3; ++rank) {
    PlaceHero(mV3(0, 5, -900));
    Car().TryToZeroStop(1);
    top[rank] = Drive(rank);
  }
  EXPECT_EQ(top[0].gear, 2);
  EXPECT_EQ(top[1].gear, 2);
  EXPECT_EQ(top[2].gear, 3);
  EXPECT_EQ(top[3].gear, 3);
  EXPECT_NEAR(top[1].speed, g2, 1e-4f);
  EXPECT_NEAR(top[2].speed, g3 / 2, 1e-4f);
  EXPECT_NEAR(top[3].speed, g3, 1e-4f);
  EXPECT_FLOAT_EQ(top[0].speed, top[1].speed) << "no rank-0 limit with the anti option off";
  for (int rank = 2; rank <= 3; ++rank) {
    EXPECT_GT(top[rank].speed, top[rank - 1].speed * 1.05f) << "rank " << rank;
    EXPECT_GT(top[rank].ground, top[rank - 1].ground * 1.05f) << "rank " << rank;
  }
  // With the anti option on, rank 0 stays at half the gear-2 top.
  const int anti = ArenV[1].AntiOn;
  ArenV[1].AntiOn = 1;
  PlaceHero(mV3(0, 5, -900));
  Car().TryToZeroStop(1);
  const Top limited = Drive(0);
  EXPECT_NEAR(limited.speed, g2 / 2, 1e-3f);
  EXPECT_LT(limited.ground, top[1].ground);
  ArenV[1].AntiOn = anti;
}

}  // namespace
