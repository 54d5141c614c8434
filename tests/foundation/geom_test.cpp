/*
 * Checks the collision and vector helpers at the values where their answers flip: touching faces,
 * distances equal to the radius, segment ends, triangle edges and vectors of length zero. The
 * expected results fix which side of each limit counts as a hit, so turning a strict comparison
 * into an inclusive one shows up here. Many tests walk a table of inputs and answers, and a new
 * limit can be added as a row. The tests need no set order; the one global they read,
 * Distan1_LastRes, is set by a call just before.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/geom.h"

namespace {

// h is half an edge, so two boxes with h = 1 touch when their centres are 2 apart.
Box0 BoxAt(float x, float y, float z, float h) {
  Box0 b;
  b.SinhroToPivot(x, y, z);
  b.SetHalfs(h, h, h);
  return b;
}

void ExpectVec(const mV3& v, float x, float y, float z, float tol = 1e-5f) {
  EXPECT_NEAR(v.x, x, tol);
  EXPECT_NEAR(v.y, y, tol);
  EXPECT_NEAR(v.z, z, tol);
}

}  // namespace

TEST(Geom, BoxAndCubeOverlapBounds) {
  const Box0 a = BoxAt(0, 0, 0, 1);
  struct Case {
    Box0 b;
    // Added to the distance, so a larger eps makes a hit harder: at 1.5 on each axis, 1.5 + 0.1
    // stays within 2, but 1.5 + 0.6 = 2.1 misses.
    float eps;
    int hit;
  } cases[] = {
      {BoxAt(2, 0, 0, 1), 0, 1},  // 2 + 0 <= 2
      {BoxAt(2, 0, 0, 1), 0.001f, 0},
      {BoxAt(0, 0, -2, 1), 0, 1},
      {BoxAt(0, -2.01f, 0, 1), 0, 0},
      {BoxAt(1.5f, 1.5f, 1.5f, 1), 0.1f, 1},
      {BoxAt(1.5f, 1.5f, 1.5f, 1), 0.6f, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gt3D::Box0_PereBox0(&a, &c.b, c.eps), c.hit);
    // The same pair swapped: the answer must not depend on the order of the boxes.
    EXPECT_EQ(gt3D::Box0_PereBox0(&c.b, &a, c.eps), c.hit);
  }
  // A point on the face: the 0.001 goes onto the distance.
  EXPECT_EQ(gt3D::Kub_PereBox0(mV3(1, 0, 0), 0, &a), 0);
  // 1 + 0.001 is past the box's half size of 1, but within 1 + 0.01.
  EXPECT_EQ(gt3D::Kub_PereBox0(mV3(1, 0, 0), 0.01f, &a), 1);
  EXPECT_EQ(gt3D::Kub_PereBox0(mV3(0, 0, -1.5f), 0.6f, &a), 1);
  EXPECT_EQ(gt3D::Kub_PereBox0(mV3(0, 1.6f, 0), 0.6f, &a), 0);

  EXPECT_EQ(gt3D::Kubs_XZ_Pere(0, 0, 1, 1, 1), 1);
  EXPECT_EQ(gt3D::Kubs_XZ_Pere(0, 0, 1.001f, 0, 1), 0);
  // Each axis is tested by itself with the limit included, so this pair hits although its centres
  // are about 1.73 apart.
  EXPECT_EQ(gt3D::Kubs_3D_Pere(mV3(0, 0, 0), mV3(1, -1, 1), 1), 1);
  EXPECT_EQ(gt3D::Kubs_3D_Pere(mV3(0, 0, 0), mV3(1, -1.01f, 1), 1), 0);
}

TEST(Geom, SpheresAndColumns) {
  // The diagonal rows tell sphere from cube: 1.5 on two axes is a distance of 2.12, over the
  // radius sum of 2, while 1.4 gives 1.98 and hits.
  struct Case {
    mV3 a, b;
    float ra, rb;
    int hit;
  } cases[] = {
      {mV3(0, 0, 0), mV3(2, 0, 0), 1, 1, 0},  // distance test is strict
      {mV3(0, 0, 0), mV3(1.999f, 0, 0), 1, 1, 1},
      {mV3(0, 0, 0), mV3(1.5f, 1.5f, 0), 1, 1, 0},  // inside the cube, not the sphere
      {mV3(0, 0, 0), mV3(1.4f, 1.4f, 0), 1, 1, 1},
      {mV3(0, 0, 0), mV3(0, 0, 2.5f), 1, 1, 0},     // fails the cube
  };
  for (const Case& c : cases) EXPECT_EQ(gt3D::SferCollisionV(c.a, c.b, c.ra, c.rb), c.hit);

  // Column at the origin, radius 1, height 2: with the flag only XZ matters.
  const mV3 base(0, 0, 0);
  EXPECT_EQ(gt3D::SferStolbV(mV3(1.5f, 100, 0), base, 1, 1, 2, 1), 1);
  EXPECT_EQ(gt3D::SferStolbV(mV3(2.1f, 0, 0), base, 1, 1, 2, 1), 0);
  // The reach becomes 0.4 + 0.02 = 0.42, so 0.5 misses and 0.41 hits.
  EXPECT_EQ(gt3D::SferStolbV(mV3(0.5f, 0, 0), base, 0.4f, 0, 2, 1), 0);  // radius raised to 0.02
  EXPECT_EQ(gt3D::SferStolbV(mV3(0.41f, 0, 0), base, 0.4f, 0, 2, 1), 1);
  // Without the flag the height is bounded.
  EXPECT_EQ(gt3D::SferStolbV(mV3(1.5f, 100, 0), base, 1, 1, 2, 0), 0);
  EXPECT_EQ(gt3D::SferStolbV(mV3(1.5f, 1, 0), base, 1, 1, 2, 0), 1);
  // The centre is above the column's top at 2, but within the sphere's radius of it: 2.9 is less
  // than 2 + 1.
  EXPECT_EQ(gt3D::SferStolbV(mV3(0, 2.9f, 0), base, 1, 1, 2, 0), 1);

  mV3 a(1, 2, 3), b(4, 6, 3);
  EXPECT_FLOAT_EQ(gt3D::Distan1V(a, b), 5);
  EXPECT_FLOAT_EQ(Distan1_LastRes, 5);
  // The distance is also left in Distan1_LastRes, and each call overwrites it, here 5 with 0.
  gt3D::Distan1V(a, a);
  EXPECT_EQ(Distan1_LastRes, 0);
  EXPECT_FLOAT_EQ(gt3D::Distance(a, b), 5);
}

TEST(Geom, ClassifySphereBounds) {
  const mV3 n(0, 1, 0), p(0, 2, 0);
  struct Case {
    float y;
    // 2 is in front of the plane, 0 behind it and 1 across it. With the plane at y = 2 and radius
    // 1, a sphere that just touches, at y = 3 or y = 1, already counts as fully on its side.
    int res;
  } cases[] = {{3, 2}, {1, 0}, {2.5f, 1}, {1.5f, 1}, {10, 2}, {-10, 0}};
  for (const Case& c : cases) {
    float dist = 99;
    EXPECT_EQ(gt3D::ClassifySphere(mV3(5, c.y, 5), n, p, 1, dist), c.res) << c.y;
    EXPECT_FLOAT_EQ(dist, c.y - 2);
  }
}

TEST(Geom, SegmentThroughTriangle) {
  const mV3 a(0, 0, 0), b(1, 0, 0), c(0, 0, 1);
  struct Case {
    const char* what;
    mV3 p1, p2;
    int hit;
    // Read only for hits, so the rows that miss leave it out.
    mV3 at;
  } cases[] = {
      {"through the inside", mV3(0.2f, 1, 0.2f), mV3(0.2f, -1, 0.2f), 1, mV3(0.2f, 0, 0.2f)},
      {"from below (two-sided)", mV3(0.2f, -1, 0.3f), mV3(0.2f, 1, 0.3f), 1, mV3(0.2f, 0, 0.3f)},
      {"ends on the plane (t = 1)", mV3(0.2f, 1, 0.2f), mV3(0.2f, 0, 0.2f), 0},
      {"starts on the plane (t = 0)", mV3(0.2f, 0, 0.2f), mV3(0.2f, 1, 0.2f), 0},
      {"edge b-c (u + v = 1)", mV3(0.5f, 1, 0.5f), mV3(0.5f, -1, 0.5f), 1, mV3(0.5f, 0, 0.5f)},
      {"edge a-c (u = 0)", mV3(0, 1, 0.5f), mV3(0, -1, 0.5f), 0},
      {"edge a-b (v = 0)", mV3(0.5f, 1, 0), mV3(0.5f, -1, 0), 0},
      {"outside past b-c", mV3(0.6f, 1, 0.6f), mV3(0.6f, -1, 0.6f), 0},
      {"parallel to the plane", mV3(-1, 0.5f, 0.2f), mV3(2, 0.5f, 0.2f), 0},
      {"too short", mV3(0.2f, 1, 0.2f), mV3(0.2f, 0.5f, 0.2f), 0},
  };
  for (const Case& k : cases) {
    // The odd start value shows that a miss leaves the output point untouched.
    mV3 out(-7, -7, -7);
    EXPECT_EQ(gt3D::_TriugLinePere_V(a, b, c, k.p1, k.p2, &out), k.hit) << k.what;
    if (k.hit) ExpectVec(out, k.at.x, k.at.y, k.at.z);
    else ExpectVec(out, -7, -7, -7);
  }
  // A degenerate triangle never hits.
  mV3 out;
  // The three corners lie on one line, so the triangle has no area and no normal.
  EXPECT_EQ(gt3D::_TriugLinePere_V(a, b, mV3(2, 0, 0), mV3(0.5f, 1, 0), mV3(0.5f, -1, 0), &out), 0);
}

TEST(Geom, AnglesAndInsideTriangle) {
  // A zero vector has no direction; the answer is 0 rather than NaN.
  EXPECT_EQ(gt3D::AngleMej2V(mV3(1, 0, 0), mV3(0, 0, 0)), 0);
  EXPECT_FLOAT_EQ(gt3D::AngleMej2V(mV3(1, 0, 0), mV3(-1, 0, 0)), 3.14159265f);
  EXPECT_FLOAT_EQ(gt3D::AngleMej2V(mV3(0, 2, 0), mV3(3, 0, 0)), 1.57079633f);
  // Anti-parallel pairs whose quotient rounds past -1 still give pi.
  for (float k : {0.1f, 0.3f, 0.7f, 1.3f, 3.7f, 11.1f}) {
    const mV3 v(0.1f * k, 0.7f, -0.3f * k);
    // The tolerance is wide because near 0 and pi a tiny error in the cosine grows: 1e-7 there
    // shifts the angle by about 4.5e-4.
    EXPECT_NEAR(gt3D::AngleMej2V(v, v * -3.3f), 3.14159265f, 1e-3) << k;
    EXPECT_NEAR(gt3D::AngleMej2V(v, v * 2.9f), 0, 1e-3) << k;
  }

  const mV3 a(0, 0, 0), b(3, 0, 0), c(0, 0, 3);
  struct Case {
    // Edges count as inside but a corner does not, so a caller cannot rely on this test for a
    // point exactly on a vertex.
    mV3 p;
    int in;
  } cases[] = {
      {mV3(1, 0, 1), 1},          // centroid
      {mV3(1.5f, 0, 0), 1},       // on an edge
      {mV3(1.5f, 0, 1.5f), 1},    // on the long edge
      {mV3(0, 0, 0), 0},          // on a vertex
      {mV3(5, 0, 5), 0},          // well outside
      {mV3(-0.2f, 0, 1), 0},
      {mV3(1, 0.01f, 1), 1},      // a little off the plane
      {mV3(1, 2, 1), 0},          // far off the plane
  };
  for (const Case& k : cases) EXPECT_EQ(gt3D::InsideTriug(k.p, a, b, c), k.in) << k.p.x << " " << k.p.z;
}

TEST(Geom, SphereAgainstTriangle) {
  const mV3 a(-10, 0, -10), b(10, 0, -10), c(-10, 0, 10);
  EXPECT_EQ(gt3D::_TriugSferPere(a, b, c, mV3(-5, 0.5f, -5), 1), 1);
  // A distance equal to the radius is a miss; the next call shows that both sides of the plane
  // count.
  EXPECT_EQ(gt3D::_TriugSferPere(a, b, c, mV3(-5, 1, -5), 1), 0);
  EXPECT_EQ(gt3D::_TriugSferPere(a, b, c, mV3(-5, -0.5f, -5), 1), 1);
  // Projection outside, but the sphere reaches the edge b-c.
  EXPECT_EQ(gt3D::_TriugSferPere(a, b, c, mV3(0.5f, 0.3f, 0.5f), 1), 1);
  // In the plane this centre is 6 / sqrt(2) = 4.24 from the edge b-c, far beyond the radius. The
  // one above is 0.71 away there, or 0.77 with its height.
  EXPECT_EQ(gt3D::_TriugSferPere(a, b, c, mV3(3, 0.3f, 3), 1), 0);

  // The centre is 0.5 straight above the edge a-b.
  EXPECT_EQ(gt3D::SphereTriugEdges(mV3(0, 0.5f, -10), 0.6f, a, b, c), 1);
  EXPECT_EQ(gt3D::SphereTriugEdges(mV3(0, 0.5f, -10), 0.5f, a, b, c), 0);  // strict
  // NormalTriug winds the other way from Triangle_Normal.
  ExpectVec(gt3D::NormalTriug(a, b, c), 0, 1, 0);
}

TEST(Geom, GuardsOfZeroVectors) {
  const mV3 z = gt3D::Normalize(mV3(0, 0, 0));
  // Dividing by a length of zero would give NaN, which then spreads through later sums.
  EXPECT_FALSE(std::isnan(z.x) || std::isnan(z.y) || std::isnan(z.z));
  ExpectVec(z, 0, 0, 0);
  ExpectVec(gt3D::Normalize(mV3(0, 0, -4)), 0, 0, -1);
  // Zero-length edge: the nearest point is its start.
  ExpectVec(gt3D::ClosestPointOnLine(mV3(1, 1, 1), mV3(1, 1, 1), mV3(5, 5, 5)), 1, 1, 1);
  ExpectVec(gt3D::ClosestPointOnLine(mV3(0, 0, 0), mV3(4, 0, 0), mV3(2, 3, 0)), 2, 0, 0);
  // The foot of the perpendicular would be at x = 9, past the end, so the answer is held at the
  // end point, 4.
  ExpectVec(gt3D::ClosestPointOnLine(mV3(0, 0, 0), mV3(4, 0, 0), mV3(9, 3, 0)), 4, 0, 0);
  ExpectVec(gt3D::ClosestPointOnLine(mV3(0, 0, 0), mV3(4, 0, 0), mV3(-1, 3, 0)), 0, 0, 0);
  // The result is an offset from the centre, stretched to the given length: (3, 0, 4) has length 5
  // and doubles to 10. A point on the centre gives zero.
  ExpectVec(gt3D::VecFromCentr(mV3(3, 0, 4), mV3(0, 0, 0), 10), 6, 0, 8);
  ExpectVec(gt3D::VecFromCentr(mV3(3, 0, 4), mV3(3, 0, 4), 10), 0, 0, 0);
  // The negated dot product, -(1 * 2), which is the constant term of the plane equation.
  EXPECT_FLOAT_EQ(gt3D::PlaneDistance(mV3(0, 1, 0), mV3(7, 2, 7)), -2);
  EXPECT_FLOAT_EQ(gt3D::Absolute(-3), 3);
  ExpectVec(gt3D::Cross(mV3(1, 0, 0), mV3(0, 1, 0)), 0, 0, 1);
}
