// gt3D tests that are not inline.
#include "foundation/geom.h"

#include <cmath>

#include "foundation/helpers.h"

// Distance, angle and collision tests where a cheap reject comes before the exact check.
// _TriugSferPere chains them: the plane first, then the face, then the edges. Sphere tests that
// pass the cube check overwrite the global Distan1_LastRes; a rejected pair leaves the old value
// there.
float Distan1_LastRes = 0;

namespace gt3D {

mV3 LastIntersection(0, 0, 0);

mV3 Normalize(const mV3& v) {
  const float m = Magnitude(v);
  if (m < 0.00001) return v;
  return mV3(v.x / m, v.y / m, v.z / m);
}

float Distance(const mV3& a, const mV3& b) {
  const mV3 d = b - a;
  return static_cast<float>(std::sqrt(static_cast<double>(d.x * d.x + d.y * d.y + d.z * d.z)));
}

float Distan1V(const mV3& a, const mV3& b) {
  Distan1_LastRes = LenVec3f(a.x - b.x, a.y - b.y, a.z - b.z);
  return Distan1_LastRes;
}

float AngleMej2V(const mV3& a, const mV3& b) {
  const float den = Magnitude(b) * Magnitude(a);
  if (!(den > 0)) return 0;
  float q = Dot(a, b) / den;
  if (std::isnan(q)) return 0;
  // Rounding can push the quotient of (anti)parallel vectors just past +-1.
  if (q > 1) q = 1;
  if (q < -1) q = -1;
  return std::acos(q);
}

mV3 VecFromCentr(const mV3& p, const mV3& c, float len) {
  mV3 d = p - c;
  d.norm();
  return d * len;
}

mV3 NormalTriug(const mV3& a, const mV3& b, const mV3& c) { return Normalize((c - a) ^ (b - a)); }

mV3 ClosestPointOnLine(const mV3& a, const mV3& b, const mV3& p) {
  const mV3 d = Normalize(b - a);
  const float len = Distance(a, b);
  const float t = Dot(p - a, d);
  // With a equal to b, d and t are 0 and a comes back. Segment x 0 to 10 with p at x 12: t = 12,
  // so b.
  if (t <= 0) return a;
  if (t >= len) return b;
  return a + d * t;
}

int SferCollisionV(const mV3& a, const mV3& b, float ra, float rb) {
  const float s = ra + rb;
  if (!Kubs_3D_Pere(a, b, s)) return 0;
  return s > Distan1V(a, b) ? 1 : 0;
}

int SferStolbV(const mV3& p, const mV3& base, float r, float cr, float ch, int flag) {
  if (cr < 0.02f) cr = 0.02f;
  float y = p.y;
  if (!flag) {
    // A negative ch puts the top below base.y, so the ends are ordered before clamping. Heights 0
    // to 10 with p.y 12 give y 10.
    const float top = base.y + ch;
    const float lo = base.y < top ? base.y : top;
    const float hi = base.y < top ? top : base.y;
    if (y < lo) y = lo;
    if (y > hi) y = hi;
  }
  return SferCollisionV(p, mV3(base.x, y, base.z), r, cr);
}

// From inside, the corners span a full turn, 6.283; from outside the angles add up to less. On a
// corner two angles are 0, so the result is 0.
int InsideTriug(const mV3& p, const mV3& a, const mV3& b, const mV3& c) {
  const mV3 va = a - p, vb = b - p, vc = c - p;
  double sum = AngleMej2V(va, vb);
  sum += AngleMej2V(vb, vc);
  sum += AngleMej2V(vc, va);
  return sum >= 6.220353627204895 ? 1 : 0;
}

int SphereTriugEdges(const mV3& centre, float r, const mV3& a, const mV3& b, const mV3& c) {
  if (Distance(ClosestPointOnLine(a, b, centre), centre) < r) return 1;
  if (Distance(ClosestPointOnLine(b, c, centre), centre) < r) return 1;
  if (Distance(ClosestPointOnLine(c, a, centre), centre) < r) return 1;
  return 0;
}

int _TriugSferPere(const mV3& a, const mV3& b, const mV3& c, const mV3& centre, float r) {
  const mV3 n = NormalTriug(a, b, c);
  float dist = 0;
  if (ClassifySphere(centre, n, a, r, dist) != 1) return 0;
  // dist is signed, so this lands on the plane from either side.
  const mV3 q = centre - n * dist;
  if (InsideTriug(q, a, b, c)) return 1;
  return SphereTriugEdges(centre, r, a, b, c);
}

}  // namespace gt3D
