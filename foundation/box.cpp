// Box0 setters and free functions, cdAABB.
#include "foundation/box.h"

#include <GL/gl.h>

#include <cmath>

#include "foundation/geom.h"
#include "foundation/helpers.h"

// The corners may come in any order: x1 = 7 and x2 = 3 give a half size of 2 and a centre at 5.
void Box0::SetFromDia(float x1, float y1, float z1, float x2, float y2, float z2) {
  hx = std::fabs(x1 - x2) / 2;
  hy = std::fabs(y1 - y2) / 2;
  hz = std::fabs(z1 - z2) / 2;
  x = (x1 < x2 ? x1 : x2) + hx;
  y = (y1 < y2 ? y1 : y2) + hy;
  z = (z1 < z2 ? z1 : z2) + hz;
  radius = LenVec3f(hx, hy, hz);
  height = 2 * hy;
}

void Box0::SetHalfX(float h) {
  hx = std::fabs(h);
  radius = LenVec3f(hx, hy, hz);
}

void Box0::SetHalfY(float h) {
  hy = std::fabs(h);
  radius = LenVec3f(hx, hy, hz);
  height = 2 * hy;
}

void Box0::SetHalfZ(float h) {
  hz = std::fabs(h);
  radius = LenVec3f(hx, hy, hz);
}

// The absolute values keep the sizes from going negative, so HalfsUrez(3) on a half size of 1
// gives 2 and not an empty box.
void Box0::SetHalfs(float ax, float ay, float az) {
  hx = std::fabs(ax);
  hy = std::fabs(ay);
  hz = std::fabs(az);
  radius = LenVec3f(hx, hy, hz);
  height = 2 * hy;
}

void BoxEdgeVertices(float x0, float y0, float z0, float x1, float y1, float z1) {
  // bottom
  glVertex3f(x0, y0, z0); glVertex3f(x1, y0, z0);
  glVertex3f(x1, y0, z0); glVertex3f(x1, y0, z1);
  glVertex3f(x1, y0, z1); glVertex3f(x0, y0, z1);
  glVertex3f(x0, y0, z1); glVertex3f(x0, y0, z0);
  // top
  glVertex3f(x0, y1, z0); glVertex3f(x1, y1, z0);
  glVertex3f(x1, y1, z0); glVertex3f(x1, y1, z1);
  glVertex3f(x1, y1, z1); glVertex3f(x0, y1, z1);
  glVertex3f(x0, y1, z1); glVertex3f(x0, y1, z0);
  // verticals
  glVertex3f(x0, y0, z0); glVertex3f(x0, y1, z0);
  glVertex3f(x1, y0, z0); glVertex3f(x1, y1, z0);
  glVertex3f(x1, y0, z1); glVertex3f(x1, y1, z1);
  glVertex3f(x0, y0, z1); glVertex3f(x0, y1, z1);
}

void Box0::_DrawLocal() const {
  // The width has to be set outside glBegin/glEnd, and it is left at 1 afterwards whatever it was
  // before.
  glLineWidth(2);
  glBegin(GL_LINES);
  BoxEdgeVertices(-hx, -hy, -hz, hx, hy, hz);
  glEnd();
  glLineWidth(1);
}

int Box0_PointOut(float px, float py, float pz, const Box0* b, int& ox, int& oy, int& oz) {
  ox = px < b->GetMinX() ? -1 : (px > b->GetMaxX() ? 1 : 0);
  oy = py < b->GetMinY() ? -1 : (py > b->GetMaxY() ? 1 : 0);
  oz = pz < b->GetMinZ() ? -1 : (pz > b->GetMaxZ() ? 1 : 0);
  return (ox != 0 || oy != 0 || oz != 0) ? 1 : 0;
}

int Box0_GetInerCoord(float px, float py, float pz, const Box0* b, float& ox, float& oy,
                      float& oz) {
  if (!Box0_PointIn(px, py, pz, b)) return 0;
  ox = px - b->GetMinX();
  oy = py - b->GetMinY();
  oz = pz - b->GetMinZ();
  return 1;
}

void Box0_Draw1(const Box0* b) {
  glBegin(GL_LINES);
  BoxEdgeVertices(b->GetMinX(), b->GetMinY(), b->GetMinZ(), b->GetMaxX(), b->GetMaxY(),
                  b->GetMaxZ());
  glEnd();
}

void cdAABB::CreateFromOtrez(const mV3& a, const mV3& b, const mV3& col) {
  vmin.set(a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z);
  vmax.set(a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z);
  halfs = (vmax - vmin) / 2;
  centre = vmin + halfs;
  colour = col;
  bool raised = false;
  for (int i = 0; i < 3; ++i) {
    float& h = halfs[i];
    // A segment along one axis has no extent on the other two: from (0,0,0) to (10,0,0) the half
    // sizes 5, 0, 0 become 5, 0.1, 0.1.
    if (h >= 0 && h <= 0.1f) {
      h = 0.1f;
      raised = true;
    }
  }
  if (raised) {
    // The corners were taken from the bare segment, so they are rebuilt around the unchanged
    // centre to match the raised half sizes.
    vmin = centre - halfs;
    vmax = centre + halfs;
  }
}

int cdAABB::aabbSfer(const mV3& c, const float& r) const {
  Box0 b;
  b.x = centre.x;
  b.y = centre.y;
  b.z = centre.z;
  b.SetHalfs(halfs.x, halfs.y, halfs.z);
  // A tiny cube at the centre accepts early and the cube of size r rejects early. Below a radius
  // of 4 that is precise enough; larger ones must also hit with 0.7 * r, because the corners of
  // the full cube reach well outside the sphere. For r = 10 the last test uses 7.
  if (gt3D::Kub_PereBox0(c, 0.1f, &b)) return 1;
  if (!gt3D::Kub_PereBox0(c, r, &b)) return 0;
  if (r < 4) return 1;
  return gt3D::Kub_PereBox0(c, 0.7f * r, &b);
}

int cdAABB::aabbLineSegment(const mV3& mid, const mV3& dir, float hl) const {
  const mV3 t = centre - mid;
  const mV3& e = halfs;
  const float adx = std::fabs(dir.x), ady = std::fabs(dir.y), adz = std::fabs(dir.z);
  // Separating axis test: three box axes first, then the cross products of dir with them. One axis
  // with a gap is enough to return 0. hl is missing from the last three because the segment
  // shrinks to a point when projected on an axis perpendicular to it.
  if (std::fabs(t.x) > e.x + hl * adx) return 0;
  if (std::fabs(t.y) > e.y + hl * ady) return 0;
  if (std::fabs(t.z) > e.z + hl * adz) return 0;
  if (std::fabs(t.y * dir.z - t.z * dir.y) > e.y * adz + e.z * ady) return 0;
  if (std::fabs(t.z * dir.x - t.x * dir.z) > e.x * adz + e.z * adx) return 0;
  if (std::fabs(t.x * dir.y - t.y * dir.x) > e.x * ady + e.y * adx) return 0;
  return 1;
}

void cdAABB::Draw() const {
  // The matrix is restored at the end, but the current colour and GL_COLOR_MATERIAL stay as set
  // here.
  glPushMatrix();
  glTranslatef(centre.x, centre.y, centre.z);
  glEnable(GL_COLOR_MATERIAL);
  glColor3f(colour.x, colour.y, colour.z);
  glBegin(GL_LINES);
  BoxEdgeVertices(-halfs.x, -halfs.y, -halfs.z, halfs.x, halfs.y, halfs.z);
  glEnd();
  glFinish();
  glPopMatrix();
}
