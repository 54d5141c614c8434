// Free intersection and distance tests of gt3D.
#pragma once
#include <cmath>

#include "foundation/box.h"
#include "foundation/vec3.h"

// Last result of gt3D::Distan1V.
extern float Distan1_LastRes;

namespace gt3D {

extern mV3 LastIntersection;

inline float Dot(const mV3& a, const mV3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline mV3 Cross(const mV3& a, const mV3& b) {
  return mV3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
inline float Absolute(float v) { return v < 0 ? 0 - v : v; }
inline float Magnitude(const mV3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
// Divided by the magnitude; a vector shorter than 0.00001 comes back unchanged.
mV3 Normalize(const mV3& v);
// |b - a|, the root taken in double.
float Distance(const mV3& a, const mV3& b);
// |a - b|, also kept in Distan1_LastRes.
float Distan1V(const mV3& a, const mV3& b);
// The constant term -(n . p) of the plane through p with normal n.
inline float PlaneDistance(const mV3& n, const mV3& p) { return -(n.x * p.x + n.y * p.y + n.z * p.z); }
// Angle between a and b in radians; 0 for a zero-length vector.
float AngleMej2V(const mV3& a, const mV3& b);
// (p - c) normalised, times len.
mV3 VecFromCentr(const mV3& p, const mV3& c, float len);
// Normalize((c - a) ^ (b - a)).
mV3 NormalTriug(const mV3& a, const mV3& b, const mV3& c);
// The point of the segment a-b nearest to p.
mV3 ClosestPointOnLine(const mV3& a, const mV3& b, const mV3& p);

// Overlap tests: axes X, then Z, then Y.
inline int Kubs_XZ_Pere(float x1, float z1, float x2, float z2, float d) {
  if (Absolute(x1 - x2) > d) return 0;
  if (Absolute(z1 - z2) > d) return 0;
  return 1;
}
inline int Kubs_3D_Pere(const mV3& a, const mV3& b, float d) {
  if (Absolute(a.x - b.x) > d) return 0;
  if (Absolute(a.z - b.z) > d) return 0;
  if (Absolute(a.y - b.y) > d) return 0;
  return 1;
}
// The cube of half size r around p against the box: |p - centre| + 0.001 <= half + r.
inline int Kub_PereBox0(const mV3& p, float r, const Box0* b) {
  if (Absolute(p.x - b->x) + 0.001f > b->hx + r) return 0;
  if (Absolute(p.z - b->z) + 0.001f > b->hz + r) return 0;
  if (Absolute(p.y - b->y) + 0.001f > b->hy + r) return 0;
  return 1;
}
// |a.centre - b.centre| + eps <= a.half + b.half on each axis.
inline int Box0_PereBox0(const Box0* a, const Box0* b, float eps) {
  if (Absolute(a->x - b->x) + eps > a->hx + b->hx) return 0;
  if (Absolute(a->z - b->z) + eps > a->hz + b->hz) return 0;
  if (Absolute(a->y - b->y) + eps > a->hy + b->hy) return 0;
  return 1;
}

// Spheres: cube pre-test, then distance strictly below ra + rb.
int SferCollisionV(const mV3& a, const mV3& b, float ra, float rb);
// Sphere against a vertical column at base (radius cr, at least 0.02, height ch).
// With flag set the column is unbounded in height; with flag 0 the sphere is
// compared with the axis point nearest in height within base.y..base.y + ch.
int SferStolbV(const mV3& p, const mV3& base, float r, float cr, float ch, int flag);
// dist = signed distance from the plane; 1 crossing, 2 in front (dist >= r), 0 behind.
inline int ClassifySphere(const mV3& centre, const mV3& n, const mV3& p, float r, float& dist) {
  dist = Dot(n, centre) + PlaneDistance(n, p);
  if (Absolute(dist) < r) return 1;
  if (dist >= r) return 2;
  return 0;
}
// Angle-sum test (at least 0.99 of a full turn).
int InsideTriug(const mV3& p, const mV3& a, const mV3& b, const mV3& c);
int SphereTriugEdges(const mV3& centre, float r, const mV3& a, const mV3& b, const mV3& c);
int _TriugSferPere(const mV3& a, const mV3& b, const mV3& c, const mV3& centre, float r);

// Segment p1-p2 through the two-sided triangle a, b, c; the point goes to out.
// Segment ends on the plane and crossings on the edges a-b and a-c do not count.
inline int _TriugLinePere_V(const mV3& a, const mV3& b, const mV3& c, const mV3& p1,
                            const mV3& p2, mV3* out) {
  const float tx = p1.x - a.x, ty = p1.y - a.y, tz = p1.z - a.z;
  const float qx = p1.x - p2.x, qy = p1.y - p2.y, qz = p1.z - p2.z;
  const float e1x = b.x - a.x, e1y = b.y - a.y, e1z = b.z - a.z;
  const float e2x = c.x - a.x, e2y = c.y - a.y, e2z = c.z - a.z;
  // n = e1 ^ e2
  const float nx = e1y * e2z - e1z * e2y;
  const float ny = e1z * e2x - e1x * e2z;
  const float nz = e1x * e2y - e1y * e2x;
  const float det = qx * nx + qy * ny + qz * nz;
  if (det > -0.00001 && det < 0.00001) return 0;
  const float inv = 1.0f / det;
  const float t = (tx * nx + ty * ny + tz * nz) * inv;
  if (!(t > 0 && t < 1)) return 0;
  // T ^ e2
  const float ax = ty * e2z - tz * e2y;
  const float ay = tz * e2x - tx * e2z;
  const float az = tx * e2y - ty * e2x;
  const float u = (qx * ax + qy * ay + qz * az) * inv;
  if (!(u > 0 && u < 1)) return 0;
  // e1 ^ T
  const float bx = e1y * tz - e1z * ty;
  const float by = e1z * tx - e1x * tz;
  const float bz = e1x * ty - e1y * tx;
  const float v = (qx * bx + qy * by + qz * bz) * inv;
  if (!(v > 0 && v < 1) || u + v > 1) return 0;
  out->set(a.x + e1x * u + e2x * v, a.y + e1y * u + e2y * v, a.z + e1z * u + e2z * v);
  return 1;
}

}  // namespace gt3D
