/*
 * Exercises the oriented box cdOBB without GL: its sizes, its rotation, conversion between local
 * and world points, and its segment and sphere tests. Most cases use a unit box at (10, 5, -3), so
 * that an offset, a swapped axis or a wrong sign each give a different number. Set places the box
 * and gives it an identity rotation; the angle and look-at calls then replace that rotation, and
 * the conversions and hit tests read it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/obb.h"

namespace {

void ExpectVec(const mV3& v, float x, float y, float z, float tol = 1e-5f) {
  EXPECT_NEAR(v.x, x, tol);
  EXPECT_NEAR(v.y, y, tol);
  EXPECT_NEAR(v.z, z, tol);
}

// Unrotated unit box at (10, 5, -3).
cdOBB UnitBox() {
  cdOBB b;
  b.Set(mV3(10, 5, -3), mV3(1, 1, 1), mV3(1, 1, 1));
  return b;
}

}  // namespace

TEST(Obb, DefaultAndSet) {
  cdOBB b;
  EXPECT_EQ(b.valid, 0);
  EXPECT_EQ(b.radius, 0);
  ExpectVec(b.m * mV3(1, 2, 3), 0, 0, 0);

  // Negative half sizes are stored as positive. The radius is the half diagonal, the root of 1 + 4
  // + 9, and minXZhalf the smaller of 1 and 3.
  b.Set(mV3(1, 2, 3), mV3(-1, 2, -3), mV3(1, 1, 1));
  ExpectVec(b.GetGbr(), 1, 2, 3);
  EXPECT_NEAR(b.radius, std::sqrt(14.0f), 1e-5);
  EXPECT_FLOAT_EQ(b.minXZhalf, 1);
  EXPECT_EQ(b.valid, 1);
  ExpectVec(b.m * mV3(4, 5, 6), 4, 5, 6);

  b.SetHalfX(-5);
  EXPECT_FLOAT_EQ(b.GetGbrX(), 5);
  // Every size setter must refresh minXZhalf: X is now 5, so Z with 3 is the smaller.
  EXPECT_FLOAT_EQ(b.minXZhalf, 3);
  b.SetHalfZ(5);
  EXPECT_FLOAT_EQ(b.minXZhalf, 5);
  b.Move(mV3(1, 1, 1));
  ExpectVec(b.pos, 2, 3, 4);

  cdOBB c;
  c = b;
  EXPECT_EQ(c.valid, 1);
  ExpectVec(c.GetGbr(), 5, 2, 5);
}

TEST(Obb, SmallAnglesKeepTheRotation) {
  cdOBB b;
  // Angles up to and including 0.1 degrees count as no turn; 0.11 is enough to build a matrix.
  b.GL_DoAnglesYBase(0.05f, -0.1f, 0.1f);
  ExpectVec(b.m[0], 0, 0, 0);  // a fresh box keeps its zero rotation
  b.GL_DoAnglesYBase(0, 0.11f, 0);
  EXPECT_NEAR(b.m[1].y, 1, 1e-6);
  EXPECT_GT(b.m[0].x, 0.99f);
}

TEST(Obb, ConversionsOfTurnedBox) {
  cdOBB b = UnitBox();
  ExpectVec(b.ToLocalOBB(mV3(11, 5, -3)), 1, 0, 0);
  ExpectVec(b.PointToGlobal(mV3(1, 2, 3)), 11, 7, 0);

  b.GL_DoAnglesYBase(0, 90, 0);
  // After a yaw of 90 degrees local +X points along world -Z, so z goes from -3 to -4. ToLocalOBB
  // has to bring the point back.
  const mV3 w = b.PointToGlobal(mV3(1, 0, 0));
  ExpectVec(w, 10, 5, -4);
  ExpectVec(b.ToLocalOBB(w), 1, 0, 0);
  // The plain product turns the other way.
  ExpectVec(b.PointToGlobal3(mV3(1, 0, 0)), 10, 5, -2);
  float x, y, z;
  // Local +Z now points along world +X, hence x = 10 + 1.
  b.PointToGlobal(0, 0, 1, x, y, z);
  EXPECT_NEAR(x, 11, 1e-5);
  EXPECT_NEAR(z, -3, 1e-5);
  ExpectVec(PointToGlobal2(b.m, b.pos, mV3(1, 0, 0)), 10, 5, -4);
  ExpectVec(PointToGlobal3(b.m, b.pos, mV3(1, 0, 0)), 10, 5, -2);

  b.SetHalfs(mV3(2, 1, 3));
  ExpectVec(b.GetTopCntr(), 10, 6, -3);
  // The expected point is local (2, 0, -3): 2 along local X lowers world z, and -3 along local Z
  // lowers world x.
  ExpectVec(b.GetMidUg_X2Z1(), 10 - 3, 5, -3 - 2);
}

TEST(Obb, LookAtPlusXEqualsYawNinety) {
  cdOBB look = UnitBox(), yaw = UnitBox();
  look.GL_LookAtPoint(mV3(20, 5, -3));
  yaw.GL_DoAnglesYBase(0, 90, 0);
  for (int i = 0; i < 3; ++i) ExpectVec(look.m[i], yaw.m[i].x, yaw.m[i].y, yaw.m[i].z, 1e-6f);

  look.GL_LookAtPoint(mV3(10, 5, -10));  // along -Z: the identity
  ExpectVec(look.m[0], 1, 0, 0);
  ExpectVec(look.m[2], 0, 0, 1);

  // The view is parallel to the up direction, so their cross product, the first row, has no length
  // and must stay zero instead of being divided by it.
  look.GL_LookAtPoint(mV3(10, 9, -3));  // straight above: degenerate, no NaN
  ExpectVec(look.m[0], 0, 0, 0);
  EXPECT_FALSE(std::isnan(look.m[1].y));
}

TEST(Obb, MaxAxisOfTurnedBox) {
  cdOBB b = UnitBox();
  b.SetHalfs(mV3(1, 2, 3));
  // Mode 0 gives the half extents of the enclosing axis-aligned box, mode 1 adds the position: 10
  // + 1, 5 + 2, -3 + 3.
  ExpectVec(b.GetMaxAxisXYZ(0), 1, 2, 3);
  ExpectVec(b.GetMaxAxisXYZ(1), 11, 7, 0);
  b.SetHalfs(mV3(1, 1, 1));
  b.GL_DoAnglesYBase(0, 45, 0);
  // At 45 degrees X and Z each contribute cos 45 + sin 45 = 1.414; the height is unaffected.
  ExpectVec(b.GetMaxAxisXYZ(0), std::sqrt(2.0f), 1, std::sqrt(2.0f));
}

TEST(Obb, SegmentTestHasNoBottomAndSkipsEdges) {
  // Each face is tested as two triangles, and a crossing on their shared diagonal is no hit, nor
  // is a segment that just ends on a face. The bottom is not tested, so a segment from below hits
  // only if it reaches the top.
  struct Case {
    const char* what;
    mV3 a, b;
    int hit;
    mV3 at;
  } cases[] = {
      {"from below into the box", mV3(10.3f, 2, -2.8f), mV3(10.3f, 5, -2.8f), 0},
      {"from below through the top", mV3(10.3f, 2, -2.8f), mV3(10.3f, 8, -2.8f), 1,
       mV3(10.3f, 6, -2.8f)},
      {"from above", mV3(10.3f, 8, -2.8f), mV3(10.3f, 5, -2.8f), 1, mV3(10.3f, 6, -2.8f)},
      {"ends on the top face", mV3(10.3f, 8, -2.8f), mV3(10.3f, 6, -2.8f), 0},
      {"top centre, on the diagonal", mV3(10, 8, -3), mV3(10, 5, -3), 0},
      {"top, elsewhere on the diagonal", mV3(10.5f, 8, -3.5f), mV3(10.5f, 5, -3.5f), 0},
      {"top, beside the diagonal", mV3(10.5f, 8, -3.25f), mV3(10.5f, 5, -3.25f), 1,
       mV3(10.5f, 6, -3.25f)},
      {"side face x-", mV3(7, 5.5f, -2.7f), mV3(10, 5.5f, -2.7f), 1, mV3(9, 5.5f, -2.7f)},
      {"through both x faces on their diagonals", mV3(7, 5, -3), mV3(13, 5, -3), 0},
      {"side face z+", mV3(10.2f, 4.6f, 0), mV3(10.2f, 4.6f, -3), 1, mV3(10.2f, 4.6f, -2)},
      {"passes beside", mV3(7, 5, -1.5f), mV3(13, 5, -1.5f), 0},
  };
  for (const Case& c : cases) {
    cdOBB b = UnitBox();
    // The marker (-1, -1, -1) shows that a miss leaves the previous hit point unchanged.
    b.pereOtrez.set(-1, -1, -1);
    EXPECT_EQ(b.OtrezPere_OBB_Triugs(c.a, c.b), c.hit) << c.what;
    if (c.hit) {
      ExpectVec(b.pereOtrez, c.at.x, c.at.y, c.at.z);
    } else {
      ExpectVec(b.pereOtrez, -1, -1, -1);
    }
    // The world corners are filled in for a miss as well as for a hit; number 6 is the one with
    // the largest coordinates.
    ExpectVec(b.ug[6], 11, 6, -2);
  }
}

TEST(Obb, SegmentTestOfTurnedBox) {
  cdOBB b;
  b.Set(mV3(0, 0, 0), mV3(3, 1, 0.5f), mV3(1, 1, 1));
  // Unturned the box is thin along Z; a segment along Z at x = 0 hits, at x = 2 too.
  EXPECT_EQ(b.OtrezPere_OBB_Triugs(mV3(2, 0.2f, 5), mV3(2, 0.2f, -5)), 1);
  // This replaces the rotation and keeps the sizes, so the half size 3 moves from world X to Z.
  b.GL_DoAnglesYBase(0, 90, 0);
  // Turned 90 degrees the long side lies along Z: x = 2 misses, x = 0.25 hits.
  EXPECT_EQ(b.OtrezPere_OBB_Triugs(mV3(2, 0.2f, 5), mV3(2, 0.2f, -5)), 0);
  EXPECT_EQ(b.OtrezPere_OBB_Triugs(mV3(0.25f, 0.2f, 5), mV3(0.25f, 0.2f, -5)), 1);
}

TEST(Obb, SphereTestStoresHit) {
  cdOBB b = UnitBox();
  b.GL_DoAnglesYBase(0, 90, 0);
  const mV3 c(10, 5, -5.5f);  // 2.5 off the centre on world Z
  // The box reaches 1 toward the sphere: 1 + 1.6 exceeds the distance 2.5, while 1 + 1.4 below
  // does not.
  EXPECT_EQ(b.PereSfer(c, 1.6f), 1);
  ExpectVec(b.pereSfer, 10, 5, -5.5f);
  // The stored local centre is turned back but still offset by the box position: 10 + 2.5.
  ExpectVec(b.pereSferLoc, 12.5f, 5, -3);  // world -Z is local +X
  b.pereSfer.set(0, 0, 0);
  EXPECT_EQ(b.PereSfer(c, 1.4f), 0);
  ExpectVec(b.pereSfer, 0, 0, 0);
}

TEST(Obb, InnerRadiusOverBox0) {
  cdOBB b = UnitBox();
  b.SetHalfs(mV3(0.5f, 1, 2));  // inner radius 0.5
  Box0 box;
  float x = 11.4f, y = 5, z = -3;
  box.SinhroToPivot(x, y, z);
  box.SetHalfs(1, 1, 1);
  EXPECT_EQ(b._RadiusGI_OverBox0(&box), 1);  // 1.4 + 0.001 <= 1 + 0.5
  x = 11.6f;
  box.SinhroToPivot(x, y, z);
  // Now the distance is 1.6, beyond 1 + 0.5.
  EXPECT_EQ(b._RadiusGI_OverBox0(&box), 0);
}

TEST(Obb, TriangleNormal) {
  // The normal is the unit vector along (b - a) x (c - a), so the corner order decides its sign: X
  // cross Z is -Y. Three points on a line give a zero vector.
  struct Case {
    mV3 a, b, c, n;
  } cases[] = {
      {mV3(0, 0, 0), mV3(1, 0, 0), mV3(0, 0, 1), mV3(0, -1, 0)},
      {mV3(0, 0, 0), mV3(0, 0, 3), mV3(2, 0, 0), mV3(0, 1, 0)},
      {mV3(1, 1, 1), mV3(2, 2, 2), mV3(3, 3, 3), mV3(0, 0, 0)},
  };
  for (const Case& c : cases) {
    const mV3 n = Triangle_Normal(c.a, c.b, c.c);
    ExpectVec(n, c.n.x, c.n.y, c.n.z);
  }
  const float a[3] = {0, 0, 0}, bb[3] = {1, 0, 0}, cc[3] = {0, 0, 1};
  float x, y, z;
  Triangle_Normal(a, bb, cc, x, y, z);
  EXPECT_FLOAT_EQ(y, -1);
}
