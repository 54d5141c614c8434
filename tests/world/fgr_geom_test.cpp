// Figure geometry: angles, facing a point, movement, the velocity sample,
// parent chains and the shape tests.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/clock.h"
#include "menu/menu.h"
#include "render/camera.h"
#include "render/light.h"
#include "world/world_test_util.h"

namespace {

// Compares the nine cells of the rotation matrices and not the stored angles, so two figures with
// different angle settings pass when they end up turned the same way. A failure prints row then
// column, so "12" means row 1, column 2.
void ExpectSameRotation(const t_Fgr& a, const t_Fgr& b) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(a.obb.m[r][c], b.obb.m[r][c], 1e-5) << r << c;
}

// Runs both angle methods over one table. DoAngles brings a yaw beyond 180 back by one step of 360
// and limits pitch to 70 and roll to 35. DoAnglesNew leaves a yaw of 200 alone and limits pitch to
// 80 and roll to 40.
TEST(FgrAngles, YawWrapsOnceAndPitchAndRollAreClampedExceptForWalls) {
  struct Case {
    int kind;
    float pitch, yaw, roll;
    int newVariant;
    float wantPitch, wantYaw, wantRoll;
  };
  // The yaw correction is a single step and not a modulo: 540 - 360 = 180, but 900 - 360 = 540
  // stays out of range. The wall rows pass 85 and 50 through both methods unchanged, so a limit
  // applied to walls would show here.
  const Case cases[] = {
      {wrk_Pr1, 0, 540, 0, 0, 0, 180, 0},       {wrk_Pr1, 0, 540, 0, 1, 0, 180, 0},
      {wrk_Pr1, 0, 200, 0, 0, 0, -160, 0},      {wrk_Pr1, 0, 200, 0, 1, 0, 200, 0},
      {wrk_Pr1, 0, -200, 0, 0, 0, 160, 0},      {wrk_Pr1, 0, -200, 0, 1, 0, -200, 0},
      {wrk_Pr1, 0, 900, 0, 0, 0, 540, 0},       {wrk_Pr1, 85, 0, 50, 0, 70, 0, 35},
      {wrk_Pr1, -85, 0, -50, 1, -80, 0, -40},   {wrk_WallOBB, 85, 0, 50, 0, 85, 0, 50},
      {wrk_WallOBB, 85, 0, 50, 1, 85, 0, 50},
  };
  // The range loop has no index, so this counter tells which table row failed.
  int row = 0;
  for (const Case& c : cases) {
    t_Fgr f;
    f.n[n_Fgr__Wrk] = c.kind;
    f.nf[nf_Fgr_RotX] = c.pitch;
    f.nf[nf_Fgr_RotY] = c.yaw;
    f.nf[nf_Fgr_RotZ] = c.roll;
    if (c.newVariant)
      f.DoAnglesNew();
    else
      f.DoAngles();
    // The methods write the corrected angles back into the slots they read, so input and result
    // share the same three fields.
    EXPECT_FLOAT_EQ(f.nf[nf_Fgr_RotX], c.wantPitch) << "row " << row;
    EXPECT_FLOAT_EQ(f.nf[nf_Fgr_RotY], c.wantYaw) << "row " << row;
    EXPECT_FLOAT_EQ(f.nf[nf_Fgr_RotZ], c.wantRoll) << "row " << row;
    ++row;
  }
}

// A roll of 20 on wrk_MainVert must give the same matrix as -20 on another kind. The angles stay
// below the limits of 70 and 35, so clamping cannot hide a wrong sign.
TEST(FgrAngles, ThePlayersCraftTurnsItsRollTheOtherWay) {
  t_Fgr craft, other;
  craft.n[n_Fgr__Wrk] = wrk_MainVert;
  craft.nf[nf_Fgr_RotX] = 10;
  craft.nf[nf_Fgr_RotY] = 30;
  craft.nf[nf_Fgr_RotZ] = 20;
  craft.DoAngles();
  other.n[n_Fgr__Wrk] = wrk_Pr1;
  other.nf[nf_Fgr_RotX] = 10;
  other.nf[nf_Fgr_RotY] = 30;
  other.nf[nf_Fgr_RotZ] = -20;
  other.DoAngles();
  ExpectSameRotation(craft, other);
  // The forward row of a pure yaw of 90 lies on the X axis.
  t_Fgr f;
  f.nf[nf_Fgr_RotY] = 90;
  f.DoAngles();
  // The absolute value accepts either direction along X; this check fixes the axis and leaves the
  // sign open.
  EXPECT_NEAR(std::fabs(f.obb.m[2].x), 1, 1e-5);
  EXPECT_NEAR(f.obb.m[2].z, 0, 1e-5);
}

// The yaw of 10 and the old yaw of 3 differ on purpose. If a tiny turn were skipped but still
// saved the previous yaw, the old yaw would become 10 and the check would fail.
TEST(FgrAngles, SmallTurnsAreIgnored) {
  t_Fgr f;
  f.nf[nf_Fgr_RotY] = 10;
  f.nf[nf_Fgr_OldRotY] = 3;
  f.RotY_Right(0.00005f);
  f.RotY_Left(0.00005f);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_RotY], 10);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_OldRotY], 3);
  // A real turn saves the yaw before changing it. Right adds, 10 + 5 = 15 with 10 saved; left
  // subtracts, 15 - 20 = -5 with 15 saved.
  f.RotY_Right(5);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_RotY], 15);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_OldRotY], 10);
  f.RotY_Left(20);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_RotY], -5);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_OldRotY], 15);
  f.ReversNaprav();
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_RotY], 175);  // -185 wraps once
}

// The yaw has the opposite sign to the horizontal angle: the point (10, 0, 10) lies at 45 degrees
// and gives -45, and (10, 0, -10) lies at 135 and gives -135. A higher point gives a negative
// pitch, so 10 up and 10 ahead is -45.
TEST(FgrViewToPoint, FacesThePointAndTurnsHalfRoundForPointsBehind) {
  struct Case {
    float x, y, z;
    float wantYaw, wantPitch;
  };
  // Yaw from the look row: atan(d.x / d.z), plus or minus 180 when the point
  // lies at a smaller z than the figure.
  const Case cases[] = {{0, 0, 10, 0, 0},     {10, 0, 10, -45, 0}, {10, 0, -10, -135, 0},
                        {-10, 0, -10, 135, 0}, {0, 10, 10, 0, -45}};
  for (const Case& c : cases) {
    t_Fgr f;
    f.n[n_Fgr__Wrk] = wrk_Pr1;
    f.ViewToPoint(mV3(c.x, c.y, c.z), 0);
    EXPECT_NEAR(f.nf[nf_Fgr_RotY], c.wantYaw, 1e-3) << c.x << " " << c.z;
    EXPECT_NEAR(f.nf[nf_Fgr_RotX], c.wantPitch, 1e-3) << c.y;
    EXPECT_EQ(f.nf[nf_Fgr_RotZ], 0);
  }
  // This figure starts with a roll of 12, because the figures in the loop start at 0 and could not
  // show that facing a point clears the roll.
  t_Fgr f;
  f.nf[nf_Fgr_RotZ] = 12;
  f.ViewToPoint(mV3(0, 0, -10), 0);
  // Directly behind, 180 and -180 are the same heading, so either sign is accepted.
  EXPECT_NEAR(std::fabs(f.nf[nf_Fgr_RotY]), 180, 1e-3);
  EXPECT_EQ(f.nf[nf_Fgr_RotZ], 0);
  // With 0 as the last argument this point would give a pitch of -45, as in the table above.
  f.ViewToPoint(mV3(0, 10, 10), 1);  // yaw only
  EXPECT_EQ(f.nf[nf_Fgr_RotX], 0);
}

// Points straight above or below leave both horizontal differences at 0, and a point beside leaves
// d.z at 0, so a plain d.x / d.z would divide by zero. These calls must still leave usable angles.
TEST(FgrViewToPoint, StraightAboveOrBesideGivesFiniteAngles) {
  t_Fgr f;
  f.n[n_Fgr__Wrk] = wrk_Pr1;
  f.SetPos(1, 2, 3);
  f.nf[nf_Fgr_RotY] = 30;
  f.ViewToPoint(mV3(1, 12, 3), 0);  // above: no horizontal look, the yaw stays
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_RotY], 30);
  EXPECT_TRUE(std::isfinite(f.nf[nf_Fgr_RotX]));
  f.ViewToPoint(mV3(1, -8, 3), 0);  // below
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_RotY], 30);
  EXPECT_TRUE(std::isfinite(f.nf[nf_Fgr_RotX]));
  // The look is (10, 0, 0): no height difference gives pitch 0, and a d.z of 0 must end as a
  // quarter turn. The sign is left open.
  f.ViewToPoint(mV3(11, 2, 3), 0);  // beside at the same height
  EXPECT_NEAR(std::fabs(f.nf[nf_Fgr_RotY]), 90, 1e-3);
  EXPECT_NEAR(f.nf[nf_Fgr_RotX], 0, 1e-3);
  // The matrix is checked as well as the angles, since one NaN in it would spread to whatever is
  // later computed from it.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(std::isfinite(f.obb.m[r][c]));

  // The yaw is set again because the call before turned it by 90. The stepwise method gets the
  // same point straight above, and the test asks for finite angles without fixing their values.
  f.nf[nf_Fgr_RotY] = 30;
  f.ViewToPoint_PlavnoDone(5, 5, mV3(1, 12, 3), 0);
  EXPECT_TRUE(std::isfinite(f.nf[nf_Fgr_RotX]));
  EXPECT_TRUE(std::isfinite(f.nf[nf_Fgr_RotY]));
}

// The stepwise turn moves by at most the given step per call and returns 1 on the call that
// reaches the target. From 0 to 315 the short way is 45 degrees down through 350, not 315 degrees
// up.
TEST(FgrViewToPoint, StepwiseTurnTakesTheShortWayAndArrives) {
  t_Fgr f;
  f.n[n_Fgr__Wrk] = wrk_Pr1;
  const mV3 target(10, 0, 10);  // yaw -45, 315 on the ring
  EXPECT_EQ(f.ViewToPoint_PlavnoDone(10, 10, target, 1), 0);
  // Adding 720 before the remainder makes -10 and 350 read alike, so the check does not depend on
  // how the yaw is stored.
  EXPECT_NEAR(std::fmod(f.nf[nf_Fgr_RotY] + 720, 360.0f), 350, 1e-3);
  // The count starts at 1 because one step was already made above. The limit of 10 ends the loop
  // if the turn does not arrive.
  int done = 0, calls = 1;
  for (; calls < 10 && !done; ++calls) done = f.ViewToPoint_PlavnoDone(10, 10, target, 1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(calls, 5);  // 350, 340, 330, 320, then within reach of 315
  EXPECT_NEAR(std::fmod(f.nf[nf_Fgr_RotY] + 720, 360.0f), 315, 1e-2);

  // A downward look steps the pitch down through negative values.
  t_Fgr g;
  g.n[n_Fgr__Wrk] = wrk_Pr1;
  // With the last argument 0 the pitch is stepped too. Four calls reach -40; the fifth has 5
  // degrees left, less than its step of 10, so it lands on -45 and does not overshoot to -50.
  const mV3 up(0, 10, 10);  // pitch -45
  EXPECT_EQ(g.ViewToPoint_PlavnoDone(10, 10, up, 0), 0);
  EXPECT_NEAR(g.nf[nf_Fgr_RotX], -10, 1e-3);
  for (int i = 0; i < 3; ++i) g.ViewToPoint_PlavnoDone(10, 10, up, 0);
  EXPECT_NEAR(g.nf[nf_Fgr_RotX], -40, 1e-3);
  EXPECT_EQ(g.ViewToPoint_PlavnoDone(10, 10, up, 0), 1);
  EXPECT_NEAR(g.nf[nf_Fgr_RotX], -45, 1e-3);
}

// Moves along the figure's own axes and along the world axes, checking that the box follows the
// pivot. The yaw of 90 makes the two sets of axes differ, so mixing them up would fail.
TEST(FgrMove, AlongTheAxesAndTranslate) {
  t_Fgr f;
  f.nf[nf_Fgr_RotY] = 90;
  f.DoAngles();
  // The box is pushed away from the pivot first; otherwise the re-centring by Move1 would leave no
  // trace.
  f.box.SinhroToPivot(9, 9, 9);
  f.Move1(5, 4);  // no axis: only the box is re-centred
  EXPECT_FLOAT_EQ(f.obb.pos.x, 0);
  EXPECT_FLOAT_EQ(f.box.x, 0);
  EXPECT_FLOAT_EQ(f.box.y, 0);
  for (int axis = 1; axis <= 3; ++axis) {
    t_Fgr g;
    // The matrix is copied and the angles stay 0, so the expected move can come from the matrix
    // rows alone. Axis 1 to 3 picks row 0 to 2.
    g.obb.m = f.obb.m;
    g.Move1(2, axis);
    const mV3& row = f.obb.m[axis - 1];
    EXPECT_NEAR(g.obb.pos.x, 2 * row.x, 1e-5);
    EXPECT_NEAR(g.obb.pos.z, 2 * row.z, 1e-5);
    EXPECT_NEAR(g.box.z, g.obb.pos.z, 1e-5);
  }
  // The second argument scales the vector: (1, 2, 3) x 2 = (2, 4, 6), and adding (1, 1, 1) gives
  // (3, 5, 7) for both pivot and box.
  f.Translate(mV3(1, 2, 3), 2);
  f.Translate(1, 1, 1);
  EXPECT_FLOAT_EQ(f.obb.pos.x, 3);
  EXPECT_FLOAT_EQ(f.obb.pos.z, 7);
  EXPECT_FLOAT_EQ(f.box.y, 5);
  // RearVec is an offset against the forward row, without the position; TailPos adds the pivot,
  // whose x is 3 by now.
  EXPECT_NEAR(f.RearVec(2).x, -2 * f.obb.m[2].x, 1e-5);
  EXPECT_NEAR(f.TailPos(2).x, 3 - 2 * f.obb.m[2].x, 1e-5);
}

// The speed is sampled when the timer runs out and kept in between. The frame time is a global, so
// the test sets it to 16 for exact numbers and puts the old value back at the end.
TEST(FgrVelocity, SamplesEveryHundredMillisecondsWithTheOvershootCarry) {
  const int savedFrame = gFrameTime;
  t_Fgr f;
  // This call uses up the reset request and measures nothing. Without it the first real sample
  // below would be lost to the reset.
  f.VelUpdate(1);  // the fresh record's reset request
  EXPECT_EQ(f.n[n_Fgr_ZeroVel], 0);
  EXPECT_EQ(f.velTimer, 0);
  gFrameTime = 16;
  f.Translate(10, 0, 0);
  f.VelUpdate(1);  // timer 0: samples at once
  EXPECT_FLOAT_EQ(f.speed, 10);
  EXPECT_FLOAT_EQ(f.vel.x, 10);
  EXPECT_FLOAT_EQ(f.velDir.x, 1);
  EXPECT_EQ(f.velTimer, 100);
  // The move of 5 must stay unseen for six calls: 100 - 6 x 16 = 4 is left on the timer, and the
  // speed still shows the earlier 10.
  f.Translate(5, 0, 0);
  for (int call = 1; call <= 6; ++call) {
    f.VelUpdate(1);
    EXPECT_FLOAT_EQ(f.speed, 10) << call;
  }
  EXPECT_EQ(f.velTimer, 4);
  f.VelUpdate(1);  // 4 - 16 = -12: sample with carry -0.12 x 10
  EXPECT_FLOAT_EQ(f.vel.x, 5);
  // The carry changes the speed and not the vector: vel.x is the plain 5, while speed is 5 - 1.2 =
  // 3.8. The timer then starts again from 100, not from 88.
  EXPECT_NEAR(f.speed, 5 - 1.2f, 1e-5);
  EXPECT_EQ(f.velTimer, 100);

  // Standing still: speed 0 and no direction; a scale divides the speed.
  f.velTimer = 0;
  f.VelUpdate(1);
  EXPECT_EQ(f.speed, 0);
  EXPECT_EQ(f.velDir.x, 0);
  f.velTimer = 0;
  f.Translate(0, 0, 5);
  // The move of 5 divided by the scale 1.25 gives 4.
  f.VelUpdate(1.25f);
  EXPECT_FLOAT_EQ(f.speed, 4);
  // SetPos raises the reset request, so the jump from (15, 0, 5) back to the origin is not
  // measured as speed.
  f.SetPos(0, 0, 0);
  f.VelUpdate(1);
  EXPECT_EQ(f.speed, 0);
  EXPECT_EQ(f.vel.z, 0);
  // EXPECT checks go on after a failure, so this line is reached even when one above has failed.
  gFrameTime = savedFrame;
}

TEST(FgrPoints, TailSideAndCameraPoints) {
  t_Fgr f;
  f.SetPos(1, 0, 0);
  mV3 t = f.TailStrafePos(2, 90, 3);  // behind by 2, then 3 along +Y (angle 90)
  EXPECT_NEAR(t.x, 1, 1e-3);
  EXPECT_NEAR(t.y, 3, 1e-3);
  EXPECT_NEAR(t.z, -2, 1e-3);
  // At angle 0 the side step lies along +X: 1 + 3 = 4.
  t = f.TailStrafePos(0, 0, 3);
  EXPECT_NEAR(t.x, 4, 1e-3);

  // This forward row has length 1 and leans upwards. The flat form drops y and scales the rest
  // back to length 1, so 0.6 becomes 1. With the second argument 0 the row comes back as it is,
  // and the 5 does not multiply it.
  f.obb.m.row[2].set(0.6f, 0.8f, 0);
  const mV3 flat = f._VecZ(0, 1);
  EXPECT_FLOAT_EQ(flat.x, 1);
  EXPECT_FLOAT_EQ(flat.y, 0);
  EXPECT_FLOAT_EQ(f._VecZ(5, 0).y, 0.8f);

  // Camera1 is a global pointer that will be aimed at a local camera here. It has to be restored
  // before that camera goes out of scope, or it would dangle.
  CCamera* const saved = Camera1;
  Camera1 = nullptr;
  // Without a camera the figure's own position comes back. With one at z = 10 the point lies 2
  // units from the figure towards it.
  EXPECT_FLOAT_EQ(f.PosOnKmra(2).x, 1);
  CCamera cam;
  cam.m_vPosition.set(1, 0, 10);
  Camera1 = &cam;
  const mV3 p = f.PosOnKmra(2);
  EXPECT_FLOAT_EQ(p.x, 1);
  EXPECT_FLOAT_EQ(p.z, 2);
  Camera1 = saved;
}

// The child's (1, 2, 3) plus the parent's (0, 0, 5) is (1, 2, 8). The grandparent's matrix turns
// that into (8, 2, -1), and its pivot adds 10, which gives (18, 2, -1). Pos(0) stays in the
// child's own frame.
TEST(FgrParents, PointsGoThroughEveryParent) {
  t_Fgr grand, parent, child;
  grand.obb.pos.set(10, 0, 0);
  grand.obb.m.row[0].set(0, 0, 1);  // m * v = (v.z, v.y, -v.x)
  grand.obb.m.row[1].set(0, 1, 0);
  grand.obb.m.row[2].set(-1, 0, 0);
  parent.obb.pos.set(0, 0, 5);
  parent.pLink[0] = &grand;
  child.obb.pos.set(1, 2, 3);
  child.pLink[0] = &parent;
  const mV3 w = child.Pos(1);
  EXPECT_FLOAT_EQ(w.x, 18);
  EXPECT_FLOAT_EQ(w.y, 2);
  EXPECT_FLOAT_EQ(w.z, -1);
  EXPECT_FLOAT_EQ(child.Pos(0).z, 3);
  const mV3 p = t_Fgr::PointFromParent(mV3(1, 1, 1), nullptr);
  EXPECT_FLOAT_EQ(p.x + p.y + p.z, 3);
  Box0 g;
  child.FillGlobBox(&g);
  EXPECT_FLOAT_EQ(g.x, 18);
  EXPECT_FLOAT_EQ(g.z, -1);

  // A parent loop in bad link data ends instead of hanging.
  t_Fgr a, b;
  a.pLink[0] = &b;
  b.pLink[0] = &a;
  EXPECT_TRUE(std::isfinite(a.Pos(1).x));
}

// The ends are (1, 0, 0) and (1, 0, 4). The difference of 4 along z is brought to length 1, and
// the argument 1 reverses it.
TEST(FgrRail, DirectionBetweenTheTwoEndPoints) {
  t_Fgr f;
  f.nf[nf_Fgr_TargetX] = 1;
  f.nf[nf_Fgr_GlobP1X] = 1;
  f.nf[nf_Fgr_GlobP1Z] = 4;
  f.FreeNaprav_UpdForRail(0);
  EXPECT_FLOAT_EQ(f.freeNaprav.z, 1);
  f.FreeNaprav_UpdForRail(1);
  EXPECT_FLOAT_EQ(f.freeNaprav.z, -1);
}

// A call on the figure changes the cone it is tested against: the slope 0.02 is raised to 0.05,
// the height is stored, and the fault code makes isOK refuse the cone from then on. The hit is
// still reported, as 0.5 is less than 1 + 0.15.
TEST(FgrShapes, ConeTestDisablesAFlatCone) {
  t_Fgr cone, f;
  MakeLive(cone, wrk_Konus);
  cone.nf[nf_Fgr_StolbH] = 5;
  cone.nf[nf_Fgr_OriginKonTan] = 0.02f;
  MakeLive(f, wrk_Pr1, mV3(0.5f, 2, 0));
  f.nf[nf_Fgr_FreeRadius] = 1;
  EXPECT_EQ(f.TryPereKonus(&cone, 0.01f), 1);  // cone radius (5 - 2) x 0.05 at that height
  EXPECT_EQ(cone.n[n_Fgr_Err], 2051);
  EXPECT_FLOAT_EQ(cone.nf[nf_Fgr_OriginKonTan], 0.05f);
  EXPECT_FLOAT_EQ(cone.nf[nf_Fgr_OriginKonH], 5);
  EXPECT_EQ(cone.isOK(), 0);

  // Radius 0.01 skips the column test: a figure in the wide column but
  // outside the thin cone is not hit.
  t_Fgr cone2;
  MakeLive(cone2, wrk_Konus);
  cone2.nf[nf_Fgr_StolbH] = 5;
  cone2.nf[nf_Fgr_OriginKonTan] = 0.05f;
  // With column radius 3 the distance 2.5 is within 1 + 3. With 0.01 only the cone counts, and its
  // reach at this height is 1 + 0.15.
  f.SetPos(2.5f, 2, 0);
  EXPECT_EQ(f.TryPereKonus(&cone2, 3), 1);
  EXPECT_EQ(f.TryPereKonus(&cone2, 0.01f), 0);
  EXPECT_EQ(cone2.n[n_Fgr_Err], 0);
}

// The reach is the column radius plus the figure's radius, 0.5 + 1 = 1.5. It also applies above
// the top at 10: height 11.4 is 1.4 away and hits, 12 is 2 away and misses.
TEST(FgrShapes, ColumnTestUsesTheTopAboveAndTheCraftsSmallerRadius) {
  t_Fgr col, f;
  MakeLive(col, wrk_Stolb);
  col.nf[nf_Fgr_StolbH] = 10;
  MakeLive(f, wrk_Pr1, mV3(1.4f, 5, 0));
  f.nf[nf_Fgr_FreeRadius] = 1;
  EXPECT_EQ(f.TryPereStolb(&col, 0.5f, 0), 1);  // 1.4 < 1 + 0.5
  f.SetPos(0, 12, 0);
  EXPECT_EQ(f.TryPereStolb(&col, 0.5f, 0), 0);  // 2 above the top
  EXPECT_EQ(f.TryPereStolb(&col, 0.5f, 1), 1);  // no top: horizontal only
  f.SetPos(0, 11.4f, 0);
  EXPECT_EQ(f.TryPereStolb(&col, 0.5f, 0), 1);

  const int savedSkill = ski4_now;
  t_Fgr craft;
  // The craft's own radius slot holds 1, which would hit at 1.4. The miss shows that a fixed
  // radius replaces it: 0.5 + 0.5 = 1 reaches 0.9 but not 1.4, and 0.3 + 0.5 = 0.8 reaches
  // neither.
  MakeLive(craft, wrk_MainVert, mV3(1.4f, 5, 0));
  craft.nf[nf_Fgr_FreeRadius] = 1;
  EXPECT_EQ(craft.TryPereStolb(&col, 0.5f, 0), 0);  // radius 0.5
  craft.SetPos(0.9f, 5, 0);
  EXPECT_EQ(craft.TryPereStolb(&col, 0.5f, 0), 1);
  ski4_now = 2;  // radius 0.3
  EXPECT_EQ(craft.TryPereStolb(&col, 0.5f, 0), 0);
  ski4_now = savedSkill;
}

// The same figure is tested under several shape codes. Its box, sphere, column and oriented box
// differ in size, so a point can lie inside one and outside another, which shows which shape was
// used.
TEST(FgrShapes, RegionsByShapeCode) {
  t_Fgr z;
  MakeLive(z, wrk_LZon);
  z.box.SetHalfs(1, 10, 1);
  z.nf[nf_Fgr_FreeRadius] = 3;
  z.nf[nf_Fgr_StolbH] = 10;
  z.n[n_Fgr_LogRKapkan] = 3;
  EXPECT_EQ(z.PointInLogRKapkan(mV3(2, 1, 0)), 0);  // in the column, outside the box
  EXPECT_EQ(z.PointInLogRKapkan(mV3(0.5f, 1, 0)), 1);
  z.n[n_Fgr_LogRKapkan] = 2;
  EXPECT_EQ(z.PointInLogRKapkan(mV3(3, 0, 0)), 1);  // sphere 3 + 0.1
  EXPECT_EQ(z.PointInLogRKapkan(mV3(3.2f, 0, 0)), 0);
  z.n[n_Fgr_LogRKapkan] = 0;
  EXPECT_EQ(z.PointInLogRKapkan(mV3(1, 10, 1)), 1);  // box, inclusive
  EXPECT_EQ(z.PointInLogRKapkan(mV3(1.01f, 0, 0)), 0);
  z.n[n_Fgr_LogRKapkan] = 4;
  EXPECT_EQ(z.PointInLogRKapkan(mV3(0.5f, 0.5f, 0.5f)), 1);
  EXPECT_EQ(z.PointInLogRKapkan(mV3(0.5f, 5, 0.5f)), 0);  // in the box, off the unit oriented box
}

// The light with w 0 depends on the figure's two sun flags, and a negative range switches it off
// even when they are set. The lamp with w 1 is judged by distance: range 3 plus the box half size
// 1 reaches 3.5 but not 4.5.
TEST(FgrShapes, LightsShineByWeightAndCube) {
  t_Fgr f;
  MakeLive(f, wrk_Pr1);
  f.box.SetHalfs(1, 1, 1);
  t_Svet sun, lamp;
  sun.range = 0;
  sun.w = 0;
  EXPECT_EQ(f.isUnderSvetik(nullptr), 0);
  EXPECT_EQ(f.isUnderSvetik(&sun), 0);
  f.n[n_Fgr_SvetMesh1] = 1;
  f.n[n_Fgr_UnderSun] = 1;
  EXPECT_EQ(f.isUnderSvetik(&sun), 1);
  sun.range = -1;
  EXPECT_EQ(f.isUnderSvetik(&sun), 0);
  lamp.range = 3;
  lamp.w = 1;
  lamp.x = 3.5f;
  lamp.y = lamp.z = 0;
  EXPECT_EQ(f.isUnderSvetik(&lamp), 1);
  lamp.x = 4.5f;
  EXPECT_EQ(f.isUnderSvetik(&lamp), 0);
}

// The figure's reach of 1 is tested against three shapes, each placed just within reach and then
// beyond it. For the spheres, 1.9 is less than 1 + 1 and 2.1 is more.
TEST(FgrShapes, SphereAndBoxTests) {
  t_Fgr f;
  MakeLive(f, wrk_Pr1, mV3(0, 0, 0));
  f.nf[nf_Fgr_FreeRadius] = 1;
  EXPECT_EQ(f.TryPereSfer(mV3(1.9f, 0, 0), 1), 1);
  EXPECT_EQ(f.TryPereSfer(mV3(2.1f, 0, 0), 1), 0);
  Box0 b;
  b.SinhroToPivot(1.9f, 0, 0);
  EXPECT_EQ(f.TryPereBox0(&b), 1);
  b.SinhroToPivot(2.5f, 0, 0);
  EXPECT_EQ(f.TryPereBox0(&b), 0);
  cdOBB o;
  o.Set(mV3(1.5f, 0, 0), mV3(1, 1, 1), mV3(1, 1, 1));
  EXPECT_EQ(f.TryPereOBB(&o), 1);
  o.Set(mV3(4, 0, 0), mV3(1, 1, 1), mV3(1, 1, 1));
  EXPECT_EQ(f.TryPereOBB(&o), 0);
}

TEST(FgrShapes, NoseAndSideAnglesFromFourWheels) {
  // Element 0 of the array is unused, so wheel i sits in link i; link 0 is the parent's place and
  // stays empty.
  t_Fgr car, w[5];
  car.n[n_Fgr__Wrk] = wrk_MainCar;
  car.nf[nf_Fgr_RotX] = 7;
  for (int i = 1; i <= 4; ++i) {
    w[i].n[n_Fgr__Wrk] = wrk_Koleso;
    car.pLink[i] = &w[i];
  }
  // Front pair at z = 1, rear pair at z = -1; the left wheels at x = -1.
  const float pts[5][3] = {{0, 0, 0}, {-1, 0, 1}, {1, 0, 1}, {-1, 0, -1}, {1, 0, -1}};
  for (int i = 1; i <= 4; ++i) {
    w[i].nf[nf_Fgr_GlobP1X] = pts[i][0];
    w[i].nf[nf_Fgr_GlobP1Y] = pts[i][1];
    w[i].nf[nf_Fgr_GlobP1Z] = pts[i][2];
  }
  w[3].nf[nf_Fgr_GlobP1Y] = w[4].nf[nf_Fgr_GlobP1Y] = 0.5f;  // rear raised
  // The argument 1 asks for the nose angle alone. The previous pitch of 7 is saved before it is
  // replaced.
  car.FgrCar_FindNosBokUgs(1);
  EXPECT_FLOAT_EQ(car.nf[nf_Fgr_OldRotX], 7);
  // N = rear mid - front mid = (0, 0.5, -2): angle with +Z is 180 - atan(0.25).
  const float a = 180 - std::atan(0.25f) * 57.2958f;
  // atan(0.25) is about 14.04 degrees, so the expected pitch is about -165.96.
  EXPECT_NEAR(car.nf[nf_Fgr_RotX], -a, 1e-2);
  EXPECT_EQ(car.nf[nf_Fgr_RotZ], 0);  // nose only

  // One link of another kind is enough to stop the calculation, and the pitch of 3 set here stays
  // as the proof.
  w[4].n[n_Fgr__Wrk] = wrk_Zero;  // not four wheels: nothing happens
  car.nf[nf_Fgr_RotX] = 3;
  car.FgrCar_FindNosBokUgs(0);
  EXPECT_FLOAT_EQ(car.nf[nf_Fgr_RotX], 3);
}

TEST(FgrShapes, FindXUgGivesZeroWithinTheLimit) {
  t_Fgr f;
  const mV3 a1(-1, 0, 0), a2(1, 0, 0), b1(-1, 1, 10), b2(1, 1, 10);
  EXPECT_EQ(f.Find_XUg(a1, a2, b1, b2, 10), 0);  // about 5.7 degrees
  const float ang = std::atan(0.1f) * 57.2958f;
  EXPECT_NEAR(f.Find_XUg(a1, a2, b1, b2, 1), -ang, 1e-2);  // b higher: negated
  EXPECT_NEAR(f.Find_XUg(b1, b2, a1, a2, 1), 180 - ang, 1e-2);
}

}  // namespace
