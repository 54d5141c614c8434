// Free-look camera and the view frustum.
#pragma once
#include "foundation/box.h"
#include "foundation/vec3.h"

// The viewer: eye, point looked at and up vector, applied with gluLookAt.
class CCamera {
 public:
  mV3 m_vPosition;   // the eye
  mV3 m_vView;       // the point looked at
  mV3 m_vDirection;  // scratch: last view - position, or the last step
  mV3 m_vUpVector;   // up, also used for the strafe axis
  mV3 m_vStrafe;     // scratch: last sideways axis
  mV3 m_vAlterView;  // second target of the Alter movers; stays (0, 0, 0)
  int m_Zapas;       // spare
  mV3 m_vZapas;      // spare
  short m_Positioned;  // 1 after the first PositionCamera
  short m_Hold;        // non-zero: the mouse does not turn the view
  short m_Recentre;    // next mouse-look call only centres the cursor

  CCamera();
  ~CCamera();

  void PositionCamera(float px, float py, float pz, float vx, float vy, float vz, float ux,
                      float uy, float uz);
  void SetView(float x, float y, float z);
  // Mouse look when positioned, not held and org2::MouseControlView is set.
  void Update();
  void SetViewByMouse();
  // Turns the view point about the eye: angle in radians about (x, y, z).
  void RotateView(float angle, float x, float y, float z);
  void MoveCamera(float speed);
  void StrafeCamera(float speed);
  // Along world axis 0..2 (clamped).
  void StrafeAxis(float dist, int axis);
  void MoveCameraAlter(float speed);
  void StrafeCameraAlter(float speed);
  void Look();
  mV3 PointOnViewLine(float dist) const;
  // Rows -right, up, forward from the view.
  void ToMatrix3MySwap(mMatrix3& m) const;
  void ToMatrix3_XZ_AndMySwap(mMatrix3& m, float tilt) const;
};

extern CCamera* Camera1;
extern CCamera* CameraShaders;

namespace fru0 {

// Divides plane i by the length of its normal; a zero normal leaves it.
void NormalizePlane(float (*frustum)[4], int i);

// Six planes (a, b, c, d): inside when a x + b y + c z + d > 0.
// Order: 0 right, 1 left, 2 bottom, 3 top, 4 far, 5 near.
class CFrustum {
 public:
  float m_Frustum[6][4];

  CFrustum() {}
  ~CFrustum() {}

  // From the current projection and model-view matrices.
  void Update();
  // The same from two given matrices (OpenGL order).
  void UpdateFrom(const float* proj, const float* modl);
  int PointInFrustum(float x, float y, float z) const;
  int CubeInFrustum(float x, float y, float z, float size) const;
  int Box0_InFrustum(const Box0* b) const;
  int LineInFrustum(const float* p1, const float* p2) const;
};

}  // namespace fru0

extern fru0::CFrustum Fru1;
