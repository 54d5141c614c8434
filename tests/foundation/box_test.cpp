/*
 * Tests the box geometry: Box0 with its setters and point queries, and cdAABB with its sphere and
 * segment tests. Each test builds a box from a centre and half sizes, or from two corner points,
 * and compares derived values or hit results with numbers worked out by hand. The query tests are
 * tables of cases placed on, just inside and just outside a limit, since touching counts as a hit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/box.h"

namespace {

// Spans one unit to each side of the given centre.
Box0 UnitBoxAt(float x, float y, float z) {
  Box0 b;
  b.SinhroToPivot(x, y, z);
  b.SetHalfs(1, 1, 1);
  return b;
}

}  // namespace

// Setters store the absolute value and keep the derived fields in step: radius is the length of
// the three halves, height is twice hy. SetHalfs(-2, 3, -4) gives sqrt(4 + 9 + 16) and 6. The
// default radius is the rounded 1.73, not sqrt(3).
TEST(Box, DefaultsAndSetters) {
  Box0 b;
  EXPECT_FLOAT_EQ(b.radius, 1.73f);
  EXPECT_EQ(b.zapas, 0);
  EXPECT_FLOAT_EQ(b.height, 2);

  b.SetHalfs(-2, 3, -4);
  EXPECT_FLOAT_EQ(b.GetHalfX(), 2);
  EXPECT_FLOAT_EQ(b.GetHalfY(), 3);
  EXPECT_FLOAT_EQ(b.GetHalfZ(), 4);
  EXPECT_NEAR(b.radius, std::sqrt(29.0f), 1e-5);
  EXPECT_FLOAT_EQ(b.height, 6);

  b.SetHalfX(-5);
  EXPECT_FLOAT_EQ(b.hx, 5);
  EXPECT_FLOAT_EQ(b.height, 6);
  EXPECT_NEAR(b.radius, std::sqrt(25.0f + 9 + 16), 1e-5);
  b.SetHalfZ(1);
  EXPECT_NEAR(b.radius, std::sqrt(25.0f + 9 + 1), 1e-5);
  b.SetHalfY(2.5f);
  EXPECT_FLOAT_EQ(b.height, 5);

  b.SetHalfs(1, 1, 1);
  // HalfsUrez is an upper limit, not a factor: 2 leaves halves of 1 alone, 0.5 cuts them and the
  // height follows.
  b.HalfsUrez(2);
  EXPECT_FLOAT_EQ(b.hx, 1);
  EXPECT_FLOAT_EQ(b.hy, 1);
  EXPECT_FLOAT_EQ(b.hz, 1);
  b.HalfsUrez(0.5f);
  EXPECT_FLOAT_EQ(b.hy, 0.5f);
  EXPECT_FLOAT_EQ(b.height, 1);
}

// The corners may come in any order on each axis: y from 0 to -2 gives centre -1 and half 1.
TEST(Box, SetFromDiaSpansTheTwoCorners) {
  Box0 b;
  b.SetFromDia(0, 0, 0, 4, -2, 6);
  EXPECT_FLOAT_EQ(b.x, 2);
  EXPECT_FLOAT_EQ(b.y, -1);
  EXPECT_FLOAT_EQ(b.z, 3);
  EXPECT_FLOAT_EQ(b.hx, 2);
  EXPECT_FLOAT_EQ(b.hy, 1);
  EXPECT_FLOAT_EQ(b.hz, 3);
  EXPECT_FLOAT_EQ(b.height, 2);
  EXPECT_FLOAT_EQ(b.GetMinY(), -2);
  EXPECT_FLOAT_EQ(b.GetMaxZ(), 6);
}

TEST(Box, PointTestsIncludeBounds) {
  EXPECT_EQ(PointInRect2D(5, 5, 0, 0, 5, 5), 1);
  EXPECT_EQ(PointInRect2D(5.001f, 5, 0, 0, 5, 5), 0);
  EXPECT_EQ(PointInRect2Di(0, 5, 0, 0, 5, 5), 1);
  EXPECT_EQ(PointInRect2Di(-1, 5, 0, 0, 5, 5), 0);

  const Box0 b = UnitBoxAt(10, 0, -4);
  struct Case {
    float x, y, z;
    int in, top, ox, oy, oz, out;
  } cases[] = {
      {10, 0, -4, 1, 1, 0, 0, 0, 0},
      {11, 0, -4, 1, 1, 0, 0, 0, 0},  // on a face
      {9, -1, -5, 1, 1, 0, 0, 0, 0},  // on a corner
      {11.01f, 0, -4, 0, 0, 1, 0, 0, 1},
      {10, 5, -4, 0, 1, 0, 1, 0, 1},  // above: outside in 3D, inside from the top
      {8, 5, -4, 0, 0, -1, 1, 0, 1},  // below on X, above on Y: still outside
  };
  // PointOut gives -1, 0 or 1 per axis for below, within or above the box. The outputs start at 9
  // so that a 0 proves they were written.
  for (const Case& c : cases) {
    EXPECT_EQ(Box0_PointIn(c.x, c.y, c.z, &b), c.in) << c.x << " " << c.y;
    EXPECT_EQ(Box0_PointInTop2D(c.x, c.z, &b), c.top) << c.x << " " << c.y;
    int ox = 9, oy = 9, oz = 9;
    EXPECT_EQ(Box0_PointOut(c.x, c.y, c.z, &b, ox, oy, oz), c.out);
    EXPECT_EQ(ox, c.ox);
    EXPECT_EQ(oy, c.oy);
    EXPECT_EQ(oz, c.oz);
  }
}

// The box reaches from (0, 0, 0) to (2, 4, 6), so its far corner yields the full sizes. A point
// outside returns 0 and leaves the outputs as they were.
TEST(Box, InerCoordFromTheMinimumCorner) {
  Box0 b;
  b.SinhroToPivot(1, 2, 3);
  b.SetHalfs(1, 2, 3);
  float ox = -7, oy = -7, oz = -7;
  EXPECT_EQ(Box0_GetInerCoord(2, 4, 6, &b, ox, oy, oz), 1);
  EXPECT_FLOAT_EQ(ox, 2);
  EXPECT_FLOAT_EQ(oy, 4);
  EXPECT_FLOAT_EQ(oz, 6);
  ox = oy = oz = -7;
  EXPECT_EQ(Box0_GetInerCoord(2.001f, 4, 6, &b, ox, oy, oz), 0);
  EXPECT_EQ(ox, -7);
  EXPECT_EQ(oy, -7);
  EXPECT_EQ(oz, -7);
}

TEST(Box, VPlusAddsOnOneAxis) {
  const mV3 v(1, 2, 3);
  EXPECT_FLOAT_EQ(VPlusX(v, 1).x, 2);
  EXPECT_FLOAT_EQ(VPlusY(v, -2).y, 0);
  EXPECT_FLOAT_EQ(VPlusZ(v, 0.5f).z, 3.5f);
  EXPECT_FLOAT_EQ(v.y, 2);
}

// Create does not take absolute values, so a negative half puts vmin above the centre: 1 - (-1) =
// 2. CreateFromOtrez raises a half of zero to 0.1, which gives a segment along one axis some
// thickness on the other two.
TEST(Box, AabbCreateAndFromOtrez) {
  cdAABB a;
  a.Create(mV3(1, 1, 1), mV3(-1, 2, 3), mV3(1, 0, 0));
  EXPECT_FLOAT_EQ(a.halfs.x, -1);  // stored as given
  EXPECT_FLOAT_EQ(a.vmin.x, 2);
  EXPECT_FLOAT_EQ(a.vmax.z, 4);

  a.CreateFromOtrez(mV3(10, 0, 0), mV3(0, 0, 0), mV3(1, 1, 1));
  EXPECT_FLOAT_EQ(a.centre.x, 5);
  EXPECT_FLOAT_EQ(a.halfs.x, 5);
  EXPECT_FLOAT_EQ(a.halfs.y, 0.1f);
  EXPECT_FLOAT_EQ(a.halfs.z, 0.1f);
  EXPECT_FLOAT_EQ(a.vmin.x, 0);
  EXPECT_FLOAT_EQ(a.vmin.y, -0.1f);
  EXPECT_FLOAT_EQ(a.vmax.x, 10);
  EXPECT_FLOAT_EQ(a.vmax.z, 0.1f);

  // Nothing raised: the corners stay the segment's own.
  a.CreateFromOtrez(mV3(0, 1, 2), mV3(4, -3, 6), mV3(1, 1, 1));
  EXPECT_FLOAT_EQ(a.vmin.y, -3);
  EXPECT_FLOAT_EQ(a.vmax.z, 6);
  EXPECT_FLOAT_EQ(a.centre.y, -1);
}

// The box reaches from -1 to 1. The larger radius can hit less: at 4.5 a radius of 3.9 hits since
// 4.5 < 1 + 3.9, while 4 misses since 4.5 > 1 + 2.8. The second check repeats each case along -z.
TEST(Box, AabbSferSwitchesRuleAtRadiusFour) {
  cdAABB a;
  a.Create(mV3(0, 0, 0), mV3(1, 1, 1), mV3(1, 1, 1));
  struct Case {
    float d, r;
    int hit;
  } cases[] = {
      {0.5f, 0, 1},     // centre inside: small cube overlaps
      {1.05f, 0, 1},    // cube of 0.1 reaches the face
      {1.2f, 0.1f, 0},  // outside both cubes
      {4.5f, 3.9f, 1},  // r below 4: the cube of r decides
      {4.9f, 3.9f, 0},  // 4.9 + 0.001 > 1 + 3.9
      {4.5f, 4, 0},     // r = 4: the cube of 2.8 must overlap too
      {3.5f, 4, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(a.aabbSfer(mV3(c.d, 0, 0), c.r), c.hit) << c.d << " " << c.r;
    EXPECT_EQ(a.aabbSfer(mV3(0, 0, -c.d), c.r), c.hit) << c.d << " " << c.r;
  }
}

// The segment is its middle, a unit direction and half its length: from x = 3 a half length of 2
// just reaches the face. In the first diagonal case the x and y extents both overlap the box, yet
// the line x + y = 3 passes outside the edge at (1, 1), so comparing extents alone would report a
// wrong hit.
TEST(Box, AabbLineSegmentTouchCounts) {
  cdAABB a;
  a.Create(mV3(0, 0, 0), mV3(1, 1, 1), mV3(1, 1, 1));
  const mV3 dx(1, 0, 0);
  struct Case {
    mV3 mid, dir;
    float hl;
    int hit;
  } cases[] = {
      {mV3(3, 0, 0), dx, 2, 1},          // touches the face x = 1
      {mV3(3, 0, 0), dx, 1.9f, 0},
      {mV3(0, 1, 0), dx, 5, 1},          // along the top face
      {mV3(0, 1.01f, 0), dx, 5, 0},
      {mV3(1.5f, 1.5f, 0), mV3(0.70710678f, -0.70710678f, 0), 2, 0},  // passes the edge
      {mV3(0.9f, 0.9f, 0), mV3(0.70710678f, -0.70710678f, 0), 2, 1},  // cuts the edge
  };
  for (const Case& c : cases) EXPECT_EQ(a.aabbLineSegment(c.mid, c.dir, c.hl), c.hit) << c.mid.x << " " << c.hl;
}
