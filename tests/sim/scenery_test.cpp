// Blocks, walls, doors and the teleport reacting to touches and activation.
#include <algorithm>
#include <cmath>

#include "sim_fixture.h"

using namespace simfx;

namespace {
// Calls the update functions of scenery figures directly and checks the fields they leave behind.
// A typical test writes the kind of the touching thing into the figure's touch mark, calls the
// function once per 20 ms frame, then reads life step, look slots, angle or position. The pillar
// crash is the one test that runs the fixture's whole frame loop, because it needs the craft's
// motion and ground. The scorch switch is forced on for each test and restored afterwards, since
// it is global state.
class Scenery : public SimWorld {
 protected:
  int oldScorch_ = 0;
  void SetUp() override {
    SimWorld::SetUp();
    oldScorch_ = org2n[org2::SvetoKv_SnarBoomLand];
    org2n[org2::SvetoKv_SnarBoomLand] = 1;
    masSnarBoomLand_Sbros();
  }
  void TearDown() override {
    org2n[org2::SvetoKv_SnarBoomLand] = oldScorch_;
    masSnarBoomLand_Sbros();
    SimWorld::TearDown();
  }
  // Figures made here take slot 1 of i1_m0, so a second figure in the same test must use another
  // slot, as the link target and the second brick do with slot 2.
  t_Fgr& Fig(int kind, const mV3& p = mV3(0, 5, 40)) {
    t_Fgr& f = Live(i1_m0, 1, kind, p, 2, 2, 2);
    f.n[n_Fgr_ZvKan] = -1;
    return f;
  }
  void Run(t_Fgr& f, void (*proc)(t_Fgr*), int frames) {
    for (int i = 0; i < frames; ++i) proc(&f);
  }
};
}  // namespace

TEST_F(Scenery, ASensorBlockHitTwiceWithinItsCoolDownTriggersOnce) {
  t_Fgr& b = Fig(wrk_GabarNorm);
  b.n[33] = 1;
  b.n[35] = 2000;
  // Each trigger activates the figure in link 1 once more.
  t_Fgr& target = Live(i1_m0, 2, wrk_OnlyDekor, mV3(0, 5, 60));
  target.n[n_Fgr_Active] = 0;
  b.LinkNorm(1, &target);
  // The first trigger takes the count from 0 to 2 and the next to 3, so subtracting one gives 1
  // and 2 trips; zero or less reads as none.
  auto trips = [&target] { return target.n[n_Fgr_Active] <= 0 ? 0 : target.n[n_Fgr_Active] - 1; };
  const int trig = 0;
  b.n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
  FgrUpd_Sbor::GabarNorm(&b);
  EXPECT_EQ(b.n[n_Fgr_CDWith_Wrk], 0);
  Run(b, FgrUpd_Sbor::GabarNorm, 50);  // 1 s
  b.n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
  FgrUpd_Sbor::GabarNorm(&b);
  EXPECT_EQ(trips(), trig + 1);
  // By the next touches 1000 + 20 + 1200 = 2220 ms have passed since the first trigger, but only
  // 1200 ms since the ignored touch. The later trigger therefore also shows that an ignored touch
  // does not restart the 2000 ms pause.
  Run(b, FgrUpd_Sbor::GabarNorm, 60);
  b.n[n_Fgr_CDWith_Wrk] = wrk_Snar;  // the hero's sensor ignores shots
  FgrUpd_Sbor::GabarNorm(&b);
  EXPECT_EQ(trips(), trig + 1);
  b.n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
  FgrUpd_Sbor::GabarNorm(&b);
  EXPECT_EQ(trips(), trig + 2) << "after the cool-down";
  b.n[33] = -1;
  b.n[36] = 0;
  b.n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
  FgrUpd_Sbor::GabarNorm(&b);
  EXPECT_EQ(trips(), trig + 2) << "no sensor";
}

TEST_F(Scenery, SensorKinds) {
  // Sensors 1 to 4 each have one accepted and one refused kind; 0 and 7 have an accepted kind
  // only.
  struct Row { int sensor, kind, trips; } rows[] = {
      {1, 101, 1}, {1, 200, 0}, {2, 201, 1}, {2, 204, 0}, {3, 13, 1}, {3, 101, 0},
      {4, 416, 1}, {4, 200, 0}, {0, 5, 1},   {7, 101, 1}};
  for (const Row& r : rows)
    EXPECT_EQ(FgrUpd_Sbor::GabarNorm_WarSensFor(r.sensor, r.kind), r.trips)
        << r.sensor << "/" << r.kind;
}

TEST_F(Scenery, ABoltBlockBreaksOnceAndDarkensOnce) {
  t_Fgr& b = Fig(wrk_GabarBolt);
  b.n[n_Fgr_LifeStep] = 20;
  b.nf[nf_Fgr_ClrR] = 0.1f, b.nf[nf_Fgr_ClrG] = 0.5f, b.nf[nf_Fgr_ClrB] = 1;
  b.nf[nf_Fgr_FreeRadius] = 2;
  b.nf[nf_Fgr_StolbH] = 6;
  // The second pass must change nothing. One hit takes 0.15 off each colour channel, so 0.5
  // becomes 0.35, while 0.1 stops at 0 instead of going negative.
  for (int i = 0; i < 2; ++i) {
    b.n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
    FgrUpd_Sbor::GabarBolt(&b);
  }
  EXPECT_EQ(b.n[n_Fgr_LifeStep], 19);
  EXPECT_FLOAT_EQ(b.nf[nf_Fgr_ClrR], 0);
  EXPECT_FLOAT_EQ(b.nf[nf_Fgr_ClrG], 0.35f);
  EXPECT_FLOAT_EQ(b.nf[nf_Fgr_ClrB], 0.85f);
  EXPECT_FLOAT_EQ(b.nf[nf_Fgr_FreeRadius], 1.15f);
  EXPECT_FLOAT_EQ(b.nf[nf_Fgr_StolbH], 2.6f);
}

TEST_F(Scenery, AStopBlockHitDuringItsSwingEndsAtRest) {
  t_Fgr& b = Fig(wrk_GabarStop);
  b.n[n_Fgr_LifeStep] = 20;
  b.nf[nf_Fgr_DkrRotX] = -14;
  b.n[n_Fgr_CDWith_Wrk] = wrk_Snar;
  FgrUpd_Sbor::GabarStop(&b);
  EXPECT_EQ(b.n[n_Fgr_LifeStep], 19);
  float lowest = 0;
  // The cap of 300 frames keeps a block that never returns to step 20 from hanging the test.
  for (int i = 0; i < 300 && b.n[n_Fgr_LifeStep] != 20; ++i) {
    if (i == 30) b.n[n_Fgr_CDWith_Wrk] = wrk_MainVert;  // mid-swing
    FgrUpd_Sbor::GabarStop(&b);
    if (b.nf[nf_Fgr_DkrRotX] < lowest) lowest = b.nf[nf_Fgr_DkrRotX];
  }
  EXPECT_EQ(b.n[n_Fgr_LifeStep], 20);
  EXPECT_NEAR(b.nf[nf_Fgr_DkrRotX], -14, 1e-4f);
  EXPECT_LT(lowest, -27) << "dropped to the bottom first";
}

TEST_F(Scenery, ADefaultDoorGoesDownAndBackUp) {
  // Slot 33 is the travel and slot 34 the speed per ms: 20 - 11.5 gives the lower stop at 8.5, and
  // 11.5 / 0.005 = 2300 ms is 115 frames.
  t_Fgr& d = Fig(wrk_WallOBB, mV3(0, 20, 40));
  d.nf[33] = 11.5f;
  d.nf[34] = 0.005f;
  d.n[30] = 2;  // as an activation of a door resting at the top
  d.n[31] = 0;
  int frames = 0;
  while (d.n[30] != 0 && frames < 1000) {
    FgrUpd_Sbor::WallOBB(&d);
    ++frames;
  }
  EXPECT_NEAR(d.obb.pos.y, 8.5f, 1e-4f);
  EXPECT_EQ(d.n[31], 2);
  EXPECT_NEAR(frames, 115, 2) << "2.3 s at 20 ms";
  // Slot 30 holds the order, 2 for down and 1 for up, and falls to 0 on arrival; slot 31 then
  // tells which end was reached, with the same numbers.
  d.n[30] = 1;
  d.n[31] = 0;
  for (int i = 0; i < 200 && d.n[30] != 0; ++i) FgrUpd_Sbor::WallOBB(&d);
  EXPECT_NEAR(d.obb.pos.y, 20, 1e-4f);
  EXPECT_EQ(d.n[31], 1);

  d.nf[34] = 0;  // a zero speed still moves
  d.n[30] = 2;
  d.n[31] = 0;
  FgrUpd_Sbor::WallOBB(&d);
  // The minimum speed is written back into the field. At 20 ms it moves the door by just 0.001,
  // which is still enough to show below 20.
  EXPECT_FLOAT_EQ(d.nf[34], 0.00005f);
  EXPECT_LT(d.obb.pos.y, 20);
}

TEST_F(Scenery, WallReturnCounterRunsPerFrame) {
  t_Fgr& w = Fig(wrk_WallOBB);
  w.n[30] = -1;
  // The counter drops by one a call, not by the frame time, and the third call shows that it stays
  // at 0.
  w.n[28] = 2;
  FgrUpd_Sbor::WallOBB(&w);
  EXPECT_EQ(w.n[28], 1);
  FgrUpd_Sbor::WallOBB(&w);
  FgrUpd_Sbor::WallOBB(&w);
  EXPECT_EQ(w.n[28], 0);
}

TEST_F(Scenery, TheTeleportRestsThenBurstsEvery4700Ms) {
  t_Fgr& t = Fig(wrk_TelePort);
  t.n[29] = 1000;
  Run(t, FgrUpd_Sbor::TelePort, 50);
  EXPECT_EQ(t.n[29], 0);
  EXPECT_EQ(t.n[28], 0);
  // 235 frames make exactly 4700 ms, which is not yet enough; the burst comes on the following
  // call.
  Run(t, FgrUpd_Sbor::TelePort, 235);
  EXPECT_EQ(LiveParticles(1), 0);
  FgrUpd_Sbor::TelePort(&t);
  EXPECT_GE(LiveParticles(1, 1101), 6) << "one burst of 6 to 9 rays";
  EXPECT_LE(LiveParticles(1, 1101), 9);
  EXPECT_EQ(t.n[28], 0);
}

TEST_F(Scenery, TheCraftDrivenIntoAPillarInGearThreeCrashesOnce) {
  FlatGround(0);
  PlaceHero(mV3(0, 5, 0));
  t_Fgr& p = Live(i1_m0, 1, wrk_Stolb, mV3(0, 0, 12), 1, 6, 1);
  p.nf[nf_Fgr_FreeRadius] = 1.5f;
  p.nf[nf_Fgr_StolbH] = 12;
  Car().n[tCar::MoveMode] = 3;
  Car().nf[tCar::nf_Speed1] = Car().nf[tCar::nf_G3_MaxSpeed];
  HeroV[1].kmdGaz = 1;
  Hero_BoomSoundWait = 0;
  Hero_BoomSoundOrderKlv = 0;
  // Damage is measured against the armour held before the run, so the test does not depend on the
  // starting amount.
  const int armour = Count1.General_Armor;
  Frames(30);
  EXPECT_LT(Count1.General_Armor, armour) << "pillar damage";
  EXPECT_GE(masSnarBoomLand_PrivFirstFill, 1) << "scorch mark";
  EXPECT_LT(Hero().obb.pos.z, 12) << "pushed out, not through";
  EXPECT_GE(Hero_BoomSoundOrderKlv, 1);
}

// The small block: intact (20), hit (19), gone after a power shell (18),
// and back (20) only far from the craft, by a chance of 1 in 500 a touch.
TEST_F(Scenery, ASmallBlockGoesFromIntactToHitToGoneAndBack) {
  t_Fgr& b = Fig(wrk_GabarMini);
  b.n[n_Fgr_LifeStep] = 20;
  b.n[n_Fgr_ShowMesh] = 1;
  b.n[94] = 7, b.n[95] = 8;   // the hit look
  b.n[96] = 9, b.n[97] = 10;  // the decor look it returns with
  // Each touch must be consumed by the very call that sees it, or it would count again on the next
  // frame.
  auto touch = [&b](int kind) {
    b.n[n_Fgr_CDWith_Wrk] = kind;
    FgrUpd_Sbor::GabarMini(&b);
    EXPECT_EQ(b.n[n_Fgr_CDWith_Wrk], 0);
  };
  Run(b, FgrUpd_Sbor::GabarMini, 10);  // untouched: nothing
  EXPECT_EQ(b.n[n_Fgr_LifeStep], 20);
  touch(wrk_MainVert);
  EXPECT_EQ(b.n[n_Fgr_LifeStep], 19);
  EXPECT_EQ(b.n[92], 7);
  EXPECT_EQ(b.n[93], 8);
  for (int i = 0; i < 20; ++i) touch(i % 2 ? wrk_Snar : wrk_MainVert);
  EXPECT_EQ(b.n[n_Fgr_LifeStep], 19) << "only a power shell takes it away";
  EXPECT_EQ(b.n[n_Fgr_ShowMesh], 1);
  // A turned block makes the reset to 0 on its return visible.
  b.nf[nf_Fgr_RotY] = 30;
  touch(wrk_PowerSnar);
  EXPECT_EQ(b.n[n_Fgr_LifeStep], 18);
  EXPECT_EQ(b.n[n_Fgr_ShowMesh], 0);
  // Near the craft (40 away) it never comes back.
  HeroV[1].pos = mV3(0, 5, 0);
  // If the 1 in 500 chance applied this close, 5000 touches would all miss with a probability of
  // about 0.00005.
  for (int i = 0; i < 5000; ++i) touch(wrk_MainVert);
  EXPECT_EQ(b.n[n_Fgr_LifeStep], 18);
  // Untouched, far away: nothing either.
  HeroV[1].pos = mV3(0, 5, 500);
  Run(b, FgrUpd_Sbor::GabarMini, 5000);
  EXPECT_EQ(b.n[n_Fgr_LifeStep], 18);
  int touches = 0;
  while (b.n[n_Fgr_LifeStep] == 18 && touches < 20000) {
    touch(wrk_MainVert);
    ++touches;
  }
  EXPECT_EQ(b.n[n_Fgr_LifeStep], 20);
  // A real 1 in 500 chance ends within five touches only about once in a hundred runs, so a tiny
  // count points to a missing roll.
  EXPECT_GT(touches, 5) << "a chance of 1 in 500";
  EXPECT_EQ(b.n[n_Fgr_ShowMesh], 1);
  EXPECT_FLOAT_EQ(b.nf[nf_Fgr_RotY], 0);
  EXPECT_EQ(b.n[92], 9);
  EXPECT_EQ(b.n[93], 10);
}

// Bricks: the first touch shows the hit look and turns the decor layer
// off; all bricks together spark at most once per 800 ms.
TEST_F(Scenery, BricksTakeTheirHitLookAndShareOneSparkPause) {
  t_Fgr& a = Fig(wrk_GabarBriket);
  t_Fgr& b = Live(i1_m0, 2, wrk_GabarBriket, mV3(10, 5, 40), 2, 2, 2);
  for (t_Fgr* f : {&a, &b}) {
    f->n[n_Fgr_LifeStep] = 20;
    // Four different values show which slot is copied where: 93 goes to 92 and 95 goes to 94.
    f->n[92] = 1, f->n[93] = 2, f->n[94] = 3, f->n[95] = 4;
    f->n[27] = 1;
  }
  glob_wait_brik_spark = 0;
  a.n[n_Fgr_CDWith_Wrk] = wrk_Snar;
  FgrUpd_Sbor::GabarBriket(&a);
  EXPECT_EQ(a.n[n_Fgr_LifeStep], 19);
  EXPECT_EQ(a.n[92], 2);
  EXPECT_EQ(a.n[94], 4);
  EXPECT_EQ(a.n[27], 0);
  EXPECT_EQ(a.n[n_Fgr_CDWith_Wrk], 0);
  EXPECT_EQ(glob_wait_brik_spark, 800);
  glob_wait_brik_spark = 300;  // the pause half run down
  b.n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
  FgrUpd_Sbor::GabarBriket(&b);
  EXPECT_EQ(b.n[n_Fgr_LifeStep], 19);
  EXPECT_EQ(glob_wait_brik_spark, 300) << "no spark within the pause";
  // A hit brick keeps its look; untouched nothing changes.
  b.n[92] = 5;
  glob_wait_brik_spark = 0;
  b.n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
  FgrUpd_Sbor::GabarBriket(&b);
  EXPECT_EQ(b.n[92], 5);
  EXPECT_EQ(glob_wait_brik_spark, 800);
  // The update neither counts the pause down nor restarts it without a touch.
  Run(b, FgrUpd_Sbor::GabarBriket, 3);
  EXPECT_EQ(glob_wait_brik_spark, 800);
  glob_wait_brik_spark = 0;
}

// The charged wedge of sub-type 3 slides its decor out to 0.7 and back with
// pauses; a power shell discharges it (darker, the slide stops), other
// touches do not.
TEST_F(Scenery, AChargedWedgeSlidesUntilAPowerShellDischargesIt) {
  t_Fgr& w = Fig(wrk_GabarKlin);
  w.n[n_Fgr_VersWrkIFC] = 3;
  w.n[28] = 1;
  w.n[29] = 0;
  w.nf[nf_Fgr_ClrR] = w.nf[nf_Fgr_ClrG] = w.nf[nf_Fgr_ClrB] = 0.8f;
  // A reference, so x follows the field through every update below.
  float& x = w.nf[nf_Fgr_DkrTZ];
  x = 0;
  float top = 0, last = 0, maxStep = 0;
  int turns = 0, phase = 1;
  // 400 frames are 8 s. The full 0.7 takes 1000 ms at 0.0007 a ms and 875 ms at 0.0008, which
  // leaves room for the pauses and three changes of phase.
  for (int i = 0; i < 400; ++i) {
    FgrUpd_Sbor::GabarKlin(&w);
    top = std::max(top, x);
    maxStep = std::max(maxStep, std::fabs(x - last));
    last = x;
    if (w.n[28] != phase) ++turns, phase = w.n[28];
  }
  EXPECT_GE(top, 0.69f);
  EXPECT_LE(top, 0.7f);
  EXPECT_GE(turns, 3) << "out, back, out again";
  EXPECT_LE(maxStep, 0.016f + 0.025f) << "steps of 0.0007 and 0.0008 a ms, then the snap";
  // The craft's touch leaves the charge.
  w.n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
  FgrUpd_Sbor::GabarKlin(&w);
  EXPECT_GT(w.n[28], 0);
  EXPECT_EQ(w.n[n_Fgr_CDWith_Wrk], 0);
  w.n[n_Fgr_CDWith_Wrk] = wrk_PowerSnar;
  FgrUpd_Sbor::GabarKlin(&w);
  // Phase 0 means discharged; the same hit takes 0.15 off the colour, from 0.8 to 0.65.
  EXPECT_EQ(w.n[28], 0);
  EXPECT_NEAR(w.nf[nf_Fgr_ClrR], 0.65f, 1e-5f);
  EXPECT_NEAR(w.nf[nf_Fgr_ClrB], 0.65f, 1e-5f);
  w.n[29] = 0;
  // The decor must stay where the discharge caught it, not slide home to 0.
  const float stopped = x;
  Run(w, FgrUpd_Sbor::GabarKlin, 100);
  EXPECT_FLOAT_EQ(x, stopped);
  // Another sub-type is not discharged.
  t_Fgr& plain = Live(i1_m0, 2, wrk_GabarKlin, mV3(10, 5, 40), 2, 2, 2);
  plain.n[28] = 1;
  plain.n[n_Fgr_CDWith_Wrk] = wrk_PowerSnar;
  FgrUpd_Sbor::GabarKlin(&plain);
  EXPECT_EQ(plain.n[28], 1);
}
