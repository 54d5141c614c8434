// Axis-aligned boxes: Box0 (centre and half sizes) and cdAABB.
#pragma once
#include "foundation/vec3.h"

// Centre, half sizes (never negative), the enclosing-sphere radius and the height.
struct Box0 {
  float x, y, z;  // centre
  float radius;   // length of the half sizes
  int zapas;      // spare word
  float hx, hy, hz;
  float height;   // 2 * hy

  Box0() : x(0), y(0), z(0), radius(1.73f), zapas(0), hx(1), hy(1), hz(1), height(2) {}

  // The box with the two points as opposite corners.
  void SetFromDia(float x1, float y1, float z1, float x2, float y2, float z2);
  void SinhroToPivot(const float& px, const float& py, const float& pz) {
    x = px;
    y = py;
    z = pz;
  }

  float GetMinX() const { return x - hx; }
  float GetMinY() const { return y - hy; }
  float GetMinZ() const { return z - hz; }
  float GetMaxX() const { return x + hx; }
  float GetMaxY() const { return y + hy; }
  float GetMaxZ() const { return z + hz; }
  float GetHalfX() const { return hx; }
  float GetHalfY() const { return hy; }
  float GetHalfZ() const { return hz; }

  // One half size (absolute value); the radius follows, the height only for Y.
  void SetHalfX(float h);
  void SetHalfY(float h);
  void SetHalfZ(float h);
  void SetHalfs(float ax, float ay, float az);
  // Every half size minus d (through absolute values).
  void HalfsUrez(float d) { SetHalfs(hx - d, hy - d, hz - d); }

  // Wire frame at +-half around the origin, line width 2.
  void _DrawLocal() const;
};

// Bounds inclusive.
inline int PointInRect2D(float px, float py, float x, float y, float w, float h) {
  return (px >= x && px <= x + w && py >= y && py <= y + h) ? 1 : 0;
}
inline int PointInRect2Di(int px, int py, int x, int y, int w, int h) {
  return (px >= x && px <= x + w && py >= y && py <= y + h) ? 1 : 0;
}
inline int Box0_PointIn(float px, float py, float pz, const Box0* b) {
  if (px < b->x - b->hx || px > b->x + b->hx) return 0;
  if (py < b->y - b->hy || py > b->y + b->hy) return 0;
  if (pz < b->z - b->hz || pz > b->z + b->hz) return 0;
  return 1;
}
inline int Box0_PointInTop2D(float px, float pz, const Box0* b) {
  if (px < b->x - b->hx || px > b->x + b->hx) return 0;
  if (pz < b->z - b->hz || pz > b->z + b->hz) return 0;
  return 1;
}
// Per axis -1 below, 1 above, 0 inside (bounds inside); 1 when outside on any axis.
int Box0_PointOut(float px, float py, float pz, const Box0* b, int& ox, int& oy, int& oz);
// Offsets of an inside point from the minimum corner and 1; 0 (outputs kept) outside.
int Box0_GetInerCoord(float px, float py, float pz, const Box0* b, float& ox, float& oy,
                      float& oz);
// Wire frame at the box's world place.
void Box0_Draw1(const Box0* b);
// The 12 edges of the box (x0, y0, z0)..(x1, y1, z1) as 24 vertices, inside glBegin(GL_LINES).
void BoxEdgeVertices(float x0, float y0, float z0, float x1, float y1, float z1);

inline mV3 VPlusX(const mV3& v, float d) { return mV3(v.x + d, v.y, v.z); }
inline mV3 VPlusY(const mV3& v, float d) { return mV3(v.x, v.y + d, v.z); }
inline mV3 VPlusZ(const mV3& v, float d) { return mV3(v.x, v.y, v.z + d); }

// Box by centre and half sizes with derived corners.
class cdAABB {
 public:
  mV3 centre;
  mV3 halfs;
  mV3 vmin;
  mV3 vmax;
  mV3 colour;

  cdAABB() {}
  ~cdAABB() {}

  // Half sizes are stored as given, signs included.
  void Create(const mV3& c, const mV3& h, const mV3& col) {
    centre = c;
    halfs = h;
    colour = col;
    vmin = c - h;
    vmax = c + h;
  }
  // Box around the segment a-b, at least 0.2 thick on every axis.
  void CreateFromOtrez(const mV3& a, const mV3& b, const mV3& col);
  // Sphere test by cubes around c.
  int aabbSfer(const mV3& c, const float& r) const;
  // Segment mid +- hl * dir (dir a unit vector); touching counts.
  int aabbLineSegment(const mV3& mid, const mV3& dir, float hl) const;
  void Draw() const;
};
