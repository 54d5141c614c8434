// Colour packing, the 4x4 inverse and the matrix builders of the vector library.
#include "foundation/vector.h"

#include <cmath>

namespace {

// c * 255 truncated toward zero; values beyond the int range are limited to it.
unsigned Channel(float c) {
  const float p = c * 255.0f;
  // Only NaN differs from itself. This test and the two limits below keep the cast to int defined.
  if (!(p == p)) return 0;
  if (p >= 2147483648.0f) return 0x7FFFFFFFu;
  if (p < -2147483648.0f) return 0x80000000u;
  return static_cast<unsigned>(static_cast<int>(p));
}

}  // namespace

// Channels are not masked, so components belong in 0..1: 2.0 in x gives 510, whose bit 8 falls
// into the y byte. (1, 0.5, 0, 1) packs to 0xFF007FFF.
unsigned toRGBA(const vec4& c) {
  return Channel(c.x) | (Channel(c.y) << 8) | (Channel(c.z) << 16) | (Channel(c.w) << 24);
}

unsigned toBGRA(const vec4& c) {
  return Channel(c.z) | (Channel(c.y) << 8) | (Channel(c.x) << 16) | (Channel(c.w) << 24);
}

mat4 operator!(const mat4& a) {
  // Gauss-Jordan elimination: the left half starts as a, the right half as the identity. Reducing
  // the left half turns the right one into the inverse, so a must be invertible.
  float w[4][8];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      w[i][j] = a.m[4 * j + i];
      w[i][4 + j] = i == j ? 1.0f : 0.0f;
    }
  for (int i = 0; i < 4; ++i) {
    // Rows are swapped only when the pivot is nearly zero. Columns before i are already finished
    // and not read again, so the swap starts at i.
    if (std::fabs(w[i][i]) < 0.0001f) {
      int best = i;
      for (int r = i + 1; r < 4; ++r)
        if (std::fabs(w[r][i]) > std::fabs(w[best][i])) best = r;
      if (best != i)
        for (int c = i; c < 8; ++c) {
          const float t = w[i][c];
          w[i][c] = w[best][c];
          w[best][c] = t;
        }
    }
    const float piv = w[i][i];
    for (int c = i + 1; c < 8; ++c) w[i][c] = w[i][c] / piv;
    for (int r = 0; r < 4; ++r) {
      if (r == i) continue;
      // f is saved before the row changes; column i itself is left as it was, since no later step
      // reads it.
      const float f = w[r][i];
      for (int c = i + 1; c < 8; ++c) w[r][c] = w[r][c] - f * w[i][c];
    }
  }
  mat4 res;
  for (int j = 0; j < 4; ++j)
    for (int r = 0; r < 4; ++r) res.m[4 * j + r] = w[r][4 + j];
  return res;
}

mat4 translate(const vec3& v) {
  return mat4(1, 0, 0, v.x, 0, 1, 0, v.y, 0, 0, 1, v.z, 0, 0, 0, 1);
}

mat4 rotateX(float a) {
  const float c = cosf(a), s = sinf(a);
  return mat4(1, 0, 0, 0, 0, c, -s, 0, 0, s, c, 0, 0, 0, 0, 1);
}

mat4 rotateY(float a) {
  const float c = cosf(a), s = sinf(a);
  // A positive angle takes +x toward +z, while rotateX takes +y toward +z and rotateZ takes +x
  // toward +y.
  return mat4(c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1);
}

mat4 rotateZ(float a) {
  const float c = cosf(a), s = sinf(a);
  return mat4(c, -s, 0, 0, s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
}

mat4 rotateXY(float x, float y) {
  const float cx = cosf(x), sx = sinf(x), cy = cosf(y), sy = sinf(y);
  // Equals rotateX(x) times rotateY(y), multiplied out; rotateZXY puts rotateZ(z) in front of the
  // same product.
  return mat4(cy, 0, -sy, 0, -sx * sy, cx, -sx * cy, 0, cx * sy, sx, cx * cy, 0, 0, 0, 0, 1);
}

mat4 rotateZXY(float x, float y, float z) {
  const float cx = cosf(x), sx = sinf(x), cy = cosf(y), sy = sinf(y), cz = cosf(z), sz = sinf(z);
  return mat4(cy * cz + sx * sy * sz, -cx * sz, sx * cy * sz - sy * cz, 0,
              cy * sz - sx * sy * cz, cx * cz, -sy * sz - sx * cy * cz, 0,
              cx * sy, sx, cx * cy, 0,
              0, 0, 0, 1);
}

mat4 projectionMatrixX(float fov, float ratio, float zNear, float zFar) {
  // fov is the full horizontal angle in radians, and ratio is height over width. The view runs
  // along +z: with zNear 1 and zFar 3, depth is (2z - 3) / z, so z = 1 gives -1 and z = 3 gives 1.
  const float t = tanf(0.5f * fov);
  return mat4(1 / t, 0, 0, 0,
              0, 1 / (t * ratio), 0, 0,
              0, 0, (zFar + zNear) / (zFar - zNear), -2 * zFar * zNear / (zFar - zNear),
              0, 0, 1, 0);
}

mat4 cubemapMatrix(unsigned face) {
  switch (face) {
    case 0: return mat4(0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1);
    case 1: return mat4(0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 0, 1);
    case 2: return mat4(1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1);
    case 3: return mat4(1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1);
    case 4: return identity4();
    // Face 5, and also any larger number.
    default: return mat4(-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1);
  }
}
