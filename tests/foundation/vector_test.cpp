/*
 * Checks the vector and matrix library on small inputs whose results can be worked out by hand.
 * Scalar and vector results are compared one component at a time, while most four-by-four matrix
 * results go through ExpectMat, which sets a builder against the product it stands for or an
 * inverse against the identity. The tests share constants and helpers but no changing state, so
 * their order does not matter. Zero vectors, NaN, reversed limits and a singular matrix have their
 * expected results fixed here too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/vector.h"

namespace {

const float kPi = 3.14159265f;
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// A tolerance of 0 demands equal elements, and a NaN in either matrix fails at every tolerance.
void ExpectMat(const mat4& a, const mat4& b, float tol = 1e-5f) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(a.m[i], b.m[i], tol) << "element " << i;
}

// Takes the elements row by row, so d, h, l and p form the last column.
mat4 Rows(float a, float b, float c, float d, float e, float f, float g, float h, float i,
          float j, float k, float l, float m, float n, float o, float p) {
  return mat4(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p);
}

}  // namespace

TEST(Vector, ScalarForms) {
  const vec2 a(1, 2);
  const vec2 d = 5 - a;  // mended: s - a is s minus each component
  EXPECT_FLOAT_EQ(d.x, 4);
  EXPECT_FLOAT_EQ(d.y, 3);
  const vec2 e = a - 5;
  EXPECT_FLOAT_EQ(e.x, -4);
  EXPECT_FLOAT_EQ(e.y, -3);
  const vec2 q = 5 / a;
  EXPECT_FLOAT_EQ(q.x, 5);
  EXPECT_FLOAT_EQ(q.y, 2.5f);
  const vec4 s = 2 * vec4(1, 2, 3, 4) + 1;
  EXPECT_FLOAT_EQ(s.w, 9);
  vec3 v(1, 2, 3);
  v += vec3(1, 1, 1);
  v *= 2;
  v -= 1;
  // Componentwise steps: (1,2,3) becomes (2,3,4), (4,6,8), (3,5,7), and then (3,1,1).
  v /= vec3(1, 5, 7);
  EXPECT_FLOAT_EQ(v.x, 3);
  EXPECT_FLOAT_EQ(v.y, 1);
  EXPECT_FLOAT_EQ(v.z, 1);
  const vec3 n = -(3 - vec3(1, 1, 1));
  EXPECT_FLOAT_EQ(n.z, -2);
}

TEST(Vector, NormalisationsNeverNaNFromZero) {
  const vec3 z = normalize(vec3(0, 0, 0));
  // NaN compares unequal to everything, so these exact checks also catch a division by zero
  // length.
  EXPECT_EQ(z.x, 0);
  EXPECT_EQ(z.y, 0);
  EXPECT_EQ(z.z, 0);
  const vec4 f = fastNormalize(vec4(0, 0, 0, 0));
  EXPECT_EQ(f.x, 0);
  EXPECT_EQ(f.w, 0);
  const vec2 u = normalize(vec2(3, 4));
  EXPECT_FLOAT_EQ(u.x, 0.6f);
  EXPECT_FLOAT_EQ(length(vec3(2, 3, 6)), 7);
  const vec3 g = fastNormalize(vec3(0, 5, 0));
  // The fast form is only held to 0.002, unlike normalize above.
  EXPECT_NEAR(g.y, 1, 0.002);
  // The result is a fraction of the segment, not a distance: dot((1,9,9), (4,0,0)) / 16 = 0.25. A
  // segment of zero length gives 0.
  EXPECT_FLOAT_EQ(lineProjection(vec3(0, 0, 0), vec3(4, 0, 0), vec3(1, 9, 9)), 0.25f);
  EXPECT_EQ(lineProjection(vec3(1, 1, 1), vec3(1, 1, 1), vec3(1, 9, 9)), 0);
  // A short line is still a line.
  EXPECT_FLOAT_EQ(lineProjection(vec3(0, 0, 0), vec3(0.001f, 0, 0), vec3(0.0005f, 1, 0)), 0.5f);
}

TEST(Vector, InterpolationAndClamps) {
  EXPECT_FLOAT_EQ(lerp(2, 6, 0), 2);
  EXPECT_FLOAT_EQ(lerp(2, 6, 1), 6);
  EXPECT_FLOAT_EQ(lerp(vec3(0, 0, 0), vec3(2, 4, 6), 0.5f).z, 3);
  // The curve runs between the two middle values, 2 at t = 0 and 5 at t = 1; the outer two only
  // shape it.
  EXPECT_FLOAT_EQ(cerp(7, 2, 5, -3, 0), 2);
  EXPECT_FLOAT_EQ(cerp(7, 2, 5, -3, 1), 5);
  EXPECT_FLOAT_EQ(cerp(vec2(0, 7), vec2(1, 2), vec2(2, 5), vec2(3, -3), 1).y, 5);
  EXPECT_FLOAT_EQ(cerp(0, 1, 2, 3, 0.5f), 1.5f);  // a straight line stays straight
  EXPECT_FLOAT_EQ(sCurve(0), 0);
  EXPECT_FLOAT_EQ(sCurve(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(sCurve(1), 1);

  EXPECT_FLOAT_EQ(clamp(5, 0, 1), 1);
  EXPECT_FLOAT_EQ(clamp(-5, 0, 1), 0);
  EXPECT_FLOAT_EQ(clamp(0.5f, 2, 1), 1);  // lo > hi gives hi
  EXPECT_FLOAT_EQ(clamp(kNaN, 0, 1), 0);  // NaN gives lo
  const vec3 c = clamp(vec3(-1, 0.5f, 9), vec3(0, 0, 0), vec3(1, 1, 2));
  EXPECT_FLOAT_EQ(c.x, 0);
  EXPECT_FLOAT_EQ(c.y, 0.5f);
  EXPECT_FLOAT_EQ(c.z, 2);

  EXPECT_EQ(sign(0.0f), 0);
  EXPECT_EQ(sign(-0.0f), 0);
  EXPECT_EQ(sign(kNaN), 0);
  EXPECT_EQ(sign(-3.0f), -1);
  EXPECT_EQ(sign(vec4(2, -2, 0, kNaN)).y, -1);

  // v - 2 * dot(v, n) * n with dot = -1 turns (1,-1,0) into (1,1,0).
  const vec3 r = reflect(vec3(1, -1, 0), vec3(0, 1, 0));
  EXPECT_FLOAT_EQ(r.y, 1);
  EXPECT_FLOAT_EQ(cross(vec3(1, 0, 0), vec3(0, 1, 0)).z, 1);
}

TEST(Vector, ColourBitPatterns) {
  // Red sits in the lowest byte of rgba and in the third byte of bgra, with alpha on top in both.
  // Channels are scaled by 255 and cut, not rounded: 0.5 gives 127.5, stored as 0x7F.
  struct Case {
    vec4 c;
    unsigned rgba, bgra;
  } cases[] = {
      {vec4(1, 1, 1, 1), 0xFFFFFFFFu, 0xFFFFFFFFu},
      {vec4(0.5f, 0, 0, 1), 0xFF00007Fu, 0xFF7F0000u},
      {vec4(0, 0, 0, 0), 0, 0},
      {vec4(0.2f, 0.4f, 0.6f, 0.8f), 0xCC996633u, 0xCC336699u},
      {vec4(2, 0, 0, 0), 0x000001FEu, 0x01FE0000u},  // 510 spills into the next byte
  };
  for (const Case& k : cases) {
    EXPECT_EQ(toRGBA(k.c), k.rgba) << std::hex << toRGBA(k.c);
    EXPECT_EQ(toBGRA(k.c), k.bgra) << std::hex << toBGRA(k.c);
  }
}

TEST(Vector, MatrixProductsAndBuilders) {
  const mat2 a(1, 2, 3, 4), b(0, 1, 1, 0);
  const mat2 p = a * b;
  EXPECT_FLOAT_EQ(p.m[0], 2);
  EXPECT_FLOAT_EQ(p.m[1], 1);
  EXPECT_FLOAT_EQ(transpose(a).m[1], 3);
  EXPECT_FLOAT_EQ((a * vec2(1, 1)).y, 7);
  EXPECT_FLOAT_EQ((-(a + a - a) * 2.0f).m[3], -8);
  const mat3 i3 = identity3();
  EXPECT_FLOAT_EQ((i3 * vec3(4, 5, 6)).z, 6);

  const float x = 0.3f, y = -1.1f, z = 2.2f;
  ExpectMat(rotateXY(x, y), rotateX(x) * rotateY(y));
  ExpectMat(rotateZXY(x, y, z), rotateZ(z) * rotateX(x) * rotateY(y));
  ExpectMat(cubemapMatrix(9), cubemapMatrix(5), 0);
  ExpectMat(cubemapMatrix(4), identity4(), 0);

  // Translation in the last column; B acts first in A * B * v.
  const vec4 t = rotateZ(kPi / 2) * translate(vec3(1, 0, 0)) * vec4(0, 0, 0, 1);
  // The origin moves to (1,0,0) first, and the quarter turn then carries it to (0,1,0).
  EXPECT_NEAR(t.x, 0, 1e-6);
  EXPECT_NEAR(t.y, 1, 1e-6);
  mat4 m = rotateZXY(x, y, z);
  m.m[3] = 5;
  const mat4 expect = m * translate(vec3(1, 2, 3));
  // The in-place form must equal multiplying on the right; the 5 put in m[3] shows that an
  // existing translation is kept and added to.
  m.translate(vec3(1, 2, 3));
  ExpectMat(m, expect);

  const mat4 pr = projectionMatrixX(kPi / 2, 0.5f, 1, 3);
  EXPECT_NEAR(pr.m[0], 1, 1e-6);
  EXPECT_NEAR(pr.m[5], 2, 1e-5);
  // With near 1 and far 3 these are (3+1)/(3-1) = 2 and -2*3*1/(3-1) = -3. As w equals z, depth
  // runs from -1 at the near plane to 1 at the far one.
  EXPECT_FLOAT_EQ(pr.m[10], 2);
  EXPECT_FLOAT_EQ(pr.m[11], -3);
  EXPECT_FLOAT_EQ(pr.m[14], 1);
}

TEST(Vector, InverseWithRowExchanges) {
  // Several of these have a zero or nearly zero pivot on the diagonal, so elimination without row
  // exchanges would divide by it.
  const mat4 cases[] = {
      rotateZ(kPi / 2),
      rotateX(kPi / 2) * translate(vec3(1, -2, 3)),
      Rows(1, 0, 0, 0, 2, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1),  // zero pivot in column 1
      Rows(0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0),  // anti-diagonal
      Rows(0, 2, 0, 0, 0, 0, 3, 0, 4, 0, 0, 0, 0, 0, 0, 5),
      cubemapMatrix(2) * rotateZXY(0.4f, 1.2f, -0.7f),
      projectionMatrixX(1.2f, 0.75f, 0.5f, 100),
  };
  for (const mat4& a : cases) {
    ExpectMat((!a) * a, identity4(), 1e-4f);
    ExpectMat(a * (!a), identity4(), 1e-4f);
  }
  ExpectMat(!rotateZ(kPi / 2), rotateZ(-kPi / 2), 1e-6f);

  // The second row is all zeros, so no inverse exists. The operator has to show that through at
  // least one infinite or NaN element.
  const mat4 zeroRow = Rows(1, 2, 3, 4, 0, 0, 0, 0, 5, 6, 7, 9, 1, 0, 0, 1);
  const mat4 inv = !zeroRow;
  bool nonFinite = false;
  for (float e : inv.m) nonFinite = nonFinite || !std::isfinite(e);
  EXPECT_TRUE(nonFinite);
}
