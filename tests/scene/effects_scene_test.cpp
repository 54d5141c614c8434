// The effects in the game's scene pass over a flat terrain piece: an
// explosion, a cube signal, a smoke puff and a flare stepped through 60
// frames of 16 ms, with the light layer under them; screenshots in
// ZOR_SCENE_SHOT_DIR (or the working folder) and read-back checks.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/resources.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "render/blend.h"
#include "render/camera.h"
#include "render/light.h"
#include "render/material.h"
#include "render/pbuffer.h"
#include "render/screen.h"
#include "scene_gl.h"
#include "tools/heightpic.h"
#include "world/world.h"

namespace {

const float kGround = 20;  // height of the flat piece
// Switches the test sets, put back afterwards.
const int kKeys[10] = {org2::FogDejNear,          org2::FogDejFar,
                       org2::Terra_UseFrustum,    org2::ProbLand0_UseTex3,
                       org2::ProbLand0_UseTex4,   org2::ShadowDet1,
                       org2::SvetoKv_FgrTeneKrugi, org2::SvetoKv_FgrTeneKruBlend,
                       org2::SvetoKv_SnarBoomLand, org2::SvetoKv_JetSled};

std::string Shot(const char* name) {
  const char* dir = std::getenv("ZOR_SCENE_SHOT_DIR");
  return std::string(dir != nullptr ? dir : ".") + "/" + name;
}

int LiveIn(int pool) {
  int n = 0;
  for (int i = 0; i < MuS.Spr[pool].count; ++i) n += MuS.Spr[pool].p[i].on != 0;
  return n;
}

// Mean brightness (r + g + b) / 3 of a square of side 2r + 1 round (x, y).
float Mean(const std::vector<unsigned char>& px, int x, int y, int r) {
  float s = 0;
  int n = 0;
  for (int yy = y - r; yy <= y + r; ++yy)
    for (int xx = x - r; xx <= x + r; ++xx) {
      if (xx < 0 || yy < 0 || xx >= GlFixture::kW || yy >= GlFixture::kH) continue;
      const unsigned char* p = &px[(static_cast<size_t>(yy) * GlFixture::kW + xx) * 4];
      s += (p[0] + p[1] + p[2]) / 3.0f;
      ++n;
    }
  return n ? s / n : 0;
}

class EffectsScene : public scenegl::SceneGl {
 protected:
  CCamera cam;
  t_Main_Ekran savedEkran = Ekran;
  unsigned savedMilli = gMilli;
  Box0 savedLayer = SveKvad_box, savedCamBox = Glob_KameraOptimBox;
  short saved[10];
  int pictures = 0;
  t_Fgr flare, cube;
  mV3 boom{0, kGround, 0};        // ground under the explosion
  mV3 burst{0, kGround + 6, 0};  // the explosion, at a craft's height
  mV3 scorch{-110, kGround, 90};  // beyond the light's spot

  void SetUp() override {
    SceneGl::SetUp();
    Rand2Seed(11);
    gMilli = 100000;
    for (int i = 0; i < 10; ++i) saved[i] = org2n[kKeys[i]];
    org2n[org2::SvetoKv_FgrTeneKrugi] = org2n[org2::SvetoKv_SnarBoomLand] = 1;
    org2n[org2::SvetoKv_JetSled] = 1;
    org2n[org2::SvetoKv_FgrTeneKruBlend] = 38;
    org2n[org2::FogDejNear] = 3000;
    org2n[org2::FogDejFar] = 6000;
    org2n[org2::Terra_UseFrustum] = 1;
    org2n[org2::ProbLand0_UseTex3] = 0;
    org2n[org2::ProbLand0_UseTex4] = 1;
    org2n[org2::ShadowDet1] = 0;
    glaz1_GlobFOV_const = 60;
    glaz1[0] = 60;
    glaz1[1] = 1;
    glaz1[2] = 5000;
    for (int i = 0; i < 3; ++i) ArenV[1].SkyClr[i] = 0.1f;
    ArenV[1].LandLast = 0;
    flagEtapStart = 0;
    G_EtapResult = 0;
    HeroV[1].hurtKadr = 0;
    HeroHitQuakeTime = 0;
    Ekran.W = kW;
    Ekran.H = kH;
    GameNizEdgeVws = GameVerhEdgeVws = 0;
    GameOknoVws = kH;
    cam.PositionCamera(0, 200, 200, 0, kGround, 0, 0, 1, 0);
    Camera1 = &cam;
    // Mid-grey ground.
    gr_Pix_Sbros(3);
    gr_Pix[3] = new Pix_[1];
    gr_Pix_Last[3] = 0;
    gr_Pix[3][0].InitEmpty(8, 8, 24);
    for (int k = 0; k < 8 * 8 * 3; ++k) gr_Pix[3][0].Pixels[k] = 128;
    gr_Pix[3][0].GenTexture(0, 1);
    Land_SbrosAll();
    const std::string img = dir.File("flat.tga");
    ASSERT_TRUE(heightpic::WriteTga(heightpic::Flat(65, static_cast<int>(kGround)), img));
    ASSERT_EQ(Land[0].Init(&std::string(img)[0], 0, 1, 0, 8, 0, 0, 0), 1);
    Land[0].tex1Group = 3;
    Land[0].tex1Index = 0;
    // The game folder's group 0 (glow disc, light spot, shadow, edge overlay).
    // and the first default stage's group 1 with its particle atlases.
    char cwd[4096] = {0};
    if (getcwd(cwd, sizeof cwd) != nullptr && chdir(ZOR_GAME_DATA) == 0) {
      std::ifstream probe("ris/softglow/letterbox.tga"), stage("lvl/e1/general.txt");
      if (probe && stage)
        pictures = LoadRisGru("base/ris_sbr0.txt") && LoadRisGru("lvl/e1/ris_sbr.txt");
      ASSERT_EQ(chdir(cwd), 0);
    }
    MuS.ResetOnLoadNewLevel();
    if (pictures) PoolAtlases();
    NowIn_masSvetik = NowIn_masLandSvetik = 0;
    masSnarBoomLand_Sbros();
    masJetSled_Sbros();
    masPointersFgrTeneKrugi_ZeroInit();
    Flare_Sbor::FlareChain_Reset();
    Glob_KameraOptimBox = Box0();
    Glob_KameraOptimBox.SetHalfs(1000, 1000, 1000);
    PixBuf512_1.Init(1024, 1024, 32, 24, true);
    texSveKvad.InitEmpty(1024, 1024, 24);
    for (int i = 0; i < 1024 * 1024 * 3; ++i) texSveKvad.Pixels[i] = 128;
    texSveKvad.GenTexture(0, 1);
    SveKvad_box_InitAfterArenaStart();
    // A burning flare high over the far side, 8 satellites asked (6 drawn).
    flare.SetPos(mV3(40, 90, -60));
    flare.n[n_Fgr_AnimNom] = 1;
    flare.n[n_Fgr_PlanetaSrc] = flare.n[n_Fgr_PlanetaNom] = -10;
    flare.n[n_Fgr_BodySfersNom] = 800;
    flare.n[n_Fgr_FintsNom] = 8;
    flare.nf[nf_Fgr_DstEndAlfa] = 1000;
    flare.nf[nf_Fgr_DstBeginAlfa] = 0.5f;
    flare.nf[nf_Fgr_ClrR] = flare.nf[nf_Fgr_ClrG] = flare.nf[nf_Fgr_ClrB] = 1;
    flare.nf[nf_Fgr_ClrA] = 1;
    for (int k : {58, 59, 60}) flare.nf[k] = static_cast<float>(k - 56);
    for (int k : {49, 50, 51}) flare.nf[k] = static_cast<float>(k - 48) * 0.5f;
    for (int k = 58; k <= 63; ++k) flare.n[k] = 300;
    for (int k : {52, 53, 54, 55, 56, 57}) flare.nf[k] = 0.6f;
    for (int k : {6, 7, 8, 9, 10, 11, 12, 13, 14, 33, 34, 35, 36, 37, 38, 39, 40, 41})
      flare.nf[k] = 1;  // white satellites
    // Far enough that its spark ring (at most 150 with its spots) keeps off the
    // burst, the scorch marks and the screen centre.
    cube.SetPos(mV3(-150, kGround + 4, -80));
  }
  // The pools' pictures from lines 27..34 of the stage description, as the
  // level start sets them.
  void PoolAtlases() {
    std::ifstream general(std::string(ZOR_GAME_DATA) + "/lvl/e1/general.txt");
    std::string line;
    for (int i = 1; i <= 34 && std::getline(general, line); ++i) {
      if (i < 27) continue;
      MultiSpr_& s = MuS.Spr[i - 27];
      int g1 = 0, n1 = 0, g2 = 0, n2 = 0;
      ASSERT_EQ(std::sscanf(line.c_str(), "%d %d %d %d", &g1, &n1, &g2, &n2), 4) << line;
      s.tex1[0] = static_cast<short>(g1);
      s.tex1[1] = static_cast<short>(n1);
      s.tex2[0] = static_cast<short>(g2);
      s.tex2[1] = static_cast<short>(n2);
    }
  }
  void TearDown() override {
    PixBuf512_1.Release();
    if (pictures) gr_Pix_Sbros(1);
    Camera1 = nullptr;
    if (pictures) gr_Pix_Sbros(0);
    Land_SbrosAll();
    gr_Pix_Sbros(3);
    MuS.ResetOnLoadNewLevel();
    Flare_Sbor::FlareChain_Reset();
    NowIn_masSvetik = NowIn_masLandSvetik = 0;
    masSnarBoomLand_Sbros();
    Ekran = savedEkran;
    gMilli = savedMilli;
    SveKvad_box = savedLayer;
    Glob_KameraOptimBox = savedCamBox;
    for (int i = 0; i < 10; ++i) org2n[kKeys[i]] = saved[i];
    glViewport(0, 0, kW, kH);
    SceneGl::TearDown();
  }

  // One game frame of 16 ms: the world's per-frame steps, then the pass;
  // `light` keeps the explosion's light burning, `wall` draws an opaque quad
  // just before the camera in front of the flare.
  void Frame(bool light, bool wall = false) {
    gMilli += 16;
    gFrameTime = GFrameTime = 16;
    NowIn_masSvetik = NowIn_masLandSvetik = 0;
    Flare_Sbor::FlareChain_Reset();
    for (int pool = 1; pool <= 5; ++pool) MuS.Spr[pool].Update();
    Flare_Sbor::FlareChain_AnRise(&flare);
    Flare_Sbor::FlareChain_TryAdd(&flare);
    if (light) Add_SvetBallPos(burst, 300, 1, 0.8f, 0.5f, 1, 1, 1);
    SveKvad_box_UpdPos();
    PeregonSvetikTo_LandSvetik();
    PixBuf_RenderSveKvad();
    Draw(wall);
  }
  // The scene pass alone, the world left as it is.
  void Draw(bool wall = false) {
    RenderSys2::Sbros_NowIn();
    _Game_Sbor::Render_GSet1();
    if (wall) {
      // Opaque, depth-writing, a little way along the line to the flare.
      const mV3 eye = cam.m_vPosition, to = flare.Pos(1);
      const mV3 c = eye + (to - eye) * 0.1f;
      Tex_KombiCase(0, -1, 0, -1, 0);
      NomBlend(0);
      Svet::ProcCase(0);
      Fog_ProcCase(0, 1, 0, 0, 0);
      glEnable(GL_DEPTH_TEST);
      glDepthMask(GL_TRUE);
      glColor3f(0, 0, 1);
      glBegin(GL_QUADS);
      glVertex3f(c.x - 15, c.y - 15, c.z);
      glVertex3f(c.x + 15, c.y - 15, c.z);
      glVertex3f(c.x + 15, c.y + 15, c.z);
      glVertex3f(c.x - 15, c.y + 15, c.z);
      glEnd();
    }
    _Game_Sbor::Render_GMain();
    glFinish();
  }
  // The scene from close to the explosion, as the craft's camera sees one,
  // with no flare chained; the far camera comes back afterwards.
  std::vector<unsigned char> NearShot(const char* name) {
    Flare_Sbor::FlareChain_Reset();
    cam.PositionCamera(0, 40, 40, burst.x, burst.y, burst.z, 0, 1, 0);
    Draw();
    std::vector<unsigned char> px = Screen();
    if (name != nullptr) OGL_SaveViewportToBMP(Shot(name));
    cam.PositionCamera(0, 200, 200, 0, kGround, 0, 0, 1, 0);
    return px;
  }
  // Window position of a world point in this frame's stored view.
  void Project(const mV3& p, int& x, int& y) {
    const Hero_vars& h = HeroV[1];
    GLdouble wx = 0, wy = 0, wz = 0;
    gluProject(p.x, p.y, p.z, h.glazModelview, h.glazProjection, h.glazViewport, &wx, &wy, &wz);
    x = static_cast<int>(wx);
    y = static_cast<int>(wy);
  }
  std::vector<unsigned char> Screen() { return ReadRegion(0, 0, kW, kH); }
  // Red channel of the layer texture at the texel under world (x, z).
  int LayerAt(const std::vector<unsigned char>& tex, float x, float z) {
    const int tx = static_cast<int>((x - SveKvad_box.x + 500) / 1000 * 1024);
    const int ty = static_cast<int>((SveKvad_box.z - z + 500) / 1000 * 1024);
    return tex[(static_cast<size_t>(ty) * 1024 + tx) * 3];
  }
  std::vector<unsigned char> Layer() {
    return readback::TextureRgb(texSveKvad.TexName, 1024, 1024);
  }
};

TEST_F(EffectsScene, ParticlesLightsScorchAndTheFlareOverSixtyFrames) {
  if (!pictures) GTEST_SKIP() << "no assembled game folder";
  if (!PixBuf512_1.Valid) GTEST_SKIP() << "no off-screen buffer";
  // The empty scene first, the flare kept out of it.
  const float bright = flare.nf[nf_Fgr_DstBeginAlfa];
  flare.n[n_Fgr_AnimNom] = 0;
  flare.nf[nf_Fgr_DstBeginAlfa] = 0;
  Frame(false);
  const std::vector<unsigned char> empty = Screen();
  const std::vector<unsigned char> emptyNear = NearShot(nullptr);
  flare.n[n_Fgr_AnimNom] = 1;
  flare.nf[nf_Fgr_DstBeginAlfa] = bright;

  MuS_Proc::_Create_Boom1(5, burst, mV3(0, 1, 0), 100);
  MuS_Proc::_Create_BoomExplsn(3, burst, mV3(0, 1, 0), 50, 1.2f, 1.8f, 0.05f, 1);
  MuS_Proc::_Create_KubSignal(1, &cube, 200);
  MuS_Proc::_Create_Smoke(3, mV3(-40, kGround + 5, 0), mV3(0, 1, 0), 0.01f, 0.0001f, 0.05f, 220,
                          0.002f, 2, 3, 0.0005f, 0.6f, 0.6f, 0.6f, 0.8f);
  masSnarBoomLand_AddElem(scorch);
  masSnarBoomLand_AddElem(scorch + mV3(9, 0, 0));  // 9 apart: a second mark
  ASSERT_EQ(masSnarBoomLand_PrivFirstFill, 2);
  // 47 rays and centres, 32 bursts, 91 sparks, a puff.
  EXPECT_GE(LiveIn(1) + LiveIn(3) + LiveIn(5), 47 + 32 + 91 + 1);

  int boomX, boomY, scorchX, scorchY, flareX, flareY;
  for (int f = 1; f <= 60; ++f) {
    Frame(f <= 40);
    ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "frame " << f;
    int live = 0;
    for (int pool = 1; pool <= 5; ++pool) live += LiveIn(pool);
    if (f == 6) {
      OGL_SaveViewportToBMP(Shot("effects_particles.bmp"));
      Project(burst, boomX, boomY);
      const std::vector<unsigned char> now = Screen();
      // The burst and the lit ground round it are brighter than the empty scene.
      EXPECT_GT(Mean(now, boomX, boomY, 12), Mean(empty, boomX, boomY, 12) + 20);
      EXPECT_GT(live, 50);
      // Close up, the rays, bursts and centres stand out over the burst.
      const std::vector<unsigned char> near = NearShot("effects_particles_near.bmp");
      EXPECT_GT(Mean(near, kW / 2, kH / 2 + 10, 20), Mean(emptyNear, kW / 2, kH / 2 + 10, 20) + 20);
    }
    if (f == 30) {
      OGL_SaveViewportToBMP(Shot("effects_light.bmp"));
      const std::vector<unsigned char> tex = Layer();
      EXPECT_GT(LayerAt(tex, boom.x + 15, boom.z), 140);  // the light's spot
      EXPECT_LT(LayerAt(tex, scorch.x, scorch.z), 128);   // the scorch mark
      EXPECT_NEAR(LayerAt(tex, 200, 350), 128, 2);        // untouched ground
      // The terrain shows it: brighter beside the burst than the empty scene.
      int x, y;
      Project(boom + mV3(15, 0, 0), x, y);
      EXPECT_GT(Mean(Screen(), x, y, 3), Mean(empty, x, y, 3) + 15);
    }
  }
  // The light is out: the scorch marks darken the ground, the spot is gone.
  OGL_SaveViewportToBMP(Shot("effects_scorch.bmp"));
  const std::vector<unsigned char> after = Screen();
  Project(scorch, scorchX, scorchY);
  EXPECT_LT(Mean(after, scorchX, scorchY, 2), Mean(empty, scorchX, scorchY, 2) - 10);
  const std::vector<unsigned char> tex = Layer();
  EXPECT_NEAR(LayerAt(tex, boom.x + 15, boom.z), 128, 2);

  // The flare rose to full and its spots are on screen.
  EXPECT_FLOAT_EQ(flare.nf[nf_Fgr_DstBeginAlfa], 1);
  Project(flare.Pos(1), flareX, flareY);
  EXPECT_EQ(flare.n[n_Fgr_PlanetaSrc], flareX);
  EXPECT_EQ(flare.n[n_Fgr_PlanetaNom], flareY);
  EXPECT_GT(Mean(after, flareX, flareY, 2), Mean(empty, flareX, flareY, 2) + 60);
  // Satellite 5 sits on the screen centre (factor 1).
  EXPECT_GT(Mean(after, kW / 2, kH / 2, 1), Mean(empty, kW / 2, kH / 2, 1) + 20);

  // Behind an opaque quad it fades out (the burning flare's own rise slows
  // the fade to 0.08 a frame) and is gone.
  for (int f = 0; f < 14; ++f) Frame(false, true);
  OGL_SaveViewportToBMP(Shot("effects_flare_hidden.bmp"));
  EXPECT_LT(flare.nf[nf_Fgr_DstBeginAlfa], 0.1f);
  EXPECT_TRUE(readback::PixelIs(flareX, flareY, {0, 0, 255}, 2));
}

}  // namespace
