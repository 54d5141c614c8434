// Drawing of the scenery: the sprite rose, the shadow table, stone and bush
// cells, the tree pass, and a frame of the fixture stage with all of them.
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/resources.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "render/camera.h"
#include "render/pix.h"
#include "render/screen.h"
#include "scene_gl.h"
#include "support/readback.h"
#include "tools/heightpic.h"
#include "world/stage_fixture.h"
#include "world/world.h"

namespace {

using scenegl::GlCheck;
using scenegl::MeshCall;
using scenegl::MeshRecorder;

// Model group 0 with `count` equal squares of side `side` facing +z.
int LoadEqualSquares(TmpDir& dir, int count, float side) {
  std::ostringstream list;
  list << "list\r\n0 " << count << " 0\r\n-\r\n-\r\n";
  dir.Write("sq.txt", scenegl::SquareMesh(-side / 2, 0, side));
  for (int i = 0; i < count; ++i) list << "entry\r\n" << i << " 1\r\n  " << dir.File("sq.txt") << "\t\r\n-\r\n";
  dir.Write("list.txt", list.str());
  return _Mesh_Sbor::LoadMeshGru(dir.File("list.txt"), -1);
}

class SceneryGl : public scenegl::SceneGl {
 protected:
  CCamera cam;
  CCamera* oldCam = nullptr;
  void SetUp() override {
    SceneGl::SetUp();
    oldCam = Camera1;
    Camera1 = &cam;
    Rand2Seed(3);
    GrassPiv_ResetPreStartEtap();
    opt_ShadowPoly_BeforeAdd();
    opt_ShadowPoly_InitInd();
    masPFgrAlfaTree_ZeroInit();
    masAlfaTreeGabarSortX_Init();
  }
  void TearDown() override {
    GrassPiv_ResetPreStartEtap();
    opt_ShadowPoly_BeforeAdd();
    masPFgrAlfaTree_ZeroInit();
    MdlGVBO[0].Sbros();
    Camera1 = oldCam;
    SceneGl::TearDown();
  }
  // Camera at eye looking at target with a 60 degree view; frustum updated.
  void Look(const mV3& eye, const mV3& target) {
    glViewport(0, 0, kW, kH);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(60, 1, 1, 2000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    cam.PositionCamera(eye.x, eye.y, eye.z, target.x, target.y, target.z, 0, 1, 0);
    gluLookAt(eye.x, eye.y, eye.z, target.x, target.y, target.z, 0, 1, 0);
    Fru1.Update();
  }
};

TEST_F(SceneryGl, RoseOfAnIdentityViewIsTheScreenCircle) {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  Sprr1.UpdMatrix();
  Sprr1.UpdR360();
  EXPECT_NEAR(Sprr1.mP[45].x, 0.707f, 0.001f);
  EXPECT_NEAR(Sprr1.mP[45].y, 0.707f, 0.001f);
  EXPECT_NEAR(Sprr1.mP[45].z, 0, 1e-6f);
  EXPECT_NEAR(Sprr1.mP[180].x, -1, 0.001f);
  EXPECT_NEAR(Sprr1COS[360], std::cos(360 * 0.01745f), 1e-4f);
  // A view turned 90 degrees about y: screen x is world z.
  glRotatef(90, 0, 1, 0);
  Sprr1.UpdMatrix();
  Sprr1.UpdR360();
  EXPECT_NEAR(Sprr1.mP[0].x, 0, 1e-5f);
  EXPECT_NEAR(Sprr1.mP[0].z, 1, 1e-5f);
  GlCheck check;
  DrawRoseR360();
  EXPECT_TRUE(check.Same());
}

TEST_F(SceneryGl, ShadowTableDrawsOnlyPolygonsHandedOut) {
  Look(mV3(0, 50, 0.01f), mV3(0, 0, 0));
  t_Fgr f;
  f.ClearAll();
  f.n[n_Fgr__Wrk] = wrk_Kubik;
  f.SetPos(0, 2, 0);
  // A hand-made square of 10 on y = 0 (no ground to find).
  f.nf[nf_Fgr_XShadowGbr] = f.nf[nf_Fgr_ZShadowGbr] = 10;
  f.n[n_Fgr_ShadowType] = 1;
  int pictures = 0;
  ASSERT_NO_FATAL_FAILURE(scenegl::LoadGameFolderPictures(pictures));
  ASSERT_EQ(pictures, 1) << "the game folder's pictures (the shadow's soft spot)";
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  GlCheck check;
  opt_ShadowPoly_Draw();  // nothing handed out: nothing drawn
  EXPECT_TRUE(readback::PixelIs(kW / 2, kH / 2, {255, 255, 255}));
  ts_ShadowPoly::opt_ShadowPoly_Add(&f);
  for (int v = 1; v <= 5; ++v) opt_ShadowPoly_VtxBuf[v][1] = 0;
  opt_ShadowPoly_Draw();
  EXPECT_TRUE(check.Same());
  const GlRgba mid = GlFixture::ReadPixel(kW / 2, kH / 2);
  EXPECT_LT(mid.r, 100);  // 0.2 grey over white
  EXPECT_TRUE(readback::PixelIs(5, 5, {255, 255, 255}));
  // The soft spot: darkest in the middle, fading outward, and round - the
  // square's corners stay white, so the shade reaches as far along the
  // diagonal as across.
  auto reach = [](int dx, int dy) {
    int k = 0;
    while (k < kW / 2 && GlFixture::ReadPixel(kW / 2 + k * dx, kH / 2 + k * dy).r < 250) ++k;
    return k;
  };
  const int across = reach(1, 0), diagonal = reach(1, 1);
  ASSERT_GT(across, 8);
  EXPECT_GT(GlFixture::ReadPixel(kW / 2 + across / 2, kH / 2).r, mid.r + 20);
  EXPECT_LT(diagonal * 1.414f, across * 1.15f) << across << " " << diagonal;
  gr_Pix_Sbros(0);
  opt_ShadowPoly_ShadowOff(&f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  opt_ShadowPoly_Draw();  // hidden far above
  EXPECT_TRUE(readback::PixelIs(kW / 2, kH / 2, {255, 255, 255}));
  glClearColor(0, 0, 0, 0);
}

TEST_F(SceneryGl, StoneAndBushCellsDrawTheirPresetsNearTheCamera) {
  ASSERT_EQ(LoadEqualSquares(dir, 110, 1), 1);
  Look(mV3(0, 40, 60), mV3(0, 0, 0));
  typeGrassPivot& p = GrassPiv2[4];
  ASSERT_EQ(p.Init(2, 4, mV3(0, 0, 0), 20), 1);  // cells of 10 from (-20, -20)
  p.Cells[0] = 26;   // (-20, -20)
  p.Cells[5] = 22;   // (-10, -10)
  p.Cells[15] = 0;
  HeroV[1].pos = mV3(500, 0, 500);
  {
    MeshRecorder rec;
    GlCheck check;
    GrassPiv_DrawAll_Kust(400);
    EXPECT_TRUE(check.Same());
    const std::vector<MeshCall>& c = MeshRecorder::Calls();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].mesh, 89);
    EXPECT_EQ(c[1].mesh, 90);
    EXPECT_EQ(c[0].cull, 0);
    EXPECT_EQ(c[0].depthWrite, 0);
    EXPECT_EQ(c[0].blend, 1);
    EXPECT_EQ(GrassPiv_DrawnKlv, 2);
  }
  // Near the player, preset 22 takes one of the five near meshes; a short
  // distance leaves the far cell out.
  HeroV[1].pos = mV3(-10, 0, -10);
  {
    MeshRecorder rec;
    GrassPiv_DrawAll_Kust(5);
    EXPECT_EQ(MeshRecorder::Calls().size(), 0u);  // the camera is 60 away
    cam.m_vPosition = mV3(-10, 40, -10);
    GrassPiv_DrawAll_Kust(5);
    ASSERT_EQ(MeshRecorder::Calls().size(), 1u);
    EXPECT_GE(MeshRecorder::Calls()[0].mesh, 102);
    EXPECT_LE(MeshRecorder::Calls()[0].mesh, 106);
  }
  // Stones: culling stays, depth writes stay, no blending.
  Look(mV3(0, 40, 60), mV3(0, 0, 0));
  typeGrassPivot& s = GrassPiv[0];
  ASSERT_EQ(s.Init(1, 3, mV3(0, 0, 0), 15), 1);
  s.Cells[4] = 3;
  {
    MeshRecorder rec;
    glEnable(GL_CULL_FACE);
    GrassPiv_DrawAll_Kamni(340);
    ASSERT_EQ(MeshRecorder::Calls().size(), 1u);
    EXPECT_EQ(MeshRecorder::Calls()[0].mesh, 39);
    EXPECT_EQ(MeshRecorder::Calls()[0].depthWrite, 1);
    EXPECT_EQ(MeshRecorder::Calls()[0].blend, 0);
    glDisable(GL_CULL_FACE);
  }
}

TEST_F(SceneryGl, BushesFarFromTheCameraFadeToAThirdInTheBorderBand) {
  ASSERT_EQ(LoadEqualSquares(dir, 110, 1), 1);
  org2n[org2::GrassVisHafKvad] = 100;
  org2n[org2::GrassVisBort] = 30;
  Look(mV3(0, 30, 90), mV3(0, 0, 0));
  typeGrassPivot& p = GrassPiv2[4];
  ASSERT_EQ(p.Init(2, 10, mV3(0, 0, 0), 100), 1);  // cells of 20 from (-100, -100)
  // Preset 21 (offset -0.9, -0.6): cell (5, 6) at z = 20 is within 70;
  // cell (5, 0) at z = -100 is 190 away: out; cell (5, 1) at -80 is 170: out;
  // cell (5, 2) at z = -60 is 150 away: out of 100, so use row 8 at z = 60.
  p.Cells[6 * 10 + 5] = 21;  // z = 19.4: 70.6 from the camera, inside 70? no: band
  p.Cells[8 * 10 + 5] = 21;  // z = 59.4: 30.6 away, near
  std::vector<float> alpha;
  MeshDrawHook = [](const Mesh0*) {
    GLfloat c[4];
    glGetFloatv(GL_CURRENT_COLOR, c);
    MeshRecorder::Calls().push_back({0, 0, c[3], 0, 0, 0, 0, 0});
  };
  MeshRecorder::Calls().clear();
  GrassPiv_DrawAll_Kust(100);
  MeshDrawHook = nullptr;
  const std::vector<MeshCall>& c = MeshRecorder::Calls();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_NEAR(c[0].x, 0.3f, 0.01f);  // 70.6 away: beyond 100 - 30
  EXPECT_NEAR(c[1].x, 0.7f, 0.01f);  // the standard colour again
  EXPECT_EQ(GPriv_KustInDraw, 0);
}

TEST_F(SceneryGl, TreePassDrawsFarToNearInsideTheView) {
  ASSERT_EQ(LoadEqualSquares(dir, 110, 4), 1);
  Look(mV3(0, 20, 0), mV3(0, 20, -100));
  t_Fgr t[4];
  const float z[4] = {-30, -200, -80, 300};  // the last is behind the camera
  for (int i = 0; i < 4; ++i) {
    t[i].ClearAll();
    t[i].SetPos(0, 0, z[i]);
    t[i].box.SetHalfs(3, 10, 3);
    t[i].box.SinhroToPivot(0, 0, z[i]);
    t[i].n[n_Fgr_Mesh] = 20 + i;
    t[i].n[n_Fgr_Tex1] = t[i].n[n_Fgr_Tex2] = -1;
    for (int k = nf_Fgr_DkrSX; k <= nf_Fgr_DkrSZ; ++k) t[i].nf[k] = 1;
    masPFgrAlfaTree_Add(&t[i]);
  }
  masPFgrAlfaTree_Sort();
  MeshRecorder rec;
  GlCheck check;
  masPFgrAlfaTree_Draw();
  EXPECT_TRUE(check.Same());
  std::vector<int> meshes;
  for (const MeshCall& c : MeshRecorder::Calls()) meshes.push_back(c.mesh);
  EXPECT_EQ(meshes, (std::vector<int>{21, 22, 20}));
  EXPECT_EQ(glIsEnabled(GL_ALPHA_TEST), GL_FALSE);
  masPFgrAlfaTree_ZeroInit();
}

// ---- The fixture stage with its scenery ------------------------------------

void Screen(int w, int h) {
  Ekran.W = static_cast<unsigned short>(w);
  Ekran.H = static_cast<unsigned short>(h);
  GameNizEdgeVws = static_cast<int>(h * 0.0365);
  GameVerhEdgeVws = GameNizEdgeVws;
  GameOknoVws = h - 2 * GameNizEdgeVws;
}

class SceneryStage : public SceneryGl {
 protected:
  imgfx::TempDirTest tmp;
  t_Main_Ekran savedEkran = Ekran;
  unsigned savedMilli = gMilli;
  Arena_vars savedArena = ArenV[1];
  int savedSw[4] = {org2n[org2::GrasRVisHafKvad], org2n[org2::GrassVisHafKvad],
                    org2n[org2::GrassVisBort], org2n[org2::ShadowDet1]};
  int pictures = 0;
  void SetUp() override {
    SceneryGl::SetUp();
    gMilli = 200000;
    glaz1_GlobFOV_const = 60;
    glaz1[0] = 60;
    glaz1[1] = 1;
    glaz1[2] = 5000;
    ASSERT_NO_FATAL_FAILURE(scenegl::LoadGameFolderPictures(pictures));
    Camera1 = oldCam;  // the stage start renews the shell's camera
    tmp.Enter();
    stagefx::WriteStage(1, stagefx::GeneralLines());
    ASSERT_EQ(ArenaStart::_LoadEtapNom(1), 1) << tmp.Log();
    ASSERT_NE(Camera1, nullptr);
  }
  void TearDown() override {
    gr_Pix_Sbros(1);
    if (pictures) gr_Pix_Sbros(0);
    Land_SbrosAll();
    Kub.ClearSlots();
    Fgr_MVert.ClearSlots();
    if (BcgList != 0) glDeleteLists(BcgList, 1);
    BcgList = 0;
    ArenV[1] = savedArena;
    Ekran = savedEkran;
    gMilli = savedMilli;
    org2n[org2::GrasRVisHafKvad] = savedSw[0];
    org2n[org2::GrassVisHafKvad] = savedSw[1];
    org2n[org2::GrassVisBort] = savedSw[2];
    org2n[org2::ShadowDet1] = savedSw[3];
    tmp.Leave();
    glViewport(0, 0, kW, kH);
    oldCam = Camera1;
    SceneryGl::TearDown();
  }
};

TEST_F(SceneryStage, AFrameShowsSkyStonesBushesTreesAndShadows) {
  Screen(kW, kH);  // the whole view inside the test window
  ASSERT_EQ(LoadEqualSquares(dir, 110, 3), 1);
  org2n[org2::GrasRVisHafKvad] = 340;
  org2n[org2::GrassVisHafKvad] = 400;
  org2n[org2::GrassVisBort] = 60;
  org2n[org2::ShadowDet1] = 1;
  // Stones and bushes take an object and a ground picture of group 0.
  GrassKamni_Tex1G = GrassKust_Tex1G = 0;
  GrassKamni_Tex1N = 21;
  GrassKust_Tex1N = 13;
  // A bush object left of the view's centre.
  t_Fgr bush;
  bush.ClearAll();
  bush.n[n_Fgr__Wrk] = wrk_KustLug;
  bush.n[n_Fgr_IgnorCDTest] = 1;
  bush.n[n_Fgr_SklonJump] = 12;
  bush.SetPos(-40, 0, 0);
  bush.box.hx = 24;
  ASSERT_EQ(GrassPiv_FgrFillNext(&bush), 4);
  // Three trees behind the patches.
  t_Fgr tree[3];
  for (int i = 0; i < 3; ++i) {
    t_Fgr& t = tree[i];
    t.ClearAll();
    t.SetPos(-50.0f + 50 * i, 0, -80);
    t.box.SetHalfs(10, 20, 10);
    t.box.SinhroToPivot(t.obb.pos.x, 10, t.obb.pos.z);
    t.n[n_Fgr_Mesh] = 89;
    t.n[n_Fgr_Tex1] = t.n[n_Fgr_Tex2] = -1;
    t.nf[nf_Fgr_ClrR] = 0.1f, t.nf[nf_Fgr_ClrG] = 0.7f, t.nf[nf_Fgr_ClrB] = 0.1f;
    for (int k = nf_Fgr_DkrSX; k <= nf_Fgr_DkrSZ; ++k) t.nf[k] = 8;
    masPFgrAlfaTree_Add(&t);
  }
  // A few cubes on the ground with their shadows.
  for (int i = 0; i < 4; ++i) {
    t_Fgr& c = Kub.fgr[i];
    c.ClearAll();
    c.n[n_Fgr_Status] = c.n[n_Fgr_Active] = 1;
    c.n[n_Fgr__Wrk] = wrk_Kubik;
    c.SetPos(-58.0f + 4 * i, 3, 72.0f - 12 * i);
    SetShadowPolyUni(&c);
    ASSERT_GT(c.n[n_Fgr_ShadowFanAgent], 0) << i;
  }
  Camera1->PositionCamera(0, 45, 130, 0, 15, -60, 0, 1, 0);
  masPFgrAlfaTree_Sort();
  auto frame = [&]() {
    GlCheck check;
    RenderSys2::Sbros_NowIn();
    _Game_Sbor::Render_GSet1();
    _Game_Sbor::Render_GMain();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(check.Same());
    glViewport(0, 0, kW, kH);
    return GlFixture::ReadRegion(0, 0, kW, kH);
  };
  // Pixels that differ between two frames, and the brightness change.
  auto differ = [](const std::vector<unsigned char>& a, const std::vector<unsigned char>& b,
                   long* darker = nullptr) {
    int n = 0;
    long d = 0;
    for (size_t i = 0; i + 3 < a.size(); i += 4) {
      const int sa = a[i] + a[i + 1] + a[i + 2], sb = b[i] + b[i + 1] + b[i + 2];
      if (sa != sb) ++n;
      d += sb - sa;
    }
    if (darker != nullptr) *darker = d;
    return n;
  };
  const std::vector<unsigned char> all = frame();
  const char* shots = std::getenv("ZOR_SCENE_SHOT_DIR");
  OGL_SaveViewportToBMP(std::string(shots != nullptr ? shots : ".") + "/scenery.bmp");
  // The sky belt behind the ground: the fog colour round the horizon, fading
  // toward the sky colour above.
  EXPECT_TRUE(readback::PixelIs(128, 170, {128, 153, 178}, 3));
  const GlRgba high = GlFixture::ReadPixel(128, 230);  // the belt's middle band fades
  EXPECT_GT(high.b, 76 + 10);
  EXPECT_LT(high.b, 178 - 10);
  // Three green trees in a row behind the patches.
  for (int x : {80, 128, 176}) {
    const GlRgba t = GlFixture::ReadPixel(x, 128);
    EXPECT_GT(t.g, 150) << x;
    EXPECT_LT(t.r, 80) << x;
  }
  long darker = 0;
  org2n[org2::ShadowDet1] = 0;
  EXPECT_GT(differ(all, frame(), &darker), 50);  // without shadows
  EXPECT_GT(darker, 0) << "the shadows darken the ground";
  org2n[org2::ShadowDet1] = 1;
  org2n[org2::GrassVisHafKvad] = 0;
  EXPECT_GT(differ(all, frame()), 100);  // without bushes
  org2n[org2::GrassVisHafKvad] = 400;
  org2n[org2::GrasRVisHafKvad] = 0;
  EXPECT_GT(differ(all, frame()), 5000);  // without stones
  org2n[org2::GrasRVisHafKvad] = 340;
  EXPECT_EQ(differ(all, frame()), 0);  // the same frame again
}

}  // namespace
