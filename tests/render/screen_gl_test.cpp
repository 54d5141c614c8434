/*
 * Runs the 2D mode, viewport, clear and swap functions against a real GL context and checks them
 * by reading back GL state and pixels. The 2D tests revolve around the switch
 * org2n[org2::State2D]: 0 outside 2D mode, 1 after Begin2D and 2 after BeginView2D, and End2D
 * behaves differently for each. The viewport tests recover the aspect ratio from the projection
 * matrix instead of looking at drawn output.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "render/screen.h"
#include "render_gl.h"

namespace {

class ScreenGl : public RenderGl {};

TEST_F(ScreenGl, NestedBegin2DIsRefused) {
  glEnable(GL_DEPTH_TEST);
  // The stack depths are compared with this baseline, so the test doesn't depend on how many
  // matrices are already pushed.
  const GLint proj0 = GetInt(GL_PROJECTION_STACK_DEPTH);
  const GLint mv0 = GetInt(GL_MODELVIEW_STACK_DEPTH);

  ASSERT_EQ(Begin2D(0, 100, 0, 50), 1);
  EXPECT_EQ(org2n[org2::State2D], 1);
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(GetInt(GL_DEPTH_WRITEMASK), GL_FALSE);
  EXPECT_EQ(GetInt(GL_PROJECTION_STACK_DEPTH), proj0 + 1);
  EXPECT_EQ(GetInt(GL_MODELVIEW_STACK_DEPTH), mv0 + 1);
  EXPECT_EQ(GetInt(GL_MATRIX_MODE), GL_MODELVIEW);

  // A second begin, of either kind, pushes nothing.
  EXPECT_EQ(Begin2D(0, 10, 0, 10), 0);
  EXPECT_EQ(BeginView2D(0, 10, 0, 10, -1, 1), 0);
  EXPECT_EQ(ReBegin2D(), 0);
  EXPECT_EQ(GetInt(GL_PROJECTION_STACK_DEPTH), proj0 + 1);
  EXPECT_EQ(GetInt(GL_MODELVIEW_STACK_DEPTH), mv0 + 1);
  EXPECT_EQ(org2n[org2::State2D], 1);
  // The refused calls asked for a border of 10; 100 and 50 show that they left the bounds of the
  // first call alone.
  EXPECT_EQ(Begin2D_RBort, 100);
  EXPECT_EQ(Begin2D_Top, 50);

  End2D();
  EXPECT_EQ(org2n[org2::State2D], 0);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(GetInt(GL_DEPTH_WRITEMASK), GL_TRUE);
  EXPECT_EQ(GetInt(GL_PROJECTION_STACK_DEPTH), proj0);
  EXPECT_EQ(GetInt(GL_MODELVIEW_STACK_DEPTH), mv0);
  EXPECT_EQ(GetInt(GL_MATRIX_MODE), GL_MODELVIEW);

  // With no 2D mode End2D does nothing.
  glDisable(GL_DEPTH_TEST);
  // Depth testing was just switched off, so an End2D that switched it on without a 2D mode to
  // leave would be caught.
  End2D();
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(GetInt(GL_PROJECTION_STACK_DEPTH), proj0);
}

TEST_F(ScreenGl, Begin2DDrawsInItsBounds) {
  // Two units span the whole window each way, so the rectangle from x 0 to 1 covers exactly kW / 2
  // columns.
  ASSERT_EQ(Begin2D(0, 2, 0, 2), 1);
  glColor3f(1, 0, 0);
  glRectf(0, 0, 1, 2);  // left half
  End2D();
  EXPECT_TRUE(readback::RegionIs(0, 0, kW / 2, kH, {255, 0, 0}));
  EXPECT_TRUE(readback::RegionIs(kW / 2, 0, kW / 2, kH, {0, 0, 0}));
}

// In mode 2 End2D must not touch the depth test or the depth mask. Both settings are tried,
// because a function that forced one fixed state would pass with the other alone.
TEST_F(ScreenGl, EndAfterBeginView2DLeavesDepthState) {
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  ASSERT_EQ(BeginView2D(0, 1, 0, 1, -1, 1), 1);
  EXPECT_EQ(org2n[org2::State2D], 2);
  End2D();
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(GetInt(GL_DEPTH_WRITEMASK), GL_FALSE);

  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  ASSERT_EQ(BeginView2D(0, 1, 0, 1, -1, 1), 1);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  End2D();
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(org2n[org2::State2D], 0);
}

// gluPerspective: m[5] = cot(fov / 2), m[0] = m[5] / aspect.
double AspectOfProjection() {
  GLdouble m[16];
  glGetDoublev(GL_PROJECTION_MATRIX, m);
  // The cotangent cancels out, so the result holds for any field of view.
  return m[5] / m[0];
}

// A zero width or height is raised to 1 before the aspect is formed: 200 by 0 gives 200 / 1, and 0
// by 50 gives 1 / 50, with no division by zero.
TEST_F(ScreenGl, SetVPortGuardsZeroSizes) {
  const double p[3] = {60, 1, 100};
  GLint vp[4];

  SetVPort(p, 3, 4, 200, 0);
  glGetIntegerv(GL_VIEWPORT, vp);
  EXPECT_EQ(vp[0], 3);
  EXPECT_EQ(vp[1], 4);
  EXPECT_EQ(vp[2], 200);
  EXPECT_EQ(vp[3], 1);
  EXPECT_NEAR(AspectOfProjection(), 200.0, 200.0 * 1e-6);
  EXPECT_EQ(GetInt(GL_MATRIX_MODE), GL_PROJECTION);

  SetVPort(p, 0, 0, 0, 50);
  glGetIntegerv(GL_VIEWPORT, vp);
  EXPECT_EQ(vp[2], 1);
  EXPECT_EQ(vp[3], 50);
  EXPECT_NEAR(AspectOfProjection(), 1.0 / 50.0, 1e-6);

  SetVPort(p, 0, 0, 160, 120);
  EXPECT_NEAR(AspectOfProjection(), 160.0 / 120.0, 1e-6);
  GLdouble m[16];
  glGetDoublev(GL_PROJECTION_MATRIX, m);
  // The field of view is p[0] = 60, so half of it is 30 degrees and m[5] is about 1.732.
  EXPECT_NEAR(m[5], 1.0 / std::tan(30.0 * 3.14159265358979 / 180.0), 1e-6);
  // SetVPort leaves the projection matrix selected, so the usual mode is put back here.
  glMatrixMode(GL_MODELVIEW);
}

TEST_F(ScreenGl, MenuViewportUsesScreenAndSixtyDegrees) {
  // Ekran and glaz1 are globals shared with other tests. The checks below are EXPECTs, which don't
  // leave the test, so the restore at the end is still reached.
  const t_Main_Ekran saved = Ekran;
  const double savedGlaz[3] = {glaz1[0], glaz1[1], glaz1[2]};
  Ekran.W = 200;
  Ekran.H = 100;
  glaz1[0] = 10;
  glaz1[1] = 1;
  glaz1[2] = 500;
  Menu_SetVPortStd();
  EXPECT_EQ(glaz1[0], 60.0);
  GLint vp[4];
  glGetIntegerv(GL_VIEWPORT, vp);
  EXPECT_EQ(vp[2], 200);
  EXPECT_EQ(vp[3], 100);
  EXPECT_NEAR(AspectOfProjection(), 2.0, 1e-6);
  EXPECT_EQ(GetInt(GL_MATRIX_MODE), GL_MODELVIEW);
  Ekran = saved;
  for (int i = 0; i < 3; ++i) glaz1[i] = savedGlaz[i];
}

TEST_F(ScreenGl, ClearTouchesStencilOnlyWhenWanted) {
  if (GetInt(GL_STENCIL_BITS) == 0) GTEST_SKIP() << "no stencil buffer";
  t_Main_Ekran e = {};
  // Fills the stencil with 5 and then sets the clear value to 0, so a stencil clear that should
  // not happen would show as 0.
  glClearStencil(5);
  glClear(GL_STENCIL_BUFFER_BIT);
  glClearStencil(0);

  // With colour writes off, the green pixel below can only appear if Ekran_ClearF enables them
  // before it clears.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  e.StencilBits = 0;
  Ekran_ClearF(e, 0, 1, 0);
  GLubyte s = 0;
  glReadPixels(10, 10, 1, 1, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, &s);
  EXPECT_EQ(s, 5);
  EXPECT_EQ(GetInt(GL_COLOR_WRITEMASK), GL_TRUE);  // mask switched back on
  EXPECT_TRUE(readback::PixelIs(10, 10, {0, 255, 0}));

  e.StencilBits = 8;
  Ekran_Clear(e, 0, 0, 255);
  glReadPixels(10, 10, 1, 1, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, &s);
  EXPECT_EQ(s, 0);
  EXPECT_TRUE(readback::PixelIs(10, 10, {0, 0, 255}));
}

TEST_F(ScreenGl, SwapPresentsTheCurrentWindow) {
  EXPECT_EQ(Sys_SwapBuf_DC(), 1);
  plat::MakeCurrent(nullptr, nullptr);
  EXPECT_EQ(Sys_SwapBuf_DC(), 0);  // no window to present
  // TearDown makes GL calls, so a context has to be current again.
  MakeCurrentPlain();
}

}  // namespace
