/*
 * Draws one terrain piece through OpenGL and judges the result by reading colours and depth back
 * from the window. The fixture builds the piece from a generated height picture, gives it a
 * texture from picture group 3 and looks straight down on it. Tests choose the drawing path and
 * layers through the shared option array org2n, and most mark patches visible before calling Draw.
 * Draw clears to blue, so blue pixels left afterwards are places no ground covered.
 */
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "render/camera.h"
#include "scene_gl.h"
#include "tools/heightpic.h"
#include "world/world.h"

using scenegl::GlCheck;

namespace {

// A 65 piece (cell 8, 512 wide, four patches) centred at the origin, seen
// from above through an orthographic view of the whole piece.
class TerrainDraw : public scenegl::SceneGl {
 protected:
  cTerra t;
  // Filled when the fixture is constructed, before SetUp changes any option. TearDown restores by
  // position, so both lists must keep the same order.
  int saved[6] = {org2n[org2::LoskutAsProjOn], org2n[org2::LoskutAsProj_Tex1],
                  org2n[org2::temp_rect_Blend], org2n[org2::ProbLand0_UseTex3],
                  org2n[org2::TerraTex2_E], org2n[org2::ManualZapretVBO]};
  void SetUp() override {
    SceneGl::SetUp();
    org2n[org2::LoskutAsProjOn] = 0;
    org2n[org2::ProbLand0_UseTex3] = 0;
    org2n[org2::ManualZapretVBO] = 0;
    // Group 3: picture 0 a 4 x 4 checker of two greens, picture 1 grey.
    gr_Pix_Sbros(3);
    gr_Pix[3] = new Pix_[2];
    gr_Pix_Last[3] = 1;
    for (int i = 0; i < 2; ++i) {
      Pix_& p = gr_Pix[3][i];
      p.InitEmpty(16, 16, 24);
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
          // Three bytes per pixel with no row padding: x 5, y 2 starts at byte (2 * 16 + 5) * 3 =
          // 111.
          unsigned char* c = &p.Pixels[(y * 16 + x) * 3];
          // Squares are 4 pixels wide: x 5, y 2 gives 1 + 0, odd, so dark; x 5, y 6 gives 1 + 1,
          // even, so light.
          const int dark = ((x / 4) + (y / 4)) % 2;
          c[0] = i ? 128 : 40;
          c[1] = i ? 128 : static_cast<unsigned char>(dark ? 120 : 220);
          c[2] = i ? 128 : 40;
        }
      p.GenTexture(0, 1);
    }
    scenegl::MakePictures(0, 1, [](int, unsigned char* c) { c[0] = c[1] = c[2] = 255; });
    const std::string img = dir.File("h.tga");
    ASSERT_TRUE(heightpic::WriteTga(heightpic::Hills(65, 60, 30, 2), img));
    // Init gets a pointer into a temporary copy of the path, which lives until the whole call has
    // ended.
    ASSERT_EQ(t.Init(&std::string(img)[0], 0, 1, 0, 8, 0, 0, 0), 1);
    ASSERT_NE(t.vboVerts, 0u);
    t.tex1Group = 3;
    t.tex1Index = 0;
    TopView(256);
  }
  void TearDown() override {
    t.MainSbros();
    gr_Pix_Sbros(3);
    gr_Pix_Sbros(0);
    org2n[org2::LoskutAsProjOn] = saved[0];
    org2n[org2::LoskutAsProj_Tex1] = saved[1];
    org2n[org2::temp_rect_Blend] = saved[2];
    org2n[org2::ProbLand0_UseTex3] = saved[3];
    org2n[org2::TerraTex2_E] = saved[4];
    org2n[org2::ManualZapretVBO] = saved[5];
    SceneGl::TearDown();
  }
  // Looks down on x -half..half, z -half..half (x right, -z up the window).
  static void TopView(float half) {
    glViewport(0, 0, kW, kH);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-half, half, -half, half, 10, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The view runs straight down y, so the up vector must not be y as well; -z is used instead.
    // With the eye at 500, the 10 to 1000 depth range covers heights from 490 down to -500.
    gluLookAt(0, 500, 0, 0, 0, 0, 0, 0, -1);
  }
  // Leaves UseVBO at the given value and does not touch the patches' visible flags, so callers set
  // those first.
  std::vector<unsigned char> Draw(int useVBO) {
    org2n[org2::UseVBO] = useVBO;
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    GlCheck check;
    t.Render();
    EXPECT_TRUE(check.Same()) << "buffers " << useVBO;
    return GlFixture::ReadRegion(0, 0, kW, kH);
  }
};

TEST_F(TerrainDraw, BothPathsGiveTheSameTexturedImage) {
  t.UseLoskutsAll();
  const std::vector<unsigned char> vbo = Draw(1);
  // Textured ground everywhere: green, no clear colour left.
  EXPECT_EQ(readback::CountColour(0, 0, kW, kH, {0, 0, 255}, 10), 0);
  // An even checker gives each green about half the window; asking for a quarter leaves room for
  // shades in between.
  EXPECT_GT(readback::CountColour(0, 0, kW, kH, {40, 220, 40}, 12), kW * kH / 4);
  EXPECT_GT(readback::CountColour(0, 0, kW, kH, {40, 120, 40}, 12), kW * kH / 4);
  if (const char* shots = std::getenv("ZOR_SCENE_SHOT_DIR"))
    OGL_SaveViewportToBMP(std::string(shots) + "/terrain_top.bmp");
  EXPECT_EQ(vbo, Draw(0));
  org2n[org2::UseVBO] = 1;
  org2n[org2::ManualZapretVBO] = 1;
  EXPECT_EQ(vbo, Draw(1));
}

TEST_F(TerrainDraw, PatchesOutsideTheFrustumAreSkippedButKeepTheirOverlay) {
  // The frustum of a view onto one quarter of the piece.
  TopView(256);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Window y is -z, so this box spans x and z from -250 to -10. It stays inside the patch covering
  // -256 to 0 on both axes and clear of its neighbours.
  glOrtho(-250, -10, 10, 250, 10, 1000);
  glMatrixMode(GL_MODELVIEW);
  Fru1.Update();
  t.UseFrustum();
  EXPECT_EQ(t.anyVisible, 1);
  int visible = 0;
  for (int k = 1; k <= t.patchCount; ++k) visible += t.patches[k].visible;
  EXPECT_EQ(visible, 1);
  TopView(256);
  const int quarter = kW * kH / 4;
  for (int vbo : {1, 0}) {
    Draw(vbo);
    const int blue = readback::CountColour(0, 0, kW, kH, {0, 0, 255}, 10);
    // Three of the four patches are missing, with two pixel rows' worth of slack for the edges.
    EXPECT_NEAR(blue, 3 * quarter, kW * 2) << "buffers " << vbo;
  }
  // The overlay (white, opaque) is drawn on every enabled patch from memory.
  org2n[org2::LoskutAsProjOn] = 1;
  org2n[org2::LoskutAsProj_Tex1] = 0;
  org2n[org2::temp_rect_Blend] = 0;
  Draw(0);
  EXPECT_LT(readback::CountColour(0, 0, kW, kH, {0, 0, 255}, 10), kW * 2);
  EXPECT_GT(readback::CountColour(0, 0, kW, kH, {255, 255, 255}, 4), 3 * quarter - kW * 2);

  // An unloaded piece has no visible patch.
  cTerra none;
  // Preset to 1 so that the 0 below can only come from UseFrustum.
  none.anyVisible = 1;
  none.UseFrustum();
  EXPECT_EQ(none.anyVisible, 0);
}

TEST_F(TerrainDraw, DetailLayerScaleZeroIsDrawnAsEight) {
  t.UseLoskutsAll();
  org2n[org2::ProbLand0_UseTex3] = 1;
  t.tex3Group = 3;
  t.tex3Index = 1;
  t.tex3Scale = 0;
  Draw(1);
  EXPECT_EQ(t.tex3Scale, 8);
  // Outside the patch range nothing happens.
  GlCheck check;
  // Patches count from 1, so with four of them 0 and 5 are the nearest numbers out of range.
  t.RenderLoskut_WayVBO(0, 1);
  t.RenderLoskut_WayVBO(t.patchCount + 1, 1);
  t.RenderLoskut(-1, 1);
  t.RenderLoskut_Proj(99);
  EXPECT_TRUE(check.Same());
}

TEST_F(TerrainDraw, PlainPolygonsWriteDepthOnBothPaths) {
  for (int vbo : {1, 0}) {
    org2n[org2::UseVBO] = vbo;
    glClearDepth(1);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    GlCheck check;
    t.Render_Poly();
    EXPECT_TRUE(check.Same());
    GLfloat d = 1;
    glReadPixels(kW / 2, kH / 2, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &d);
    // Depth is linear in this view: ground at height 0 gives (500 - 10) / 990, about 0.49, while
    // an untouched pixel stays at 1.
    EXPECT_LT(d, 0.99f) << "buffers " << vbo;
  }
  // The editor's lit drawing builds its normals and frees them again.
  ASSERT_EQ(t.smoothNormals, nullptr);
  GlCheck check;
  t.Render2();
  EXPECT_TRUE(check.Same());
  EXPECT_EQ(t.smoothNormals, nullptr);
}

TEST_F(TerrainDraw, StageListDrawsItsLoadedPieces) {
  const int savedLast = ArenV[1].LandLast;
  ArenV[1].LandLast = 0;
  Land_SbrosAll();
  const std::string img = dir.File("h.tga");
  ASSERT_EQ(Land[0].Init(&std::string(img)[0], 0, 1, 0, 8, 0, 0, 0), 1);
  Land[0].tex1Group = 3;
  Land[0].UseLoskutsAll();
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  RenderArenaLands();
  // The fixture's own piece is not drawn here, so the ground covering the blue comes from the
  // list.
  EXPECT_EQ(readback::CountColour(0, 0, kW, kH, {0, 0, 255}, 10), 0);
  Land_SbrosAll();
  ArenV[1].LandLast = savedLast;
}

}  // namespace
