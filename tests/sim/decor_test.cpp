// Decor behaviour: wheels, wobble, value-line decor and flying decor.
#include <algorithm>
#include <cmath>

#include "game/frame.h"
#include "sim_fixture.h"

namespace {

using simfx::Live;
using simfx::SimWorld;

// Adds nothing to the base fixture; it only gives these tests their own suite name.
class Decor : public SimWorld {};

TEST_F(Decor, WheelsSpinWithTheCraftBackwardsInReverseAndSteerBack) {
  t_Fgr& w = Live(i1_m1, 1, wrk_Koleso, mV3(0, 5, 50));
  // Gear 4 is reverse. A turning craft keeps the wheel steered, and a wheel off the ground stops
  // spinning but still steers back.
  struct Case {
    int gear, turning, onGround;
    float spinSign;
    bool steersBack;
  } cases[] = {{1, 0, 1, 1, true}, {4, 0, 1, -1, true}, {1, 1, 1, 1, false}, {1, 0, 0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gear * 100 + c.turning * 10 + c.onGround);
    // The speed is positive in reverse too, so the direction of spin has to come from the gear.
    Car().nf[tCar::nf_Speed1] = 0.05f;
    Car().n[tCar::MoveMode] = c.gear;
    Car().n[tCar::Povorot] = c.turning;
    w.n[n_Fgr_OnSurface] = c.onGround;
    // Starting at half a turn leaves room both ways, so a small step cannot wrap and flip the sign
    // of the difference.
    w.nf[nf_Fgr_DkrRotX] = 180;
    w.nf[nf_Fgr_DkrRotY] = 30;
    FgrUpd_Sbor::Upd_Koleso(&w);
    const float spun = w.nf[nf_Fgr_DkrRotX] - 180;
    // Zero needs its own check: a product with 0 could never be greater than 0.
    if (c.spinSign == 0)
      EXPECT_FLOAT_EQ(spun, 0);
    else
      EXPECT_GT(spun * c.spinSign, 0);
    EXPECT_EQ(w.nf[nf_Fgr_DkrRotY] < 30, c.steersBack);
  }
  Car().nf[tCar::nf_Speed1] = 0;
  Car().n[tCar::Povorot] = 0;
}

TEST_F(Decor, WobbleStaysInItsRangeAndMoves) {
  t_Fgr& p = Live(i1_m1, 1, wrk_Pr2, mV3(0, 5, 50));
  // Starts inside out, so the first frame's angle sets both ends.
  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i < 400; ++i) {
    Frame();
    lo = std::min(lo, p.nf[nf_Fgr_DkrRotY]);
    hi = std::max(hi, p.nf[nf_Fgr_DkrRotY]);
  }
  EXPECT_GE(lo, -250);
  EXPECT_LE(hi, 250);
  // A wobble stuck at one angle would pass the two range checks; this one demands movement.
  EXPECT_GT(hi - lo, 10);
}

TEST_F(Decor, ValueLineDecorAppliesItsRowsAndGoesOffWhenTheBunkerOpens) {
  t_LineZna& row = *MasLineZna.Get__slot_p(150);
  // The row belongs to a shared table, so a copy is kept and written back at the end.
  const t_LineZna saved = row;
  row.ClearAll();
  row.mI[0] = 73;
  row.mI[1] = 1;
  const float savedUp = Dekor_UpDn1.value;
  Dekor_UpDn1.value = 0.6f;
  t_Fgr& d = Live(i1_m1, 1, wrk_OnlyDekor, mV3(0, 5, 50));
  // Points the figure at row 150, the one filled in above.
  d.n[73] = 150;
  d.n[44] = 2;
  G_BunkerIsOpen = 0;
  FgrUpd_Sbor::OnlyDekorEff(&d);
  EXPECT_FLOAT_EQ(d.nf[nf_Fgr_DkrTY], 0.6f);
  EXPECT_EQ(d.n[n_Fgr_Active], 1);
  G_BunkerIsOpen = 1;
  // Clears the 0.6 left by the first call; staying at 0 then shows that the row was not applied
  // again.
  d.nf[nf_Fgr_DkrTY] = 0;
  FgrUpd_Sbor::OnlyDekorEff(&d);
  EXPECT_EQ(d.n[n_Fgr_Active], 0);
  EXPECT_FLOAT_EQ(d.nf[nf_Fgr_DkrTY], 0);
  G_BunkerIsOpen = 0;
  Dekor_UpDn1.value = savedUp;
  row = saved;
}

TEST_F(Decor, FlyingDecorFliesOnAndTurnsBackToTheLandAtItsSmallTurn) {
  FlatGround();
  t_Fgr& d = Live(i1_m1, 1, wrk_DekorFly, mV3(3000, 20, 0));
  d.nf[nf_Fgr_RotY] = 90;
  d.DoAngles();
  // Picks whichever of the two headings faces +x, so the test does not depend on the sign of the
  // rotation.
  if (d.obb.m[2].x < 0) {  // face away from the land piece, along +x
    d.nf[nf_Fgr_RotY] = 270;
    d.DoAngles();
  }
  // A copy, because the call below turns the figure.
  const mV3 away = d.obb.m[2];
  d.nf[33] = 0.01f;
  d.n[5] = 1;
  d.n[28] = 150;
  const mV3 before = d.obb.pos;
  FgrUpd_Sbor::DekorFly(&d);
  const mV3 step = d.obb.pos - before;
  // Speed is in units per ms: 0.01 over a 20 ms frame makes a step of 0.2.
  EXPECT_NEAR(std::sqrt(step | step), 0.01f * frameMs, 1e-3f);
  EXPECT_EQ(d.n[5], 0);
  EXPECT_EQ(d.n[28], 0);
  const mV3 toCentre = mV3(Land[0].box.x, 0, Land[0].box.z) - mV3(d.obb.pos.x, 0, d.obb.pos.z);
  // Heights are left out. A negative product means that the old heading led away from the land, a
  // positive one below that the new heading leads towards it.
  EXPECT_LT(away.x * toCentre.x + away.z * toCentre.z, 0);
  EXPECT_GT(d.obb.m[2].x * toCentre.x + d.obb.m[2].z * toCentre.z, 0);
  EXPECT_NEAR(d.obb.m[2].y, 0, 1e-4f);
}

}  // namespace
