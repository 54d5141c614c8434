/*
 * Checks the vector and matrix types used by the box code: guarded normalising and division,
 * operators, reading a GL matrix and the random offset. The guards matter most, since a vector or
 * divisor near zero must come back usable and never as NaN. Matrix cases use numbers that reveal a
 * transposed element or a flipped sign.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/helpers.h"
#include "foundation/vec3.h"

namespace {

void ExpectVec(const mV3& v, float x, float y, float z, float tol = 1e-6f) {
  EXPECT_NEAR(v.x, x, tol);
  EXPECT_NEAR(v.y, y, tol);
  EXPECT_NEAR(v.z, z, tol);
}

}  // namespace

TEST(Vec3, NormGuardsShortVectors) {
  // A vector shorter than about 0.00001 is left as it is. The third row has length 0.000007,
  // although both its parts are smaller still.
  struct Case {
    mV3 in, out;
  } cases[] = {
      {mV3(0, 0, 0), mV3(0, 0, 0)},
      {mV3(0.000009f, 0, 0), mV3(0.000009f, 0, 0)},
      {mV3(0, -0.000005f, 0.000005f), mV3(0, -0.000005f, 0.000005f)},
      {mV3(3, 0, 4), mV3(0.6f, 0, 0.8f)},
      {mV3(0, -2, 0), mV3(0, -1, 0)},
  };
  for (const Case& c : cases) {
    mV3 v = c.in;
    v.norm();
    EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z));
    ExpectVec(v, c.out.x, c.out.y, c.out.z);
  }
}

TEST(Vec3, DivisionGuardsSmallDivisors) {
  const mV3 v(2, 4, 6);
  // Divisors near zero of either sign act as 1, so the vector comes back unchanged; -4 divides
  // normally.
  struct Case {
    float d;
    mV3 out;
  } cases[] = {
      {2, mV3(1, 2, 3)}, {0, mV3(2, 4, 6)}, {0.000001f, mV3(2, 4, 6)},
      {-0.000009f, mV3(2, 4, 6)}, {-4, mV3(-0.5f, -1, -1.5f)},
  };
  for (const Case& c : cases) ExpectVec(v / c.d, c.out.x, c.out.y, c.out.z);
}

TEST(Vec3, ArithmeticAndIndexing) {
  ExpectVec(mV3(1, 0, 0) ^ mV3(0, 1, 0), 0, 0, 1);
  // | is the dot product, 4 - 10 + 18 = 12, and ^ above is the cross product.
  EXPECT_FLOAT_EQ(mV3(1, 2, 3) | mV3(4, -5, 6), 12);
  ExpectVec(-mV3(1, -2, 0), -1, 2, 0);
  mV3 v(1, 2, 3);
  v += mV3(1, 1, 1);
  v *= 2.0f;
  ExpectVec(v, 4, 6, 8);
  v[1] = 7;
  EXPECT_EQ(v[0], 4);
  EXPECT_EQ(v.y, 7);
  EXPECT_EQ(v[2], 8);
}

TEST(Vec3, MatrixDefaultIsZeroUntilIdentity) {
  mMatrix3 m;
  ExpectVec(m * mV3(3, -2, 5), 0, 0, 0);
  m.Identity();
  ExpectVec(m * mV3(3, -2, 5), 3, -2, 5);
  mMatrix3 copy(m);
  ExpectVec(copy[1], 0, 1, 0);
}

TEST(Vec3, CreateFromOGLOfYawNinety) {
  // glRotatef(90, 0, 1, 0) as GL_MODELVIEW_MATRIX reads back (column-major).
  const float gl[16] = {0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 7, 8, 9, 1};
  mMatrix3 m;
  mM3_Extra::CreateFromOGL(&m, gl);
  ExpectVec(m[0], 0, 0, -1);
  ExpectVec(m[2], 1, 0, 0);
  ExpectVec(m * mV3(1, 0, 0), 0, 0, 1);
  ExpectVec(m.AlterMult(mV3(1, 0, 0)), 0, 0, -1);
  // For a yaw alone AlterMult undoes operator*.
  ExpectVec(m.AlterMult(m * mV3(0.3f, -2, 5)), 0.3f, -2, 5);
}

TEST(Vec3, AlterMultFlipsOnlyTwoElements) {
  mMatrix3 m;
  m.row[0].set(1, 2, 3);
  m.row[1].set(4, 5, 6);
  m.row[2].set(7, 8, 9);
  // The signs of elements [0][2] and [2][0], here 3 and 7, are the two that flip.
  ExpectVec(m.AlterMult(mV3(1, 1, 1)), 1 + 2 - 3, 4 + 5 + 6, -7 + 8 + 9);
}

TEST(Vec3, Mx16StartsAsIdentity) {
  type_Mx16 t;
  // Every fifth element lies on the diagonal of a 4 by 4 matrix.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(t.m[i], (i % 5 == 0) ? 1.0f : 0.0f) << i;
}

TEST(Vec3, VRand3DrawsZThenYThenX) {
  Rand2Seed(1234);
  // Declarators run left to right, so the draws are z, y, x, as in VRand3; another order would
  // pair them with the wrong axes.
  const float dz = Rand2F(-1, 1, 4), dy = Rand2F(-1, 1, 4), dx = Rand2F(-1, 1, 4);
  Rand2Seed(1234);
  ExpectVec(VRand3(mV3(10, 20, 30), -1, 1, 4), 10 + dx, 20 + dy, 30 + dz);
}
