// Figure geometry: orientation, movement, the velocity sample, points,
// GL transforms and the shape tests.
#include <GL/gl.h>

#include <cmath>

#include "app/globals.h"
#include "foundation/clock.h"
#include "foundation/geom.h"
#include "foundation/helpers.h"
#include "menu/menu.h"
#include "render/camera.h"
#include "render/light.h"
#include "world/fgr.h"
#include "world/fgrgrid.h"

namespace {

// Turns a figure's angle slots nf[0..2] into its matrix, moves its pivot, samples its velocity and
// tests its shape against others. The yaw setters and the wheel fit change only the angles; the
// matrix follows when DoAngles or DoAnglesNew runs. Moves shift obb.pos, which is relative to the
// parent, then recentre the box on it and touch the grid. Velocity, look and sphere tests start
// from the world position Pos(1) instead.
const float kRadToDeg = 57.2958f;
// Parent chains deeper than this are taken as a loop in the link data.
const int kParentDepthMax = 32;

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// A look-vector z too near 0 for a quotient counts as 1e-6 with its sign (+ for 0).
float SafeDz(float z) {
  if (std::fabs(z) >= 1e-6f) return z;
  return z < 0 ? -1e-6f : 1e-6f;
}

// Yaw and pitch that face `point` from `from`; yaw stays `yaw` when the look
// vector has no horizontal direction.
void LookAngles(const mV3& from, const mV3& point, float& yaw, float& pitch) {
  cdOBB s;
  s.Set(from, mV3(1, 1, 1), mV3(1, 1, 1));
  s.GL_LookAtPoint(point);
  const mV3 d = s.m[2];
  if (std::fabs(d.x) >= 1e-6f || std::fabs(d.z) >= 1e-6f) {
    yaw = UgD_FromVec(d.x / SafeDz(d.z));
    // A quotient is the same for opposite directions, so a target on the lower z side needs half a
    // turn more: 45 becomes -135, which also keeps yaw within -180..180.
    if (from.z > point.z) yaw = yaw > 0 ? yaw - 180 : yaw + 180;
  }
  pitch = -UgD_FromVec(d.y / SafeDz(d.z));
}

mV3 Mid(const mV3& a, const mV3& b) { return (a + b) * 0.5f; }

}  // namespace

namespace {

// Yaw beyond +-wrap moves back by 360 once; unless a wall, pitch and roll are clamped.
void NormAngles(t_Fgr& f, float wrap, float pitchLim, float rollLim) {
  float& yaw = f.nf[nf_Fgr_RotY];
  // One turn is taken off per call: with wrap 180, 190 becomes -170, but 600 would only drop to
  // 240.
  if (yaw > wrap)
    yaw -= 360;
  else if (yaw < -wrap)
    yaw += 360;
  if (f.n[n_Fgr__Wrk] == wrk_WallOBB) return;
  f.nf[nf_Fgr_RotX] = Clamp(f.nf[nf_Fgr_RotX], -pitchLim, pitchLim);
  f.nf[nf_Fgr_RotZ] = Clamp(f.nf[nf_Fgr_RotZ], -rollLim, rollLim);
}

}  // namespace

void t_Fgr::DoAngles() {
  NormAngles(*this, 180, 70, 35);
  // The roll sign is the one difference for wrk_MainVert: its roll goes in as stored, other kinds
  // have it negated.
  const float roll = n[n_Fgr__Wrk] == wrk_MainVert ? nf[nf_Fgr_RotZ] : -nf[nf_Fgr_RotZ];
  obb.GL_DoAnglesYBase(nf[nf_Fgr_RotX], -nf[nf_Fgr_RotY], roll);
}

void t_Fgr::DoAnglesNew() {
  // The wider wrap lets a yaw of 270 from the ring stepper stay 270, where DoAngles would store
  // -90.
  NormAngles(*this, 360, 80, 40);
  obb.GL_DoAnglesYBase(nf[nf_Fgr_RotX], -nf[nf_Fgr_RotY], -nf[nf_Fgr_RotZ]);
}

void t_Fgr::RotY_Right(float angle) {
  // Negative angles are dropped here too, so a minus sign doesn't turn the figure left.
  if (angle < 0.0001f) return;
  nf[nf_Fgr_OldRotY] = nf[nf_Fgr_RotY];
  nf[nf_Fgr_RotY] += angle;
}

void t_Fgr::RotY_Left(float angle) {
  if (angle < 0.0001f) return;
  nf[nf_Fgr_OldRotY] = nf[nf_Fgr_RotY];
  nf[nf_Fgr_RotY] -= angle;
}

void t_Fgr::ReversNaprav() {
  nf[nf_Fgr_RotY] -= 180;
  DoAngles();
}

void t_Fgr::ViewToPoint(const mV3& point, int yawOnly) {
  // The current yaw is the starting value, so a point straight above or below keeps the heading.
  float yaw = nf[nf_Fgr_RotY], pitch = 0;
  LookAngles(Pos(1), point, yaw, pitch);
  nf[nf_Fgr_RotX] = yawOnly ? 0 : pitch;
  nf[nf_Fgr_RotY] = yaw;
  nf[nf_Fgr_RotZ] = 0;
  DoAnglesNew();
}

// The ring stepper works on 0..360: targets are taken there first, and the
// pitch comes back to -180..180 before DoAnglesNew clamps it.
int t_Fgr::ViewToPoint_PlavnoDone(float pitchStep, float yawStep, const mV3& point, int yawOnly) {
  float yaw = nf[nf_Fgr_RotY], pitch = 0;
  LookAngles(Pos(1), point, yaw, pitch);
  int done = zn::Climb2(nf[nf_Fgr_RotY], yawStep, zn::Ring1f(yaw, 360), 1, 360);
  // With yawOnly the stored pitch stays as it is, whereas ViewToPoint sets it to 0.
  if (!yawOnly) {
    done &= zn::Climb2(nf[nf_Fgr_RotX], pitchStep, zn::Ring1f(pitch, 360), 1, 360);
    // A pitch of 350 means -10; left at 350, it would be clamped to 80 by DoAnglesNew.
    if (nf[nf_Fgr_RotX] > 180) nf[nf_Fgr_RotX] -= 360;
  }
  DoAnglesNew();
  return done;
}

void t_Fgr::Move1(float distance, int axis) {
  // Axis 1..3 picks row 0..2 of the matrix, 3 being forward. Other values move nothing, yet box
  // and grid are still refreshed.
  if (axis >= 1 && axis <= 3) obb.pos += obb.m[axis - 1] * distance;
  box.SinhroToPivot(obb.pos.x, obb.pos.y, obb.pos.z);
  FgrGrid_Touch(this);
}

void t_Fgr::Translate(const mV3& v, float scale) {
  obb.pos += v * scale;
  box.SinhroToPivot(obb.pos.x, obb.pos.y, obb.pos.z);
  FgrGrid_Touch(this);
}

void t_Fgr::Translate(float dx, float dy, float dz) { Translate(mV3(dx, dy, dz), 1); }

void t_Fgr::VelUpdate(float scale) {
  // ResetBase and SetPos raise this mark, so a jump to a new place is not measured as movement.
  if (n[n_Fgr_ZeroVel]) {
    VelToZero();
    return;
  }
  if (velTimer > 0) {
    velTimer -= gFrameTime;
    if (velTimer > 1) return;
  }
  float carry = 0;
  // The overshoot corrects for a sample longer than 100 ms. At speed 2 and timer -20, 120 ms give
  // a length of 2.4 and a carry of -0.4, so speed stays 2. Only speed is corrected, not vel.
  if (velTimer < -1) carry = (velTimer / 100.0f) * speed;
  velTimer = 100;
  const mV3 w = Pos(1);
  vel = w - prevPos;
  prevPos = w;
  speed = gt3D::Magnitude(vel) + carry;
  // Below this limit the figure counts as standing, and a near-zero vector is not normalised.
  if (speed > 0.01f) {
    velDir = vel;
    velDir.norm();
    if (scale >= 1) speed /= scale;
  } else {
    velDir.set(0, 0, 0);
    speed = 0;
  }
}

void t_Fgr::VelToZero() {
  n[n_Fgr_ZeroVel] = 0;
  vel.set(0, 0, 0);
  velDir.set(0, 0, 0);
  // Restarting from the present place keeps the jump out of the next sample; the zero timer lets
  // the next VelUpdate take that sample at once.
  prevPos = Pos(1);
  speed = 0;
  velTimer = 0;
}

mV3 t_Fgr::_VecZ(float y, int flatten) const {
  mV3 v = obb.m[2];
  if (flatten) {
    v.y = y;
    v.norm();
  }
  return v;
}

mV3 t_Fgr::RearVec(float distance) const { return -obb.m[2] * distance; }

mV3 t_Fgr::TailPos(float distance) const { return Pos(1) + RearVec(distance); }

mV3 t_Fgr::TailStrafePos(float back, float angle, float side) const {
  const float a = angle * 0.01745f;
  // The angle turns the side offset in the figure's own x-y plane: 0 puts it along x, 90 along y.
  return Pos(1) + RearVec(back) + obb.m * mV3(side * std::cos(a), side * std::sin(a), 0);
}

mV3 t_Fgr::PosOnKmra(float distance) const {
  const mV3 w = Pos(1);
  if (Camera1 == nullptr) return w;
  mV3 d = Camera1->m_vPosition - w;
  d.norm();
  // A positive distance goes towards the camera, a negative one away from it.
  return w + d * distance;
}

mV3 t_Fgr::PointFromParent(const mV3& point, const t_Fgr* parent) {
  mV3 p = point;
  for (int depth = 0; parent != nullptr && depth < kParentDepthMax; ++depth) {
    // Rotation comes before the pivot because the pivot is already given in the next parent's
    // space. With no parent the point returns unchanged.
    p = parent->obb.m * p + parent->obb.pos;
    parent = parent->pLink[0];
  }
  return p;
}

void t_Fgr::FillGlobBox(Box0* out) const {
  *out = box;
  const mV3 w = Pos(1);
  // Only the centre goes to world space; the half sizes are copied unturned.
  out->SinhroToPivot(w.x, w.y, w.z);
}

void t_Fgr::FreeNaprav_UpdForRail(int reverse) {
  const mV3 a(nf[nf_Fgr_TargetX], nf[nf_Fgr_TargetY], nf[nf_Fgr_TargetZ]);
  const mV3 b(nf[nf_Fgr_GlobP1X], nf[nf_Fgr_GlobP1Y], nf[nf_Fgr_GlobP1Z]);
  freeNaprav = reverse ? a - b : b - a;
  freeNaprav.norm();
}

float t_Fgr::Find_XUg(const mV3& a1, const mV3& a2, const mV3& b1, const mV3& b2,
                      float limit) const {
  const mV3 forward = _VecZ(0, 1);
  const float ang = gt3D::AngleMej2V(forward, Mid(b1, b2) - Mid(a1, a2)) * kRadToDeg;
  if (ang >= -limit && ang <= limit) return 0;
  // The height comparison gives the sign: a higher b pair makes the angle negative, as in
  // FgrCar_FindNosBokUgs.
  return b1.y + b2.y > a1.y + a2.y ? -ang : ang;
}

void t_Fgr::FgrCar_FindNosBokUgs(int noseOnly) {
  mV3 w[5];
  for (int i = 1; i <= 4; ++i) {
    const t_Fgr* k = pLink[i];
    // One missing or non-wheel link ends the call before an angle is written, so the old pitch and
    // roll remain.
    if (k == nullptr || k->n[n_Fgr__Wrk] != wrk_Koleso) return;
    w[i].set(k->nf[nf_Fgr_GlobP1X], k->nf[nf_Fgr_GlobP1Y], k->nf[nf_Fgr_GlobP1Z]);
  }
  // Links 3 and 4 are the front pair, 2 and 4 the pair on the +x side. Index 0 of w is unused so
  // that indices match link slots.
  const mV3 nose = Mid(w[3], w[4]) - Mid(w[1], w[2]);
  const mV3 side = Mid(w[2], w[4]) - Mid(w[1], w[3]);
  nf[nf_Fgr_OldRotX] = nf[nf_Fgr_RotX];
  const mV3& z = obb.m[2];
  float pitch = gt3D::AngleMej2V(mV3(z.x, 0, z.z), nose) * kRadToDeg;
  // Slopes up to one degree count as level. Beyond that, a raised front gives a negative pitch,
  // and raised wheels 2 and 4 a negative roll.
  if (std::fabs(pitch) <= 1)
    pitch = 0;
  else if (w[3].y + w[4].y > w[1].y + w[2].y)
    pitch = -pitch;
  nf[nf_Fgr_RotX] = pitch;
  if (noseOnly) return;
  nf[nf_Fgr_OldRotZ] = nf[nf_Fgr_RotZ];
  const mV3& x = obb.m[0];
  float roll = gt3D::AngleMej2V(mV3(x.x, 0, x.z), side) * kRadToDeg;
  if (std::fabs(roll) <= 1)
    roll = 0;
  else if (w[2].y + w[4].y > w[1].y + w[3].y)
    roll = -roll;
  nf[nf_Fgr_RotZ] = roll;
}

void t_Fgr::GLTrans() const { glTranslatef(obb.pos.x, obb.pos.y, obb.pos.z); }

void t_Fgr::GLTransPlusY(float dy) const { glTranslatef(obb.pos.x, obb.pos.y + dy, obb.pos.z); }

void t_Fgr::GLTrans2() const {
  const t_Fgr* parent = pLink[0];
  if (parent != nullptr) {
    glTranslatef(parent->obb.pos.x, parent->obb.pos.y, parent->obb.pos.z);
    // Only the direct parent's yaw is applied, not its pitch or roll. The rotation stands between
    // the two translations so that the child's offset turns with the parent.
    glRotatef(parent->nf[nf_Fgr_RotY], 0, 1, 0);
  }
  GLTrans();
}

int t_Fgr::TryPereSfer(const mV3& point, float radius) const {
  return gt3D::SferCollisionV(Pos(1), point, nf[nf_Fgr_FreeRadius], radius);
}

int t_Fgr::TryPereOBB(cdOBB* other) const {
  return other != nullptr && other->PereSfer(Pos(1), nf[nf_Fgr_FreeRadius]);
}

int t_Fgr::TryPereBox0(const Box0* other) const {
  return other != nullptr && gt3D::Box0_PereBox0(&box, other, 0.001f);
}

int t_Fgr::inKameraOptimBox() const {
  return gt3D::Box0_PereBox0(&box, &Glob_KameraOptimBox, 0.001f);
}

int t_Fgr::TryPereStolb(const t_Fgr* other, float radius, int noTop) const {
  if (radius < 0.02f) radius = 0.02f;
  const mV3 p = other->Pos(1);
  const float top = p.y + other->nf[nf_Fgr_StolbH];
  float r = nf[nf_Fgr_FreeRadius];
  if (n[n_Fgr__Wrk] == wrk_MainVert) {
    r -= 0.5f;
    // With nf[29] = 2 and ski4_now = 3 the radius becomes 2 - 0.5 - 0.3 = 1.2.
    if (ski4_now != 0) r -= 0.1f * ski4_now;
  }
  const mV3 q = Pos(1);
  // Beside the column its centre is lifted to the figure's height, so only horizontal distance
  // counts. For a base at 0 and height 10 that holds from -1 to 10; at 12 the test is against a
  // sphere at the top. noTop keeps the side test at every height.
  if (!noTop && (q.y < p.y - 1 || q.y > top))
    return gt3D::SferCollisionV(q, mV3(p.x, top, p.z), r, radius);
  return gt3D::SferCollisionV(q, mV3(p.x, q.y, p.z), r, radius);
}

int t_Fgr::TryPereKonus(t_Fgr* other, float radius) const {
  // A radius under 0.02 skips the column test and leaves only the cone.
  if (radius < 0.02f)
    radius = 0.02f;
  else if (TryPereStolb(other, radius, 0))
    return 1;
  const float r = nf[nf_Fgr_FreeRadius] - (n[n_Fgr__Wrk] == wrk_MainVert ? 0.6f : 0);
  const mV3 p = other->Pos(1);
  const mV3 q = Pos(1);
  const float top = p.y + other->nf[nf_Fgr_StolbH];
  if (q.y < p.y - 0.25f || q.y > top)
    return gt3D::SferCollisionV(q, mV3(p.x, top, p.z), r, radius);
  // This writes to the other figure. A cone height of at least the column height keeps the radius
  // computed below from going negative.
  if (other->nf[nf_Fgr_OriginKonH] < other->nf[nf_Fgr_StolbH])
    other->nf[nf_Fgr_OriginKonH] = other->nf[nf_Fgr_StolbH];
  if (other->nf[nf_Fgr_OriginKonTan] < 0.05f) {
    other->nf[nf_Fgr_OriginKonTan] = 0.05f;
    // A code above 1 makes isOK return 0 for the cone from now on.
    other->n[n_Fgr_Err] = 2051;
  }
  // The radius shrinks with height: base 0, cone height 10, slope 0.5 and a figure at 4 give (10 -
  // 4) * 0.5 = 3.
  const float coneR = (p.y + other->nf[nf_Fgr_OriginKonH] - q.y) * other->nf[nf_Fgr_OriginKonTan];
  return gt3D::SferCollisionV(q, mV3(p.x, q.y, p.z), r, coneR);
}

int t_Fgr::PointInLogRKapkan(const mV3& point) {
  // Modes 3 and 4 use the box as a first filter before the column or oriented box; mode 2 ignores
  // the box, and other values use it alone.
  switch (n[n_Fgr_LogRKapkan]) {
    case 2:
      return gt3D::SferCollisionV(point, Pos(1), 0.1f, nf[nf_Fgr_FreeRadius]);
    case 3:
      if (!Box0_PointIn(point.x, point.y, point.z, &box)) return 0;
      return gt3D::SferStolbV(point, Pos(1), 0.5f, nf[nf_Fgr_FreeRadius], nf[nf_Fgr_StolbH], 1);
    case 4:
      if (!Box0_PointIn(point.x, point.y, point.z, &box)) return 0;
      return obb.PereSfer(point, 0.1f);
    default:
      return Box0_PointIn(point.x, point.y, point.z, &box);
  }
}
