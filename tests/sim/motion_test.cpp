// The motion step: parts, near lists, the boundary stop and hero hits.
#include <cmath>
#include <vector>

#include "sim_fixture.h"

namespace {

using simfx::Live;
using simfx::SimWorld;

// Figures handed to the collision hook, in call order. A figure met in several passes appears once
// for each pass, so the size counts passes times neighbours.
std::vector<t_Fgr*> gTouched;
void Record(t_Fgr*, t_Fgr* other) { gTouched.push_back(other); }

// Every test starts on flat ground with the craft at (0, 5, 0) and an empty touch list; the
// distances in the tests are measured from that point.
class Motion : public SimWorld {
 protected:
  void SetUp() override {
    SimWorld::SetUp();
    FlatGround();
    gTouched.clear();
    PlaceHero(mV3(0, 5, 0));
  }
  // The craft driving at `speed` in `gear` with gas held, gear tables without
  // gas, coasting or caps, no fall and no inertia: the engine alone moves it.
  void EngineOnly(int gear, float speed) {
    org2n[org2::Hero_NoGravita] = 1;
    org2n[org2::Hero_NoEnerc] = 1;
    t_Car& c = Car();
    // Both loops rely on the gear entries lying next to each other from gear 1 to reverse. The
    // limit of 1 is far above any speed used here, so it never cuts in.
    for (int i = tCar::nf_G1_Gaz; i <= tCar::nf_GRear_Gaz; ++i) c.nf[i] = 0;
    for (int i = tCar::nf_G1_MaxSpeed; i <= tCar::nf_GRear_MaxSpeed; ++i) c.nf[i] = 1;
    c.nf[tCar::nf_FloAsZero] = 0;
    c.n[tCar::MoveMode] = gear;
    c.nf[tCar::nf_Speed1] = speed;
    c.n[tCar::ForwPush] = 1;  // gas already held
    HeroV[1].kmdGaz = 1;
  }
};

// The distance is speed times 20 ms, split into equal parts: 0.06 gives 1.2 as three parts of 0.4,
// and 0.025 gives 0.5 as two parts of 0.25. Gear 4 drives backwards, so both numbers turn
// negative.
TEST_F(Motion, EngineDistanceIntoParts) {
  struct Case {
    int gear;
    float speed, part, moved;  // at 20 ms a frame
  } cases[] = {{3, 0.06f, 0.4f, 1.2f},       {3, 0.025f, 0.25f, 0.5f},
               {3, 0.0000025f, 0.00005f, 0}, {4, 0.025f, -0.25f, -0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    PlaceHero(mV3(0, 5, 0));
    EngineOnly(c.gear, c.speed);
    // An impossible value, so a call that failed to write the part could not pass on the result of
    // the previous case.
    RootPSS_MotorPartFlo = 99;
    _Root_MovingFgr(&Hero());
    EXPECT_NEAR(RootPSS_MotorPartFlo, c.part, 1e-6f);
    const mV3 f = Hero().obb.m[2];
    const mV3 d = Hero().obb.pos - mV3(0, 5, 0);
    // The dot product with the craft's own axis gives the signed distance along its heading, so
    // the test need not know which way it faces.
    EXPECT_NEAR(d | f, c.moved, 1e-4f);
    EXPECT_NEAR(Hero().obb.pos.y, 5, 1e-4f);
    EXPECT_FLOAT_EQ(Hero().box.z, Hero().obb.pos.z) << "box follows";
  }
}

TEST_F(Motion, NoMotionMeansNoSubStepButThePreCollisionPass) {
  for (int i = 0; i < 3; ++i) Live(Kub, 1 + i, wrk_Kubik, mV3(0.5f * i, 5, 0));
  EngineOnly(0, 0);
  // EngineOnly leaves the gas held, so it is released again for the standstill.
  HeroV[1].kmdGaz = 0;
  FinCollisFaza_TestHook = Record;
  _Root_MovingFgr(&Hero());
  EXPECT_EQ(gTouched.size(), 3u) << "only the pre-collision pass";
  EXPECT_EQ(Hero().obb.pos.y, 5);
  // The pre-collision pass plus two sub-steps make three passes over three figures, hence 9
  // touches.
  EngineOnly(3, 0.025f);  // two sub-steps: two more passes
  gTouched.clear();
  _Root_MovingFgr(&Hero());
  EXPECT_EQ(gTouched.size(), 9u);
}

TEST_F(Motion, ANearListHoldsFortyOneFigures) {
  // The 45 figures lie within 0.44 of each other, so all reach the big list while the near list
  // stops at 41, filled in slot order.
  for (int i = 0; i < 45; ++i) Live(Kub, 1 + i, wrk_Kubik, mV3(0.01f * i, 5, 0));
  FinCollisFaza_TestHook = Record;
  EngineOnly(0, 0);
  HeroV[1].kmdGaz = 0;
  _Root_MovingFgr(&Hero());
  ASSERT_EQ(wpFgr_Big_Now, 45);
  ASSERT_EQ(gTouched.size(), 41u);
  for (int i = 0; i < 41; ++i) EXPECT_EQ(gTouched[i], &Kub.fgr[1 + i]);
  // Code walking the near list must stop at 41 entries as well as at a null, because a full list
  // has no null at its end.
  EXPECT_EQ(wpFgr_2[40], &Kub.fgr[41]) << "full: no terminator";

  Box0 b;
  b.x = 0;
  b.y = 5;
  b.z = 0;
  b.SetHalfs(2, 2, 2);
  EXPECT_EQ(Box0_LIST_wpFgr_Big_TO_wpFgr_2(&b), 2);
  b.x = 1000;
  EXPECT_EQ(Box0_LIST_wpFgr_Big_TO_wpFgr_2(&b), 0);
  // An empty search must null the first entry, or the figures of the previous search would still
  // be read as neighbours.
  EXPECT_EQ(wpFgr_2[0], nullptr);
  EXPECT_EQ(Sfer_LIST_wpFgr_Big_TO_wpFgr_2(mV3(0.2f, 5, 1.5f), 0.1f), 2);
}

TEST_F(Motion, BoundaryClampCancelsOnlyItsOwnSubStep) {
  ArenV[1].MonolitOn = 1;
  ArenV[1].MonolitZMax = 100;
  ArenV[1].MonolitXMax = 100;
  const mV3 f = Hero().obb.m[2];
  ASSERT_GT(std::fabs(f.z) + std::fabs(f.x), 0.99f);
  const float along0 = 99.9f;
  PlaceHero(f * along0 + mV3(0, 5, 0));
  Car().n[tCar::MoveMode] = 3;
  Car().nf[tCar::nf_Speed1] = 0.03f;
  // Set by hand because the sub-step is called directly, without _Root_MovingFgr, which works out
  // the part.
  RootPSS_MotorPartFlo = 0.4f;
  auto along = [&] { return Hero().obb.pos | f; };
  // The first sub-step starts inside at 99.9 and may end at 100.3. The second starts beyond 100,
  // so it is set back to 100 and loses its own 0.4; the third moves on to 100.4.
  _RootPlayer_StdStep(&Hero(), 3, 0, 0);
  EXPECT_NEAR(along(), 100.3f, 1e-4f);
  EXPECT_EQ(GlobHero_MonolitStop, 0);
  _RootPlayer_StdStep(&Hero(), 2, 0, 0);
  EXPECT_NEAR(along(), 100, 1e-4f) << "clamped, this sub-step's engine part cancelled";
  EXPECT_EQ(GlobHero_MonolitStop, 1);
  EXPECT_FLOAT_EQ(Car().nf[tCar::nf_Speed1], Car().nf[tCar::nf_G1_MaxSpeed]);
  EXPECT_EQ(straf_toch_monolit, 5000);
  EXPECT_EQ(Count1.RecScores, 0) << "the score never goes below 0";
  _RootPlayer_StdStep(&Hero(), 1, 0, 0);
  EXPECT_NEAR(along(), 100.4f, 1e-4f) << "a later sub-step still moves";
}

// At height 5 the craft is above the top of 3 and below the damage height of 7 at once, so one
// frame exercises both rules. The expected fall step is 2 * 0.003 * 20 = 0.12.
TEST_F(Motion, FallAboveTheTopAndDamageBelowTheFloor) {
  ArenV[1].TopY = 3;
  ArenV[1].DamageY = 7;
  Car().n[tCar::MoveMode] = 2;
  Car().nf[tCar::nf_Speed1] = 0.02f;
  Count1.ResetAll();
  const int armour = Count1.General_Armor;
  HeroV[1].pos = Hero().obb.pos;
  HeroAmortiz_StopGravity = 0;
  _Root_MovingFgr(&Hero());
  EXPECT_FLOAT_EQ(Hero().fallStep, 2 * 0.003f * frameMs);
  EXPECT_LT(Car().nf[tCar::nf_Speed1], 0.02f) << "softly limited above the top";
  EXPECT_EQ(HeroV[1].floorHit, 1);
  EXPECT_LT(Count1.General_Armor, armour);
}

TEST_F(Motion, EnemyShotsHitTheHeroAndEndTheSubStep) {
  struct Case {
    int kind;
    float gap;  // between the centres, the hero's radius 2 included
    int hit;
  } cases[] = {{wrk_SnarV1, 2.7f, 1}, {wrk_SnarV1, 2.8f, 0}, {wrk_GromBall, 2.9f, 1},
               {wrk_WarBall, 2.4f, 1}, {wrk_WarBall, 2.6f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " at " << c.gap);
    Count1.ResetAll();
    const int armour = Count1.General_Armor;
    t_Fgr& s = Live(Snar, 1, c.kind, mV3(c.gap, 5, 0), 0.1f, 0.1f, 0.1f);
    s.n[n_Fgr_u1] = 10;
    s.n[n_Fgr_LifeStep] = 10;  // a thunder ball's shallow first probe
    ArenV[1].AntiOn = 1;
    _RootPlayer_StdStep(&s, 0, 0, 0);
    EXPECT_EQ(s.n[n_Fgr_Status], c.hit ? 0 : 1);
    if (c.hit) {
      EXPECT_LT(Count1.General_Armor, armour);
    }
  }
}

TEST_F(Motion, AHitEndsTheSubStepBeforeTheCollisionPass) {
  Live(Kub, 1, wrk_Kubik, mV3(2.5f, 5, 0));
  FinCollisFaza_TestHook = Record;
  t_Fgr& s = Live(Snar, 1, wrk_SnarV1, mV3(2.7f, 5, 0), 0.1f, 0.1f, 0.1f);
  _RootPlayer_StdStep(&s, 0, 0, 0);
  EXPECT_EQ(s.n[n_Fgr_Status], 0);
  EXPECT_TRUE(gTouched.empty());
  // The near miss is the control: it records the cube, which proves the cube was within reach and
  // that the empty list above came from the hit ending the sub-step early.
  t_Fgr& miss = Live(Snar, 2, wrk_SnarV1, mV3(2.8f, 5, 0), 0.1f, 0.1f, 0.1f);
  _RootPlayer_StdStep(&miss, 0, 0, 0);
  ASSERT_EQ(gTouched.size(), 1u);
  EXPECT_EQ(gTouched[0], &Kub.fgr[1]);
}

TEST_F(Motion, AVehicleTurnIsRefusedOnContact) {
  t_Fgr& car = Live(Fgr_MCar, 1, wrk_MainCar, mV3(0, 5, 50), 1, 0.5f, 2);
  Car().n[tCar::Povorot] = 2;
  Car().nf[tCar::nf_PovorotZna] = 0.5f;  // 10 degrees at 20 ms
  t_Fgr& wall = Live(i1_m0, 1, wrk_WallOBB, mV3(2, 5, 50));
  // The turn tests against whatever the near list holds, so the list is filled by hand and closed
  // with a null.
  wpFgr_2[0] = &wall;
  wpFgr_2[1] = nullptr;
  const mV3 axis = car.obb.m[2];
  _RootPlayerCar_Turn(&car);
  // A refused turn must restore both the angle and the axes; changing one alone would leave the
  // drawn heading and the body apart.
  EXPECT_EQ(car.nf[nf_Fgr_RotY], 0) << "the turned car would touch the wall";
  EXPECT_FLOAT_EQ(car.obb.m[2].x, axis.x);
  wall.SetPos(mV3(30, 5, 50));
  _RootPlayerCar_Turn(&car);
  EXPECT_NEAR(std::fabs(car.nf[nf_Fgr_RotY]), 10, 1e-3f);
  // The cosine of 10 degrees is about 0.985, so 0.99 separates a real turn from none.
  EXPECT_LT(car.obb.m[2] | axis, 0.99f);
  wpFgr_2[0] = nullptr;
  _RootPlayerCar_Turn(&car);
  EXPECT_NEAR(std::fabs(car.nf[nf_Fgr_RotY]), 20, 1e-3f) << "free without near figures";
}

// The length of a curse varies within a range, so only its limits are checked.
TEST_F(Motion, PoisonCurses) {
  _RP_PoisonToHero(1);
  EXPECT_GE(Glob_TimeCurseTormoz, 5111);
  EXPECT_LE(Glob_TimeCurseTormoz, 7222);
  _RP_PoisonToHero(2);
  EXPECT_GE(Glob_TimeCurseStone, 12000);
  EXPECT_LE(Glob_TimeCurseStone, 15000);
}

TEST_F(Motion, PickupBlockBySkillAndGear) {
  Car().n[tCar::MoveMode] = 1;
  ski2_now = 0;
  EXPECT_EQ(SkiTaking_BlockWay(&Hero()), 0) << "gear 1";
  Car().n[tCar::MoveMode] = 3;
  EXPECT_EQ(SkiTaking_BlockWay(&Hero()), 1);
  ski2_now = 5;
  EXPECT_EQ(SkiTaking_BlockWay(&Hero()), 0);
  ski2_now = 3;
  int blocked = 0;
  for (int i = 0; i < 200; ++i) {
    // A running window blocks by itself, so it is cleared before each try. Skill 3 should block
    // about half of the 200 tries, and 60 to 140 leaves wide room for chance.
    SkiTaking_BlockWayMil = 0;
    blocked += SkiTaking_BlockWay(&Hero());
  }
  EXPECT_GT(blocked, 60);
  EXPECT_LT(blocked, 140);
  SkiTaking_BlockWayMil = 10;
  EXPECT_EQ(SkiTaking_BlockWay(&Hero()), 1) << "window running";
  // The window of 10 is still set, yet gear 2 does not block; turning on the turbo entry makes the
  // same gear block again.
  Car().n[tCar::MoveMode] = 2;
  EXPECT_EQ(SkiTaking_BlockWay(&Hero()), 0);
  org2n[org2::Medal_Turbo] = 1;
  EXPECT_EQ(SkiTaking_BlockWay(&Hero()), 1);
  t_Fgr other;
  EXPECT_EQ(SkiTaking_BlockWay(&other), 0);
}

TEST_F(Motion, SmallRoutinesForTheCollisionResponse) {
  t_Fgr a, b;
  a.n[n_Fgr__Wrk] = wrk_MainVert;
  b.n[n_Fgr__Wrk] = wrk_Kubik;
  b.n[n_Fgr_CDWith_Wrk] = wrk_Snar;  // a projectile kind stays
  // Each figure receives the other's kind, except where it already holds a projectile kind: a
  // takes wrk_Kubik while b keeps wrk_Snar.
  CDWith_Obmen(&a, &b);
  EXPECT_EQ(b.n[n_Fgr_CDWith_Wrk], wrk_Snar);
  EXPECT_EQ(a.n[n_Fgr_CDWith_Wrk], wrk_Kubik);
  float r = 10;
  ski4_now = 3;
  TryAvoidingAlterRadius(wrk_MainVert, r);
  EXPECT_FLOAT_EQ(r, 0.6f);
  TryAvoidingAlterRadius(wrk_Kubik, r);
  EXPECT_FLOAT_EQ(r, 0.6f);
  Car().n[tCar::MoveMode] = 3;
  EXPECT_EQ(Rulo_Player_OnGear3(), 1);
  // The two vectors are added and divided by the last argument: (4, 2, 0) / 2 = (2, 1, 0).
  const mV3 e = EnercPlusVec(mV3(4, 0, 0), mV3(0, 2, 0), 2);
  EXPECT_FLOAT_EQ(e.x, 2);
  EXPECT_FLOAT_EQ(e.y, 1);
  WallBoom_MVertKameraSet1(&Hero());  // no window: nothing
  EXPECT_EQ(SkorSurfSlideModif(1, 1), 2);
}

TEST_F(Motion, VelocityDivisorEasesTowardItsTarget) {
  Car().nf[tCar::nf_VelDelitel] = 3;
  Car().n[tCar::MoveMode] = 1;  // target nf[44] 3.5
  EXPECT_FLOAT_EQ(_Root_MVertForEnerc(1, 1), 3.01f);
  HeroV[1].limitKadr = 1;  // target nf[45] 2.6
  EXPECT_FLOAT_EQ(_Root_MVertForEnerc(1, 1), 3.0f);
  Car().nf[tCar::nf_VelSlideD] = 0.5f;
  Car().nf[tCar::nf_VelDelitel] = 1.005f;
  EXPECT_FLOAT_EQ(_Root_MVertForEnerc(1, 1), 1) << "never below 1";
}

}  // namespace
