// The flare chain: its bound, the brightness steps, the filing of the spots
// and, under Xvfb, the range, view and depth tests.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/clock.h"
#include "game/game.h"
#include "render/camera.h"
#include "render/screen.h"
#include "scene/scene.h"
#include "scene_gl.h"
#include "world/world.h"

namespace {

int Live(int pool) {
  const MultiSpr_& s = MuS.Spr[pool];
  int n = 0;
  for (int i = 0; i < s.count; ++i)
    if (s.p[i].on != 0) ++n;
  return n;
}

// Live particles of pool 0 in slot order.
std::vector<const PersonParticleSvo*> Spots() {
  std::vector<const PersonParticleSvo*> out;
  const MultiSpr_& s = MuS.Spr[0];
  for (int i = 0; i < s.count; ++i)
    if (s.p[i].on != 0) out.push_back(&s.p[i]);
  return out;
}

// Empty pools and chain, 16 ms frames, a 1000 x 500 screen; all put back.
struct FlareState {
  t_Main_Ekran ekran = Ekran;
  Hero_vars hero = HeroV[1];
  FlareState() {
    MuS.ResetOnLoadNewLevel();
    Flare_Sbor::FlareChain_Reset();
    gFrameTime = GFrameTime = 16;
    Ekran.W = 1000;
    Ekran.H = 500;
  }
  ~FlareState() {
    MuS.ResetOnLoadNewLevel();
    Flare_Sbor::FlareChain_Reset();
    Ekran = ekran;
    HeroV[1] = hero;
  }
};

// A burning flare at p: range 100, never seen, no satellites.
void MakeFlare(t_Fgr& f, mV3 p) {
  f.ClearAll();
  f.SetPos(p);
  f.n[n_Fgr_AnimNom] = 1;
  f.nf[nf_Fgr_DstEndAlfa] = 100;
  f.nf[nf_Fgr_DstBeginAlfa] = 1;
  f.n[n_Fgr_PlanetaSrc] = f.n[n_Fgr_PlanetaNom] = -10;
  f.n[n_Fgr_BodySfersNom] = 400;
  f.nf[nf_Fgr_ClrR] = f.nf[nf_Fgr_ClrG] = f.nf[nf_Fgr_ClrB] = f.nf[nf_Fgr_ClrA] = 1;
}

TEST(FlareChain, TakesUpTo251FlaresAndTheResetEmptiesIt) {
  FlareState st;
  static t_Fgr f[252];
  for (t_Fgr& x : f) Flare_Sbor::FlareChain_TryAdd(&x);
  EXPECT_EQ(FlareChainMas_Now, 251);
  EXPECT_EQ(FlareChainMas[250], &f[250]);
  Flare_Sbor::FlareChain_TryAdd(nullptr);
  EXPECT_EQ(FlareChainMas_Now, 251);
  Flare_Sbor::FlareChain_Reset();
  EXPECT_EQ(FlareChainMas_Now, 0);
  for (t_Fgr* p : FlareChainMas) EXPECT_EQ(p, nullptr);
}

TEST(FlareChain, BrightnessSteps) {
  FlareState st;
  // 16 ms frames: rise 0.08, fade while off 0.112, fade while hidden 0.16.
  enum Step { Rise, Fade1, Fade2 };
  struct Case {
    Step step;
    int on, delay;
    float from;
    int result;
    float to;
    int chained;
  } cases[] = {
      {Rise, 1, 0, 0.5f, 1, 0.58f, 0},   {Rise, 1, 0, 0.98f, 1, 1.0f, 0},
      {Rise, 1, 0, 0.99f, 0, 0.99f, 0},  {Rise, 0, 0, 0.5f, 0, 0.5f, 0},
      {Rise, 1, 5, 0.5f, 0, 0.5f, 0},    {Fade1, 1, 0, 0.5f, 1, 0.388f, 1},
      {Fade1, 1, 0, 0.15f, 0, 0.09f, 0}, {Fade1, 1, 0, 0.09f, 0, 0.09f, 0},
      {Fade2, 1, 0, 0.5f, 0, 0.34f, 0},  {Fade2, 1, 0, 0.2f, 1, 0.05f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.step) << " from " << c.from);
    Flare_Sbor::FlareChain_Reset();
    t_Fgr f;
    f.n[n_Fgr_AnimNom] = c.on;
    f.n[n_Fgr_u3_] = c.delay;
    f.nf[nf_Fgr_DstBeginAlfa] = c.from;
    const int r = c.step == Rise    ? Flare_Sbor::FlareChain_AnRise(&f)
                  : c.step == Fade1 ? Flare_Sbor::FlareChain_Fade1(&f)
                                    : Flare_Sbor::FlareChain_AnFade2Done(&f);
    EXPECT_EQ(r, c.result);
    EXPECT_NEAR(f.nf[nf_Fgr_DstBeginAlfa], c.to, 1e-5f);
    EXPECT_EQ(FlareChainMas_Now, c.chained);
  }
}

TEST(FlareChain, FilesTheMainSpotSatellitesAndAnAura) {
  FlareState st;
  t_Fgr f;
  MakeFlare(f, mV3(5, 6, 7));
  f.nf[nf_Fgr_DstBeginAlfa] = 0.5f;
  f.n[n_Fgr_PlanetaSrc] = 100;
  f.n[n_Fgr_PlanetaNom] = 200;  // offset to the centre (400, 50)
  f.n[n_Fgr_BodySfersNom] = 100;  // 1000 x 100 / 10000 = 10 pixels
  f.n[n_Fgr_Tex1] = 2;
  f.n[n_Fgr_Tex1_] = 3;
  f.nf[nf_Fgr_ClrA] = 0.8f;
  f.nf[58] = 2;     // satellite 1 halfway
  f.n[58] = 50;
  f.n[96] = 1;
  f.n[97] = 2;
  f.nf[6] = 0.25f;
  f.nf[52] = 1;
  f.nf[59] = 4;     // satellite 2 a quarter of the way
  f.nf[60] = 0.5f;  // satellite 3 beyond the centre
  f.nf[49] = 1.5f;  // satellite 4 past it
  f.nf[55] = 0.6f;
  f.n[53] = 4;
  Flare_Sbor::Flare_ZakazBlok(&f);
  EXPECT_EQ(Live(2), 1);
  const PersonParticleSvo& aura = MuS.Spr[2].p[1];
  EXPECT_EQ(aura.stage, -1);
  EXPECT_FLOAT_EQ(aura.x, 5);
  EXPECT_FLOAT_EQ(aura.size, 0.15f);
  EXPECT_EQ(aura.col, 1);
  EXPECT_EQ(aura.row, 1);

  const std::vector<const PersonParticleSvo*> s = Spots();
  ASSERT_EQ(s.size(), 5u);
  struct Want {
    float x, y, size, a;
  } want[] = {{100, 200, 10, 0.4f}, {300, 225, 5, 0.5f}, {200, 212.5f, 0, 0},
              {900, 300, 0, 0},      {700, 275, 0, 0.3f}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(s[i]->x, want[i].x);
    EXPECT_FLOAT_EQ(s[i]->y, want[i].y);
    EXPECT_FLOAT_EQ(s[i]->size, want[i].size);
    EXPECT_FLOAT_EQ(s[i]->a, want[i].a);
  }
  EXPECT_EQ(s[0]->col, 2);
  EXPECT_EQ(s[0]->row, 3);
  EXPECT_EQ(s[1]->col, 1);
  EXPECT_EQ(s[1]->row, 2);
  EXPECT_FLOAT_EQ(s[1]->r, 0.25f);
}

TEST(FlareChain, SatelliteCountIsCappedAtSixAndAZeroDivisorSkipsItsSpot) {
  FlareState st;
  t_Fgr f;
  MakeFlare(f, mV3(0, 0, 0));
  f.n[n_Fgr_PlanetaSrc] = f.n[n_Fgr_PlanetaNom] = 0;
  for (int k : {58, 59, 60}) f.nf[k] = 1;
  struct Case {
    int sats;
    int zeroSlot;  // divisor slot set to zero, or 0
    float zero;
    int spots;
  } cases[] = {{0, 0, 0, 1},       {-3, 0, 0, 1},         {6, 0, 0, 7},       {9, 0, 0, 7},
               {6, 58, 0, 6},      {6, 59, 0.00005f, 6},  {6, 60, -0.0001f, 6}, {6, 60, 0.0002f, 7},
               {3, 49, 0, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sats << " satellites, slot " << c.zeroSlot);
    MuS.ResetOnLoadNewLevel();
    t_Fgr g = f;
    g.n[n_Fgr_FintsNom] = c.sats;
    if (c.zeroSlot != 0) g.nf[c.zeroSlot] = c.zero;
    Flare_Sbor::Flare_ZakazBlok(&g);
    EXPECT_EQ(Live(0), c.spots);
    for (const PersonParticleSvo* p : Spots()) {
      EXPECT_TRUE(std::isfinite(p->x) && std::isfinite(p->y));
    }
  }
}

// ---- Visibility under Xvfb ------------------------------------------------------

// The fixture's window as the screen, the eye at the origin looking down -z,
// the view stored as the scene pass stores it.
class FlareView : public scenegl::SceneGl {
 protected:
  FlareState* st = nullptr;
  t_Fgr f;
  void SetUp() override {
    SceneGl::SetUp();
    st = new FlareState;
    scenegl::EyeAtOriginView(kW, kH);
    glClearDepth(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    MakeFlare(f, mV3(0, 0, -50));
  }
  void TearDown() override {
    delete st;
    SceneGl::TearDown();
  }
  // An opaque quad across the view at depth z, writing depth.
  void Wall(float z) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glColor3f(0.2f, 0.2f, 0.2f);
    glBegin(GL_QUADS);
    glVertex3f(-100, -100, z);
    glVertex3f(100, -100, z);
    glVertex3f(100, 100, z);
    glVertex3f(-100, 100, z);
    glEnd();
    glDisable(GL_DEPTH_TEST);
  }
  int RunChain() {
    Flare_Sbor::FlareChain_Reset();
    Flare_Sbor::FlareChain_TryAdd(&f);
    Flare_Sbor::FlareChain_TryExe();
    return Live(0);
  }
};

TEST_F(FlareView, InOpenViewTheFlareIsFiledAtItsScreenPositionAndDrawn) {
  scenegl::GlCheck gl;
  f.nf[nf_Fgr_DstBeginAlfa] = 0.5f;
  ASSERT_EQ(RunChain(), 1);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_DstFromKam], 50);
  EXPECT_EQ(f.n[n_Fgr_PlanetaSrc], kW / 2);
  EXPECT_EQ(f.n[n_Fgr_PlanetaNom], kH / 2);
  EXPECT_NEAR(f.nf[nf_Fgr_DstBeginAlfa], 0.58f, 1e-5f);  // it rose
  EXPECT_EQ(Live(2), 1);
  MuS.Spr[0].Draw();
  EXPECT_TRUE(gl.Same());
  EXPECT_EQ(Live(0), 0);  // screen spots live one drawn frame
  const GlRgba centre = ReadPixel(kW / 2, kH / 2);
  EXPECT_GT(centre.r, 100);
  EXPECT_TRUE(readback::PixelIs(10, 10, {0, 0, 0}));
}

TEST_F(FlareView, SpotsLandOnTheirWindowPixelsUnderABandedViewport) {
  // The game's scene viewport leaves bands at the top and bottom.
  glViewport(0, 40, kW, kH - 80);
  int col = 0, row = 0;
  float r = 1, g = 1, b = 1;
  MuS_Proc::_Create_Flare1(60, 20, 6, col, row, r, g, b, 1);
  MuS.Spr[0].Draw();
  EXPECT_GT(ReadPixel(60, 20).r, 100);  // in the bottom band, where it was filed
  EXPECT_TRUE(readback::PixelIs(60, 60, {0, 0, 0}));
  GLint vp[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, vp);
  EXPECT_EQ(vp[1], 40);
  EXPECT_EQ(vp[3], kH - 80);
}

TEST_F(FlareView, BehindADrawnQuadTheFlareIsHiddenAndFades) {
  Wall(-20);
  EXPECT_EQ(Flare_Sbor::Flare_MainSrcInRange(&f), 0);
  EXPECT_EQ(f.n[n_Fgr_PlanetaSrc], kW / 2);  // the position is still taken
  f.nf[nf_Fgr_DstBeginAlfa] = 0.5f;
  EXPECT_EQ(RunChain(), 1);
  EXPECT_EQ(Live(2), 1);
  EXPECT_NEAR(f.nf[nf_Fgr_DstBeginAlfa], 0.34f, 1e-5f);

  MuS.ResetOnLoadNewLevel();
  f.nf[nf_Fgr_DstBeginAlfa] = 0.2f;  // this fade drops below 0.1
  EXPECT_EQ(RunChain(), 0);
  EXPECT_EQ(Live(2), 0);

  // Geometry behind the flare hides nothing.
  glClear(GL_DEPTH_BUFFER_BIT);
  Wall(-80);
  EXPECT_EQ(Flare_Sbor::Flare_MainSrcInRange(&f), 1);
}

TEST_F(FlareView, RangeAndFrustum) {
  struct Case {
    float range;
    mV3 pos;
    int seen;
  } cases[] = {{50, mV3(0, 0, -50), 1},   {49.9f, mV3(0, 0, -50), 0},
               {100, mV3(0, 0, 50), 0},   {100, mV3(80, 0, -50), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    MuS.ResetOnLoadNewLevel();
    MakeFlare(f, c.pos);
    f.nf[nf_Fgr_DstEndAlfa] = c.range;
    EXPECT_EQ(Flare_Sbor::Flare_MainSrcInRange(&f), c.seen);
    EXPECT_EQ(f.n[n_Fgr_PlanetaSrc], c.seen ? kW / 2 : -10);
    // Hidden and never on screen: nothing is filed.
    f.n[n_Fgr_PlanetaSrc] = f.n[n_Fgr_PlanetaNom] = -10;
    EXPECT_EQ(RunChain(), c.seen ? 1 : 0);
  }
}

TEST_F(FlareView, AWindowPositionOutsideTheScreenKeepsThatAxis) {
  Ekran.W = 100;  // the window's x of 128 lies past this screen
  f.n[n_Fgr_PlanetaSrc] = 7;
  ASSERT_EQ(Flare_Sbor::Flare_MainSrcInRange(&f), 1);
  EXPECT_EQ(f.n[n_Fgr_PlanetaSrc], 7);
  EXPECT_EQ(f.n[n_Fgr_PlanetaNom], kH / 2);
}

}  // namespace
