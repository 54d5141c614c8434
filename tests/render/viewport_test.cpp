/*
 * Tests the two state resets that come before 2D pictures and before the 3D pass, and the
 * three-step set-up of a view. For the resets, Dirty first moves the GL state away from what is
 * expected, so each check shows that the reset did the work. A view goes through Set1 for the
 * viewport, Set2_ProjMode for the projection and Set3_Kamera for the modelview, which also
 * captures both matrices. The captured matrices are compared with ones that GL or GLU builds from
 * the same numbers.
 */
#include <gtest/gtest.h>

#include <GL/glu.h>

#include "app/mainloop.h"  // Main_Done
#include "foundation/switches.h"
#include "render/camera.h"
#include "render/glstate.h"
#include "render/material.h"
#include "render/viewport.h"
#include "render_gl.h"

namespace {

class ViewportGl : public RenderGl {
 protected:
  void SetUp() override {
    RenderGl::SetUp();
    org2n[org2::MultiTexE] = 1;
    org2n[org2::MultiTexUnits] = GetInt(GL_MAX_TEXTURE_UNITS_ARB);
    Main_Done = 0;
  }
  void TearDown() override {
    Main_Done = 0;
    // Undoes Dirty and whatever the resets and views changed, returning to GL's initial settings.
    // Dithering is switched on because that is its initial state and ClearBeforeDrawImage turns it
    // off.
    const GLenum caps[] = {GL_COLOR_LOGIC_OP, GL_LINE_SMOOTH, GL_LINE_STIPPLE, GL_POINT_SMOOTH,
                           GL_STENCIL_TEST,   GL_ALPHA_TEST,  GL_SCISSOR_TEST, GL_FOG,
                           GL_LIGHTING,       GL_BLEND};
    for (GLenum c : caps) glDisable(c);
    // Runs downwards so that unit 0 is handled last and stays the active one.
    for (int u = 3; u >= 0; --u) TexUnit(u, -1);
    glDepthMask(GL_TRUE);
    glShadeModel(GL_SMOOTH);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_COLOR_MATERIAL);
    glEnable(GL_DITHER);
    glViewport(0, 0, GlFixture::kW, GlFixture::kH);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    RenderGl::TearDown();
  }
  // Everything the resets switch off, switched on.
  static void Dirty() {
    const GLenum caps[] = {GL_BLEND,        GL_LIGHTING,    GL_FOG,          GL_SCISSOR_TEST,
                           GL_ALPHA_TEST,   GL_COLOR_LOGIC_OP, GL_LINE_SMOOTH, GL_LINE_STIPPLE,
                           GL_POINT_SMOOTH, GL_STENCIL_TEST, GL_COLOR_MATERIAL, GL_DEPTH_TEST};
    for (GLenum c : caps) glEnable(c);
    for (int u = 3; u >= 0; --u) TexUnit(u, 1);
    glDepthMask(GL_TRUE);
    // Neither white nor opaque, so the later check for all ones can't pass by accident.
    glColor4f(0.2f, 0.3f, 0.4f, 0.5f);
    // This and the settings below are each the opposite of what StartOfClearDraw1 must leave;
    // culling is therefore off here, although the other switches are on.
    glShadeModel(GL_FLAT);
    glFrontFace(GL_CW);
    glCullFace(GL_FRONT);
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_ALWAYS);
  }
  static bool AnyUnitTextured() {
    bool on = false;
    for (int u = 3; u >= 0; --u) {
      // glIsEnabled reports on the active unit only, so each unit has to be selected before it is
      // asked. An argument of 0 selects it without changing its texturing.
      TexUnit(u, 0);
      on = on || glIsEnabled(GL_TEXTURE_2D);
    }
    return on;
  }
};

TEST_F(ViewportGl, ResetBefore2DPictures) {
  Dirty();
  ClearBeforeDrawImage();
  const GLenum off[] = {GL_BLEND,          GL_LIGHTING,     GL_FOG,         GL_SCISSOR_TEST,
                        GL_DEPTH_TEST,     GL_ALPHA_TEST,   GL_COLOR_LOGIC_OP, GL_DITHER,
                        GL_LINE_SMOOTH,    GL_LINE_STIPPLE, GL_POINT_SMOOTH, GL_STENCIL_TEST,
                        GL_COLOR_MATERIAL};
  for (GLenum c : off) EXPECT_FALSE(glIsEnabled(c)) << std::hex << c;
  EXPECT_EQ(GetInt(GL_DEPTH_WRITEMASK), GL_FALSE);
  float c[4];
  glGetFloatv(GL_CURRENT_COLOR, c);
  for (float v : c) EXPECT_FLOAT_EQ(v, 1);
  EXPECT_FALSE(AnyUnitTextured());
  EXPECT_EQ(GetInt(GL_ACTIVE_TEXTURE_ARB), GL_TEXTURE0_ARB);
}

TEST_F(ViewportGl, ResetBefore3DPass) {
  Dirty();
  StartOfClearDraw1();
  const GLenum off[] = {GL_BLEND, GL_LIGHTING, GL_FOG, GL_SCISSOR_TEST, GL_ALPHA_TEST};
  for (GLenum c : off) EXPECT_FALSE(glIsEnabled(c)) << std::hex << c;
  EXPECT_FALSE(AnyUnitTextured());
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(GetInt(GL_DEPTH_FUNC), GLint(GL_LESS));
  EXPECT_EQ(GetInt(GL_DEPTH_WRITEMASK), GL_TRUE);
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  EXPECT_EQ(GetInt(GL_CULL_FACE_MODE), GLint(GL_BACK));
  EXPECT_EQ(GetInt(GL_FRONT_FACE), GLint(GL_CCW));
  EXPECT_EQ(GetInt(GL_SHADE_MODEL), GLint(GL_SMOOTH));
  EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
  float c[4];
  glGetFloatv(GL_CURRENT_COLOR, c);
  for (float v : c) EXPECT_FLOAT_EQ(v, 1);
}

// The views keep doubles while the references are read as floats, so a small tolerance absorbs the
// lost precision.
bool SameMatrix(const double* a, const float* b) {
  for (int i = 0; i < 16; ++i)
    if (std::abs(a[i] - b[i]) > 1e-5) return false;
  return true;
}

TEST_F(ViewportGl, OrthographicAxisViewsCaptureTheirMatrices) {
  t_VPortKam v;
  v.X = 10;
  v.Y = 20;
  v.W = 100;
  // Set1 has to raise a zero height to 1, both in the view itself and in the GL viewport.
  v.H = 0;
  v.Kind = 7;
  v.FlatW = 40;
  v.FlatH = 30;
  v.FlatNear = -50;
  v.FlatFar = 50;
  v.Offset[0] = 1;
  v.Offset[1] = 2;
  v.Offset[2] = 3;
  v.Set1();
  EXPECT_EQ(v.H, 1);
  GLint vp[4];
  glGetIntegerv(GL_VIEWPORT, vp);
  EXPECT_EQ(vp[0], 10);
  EXPECT_EQ(vp[3], 1);
  v.Set2_ProjMode();
  // The flat size is split evenly about the centre: 40 by 30 gives -20 to 20 and -15 to 15, the
  // values passed to glOrtho below.
  EXPECT_DOUBLE_EQ(v.HalfW, 20);
  EXPECT_DOUBLE_EQ(v.HalfH, 15);
  EXPECT_EQ(GetInt(GL_MATRIX_MODE), GLint(GL_MODELVIEW));
  // Starts from identity, so the captured matrix holds nothing but the view's own transform.
  glLoadIdentity();
  v.Set3_Kamera();
  // Kind 7: only the translation.
  float want[16];
  // The reference matrices are built on a pushed copy, so the modelview matrix left by the view
  // comes back at the pop.
  glPushMatrix();
  glLoadIdentity();
  glTranslatef(1, 2, 3);
  glGetFloatv(GL_MODELVIEW_MATRIX, want);
  EXPECT_TRUE(SameMatrix(v.MxModelView, want));
  glLoadIdentity();
  glRotatef(-90, 1, 0, 0);
  float rotated[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, rotated);
  glPopMatrix();
  // The view captured its projection earlier, so the live one can be overwritten to build the
  // reference.
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-20, 20, -15, 15, -50, 50);
  glGetFloatv(GL_PROJECTION_MATRIX, want);
  glMatrixMode(GL_MODELVIEW);
  EXPECT_TRUE(SameMatrix(v.MxProjection, want));
  // Kind 5 turns -90 degrees about x after the translation.
  v.Kind = 5;
  // Without an offset the expected result is the pure rotation saved above.
  v.Offset[0] = v.Offset[1] = v.Offset[2] = 0;
  glLoadIdentity();
  v.Set3_Kamera();
  EXPECT_TRUE(SameMatrix(v.MxModelView, rotated));
  // Kamera was never set, and these kinds don't need one, so the program isn't told to end.
  EXPECT_EQ(Main_Done, 0);
}

TEST_F(ViewportGl, PerspectiveViewsLookThroughTheirCamera) {
  // Kind keeps its default here, which gives a perspective view.
  t_VPortKam v;
  v.W = 200;
  v.H = 100;
  v.Fov = 60;
  v.Aspect = 2;
  v.Near = 1;
  v.Far = 500;
  v.Set1();
  v.Set2_ProjMode();
  glLoadIdentity();
  v.Set3_Kamera();  // no camera: the program ends after the frame
  EXPECT_EQ(Main_Done, 1);
  float want[16];
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(60, 2, 1, 500);
  glGetFloatv(GL_PROJECTION_MATRIX, want);
  glMatrixMode(GL_MODELVIEW);
  EXPECT_TRUE(SameMatrix(v.MxProjection, want));  // still captured
  // Without a camera the modelview matrix stays the identity loaded before the call.
  EXPECT_DOUBLE_EQ(v.MxModelView[0], 1);

  // Cleared so that the last check shows that a view with a camera doesn't set it again.
  Main_Done = 0;
  CCamera cam;
  cam.PositionCamera(0, 5, 10, 0, 0, 0, 0, 1, 0);
  // The view refers to the camera through a pointer, so cam has to stay alive for the Set3_Kamera
  // call.
  v.Kamera = &cam;
  glLoadIdentity();
  v.Set3_Kamera();
  glLoadIdentity();
  // Eye, target and up vector are given in the same order as to PositionCamera, so the two
  // matrices must agree.
  gluLookAt(0, 5, 10, 0, 0, 0, 0, 1, 0);
  glGetFloatv(GL_MODELVIEW_MATRIX, want);
  EXPECT_TRUE(SameMatrix(v.MxModelView, want));
  EXPECT_EQ(Main_Done, 0);
}

}  // namespace
