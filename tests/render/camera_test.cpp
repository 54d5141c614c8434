/*
 * Checks how CCamera turns, moves and strafes, and how CFrustum builds its planes and culls
 * against them. The mouse tests place the cursor through plat:: and call SetViewByMouse, which
 * also depends on the globals Ekran and org2n; the fixture saves and restores these because they
 * outlive a test. A camera needs PositionCamera and then one SetViewByMouse that only centres the
 * cursor, before cursor offsets turn the view. Most frustum tests pass identity matrices to
 * UpdateFrom, so the planes sit at -1 and 1; the last one takes its matrices from OpenGL.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "foundation/switches.h"
#include "platform/window.h"
#include "render/camera.h"
#include "render/screen.h"
#include "render_gl.h"

// The main window (the shell's).
extern plat::Wnd hWnd;

namespace {

bool finite3(const mV3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Mouse look with the cursor centre at (400, 300) and sensitivities 10.
class MouseLook : public ::testing::Test {
 protected:
  // These initialisers run when the fixture object is constructed, before SetUp, so they capture
  // the settings as they were before the test overwrites them.
  t_Main_Ekran saved = Ekran;
  int sx = org2n[org2::MouseSensX], sy = org2n[org2::MouseSensY];
  int zoom = org2n[org2::Car_ZoomLook];
  void SetUp() override {
    Ekran.CentrX = 400;
    Ekran.CentrY = 300;
    org2n[org2::MouseSensX] = 10;
    org2n[org2::MouseSensY] = 10;
    org2n[org2::Car_ZoomLook] = 0;
  }
  void TearDown() override {
    Ekran = saved;
    org2n[org2::MouseSensX] = sx;
    org2n[org2::MouseSensY] = sy;
    org2n[org2::Car_ZoomLook] = zoom;
  }
  // A positioned camera whose recentring call has been made.
  static void Ready(CCamera& c) {
    c.PositionCamera(0, 0, 0, 0, 0, -5, 0, 1, 0);
    // Well away from the centre, so a first call that wrongly used the offset would turn the view.
    plat::SetCursorPos(123, 45);
    c.SetViewByMouse();  // only centres the cursor
  }
  static void Move(CCamera& c, int x, int y) {
    plat::SetCursorPos(x, y);
    c.SetViewByMouse();
  }
};

TEST_F(MouseLook, FirstCallOnlyCentresTheCursor) {
  CCamera c;
  Ready(c);
  plat::Point p;
  plat::GetCursorPos(&p);
  EXPECT_EQ(p.x, 400);
  EXPECT_EQ(p.y, 300);
  EXPECT_FLOAT_EQ(c.m_vView.z, -5);
  EXPECT_FLOAT_EQ(c.m_vView.x, 0);
}

TEST_F(MouseLook, CursorAtCentreChangesNothing) {
  CCamera c;
  Ready(c);
  // 5 is below the minimum of 10, so finding it unchanged shows that a centred cursor returns
  // before the clamp.
  org2n[org2::MouseSensX] = 5;
  Move(c, 400, 300);
  EXPECT_FLOAT_EQ(c.m_vView.z, -5);
  EXPECT_EQ(org2n[org2::MouseSensX], 5);  // not even the clamp ran
}

TEST_F(MouseLook, TenPixelsLeftTurnsAQuarterRadianLeft) {
  const struct {
    int zoom;
    float angle;
  } cases[] = {{0, 0.25f}, {1, 0.125f}};
  for (const auto& k : cases) {
    org2n[org2::Car_ZoomLook] = k.zoom;
    // A new camera each round, so the second angle does not add to the first.
    CCamera c;
    Ready(c);
    Move(c, 390, 300);
    const mV3 d = c.m_vView - c.m_vPosition;
    // The view starts along -z and left is -x, so negating both makes a left turn positive. Ten
    // pixels give 0.25 radian, and half of that with the zoom look on.
    EXPECT_NEAR(std::atan2(-d.x, -d.z), k.angle, 1e-4) << "zoom " << k.zoom;
    EXPECT_NEAR(d.y, 0, 1e-5);
    plat::Point p;
    plat::GetCursorPos(&p);
    EXPECT_EQ(p.x, 400);  // moved back to the centre
  }
}

TEST_F(MouseLook, SensitivitiesAreClamped) {
  CCamera c;
  Ready(c);
  org2n[org2::MouseSensX] = 5;
  org2n[org2::MouseSensY] = 600;
  // The cursor has to be off centre, or the call would return before it clamps anything.
  Move(c, 395, 300);
  EXPECT_EQ(org2n[org2::MouseSensX], 10);
  EXPECT_EQ(org2n[org2::MouseSensY], 500);
}

TEST_F(MouseLook, ScreenWithoutCentreDoesNotDivideByZero) {
  Ekran.CentrX = 0;
  Ekran.CentrY = 0;
  CCamera c;
  Ready(c);
  Move(c, 10, 10);
  EXPECT_TRUE(finite3(c.m_vView));
  EXPECT_FLOAT_EQ(c.m_vView.z, -5);
}

TEST_F(MouseLook, LookingFarUpAndDownStaysFinite) {
  for (int dir : {-1, 1}) {
    CCamera c;
    Ready(c);
    // Each call recentres the cursor, so the 200-pixel offsets add up to far more than the pitch
    // can take.
    for (int i = 0; i < 40; ++i) Move(c, 400, 300 + dir * 200);
    const mV3 d = c.m_vView - c.m_vPosition;
    EXPECT_TRUE(finite3(c.m_vView));
    mMatrix3 m;
    c.ToMatrix3MySwap(m);
    for (int r = 0; r < 3; ++r) EXPECT_TRUE(finite3(m[r])) << "row " << r;
    EXPECT_GT(std::fabs(d.x) + std::fabs(d.z), 0.0f);  // never parallel to up
  }
}

TEST_F(MouseLook, CursorIsTakenRelativeToTheWindow) {
  ASSERT_TRUE(plat::PlatformInit());
  plat::WndClass wc = {"zorCameraTest", 0, nullptr, 0};
  plat::RegisterClass(wc);
  plat::Wnd w = plat::CreateWindowEx(0, "zorCameraTest", "camera", plat::WS_POPUP, 200, 100, 800, 600);
  ASSERT_NE(w, nullptr);
  plat::Rect r = {0, 0, 0, 0};
  ASSERT_TRUE(plat::GetWindowRect(w, &r));
  // The asserts come before this swap, so one that fails leaves the global window untouched.
  const plat::Wnd saved = hWnd;
  hWnd = w;
  CCamera c;
  Ready(c);
  plat::Point p;
  plat::GetCursorPos(&p);
  // Measured from the rectangle read back rather than the requested 200, 100, so the check holds
  // wherever the window was really placed.
  EXPECT_EQ(p.x, r.left + 400);
  EXPECT_EQ(p.y, r.top + 300);
  Move(c, r.left + 390, r.top + 300);
  const mV3 d = c.m_vView - c.m_vPosition;
  EXPECT_NEAR(std::atan2(-d.x, -d.z), 0.25f, 1e-4);
  // Restored before the window is destroyed, so the global never refers to a dead window.
  hWnd = saved;
  plat::DestroyWindow(w);
}

TEST(Camera, RotateQuarterTurnAboutY) {
  CCamera c;
  c.PositionCamera(0, 0, 0, 0, 0, -5, 0, 1, 0);
  c.RotateView(3.14159265f / 2, 0, 1, 0);
  EXPECT_NEAR(c.m_vView.x, -5, 1e-4);
  EXPECT_NEAR(c.m_vView.y, 0, 1e-4);
  EXPECT_NEAR(c.m_vView.z, 0, 1e-4);
}

// A view parallel to the up vector leaves no sideways axis to build the matrix from. The view
// offset (0, 0, -5) would turn to (0, 5, 0); instead it becomes the fixed offset (0.04, 0.95,
// 0.04), so the distance of 5 is not kept.
TEST(Camera, StraightUpAndDownAreKeptOffTheVertical) {
  const struct {
    float angle;
    float y;
  } cases[] = {{3.14159265f / 2, 0.95f}, {-3.14159265f / 2, -0.95f}};
  for (const auto& k : cases) {
    CCamera c;
    c.PositionCamera(1, 2, 3, 1, 2, -2, 0, 1, 0);
    // About the x axis: the view turns up (positive) or down.
    c.RotateView(k.angle, 1, 0, 0);
    EXPECT_NEAR(c.m_vView.x, 1.04f, 1e-5);
    EXPECT_NEAR(c.m_vView.y, 2 + k.y, 1e-5);
    EXPECT_NEAR(c.m_vView.z, 3.04f, 1e-5);
    mMatrix3 m;
    c.ToMatrix3MySwap(m);
    for (int r = 0; r < 3; ++r) {
      EXPECT_TRUE(finite3(m[r]));
      // The product of a row with itself is its squared length, so the rows must be unit vectors.
      EXPECT_NEAR(m[r] | m[r], 1.0f, 1e-4);
    }
  }
}

TEST(Camera, MoversNeedAPositionedCamera) {
  CCamera c;
  // Setting a view alone is not enough: the position stays at the origin until PositionCamera has
  // run.
  c.SetView(0, 0, -1);
  c.MoveCamera(3);
  c.StrafeCamera(3);
  c.StrafeAxis(3, 0);
  EXPECT_FLOAT_EQ(c.m_vPosition.x, 0);
  EXPECT_FLOAT_EQ(c.m_vPosition.z, 0);
  c.PositionCamera(0, 0, 0, 0, 0, -1, 0, 1, 0);
  c.MoveCamera(3);
  EXPECT_FLOAT_EQ(c.m_vPosition.z, -3);
  EXPECT_FLOAT_EQ(c.m_vView.z, -4);
}

TEST(Camera, StrafeAxisClampsTheAxis) {
  const struct {
    int axis;
    int moved;
  } cases[] = {{7, 2}, {-1, 0}, {1, 1}};
  for (const auto& k : cases) {
    CCamera c;
    c.PositionCamera(0, 0, 0, 0, 0, -1, 0, 1, 0);
    c.StrafeAxis(2, k.axis);
    EXPECT_FLOAT_EQ(c.m_vPosition[k.moved], 2) << k.axis;
    // The view point shifts along with the position: z goes from -1 to 1, while x or y goes from 0
    // to 2.
    EXPECT_FLOAT_EQ(c.m_vView[k.moved], k.moved == 2 ? 1 : 2);
  }
}

TEST(Camera, StrafeWithTiltedViewStaysHorizontal) {
  CCamera c;
  c.PositionCamera(0, 0, 0, 0, 3, -4, 0, 1, 0);
  c.StrafeCamera(2);
  // The view (0, 3, -4) has length 5 but only 4 of it is horizontal. Moving the full 2 needs the
  // sideways vector itself normalised; normalising just the view would give 1.6.
  EXPECT_NEAR(c.m_vPosition.x, 2, 1e-5);
  EXPECT_NEAR(c.m_vPosition.y, 0, 1e-5);
}

// ---- frustum ----

const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

TEST(Frustum, IdentityMatricesGiveTheUnitCube) {
  fru0::CFrustum f;
  f.UpdateFrom(kIdentity, kIdentity);
  // Each row is a, b, c, d with the normal pointing inward: a point is inside when ax + by + cz +
  // d > 0. Row 0 therefore means x < 1 and row 1 means x > -1.
  const float want[6][4] = {{-1, 0, 0, 1}, {1, 0, 0, 1},  {0, 1, 0, 1},
                            {0, -1, 0, 1}, {0, 0, -1, 1}, {0, 0, 1, 1}};
  for (int p = 0; p < 6; ++p)
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(f.m_Frustum[p][k], want[p][k]) << p << "," << k;
}

TEST(Frustum, TableOfPointsCubesAndBoxes) {
  fru0::CFrustum f;
  f.UpdateFrom(kIdentity, kIdentity);
  EXPECT_EQ(f.PointInFrustum(0, 0, 0), 1);
  EXPECT_EQ(f.PointInFrustum(1, 0, 0), 0);  // on a plane is outside
  EXPECT_EQ(f.PointInFrustum(0, 0, -0.99f), 1);
  // The size is half an edge. The cube of size 5 has no corner inside yet counts as visible, while
  // the one at x = 2 with size 1 only reaches x = 1 and does not.
  const struct {
    float x, y, z, size;
    int want;
    const char* what;
  } cubes[] = {
      {0, 0, 0, 0.5f, 1, "inside"},
      {0, 0, 0, 5, 1, "around the volume"},
      {1, 0, 0, 0.5f, 1, "straddling the right plane"},
      {0.9f, 0.9f, 0.9f, 0.2f, 1, "straddling a corner"},
      {3, 0, 0, 1, 0, "behind the right plane"},
      {0, -3, 0, 1, 0, "below"},
      {0, 0, 5, 0.5f, 0, "behind the near plane"},
      {2, 0, 0, 1, 0, "touching the plane only"},
      {3, 0, 0, -1, 0, "negative size, outside"},
  };
  for (const auto& k : cubes) {
    EXPECT_EQ(f.CubeInFrustum(k.x, k.y, k.z, k.size), k.want) << k.what;
    Box0 b;
    // The box is given by its low and high corners, so a negative size must not swap them.
    const float s = std::fabs(k.size);
    b.SetFromDia(k.x - s, k.y - s, k.z - s, k.x + s, k.y + s, k.z + s);
    EXPECT_EQ(f.Box0_InFrustum(&b), k.want) << k.what << " (box)";
  }
  EXPECT_EQ(f.Box0_InFrustum(nullptr), 0);
  // Both ends of the first line lie outside, but it crosses the volume. A line of zero length is
  // rejected even though its point is inside.
  const float a[3] = {-2, 0, 0}, b[3] = {2, 0, 0}, c[3] = {0.5f, 0, 0};
  EXPECT_EQ(f.LineInFrustum(a, b), 1);
  EXPECT_EQ(f.LineInFrustum(c, c), 0);
}

TEST(Frustum, ZeroNormalIsLeftAlone) {
  float planes[6][4] = {};
  planes[2][3] = 5;
  fru0::NormalizePlane(planes, 2);
  EXPECT_FLOAT_EQ(planes[2][3], 5);
  // The normal (3, 4, 0) has length 5, and the distance is divided by it too: 10 becomes 2. With a
  // zero normal that division has to be skipped.
  planes[1][0] = 3;
  planes[1][1] = 4;
  planes[1][3] = 10;
  fru0::NormalizePlane(planes, 1);
  EXPECT_FLOAT_EQ(planes[1][0], 0.6f);
  EXPECT_FLOAT_EQ(planes[1][3], 2);
}

class FrustumGl : public RenderGl {};

// The eye is at z = 10 looking down -z, so the far plane lies at z = -90. At the origin the
// half-width is 10 x tan 30, about 5.8, which leaves x = 30 outside.
TEST_F(FrustumGl, PerspectiveViewFromTheMatrixStack) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(60, 1, 1, 100);
  // Look is called with the model-view matrix current, so the projection set above stays as it is.
  glMatrixMode(GL_MODELVIEW);
  CCamera cam;
  cam.PositionCamera(0, 0, 10, 0, 0, 0, 0, 1, 0);
  cam.Look();
  fru0::CFrustum f;
  f.Update();
  EXPECT_EQ(f.PointInFrustum(0, 0, 0), 1);
  EXPECT_EQ(f.PointInFrustum(0, 0, 20), 0);    // behind the eye
  EXPECT_EQ(f.PointInFrustum(0, 0, -200), 0);  // past the far plane
  EXPECT_EQ(f.PointInFrustum(30, 0, 0), 0);    // off to the side
  EXPECT_EQ(f.CubeInFrustum(0, 0, -50, 2), 1);
  EXPECT_EQ(f.CubeInFrustum(0, 80, 0, 2), 0);
}

}  // namespace
