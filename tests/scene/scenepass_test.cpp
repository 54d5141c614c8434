#include <GL/glu.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "app/resources.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "game/game.h"
#include "render/camera.h"
#include "render/screen.h"
#include "scene_gl.h"
#include "tools/heightpic.h"
#include "world/stage_fixture.h"
#include "world/world.h"

using scenegl::GetInt;
using scenegl::GlCheck;

namespace {

// The screen record W x H with HUD bars of 0.0365 H each.
void Screen(int w, int h) {
  Ekran.W = static_cast<unsigned short>(w);
  Ekran.H = static_cast<unsigned short>(h);
  GameNizEdgeVws = static_cast<int>(h * 0.0365);
  GameVerhEdgeVws = GameNizEdgeVws;
  GameOknoVws = h - 2 * GameNizEdgeVws;
}

struct Viewport {
  GLint v[4];
  Viewport() { glGetIntegerv(GL_VIEWPORT, v); }
};

// The 3D pass on a stage of one terrain piece (65 wide, cell 8, centred at
// the origin) with the camera above it; the screen record W x H with HUD
// bars of 0.0365 H.
class ScenePass : public scenegl::SceneGl {
 protected:
  CCamera cam;
  t_Main_Ekran savedEkran = Ekran;
  unsigned savedMilli = gMilli;
  int savedNear = org2n[org2::FogDejNear], savedFar = org2n[org2::FogDejFar];
  int savedFrustum = org2n[org2::Terra_UseFrustum];
  void SetUp() override {
    SceneGl::SetUp();
    Rand2Seed(7);
    gMilli = 100000;
    org2n[org2::FogDejNear] = 3000;
    org2n[org2::FogDejFar] = 6000;
    org2n[org2::Terra_UseFrustum] = 1;
    glaz1_GlobFOV_const = 60;
    glaz1[0] = 60;
    glaz1[1] = 1;
    glaz1[2] = 5000;
    ArenV[1].SkyClr[0] = 0.2f;
    ArenV[1].SkyClr[1] = 0.4f;
    ArenV[1].SkyClr[2] = 0.8f;
    ArenV[1].LandLast = 0;
    flagEtapStart = 0;
    G_EtapResult = 0;
    HeroV[1].hurtKadr = 0;
    HeroHitQuakeTime = 0;
    Screen(640, 480);
    cam.PositionCamera(0, 120, 300, 0, 40, -200, 0, 1, 0);
    Camera1 = &cam;
    gr_Pix_Sbros(3);
    gr_Pix[3] = new Pix_[1];
    gr_Pix_Last[3] = 0;
    Pix_& p = gr_Pix[3][0];
    p.InitEmpty(16, 16, 24);
    for (int k = 0; k < 256; ++k) {
      const int dark = ((k % 16) / 4 + (k / 64)) % 2;
      p.Pixels[k * 3] = 40;
      p.Pixels[k * 3 + 1] = static_cast<unsigned char>(dark ? 120 : 220);
      p.Pixels[k * 3 + 2] = 40;
    }
    p.GenTexture(0, 1);
    Land_SbrosAll();
    const std::string img = dir.File("h.tga");
    ASSERT_TRUE(heightpic::WriteTga(heightpic::Hills(65, 60, 20, 2), img));
    ASSERT_EQ(Land[0].Init(&std::string(img)[0], 0, 1, 0, 8, 0, 0, 0), 1);
    Land[0].tex1Group = 3;
    Land[0].tex1Index = 0;
    // The game folder's general pictures when it has been assembled.
    ASSERT_NO_FATAL_FAILURE(scenegl::LoadGameFolderPictures(pictures));
  }
  int pictures = 0;
  void TearDown() override {
    Camera1 = nullptr;
    if (pictures) gr_Pix_Sbros(0);
    Land_SbrosAll();
    gr_Pix_Sbros(3);
    Ekran = savedEkran;
    gMilli = savedMilli;
    flagEtapStart = 0;
    G_EtapResult = 0;
    HeroV[1].hurtKadr = 0;
    org2n[org2::FogDejNear] = savedNear;
    org2n[org2::FogDejFar] = savedFar;
    org2n[org2::Terra_UseFrustum] = savedFrustum;
    Plato.ClearSlots();
    Holm.ClearSlots();
    glViewport(0, 0, kW, kH);
    SceneGl::TearDown();
  }
  static void Frame() {
    RenderSys2::Sbros_NowIn();
    _Game_Sbor::Render_GSet1();
    _Game_Sbor::Render_GMain();
  }
};

TEST_F(ScenePass, StartEffectOpensTheLetterboxAndEnds) {
  struct Size {
    int w, h;
  } sizes[] = {{640, 480}, {1024, 768}};
  for (const Size& s : sizes) {
    SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
    Screen(s.w, s.h);
    glViewport(3, 4, 50, 60);
    flagEtapStart = 1;
    GlCheck check;
    _Game_Sbor::Render_GSet1();
    EXPECT_EQ(flagEtapStart, 2);
    Viewport kept;
    EXPECT_EQ(kept.v[0], 3);
    EXPECT_EQ(kept.v[3], 60);  // state 1 keeps the previous viewport

    // The first step turns back at the top: the bar is 250 (at most
    // (H - 1) / 2), the band what is left and at least 1.
    gMilli += 16;
    _Game_Sbor::Render_GSet1();
    EXPECT_TRUE(check.Same());
    Viewport band;
    EXPECT_EQ(band.v[1], s.h == 480 ? 239 : 250);
    EXPECT_EQ(band.v[2], s.w);
    EXPECT_EQ(band.v[3], s.h == 480 ? 1 : 268);
    gMilli += 16;
    _Game_Sbor::Render_GSet1();
    Viewport lower;
    if (s.h == 768) EXPECT_EQ(lower.v[1], 247);
    EXPECT_EQ(flagEtapStart, 2);

    // Far down: the frame that ends the effect is still letterboxed.
    const int total = GameVerhEdgeVws + GameNizEdgeVws;
    gMilli += static_cast<unsigned>((250 - (total - 5)) / 2.0f * 15);
    _Game_Sbor::Render_GSet1();
    EXPECT_EQ(flagEtapStart, 0);
    Viewport last;
    EXPECT_LT(last.v[1], total);
    EXPECT_GT(last.v[1], 0);
    EXPECT_NEAR(last.v[3], s.h - 2 * last.v[1], 2);
    gMilli += 16;
    _Game_Sbor::Render_GSet1();
    Viewport normal;
    EXPECT_EQ(normal.v[1], GameNizEdgeVws);
    EXPECT_EQ(normal.v[3], GameOknoVws);
    EXPECT_TRUE(check.Same());
  }
}

TEST(StartEffectBands, SmallWindowsKeepABand) {
  struct Case {
    int h;
    float value;
    int bar, inner;
  } cases[] = {{768, 250, 250, 268}, {480, 250, 239, 1}, {480, 100, 100, 280},
               {100, 250, 49, 1},    {480, 0, 0, 480},   {1, 250, 0, 1}};
  for (const Case& c : cases) {
    int bar = -1, inner = -1;
    StartEf_Bands(c.h, c.value, bar, inner);
    EXPECT_EQ(bar, c.bar) << c.h << " " << c.value;
    EXPECT_EQ(inner, c.inner) << c.h << " " << c.value;
  }
}

TEST_F(ScenePass, ColourMaskStoredViewAndTheFrustumMarks) {
  struct Case {
    int result, hurt;
    GLboolean mask[4];
  } cases[] = {{0, 0, {1, 1, 1, 1}}, {3, 0, {0, 1, 1, 1}}, {0, 1, {1, 0, 0, 1}},
               {3, 1, {0, 1, 1, 1}}};
  for (const Case& c : cases) {
    G_EtapResult = c.result;
    HeroV[1].hurtKadr = c.hurt;
    _Game_Sbor::Render_GSet1();
    GLboolean m[4];
    glGetBooleanv(GL_COLOR_WRITEMASK, m);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m[i], c.mask[i]) << c.result << " " << c.hurt << " " << i;
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

  // The hero record holds what GL holds after the set-up.
  GLdouble mv[16], pr[16];
  GLint vp[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, mv);
  glGetDoublev(GL_PROJECTION_MATRIX, pr);
  glGetIntegerv(GL_VIEWPORT, vp);
  const Hero_vars& h = HeroV[1];
  for (int i = 0; i < 16; ++i) {
    EXPECT_DOUBLE_EQ(h.glazModelview[i], mv[i]) << i;
    EXPECT_DOUBLE_EQ(h.glazProjection[i], pr[i]) << i;
  }
  for (int i = 0; i < 4; ++i) EXPECT_EQ(h.glazViewport[i], vp[i]);
  EXPECT_FLOAT_EQ(h.glazPos.z, 300);

  // Platforms and hills outside the view are marked; nothing is cleared.
  t_Fgr* in = &Plato.fgr[1];
  t_Fgr* out = &Holm.fgr[2];
  t_Fgr* marked = &Plato.fgr[3];
  for (t_Fgr* f : {in, out, marked}) {
    f->n[n_Fgr_Status] = 1;
    f->n[n_Fgr_Active] = 1;
    f->box.SetHalfs(5, 5, 5);
  }
  in->SetPos(0, 0, 0);
  out->SetPos(0, 0, 3000);  // behind the camera
  marked->SetPos(10, 0, 0);
  marked->n[n_Fgr_IgnorRender] = 1;
  _Game_Sbor::FrustumInRenderSet1();
  EXPECT_EQ(in->n[n_Fgr_IgnorRender], 0);
  EXPECT_EQ(out->n[n_Fgr_IgnorRender], 1);
  EXPECT_EQ(marked->n[n_Fgr_IgnorRender], 1);
  EXPECT_EQ(Land[0].anyVisible, 1);
}

// The game's frame loop on the fixture stage, started as the game starts
// it, for 200 frames at both screen sizes: no GL error, the stacks as found,
// the textured ground under the stage's sky colour, and the letterbox
// opening over the first frames and ending.
class StageFrames : public scenegl::SceneGl {
 protected:
  imgfx::TempDirTest tmp;
  t_Main_Ekran savedEkran = Ekran;
  unsigned savedMilli = gMilli;
  Arena_vars savedArena = ArenV[1];
  int pictures = 0;
  void SetUp() override {
    SceneGl::SetUp();
    Rand2Seed(7);
    gMilli = 200000;
    glaz1_GlobFOV_const = 60;
    glaz1[0] = 60;
    glaz1[1] = 1;
    glaz1[2] = 5000;
    // The game folder's general pictures (the ground is picture 11) when it
    // has been assembled.
    ASSERT_NO_FATAL_FAILURE(scenegl::LoadGameFolderPictures(pictures));
    tmp.Enter();
    stagefx::WriteStage(1, stagefx::GeneralLines());
    ASSERT_EQ(ArenaStart::_LoadEtapNom(1), 1) << tmp.Log();
    ASSERT_NE(Camera1, nullptr);
    Camera1->PositionCamera(0, 90, 160, 0, 10, -60, 0, 1, 0);
  }
  void TearDown() override {
    gr_Pix_Sbros(1);
    if (pictures) gr_Pix_Sbros(0);
    Land_SbrosAll();
    GrassPiv_ResetPreStartEtap();
    StaPrizeTex_Sbros();
    Fgr_MVert.ClearSlots();
    if (BcgList != 0) glDeleteLists(BcgList, 1);
    BcgList = 0;
    ArenV[1] = savedArena;
    Ekran = savedEkran;
    gMilli = savedMilli;
    flagEtapStart = 0;
    tmp.Leave();
    glViewport(0, 0, kW, kH);
    SceneGl::TearDown();
  }
};

TEST_F(StageFrames, TwoHundredFramesOfTheFixtureStage) {
  const float* sky = ArenV[1].SkyClr;
  const readback::Rgb skyRgb = {int(sky[0] * 255 + 0.5f), int(sky[1] * 255 + 0.5f),
                                int(sky[2] * 255 + 0.5f)};
  struct Size {
    int w, h;
  } sizes[] = {{640, 480}, {1024, 768}};
  for (const Size& s : sizes) {
    SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
    Screen(s.w, s.h);
    flagEtapStart = 1;
    GlCheck check;
    int lastBar = 100000, letterboxed = 0, opened = -1;
    // A lasting glow in pool 6 and one-frame glows in pool 5: only pools 0..5 are drawn.
    MuS.ResetOnLoadNewLevel();
    const int kept = MuS_Proc::_Create_Aura1_OneFrame(6, mV3(0, 0, 0), 1, 0, 0);
    int shown = 0;
    for (int i = 0; i < 200; ++i) {
      gMilli += 16;
      const int once = MuS_Proc::_Create_Aura1_OneFrame(5, mV3(0, 0, 0), 1, 0, 0);
      RenderSys2::Sbros_NowIn();
      _Game_Sbor::Render_GSet1();
      _Game_Sbor::Render_GMain();
      ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "frame " << i;
      if (MuS.Spr[5].p[once].on == 0) ++shown;
      const char* shots = std::getenv("ZOR_SCENE_SHOT_DIR");
      if (shots != nullptr && i == 60 && s.h == 480) {
        Viewport keep;
        glViewport(0, 0, kW, kH);
        OGL_SaveViewportToBMP(std::string(shots) + "/letterbox_480.bmp");
        glViewport(keep.v[0], keep.v[1], keep.v[2], keep.v[3]);
      }
      if (flagEtapStart == 2 && i > 0) {
        Viewport v;
        EXPECT_LE(v.v[1], lastBar);
        lastBar = v.v[1];
        ++letterboxed;
      } else if (flagEtapStart == 0 && opened < 0) {
        opened = i;
      }
    }
    EXPECT_TRUE(check.Same());
    EXPECT_GT(letterboxed, 50);
    EXPECT_GT(opened, 50);
    EXPECT_LT(opened, 200);
    EXPECT_EQ(shown, 200);
    EXPECT_EQ(MuS.Spr[6].p[kept].on, 1);
    MuS.ResetOnLoadNewLevel();
    Viewport v;
    EXPECT_EQ(v.v[1], GameNizEdgeVws);
    // Bottom rows of the 3D view: ground, not sky.
    const int y0 = GameNizEdgeVws + 2;
    EXPECT_EQ(readback::CountColour(0, y0, kW, 40, skyRgb, 3), 0);
    if (pictures) {
      // Textured: more than one colour along a row of the ground.
      const std::vector<unsigned char> row = GlFixture::ReadRegion(0, y0 + 10, kW, 1);
      int lo = 255, hi = 0;
      for (int x = 0; x < kW; ++x) {
        const int g = row[x * 4 + 1];
        lo = g < lo ? g : lo;
        hi = g > hi ? g : hi;
      }
      EXPECT_GT(hi - lo, 4);
    }
    // Higher up the sky belt, in the fog colour round the horizon.
    const float* fog = ArenV[1].FogClr;
    const readback::Rgb fogRgb = {int(fog[0] * 255 + 0.5f), int(fog[1] * 255 + 0.5f),
                                  int(fog[2] * 255 + 0.5f)};
    if (s.h == 480) EXPECT_GT(readback::CountColour(0, kH - 40, kW, 40, fogRgb, 3), 0);
    if (const char* shots = std::getenv("ZOR_SCENE_SHOT_DIR")) {
      glViewport(0, 0, kW, kH);
      OGL_SaveViewportToBMP(std::string(shots) + "/stage_" + std::to_string(s.h) + ".bmp");
    }
  }
}

}  // namespace
