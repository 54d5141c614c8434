#include <gtest/gtest.h>

#include <GL/glu.h>

#include "foundation/switches.h"
#include "render/blend.h"
#include "render/draw.h"
#include "render/glstate.h"
#include "render/screen.h"
#include "render_gl.h"

namespace {

using readback::CountColour;
using readback::PixelIs;

class DrawGl : public RenderGl {
 protected:
  void SetUp() override {
    RenderGl::SetUp();
    // What other tests may leave behind.
    const GLenum caps[] = {GL_COLOR_LOGIC_OP, GL_ALPHA_TEST, GL_LIGHTING, GL_COLOR_MATERIAL,
                           GL_STENCIL_TEST,   GL_LINE_STIPPLE};
    for (GLenum c : caps) glDisable(c);
    for (int u = 3; u >= 0; --u) {
      TexUnit(u, -1);
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
      glMatrixMode(GL_TEXTURE);
      glLoadIdentity();
    }
    glMatrixMode(GL_MODELVIEW);
    glBlendFunc(GL_ONE, GL_ZERO);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    readback::PixelOrtho();
  }
  void TearDown() override {
    if (org2n[org2::State2D] != 0) End2D();
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CCW);
    RenderGl::TearDown();
  }
  static void Begin() { ASSERT_EQ(Begin2D(0, GlFixture::kW, 0, GlFixture::kH), 1); }
};

TEST_F(DrawGl, QuadOnlyIn2DMode) {
  glColor3f(1, 0, 0);
  DrawQuad2D(10, 10, 20, 20);
  EXPECT_EQ(CountColour(0, 0, 256, 256, {255, 0, 0}), 0);
  Begin();
  glLoadIdentity();
  glTranslatef(100, 100, 0);  // the quad loads the identity itself
  DrawQuad2D(10, 10, 20, 20);
  EXPECT_TRUE(readback::RegionIs(10, 10, 20, 20, {255, 0, 0}));
  EXPECT_EQ(CountColour(0, 0, 256, 256, {255, 0, 0}), 400);
  // A negative width reverses the winding: culled with back-face culling on.
  glEnable(GL_CULL_FACE);
  glColor3f(0, 1, 0);
  DrawQuad2D(100, 100, -20, 20);
  EXPECT_EQ(CountColour(0, 0, 256, 256, {0, 255, 0}), 0);
  // Outline form leaves GL_FILL.
  DrawQuad2D_(150, 150, 40, 40, 0);
  EXPECT_GE(CountColour(148, 160, 4, 20, {0, 255, 0}), 15);  // left edge
  EXPECT_TRUE(PixelIs(170, 170, {0, 0, 0}));                   // hollow
  GLint pm[2];
  glGetIntegerv(GL_POLYGON_MODE, pm);
  EXPECT_EQ(pm[0], GLint(GL_FILL));
}

TEST_F(DrawGl, FrameOfFourBars) {
  Begin();
  glColor3f(0, 0, 1);
  glDisable(GL_CULL_FACE);
  for (int corners : {0, 1}) {
    glClear(GL_COLOR_BUFFER_BIT);
    DrawAn1::Rama2D(50, 60, 100, 80, 5, 10, 15, corners);
    SCOPED_TRACE(corners);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_TRUE(PixelIs(40, 100, {0, 0, 255}));   // left bar
    EXPECT_TRUE(PixelIs(160, 100, {0, 0, 255}));  // right bar (negative width)
    EXPECT_TRUE(PixelIs(100, 55, {0, 0, 255}));   // bar under, 10 high
    EXPECT_TRUE(PixelIs(100, 142, {0, 0, 255}));  // bar over, 5 high
    EXPECT_TRUE(PixelIs(40, 52, {0, 0, 255}));    // corners covered either way
    EXPECT_TRUE(PixelIs(100, 100, {0, 0, 0}));    // inside stays clear
    EXPECT_TRUE(PixelIs(100, 147, {0, 0, 0}));
    // Frame area: (130 x 95) outer minus (100 x 80) inner.
    EXPECT_EQ(CountColour(0, 0, 256, 256, {0, 0, 255}), 130 * 95 - 100 * 80);
  }
  glClear(GL_COLOR_BUFFER_BIT);
  DrawAn1::RamaGateV2D(20, 20, 50, 30, 4, 6);
  EXPECT_EQ(CountColour(0, 0, 256, 256, {0, 0, 255}), (4 + 6) * 30);
  EXPECT_TRUE(PixelIs(72, 30, {0, 0, 255}));
  glClear(GL_COLOR_BUFFER_BIT);
  DrawAn1::RamaGateG2D(20, 100, 40, 10, 3, 7);
  EXPECT_EQ(CountColour(0, 0, 256, 256, {0, 0, 255}), (3 + 7) * 40);
  EXPECT_TRUE(PixelIs(30, 95, {0, 0, 255}));
  EXPECT_TRUE(PixelIs(30, 111, {0, 0, 255}));
}

TEST_F(DrawGl, AlphaGradientsKeepTheirArgumentOrder) {
  Begin();
  NomBlend(38);
  // Vertical: alpha 1 at y + h (first argument), 0 at y.
  DrawAn1::AlfGraVerti_Q2D(1, 1, 0, 0, 0, 100, 200, 1);
  const GlRgba low = GlFixture::ReadPixel(50, 2);
  const GlRgba high = GlFixture::ReadPixel(50, 197);
  EXPECT_LT(low.r, 10);
  EXPECT_GT(high.r, 245);
  EXPECT_NEAR(GlFixture::ReadPixel(50, 100).r, 128, 4);
  // Horizontal: alphaX at x, alphaXW at x + w; coloured vertical form.
  DrawAn1::AlfGraGoriz_Q2D(1, 0, 1, 150, 0, 100, 50, 1);
  EXPECT_LT(GlFixture::ReadPixel(151, 25).r, 10);
  EXPECT_GT(GlFixture::ReadPixel(248, 25).r, 245);
  DrawAn1::AlfGraVertiClr_Q2D(0, 1, 0, 0, 1, 150, 100, 100, 100, 1);
  EXPECT_GT(GlFixture::ReadPixel(200, 101).g, 245);
  EXPECT_LT(GlFixture::ReadPixel(200, 198).g, 10);
  NomBlend(0);
}

TEST_F(DrawGl, FrameGradientsRunFromInnerToOuterEdge) {
  Begin();
  NomBlend(38);
  // Rectangle (60, 60, 100, 80), bars 20 wide; alpha 1 at the rectangle, 0 outside.
  const struct {
    int x, y;
    bool bright;
  } probes[] = {
      {58, 100, true},  {41, 100, false},   // left bar
      {161, 100, true}, {178, 100, false},  // right bar (negative width)
      {110, 58, true},  {110, 41, false},   // bar under
      {110, 141, true}, {110, 158, false},  // bar over
  };
  for (int corners : {0, 1}) {
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    DrawAn1::Rama2D_AlfGra(60, 60, 100, 80, 20, 20, 20, corners, 1, 1, 0);
    SCOPED_TRACE(corners);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_TRUE(PixelIs(110, 100, {0, 0, 0}));  // inside stays clear
    for (const auto& p : probes) {
      const int r = GlFixture::ReadPixel(p.x, p.y).r;
      if (p.bright)
        EXPECT_GT(r, 220) << p.x << ", " << p.y;
      else
        EXPECT_LT(r, 35) << p.x << ", " << p.y;
    }
  }
  NomBlend(0);
}

TEST_F(DrawGl, CornerColoursAndLines) {
  Begin();
  DrawAn1::GradiQuad2D(mV3(1, 0, 0), mV3(0, 1, 0), mV3(0, 0, 1), mV3(1, 1, 1), 0, 0, 256, 256, 1);
  EXPECT_TRUE(PixelIs(0, 0, {255, 0, 0}, 4));
  EXPECT_TRUE(PixelIs(255, 0, {0, 255, 0}, 4));
  EXPECT_TRUE(PixelIs(255, 255, {0, 0, 255}, 4));
  EXPECT_TRUE(PixelIs(0, 255, {255, 255, 255}, 4));
  glClear(GL_COLOR_BUFFER_BIT);
  glColor3f(1, 1, 0);
  DrawAn1::Cross1_2D(100, 100, 20, 30, 10, 40);
  EXPECT_GE(CountColour(82, 98, 4, 4, {255, 255, 0}), 4);    // left arm, 20
  EXPECT_GE(CountColour(124, 98, 4, 4, {255, 255, 0}), 4);   // right arm, 30
  EXPECT_GE(CountColour(98, 62, 4, 4, {255, 255, 0}), 4);    // down arm, 40
  EXPECT_EQ(CountColour(98, 112, 4, 8, {255, 255, 0}), 0);   // up arm is 10 only
  EXPECT_GE(CountColour(98, 105, 4, 4, {255, 255, 0}), 4);
  End2D();
  // The two-colour line draws outside the 2D mode too.
  glClear(GL_COLOR_BUFFER_BIT);
  DrawAn1::LineGGra2(10, 110, 210, 50, 255, 0, 0, 0, 0, 255);
  EXPECT_GE(CountColour(10, 48, 3, 4, {255, 0, 0}, 10), 1);
  EXPECT_GE(CountColour(109, 48, 2, 4, {0, 0, 255}, 10), 1);
  EXPECT_GE(CountColour(206, 48, 3, 4, {255, 0, 0}, 10), 1);
}

TEST_F(DrawGl, TexturedQuadRotationRows) {
  // 2 x 2 texture: red, green / blue, white (bottom row first).
  const unsigned char px[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  Begin();
  struct Case {
    int rot;
    readback::Rgb bottomLeft;
  } cases[] = {{0, {255, 0, 0}}, {1, {0, 0, 255}}, {2, {255, 255, 255}}, {3, {0, 255, 0}},
               {7, {0, 255, 0}}, {-2, {255, 0, 0}}};
  for (const Case& c : cases) {
    DrawQuad2DTC(0, 0, 256, 256, c.rot);
    EXPECT_TRUE(PixelIs(5, 5, c.bottomLeft)) << c.rot;
  }
  // Colour form: a null pointer draws nothing.
  glClear(GL_COLOR_BUFFER_BIT);
  DrawQuad2DTC(0, 0, 256, 256, 0, nullptr);
  EXPECT_TRUE(PixelIs(5, 5, {0, 0, 0}));
  glDisable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  const float colours[16] = {1, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
  DrawQuad2DTC(0, 0, 256, 256, 0, colours);
  EXPECT_TRUE(PixelIs(5, 5, {255, 0, 0}, 12));
  EXPECT_TRUE(PixelIs(250, 250, {0, 255, 0}, 12));
  glDeleteTextures(1, &tex);
}

TEST_F(DrawGl, TexturedQuadBoundsInEitherOrder) {
  // Looking down the y axis: screen x = 32 x, screen y = 32 z.
  glScalef(32, 32, 32);
  glRotatef(-90, 1, 0, 0);
  glColor3f(1, 1, 1);
  const struct {
    float x1, x2, z1, z2;
    int mode;
  } quads[] = {{5, 1, 4, 2, 0}, {1, 5, 2, 4, 0}, {1, 5, 2, 4, 3}};
  for (const auto& q : quads) {
    glClear(GL_COLOR_BUFFER_BIT);
    DrawAn1::QuadT2(q.x1, q.x2, 0, 0, q.z1, q.z2, 1, 1, 1, 1, q.mode);
    EXPECT_TRUE(readback::RegionIs(32, 64, 128, 64, {255, 255, 255}));
    EXPECT_EQ(CountColour(0, 0, 256, 256, {255, 255, 255}), 128 * 64);
  }
  glClear(GL_COLOR_BUFFER_BIT);
  DrawAn1::QuadT1(1, 5, 0, 0, 2, 4, 1, 1, -1);
  EXPECT_EQ(CountColour(0, 0, 256, 256, {255, 255, 255}), 0);
}

TEST_F(DrawGl, ConesRestoreTheFrontFace) {
  glFrontFace(GL_CW);
  DrawAn1::Fan1_6(2, 1);
  EXPECT_EQ(GetInt(GL_FRONT_FACE), GLint(GL_CW));
  DrawAn1::Fan1_8(2, 0);
  EXPECT_EQ(GetInt(GL_FRONT_FACE), GLint(GL_CCW));
  // Seen from above, the cone covers its unit disc.
  glScalef(100, 100, 100);
  glTranslatef(1.28f, 1.28f, 0);
  glRotatef(90, 1, 0, 0);
  glColor3f(1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  DrawAn1::Fan1_8(0.005f, 1);  // flat enough for the -1..1 depth range
  EXPECT_TRUE(PixelIs(128, 128, {255, 255, 255}));
  EXPECT_TRUE(PixelIs(128, 210, {255, 255, 255}));
  EXPECT_TRUE(PixelIs(128, 235, {0, 0, 0}));
}

TEST_F(DrawGl, SkyDomeFadesFromTopToHorizon) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(90, 1, 0.5, 1000);
  glMatrixMode(GL_MODELVIEW);
  NomBlend(38);
  // Looking straight up from inside the dome: the top, alpha 0.45 over black.
  glLoadIdentity();
  gluLookAt(0, 0, 0, 0, 1, 0, 0, 0, 1);
  DrawAn1::SkyKupol(0, 0, 0, 0);
  const GlRgba top = GlFixture::ReadPixel(128, 128);
  EXPECT_NEAR(top.r, 115, 6);
  EXPECT_NEAR(top.b, 115, 6);
  // Looking at the horizon: the rim is fully transparent.
  glClear(GL_COLOR_BUFFER_BIT);
  glLoadIdentity();
  gluLookAt(0, 0.05, 0, 0, 0.05, 1, 0, 1, 0);
  DrawAn1::SkyKupol(0.5f, 0.25f, 0.1f, 0.2f);
  EXPECT_LT(GlFixture::ReadPixel(128, 128).r, 12);
  EXPECT_GT(GlFixture::ReadPixel(128, 250).r, GlFixture::ReadPixel(128, 130).r);
  NomBlend(0);
  // Both texture matrices are the identity again, unit 0 active, model-view current.
  for (int u : {1, 0}) {
    TexUnit(u, 0);
    float m[16];
    glGetFloatv(GL_TEXTURE_MATRIX, m);
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(m[i], i % 5 == 0 ? 1.0f : 0.0f) << u;
  }
  EXPECT_EQ(GetInt(GL_MATRIX_MODE), GLint(GL_MODELVIEW));
}

TEST_F(DrawGl, SkyDomeScrollsUnitOneAtTwiceTheFrequency) {
  // The second layer repeats twice as often: a 2 x 1 texture of black and
  // white halves on unit 1 only, read at the dome's top (s = 0.5).
  const unsigned char px[8] = {0, 0, 0, 255, 255, 255, 255, 255};
  GLuint tex = 0;
  TexUnit(1, 1);
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  TexUnit(0, 0);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(90, 1, 0.5, 1000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt(0, 0, 0, 0, 1, 0, 0, 0, 1);
  DrawAn1::SkyKupol(0.25f, 0, 0, 0);  // s = 2 x 0.5 + 0.25: texel 0 (0.75 unscaled)
  const GlRgba a = GlFixture::ReadPixel(128, 128);
  DrawAn1::SkyKupol(0.75f, 0, 0, 0);  // s = 1.75: texel 1 (1.25 unscaled)
  const GlRgba b = GlFixture::ReadPixel(128, 128);
  TexUnit(1, -1);
  glDeleteTextures(1, &tex);
  TexUnit(0, 0);
  EXPECT_LT(a.r, 20);
  EXPECT_GT(b.r, 235);
}

}  // namespace
