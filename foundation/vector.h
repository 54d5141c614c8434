// Small float vector and matrix types vec2..vec4, mat2..mat4 with their helpers.
// Matrices are stored row by row; vectors are columns (M * v).
#pragma once
#include <cmath>

#include "foundation/helpers.h"

// Provides inline arithmetic for vectors and matrices: component-wise operators, dot products,
// interpolation, clamping and transforms. Each vector type writes its basic operators and dot by
// hand first; a macro then builds the compound assignments, length, normalize, lerp and cerp out
// of them, so it has to be expanded after those definitions. A second macro gives the matrices
// their sums, products, transpose and identity by looping over the flat array m. Results come back
// as new values, apart from the compound assignments and the mat4 member translate, which change
// their operand. Indexes and the divisors of the division operators are used as given, without a
// range or zero check.
struct vec2 {
  float x, y;
  vec2(float ax, float ay) : x(ax), y(ay) {}
  // Nothing checks the index: 0 gives x and any other value, -1 or 7 included, gives y. The
  // returned reference lets v[1] = 3 write straight into y.
  float& operator[](int i) { return i == 0 ? x : y; }
  float operator[](int i) const { return i == 0 ? x : y; }
};

struct vec3 {
  float x, y, z;
  // Defaulted, so a plain local vec3 holds indeterminate floats until each component is written,
  // while vec3() or vec3{} gives zeros.
  vec3() = default;
  vec3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
};

struct vec4 {
  float x, y, z, w;
  vec4(float ax, float ay, float az, float aw) : x(ax), y(ay), z(az), w(aw) {}
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
};

// Component-wise operators, the same for the three vector types.
#define ZOR_VEC_OPS(V)                                                          \
  inline V& operator+=(V& a, float s) { return a = a + s; }                     \
  inline V& operator-=(V& a, float s) { return a = a - s; }                     \
  inline V& operator*=(V& a, float s) { return a = a * s; }                     \
  inline V& operator/=(V& a, float s) { return a = a / s; }                     \
  inline V& operator+=(V& a, const V& b) { return a = a + b; }                  \
  inline V& operator-=(V& a, const V& b) { return a = a - b; }                  \
  inline V& operator*=(V& a, const V& b) { return a = a * b; }                  \
  inline V& operator/=(V& a, const V& b) { return a = a / b; }                  \
  inline V operator+(float s, const V& a) { return a + s; }                     \
  inline V operator*(float s, const V& a) { return a * s; }                     \
  inline float length(const V& a) { return sqrtf(dot(a, a)); }                  \
  /* Scales to unit length; a vector shorter than 0.00001 stays as it is. */   \
  inline V normalize(const V& a) {                                              \
    const float len = sqrtf(dot(a, a));                                         \
    if (!(len >= 0.00001f)) return a;                                           \
    return a * (1.0f / len);                                                    \
  }                                                                             \
  inline V fastNormalize(const V& a) { return a * rsqrtf(dot(a, a)); }          \
  inline V lerp(const V& a, const V& b, float t) { return a * (1 - t) + b * t; } \
  inline V cerp(const V& p0, const V& p1, const V& p2, const V& p3, float t) {  \
    const V p = (p3 - p2) - (p0 - p1);                                          \
    const V q = (p0 - p1) - p;                                                  \
    const V r = p2 - p0;                                                        \
    return ((p * t + q) * t + r) * t + p1;                                      \
  }

inline vec2 operator+(const vec2& a, const vec2& b) { return vec2(a.x + b.x, a.y + b.y); }
inline vec2 operator-(const vec2& a, const vec2& b) { return vec2(a.x - b.x, a.y - b.y); }
inline vec2 operator*(const vec2& a, const vec2& b) { return vec2(a.x * b.x, a.y * b.y); }
// Divides with no zero check; under IEEE floats a zero divisor gives an infinity, or NaN for 0 /
// 0.
inline vec2 operator/(const vec2& a, const vec2& b) { return vec2(a.x / b.x, a.y / b.y); }
inline vec2 operator+(const vec2& a, float s) { return vec2(a.x + s, a.y + s); }
inline vec2 operator-(const vec2& a, float s) { return vec2(a.x - s, a.y - s); }
// Subtraction doesn't commute, so the scalar-first form is written out here; the macro can build s
// + a and s * a by swapping the operands.
inline vec2 operator-(float s, const vec2& a) { return vec2(s - a.x, s - a.y); }
inline vec2 operator*(const vec2& a, float s) { return vec2(a.x * s, a.y * s); }
inline vec2 operator/(const vec2& a, float s) { return vec2(a.x / s, a.y / s); }
inline vec2 operator/(float s, const vec2& a) { return vec2(s / a.x, s / a.y); }
inline vec2 operator-(const vec2& a) { return vec2(-a.x, -a.y); }
inline float dot(const vec2& a, const vec2& b) { return a.x * b.x + a.y * b.y; }
// The generated fastNormalize multiplies by rsqrtf(dot(a, a)) without the short-length test that
// normalize has, so vectors that may be zero belong in normalize. The negated test in normalize
// also sends a NaN length down the early return.
ZOR_VEC_OPS(vec2)

inline vec3 operator+(const vec3& a, const vec3& b) { return vec3(a.x + b.x, a.y + b.y, a.z + b.z); }
inline vec3 operator-(const vec3& a, const vec3& b) { return vec3(a.x - b.x, a.y - b.y, a.z - b.z); }
inline vec3 operator*(const vec3& a, const vec3& b) { return vec3(a.x * b.x, a.y * b.y, a.z * b.z); }
inline vec3 operator/(const vec3& a, const vec3& b) { return vec3(a.x / b.x, a.y / b.y, a.z / b.z); }
inline vec3 operator+(const vec3& a, float s) { return vec3(a.x + s, a.y + s, a.z + s); }
inline vec3 operator-(const vec3& a, float s) { return vec3(a.x - s, a.y - s, a.z - s); }
inline vec3 operator-(float s, const vec3& a) { return vec3(s - a.x, s - a.y, s - a.z); }
inline vec3 operator*(const vec3& a, float s) { return vec3(a.x * s, a.y * s, a.z * s); }
inline vec3 operator/(const vec3& a, float s) { return vec3(a.x / s, a.y / s, a.z / s); }
inline vec3 operator/(float s, const vec3& a) { return vec3(s / a.x, s / a.y, s / a.z); }
inline vec3 operator-(const vec3& a) { return vec3(-a.x, -a.y, -a.z); }
inline float dot(const vec3& a, const vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// In the generated cerp, t = 0 returns p1 and t = 1 returns p2, while p0 and p3 only shape the
// slope at the two ends.
ZOR_VEC_OPS(vec3)

inline vec4 operator+(const vec4& a, const vec4& b) {
  return vec4(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w);
}
inline vec4 operator-(const vec4& a, const vec4& b) {
  return vec4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w);
}
inline vec4 operator*(const vec4& a, const vec4& b) {
  return vec4(a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w);
}
inline vec4 operator/(const vec4& a, const vec4& b) {
  return vec4(a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w);
}
inline vec4 operator+(const vec4& a, float s) { return vec4(a.x + s, a.y + s, a.z + s, a.w + s); }
inline vec4 operator-(const vec4& a, float s) { return vec4(a.x - s, a.y - s, a.z - s, a.w - s); }
inline vec4 operator-(float s, const vec4& a) { return vec4(s - a.x, s - a.y, s - a.z, s - a.w); }
inline vec4 operator*(const vec4& a, float s) { return vec4(a.x * s, a.y * s, a.z * s, a.w * s); }
inline vec4 operator/(const vec4& a, float s) { return vec4(a.x / s, a.y / s, a.z / s, a.w / s); }
inline vec4 operator/(float s, const vec4& a) { return vec4(s / a.x, s / a.y, s / a.z, s / a.w); }
inline vec4 operator-(const vec4& a) { return vec4(-a.x, -a.y, -a.z, -a.w); }
inline float dot(const vec4& a, const vec4& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
ZOR_VEC_OPS(vec4)

#undef ZOR_VEC_OPS

// Scalar forms.
inline float lerp(float a, float b, float t) { return (1 - t) * a + t * b; }
// Cubic from p1 to p2, evaluated by Horner's rule. With 0, 1, 2, 3 and t = 0.5: p = 2, q = -3, r =
// 2, giving ((1 - 3) * 0.5 + 2) * 0.5 + 1 = 1.5.
inline float cerp(float p0, float p1, float p2, float p3, float t) {
  const float p = (p3 - p2) - (p0 - p1);
  const float q = (p0 - p1) - p;
  const float r = p2 - p0;
  return ((p * t + q) * t + r) * t + p1;
}
// Zero stays 0 instead of being given a side, and NaN also yields 0 because both comparisons fail.
inline float sign(float x) { return x > 0 ? 1.0f : (x < 0 ? -1.0f : 0.0f); }
inline vec2 sign(const vec2& v) { return vec2(sign(v.x), sign(v.y)); }
inline vec3 sign(const vec3& v) { return vec3(sign(v.x), sign(v.y), sign(v.z)); }
inline vec4 sign(const vec4& v) { return vec4(sign(v.x), sign(v.y), sign(v.z), sign(v.w)); }
// m = x when x > lo, else lo; then m when m < hi, else hi.
inline float clamp(float x, float lo, float hi) {
  // NaN fails x > lo and so becomes lo.
  const float m = x > lo ? x : lo;
  // The upper limit is applied last, so it wins when the limits are crossed: clamp(5, 3, 1) gives
  // m = 5 and then 1.
  return m < hi ? m : hi;
}
inline vec2 clamp(const vec2& v, float lo, float hi) { return vec2(clamp(v.x, lo, hi), clamp(v.y, lo, hi)); }
inline vec3 clamp(const vec3& v, float lo, float hi) {
  return vec3(clamp(v.x, lo, hi), clamp(v.y, lo, hi), clamp(v.z, lo, hi));
}
inline vec4 clamp(const vec4& v, float lo, float hi) {
  return vec4(clamp(v.x, lo, hi), clamp(v.y, lo, hi), clamp(v.z, lo, hi), clamp(v.w, lo, hi));
}
inline vec2 clamp(const vec2& v, const vec2& lo, const vec2& hi) {
  return vec2(clamp(v.x, lo.x, hi.x), clamp(v.y, lo.y, hi.y));
}
inline vec3 clamp(const vec3& v, const vec3& lo, const vec3& hi) {
  return vec3(clamp(v.x, lo.x, hi.x), clamp(v.y, lo.y, hi.y), clamp(v.z, lo.z, hi.z));
}
inline vec4 clamp(const vec4& v, const vec4& lo, const vec4& hi) {
  return vec4(clamp(v.x, lo.x, hi.x), clamp(v.y, lo.y, hi.y), clamp(v.z, lo.z, hi.z),
              clamp(v.w, lo.w, hi.w));
}
// Eases from 0 to 1 with zero slope at both ends: 0.25 gives 0.0625 * 2.5 = 0.15625. t isn't
// clamped, and the curve leaves the range outside 0..1, as t = 2 gives -4.
inline float sCurve(float t) { return t * t * (3 - 2 * t); }

// n must have unit length, since the projection isn't divided by dot(n, n). With v = (1, -1, 0)
// and n = (0, 1, 0) the dot is -1, so 2 * n is added and the result is (1, 1, 0).
inline vec3 reflect(const vec3& v, const vec3& n) { return v - 2 * dot(v, n) * n; }
// Perpendicular to both inputs, and their order matters: x cross y gives +z, y cross x gives -z.
// Parallel inputs or a zero vector give zero, so the result isn't a usable direction then.
inline vec3 cross(const vec3& a, const vec3& b) {
  return vec3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
// Parameter of the foot of p on the line a (0) .. b (1); 0 when a and b coincide.
inline float lineProjection(const vec3& a, const vec3& b, const vec3& p) {
  const vec3 d = b - a;
  const float dd = dot(d, d);
  // Guards the division below; the negated form also catches a NaN squared length.
  if (!(dd > 0)) return 0;
  // Not limited to 0..1, so callers can tell that the foot lies beyond an end: a = (0, 0, 0), b =
  // (4, 0, 0), p = (6, 3, 0) gives 24 / 16 = 1.5.
  return dot(d, p - a) / dd;
}
// x*255 in bits 0..7 up to w*255 in bits 24..31, unclamped (components past 0..1 spill over).
unsigned toRGBA(const vec4& c);
// As toRGBA with z in bits 0..7 and x in bits 16..23.
unsigned toBGRA(const vec4& c);

// Entry (row, column) is m[2 * row + column]. A default-initialised matrix has unset entries;
// identity2() gives a defined start.
struct mat2 {
  float m[4];
  mat2() = default;
  mat2(float m00, float m01, float m10, float m11) : m{m00, m01, m10, m11} {}
};

struct mat3 {
  float m[9];
  mat3() = default;
  mat3(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21,
       float m22)
      : m{m00, m01, m02, m10, m11, m12, m20, m21, m22} {}
};

struct mat4 {
  // Entry (row, column) sits at m[4 * row + column]. With column vectors a translation therefore
  // occupies m[3], m[7] and m[11].
  float m[16];
  mat4() = default;
  mat4(float m00, float m01, float m02, float m03, float m10, float m11, float m12, float m13,
       float m20, float m21, float m22, float m23, float m30, float m31, float m32, float m33)
      : m{m00, m01, m02, m03, m10, m11, m12, m13, m20, m21, m22, m23, m30, m31, m32, m33} {}
  // This becomes this * translate(v).
  void translate(const vec3& v) {
    // Only column 3 is written and only columns 0..2 feed the sum, so the update works in place
    // without a copy. Starting from identity4(), v = (1, 2, 3) puts 1, 2 and 3 into m[3], m[7] and
    // m[11] and adds 0 to m[15].
    for (int i = 0; i < 4; ++i) m[4 * i + 3] += m[4 * i] * v.x + m[4 * i + 1] * v.y + m[4 * i + 2] * v.z;
  }
};

// N has to be a bare literal because identity##N pastes it into the function name. The product
// writes into a separate r, so m = m * m is well defined. The diagonal test i % (N + 1) == 0
// selects entries 0, 4 and 8 for N = 3.
#define ZOR_MAT_OPS(M, N)                                                            \
  inline M operator+(const M& a, const M& b) {                                       \
    M r;                                                                             \
    for (int i = 0; i < N * N; ++i) r.m[i] = a.m[i] + b.m[i];                        \
    return r;                                                                        \
  }                                                                                  \
  inline M operator-(const M& a, const M& b) {                                       \
    M r;                                                                             \
    for (int i = 0; i < N * N; ++i) r.m[i] = a.m[i] - b.m[i];                        \
    return r;                                                                        \
  }                                                                                  \
  inline M operator-(const M& a) {                                                   \
    M r;                                                                             \
    for (int i = 0; i < N * N; ++i) r.m[i] = -a.m[i];                                \
    return r;                                                                        \
  }                                                                                  \
  inline M operator*(const M& a, float s) {                                          \
    M r;                                                                             \
    for (int i = 0; i < N * N; ++i) r.m[i] = a.m[i] * s;                             \
    return r;                                                                        \
  }                                                                                  \
  inline M operator*(const M& a, const M& b) {                                       \
    M r;                                                                             \
    for (int i = 0; i < N; ++i)                                                      \
      for (int j = 0; j < N; ++j) {                                                  \
        float s = 0;                                                                 \
        for (int k = 0; k < N; ++k) s += a.m[N * i + k] * b.m[N * k + j];            \
        r.m[N * i + j] = s;                                                          \
      }                                                                              \
    return r;                                                                        \
  }                                                                                  \
  inline M transpose(const M& a) {                                                   \
    M r;                                                                             \
    for (int i = 0; i < N; ++i)                                                      \
      for (int j = 0; j < N; ++j) r.m[N * i + j] = a.m[N * j + i];                   \
    return r;                                                                        \
  }                                                                                  \
  inline M identity##N() {                                                           \
    M r;                                                                             \
    for (int i = 0; i < N * N; ++i) r.m[i] = (i % (N + 1) == 0) ? 1.0f : 0.0f;       \
    return r;                                                                        \
  }

ZOR_MAT_OPS(mat2, 2)
ZOR_MAT_OPS(mat3, 3)
ZOR_MAT_OPS(mat4, 4)
#undef ZOR_MAT_OPS

inline vec2 operator*(const mat2& a, const vec2& v) {
  // Each result component is one matrix row dotted with v. Since (a * b) * v equals a * (b * v) up
  // to rounding, the right-hand matrix of a product acts first.
  return vec2(a.m[0] * v.x + a.m[1] * v.y, a.m[2] * v.x + a.m[3] * v.y);
}
inline vec3 operator*(const mat3& a, const vec3& v) {
  return vec3(a.m[0] * v.x + a.m[1] * v.y + a.m[2] * v.z, a.m[3] * v.x + a.m[4] * v.y + a.m[5] * v.z,
              a.m[6] * v.x + a.m[7] * v.y + a.m[8] * v.z);
}
inline vec4 operator*(const mat4& a, const vec4& v) {
  // v.w scales the fourth column, so a translation moves points with w = 1 and leaves directions
  // with w = 0 alone. The result isn't divided by its w.
  return vec4(a.m[0] * v.x + a.m[1] * v.y + a.m[2] * v.z + a.m[3] * v.w,
              a.m[4] * v.x + a.m[5] * v.y + a.m[6] * v.z + a.m[7] * v.w,
              a.m[8] * v.x + a.m[9] * v.y + a.m[10] * v.z + a.m[11] * v.w,
              a.m[12] * v.x + a.m[13] * v.y + a.m[14] * v.z + a.m[15] * v.w);
}

// Inverse by Gauss-Jordan elimination; a singular matrix gives non-finite entries.
mat4 operator!(const mat4& a);

mat4 translate(const vec3& v);
mat4 rotateX(float a);
mat4 rotateY(float a);
mat4 rotateZ(float a);
mat4 rotateXY(float x, float y);
mat4 rotateZXY(float x, float y, float z);
mat4 projectionMatrixX(float fov, float ratio, float zNear, float zFar);
mat4 cubemapMatrix(unsigned face);
