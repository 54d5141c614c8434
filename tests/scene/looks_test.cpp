// Per-kind looks: cubes and the player's craft, through the mesh recorder.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "app/globals.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/frame.h"
#include "game/hero.h"
#include "scene_gl.h"
#include "sim/car.h"
#include "sim/sim.h"
#include "world/world.h"

namespace {

using scenegl::GlCheck;
using scenegl::MeshCall;
using scenegl::MeshRecorder;

class Looks : public scenegl::SceneGl {
 protected:
  t_Fgr f;
  void SetUp() override {
    SceneGl::SetUp();
    ASSERT_EQ(scenegl::LoadSquares(dir, 0, 120, 1), 1);
    RenderSys2::Bind_MGru(0, 0);
    Box0Cam1_KubikNearKvad.SinhroToPivot(0, 0, 0);
    Box0Cam1_KubikNearKvad.SetHalfs(100, 100, 100);
    org2n[org2::Car_ZoomLook] = 0;
    f.SetPos(0, 0, 0);
    f.n[n_Fgr_Mesh] = 6;
    f.n[n_Fgr_u1] = 1;
    for (int k = n_Fgr_ExtraMesh1; k <= n_Fgr_ExtraMesh4; ++k) f.n[k] = -1;
    gFrameTime = GFrameTime = 10;
  }
  void TearDown() override {
    gFrameTime = GFrameTime = 0;
    MdlGVBO[0].Sbros();
    SceneGl::TearDown();
  }
  static std::vector<int> Meshes() {
    std::vector<int> m;
    for (const MeshCall& c : MeshRecorder::Calls()) m.push_back(c.mesh);
    return m;
  }
};

TEST_F(Looks, CubeMaterialAnswersOnlyForCubeColours) {
  for (int clr = -1; clr <= 120; ++clr) {
    f.n[n_Fgr_u1] = clr;
    const bool known = clr == 1 || clr == 2 || clr == 3 || clr == 4 || clr == 6 || clr == 50 ||
                       clr == 100;
    EXPECT_EQ(FgrDraw_Sbor::Kubik_SetMat(&f), known ? 1 : 0) << clr;
    MeshRecorder rec;
    GlCheck gl;
    FgrDraw_Sbor::Kubik_Rnd_(&f, 0);
    f.n[n_Fgr_u1_] = 3;
    f.n[n_Fgr_u2] = 1;
    FgrDraw_Sbor::Kubik_Spring(&f);
    f.n[n_Fgr_u1_] = 0;
    f.n[n_Fgr_u2] = 0;
    EXPECT_TRUE(gl.Same()) << clr;
    // The spring base meshes n[108..] are -1 here: only cubes are recorded.
    EXPECT_EQ(MeshRecorder::Calls().size(), known ? 4u : 0u) << clr;
  }
}

TEST_F(Looks, SpringCubeStacksUpToThreeCubes) {
  f.n[n_Fgr_ExtraMesh1] = -1;
  f.n[n_Fgr_u2] = 1;
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  const struct {
    int charge;
    size_t cubes;
  } cases[] = {{0, 0}, {1, 1}, {3, 3}, {5, 3}};
  for (const auto& c : cases) {
    f.n[n_Fgr_u1_] = c.charge;
    MeshRecorder rec;
    GlCheck gl;
    FgrDraw_Sbor::Kubik_Spring(&f);
    EXPECT_TRUE(gl.Same());
    ASSERT_EQ(MeshRecorder::Calls().size(), c.cubes) << c.charge;
    const float base = Glob_KubSpringBaseH + Glob_KubSpringHPlusKub / 1.8f;
    for (size_t i = 0; i < c.cubes; ++i) {
      EXPECT_EQ(MeshRecorder::Calls()[i].mesh, 6);
      EXPECT_NEAR(MeshRecorder::Calls()[i].y, base + 2.65f * i, 1e-4) << c.charge << " " << i;
    }
  }
}

TEST_F(Looks, CubeDetailChargedAndSpinning) {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  {
    MeshRecorder rec;
    FgrDraw_Sbor::Kubik(&f);
    f.SetPos(300, 0, 0);
    FgrDraw_Sbor::Kubik(&f);
    FgrDraw_Sbor::KubikNorm(&f, 1);
    EXPECT_EQ(Meshes(), (std::vector<int>{6, 5, 5}));
  }
  {
    f.n[n_Fgr_u1_] = 1;
    MeshRecorder rec;
    GlCheck gl;
    FgrDraw_Sbor::Kubik(&f);
    EXPECT_TRUE(gl.Same());
    EXPECT_EQ(Meshes(), (std::vector<int>{1}));
    f.n[n_Fgr_u1_] = 0;
  }
  f.n[n_Fgr_u2] = 1;
  f.nf[nf_Fgr_uf3] = 0;
  f.nf[nf_Fgr_uf4] = 1;
  for (int i = 0; i < 2000; ++i) FgrDraw_Sbor::KubikNorm(&f, 0);
  EXPECT_EQ(f.nf[nf_Fgr_uf3], 0.4f);
  EXPECT_EQ(f.nf[nf_Fgr_uf4], 0.5f);
  EXPECT_GE(f.nf[nf_Fgr_uf1], 0);
  EXPECT_LE(f.nf[nf_Fgr_uf1], 360);
}

TEST_F(Looks, HarvesterLightFollowsItsMode) {
  f.nf[nf_Fgr_ClrR] = 0.5f;
  f.nf[nf_Fgr_ClrG] = 0.25f;
  f.nf[nf_Fgr_ClrB] = 1;
  f.n[n_Fgr_ExtraMesh1] = 0;
  f.n[n_Fgr_u2] = 0;
  GlCheck gl;
  FgrDraw_Sbor::Kubik_Harvi(&f);
  EXPECT_EQ(Glob_KubHarvi_SvetR + Glob_KubHarvi_SvetG + Glob_KubHarvi_SvetB, 0);
  f.n[n_Fgr_u2] = 1;
  FgrDraw_Sbor::Kubik_Harvi(&f);
  EXPECT_EQ(Glob_KubHarvi_SvetB, 1);
  EXPECT_EQ(Glob_KubHarvi_SvetG, 0.25f);
  f.n[n_Fgr_u3] = 1;
  FgrDraw_Sbor::Kubik_Harvi(&f);
  FgrDraw_Sbor::Kubik_UniK(&f);
  EXPECT_TRUE(gl.Same());
  Glob_KubHarvi_SvetR = Glob_KubHarvi_SvetG = Glob_KubHarvi_SvetB = 1;
}

class Craft : public Looks {
 protected:
  t_Fgr noz[5];
  void SetUp() override {
    Looks::SetUp();
    f.n[n_Fgr_Mesh] = 44;
    for (int i = 1; i <= 4; ++i) {
      noz[i].SetPos(static_cast<float>(i), 0, 0);
      f.pLink[i] = &noz[i];
    }
    for (int k : {tCar::Povorot, tCar::MoveMode, tCar::TormozMode}) Rulo[1].n[k] = 0;
    Rulo[1].nf[tCar::nf_PovorotZna] = 0.5f;
    FgrDraw_Sbor::Craft_KrenFlo = FgrDraw_Sbor::Craft_NosDkr = 0;
    VertSopla_Wait = VertSopla_Wait2 = 0;
    GlobHero_MonolitStop = 0;
    spe_gazAutoPush = 0;
  }
  void TearDown() override {
    for (int i = 1; i <= 4; ++i) f.pLink[i] = nullptr;
    Looks::TearDown();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      GlCheck gl;
      FgrDraw_Sbor::DrawPlayer2(&f);
      ASSERT_TRUE(gl.Same());
    }
  }
};

TEST_F(Craft, RollPitchRotorAndBob) {
  Rulo[1].n[tCar::Povorot] = 1;
  Frames(300);
  EXPECT_NEAR(FgrDraw_Sbor::Craft_KrenFlo, -45, 0.5f);
  Rulo[1].n[tCar::MoveMode] = 4;
  Frames(650);
  EXPECT_NEAR(FgrDraw_Sbor::Craft_KrenFlo, 45, 0.5f);
  EXPECT_NEAR(FgrDraw_Sbor::Craft_NosDkr, -3, 0.3f);
  EXPECT_EQ(FgrDraw_Sbor::Craft_Vertush.speed, 6);
  Rulo[1].n[tCar::MoveMode] = 3;
  Frames(300);
  EXPECT_NEAR(FgrDraw_Sbor::Craft_NosDkr, 12, 0.3f);
  Rulo[1].n[tCar::TormozMode] = 2;
  Frames(300);
  EXPECT_EQ(FgrDraw_Sbor::Craft_Vertush.speed, 4.5f);
  EXPECT_EQ(VertLineW1DRes, 0);
  EXPECT_NEAR(FgrDraw_Sbor::Craft_NosDkr, -12, 0.3f);
  MeshRecorder rec;
  Frames(1);
  EXPECT_EQ(Meshes(), (std::vector<int>{44, 9, 9, 10, 10, 85}));
}

// Live flash particles (stage 1110) of pool 5, where the nozzles put theirs.
static int NozzleFlashes() {
  const MultiSpr_& s = MuS.Spr[5];
  int n = 0;
  for (int i = 0; i < s.count; ++i) n += s.p[i].on != 0 && s.p[i].stage == 1110;
  return n;
}

TEST_F(Craft, NozzlesFireByGearAndTurn) {
  HeroV[1].kph = 400;  // waits stay 0: every frame fires
  Rulo[1].nf[tCar::nf_Speed1] = 50;
  Rulo[1].nf[tCar::nf_G1_MaxSpeed] = 60;
  const struct {
    int gear, turn, flashes;
  } cases[] = {{1, 0, 2}, {2, 0, 4}, {1, 1, 3}};
  for (const auto& c : cases) {
    Rulo[1].n[tCar::MoveMode] = c.gear;
    Rulo[1].n[tCar::Povorot] = c.turn;
    const int before = NozzleFlashes();
    FgrDraw_Sbor::DrawPlayerVert_Sopla(&f);
    EXPECT_EQ(NozzleFlashes() - before, c.flashes) << c.gear << " " << c.turn;
    EXPECT_EQ(VertSopla_Wait, 0);
  }
  HeroV[1].kph = 0;
  FgrDraw_Sbor::DrawPlayerVert_Sopla(&f);
  EXPECT_EQ(VertSopla_Wait, 30);
  EXPECT_EQ(VertSopla_Wait2, 50);
  // An empty nozzle link keeps its fire position.
  GlobSoplaFirePos[2] = mV3(7, 7, 7);
  f.pLink[2] = nullptr;
  FgrDraw_Sbor::DrawPlayerVert_Sopla(&f);
  EXPECT_EQ(GlobSoplaFirePos[2].x, 7);
  EXPECT_EQ(GlobSoplaFirePos[3].x, 3);
}

}  // namespace

namespace {

TEST_F(Looks, AmmunitionAndProps) {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  struct Case {
    int styleMesh, style;
    std::vector<int> meshes;
  } cases[] = {{-1, 0, {65, 63}}, {1, 2, {65, 42}}, {1, 3, {65, 41, 42}},
               {1, 5, {65, 1}},   {1, 4, {65}}};
  for (const Case& c : cases) {
    f.n[n_Fgr_ExtraMesh1] = c.styleMesh;
    f.n[n_Fgr_u1] = c.style;
    MeshRecorder rec;
    GlCheck gl;
    FgrDraw_Sbor::Patrons(&f);
    EXPECT_TRUE(gl.Same());
    EXPECT_EQ(Meshes(), c.meshes) << c.style;
  }
  f.n[n_Fgr_ShowMesh] = 1;
  f.n[n_Fgr_ShowExtraCase] = 1;
  f.n[n_Fgr_Mesh] = 7;
  MeshRecorder rec;
  GlCheck gl;
  FgrDraw_Sbor::Pr1(&f);
  FgrDraw_Sbor::Pr2(&f);
  EXPECT_TRUE(gl.Same());
  EXPECT_EQ(Meshes(), (std::vector<int>{7, 0, 0}));
}

}  // namespace
