// Effects on screen, read back under Xvfb: particle quads facing the camera
// and the ground light layer's off-screen pass into its texture.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/globals.h"
#include "foundation/switches.h"
#include "render/light.h"
#include "render/pbuffer.h"
#include "render/glstate.h"
#include "render/pix.h"
#include "scene/scene.h"
#include "scene_gl.h"
#include "world/world.h"

namespace {

// Group 0 of 43 white pictures; 10 a clear grey overlay, 42 an opaque white spot.
void MakeGroup0() {
  scenegl::MakePictures(0, 43, [](int, unsigned char* rgb) { rgb[0] = rgb[1] = rgb[2] = 255; });
  for (int i : {10, 42}) {
    Pix_& p = gr_Pix[0][i];
    p.InitEmpty(8, 8, 32);
    for (int k = 0; k < 64; ++k) {
      unsigned char* px = p.Pixels + k * 4;
      px[0] = px[1] = px[2] = i == 10 ? 128 : 255;
      px[3] = i == 10 ? 0 : 255;
    }
    p.GenTexture(0, 1);
  }
}

// A 60 degree perspective from the origin down -z over the fixture's window,
// depth cleared, the sprite rose turned to it.
void Perspective() {
  glViewport(0, 0, GlFixture::kW, GlFixture::kH);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(60, 1, 1, 1000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearDepth(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  Sprr1.UpdMatrix();
  Sprr1.UpdR360();
}

class EffectsGl : public scenegl::SceneGl {
 protected:
  void SetUp() override {
    SceneGl::SetUp();
    MakeGroup0();
    MuS.ResetOnLoadNewLevel();
  }
  void TearDown() override {
    MuS.ResetOnLoadNewLevel();
    gr_Pix_Sbros(0);
    SceneGl::TearDown();
  }
};

TEST_F(EffectsGl, ParticleQuadsFaceTheCameraAndAreHiddenByNearerGeometry) {
  Perspective();
  // A wall over the right half at depth 20, drawn first as the opaque scene is.
  glEnable(GL_DEPTH_TEST);
  glColor3f(0, 0, 1);
  glBegin(GL_QUADS);
  glVertex3f(0, -50, -20);
  glVertex3f(50, -50, -20);
  glVertex3f(50, 50, -20);
  glVertex3f(0, 50, -20);
  glEnd();
  glDisable(GL_DEPTH_TEST);
  // Two auras of half size 5 at depth 50: one left in open view, one right behind the wall.
  ASSERT_GT(MuS_Proc::_Create_Aura1_OneFrame_(2, mV3(-15, 0, -50), 5, 0, 0, 1, 0.5f, 0, 1), 0);
  ASSERT_GT(MuS_Proc::_Create_Aura1_OneFrame_(2, mV3(15, 0, -50), 5, 0, 0, 1, 0.5f, 0, 1), 0);
  scenegl::GlCheck gl;
  MuS.Spr[2].Draw();
  EXPECT_TRUE(gl.Same());
  // At depth 50 the half width is 28.9 units: x = 15 lies 66 pixels off the centre.
  EXPECT_TRUE(readback::PixelIs(62, 128, {255, 128, 0}, 3));
  EXPECT_TRUE(readback::PixelIs(194, 128, {0, 0, 255}, 3));
  EXPECT_TRUE(readback::PixelIs(10, 128, {0, 0, 0}));
  // A quad reaching 5 units from its centre spans at most 44 pixels.
  const int lit = readback::CountColour(0, 0, kW, kH, {255, 128, 0}, 3);
  EXPECT_GT(lit, 20 * 20);
  EXPECT_LE(lit, 45 * 45);
  // One-frame auras are gone after their draw.
  for (int i = 0; i < MuS.Spr[2].count; ++i) EXPECT_EQ(MuS.Spr[2].p[i].on, 0) << i;
}

// The layer over the world square of 1000 units round the origin, a
// 1024 x 1024 buffer made for the test and its texture mid-grey.
class LayerPass : public EffectsGl {
 protected:
  Box0 oldLayer = SveKvad_box;
  short saved[5];
  void SetUp() override {
    EffectsGl::SetUp();
    saved[0] = org2n[org2::ProbLand0_UseTex4];
    for (int i = 0; i < 4; ++i) saved[1 + i] = org2n[org2::SvetoKv_FgrTeneKrugi + i];
    for (int i = 0; i < 4; ++i) org2n[org2::SvetoKv_FgrTeneKrugi + i] = 0;
    org2n[org2::ProbLand0_UseTex4] = 1;
    SveKvad_box = Box0();
    SveKvad_box.SetHalfs(500, 500, 500);
    NowIn_masLandSvetik = 0;
    PixBuf512_1.Init(1024, 1024, 32, 24, true);
    texSveKvad.InitEmpty(1024, 1024, 24);
    for (int i = 0; i < 1024 * 1024 * 3; ++i) texSveKvad.Pixels[i] = 128;
    texSveKvad.GenTexture(0, 1);
  }
  void TearDown() override {
    PixBuf512_1.Release();
    NowIn_masLandSvetik = 0;
    SveKvad_box = oldLayer;
    org2n[org2::ProbLand0_UseTex4] = saved[0];
    for (int i = 0; i < 4; ++i) org2n[org2::SvetoKv_FgrTeneKrugi + i] = saved[1 + i];
    EffectsGl::TearDown();
  }
  // Red channel of the layer texture at texel (x, y).
  std::vector<unsigned char> Layer() {
    return readback::TextureRgb(texSveKvad.TexName, 1024, 1024);
  }
  static int At(const std::vector<unsigned char>& px, int x, int y, int c = 0) {
    return px[(static_cast<size_t>(y) * 1024 + x) * 3 + c];
  }
};

TEST_F(LayerPass, ASpotBrightensTheLayerUnderItAndLeavesTheRestNeutral) {
  if (!PixBuf512_1.Valid) GTEST_SKIP() << "no off-screen buffer";
  Add_LandSvetikPro(mV3(0, 0, 0), 100, 42, 1, 1, 1, 0.5f);
  ASSERT_EQ(NowIn_masLandSvetik, 1);

  // Main context state that the pass must leave alone.
  glViewport(3, 4, 200, 100);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 10, 0, 10, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(1, 2, 3);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ZERO);
  GLint vp[4];
  GLfloat mv[16], pr[16];
  glGetIntegerv(GL_VIEWPORT, vp);
  glGetFloatv(GL_MODELVIEW_MATRIX, mv);
  glGetFloatv(GL_PROJECTION_MATRIX, pr);

  PixBuf_RenderSveKvad();
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  GLint vp2[4];
  GLfloat mv2[16], pr2[16];
  glGetIntegerv(GL_VIEWPORT, vp2);
  glGetFloatv(GL_MODELVIEW_MATRIX, mv2);
  glGetFloatv(GL_PROJECTION_MATRIX, pr2);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(vp2[i], vp[i]);
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(mv2[i], mv[i]);
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(pr2[i], pr[i]);
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  EXPECT_EQ(scenegl::GetInt(GL_BLEND_SRC), GL_ONE);
  EXPECT_EQ(scenegl::GetInt(GL_BLEND_DST), GL_ZERO);

  // Half-alpha white added to grey 128 under the spot (radius 100 units,
  // about 102 texels); grey elsewhere, the clear overlay changing nothing.
  const std::vector<unsigned char> px = Layer();
  EXPECT_NEAR(At(px, 512, 512), 255, 2);
  EXPECT_NEAR(At(px, 512 + 90, 512, 2), 255, 2);
  EXPECT_NEAR(At(px, 512 + 120, 512), 128, 2);
  EXPECT_NEAR(At(px, 100, 900), 128, 2);
  EXPECT_NEAR(At(px, 2, 2), 128, 2);
}

TEST_F(LayerPass, ASpotOffTheCentreLandsWhereTheGroundIs) {
  if (!PixBuf512_1.Valid) GTEST_SKIP() << "no off-screen buffer";
  // 250 units toward +x is 256 texels right; the layer box follows the camera.
  SveKvad_box.SinhroToPivot(-100, 0, 0);
  Add_LandSvetikPro(mV3(150, 0, 0), 30, 42, 1, 1, 1, 0.5f);
  PixBuf_RenderSveKvad();
  const std::vector<unsigned char> px = Layer();
  EXPECT_GT(At(px, 512 + 256, 512), 200);
  EXPECT_NEAR(At(px, 512, 512), 128, 2);
  EXPECT_NEAR(At(px, 512 - 256, 512), 128, 2);
}

TEST_F(LayerPass, FiguresCastShadowCirclesAwayFromTheSpotUntilFreedOrReused) {
  if (!PixBuf512_1.Valid) GTEST_SKIP() << "no off-screen buffer";
  org2n[org2::SvetoKv_FgrTeneKrugi] = 1;
  org2n[org2::SvetoKv_FgrTeneKruBlend] = 38;
  Add_LandSvetikPro(mV3(0, 0, 0), 100, 42, 1, 1, 1, 0.5f);
  // A pillar 50 units right of the spot, free radius 10: its circle lies
  // round (60, 0) with half size 20, in grey 0.225.
  t_Fgr pillar;
  pillar.n[n_Fgr_Status] = pillar.n[n_Fgr_Active] = 1;
  pillar.n[n_Fgr__Wrk] = wrk_Stolb;
  pillar.nf[nf_Fgr_FreeRadius] = 10;
  pillar.SetPos(mV3(50, 0, 0));
  masPointersFgrTeneKrugi_ZeroInit();
  masPointersFgrTeneKrugi_Add(&pillar);
  ASSERT_EQ(masPointersFgrTeneKrugi_NowKlv, 1);
  const int right = 512 + 61, left = 512 - 61;  // 60 units either side
  PixBuf_RenderSveKvad();
  std::vector<unsigned char> px = Layer();
  EXPECT_LT(At(px, right, 512), At(px, left, 512) - 40);
  // Freed, or its slot reused by a kind that casts none: no circle (the
  // list still holds the pointer).
  for (int step = 0; step < 2; ++step) {
    SCOPED_TRACE(step);
    if (step == 0) pillar.n[n_Fgr_Status] = 0;
    if (step == 1) {
      pillar.n[n_Fgr_Status] = 1;
      pillar.n[n_Fgr__Wrk] = wrk_Kubik;
    }
    PixBuf_RenderSveKvad();
    px = Layer();
    EXPECT_EQ(masPointersFgrTeneKrugi_NowKlv, 1);
    EXPECT_NEAR(At(px, right, 512), At(px, left, 512), 2);
  }
  masPointersFgrTeneKrugi_ZeroInit();
}

TEST_F(LayerPass, TheLayerIsAddedOnlyNearTheBoxAndOnlyWithItsBuffer) {
  if (!PixBuf512_1.Valid) GTEST_SKIP() << "no off-screen buffer";
  Box0 near, far;
  near.SetHalfs(10, 10, 10);
  near.SinhroToPivot(600, 0, 0);  // within 10 + 625
  far.SetHalfs(10, 10, 10);
  far.SinhroToPivot(0, 0, 700);
  EXPECT_EQ(needSvetoLayer(&SveKvad_box, &far), 0);
  EXPECT_EQ(needSvetoLayer(&SveKvad_box, &near), 1);
  OGL::Tex_PopMatrix(3);
  org2n[org2::ProbLand0_UseTex4] = 0;
  EXPECT_EQ(needSvetoLayer(&SveKvad_box, &near), 0);
  org2n[org2::ProbLand0_UseTex4] = 1;
  PixBuf512_1.Release();
  EXPECT_EQ(needSvetoLayer(&SveKvad_box, &near), 0);
  PixBuf_RenderSveKvad();  // skipped: the texture stays grey
  EXPECT_EQ(At(Layer(), 512, 512), 128);
}

}  // namespace
