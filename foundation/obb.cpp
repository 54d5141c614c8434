// cdOBB: rotation set-up, conversions, segment and sphere tests, drawing.
#include "foundation/obb.h"

#include <GL/gl.h>

#include <cmath>

#include "foundation/geom.h"
#include "foundation/helpers.h"

namespace {

// Upper-left 3x3 of a rotation, a[row][col], built and multiplied as the GL matrix
// stack does (glRotatef about a coordinate axis, then current * rotation).
struct Rot3 {
  float a[3][3];
};

Rot3 AxisRotation(float degrees, int axis) {
  const double rad = degrees * M_PI / 180.0;
  const float s = static_cast<float>(std::sin(rad));
  const float c = static_cast<float>(std::cos(rad));
  Rot3 r = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  // The axes i and j follow the turning axis in cyclic order: x gives (1, 2), y gives (2, 0), z
  // gives (0, 1). That order puts the minus sign where glRotatef has it, for y in a[2][0].
  const int i = axis == 0 ? 1 : (axis == 1 ? 2 : 0);
  const int j = axis == 0 ? 2 : (axis == 1 ? 0 : 1);
  // Rotation about the axis k takes axis i toward axis j.
  r.a[i][i] = c;
  r.a[j][j] = c;
  r.a[i][j] = -s;
  r.a[j][i] = s;
  return r;
}

Rot3 Mul(const Rot3& x, const Rot3& y) {
  Rot3 p;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      p.a[i][j] = x.a[i][0] * y.a[0][j] + x.a[i][1] * y.a[1][j] + x.a[i][2] * y.a[2][j];
  return p;
}

// The rotation as GL_MODELVIEW_MATRIX would read it back (column-major).
void ToGL(const Rot3& r, float gl[16]) {
  // Element a[w][c] lands in gl[4c + w], so CreateFromOGL, which reads gl[4i..4i+2] as row i,
  // stores the transpose of r.
  for (int c = 0; c < 4; ++c)
    for (int w = 0; w < 4; ++w) gl[c * 4 + w] = (c < 3 && w < 3) ? r.a[w][c] : (c == w ? 1.0f : 0.0f);
}

bool SmallAngles(float ax, float ay, float az) {
  return ax >= -0.1f && ax <= 0.1f && ay >= -0.1f && ay <= 0.1f && az >= -0.1f && az <= 0.1f;
}

// Run-long box of the sphere test.
cdAABB sferBox;

}  // namespace

void cdOBB::Set(const mV3& p, const mV3& h, const mV3& colour) {
  pos = p;
  SetHalfs(h);
  m.Identity();
  base = colour;
  valid = 1;
}

void cdOBB::SetHalfs(const mV3& h) {
  // radius and minXZhalf derive from gbr, so change the half sizes through here: (3, -4, 12) gives
  // gbr (3, 4, 12), radius 13 and minXZhalf 3.
  gbr.set(std::fabs(h.x), std::fabs(h.y), std::fabs(h.z));
  radius = LenVec3f(gbr.x, gbr.y, gbr.z);
  minXZhalf = gbr.z <= gbr.x ? gbr.z : gbr.x;
}

void cdOBB::GL_DoAnglesYBase(float ax, float ay, float az) {
  if (SmallAngles(ax, ay, az)) return;
  // The product replaces m instead of adding to the earlier turn. A local point is turned about Z
  // first, then X, then Y.
  const Rot3 r = Mul(Mul(AxisRotation(ay, 1), AxisRotation(ax, 0)), AxisRotation(az, 2));
  float gl[16];
  ToGL(r, gl);
  mM3_Extra::CreateFromOGL(&m, gl);
}

void cdOBB::GL_DoAngles(float ax, float ay, float az) {
  if (SmallAngles(ax, ay, az)) return;
  const Rot3 r = Mul(Mul(AxisRotation(ax, 0), AxisRotation(ay, 1)), AxisRotation(az, 2));
  float gl[16];
  ToGL(r, gl);
  mM3_Extra::CreateFromOGL(&m, gl);
}

// Needs p off the vertical line through pos, since f parallel to (0, 1, 0) leaves no side vector
// s. With pos at the origin and p = (0, 0, -5), f is (0, 0, -1), s (1, 0, 0), u (0, 1, 0), and m
// becomes the identity.
void cdOBB::GL_LookAtPoint(const mV3& p) {
  mV3 f = p - pos;
  f.norm();
  mV3 s = f ^ mV3(0, 1, 0);
  s.norm();
  const mV3 u = s ^ f;
  m.row[0].set(s.x, u.x, -f.x);
  m.row[1].set(s.y, u.y, -f.y);
  m.row[2].set(s.z, u.z, -f.z);
}

mV3 cdOBB::GetMaxAxisXYZ(int absolute) const {
  mV3 r(-99999, -99999, -99999);
  for (int k = 0; k < 8; ++k) {
    // Bits 0, 1 and 2 of k pick the signs of x, y and z: k = 5 is the corner (+x, -y, +z).
    const mV3 w = PointToGlobal3(mV3((k & 1) ? gbr.x : -gbr.x, (k & 2) ? gbr.y : -gbr.y,
                                     (k & 4) ? gbr.z : -gbr.z));
    if (w.x > r.x) r.x = w.x;
    if (w.y > r.y) r.y = w.y;
    if (w.z > r.z) r.z = w.z;
  }
  if (absolute == 0) r = r - pos;
  return r;
}

int cdOBB::OtrezPere_OBB_Triugs(const mV3& a, const mV3& b) {
  const float x0 = pos.x - gbr.x, x1 = pos.x + gbr.x;
  const float y0 = pos.y - gbr.y, y1 = pos.y + gbr.y;
  const float z0 = pos.z - gbr.z, z1 = pos.z + gbr.z;
  ug[0].set(x0, y0, z0);
  ug[1].set(x0, y0, z1);
  ug[2].set(x1, y0, z1);
  ug[3].set(x1, y0, z0);
  ug[4].set(x0, y1, z0);
  ug[5].set(x0, y1, z1);
  ug[6].set(x1, y1, z1);
  ug[7].set(x1, y1, z0);
  // Moving the segment into the box frame, shifted back by pos, lets the corners above stay
  // axis-aligned whatever the rotation.
  const mV3 la = pos + ToLocalOBB(a);
  const mV3 lb = pos + ToLocalOBB(b);
  // Two triangles per face, in the order low x, low z, high x, high z, top. A segment that enters
  // through the bottom and ends inside gives 0.
  static const unsigned char tri[10][3] = {{0, 1, 5}, {0, 5, 4}, {3, 0, 4}, {3, 4, 7},
                                           {2, 3, 7}, {2, 7, 6}, {1, 2, 6}, {1, 6, 5},
                                           {5, 6, 7}, {5, 7, 4}};
  // The first hit in table order wins, not the one nearest to a: a segment through both x sides
  // reports the low x side even when a lies beyond the high one.
  for (int i = 0; i < 10; ++i) {
    if (gt3D::_TriugLinePere_V(ug[tri[i][0]], ug[tri[i][1]], ug[tri[i][2]], la, lb, &pereOtrez))
      return 1;
  }
  return 0;
}

int cdOBB::PereSfer(const mV3& c, float r) {
  // The box is rebuilt on each call because pos and gbr may have changed; the rotation goes into
  // the sphere centre instead. sferBox is shared by all cdOBB objects.
  sferBox.Create(pos, gbr, base);
  const mV3 q = pos + ToLocalOBB(c);
  if (!sferBox.aabbSfer(q, r)) return 0;
  pereSfer = c;
  pereSferLoc = q;
  return 1;
}

// Rotation and half height play no part: half sizes (2, 5, 3) are tested as a sphere of radius 2.
int cdOBB::_RadiusGI_OverBox0(const Box0* b) const {
  cdAABB box;
  box.Create(mV3(b->x, b->y, b->z), mV3(b->hx, b->hy, b->hz), mV3(1, 1, 1));
  return box.aabbSfer(pos, minXZhalf);
}

void cdOBB::PushInerMatrix() const {
  float gl[16];
  // m holds the rotation transposed, so writing its rows one after another fills the OpenGL
  // columns with the rotation itself.
  for (int i = 0; i < 3; ++i) {
    gl[4 * i] = m.row[i].x;
    gl[4 * i + 1] = m.row[i].y;
    gl[4 * i + 2] = m.row[i].z;
    gl[4 * i + 3] = 0;
  }
  gl[12] = gl[13] = gl[14] = 0;
  gl[15] = 1;
  glPushMatrix();
  glMultMatrixf(gl);
}

void cdOBB::PopInerMatrix() const { glPopMatrix(); }

// Draws around the origin, so the caller applies the translation to pos and then PushInerMatrix
// beforehand. Texturing stays disabled afterwards.
void cdOBB::DrawWireBox_Only() const {
  glDisable(GL_TEXTURE_2D);
  glBegin(GL_LINES);
  BoxEdgeVertices(-gbr.x, -gbr.y, -gbr.z, gbr.x, gbr.y, gbr.z);
  glEnd();
}

mV3 Triangle_Normal(const mV3& a, const mV3& b, const mV3& c) {
  // Vertex order sets the side: (0,0,0), (1,0,0), (0,1,0) gives (0, 0, 1), and swapping b and c
  // flips it.
  mV3 n = (b - a) ^ (c - a);
  n.norm();
  return n;
}

void Triangle_Normal(const float* a, const float* b, const float* c, float& nx, float& ny,
                     float& nz) {
  const mV3 n = Triangle_Normal(mV3(a[0], a[1], a[2]), mV3(b[0], b[1], b[2]), mV3(c[0], c[1], c[2]));
  nx = n.x;
  ny = n.y;
  nz = n.z;
}
