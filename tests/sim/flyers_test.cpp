// Flying enemies and fire, acid and thunder balls: rams and armour,
// comebacks, waypoint tracks, the shared fire pause, splits through the
// order queue, score and prize rules of the thunder ball.
#include <cmath>
#include <string>

#include "game/game.h"
#include "sim/enemies.h"
#include "sim_fixture.h"
#include "world/ifc.h"

namespace {

using simfx::Live;

// Places figures in FgrWarFly by slot, sets the touch code or timers a case needs, calls the
// update functions directly and reads back status, position, armour and score. A few tests run
// whole frames instead, for a long flight or for the dispatch. A split or a throw does not create
// its ball at once but leaves an order in WarFlyZK, so the split test runs that queue itself and
// resets Klv between steps. The fixture starts each test with 3000 armour and puts back
// First5_WarFlyBonus, which one test overwrites.
class Flyers : public simfx::BattleWorld {
 protected:
  void SetUp() override {
    BattleWorld::SetUp();
    Count1.General_Armor = 3000;
    spe_GromBallPrizeNakop = 0;
    savedBonus_ = First5_WarFlyBonus;
  }
  void TearDown() override {
    First5_WarFlyBonus = savedBonus_;
    First5_WarFlyCount = 0;
    BattleWorld::TearDown();
  }
  // Reuses the slot whatever it held. The start position goes in through the global Snar_IFC_StPos
  // before the init, and SetPos afterwards makes sure the figure stands exactly at p. A refused
  // kind or preset marks the test as failed, but the figure is still returned.
  t_Fgr& Make(int slot, int kind, int preset, const mV3& p) {
    t_Fgr& f = FgrWarFly.fgr[slot];
    f.ClearAll();
    Snar_IFC_StPos = p;
    EXPECT_EQ(FgrWarFly_InitFromCode(&f, kind, preset), 1);
    f.SetPos(p);
    return f;
  }
  // Slots run from 1 to capacity inclusive, and only those with a status above 0 count as live.
  int Count(int kind) const {
    int k = 0;
    for (int i = 1; i <= FgrWarFly.capacity; ++i)
      k += FgrWarFly.fgr[i].n[n_Fgr_Status] > 0 && FgrWarFly.fgr[i].n[n_Fgr__Wrk] == kind;
    return k;
  }
  int savedBonus_ = 100;
};

TEST_F(Flyers, ARamAlwaysCostsThePlayer30To50AndArmourAbsorbs50PerRam100PerShot) {
  // A flyer with n[62] of 1 survives only if some armour is left: a ram turns 120 into 70, but 50
  // into 0, which kills. With n[62] of 2 a shot kills although the 500 stay untouched, and
  // wrk_Kubik neither hurts nor uses armour.
  struct Row {
    int armoured, armour, toucher;
    bool survives;
    int armourLeft;
  } rows[] = {{1, 120, wrk_MainVert, true, 70},  {1, 50, wrk_MainVert, false, 0},
              {0, 0, wrk_MainVert, false, 0},    {1, 150, wrk_Snar, true, 50},
              {1, 100, wrk_SnarV1, false, 0},    {-1, 0, wrk_Missile, false, 0},
              {2, 500, wrk_Snar, false, 500},    {1, 120, wrk_Kubik, true, 120}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.armoured) + "/" + std::to_string(r.toucher));
    // The ram cost is checked as a range, so each row is repeated to sample it.
    for (int k = 0; k < 20; ++k) {
      Count1.General_Armor = 3000;
      t_Fgr& f = Make(1, wrk_WarFly, 0, mV3(0, 30, 200));
      // With no comebacks left a kill frees the slot, so the status alone tells whether the flyer
      // survived.
      f.n[30] = 0;
      f.n[62] = r.armoured;
      f.n[63] = r.armour;
      f.n[n_Fgr_CDWith_Wrk] = r.toucher;
      FgrUpd_Sbor::WarFly(&f);
      EXPECT_EQ(f.n[n_Fgr_Status] > 0, r.survives);
      EXPECT_EQ(f.n[n_Fgr_CDWith_Wrk], 0);
      if (r.survives || r.armoured == 2) EXPECT_EQ(f.n[63], r.armourLeft);
      const int cost = 3000 - Count1.General_Armor;
      if (r.toucher == wrk_MainVert) {
        EXPECT_GE(cost, 30);
        EXPECT_LE(cost, 50);
      } else {
        EXPECT_EQ(cost, 0);
      }
    }
  }
}

TEST_F(Flyers, AShotDownFlyerComesBack2000AwayInState9AndIsFreedAfterItsLastComeback) {
  t_Fgr& f = Make(1, wrk_WarFly, 0, mV3(100, 30, 100));
  f.n[30] = 2;
  f.nf[24] = f.nf[26] = 0;  // the direction is drawn
  Count1.RecScores = 0;
  // life is the number of comebacks left before the hit: 2, 1, then 0, when the slot is freed and
  // the checks on a living flyer no longer apply. Each of the three kills pays a point, hence the
  // final score of 3.
  for (int life = 2; life >= 0; --life) {
    // Set to another state before each hit, so that the 9 read below must come from this comeback.
    f.n[5] = 3;
    f.n[n_Fgr_CDWith_Wrk] = wrk_Snar;
    FgrUpd_Sbor::WarFly(&f);
    if (life == 0) break;
    ASSERT_EQ(f.n[n_Fgr_Status], 1);
    EXPECT_EQ(f.n[30], life - 1);
    EXPECT_EQ(f.n[5], 9);
    EXPECT_EQ(f.n[28], 15000);
    EXPECT_FLOAT_EQ(f.nf[33], f.nf[35]);
    EXPECT_NEAR(std::hypot(f.obb.pos.x, f.obb.pos.z), 2000, 0.5f);
    EXPECT_FLOAT_EQ(f.obb.pos.y, 30);
    EXPECT_GE(f.nf[24], 0.4f);
    // It faces the craft: a step forward brings it closer.
    const float d0 = std::hypot(f.obb.pos.x, f.obb.pos.z);
    f.Move1(10, 3);
    EXPECT_LT(std::hypot(f.obb.pos.x, f.obb.pos.z), d0 - 9);
  }
  EXPECT_EQ(f.n[n_Fgr_Status], 0);
  EXPECT_EQ(Count1.RecScores, 3);
}

TEST_F(Flyers, TheFifthFlyerShotDownPaysTheBonusOnce) {
  First5_WarFlyCount = 0;
  First5_WarFlyBonus = 100;
  Count1.RecScores = 0;
  std::string scores;
  for (int i = 0; i < 7; ++i) {
    t_Fgr& f = Make(1, wrk_WarFly, 0, mV3(0, 30, 200));
    f.n[30] = 0;
    FgrUpd_Sbor::WarFly_FinishLife(&f);
    scores += std::to_string(Count1.RecScores) + " ";
  }
  // The fifth kill turns 4 into 105, its own point plus 100; the next two add 1 each.
  EXPECT_EQ(scores, "1 2 3 4 105 106 107 ");
}

TEST_F(Flyers, AScoutFollowsItsWaypointTrackAndGoesToTheBrainWhenItEnds) {
  // Waypoints a -> b -> c, c without a next one.
  t_Fgr& a = Make(2, wrk_WayWFly, 0, mV3(0, 30, 150));
  t_Fgr& b = Make(3, wrk_WayWFly, 0, mV3(20, 30, 300));
  t_Fgr& c = Make(4, wrk_WayWFly, 0, mV3(0, 30, 450));
  a.LinkNorm(12, &b);
  b.LinkNorm(12, &c);
  PlaceHero(mV3(-3000, 5, -3000));  // far: the scout never hunts
  t_Fgr& f = Make(1, wrk_WarFly, 0, mV3(0, 30, 0));
  f.LinkNorm(12, &a);
  f.n[5] = 0;
  // Far longer than the 60 s flown below, so the timer cannot end state 0 early.
  f.n[28] = 1000000;
  f.nf[33] = f.nf[34];
  std::string reached;
  // The scout starts out linked to a, so a is not recorded. A letter is added only when the link
  // changes, which makes "bc" prove both the order and that no waypoint was taken twice; any other
  // link, null included, adds "?".
  t_Fgr* last = &a;
  afterFrame = [&] {
    t_Fgr* now = f.Get_pLink(12);
    if (now != last) {
      reached += now == &b ? "b" : now == &c ? "c" : "?";
      last = now;
    }
  };
  Frames(3000);  // 60 s
  EXPECT_EQ(reached, "bc");
  EXPECT_EQ(f.n[5], 0);
  // At c the track ends: once its timer runs out the brain takes over.
  EXPECT_EQ(FgrUpd_Sbor::WarFly_WayWFlyTarget(&c), nullptr);
  f.SetPos(c.obb.pos);
  f.n[28] = 0;
  FgrUpd_Sbor::WarFly_ScoutMoveLife(&f);
  EXPECT_EQ(f.n[5], 1);
}

TEST_F(Flyers, InGearThreeEveryFlyerCoversThreeTimesItsDistance) {
  for (int g = 0; g < 2; ++g) {
    // Mode 2 gives factor 1 and mode 3 factor 3, so a 20 ms step covers 20 or 60 times nf[33].
    Car().n[tCar::MoveMode] = g == 0 ? 2 : 3;
    t_Fgr& f = Make(1, wrk_WarFly, 1, mV3(0, 30, 200));
    f.n[5] = 0;
    f.n[28] = 100000;  // a liner keeps flying straight
    const mV3 p = f.obb.pos;
    gFrameTime = 20;
    FgrUpd_Sbor::WarFly(&f);
    const float moved = std::hypot(f.obb.pos.x - p.x, f.obb.pos.z - p.z);
    EXPECT_NEAR(moved, 20 * f.nf[33] * (g == 0 ? 1 : 3), 0.001f);
  }
  Car().n[tCar::MoveMode] = 0;
}

TEST_F(Flyers, HitsAreInstantAndNeverWithin389Ms) {
  t_Fgr& a = Make(1, wrk_WarFly, 0, mV3(-40, 20, 60));
  t_Fgr& b = Make(2, wrk_WarFly, 0, mV3(40, 20, 60));
  // last lies so far back that the first hit gives a gap of at least 100000 and cannot lower
  // minGap. Only gaps between real hits count, whichever of the two flyers made them.
  int last = -100000, hits = 0, minGap = 100000;
  for (int now = 0; now < 60000; now += frameMs) {
    gFrameTime = frameMs;
    for (t_Fgr* f : {&a, &b}) {
      if (FgrUpd_Sbor::WarFly_FireToHero(f, HeroV[1].pos) == 1) {
        ++hits;
        if (now - last < minGap) minGap = now - last;
        last = now;
      }
    }
    // No full frame runs here, so the test counts the shared pause down itself, once per step
    // after both flyers have tried.
    zn::ToZero(Glob_WarFlyFirePauz, gFrameTime);
  }
  EXPECT_GT(hits, 5);
  EXPECT_GE(minGap, 389);
  // Out of the square of 185 no fire at all.
  Glob_WarFlyFirePauz = 0;
  t_Fgr& far = Make(3, wrk_WarFly, 0, mV3(0, 20, 190));
  for (int i = 0; i < 500; ++i) EXPECT_EQ(FgrUpd_Sbor::WarFly_FireToHero(&far, HeroV[1].pos), 0);
}

TEST_F(Flyers, AnAcidBallWithTwoSplitsGivesTwoBallsThenThreeThroughTheQueue) {
  t_Fgr& ball = Make(1, wrk_WarBall, 1, mV3(0, 20, 150));
  ASSERT_EQ(ball.n[37], 2);
  const mV3 p = ball.obb.pos;
  const float r = ball.nf[nf_Fgr_FreeRadius];
  ball.n[n_Fgr_CDWith_Wrk] = wrk_Snar;
  FgrUpd_Sbor::WarBall(&ball);
  EXPECT_EQ(WarFlyZK.Klv, 1);
  EXPECT_EQ(Count(wrk_WarBall), 1);  // the new half waits in the queue
  // The hit ball lives on as one half, moved 2 radii from the old centre, and the queued half is
  // placed 4 radii from it.
  EXPECT_NEAR(gt3D::Distance(ball.obb.pos, WarFlyZK.mPos[1]), 4 * r, 0.01f);
  EXPECT_NEAR(gt3D::Distance(ball.obb.pos, p), 2 * r, 0.01f);
  WarFlyZK._Run();
  // Reset by hand so that the next run of the queue holds only the order from the next split.
  WarFlyZK.Klv = 0;
  ASSERT_EQ(Count(wrk_WarBall), 2);
  for (int i = 1; i <= FgrWarFly.capacity; ++i)
    if (FgrWarFly.fgr[i].n[n_Fgr_Status] > 0) EXPECT_EQ(FgrWarFly.fgr[i].n[37], 1);
  // Only one of the two balls is hit, so the total grows by one to 3, and this ball goes from one
  // split left to none.
  ball.n[n_Fgr_CDWith_Wrk] = wrk_Snar;
  FgrUpd_Sbor::WarBall(&ball);
  WarFlyZK._Run();
  WarFlyZK.Klv = 0;
  EXPECT_EQ(Count(wrk_WarBall), 3);
  EXPECT_EQ(ball.n[37], 0);
}

TEST_F(Flyers, WithoutVragiATouchedAcidBallUsesItsComebacksThenGoes) {
  // With VragiOn at 0 the hit must not split: the queue stays empty and n[37] stays 2, while one
  // comeback is used up instead.
  ArenV[1].VragiOn = 0;
  t_Fgr& ball = Make(1, wrk_WarBall, 1, mV3(0, 20, 150));
  ball.n[30] = 1;
  const int armour = Count1.General_Armor = 500;
  ball.n[n_Fgr_CDWith_Wrk] = wrk_Snar;
  FgrUpd_Sbor::WarBall(&ball);
  EXPECT_EQ(WarFlyZK.Klv, 0);
  EXPECT_EQ(ball.n[37], 2);
  EXPECT_EQ(ball.n[30], 0);
  EXPECT_NEAR(std::hypot(ball.obb.pos.x, ball.obb.pos.z), 2000, 0.5f);
  EXPECT_GE(Count1.General_Armor - armour, 14);
  EXPECT_LE(Count1.General_Armor - armour, 18);
  // The first touch paid 14 to 18 armour. A second payment would bring the total to at least 28,
  // so staying within 18 shows that none was made.
  ball.n[n_Fgr_CDWith_Wrk] = wrk_WarFly;  // no armour for other touches
  FgrUpd_Sbor::WarBall(&ball);
  EXPECT_EQ(ball.n[n_Fgr_Status], 0);
  EXPECT_LE(Count1.General_Armor - armour, 18);
}

TEST_F(Flyers, TheTwentyFirstThunderBallPaysNoPointAndOtherTouchesPayNothing) {
  // The counter moves only together with a paid point: 19 becomes 20 and still pays, while at 20 a
  // shot leaves both the score and the counter alone.
  struct Row {
    int paidBefore, toucher, score;
  } rows[] = {{0, wrk_Snar, 1}, {19, wrk_PowerSnar, 1}, {20, wrk_Snar, 0},
              {0, wrk_WarBall, 0}, {0, wrk_SnarV1, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.paidBefore) + "/" + std::to_string(r.toucher));
    spe_GromBallPrizeNakop = r.paidBefore;
    Count1.RecScores = 0;
    Snar_IFC_pOrigin = nullptr;
    t_Fgr& g = Make(1, wrk_GromBall, 0, mV3(0, 20, 100));
    g.n[n_Fgr_CDWith_Wrk] = r.toucher;
    FgrUpd_Sbor::GromBall(&g);
    EXPECT_EQ(g.n[n_Fgr_Status], 0);
    EXPECT_EQ(Count1.RecScores, r.score);
    EXPECT_EQ(spe_GromBallPrizeNakop, r.paidBefore + r.score);
  }
}

TEST_F(Flyers, PrizesFollowTheSkillAndTheDistance) {
  int prizes = 0;
  const auto count = [] {
    int k = 0;
    for (int i = 1; i <= Fish.capacity; ++i) k += Fish.fgr[i].n[n_Fgr_Status] > 0;
    return k;
  };
  // The distance of 100 would allow prizes, so getting none in 200 tries is down to the skill of
  // 0.
  ski5_now = 0;
  for (int i = 0; i < 200; ++i) FgrUpd_Sbor::GromBall_MortPrize(mV3(0, 5, 100));
  EXPECT_EQ(count(), 0);
  ski5_now = 5;
  for (int i = 0; i < 200; ++i) FgrUpd_Sbor::GromBall_MortPrize(mV3(5, 5, 5));    // within 10
  for (int i = 0; i < 200; ++i) FgrUpd_Sbor::GromBall_MortPrize(mV3(0, 5, 301));  // beyond 300
  EXPECT_EQ(count(), 0);
  // Same distance as in the first loop, now with skill 5. Prizes are not certain, so the count is
  // only bounded: more than 5, fewer than 40.
  for (int i = 0; i < 40; ++i) FgrUpd_Sbor::GromBall_MortPrize(mV3(0, 5, 100));
  prizes = count();
  EXPECT_GT(prizes, 5);
  EXPECT_LT(prizes, 40);
  for (int i = 1; i <= Fish.capacity; ++i) {
    const t_Fgr& p = Fish.fgr[i];
    if (p.n[n_Fgr_Status] == 0) continue;
    EXPECT_EQ(p.n[n_Fgr__Wrk], wrk_Medals);
    EXPECT_NEAR(p.obb.pos.z, 100, 0.01f);
  }
}

TEST_F(Flyers, AThunderBallThrowsBallsWhileNotFacingTheCraft) {
  Snar_IFC_pOrigin = nullptr;
  t_Fgr& g = Make(1, wrk_GromBall, 0, mV3(3, 30, 3));  // within 10: never faces
  // Outlasts both loops, about 35 s in all, so the ball does not run out of life during the test.
  g.n[n_Fgr_LifeTimeLeft] = 100000;
  // 560 steps of 20 ms make 11200 ms, just past one throw at 11050 ms and well short of a second.
  for (int i = 0; i < 560; ++i) {
    gFrameTime = 20;
    FgrUpd_Sbor::GromBall(&g);
  }
  EXPECT_EQ(WarFlyZK.Klv, 1);  // after 11050 ms
  EXPECT_EQ(WarFlyZK.mZna[1][0], wrk_WarBall);
  // The 1200 steps below reuse the gFrameTime of 20 left by the first loop and make 24000 ms, long
  // enough for two more throws, yet no order may be added.
  ArenV[1].VragiOn = 0;
  for (int i = 0; i < 1200; ++i) FgrUpd_Sbor::GromBall(&g);
  EXPECT_EQ(WarFlyZK.Klv, 1);
}

TEST_F(Flyers, TheDispatchServesBallsWaypointsAndWalkers) {
  t_Fgr& fire = Make(1, wrk_WarBall, 0, mV3(0, 20, 150));
  t_Fgr& grom = Make(2, wrk_GromBall, 0, mV3(50, 20, 150));
  t_Fgr& way = Make(3, wrk_WayWFly, 0, mV3(-50, 20, 150));
  grom.n[n_Fgr_LifeTimeLeft] = 100000;
  t_Fgr& walker = Live(Fgr_Vr1, 1, wrk_VragWalker, mV3(0, 1, 60));
  walker.n[n_Fgr_CDWith_Wrk] = wrk_Kubik;
  // Taken before the frame, as only a rise in the count shows that the fire ball was updated.
  const int glow = simfx::LiveParticles(5);
  const mV3 wayAt = way.obb.pos;
  Frame();
  EXPECT_GT(simfx::LiveParticles(5), glow);  // the fire ball's glow
  EXPECT_EQ(fire.n[n_Fgr_Status], 1);
  EXPECT_EQ(grom.n[n_Fgr_LifeTimeLeft], 100000 - frameMs);
  EXPECT_FLOAT_EQ(way.obb.pos.z, wayAt.z);  // a waypoint does nothing
  EXPECT_EQ(walker.n[n_Fgr_CDWith_Wrk], 0);
}

TEST_F(Flyers, ARequestedThunderBallRisesOnceNearItsTarget) {
  t_Fgr& target = Live(Fish, 1, wrk_FishTarget, mV3(0, 2, 100));
  // The request is used up by the call that serves it, which is why the second call adds no ball.
  GlobPriv_NeedNewGromBall = 1;
  FgrUpd_Sbor::GromBall_TryAddNew(&target);
  EXPECT_EQ(GlobPriv_NeedNewGromBall, 0);
  EXPECT_EQ(Count(wrk_GromBall), 1);
  FgrUpd_Sbor::GromBall_TryAddNew(&target);
  EXPECT_EQ(Count(wrk_GromBall), 1);
  // A full collection keeps the request.
  for (int i = 1; i <= FgrWarFly.capacity; ++i) FgrWarFly.fgr[i].n[n_Fgr_Status] = 1;
  // With each slot marked live there is no room for the ball, so the request must stay set for a
  // later call.
  GlobPriv_NeedNewGromBall = 1;
  FgrUpd_Sbor::GromBall_TryAddNew(&target);
  EXPECT_EQ(GlobPriv_NeedNewGromBall, 1);
  GlobPriv_NeedNewGromBall = 0;
}

}  // namespace
