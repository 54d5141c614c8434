// Flares: bursts, pauses and the restored burst count.
#include "scene/scene.h"
#include "sim_fixture.h"

namespace {

using simfx::Live;
using simfx::SimWorld;

// Steps FlareAura on a single flare and checks how many bursts it burns, that the burst count is
// restored at the end, and that an aura flare's particle goes out with its burst. An activation is
// over when n[51] falls to 0.
class Flares : public SimWorld {};

TEST_F(Flares, BurstCountsOneThreeAndEndlessThenTheCountIsRestored) {
  for (int chain : {0, 1}) {
    // A count of n means n + 1 bursts: 0 gives one and 2 gives three, while -1 never runs out.
    struct Case {
      int bursts, wantEnds;  // -1: still burning after the run
    } cases[] = {{0, 1}, {2, 3}, {-1, -1}};
    for (const Case& c : cases) {
      SCOPED_TRACE(chain * 100 + c.bursts);
      MuS.ResetOnLoadNewLevel();
      t_Fgr& f = Live(i1_m1, 1, wrk_Flare, mV3(0, 5, 30));
      f.n[50] = chain;
      f.n[29] = c.bursts;
      f.n[52] = c.bursts;
      f.n[30] = 200;  // burst
      f.n[32] = 100;  // pause
      f.n[51] = 1;
      int ends = 0;
      for (int frame = 0; frame < 300 && f.n[51] > 0; ++frame) {
        // Read before the call, since a burst ends in the call that takes n[31] from above 0 to 0.
        const int burned = f.n[31];
        FgrUpd_Sbor::FlareAura(&f);
        if (f.n[31] == 0 && burned > 0) ++ends;
      }
      if (c.wantEnds < 0) {
        EXPECT_EQ(f.n[51], 1);
        EXPECT_GT(ends, 10);
      } else {
        EXPECT_EQ(f.n[51], 0);
        EXPECT_EQ(ends, c.wantEnds);
        EXPECT_EQ(f.n[29], c.bursts);  // ready for the next activation
      }
    }
  }
}

TEST_F(Flares, AnAuraFlareEndsItsParticleWithItsBurst) {
  MuS.ResetOnLoadNewLevel();
  t_Fgr& f = Live(i1_m1, 1, wrk_Flare, mV3(0, 5, 30));
  f.n[30] = 100;
  f.n[51] = 1;
  FgrUpd_Sbor::FlareAura(&f);
  // Saved because n[28] returns to 0 with the burst, and the particle must still be looked up
  // afterwards.
  const int particle = f.n[28];
  ASSERT_GT(particle, 0);
  EXPECT_NE(MuS.Spr[2].p[particle].on, 0);
  for (int i = 0; i < 10 && f.n[28] != 0; ++i) FgrUpd_Sbor::FlareAura(&f);
  EXPECT_EQ(f.n[28], 0);
  EXPECT_EQ(MuS.Spr[2].p[particle].on, 0);
  EXPECT_EQ(f.n[51], 0);
}

}  // namespace
