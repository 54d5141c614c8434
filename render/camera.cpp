/*
 * Holds a viewer as an eye point, a looked-at point and an up vector, turns and shifts these, and
 * hands them to gluLookAt; a frustum class then turns the GL matrices into six planes and tests
 * shapes against them. PositionCamera comes first, because mouse look, the movers and Look do
 * nothing until it has run. The movers add one step to both points, which keeps the view
 * direction, while mouse look moves just the looked-at point around the eye. The planes are a
 * snapshot, so CFrustum::Update has to follow Look and the projection set-up whenever either
 * changes.
 */
#include "render/camera.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "foundation/switches.h"
#include "platform/window.h"
#include "render/screen.h"

// The main window, made by the window set-up.
extern plat::Wnd hWnd;

CCamera* Camera1 = nullptr;
CCamera* CameraShaders = nullptr;
fru0::CFrustum Fru1;

CCamera::CCamera() : m_Zapas(0), m_Positioned(0), m_Hold(0), m_Recentre(0) {}

CCamera::~CCamera() {}

void CCamera::PositionCamera(float px, float py, float pz, float vx, float vy, float vz,
                             float ux, float uy, float uz) {
  m_vPosition.set(px, py, pz);
  m_vView.set(vx, vy, vz);
  m_vUpVector.set(ux, uy, uz);
  // Armed by the first positioning alone, so the first mouse-look call does not turn the view by
  // wherever the cursor happened to be.
  if (m_Positioned == 0) m_Recentre = 1;
  m_Positioned = 1;
}

void CCamera::SetView(float x, float y, float z) {
  m_vView.set(x, y, z);
}

void CCamera::Update() {
  if (m_Positioned != 0 && m_Hold == 0 && org2n[org2::MouseControlView] != 0) SetViewByMouse();
}

namespace {

// Top-left of the main window's client area on the screen: the cursor of
// mouse look is taken relative to it, so a window behaves like full screen.
void windowOrigin(int* x, int* y) {
  *x = 0;
  *y = 0;
  plat::Rect r = {0, 0, 0, 0};
  // Without a window, or when the query fails, the origin stays (0, 0) and cursor positions count
  // from the screen corner.
  if (hWnd != nullptr && plat::GetWindowRect(hWnd, &r)) {
    *x = r.left;
    *y = r.top;
  }
}

// Works on the switch itself through the reference, so an out-of-range setting is corrected for
// good: 3 becomes 10, 900 becomes 500.
void clampSens(int& v) {
  if (v <= 9) v = 10;
  if (v > 500) v = 500;
}

}  // namespace

void CCamera::SetViewByMouse() {
  if (m_Positioned == 0 || m_Hold != 0) return;
  const int cx = Ekran.CentrX;
  const int cy = Ekran.CentrY;
  int ox = 0, oy = 0;
  windowOrigin(&ox, &oy);
  if (m_Recentre != 0) {
    m_Recentre = 0;
    plat::SetCursorPos(ox + cx, oy + cy);
    return;
  }
  plat::Point p = {0, 0};
  plat::GetCursorPos(&p);
  const int mx = p.x - ox;
  const int my = p.y - oy;
  if (mx == cx && my == cy) return;
  // Putting the cursor back after reading it makes the next offset the movement since this call
  // and keeps the cursor from running into a screen edge.
  plat::SetCursorPos(ox + cx, oy + cy);

  // The sensitivities are divisors below, so they must be non-zero before use.
  clampSens(org2n[org2::MouseSensX]);
  clampSens(org2n[org2::MouseSensY]);
  // A screen without a centre gives no offsets.
  if (cx == 0 || cy == 0) return;
  // Offsets are percentages of the half screen. With cx = 400 and the cursor at 420, dx = 0.25 *
  // -20 = -5; a sensitivity of 50 then gives a yaw of -0.1 radians, a turn to the right.
  const float dx = (100.0f / cx) * static_cast<float>(cx - mx);
  const float dy = (100.0f / cy) * static_cast<float>(cy - my);
  float sx = static_cast<float>(org2n[org2::MouseSensX]);
  float sy = static_cast<float>(org2n[org2::MouseSensY]);
  // A doubled divisor halves the turn for the same mouse movement.
  if (org2n[org2::Car_ZoomLook] != 0) {
    sx *= 2;
    sy *= 2;
  }
  const float yaw = dx / sx;
  const float pitch = dy / sy;

  m_vDirection = m_vView - m_vPosition;
  // The pitch axis is perpendicular to view and up; normalised because RotateView needs a unit
  // axis.
  mV3 axis = m_vDirection ^ m_vUpVector;
  axis.norm();
  RotateView(pitch, axis.x, axis.y, axis.z);
  // Yaw goes about the world's vertical, not the camera's up vector, and starts from the already
  // pitched view point.
  RotateView(yaw, 0, 1, 0);
}

void CCamera::RotateView(float angle, float x, float y, float z) {
  const mV3 d = m_vView - m_vPosition;
  m_vDirection = d;
  const double c = std::cos(static_cast<double>(angle));
  const double s = std::sin(static_cast<double>(angle));
  // Axis-angle rotation matrix applied to the eye-to-view vector. It keeps the length just for a
  // unit axis (x, y, z); any other axis would also scale the distance.
  const double k = 1.0 - c;
  mV3 n;
  n.x = static_cast<float>((k * x * x + c) * d.x + (k * x * y - z * s) * d.y +
                           (k * x * z + y * s) * d.z);
  n.y = static_cast<float>((k * x * y + z * s) * d.x + (k * y * y + c) * d.y +
                           (k * y * z - x * s) * d.z);
  n.z = static_cast<float>((k * x * z - y * s) * d.x + (k * y * z + x * s) * d.y +
                           (k * z * z + c) * d.z);
  m_vView = m_vPosition + n;
  // The view point is already stored, so normalising here serves the vertical test. A correction
  // below places the view about 0.95 from the eye, whatever the distance was before.
  n.norm();
  // Straight up or straight down: the view would be parallel to up; keep
  // it slightly off the vertical.
  if (n.y > 0.99999f && n.y < 1.00001f)
    m_vView = m_vPosition + mV3(0.04f, 0.95f, 0.04f);
  else if (n.y < -0.99999f && n.y > -1.00001f)
    m_vView = m_vPosition + mV3(0.04f, -0.95f, 0.04f);
}

// A negative speed moves backwards along the view line.
void CCamera::MoveCamera(float speed) {
  if (m_Positioned == 0) return;
  mV3 v = m_vView - m_vPosition;
  v.norm();
  m_vDirection = v * speed;
  m_vPosition += m_vDirection;
  m_vView += m_vDirection;
}

void CCamera::StrafeCamera(float speed) {
  if (m_Positioned == 0) return;
  m_vDirection = m_vView - m_vPosition;
  m_vStrafe = m_vDirection ^ m_vUpVector;
  m_vStrafe.norm();
  // Cleared after normalising, so the eye keeps its height; if the side axis was tilted, the step
  // is shorter than speed.
  m_vStrafe.y = 0;
  m_vDirection = m_vStrafe * speed;
  m_vPosition += m_vDirection;
  m_vView += m_vDirection;
}

void CCamera::StrafeAxis(float dist, int axis) {
  if (m_Positioned == 0) return;
  if (axis < 0) axis = 0;
  if (axis > 2) axis = 2;
  m_vPosition[axis] += dist;
  m_vView[axis] += dist;
}

// Steps along the line from the eye to m_vAlterView, yet the view direction stays as it was.
void CCamera::MoveCameraAlter(float speed) {
  if (m_Positioned == 0) return;
  mV3 v = m_vAlterView - m_vPosition;
  v.norm();
  m_vDirection = v * speed;
  m_vPosition += m_vDirection;
  m_vView += m_vDirection;
}

void CCamera::StrafeCameraAlter(float speed) {
  if (m_Positioned == 0) return;
  m_vDirection = m_vView - m_vPosition;
  m_vStrafe = m_vDirection ^ m_vUpVector;
  m_vStrafe.norm();
  // The axis takes its height from m_vAlterView; with 0 there the step equals that of
  // StrafeCamera.
  m_vStrafe.y = m_vAlterView.y;
  m_vDirection = m_vStrafe * speed;
  m_vPosition += m_vDirection;
  m_vView += m_vDirection;
}

void CCamera::Look() {
  if (m_Positioned == 0) return;
  // gluLookAt multiplies the current matrix instead of replacing it, so the caller prepares the
  // matrix mode and its contents.
  gluLookAt(m_vPosition.x, m_vPosition.y, m_vPosition.z, m_vView.x, m_vView.y, m_vView.z,
            m_vUpVector.x, m_vUpVector.y, m_vUpVector.z);
}

mV3 CCamera::PointOnViewLine(float dist) const {
  mV3 v = m_vView - m_vPosition;
  v.norm();
  return m_vPosition + v * dist;
}

namespace {

void frameRows(mMatrix3& m, mV3 f, const mV3& up) {
  mV3 r = f ^ up;
  r.norm();
  // Up is rebuilt from right and forward, so the rows are perpendicular even when the given up
  // vector leans. Looking along (0, 0, -1) with up (0, 1, 0) gives rows (-1, 0, 0), (0, 1, 0), (0,
  // 0, -1), a rotation without mirroring.
  mV3 u = r ^ f;
  u.norm();
  m.row[0] = -r;
  m.row[1] = u;
  m.row[2] = f;
}

}  // namespace

void CCamera::ToMatrix3MySwap(mMatrix3& m) const {
  mV3 f = m_vView - m_vPosition;
  f.norm();
  frameRows(m, f, m_vUpVector);
}

void CCamera::ToMatrix3_XZ_AndMySwap(mMatrix3& m, float tilt) const {
  mV3 f(m_vView.x - m_vPosition.x, 0, m_vView.z - m_vPosition.z);
  f.norm();
  // Set on a horizontal unit vector, so tilt is rise per unit of ground distance: 0 looks level, 1
  // looks 45 degrees up.
  f.y = tilt;
  f.norm();
  frameRows(m, f, mV3(0, 1, 0));
}

// ---- frustum ----

namespace fru0 {

void NormalizePlane(float (*frustum)[4], int i) {
  float* p = frustum[i];
  const float mag = static_cast<float>(
      std::sqrt(static_cast<double>(p[0]) * p[0] + static_cast<double>(p[1]) * p[1] +
                static_cast<double>(p[2]) * p[2]));
  // The negated comparison also returns for a NaN length. Dividing d along with the normal below
  // keeps the plane in place and makes its values true distances.
  if (!(mag > 0.00001f)) return;
  p[0] /= mag;
  p[1] /= mag;
  p[2] /= mag;
  p[3] /= mag;
}

void CFrustum::Update() {
  float proj[16], modl[16];
  glGetFloatv(GL_PROJECTION_MATRIX, proj);
  glGetFloatv(GL_MODELVIEW_MATRIX, modl);
  UpdateFrom(proj, modl);
}

void CFrustum::UpdateFrom(const float* P, const float* M) {
  float clip[16];
  // Combines model-view and projection in OpenGL's column order, so the planes come out in the
  // coordinates vertices have before the model-view matrix.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      clip[4 * i + j] = M[4 * i] * P[j] + M[4 * i + 1] * P[4 + j] + M[4 * i + 2] * P[8 + j] +
                        M[4 * i + 3] * P[12 + j];
  // plane = row 3 + sign * row k
  static const int kRow[6] = {0, 0, 1, 1, 2, 2};
  // A clip-space point is inside while -w < x, y, z < w. Plane 0 is therefore w - x > 0 and plane
  // 5 is w + z > 0.
  static const float kSign[6] = {-1, 1, 1, -1, -1, 1};
  for (int p = 0; p < 6; ++p) {
    const int k = kRow[p];
    const float s = kSign[p];
    m_Frustum[p][0] = clip[3] + s * clip[k];
    m_Frustum[p][1] = clip[7] + s * clip[4 + k];
    m_Frustum[p][2] = clip[11] + s * clip[8 + k];
    m_Frustum[p][3] = clip[15] + s * clip[12 + k];
    NormalizePlane(m_Frustum, p);
  }
}

int CFrustum::PointInFrustum(float x, float y, float z) const {
  for (int i = 0; i < 6; ++i) {
    const float* p = m_Frustum[i];
    // A point exactly on a plane counts as outside.
    if (p[0] * x + p[1] * y + p[2] * z + p[3] <= 0) return 0;
  }
  return 1;
}

namespace {

// 1 when some corner of the box lies on the inner side of every plane's
// half space (each plane passed by at least one corner).
inline int boxPasses(const float (*f)[4], float x0, float y0, float z0, float x1, float y1,
                     float z1) {
  // Each plane is judged alone, so a box outside the frustum near an edge where planes meet can
  // still pass; a box with any part strictly inside is not rejected.
  for (int i = 0; i < 6; ++i) {
    const float a = f[i][0], b = f[i][1], c = f[i][2], d = f[i][3];
    // The corner farthest along the normal decides: the plane is passed
    // when its value is > 0, exactly as when some of the eight is.
    const float px = a > 0 ? x1 : x0;
    const float py = b > 0 ? y1 : y0;
    const float pz = c > 0 ? z1 : z0;
    // Written as a negation so that a NaN value rejects the box.
    if (!(a * px + b * py + c * pz + d > 0)) return 0;
  }
  return 1;
}

}  // namespace

int CFrustum::CubeInFrustum(float x, float y, float z, float size) const {
  // Half the edge length. Its sign is dropped because boxPasses needs each minimum below its
  // maximum.
  const float s = size < 0 ? -size : size;
  return boxPasses(m_Frustum, x - s, y - s, z - s, x + s, y + s, z + s);
}

int CFrustum::Box0_InFrustum(const Box0* b) const {
  if (b == nullptr) return 0;
  return boxPasses(m_Frustum, b->GetMinX(), b->GetMinY(), b->GetMinZ(), b->GetMaxX(),
                   b->GetMaxY(), b->GetMaxZ());
}

int CFrustum::LineInFrustum(const float* p1, const float* p2) const {
  if (p1 == nullptr || p2 == nullptr) return 0;
  for (int i = 0; i < 6; ++i) {
    const float* p = m_Frustum[i];
    const float v1 = p[0] * p1[0] + p[1] * p1[1] + p[2] * p1[2] + p[3];
    const float v2 = p[0] * p2[0] + p[1] * p2[1] + p[2] * p2[2] + p[3];
    // A negative product means the ends lie on opposite sides of this plane; an end exactly on it
    // gives 0 and does not count.
    if (v1 * v2 < 0) return 1;
  }
  return 0;
}

}  // namespace fru0
