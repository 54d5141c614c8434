// Races: the any-time laps, the single race with its qualification and prize
// stages, the lap-record race with pause and resume, and the lap counter.
#include <string>

#include "game/count.h"
#include "game/frame.h"
#include "game/statbar.h"
#include "sim_fixture.h"

namespace {

using simfx::Live;
using simfx::SimWorld;

// Drives the race logic mostly without moving the craft: a test sets a gate's lap clock by hand,
// fires its activation hook and compares the score, the posted message and the gate's fields. The
// gate carries the race in n[29], which is -1 when closed or finished, 0 when waiting for the
// first crossing and otherwise the current lap; n[28] is the lap time in milliseconds. Race
// statistics and the pointer to the main zone are global, so they are reset on both sides of every
// test. The last test sends the craft through real zones and frames.
class Races : public SimWorld {
 protected:
  void SetUp() override {
    SimWorld::SetUp();
    org2n[org2::ZonNotWorkFromLoadLvl] = 0;
    SetZeroStatistics_AllRaceTypes();
    Glob_Race1ClearLapBonus = Glob_Race1ClearLapBonusFaza = 0;
    GlobPriv_Race1_pMainLZon = nullptr;
    ResetStatusBarSystem();
  }
  void TearDown() override {
    ResetStatusBarSystem();
    SetZeroStatistics_AllRaceTypes();
    GlobPriv_Race1_pMainLZon = nullptr;
    SimWorld::TearDown();
  }
  // A lap gate of race type `type` far from the craft, waiting (n[29] 0).
  t_Fgr& Gate(int type, int laps, int slot = 1) {
    t_Fgr& g = Live(Holm, slot, wrk_LapGate, mV3(0, 5, 300), 5, 5, 1);
    g.n[n_Fgr_Active] = 1;
    g.n[30] = type;
    g.n[31] = laps;
    return g;
  }
  // One crossing through the activation hook; answers the last message
  // posted, 0 when none.
  int Cross(t_Fgr& f) {
    // Emptying the status bar makes sure that the message answered comes from this crossing, and
    // zeroing the repeat wait keeps an earlier message from holding it back.
    ResetStatusBarSystem();
    OneWaySendSys_WaitRepeat = 0;
    f.n[n_Fgr_Active] = 2;
    // A true answer from the hook makes the gate active again, so that it can be crossed once
    // more.
    if (FgrUpd_Sbor::OnActivate(&f)) f.n[n_Fgr_Active] = 1;  // as the update does
    return GameStatBar_NowIn != 0 ? GameStatBar_LastMsg() : 0;
  }
  int Score() const { return Count1.Get_RecScores(); }
};

// The first crossing only starts the race. After that lap n pays n times the base in n[32], here
// 10, 20 and 30, and the last lap has its own message, 68 instead of 67.
TEST_F(Races, AnyTimeLapsPayByLapNumber) {
  t_Fgr& g = Gate(0, 3);
  g.n[32] = 10;
  EXPECT_EQ(Cross(g), 66);
  EXPECT_EQ(g.n[29], 1);
  std::string paid;
  for (int lap = 1; lap <= 3; ++lap) {
    const int before = Score();
    const int msg = Cross(g);
    paid += std::to_string(Score() - before) + "/" + std::to_string(msg) + " ";
  }
  EXPECT_EQ(paid, "10/67 20/67 30/68 ");
  EXPECT_EQ(g.n[29], -1);
  const int after = Score();
  Cross(g);  // the race is over
  EXPECT_EQ(Score(), after);
  // Zero laps become one; a base above 25 is lowered.
  t_Fgr& h = Gate(0, 0, 2);
  h.n[32] = 40;
  Cross(h);
  Cross(h);
  EXPECT_EQ(h.n[31], 1);
  EXPECT_EQ(h.n[32], 25);
  EXPECT_EQ(h.n[29], -1);
}

TEST_F(Races, LapCounterRunsWhileALapIsDrivenAndStopsAtItsCap) {
  t_Fgr& g = Gate(1, 2);
  g.n[116] = 1;
  g.n[29] = 0;
  Frames(5);
  EXPECT_EQ(g.n[28], 0);
  g.n[29] = 1;
  Frames(5);
  EXPECT_EQ(g.n[28], 5 * frameMs);
  EXPECT_EQ(Glob_Race1_GenTimeDemo, 5 * frameMs);
  // One below the cap, so whatever frameMs adds, the clock has to stop exactly on 9888555.
  g.n[28] = 9888555 - 1;
  Frame();
  EXPECT_EQ(g.n[28], 9888555);
  EXPECT_EQ(Glob_Race1_GenTimeDemo, 9888555);
}

// A race start whose link 1 is the first zone of a closed ring of three and
// whose link 2 is a single-race gate.
class SingleRace : public Races {
 protected:
  t_Fgr* gate = nullptr;
  t_Fgr* start = nullptr;
  t_Fgr* zone[3] = {};
  // Indexed by link number: prize[1] hangs on the gate's link 1, and so on up to 3.
  t_Fgr prize[4];
  void SetUp() override {
    Races::SetUp();
    gate = &Gate(1, 3);
    // Closed until the start figure is crossed, which sets it to 0.
    gate->n[29] = -1;
    gate->n[33] = 20;
    gate->n[34] = 100;
    gate->n[35] = 400;
    for (int i = 0; i < 3; ++i) {
      zone[i] = &Live(Zon, i + 1, wrk_LZon, mV3(100.0f * i, 5, 500), 5, 5, 5);
      zone[i]->n[n_Fgr_Active] = 0;
    }
    // A separate loop, because a zone can be linked to the next one only after that one has been
    // set up.
    for (int i = 0; i < 3; ++i) zone[i]->pLink[1] = zone[(i + 1) % 3];
    start = &Live(Holm, 2, wrk_StaRace1, mV3(0, 5, 400), 2, 2, 2);
    start->pLink[1] = zone[0];
    start->pLink[2] = gate;
    for (int i = 1; i <= 3; ++i) {
      prize[i].ClearAll();
      prize[i].n[n_Fgr_Status] = 1;
      prize[i].n[n_Fgr__Wrk] = wrk_OnlyDekor;
      gate->pLink[i] = &prize[i];
    }
    // The first limit is for a single qualification lap, the other two are for the total of the
    // race, where 120000 is the harder one.
    RaceOne_Q1Time = 60000;
    RaceOne_Q2Time = 150000;
    RaceOne_Q3Time = 120000;
  }
  int Lap(int ms) {
    gate->n[28] = ms;
    return Cross(*gate);
  }
};

TEST_F(SingleRace, TheGateWaitsForItsStartAndTheStartLocksForThreeSeconds) {
  EXPECT_EQ(Cross(*gate), 0);
  EXPECT_EQ(gate->n[29], -1);
  EXPECT_EQ(Cross(*start), 78);
  EXPECT_EQ(gate->n[29], 0);
  EXPECT_EQ(GlobPriv_Race1_pMainLZon, zone[0]);
  EXPECT_EQ(start->n[28], 3000);
  // A marker: a start that was not locked would set it back to 0. The lock of 3000 ms is still
  // running after ten frames.
  gate->n[29] = 5;
  Frames(10);
  Cross(*start);  // locked
  EXPECT_EQ(gate->n[29], 5);
  gate->n[29] = 0;
  EXPECT_EQ(Cross(*gate), 54);
  EXPECT_EQ(gate->n[29], 1);
  EXPECT_EQ(Glob_Race1_InFirstLap, 1);
  EXPECT_EQ(Race1_Q1_Lap, 1);
  EXPECT_EQ(Race1_90sec_Interes, RaceOne_Q1Time);
}

TEST_F(SingleRace, QualificationLapAtTheLimitQualifiesAndOneMillisecondMoreFails) {
  for (int extra : {0, 1}) {
    SCOPED_TRACE(extra);
    gate->n[32] = 0;
    prize[1].n[n_Fgr_Active] = 0;
    // Clears the start's lock, or the second round could not open the gate again.
    start->n[28] = 0;
    Cross(*start);
    Cross(*gate);
    const int before = Score();
    // The limit itself still counts: 60000 qualifies, pays the 20 from n[33] and activates the
    // first prize, while 60001 does none of this.
    const int msg = Lap(RaceOne_Q1Time + extra);
    EXPECT_EQ(gate->n[29], -1);  // started again at the start
    EXPECT_EQ(gate->n[32], extra ? 0 : 1);
    EXPECT_EQ(Score() - before, extra ? 0 : 20);
    EXPECT_EQ(prize[1].n[n_Fgr_Active], extra ? 0 : 2);
    if (!extra) EXPECT_EQ(msg, 80);
    EXPECT_EQ(Glob_Race1_LastLap, RaceOne_Q1Time + extra);
    EXPECT_EQ(zone[0]->n[n_Fgr_UpdateWay], -1);  // the ring is switched off
  }
}

TEST_F(SingleRace, PrizeStagesByTheFinalTotal) {
  struct Case {
    int stage, total, paid, msg, stageAfter;
    bool link2, link3;
  } cases[] = {
      {1, 110000, 500, 59, 3, true, true},   // both at once
      {2, 110000, 400, 58, 3, false, true},  // stage 2 won before
      {1, 140000, 100, 57, 2, true, false},
      {1, 160000, 0, -1, 1, false, false},   // neither
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    gate->n[32] = c.stage;
    gate->n[35] = 400;
    gate->n[36] = 0;
    for (int i = 1; i <= 3; ++i) prize[i].n[n_Fgr_Active] = 0;
    start->n[28] = 0;
    Cross(*start);
    Cross(*gate);
    Lap(40000);
    Lap(40000);
    const int before = Score();
    // The first two laps took 80000, so the last one supplies the rest, for example 30000 for a
    // total of 110000.
    const int msg = Lap(c.total - 80000);
    EXPECT_EQ(Glob_Race1_GenTimeLast, c.total);
    EXPECT_EQ(Score() - before, c.paid);
    if (c.msg > 0) EXPECT_EQ(msg, c.msg);
    EXPECT_EQ(gate->n[32], c.stageAfter);
    EXPECT_EQ(prize[2].n[n_Fgr_Active] == 2, c.link2);
    EXPECT_EQ(prize[3].n[n_Fgr_Active] == 2, c.link3);
    EXPECT_EQ(gate->n[29], -1);
    EXPECT_EQ(Glob_Race1_GenTime, 0);
  }
}

// Early laps pay small sums out of the champion prize in n[35]. Payment stops once three bonuses
// of 10 are passed, and one payment is at most n[36] = 16, so the sum ends above 30 and at or
// below 46. The loop leaves lap 12 undriven, so the race does not finish.
TEST_F(SingleRace, TheChampionPrizeLeaksOnlyUpToThreeQualificationBonuses) {
  gate->n[31] = 12;
  gate->n[32] = 1;
  gate->n[33] = 10;
  gate->n[36] = 16;
  Cross(*start);
  Cross(*gate);
  int leaked = 0;
  for (int lap = 1; lap < 12; ++lap) {
    const int before = Score();
    Lap(30000);
    leaked += Score() - before;
  }
  EXPECT_EQ(leaked, Race1_TekAchLeakFromChampPrize);
  EXPECT_EQ(gate->n[35], 400 - leaked);
  EXPECT_GT(leaked, 30);        // paid until the bound is passed
  EXPECT_LE(leaked, 30 + 16);   // and no more
  EXPECT_EQ(RaceOne_TekLapLeft, 1);
}

TEST_F(SingleRace, CleanLapBonusIsPaidOnTheSecondUnspoiledCrossing) {
  // Past the qualification stage, so its bonus of 20 does not mix with the score measured here.
  gate->n[32] = 1;
  Glob_Race1ClearLapBonus = 50;
  Cross(*start);
  Cross(*gate);
  int before = Score();
  Lap(30000);  // arms it
  EXPECT_EQ(Score() - before, 0);
  EXPECT_EQ(Glob_Race1ClearLapBonusFaza, 1);
  before = Score();
  Lap(30000);
  EXPECT_EQ(Score() - before, 50);
  EXPECT_EQ(Glob_Race1ClearLapBonus, 0);
}

TEST_F(Races, LapRecordRaceRatesFastLapsAndIgnoresSlowOnes) {
  Indy500_QTime = 50777;
  // The start keeps this time between 10000 and 5000 under Indy500_QTime, that is 50777 - 10000 =
  // 40777 to 45777. Laps at 43888 rate 99, and laps slower than 50777 rate nothing and do not
  // advance the race, though their clock is still reset.
  Indy500_QTimeMega = 43888;
  t_Fgr& g = Gate(2, 5);
  EXPECT_EQ(Cross(g), 65);
  EXPECT_EQ(Indy500_QTimeMega, 43888);  // inside 40777..45777
  struct Lap {
    int ms, bonus, lapAfter;
  } laps[] = {{47000, 58, 2}, {51000, 0, 2}, {43888, 99, 3}, {48777, 26, 4}, {60000, 0, 4}};
  for (const Lap& l : laps) {
    SCOPED_TRACE(l.ms);
    g.n[28] = l.ms;
    const int before = Score();
    Cross(g);
    EXPECT_EQ(Indy500_TimeLastBonus, l.bonus);
    EXPECT_EQ(Score() - before, l.bonus);
    EXPECT_EQ(g.n[29], l.lapAfter);
    EXPECT_EQ(g.n[28], 0);
  }
  EXPECT_EQ(Indy500_BonusSum, 58 + 99 + 26);
  EXPECT_EQ(Indy500_TimeBestBonus, 99);
  EXPECT_EQ(Indy500_TimeBest, 43888);
  // The start clamps a too-low fastest time and writes it back.
  t_Fgr& h = Gate(2, 5, 3);
  Indy500_QTimeMega = 20000;
  Cross(h);
  EXPECT_EQ(Indy500_QTimeMega, 40777);
  EXPECT_EQ(h.n[61], 40777);
}

TEST_F(Races, LapRecordRacePausesResumesAndEnds) {
  t_Fgr& g = Gate(2, 5);
  Cross(g);
  for (int i = 0; i < 2; ++i) {
    g.n[28] = 45000;
    Cross(g);
  }
  ASSERT_EQ(g.n[29], 3);
  // Requests go through n[89] and are carried out at the next crossing. A 3 pauses: lap 3 is kept
  // in n[64] as 100 + 3 and the race closes. A 4 further down resumes at lap 3 and clears both
  // fields.
  g.n[89] = 3;
  Cross(g);
  EXPECT_EQ(g.n[64], 103);
  EXPECT_EQ(g.n[29], -1);
  EXPECT_EQ(OBC_60sec_Interes, 15000);
  g.n[28] = 45000;
  Cross(g);  // paused: not counted
  EXPECT_EQ(g.n[29], -1);
  g.n[89] = 4;
  Cross(g);
  EXPECT_EQ(g.n[29], 3);
  EXPECT_EQ(g.n[64], 0);
  EXPECT_EQ(g.n[89], 0);
  // Laps 3, 4 and 5 remain after the pause, so the third crossing ends the race.
  for (int i = 0; i < 3; ++i) {
    g.n[28] = 45000;
    Cross(g);
  }
  EXPECT_EQ(g.n[29], -1);
  EXPECT_EQ(GameStatBar_LastMsg(), 64);
  g.n[89] = 2;  // a deactivation request
  Cross(g);
  EXPECT_EQ(g.n[n_Fgr_UpdateWay], -1);
}

// With equal times the span that a lap is rated over is zero. The lap must still count, from 1 to
// 2, and pay nothing.
TEST_F(Races, LapRecordGateLoadedMidRaceWithoutARatingSpanRatesZero) {
  Indy500_QTime = 50000;
  Indy500_QTimeMega = 50000;
  t_Fgr& g = Gate(2, 5);
  g.n[29] = 1;  // no start crossing, so no clamp
  g.n[28] = 30000;
  const int before = Score();
  Cross(g);
  EXPECT_EQ(Indy500_TimeLastBonus, 0);
  EXPECT_EQ(Score(), before);
  EXPECT_EQ(g.n[29], 2);
}

// The craft driven through a closed ring of three checkpoint zones: each
// zone switches on the next, the last one also crosses the gate.
TEST_F(Races, TheCraftDrivesThreeLapsRoundAnAnyTimeRing) {
  FlatGround();
  t_Fgr& g = Gate(0, 3);
  g.n[32] = 10;
  t_Fgr* zone[3];
  for (int i = 0; i < 3; ++i) {
    zone[i] = &Live(Zon, i + 1, wrk_LZon, mV3(40.0f * (i + 1), 2, 0), 4, 4, 4);
    zone[i]->n[n_Fgr_LogRKapkan] = 1;  // box body
    // Just the first zone is open, so the ring has to be driven in order.
    zone[i]->n[n_Fgr_Active] = i == 0 ? 1 : 0;
  }
  for (int i = 0; i < 3; ++i) zone[i]->pLink[1] = zone[(i + 1) % 3];
  zone[2]->pLink[2] = &g;
  std::string msgs;
  std::string paid;
  // Four passes for three laps, since the first one brings the starting crossing of the gate and
  // pays 0.
  for (int pass = 0; pass < 4; ++pass) {
    const int before = Score();
    for (int i = 0; i < 3; ++i) {
      PlaceHero(zone[i]->obb.pos + mV3(0, 1, 0));
      ResetStatusBarSystem();
      OneWaySendSys_WaitRepeat = 0;
      Frames(2);
      EXPECT_EQ(zone[i]->n[n_Fgr_Active], 0) << "zone " << i << " pass " << pass;
      // Takes the craft out of the ring and lets frames run there, so that the next zone sees it
      // enter anew.
      PlaceHero(mV3(0, 5, -100));
      Frames(2);
    }
    msgs += std::to_string(GameStatBar_LastMsg()) + " ";
    paid += std::to_string(Score() - before) + " ";
  }
  EXPECT_EQ(msgs, "66 67 67 68 ");
  EXPECT_EQ(paid, "0 10 20 30 ");
  EXPECT_EQ(g.n[29], -1);
}

}  // namespace
