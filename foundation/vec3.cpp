// mV3, mMatrix3 and type_Mx16.
#include "foundation/vec3.h"

#include "foundation/helpers.h"

void mV3::norm() {
  const float len = LenVec3f(x, y, z);
  // Avoids dividing by a length near zero; callers can therefore get back a vector that is not of
  // unit length.
  if (len > -0.00001 && len < 0.00001) return;
  const float k = 1.0f / len;
  x *= k;
  y *= k;
  z *= k;
}

mV3 mV3::operator/(float d) const { return *this * divpro1(d); }

void mM3_Extra::CreateFromOGL(mMatrix3* m, const float* gl) {
  m->row[0].set(gl[0], gl[1], gl[2]);
  m->row[1].set(gl[4], gl[5], gl[6]);
  m->row[2].set(gl[8], gl[9], gl[10]);
}

void type_Mx16::Reset() {
  for (int i = 0; i < 16; ++i) m[i] = 0;
  m[0] = m[5] = m[10] = m[15] = 1;
}

mV3 VRand3(const mV3& v, float lo, float hi, int steps) {
  // Separate statements fix the order of the random draws; as constructor arguments their order
  // would be unspecified, changing results for a given seed.
  const float dz = Rand2F(lo, hi, steps);
  const float dy = Rand2F(lo, hi, steps);
  const float dx = Rand2F(lo, hi, steps);
  return mV3(v.x + dx, v.y + dy, v.z + dz);
}
