// Smoke sources: spawning, emitting, freeing, the graded colour and the craft's light.
#include <cmath>

#include "sim_fixture.h"

using namespace simfx;

namespace {
// Drives smoke and the craft's light by direct update calls, so frame counts and light counts are
// exact. A free smoke is followed from creation through emission to the release of its slot; the
// other tests check the colour grading and the light's colour.
class Smoke : public SimWorld {};
}  // namespace

TEST_F(Smoke, AFreeSmokeEmitsThenFreesItselfAfterItsLife) {
  PlaceHero(mV3(0, 5, 0));
  t_Fgr* f = Game_AddFreeSmoke1(mV3(3, 2, 4), 0.5f, 100, 0.2f, 0.3f, 0.4f, 0.009f, 2, 3);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->n[n_Fgr__Wrk], wrk_Smoke);
  // The second argument lifts the source, 2 + 0.5.
  EXPECT_FLOAT_EQ(f->obb.pos.y, 2.5f);
  EXPECT_EQ(SmokeFigures(), 1);
  int frames = 0;
  while (f->n[n_Fgr_Status] != 0 && frames < 50) {
    FgrUpd_Sbor::Smoke1(f);  // as the draw pass does
    ++frames;
  }
  EXPECT_GT(LiveParticles(3), 0) << "emitted";
  EXPECT_EQ(frames, 6) << "five frames of life, freed on the next";
  const MultiSpr_& pool = MuS.Spr[3];
  for (int i = 0; i < pool.count; ++i)
    if (pool.p[i].on != 0) EXPECT_FLOAT_EQ(pool.p[i].r, 0.2f) << "figure colour";
}

TEST_F(Smoke, GradedColourOfASourceWithoutFullLifeIsFinite) {
  t_Fgr& f = Live(i1_m0, 1, wrk_Smoke, mV3(0, 5, 0));
  f.n[n_Fgr_u1_] = 1;
  f.nf[20] = 0.2f, f.nf[52] = 0.8f;
  f.n[n_Fgr_LifeTimeLeft] = 500;
  // A full life of zero or less must give share 0, since 500 / 0 is not finite.
  for (int full : {0, -5}) {
    f.n[n_Fgr_u1] = full;
    const float r = FgrUpd_Sbor::Smoke1_GraR(&f);
    EXPECT_TRUE(std::isfinite(r)) << full;
    EXPECT_FLOAT_EQ(r, FloGetFrom(0, 0.8f, 0.2f));
  }
  // Half the life is left, 500 / 1000.
  f.n[n_Fgr_u1] = 1000;
  EXPECT_FLOAT_EQ(FgrUpd_Sbor::Smoke1_GraR(&f), FloGetFrom(0.5f, 0.8f, 0.2f));
}

TEST_F(Smoke, TheCraftsLightBrakesRedElseJetWhite) {
  Car().n[tCar::TormozMode] = 1;
  FgrUpd_Sbor::Upd_Vert(&Hero());
  EXPECT_FLOAT_EQ(Hero().nf[nf_Fgr_ClrG], 0.7f);
  Car().n[tCar::TormozMode] = 0;
  FgrUpd_Sbor::Upd_Vert(&Hero());
  EXPECT_FLOAT_EQ(Hero().nf[nf_Fgr_ClrG], 1.0f);
  // One light from each of the two updates.
  EXPECT_EQ(NowIn_masSvetik, 2);
}
