// Land light and shadow baking on fixture pieces: the grey of the slow light
// photo, its BMP over a flat piece with one tall block, the edge switch, and
// the shadow map's depth pass in its own target.
#include <gtest/gtest.h>
#include <GL/gl.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/globals.h"
#include "editors/editors.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "render/glext2.h"
#include "render/screen.h"
#include "scene/scene.h"
#include "support/game_gl.h"
#include "support/gl_fixture.h"
#include "support/readback.h"
#include "support/tmp_dir.h"
#include "tools/heightpic.h"
#include "world/world.h"

namespace {

class Bake : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    ASSERT_EQ(GameExtensions(), 1);
    ASSERT_NE(getcwd(cwd_, sizeof cwd_), nullptr);
    ASSERT_EQ(chdir(dir_.File("").c_str()), 0);
    LogSetFolder(dir_.File("").c_str());
    Land_SbrosAll();
    savedSun_ = GlobVector_ViewToSun;
    savedEkran_ = Ekran;
    ArenV[1].LevelNom = 3;
    ArenV[1].LandLast = 0;
    org2n[org2::SvetoLandTexProjTest] = 0;
    org2n[org2::NeedScreen] = 0;
  }
  void TearDown() override {
    Land_SbrosAll();
    GlobVector_ViewToSun = savedSun_;
    Ekran = savedEkran_;
    ArenV[1].LevelNom = 0;
    org2n[org2::NeedScreen] = 0;
    LogSetFolder("");
    ASSERT_EQ(chdir(cwd_), 0);
  }
  // Piece 0: 33 x 33 vertices 8 apart at height 20, a 5 x 5 block of 200 in the middle.
  void BlockPiece() {
    heightpic::Pic p = heightpic::Flat(33, 20);
    for (int z = 14; z <= 18; ++z)
      for (int x = 14; x <= 18; ++x) p.set(x, z, 200);
    ASSERT_TRUE(heightpic::WriteTga(p, dir_.File("h.tga")));
    std::string image = dir_.File("h.tga");
    ASSERT_EQ(Land[0].Init(&image[0], 0, 1, 0, 8, 0, 0, 0), 1);
  }
  std::string Log() const { return dir_.Read("log.txt"); }
  TmpDir dir_;
  char cwd_[4096];
  mV3 savedSun_;
  t_Main_Ekran savedEkran_;
};

TEST_F(Bake, TheGreyRisesWithTheHeight) {
  const std::pair<float, int> cases[] = {{-150, 0}, {-100, 0}, {-92, 1}, {0, 12}, {200, 37}, {400, 37}};
  for (const auto& c : cases) {
    float y = c.first;
    EXPECT_EQ(_Edit_Sbor::ShadFotoLand_Vws(y), c.second) << c.first;
  }
}

TEST_F(Bake, TheEdgeIsClampedAndAnUnloadedPieceWritesNothing) {
  for (const auto& c : {std::pair<int, int>{0, 64}, {1000, 512}, {100, 100}}) {
    org2n[org2::SvetoFotoRebro] = c.first;
    _Edit_Sbor::ShadFotoLand(5);
    EXPECT_EQ(org2n[org2::SvetoFotoRebro], c.second);
  }
  EXPECT_EQ(dir_.Read("shad_lvl_3_land5.bmp"), "");
  EXPECT_EQ(ShadFotoLand_Name(12), "shad_lvl_3_land12.bmp");
}

TEST_F(Bake, TheBlockShadowsTheGroundExactlyAHundredDarker) {
  BlockPiece();
  GlobVector_ViewToSun = mV3(1, 1, 0);  // 45 degrees from +x: shadows fall toward -x
  org2n[org2::SvetoFotoRebro] = 64;
  _Edit_Sbor::ShadFotoLand(0);
  const std::string bmp = dir_.Read("shad_lvl_3_land0.bmp");
  ASSERT_EQ(bmp.size(), 54u + 64 * 64 * 3) << Log();
  auto grey = [&](int k, int j) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bmp.data()) + 54 + 3 * (j * 64 + k);
    EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]);
    return int(p[0]);
  };
  const int ground = 15;  // (20 + 100) / 8
  // Rows away from the block are lit; in the block's rows the ground on the
  // sun's far side lies in shadow, on the near side in light.
  for (int k = 0; k < 64; ++k) EXPECT_EQ(grey(k, 3), ground + 170) << k;
  EXPECT_EQ(grey(5, 32), ground + 70);
  EXPECT_EQ(grey(20, 32), ground + 70);
  EXPECT_EQ(grey(58, 32), ground + 170);
  std::set<int> seen;
  for (int j = 0; j < 64; ++j)
    for (int k = 0; k < 64; ++k) seen.insert(grey(k, j));
  EXPECT_TRUE(seen.count(ground + 70) && seen.count(ground + 170));
  EXPECT_NE(Log().find("ShadFotoLand:"), std::string::npos);
  EXPECT_NE(Log().find(" milli.\n"), std::string::npos);
}

TEST_F(Bake, WithoutTheExtensionsTheShadowMapLogsOnceAndDrawsNothing) {
  BlockPiece();
  glx2::initExtensionsFromLists("GL_ARB_multitexture GL_ARB_vertex_buffer_object", "");
  const int depth = org2n[org2::UseDepthTextureARB], shadow = org2n[org2::UseShadowARB];
  org2n[org2::UseDepthTextureARB] = glx2::GL_ARB_depth_texture_supported ? 1 : 0;
  org2n[org2::UseShadowARB] = glx2::GL_ARB_shadow_supported ? 1 : 0;
  _Edit_Sbor::ShadTextureLand(0);
  EXPECT_EQ(org2n[org2::NeedScreen], 0);
  const std::string log = Log();
  const std::string line = "\n \xED\xE5\xF2\xF3  DepthTextureARB \xE8\xEB\xE8 ShadowARB";
  ASSERT_NE(log.find(line), std::string::npos);
  EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos);
  org2n[org2::UseDepthTextureARB] = depth;
  org2n[org2::UseShadowARB] = shadow;
  initExtensions(GlFixture::Dc());
}

// The window is 256 x 256: the 512 x 512 depth pass must not depend on it.
TEST_F(Bake, TheDepthPassIsTheSameInSmallAndLargeWindows) {
  BlockPiece();
  ASSERT_EQ(org2n[org2::UseDepthTextureARB], 1);
  ShadTexLandPos = mV3(0, 0, 0);
  ShadTexSunPos = mV3(0, 400, 0);
  std::vector<float> images[2];
  const int sizes[2][2] = {{640, 480}, {1024, 768}};
  for (int i = 0; i < 2; ++i) {
    Ekran.W = sizes[i][0], Ekran.H = sizes[i][1];
    // The window's own depth holds 0.25 before the pass.
    glClearDepth(0.25);
    glClear(GL_DEPTH_BUFFER_BIT);
    glClearDepth(1);
    _Edit_Sbor::privCreateShadTex(512);
    _Edit_Sbor::privRenderToShadowMap(512);
    ASSERT_NE(ShadTexLand_Tex, 0u);
    images[i].assign(512 * 512, -1);
    glBindTexture(GL_TEXTURE_2D, ShadTexLand_Tex);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, GL_FLOAT, images[i].data());
    glBindTexture(GL_TEXTURE_2D, 0);
    float windowDepth = 0;
    glReadPixels(10, 10, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &windowDepth);
    EXPECT_NEAR(windowDepth, 0.25f, 0.01f) << "the pass drew into the window";
  }
  EXPECT_EQ(images[0], images[1]);
  EXPECT_FLOAT_EQ(images[0][511 * 512 + 511], 1.0f);  // cleared, also past the window
  glDeleteTextures(1, &ShadTexLand_Tex);
  ShadTexLand_Tex = 0;
}

TEST_F(Bake, TheShadowMapPhotoAsksForAScreenshot) {
  BlockPiece();
  GlobVector_ViewToSun = mV3(0.3f, 1, 0.2f);
  Ekran.W = Ekran.H = 256;
  _Edit_Sbor::ShadTextureLand(0);
  EXPECT_EQ(org2n[org2::NeedScreen], 1);
  EXPECT_EQ(ShadTexLand_Tex, 0u);
  EXPECT_FLOAT_EQ(ShadTexLandHalfX, Land[0].box.hx);
  // No figures: the projected square is lit all over.
  EXPECT_TRUE(readback::RegionIs(20, 20, 200, 200, readback::Rgb{255, 255, 255}, 8));
  org2n[org2::NeedScreen] = 0;
  _Edit_Sbor::ShadTextureLand(7);
  EXPECT_EQ(org2n[org2::NeedScreen], 0);
}

TEST_F(Bake, AFigurePhotoOf999AndAboveTakesTheHerosSurroundings) {
  Ekran.W = Ekran.H = 256;
  _Edit_Sbor::Foto_FgrsOnLand(5);  // not loaded
  EXPECT_EQ(org2n[org2::NeedScreen], 0);
  _Edit_Sbor::Foto_FgrsOnLand(999);
  EXPECT_EQ(org2n[org2::NeedScreen], 1);
  org2n[org2::NeedScreen] = 0;
  BlockPiece();
  _Edit_Sbor::Foto_FgrsOnLand(0);
  EXPECT_EQ(org2n[org2::NeedScreen], 1);
}

}  // namespace
