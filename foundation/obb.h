// Oriented bounding box cdOBB.
#pragma once
#include "foundation/box.h"
#include "foundation/vec3.h"

// A box-local point l is the world point pos + R l, R the OpenGL rotation;
// the stored rotation m holds R transposed (row i = image of axis i).
class cdOBB {
 public:
  mV3 base;        // colour
  mV3 pos;         // centre in the world
  mMatrix3 m;      // rotation
  mV3 ug[8];       // scratch corners of the segment test
  mV3 pereOtrez;   // last hit point of the segment test
  mV3 pereSfer;    // world centre of the last sphere that touched
  mV3 pereSferLoc; // that centre in the box frame, shifted to pos
  short valid;     // 1 after Set
  float radius;    // length of the half sizes
  float minXZhalf; // the smaller of half x and half z
  mV3 gbr;         // half sizes, never negative

  cdOBB() : valid(0), radius(0), minXZhalf(0) {}
  ~cdOBB() {}
  cdOBB& operator=(const cdOBB& o) = default;
  cdOBB(const cdOBB& o) = default;

  // Position, half sizes, identity rotation, colour; valid = 1.
  void Set(const mV3& p, const mV3& h, const mV3& colour);
  void SetHalfs(const mV3& h);
  void SetHalfX(float h) { SetHalfs(mV3(h, gbr.y, gbr.z)); }
  void SetHalfY(float h) { SetHalfs(mV3(gbr.x, h, gbr.z)); }
  void SetHalfZ(float h) { SetHalfs(mV3(gbr.x, gbr.y, h)); }
  void Move(const mV3& d) { pos += d; }

  // Rotation from degrees as glRotatef would compose it: Y, then X, then Z.
  // Angles all within [-0.1, 0.1] leave the rotation as it is.
  void GL_DoAnglesYBase(float ax, float ay, float az);
  // The same with X first.
  void GL_DoAngles(float ax, float ay, float az);
  // Rotation of gluLookAt from pos toward p with up (0, 1, 0).
  void GL_LookAtPoint(const mV3& p);

  mV3 ToLocalOBB(const mV3& w) const { return m * (w - pos); }
  mV3 PointToGlobal(const mV3& l) const { return pos + m.AlterMult(l); }
  void PointToGlobal(float lx, float ly, float lz, float& wx, float& wy, float& wz) const {
    const mV3 w = PointToGlobal(mV3(lx, ly, lz));
    wx = w.x;
    wy = w.y;
    wz = w.z;
  }
  mV3 PointToGlobal3(const mV3& l) const { return pos + m * l; }

  mV3 GetTopCntr() const { return PointToGlobal(mV3(0, gbr.y, 0)); }
  mV3 GetMidUg_X1Z1() const { return PointToGlobal(mV3(-gbr.x, 0, -gbr.z)); }
  mV3 GetMidUg_X1Z2() const { return PointToGlobal(mV3(-gbr.x, 0, gbr.z)); }
  mV3 GetMidUg_X2Z1() const { return PointToGlobal(mV3(gbr.x, 0, -gbr.z)); }
  mV3 GetMidUg_X2Z2() const { return PointToGlobal(mV3(gbr.x, 0, gbr.z)); }
  mV3 GetGbr() const { return gbr; }
  float GetGbrX() const { return gbr.x; }
  float GetGbrY() const { return gbr.y; }
  float GetGbrZ() const { return gbr.z; }
  // Per-axis maxima of the turned corners; minus pos when absolute is 0.
  mV3 GetMaxAxisXYZ(int absolute) const;

  // Segment a-b through a side or the top (no bottom face); hit into pereOtrez.
  int OtrezPere_OBB_Triugs(const mV3& a, const mV3& b);
  // Sphere (c, r) against the box in its own frame, by cubes.
  int PereSfer(const mV3& c, float r);
  // Sphere of the inner radius around pos against the box.
  int _RadiusGI_OverBox0(const Box0* b) const;

  // glPushMatrix and multiply by the rotation (no translation).
  void PushInerMatrix() const;
  void PopInerMatrix() const;
  // Edges at +-half sizes as GL_LINES, texturing off.
  void DrawWireBox_Only() const;
};

inline mV3 PointToGlobal2(const mMatrix3& m, const mV3& p, const mV3& l) {
  return p + m.AlterMult(l);
}
inline void PointToGlobal2(const mMatrix3& m, const mV3& p, float lx, float ly, float lz,
                           float& wx, float& wy, float& wz) {
  const mV3 w = p + m.AlterMult(mV3(lx, ly, lz));
  wx = w.x;
  wy = w.y;
  wz = w.z;
}
inline mV3 PointToGlobal3(const mMatrix3& m, const mV3& p, const mV3& l) { return p + m * l; }

// (b - a) ^ (c - a), normalised; a degenerate triangle gives (0, 0, 0).
mV3 Triangle_Normal(const mV3& a, const mV3& b, const mV3& c);
void Triangle_Normal(const float* a, const float* b, const float* c, float& nx, float& ny,
                     float& nz);
