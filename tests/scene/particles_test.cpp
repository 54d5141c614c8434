// Particle pools, the free-slot search, the effect creators and updaters over
// flat ground, and the dynamic light and ground spot tables.
#include <gtest/gtest.h>

#include "app/globals.h"
#include "foundation/switches.h"
#include "render/light.h"
#include "sim/sim_fixture.h"

namespace {

// Calls that leave the stage out pass -32768, and the tests read that result as the whole live
// count of the pool.
int Live(int pool, int stage = -32768) { return simfx::LiveParticles(pool, stage); }

// Flat ground at height 10, cleared pools, wide camera and layer boxes.
class Particles : public simfx::SimWorld {
 protected:
  // The camera box and the layer box are globals that outlive a test, so SetUp copies them here
  // before replacing them and TearDown writes them back.
  Box0 oldCamBox, oldLayer;
  void SetUp() override {
    SimWorld::SetUp();
    FlatGround(10);
    MuS.ResetOnLoadNewLevel();
    NowIn_masSvetik = NowIn_masLandSvetik = 0;
    oldCamBox = Glob_KameraOptimBox;
    oldLayer = SveKvad_box;
    Glob_KameraOptimBox = Box0();
    // Half sizes of 1000 around the origin: a light asked for at x = 3000 falls outside and is
    // refused, which the light table test relies on.
    Glob_KameraOptimBox.SetHalfs(1000, 1000, 1000);
    SveKvad_box = Box0();
    // This box reaches 500 from the origin on each axis. The ground spot cases at x = 880 and 950
    // are measured against that edge.
    SveKvad_box.SetHalfs(500, 500, 500);
    gFrameTime = GFrameTime = 16;
  }
  void TearDown() override {
    MuS.ResetOnLoadNewLevel();
    NowIn_masSvetik = NowIn_masLandSvetik = 0;
    Glob_KameraOptimBox = oldCamBox;
    SveKvad_box = oldLayer;
    SimWorld::TearDown();
  }
  // `ms` of updates of pool `pool` in frames of 16 ms (the last one shorter).
  void Run(int pool, int ms) {
    // The time is cut into whole frames plus a remainder, so exactly `ms` milliseconds pass: 250
    // becomes fifteen frames of 16 and one of 10. That lets the timeline tests probe a limit to
    // the millisecond.
    while (ms > 0) {
      const int f = ms < 16 ? ms : 16;
      gFrameTime = GFrameTime = f;
      // Updates add lights and ground spots to these tables. Emptying them before each frame means
      // that after Run they hold what the last frame added, not a sum over the frames.
      NowIn_masSvetik = NowIn_masLandSvetik = 0;
      MuS.Spr[pool].Update();
      ms -= f;
    }
    // The last frame may have been shorter, so the usual 16 ms is put back for code that reads the
    // frame time outside Run.
    gFrameTime = GFrameTime = 16;
  }
};

// ---- Free-slot search and the pool records ----------------------------------

TEST_F(Particles, FreeSlotSearchWrapsSkipsLiveSlotsAndOverflowsIntoSlotZero) {
  MultiSpr_& s = MuS.Spr[4];  // 500 slots
  EXPECT_EQ(s.idle, 1);
  EXPECT_EQ(s.NextFreeParticleLoop(1), 1);  // cursor 0 after the reset starts at 1
  // Asking for a slot is enough to clear idle: the record itself has not been made live yet.
  EXPECT_EQ(s.idle, 0);
  // 499 is the last slot of the pool. After handing it out the cursor goes to 1 and not 0, since
  // slot 0 is kept for overflow.
  s.cursor = 499;
  EXPECT_EQ(s.NextFreeParticleLoop(0), 499);
  EXPECT_EQ(s.cursor, 1);  // wrapped past the bound
  s.p[1].on = 1;
  EXPECT_EQ(s.NextFreeParticleLoop(0), 1);  // without search the live slot is handed out
  s.cursor = 1;
  EXPECT_EQ(s.NextFreeParticleLoop(1), 2);  // skips the live one
  // Slot 0 stays free here, so the 0 returned below is the answer for a full pool and not a free
  // slot that the search came upon.
  for (int i = 1; i < 500; ++i) s.p[i].on = 1;
  s.cursor = 7;
  EXPECT_EQ(s.NextFreeParticleLoop(1), 0);
  EXPECT_EQ(s.cursor, 7);  // a full pool leaves the cursor
  // A creator called on a full pool still writes its particle, into slot 0, so callers always get
  // a record but overflowing particles overwrite one another there.
  MuS_Proc::_CreateGet_Aura1(4, mV3(1, 2, 3), 2, 1, 1);
  EXPECT_EQ(s.p[0].on, 1);
  EXPECT_FLOAT_EQ(s.p[0].x, 1);
  // Slot 5 lies behind the cursor at 7, so the search has to run to the end of the pool and start
  // over to reach it.
  s.p[5].on = 0;
  s.cursor = 7;
  EXPECT_EQ(s.NextFreeParticleLoop(1), 5);  // found again from the start
  // An unknown pool type has bound 1: slot 1 again and again, none while it lives.
  s.type = 9;
  EXPECT_EQ(s.NextFreeParticleLoop(1), 0);
  s.p[1].on = 0;
  EXPECT_EQ(s.NextFreeParticleLoop(1), 1);
  EXPECT_EQ(s.NextFreeParticleLoop(0), 1);
  EXPECT_EQ(s.cursor, 1);
  s.type = 4;
  EXPECT_EQ(s.NextFreeKK_Loop(), 0);
  for (int i = 0; i < 9; ++i) s.NextFreeKK_Loop();
  EXPECT_EQ(s.NextFreeKK_Loop(), 0);  // 10 wraps to 0
}

// A search that found the pool full is remembered until a claimable slot is
// freed, by whichever write frees it; a larger bound searches again.
TEST_F(Particles, FullPoolIsSearchedAgainOnceASlotIsFreed) {
  MultiSpr_& s = MuS.Spr[5];  // 350 slots, bound 350
  PersonParticleSvo freeRec;
  freeRec.Reset();
  struct Case {
    const char* what;
    int slot;  // freed slot, 0 for the overflow slot
    int how;   // 0 live byte, 1 Reset, 2 copy of a free record
    int want;
  } cases[] = {{"live byte", 200, 0, 200}, {"reset", 3, 1, 3},  {"copy", 349, 2, 349},
               {"cursor's slot", 7, 0, 7}, {"overflow slot", 0, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a pool that is full again, slot 0 included, so the slot freed by the
    // previous case cannot be found by mistake.
    for (int i = 0; i < s.count; ++i) s.p[i].on = 1;
    s.cursor = 7;
    ASSERT_EQ(s.NextFreeParticleLoop(1), 0);
    // The second call meets the remembered result of the first. The free that follows must undo
    // that memory, or the search would go on answering 0.
    ASSERT_EQ(s.NextFreeParticleLoop(1), 0);  // still full
    PersonParticleSvo& q = s.p[c.slot];
    if (c.how == 0) q.on = 0;
    if (c.how == 1) q.Reset();
    if (c.how == 2) q.CopyFromPntr(&freeRec);
    EXPECT_EQ(s.NextFreeParticleLoop(1), c.want);
  }
  // Full up to 349 under bound 350; the same records under type 4's 500 are not.
  MultiSpr_& m = MuS.Spr[4];
  // Records 350 to 499 are free but lie past the bound of type 5. The remembered "full" therefore
  // holds for bound 350 alone, and going back to type 4 must lead to a new search that finds 350.
  for (int i = 0; i < m.count; ++i) m.p[i].on = i < 350 ? 1 : 0;
  m.type = 5;
  m.cursor = 10;
  EXPECT_EQ(m.NextFreeParticleLoop(1), 0);
  m.type = 4;
  m.cursor = 10;
  EXPECT_EQ(m.NextFreeParticleLoop(1), 350);
}

TEST(ParticleRecords, ResetSizesMovesAndCopies) {
  PersonParticleSvo p;
  p.Reset();
  EXPECT_FLOAT_EQ(p.a, 1);
  EXPECT_FLOAT_EQ(p.width, 1);
  EXPECT_EQ(p.on, 0);
  // Size 0 and width 0.5 both come out as 1, while height 3 is above that floor and passes
  // unchanged.
  p.SetGabar(0, 0.5f, 3);
  EXPECT_FLOAT_EQ(p.size, 1);
  EXPECT_FLOAT_EQ(p.width, 1);
  EXPECT_FLOAT_EQ(p.height, 3);
  p.rise = 2;
  // Placing a particle also clears its rise, so a height offset from an earlier use does not carry
  // over.
  p.SetPos(1, 2, 3);
  EXPECT_FLOAT_EQ(p.rise, 0);
  p.dx = 1, p.dy = 1, p.dz = 1;
  // The step is direction times distance on x and z: x goes from 1 to 3 and z from 3 to 5, while y
  // stays 2. MoveXYZ1(1) then moves all three axes, giving z = 6, the value the copy is checked
  // for.
  p.MoveXZ1(2);
  EXPECT_FLOAT_EQ(p.x, 3);
  EXPECT_FLOAT_EQ(p.y, 2);
  p.MoveXYZ1(1);
  EXPECT_FLOAT_EQ(p.y, 3);
  PersonParticleSvo q;
  q.Reset();
  q.CopyFromPntr(&p);
  EXPECT_FLOAT_EQ(q.z, 6);
  // Copying from null is allowed and leaves the record as it was.
  q.CopyFromPntr(nullptr);
  EXPECT_FLOAT_EQ(q.z, 6);
}

// Corners 1 to 4 run around the cell from (col, row): corner 2 adds one column, 3 adds a column
// and a row, 4 adds a row, all divided by the grid. Grid 4, column 1, row 2, corner 3 gives u =
// 2/4 and v = 3/4. With grid 0 or 1 the column and row are ignored and the corners span the whole
// picture.
TEST(ParticleQuads, AtlasCellsByGridAndCorner) {
  const struct {
    int grid, col, row, corner;
    float u, v;
  } rows[] = {{0, 3, 3, 1, 0, 0},       {1, 2, 2, 3, 1, 1},      {3, 1, 2, 2, 2 / 3.0f, 2 / 3.0f},
              {4, 1, 2, 1, 0.25f, 0.5f}, {4, 1, 2, 3, 0.5f, 0.75f}, {8, 7, 0, 4, 0.875f, 0.125f},
              {4, 0, 0, 2, 0.25f, 0}};
  for (const auto& r : rows) {
    float u = -1, v = -1;
    MultiSpr_::SelectTCoord(r.corner, u, v, r.grid, r.col, r.row);
    EXPECT_NEAR(u, r.u, 1e-6f) << r.grid << " " << r.corner;
    EXPECT_NEAR(v, r.v, 1e-6f) << r.grid << " " << r.corner;
  }
  float u = 7, v = 7;
  // A corner number outside 1 to 4 leaves both outputs untouched, so the caller's earlier values
  // stay.
  MultiSpr_::SelectTCoord(5, u, v, 4, 1, 1);
  EXPECT_FLOAT_EQ(u, 7);
  EXPECT_FLOAT_EQ(v, 7);
}

// This pool is a local object and not one of MuS.Spr. A live byte cleared by a plain write, after
// a search that found nothing, must still be noticed here.
TEST(ParticleQuads, PoolOutsideTheEightSearchesAfterEveryFree) {
  MultiSpr_ s;
  s.NewNabor(10);
  s.type = 5;
  for (int i = 0; i < s.count; ++i) s.p[i].on = 1;
  s.cursor = 2;
  EXPECT_EQ(s.NextFreeParticleLoop(1), 0);
  s.p[4].on = 0;
  EXPECT_EQ(s.NextFreeParticleLoop(1), 4);
}

TEST(ParticleQuads, NewNaborOutOfRangeKeepsThePool) {
  MultiSpr_ s;
  s.NewNabor(10);
  s.grid = 4;
  // Sizes 0 and 1001 are refused before anything is released: the 10 records stay. Sbros is what
  // empties the pool, and it clears the grid too.
  s.NewNabor(0);
  s.NewNabor(1001);
  EXPECT_EQ(s.count, 10);
  EXPECT_NE(s.p, nullptr);
  s.Sbros();
  EXPECT_EQ(s.count, 0);
  EXPECT_EQ(s.grid, 0);
  EXPECT_EQ(s.p, nullptr);
}

TEST_F(Particles, RoseQuadsSkipHiddenClearOneFrameOnesAndRespectTheBatch) {
  MultiSpr_& s = MuS.Spr[1];
  for (int i = 1; i <= 3; ++i) MuS_Proc::_CreateGet_Aura1(1, mV3(0, 0, 0), 1, 0, 0);
  // A live byte of 100 keeps the slot occupied but hides the particle from drawing. A pass that
  // sends no quad marks the pool idle.
  for (int i = 0; i < s.count; ++i)
    if (s.p[i].on != 0) s.p[i].on = 100;
  MSpr_TekV = 0;
  MSpr_TexLayers = 1;
  s.SendQuads_Rose();
  EXPECT_EQ(MSpr_TekV, 0);
  EXPECT_EQ(s.idle, 1);
  // One-frame quads are cleared after one draw.
  MuS.ResetOnLoadNewLevel();
  const int once = MuS_Proc::_Create_Aura1_OneFrame(1, mV3(0, 0, 0), 1, 0, 0);
  s.SendQuads_Rose();
  // One quad takes four vertices in the batch, so a single particle moves MSpr_TekV from 0 to 4.
  EXPECT_EQ(MSpr_TekV, 4);
  EXPECT_EQ(s.p[once].on, 0);
  EXPECT_EQ(s.p[once].stage, 0);
  // 1000 live particles give 4000 vertices.
  for (int i = 0; i < s.count; ++i) s.p[i].on = 1, s.p[i].stage = 0;
  // The records were made live by hand, without NextFreeParticleLoop, which is what clears idle
  // elsewhere, so the flag has to be cleared here.
  s.idle = 0;
  MSpr_TekV = 0;
  s.SendQuads_Rose();
  EXPECT_EQ(MSpr_TekV, 4000);
  // Near the batch's end a quad goes in only while all four corners fit.
  MSpr_TekV = MSpr_LastVert - 6;
  // With six vertices left one quad fits and leaves two. A second would need four, so the pass
  // must stop there although 1000 particles are live.
  s.SendQuads_Rose();
  EXPECT_EQ(MSpr_TekV, MSpr_LastVert - 2);
  // The vertex counter is global. Emptying it keeps later drawing from starting near the end of
  // the batch.
  MSpr_TekV = 0;
}

// ---- Creators -----------------------------------------------------------------

TEST_F(Particles, CreatorsCapTheirCountsAndZeroMakesNothing) {
  t_Fgr& f = simfx::Live(Kub, 0, 1504, mV3(0, 12, 0));
  f.nf[nf_Fgr_ClrR] = 0.2f;
  // A request for 100 is cut to 45 particles of stage 1101. The two of stage 1110 come on top of
  // that cap.
  MuS_Proc::_Create_Boom1(5, mV3(0, 12, 0), mV3(0, 1, 0), 100);
  EXPECT_EQ(Live(5, 1101), 45);
  EXPECT_EQ(Live(5, 1110), 2);
  MuS_Proc::_Create_KubSignal(1, &f, 200);
  EXPECT_EQ(Live(1, 1001), 90);
  EXPECT_EQ(Live(1, 1010), 1);
  // The colour is taken from the figure: the 0.2 stored in nf_Fgr_ClrR above appears as the
  // particle's red.
  EXPECT_FLOAT_EQ(MuS.Spr[1].p[2].r, 0.2f);
  MuS_Proc::_Create_BoomExplsn(3, mV3(0, 12, 0), mV3(0, 1, 0), 50, 1, 2, 0.01f, 0);
  EXPECT_EQ(Live(3, 202), 32);
  MuS_Proc::_Create_KubSigFree(2, 200, mV3(0, 12, 0), 0.01f, 1, 2, 1, 1, 1, 0.6f);
  EXPECT_EQ(Live(2, 300), 180);
  MuS.ResetOnLoadNewLevel();
  MuS_Proc::_Create_KubSignal(1, &f, 0);
  MuS_Proc::_Create_KubSignal(1, &f, -3);
  MuS_Proc::_Create_KubSigFree(2, 0, mV3(0, 12, 0), 0.01f, 1, 2, 1, 1, 1, 0.6f);
  // A null figure makes nothing, just as the zero and negative counts above do.
  MuS_Proc::_Create_KubSignal(1, nullptr, 10);
  EXPECT_EQ(Live(1) + Live(2), 0);
  MuS_Proc::_Create_Smoke(3, mV3(0, 12, 0), mV3(0, 1, 0), 0.01f, 0, 0.1f, 222, 0.01f, 1, 2, 0.001f,
                          1, 1, 1, 0.5f);
  EXPECT_EQ(Live(3), 0);
  MuS_Proc::_Create_Smoke(3, mV3(0, 12, 0), mV3(0, 1, 0), 0.01f, 0, 0.1f, 221, 0.01f, 1, 2, 0.001f,
                          1, 1, 1, 0.5f);
  EXPECT_EQ(Live(3, 221), 1);
  // Cell bounds are clamped into the pool's grid (edge 4).
  for (int k = 0; k < 20; ++k) {
    // In a grid of 4 the cells run from 0 to 3, so a column range of 9 to 9 becomes 3 and a row
    // range of -2 to -1 becomes 0.
    const int i = MuS_Proc::_Create_Flash(1, mV3(0, 12, 0), 9, 9, -2, -1, 1, 1, 1, 1, 1);
    EXPECT_EQ(MuS.Spr[1].p[i].col, 3);
    EXPECT_EQ(MuS.Spr[1].p[i].row, 0);
  }
}

TEST_F(Particles, ReducedSparksDividesAndMultipliesTheEntries) {
  const short e[] = {org2::Eff_Kubik_SparksKlv, org2::EffSpark_rask8, org2::BurningGromEffDolei};
  short saved[3];
  for (int i = 0; i < 3; ++i) saved[i] = org2n[e[i]];
  org2n[e[0]] = 30, org2n[e[1]] = 2, org2n[e[2]] = 7;
  speFlag_PoorSparks = 1;
  // The division by three is in whole numbers: 30, 2 and 7 become 10, 0 and 2. Switching back
  // multiplies by three, so what was cut off is lost: 2 ends as 0 and 7 as 6.
  SetKubs_PoorSparks();
  EXPECT_EQ(org2n[e[0]], 10);
  EXPECT_EQ(org2n[e[1]], 0);
  EXPECT_EQ(org2n[e[2]], 2);
  speFlag_PoorSparks = 0;
  SetKubs_PoorSparks();
  EXPECT_EQ(org2n[e[0]], 30);
  EXPECT_EQ(org2n[e[1]], 0);
  EXPECT_EQ(org2n[e[2]], 6);
  // org2n is shared by the whole program, so the entries are put back from the copies and not by
  // the lossy switch.
  for (int i = 0; i < 3; ++i) org2n[e[i]] = saved[i];
}

// ---- Timelines ------------------------------------------------------------------

TEST_F(Particles, CentreStagesChangeAndEndOnTime) {
  MuS_Proc::CrtCentrBoom1(5, 0, 50, 0);
  PersonParticleSvo& b = MuS.Spr[5].p[1];
  // The first stage holds up to and including 250 ms and changes at 251. The second holds until
  // 550 (251 + 299), and one more millisecond ends the particle.
  Run(5, 250);
  EXPECT_EQ(b.stage, 1110);
  Run(5, 1);
  EXPECT_EQ(b.stage, 1111);
  EXPECT_EQ(b.col, 3);
  Run(5, 299);
  EXPECT_EQ(b.on, 1);
  Run(5, 1);
  EXPECT_EQ(b.on, 0);

  t_Fgr& f = simfx::Live(Kub, 0, 1504, mV3(0, 50, 0));
  MuS_Proc::CrtCentrKubSignal(3, &f, 0, 50, 0);
  PersonParticleSvo& k = MuS.Spr[3].p[1];
  // The same pattern with other limits: the stage changes at 211 ms and the particle ends at 411
  // (211 + 199 + 1).
  Run(3, 210);
  EXPECT_EQ(k.stage, 1010);
  EXPECT_EQ(NowIn_masSvetik, 1);  // its light ball
  EXPECT_EQ(masSvetik[1].range, 210);
  Run(3, 1);
  EXPECT_EQ(k.stage, 1011);
  Run(3, 199);
  EXPECT_EQ(k.on, 1);
  Run(3, 1);
  EXPECT_EQ(k.on, 0);
}

TEST_F(Particles, SixteenFrameExplosionShowsTwoRowsAndEnds) {
  PersonParticleSvo* p = MuS_Proc::_Create_ExplosFrom16(5, mV3(0, 50, 0), 3, 4, 1, 1, 1, 1);
  ASSERT_NE(p, nullptr);
  int seen[8] = {0};
  int frames = 0;
  // The limit of 200 rounds keeps the test from hanging if the explosion never ends. The row is
  // counted before the update, so the first picture is included.
  while (p->on != 0 && frames < 200) {
    ++seen[p->row];
    Run(5, 31);
    ++frames;
  }
  EXPECT_EQ(p->on, 0);
  EXPECT_GT(seen[4], 0);
  EXPECT_GT(seen[5], 0);
  for (int r : {0, 1, 2, 3, 6, 7}) EXPECT_EQ(seen[r], 0) << r;
  EXPECT_EQ(frames, 17);  // sixteen pictures, then the update that ends it
}

TEST_F(Particles, RingStepsThroughItsPicturesAndRestsOnTheGround) {
  MuS_Proc::_Create_KubSigFree(2, 1, mV3(0, 11, 0), 0, 1, 1, 1, 1, 1, 0.6f);
  PersonParticleSvo& a = MuS.Spr[2].p[1];
  ASSERT_EQ(a.stage, 300);
  EXPECT_EQ(MuS.Spr[2].p[2].step, 100);
  Run(2, 16);
  EXPECT_FLOAT_EQ(a.y, 12);  // ground 10 plus the reach 2
  EXPECT_GE(NowIn_masLandSvetik, 1);
  const struct {
    int ms, step, col;
  } rows[] = {{181, 1, 1}, {361, 2, 2}, {401, 2, 2}};
  int at = 16;
  for (const auto& r : rows) {
    // The times in the table count from the ring's creation, so Run gets the difference: 165, 180
    // and then 40 ms.
    Run(2, r.ms - at);
    at = r.ms;
    EXPECT_EQ(a.step, r.step) << r.ms;
    EXPECT_EQ(a.col, r.col) << r.ms;
  }
  EXPECT_EQ(a.stage, 301);
  Run(2, 2000);
  EXPECT_EQ(a.on, 0);
}

TEST_F(Particles, SnowFallingDiesOnTheGroundAndDriftingBounces) {
  // The flake starts half a unit above the ground at height 10, so a single frame is enough to
  // bring it down and end it.
  MuS_Proc::_Create_Snow1(2, mV3(0, 10.5f, 0), 0.001f, 0.3f, 0.6f, 1, 1, 1, 0.5f);
  Run(2, 16);
  EXPECT_EQ(MuS.Spr[2].p[1].on, 0);
  MuS.ResetOnLoadNewLevel();
  MuS_Proc::_Create_Snow1(2, mV3(0, 10.5f, 0), 0.001f, 0.3f, 0.6f, 1, 1, 1, 0.5f);
  PersonParticleSvo& s = MuS.Spr[2].p[1];
  // Setting stage 400 by hand turns the same flake into a drifting one. On touching the ground it
  // is lifted above 40 instead of ending, until its time runs out.
  s.stage = 400;
  Run(2, 16);
  EXPECT_EQ(s.on, 1);
  EXPECT_GT(s.y, 40);
  Run(2, 10000);
  EXPECT_EQ(s.on, 0);
}

// ---- Lights and ground spots ----------------------------------------------------

TEST_F(Particles, LightTableCapsRefusesAndClamps) {
  // With first argument 0 a range of 4 is refused, while with 1 the same range is accepted and the
  // light is stored with w = 0, which OpenGL treats as directional.
  EXPECT_EQ(GetSvetikPro(0, mV3(0, 0, 0), 4), nullptr);
  ASSERT_NE(GetSvetikPro(1, mV3(0, 0, 0), 4), nullptr);
  EXPECT_FLOAT_EQ(masSvetik[1].w, 0);
  t_Svet* s = GetSvetikPro(0, mV3(0, 0, 0), 9000);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->range, 5000);
  EXPECT_FLOAT_EQ(s->w, 1);
  EXPECT_EQ(GetSvetikPro(0, mV3(3000, 0, 0), 10), nullptr);  // outside the camera box
  while (NowIn_masSvetik < 300) ASSERT_NE(GetSvetikPro(1, mV3(0, 0, 0), 10), nullptr);
  EXPECT_EQ(GetSvetikPro(1, mV3(0, 0, 0), 10), nullptr);

  const struct {
    float x;
    int radius, stored;
  } rows[] = {{0, 500, 400}, {0, 0, -2}, {950, 400, -2}, {880, 400, 400}, {880, 300, -2}};
  // The radius is capped at 400 and a spot must reach into the layer box, whose edge is at 500:
  // 880 - 400 = 480 is kept, 880 - 300 = 580 and 950 - 400 = 550 are refused.
  for (const auto& r : rows) {
    NowIn_masLandSvetik = 0;
    // -2 is planted as a mark in the first slot to be used: if it is still there after the call,
    // nothing was written.
    masLandSvetik[1].radius = -2;
    Add_LandSvetikPro(mV3(r.x, 0, 0), r.radius, 42, 1, 1, 1, 1);
    EXPECT_EQ(masLandSvetik[1].radius, r.stored) << r.x << " " << r.radius;
    EXPECT_EQ(NowIn_masLandSvetik, r.stored == -2 ? 0 : 1);
  }
  // Setting the count by hand makes the table full at once. The call must then be refused without
  // raising the count.
  NowIn_masLandSvetik = 300;
  masLandSvetik[301 - 1].radius = -2;
  Add_LandSvetikPro(mV3(0, 0, 0), 10, 42, 1, 1, 1, 1);
  EXPECT_EQ(NowIn_masLandSvetik, 300);
}

}  // namespace
