// Per-kind looks: cubes and the player's craft, through the mesh recorder.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include "app/globals.h"
#include "app/modes.h"
#include "app/resources.h"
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

// Calls the looks directly on one figure f and checks the meshes they draw, the state they animate
// and the effects they queue. The base fixture loads simple meshes and sets a frame of 10 ms;
// Craft adds linked nozzles and neutral controls, and MovingLooks adds pictures, colours and extra
// meshes. Most tests set a few fields, run a look under a MeshRecorder and a GlCheck, and compare
// the recorded mesh numbers in order. Because many looks keep their state in globals, the fixtures
// reset it before or after a test.
class Looks : public scenegl::SceneGl {
 protected:
  t_Fgr f;
  void SetUp() override {
    SceneGl::SetUp();
    ASSERT_EQ(scenegl::LoadSquares(dir, 0, 120, 1), 1);
    RenderSys2::Bind_MGru(0, 0);
    Box0Cam1_KubikNearKvad.SinhroToPivot(0, 0, 0);
    // Cubes within 100 of the origin count as near; a later test moves one to 300 to get the far
    // mesh.
    Box0Cam1_KubikNearKvad.SetHalfs(100, 100, 100);
    org2n[org2::Car_ZoomLook] = 0;
    f.SetPos(0, 0, 0);
    f.n[n_Fgr_Mesh] = 6;
    f.n[n_Fgr_u1] = 1;
    // -1 means no extra mesh, so a look draws only its main parts unless a test sets one.
    for (int k = n_Fgr_ExtraMesh1; k <= n_Fgr_ExtraMesh4; ++k) f.n[k] = -1;
    // Each call to a look stands for 10 ms, so 300 calls make 3 seconds of animation.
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
  // The range runs past both ends and through the gaps, so values next to a real colour are tried
  // as well.
  for (int clr = -1; clr <= 120; ++clr) {
    f.n[n_Fgr_u1] = clr;
    const bool known = clr == 1 || clr == 2 || clr == 3 || clr == 4 || clr == 6 || clr == 50 ||
                       clr == 100;
    EXPECT_EQ(FgrDraw_Sbor::Kubik_SetMat(&f), known ? 1 : 0) << clr;
    MeshRecorder rec;
    GlCheck gl;
    FgrDraw_Sbor::Kubik_Rnd_(&f, 0);
    // Three charges for the spring cube: with the one random cube above that makes the four meshes
    // expected for a known colour.
    f.n[n_Fgr_u1_] = 3;
    f.n[n_Fgr_u2] = 1;
    FgrDraw_Sbor::Kubik_Spring(&f);
    // Put back so the next colour again starts with an uncharged cube.
    f.n[n_Fgr_u1_] = 0;
    f.n[n_Fgr_u2] = 0;
    EXPECT_TRUE(gl.Same()) << clr;
    // The spring base meshes n[108..] are -1 here: only cubes are recorded.
    EXPECT_EQ(MeshRecorder::Calls().size(), known ? 4u : 0u) << clr;
  }
}

// The charge gives the number of cubes up to a limit of three, so 5 draws as many as 3. Each cube
// sits 2.65 above the one below it, which puts the third 5.3 above the first.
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
    // At 300 the cube is outside the near box, so mesh 5 replaces mesh 6; the next call gets mesh
    // 5 through its second argument.
    f.SetPos(300, 0, 0);
    FgrDraw_Sbor::Kubik(&f);
    FgrDraw_Sbor::KubikNorm(&f, 1);
    EXPECT_EQ(Meshes(), (std::vector<int>{6, 5, 5}));
  }
  {
    f.n[n_Fgr_u1_] = 1;
    // A new recorder in its own block, so the list holds this draw alone: a charged cube is mesh
    // 1.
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
  // 20 seconds are enough for both values to arrive, one rising from 0 to 0.4 and the other
  // falling from 1 to 0.5. The exact comparison shows that they stop on their limits and do not
  // swing past them.
  for (int i = 0; i < 2000; ++i) FgrDraw_Sbor::KubikNorm(&f, 0);
  EXPECT_EQ(f.nf[nf_Fgr_uf3], 0.4f);
  EXPECT_EQ(f.nf[nf_Fgr_uf4], 0.5f);
  // The angle keeps turning all this time and has to stay within one turn.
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
  // With n_Fgr_u2 at 0 the light is black, whatever colour the figure has; at 1 it takes the
  // figure's own colour.
  EXPECT_EQ(Glob_KubHarvi_SvetR + Glob_KubHarvi_SvetG + Glob_KubHarvi_SvetB, 0);
  f.n[n_Fgr_u2] = 1;
  FgrDraw_Sbor::Kubik_Harvi(&f);
  EXPECT_EQ(Glob_KubHarvi_SvetB, 1);
  EXPECT_EQ(Glob_KubHarvi_SvetG, 0.25f);
  // This mode is run only to see that the GL state survives; its light is not checked.
  f.n[n_Fgr_u3] = 1;
  FgrDraw_Sbor::Kubik_Harvi(&f);
  FgrDraw_Sbor::Kubik_UniK(&f);
  EXPECT_TRUE(gl.Same());
  // These are globals, so they go back to full white for whatever runs next.
  Glob_KubHarvi_SvetR = Glob_KubHarvi_SvetG = Glob_KubHarvi_SvetB = 1;
}

class Craft : public Looks {
 protected:
  t_Fgr noz[5];
  void SetUp() override {
    Looks::SetUp();
    f.n[n_Fgr_Mesh] = 44;
    for (int i = 1; i <= 4; ++i) {
      // Nozzle i stands at x = i, so a position read back tells which nozzle it came from.
      noz[i].SetPos(static_cast<float>(i), 0, 0);
      f.pLink[i] = &noz[i];
    }
    for (int k : {tCar::Povorot, tCar::MoveMode, tCar::TormozMode}) Rulo[1].n[k] = 0;
    Rulo[1].nf[tCar::nf_PovorotZna] = 0.5f;
    // Roll and pitch live in statics and would otherwise carry over from an earlier test.
    FgrDraw_Sbor::Craft_KrenFlo = FgrDraw_Sbor::Craft_NosDkr = 0;
    VertSopla_Wait = VertSopla_Wait2 = 0;
    GlobHero_MonolitStop = 0;
    spe_gazAutoPush = 0;
  }
  void TearDown() override {
    // The nozzles belong to the derived fixture and are destroyed before f, so the links are cut
    // first.
    for (int i = 1; i <= 4; ++i) f.pLink[i] = nullptr;
    Looks::TearDown();
  }
  // Runs n frames of 10 ms with a state check round each. A failed assertion leaves only this
  // helper, and the calling test goes on.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      GlCheck gl;
      FgrDraw_Sbor::DrawPlayer2(&f);
      ASSERT_TRUE(gl.Same());
    }
  }
};

TEST_F(Craft, RollPitchRotorAndBob) {
  // The roll eases towards its target and does not jump, hence the long runs and the tolerances.
  Rulo[1].n[tCar::Povorot] = 1;
  Frames(300);
  EXPECT_NEAR(FgrDraw_Sbor::Craft_KrenFlo, -45, 0.5f);
  Rulo[1].n[tCar::MoveMode] = 4;
  // The same turn in mode 4 rolls the other way, from -45 to 45. That is twice the first distance,
  // so it gets more frames.
  Frames(650);
  EXPECT_NEAR(FgrDraw_Sbor::Craft_KrenFlo, 45, 0.5f);
  EXPECT_NEAR(FgrDraw_Sbor::Craft_NosDkr, -3, 0.3f);
  EXPECT_EQ(FgrDraw_Sbor::Craft_Vertush.speed, 6);
  Rulo[1].n[tCar::MoveMode] = 3;
  Frames(300);
  EXPECT_NEAR(FgrDraw_Sbor::Craft_NosDkr, 12, 0.3f);
  // Braking slows the rotor from 6 to 4.5 and swings the pitch from 12 to -12.
  Rulo[1].n[tCar::TormozMode] = 2;
  Frames(300);
  EXPECT_EQ(FgrDraw_Sbor::Craft_Vertush.speed, 4.5f);
  EXPECT_EQ(VertLineW1DRes, 0);
  EXPECT_NEAR(FgrDraw_Sbor::Craft_NosDkr, -12, 0.3f);
  // The pictures come only now, as the earlier checks do not need them; the range takes in 30 and
  // 92.
  scenegl::MakePictures(0, 100, [](int i, unsigned char* c) { c[0] = c[1] = c[2] = static_cast<unsigned char>(i); });
  MeshRecorder rec;
  // One frame only, because the recorder adds up every draw it sees.
  Frames(1);
  EXPECT_EQ(Meshes(), (std::vector<int>{44, 9, 9, 10, 10, 85}));
  // The side parts carry pictures 30 and 92; the fins keep 30 on unit 0 with
  // their coordinates, unit 1 off; the rotor has no picture.
  const std::vector<MeshCall>& calls = MeshRecorder::Calls();
  ASSERT_EQ(calls.size(), 6u);
  const int p30 = static_cast<int>(gr_Pix[0][30].TexName), p92 = static_cast<int>(gr_Pix[0][92].TexName);
  // Were the name 0, the comparisons below could not tell a bound picture from none.
  ASSERT_NE(p30, 0);
  for (int i : {1, 2}) {
    EXPECT_EQ(calls[i].tex0, p30) << i;
    EXPECT_EQ(calls[i].tex1, p92) << i;
  }
  for (int i : {3, 4}) {
    EXPECT_EQ(calls[i].tex0, p30) << i;
    EXPECT_EQ(calls[i].tex1, 0) << i;
    EXPECT_EQ(calls[i].coords0, 1) << i;
  }
  EXPECT_EQ(calls[5].tex0, 0);
  gr_Pix_Sbros(0);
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
  // Gear 1 fires two nozzles going straight and three in a turn; gear 2 fires all four.
  const struct {
    int gear, turn, flashes;
  } cases[] = {{1, 0, 2}, {2, 0, 4}, {1, 1, 3}};
  for (const auto& c : cases) {
    Rulo[1].n[tCar::MoveMode] = c.gear;
    Rulo[1].n[tCar::Povorot] = c.turn;
    const int before = NozzleFlashes();
    FgrDraw_Sbor::DrawPlayerVert_Sopla(&f);
    // Compared as a difference, because flashes from the earlier cases may still be live in the
    // pool.
    EXPECT_EQ(NozzleFlashes() - before, c.flashes) << c.gear << " " << c.turn;
    EXPECT_EQ(VertSopla_Wait, 0);
  }
  // At a standstill firing is followed by waits of 30 and 50, where at 400 the first wait stayed
  // 0.
  HeroV[1].kph = 0;
  FgrDraw_Sbor::DrawPlayerVert_Sopla(&f);
  EXPECT_EQ(VertSopla_Wait, 30);
  EXPECT_EQ(VertSopla_Wait2, 50);
  // An empty nozzle link keeps its fire position.
  GlobSoplaFirePos[2] = mV3(7, 7, 7);
  f.pLink[2] = nullptr;
  FgrDraw_Sbor::DrawPlayerVert_Sopla(&f);
  EXPECT_EQ(GlobSoplaFirePos[2].x, 7);
  // Nozzle 3 is still linked and stands at x 3, so one empty link does not stop the others from
  // being updated.
  EXPECT_EQ(GlobSoplaFirePos[3].x, 3);
}

}  // namespace

namespace {

TEST_F(Looks, AmmunitionAndProps) {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // With no style mesh the core is 63. Otherwise the style picks what joins the box 65: 42, both
  // 41 and 42, mesh 1, or nothing for style 4.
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

namespace {

// Shots, enemies, flyers, markers, medals and decorations.
class MovingLooks : public Looks {
 protected:
  int savedCore = org2n[org2::Medals_CoreMdl1], savedRengen = org2n[org2::Medal_Rengen];
  void SetUp() override {
    Looks::SetUp();
    // Every picture gets its own red, 2 * i, which still fits a byte at 120.
    scenegl::MakePictures(0, 120, [](int i, unsigned char* c) {
      c[0] = static_cast<unsigned char>(2 * i);
      c[1] = 80;
      c[2] = 160;
    });
    f.n[n_Fgr_Mesh] = 41;
    f.n[n_Fgr_ExtraMesh1] = 42;
    f.n[n_Fgr_Tex1] = 3;
    f.n[n_Fgr_Tex1_] = 4;
    f.nf[nf_Fgr_DkrSX] = f.nf[nf_Fgr_DkrSY] = f.nf[nf_Fgr_DkrSZ] = 1;
    f.nf[nf_Fgr_x4] = f.nf[nf_Fgr_x5] = f.nf[nf_Fgr_x6] = 1;
    f.nf[nf_Fgr_ClrR] = 0.2f;
    f.nf[nf_Fgr_ClrG] = 0.6f;
    f.nf[nf_Fgr_ClrB] = 0.8f;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }
  void TearDown() override {
    org2n[org2::Medals_CoreMdl1] = savedCore;
    org2n[org2::Medal_Rengen] = savedRengen;
    // Queued orders can point at f, so they are dropped before the figure goes away.
    RenderSys2::Sbros_NowIn();
    gr_Pix_Sbros(0);
    Looks::TearDown();
  }
  // Draws f once and returns its mesh numbers, checking on the way that the look left the GL state
  // as it found it.
  std::vector<int> Run(void (*draw)(t_Fgr*)) {
    MeshRecorder rec;
    GlCheck gl;
    draw(&f);
    EXPECT_TRUE(gl.Same());
    return Meshes();
  }
  // Component k, 0 to 3, of the colour a look left current; the glow tests read alpha from 3.
  static GLfloat Current(int k) {
    GLfloat c[4];
    glGetFloatv(GL_CURRENT_COLOR, c);
    return c[k];
  }
};

TEST_F(MovingLooks, EveryProcedureDrawsItsMeshesAndKeepsTheStacks) {
  using V = std::vector<int>;
  struct Case {
    const char* name;
    void (*draw)(t_Fgr*);
    int slot, value;  // slot < 0: nothing set
    V meshes;
  } cases[] = {
      {"shot", FgrDraw_Sbor::Snar1, n_Fgr_ShowExtraCase, 1, V{41, 42}},
      {"shot plain", FgrDraw_Sbor::Snar1, -1, 0, V{41}},
      {"power shot", FgrDraw_Sbor::PowerSnar, n_Fgr_ShowExtraCase, 1, V{41, 42}},
      {"enemy shot", FgrDraw_Sbor::SnarVrag1, n_Fgr_ShowExtraCase, 1, V{41, 42}},
      {"bomb", FgrDraw_Sbor::Bomb1, n_Fgr_ShowExtraCase, 1, V{41}},
      {"glows", FgrDraw_Sbor::PowerSnar_LandSvet, -1, 0, V{}},
      {"enemy glow", FgrDraw_Sbor::SnarV1_LandSvet, -1, 0, V{}},
      {"ground enemy", FgrDraw_Sbor::Vrag1, -1, 0, V{41}},
      {"flyer", FgrDraw_Sbor::WarFly, n_Fgr_ShowMesh, 1, V{41}},
      {"flyer hidden", FgrDraw_Sbor::WarFly, -1, 0, V{}},
      {"decor flyer", FgrDraw_Sbor::DekorFly, -1, 0, V{41}},
      {"war ball", FgrDraw_Sbor::WarBall, -1, 0, V{}},
      {"thunder ball", FgrDraw_Sbor::GromBall, -1, 0, V{}},
      {"thunder glow", FgrDraw_Sbor::GromBallSpr, -1, 0, V{}},
      {"spawner", FgrDraw_Sbor::AnSpawner, -1, 0, V{}},
      {"small medal", FgrDraw_Sbor::Medals, -1, 0, V{65, 42}},
      {"small medal bare", FgrDraw_Sbor::Medals, n_Fgr_ExtraMesh1, -1, V{65}},
      {"decoration", FgrDraw_Sbor::OnlyDekor, n_Fgr_ShowMesh, -1, V{41}},
      {"decoration off", FgrDraw_Sbor::OnlyDekor, n_Fgr_ShowMesh, 0, V{}},
      {"torus decoration", FgrDraw_Sbor::OnlyDekor, n_Fgr_LifeStep, 1, V{}},
  };
  for (const Case& c : cases) {
    // The whole figure is copied and put back, since looks write to its fields as well as read
    // them.
    t_Fgr saved = f;
    if (c.slot >= 0) f.n[c.slot] = c.value;
    // A decoration needs its mesh switched on to draw; the cases that set this field themselves
    // are left alone.
    if (c.draw == FgrDraw_Sbor::OnlyDekor && c.slot != n_Fgr_ShowMesh) f.n[n_Fgr_ShowMesh] = 1;
    EXPECT_EQ(Run(c.draw), c.meshes) << c.name;
    f = saved;
  }
  // One-layer looks bind their picture: the shot's n[92], the ammunition's
  // 15 and the prop's (n[28], n[29]) of group 0.
  struct Layer {
    void (*draw)(t_Fgr*);
    unsigned picture;
  } layers[] = {{FgrDraw_Sbor::Snar1, 3}, {FgrDraw_Sbor::Patrons, 15}, {FgrDraw_Sbor::Pr1, 14}};
  f.n[n_Fgr_u1] = 0;
  f.n[n_Fgr_u1_] = 14;
  for (const Layer& l : layers) {
    MeshRecorder rec;
    l.draw(&f);
    // Asserted first, because the first recorded call is read below.
    ASSERT_FALSE(MeshRecorder::Calls().empty());
    EXPECT_EQ(MeshRecorder::Calls()[0].tex0, static_cast<int>(gr_Pix[0][l.picture].TexName));
    EXPECT_NE(MeshRecorder::Calls()[0].tex0, 0) << l.picture;
  }
}

TEST_F(MovingLooks, GroundGlowsBySizeAlphaAndColour) {
  struct Case {
    const char* name;
    void (*draw)(t_Fgr*);
    float size, alpha, red;
  } cases[] = {
      {"power shot", FgrDraw_Sbor::PowerSnar_LandSvet, 5, 0.3f, 0.2f},
      {"shot", FgrDraw_Sbor::Snar1_LandSvet, 5, 0.3f, 0.2f},
      {"bomb", FgrDraw_Sbor::Bomb1_LandSvet, 5, 0.3f, 0.2f},
      {"enemy shot", FgrDraw_Sbor::SnarV1_LandSvet, 2.5f, 0.25f, 0.2f},
      {"flyer", FgrDraw_Sbor::WarFly, 5, 0.2f, 1},
  };
  for (const Case& c : cases) {
    // Cleared so that a size left by the previous case cannot pass for this one's.
    f.nf[nf_Fgr_XShadowGbr] = f.nf[nf_Fgr_ZShadowGbr] = 0;
    GlCheck gl;
    c.draw(&f);
    EXPECT_TRUE(gl.Same()) << c.name;
    EXPECT_FLOAT_EQ(f.nf[nf_Fgr_XShadowGbr], c.size) << c.name;
    EXPECT_FLOAT_EQ(f.nf[nf_Fgr_ZShadowGbr], c.size) << c.name;
    EXPECT_NEAR(Current(3), c.alpha, 1e-6) << c.name;
    // The shots glow in the figure's red of 0.2, while the flyer forces red to 1 and keeps the
    // figure's green.
    EXPECT_NEAR(Current(0), c.red, 1e-6) << c.name;
    EXPECT_NEAR(Current(1), 0.6f, 1e-6) << c.name;
    EXPECT_NEAR(f.nf[nf_Fgr_YC_Shadow] - f.nf[nf_Fgr_Y1_Shadow], 0.2f, 0.01f) << c.name;
  }
  FgrDraw_Sbor::Vrag1(&f);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_XShadowGbr], 4);
  // A null figure has to be accepted; the call passes by returning.
  FgrDraw_Sbor::PowerSnar_LandSvet(nullptr);
}

TEST_F(MovingLooks, FullMedalByCoreAndStyle) {
  using V = std::vector<int>;
  // This selects the full medal, built on mesh 64 where the small one uses 65.
  f.n[n_Fgr_u3] = 1;
  f.n[n_Fgr_u3_] = 7;
  // Here styleMesh works as a switch: at 5 it lets the style choose, yet mesh 5 is not drawn. At
  // -1 core 63 needs one of the two settings, while an unlisted style such as 2 gets it with both
  // off.
  struct Case {
    int styleMesh, style, core, rengen;
    V meshes;
  } cases[] = {
      {-1, 0, 1, 0, V{64, 63}}, {-1, 0, 0, 1, V{64, 63}}, {-1, 0, 0, 0, V{64}},
      {5, 10, 0, 0, V{64, 42}}, {5, 11, 0, 0, V{64, 41, 42}}, {5, 12, 0, 0, V{64, 41, 42}},
      {5, 13, 0, 0, V{64, 1}},  {5, 2, 0, 0, V{64, 63}},
  };
  for (const Case& c : cases) {
    f.n[n_Fgr_ExtraMesh1] = c.styleMesh;
    f.n[n_Fgr_u1] = c.style;
    org2n[org2::Medals_CoreMdl1] = c.core;
    org2n[org2::Medal_Rengen] = c.rengen;
    EXPECT_EQ(Run(FgrDraw_Sbor::Medals), c.meshes) << c.style << " " << c.core << c.rengen;
  }
  // A hidden medal draws nothing at all.
  f.n[68] = 1;
  EXPECT_EQ(Run(FgrDraw_Sbor::Medals), V{});
  f.n[n_Fgr_u3] = 0;
  EXPECT_EQ(Run(FgrDraw_Sbor::Medals), V{});
}

TEST_F(MovingLooks, MedalGlintRestartsAndPulsesTheCore) {
  f.n[n_Fgr_u3] = 1;
  f.n[n_Fgr_u1] = 2;
  f.n[n_Fgr_ExtraMesh1] = 5;
  const float savedVert = Kubiki_Vertush.value, savedSc = MedCore_Sc1.value;
  // With no rotation the first matrix element is the scale alone, which is what the hook reads.
  Kubiki_Vertush.value = 0;
  MedCore_Sc1.value = 2;
  // Static, so a lambda that captures nothing can still write to it.
  static float scaleX;
  MeshDrawHook = [](const Mesh0* m) {
    if (m == MdlGVBO[0].Get_pMesh(63)) {
      GLfloat mv[16];
      glGetFloatv(GL_MODELVIEW_MATRIX, mv);
      scaleX = mv[0];
    }
  };
  Rand2Seed(5);
  // The new wait is random, so twenty rounds try the range from 4000 to 6000.
  for (int round = 0; round < 20; ++round) {
    f.n[64] = 5;  // runs out in this frame (10 ms)
    FgrDraw_Sbor::Medals(&f);
    EXPECT_GE(f.n[64], 4000);
    EXPECT_LE(f.n[64], 6000);
    // A freshly restarted wait shows the core at the pulse value of 2; with 2500 left, below, it
    // is back to plain size.
    EXPECT_FLOAT_EQ(scaleX, 2);
  }
  f.n[64] = 2510;  // 2500 after this frame: not scaled
  FgrDraw_Sbor::Medals(&f);
  EXPECT_EQ(f.n[64], 2500);
  EXPECT_FLOAT_EQ(scaleX, 1);
  // The hook is global and would go on running in later tests.
  MeshDrawHook = nullptr;
  Kubiki_Vertush.value = savedVert;
  MedCore_Sc1.value = savedSc;
}

TEST_F(MovingLooks, TorusDecorationAndThunderGlowQueueTheirParts) {
  f.n[n_Fgr_ShowMesh] = 1;
  f.n[n_Fgr_LifeStep] = 1;
  f.n[n_Fgr_Tex1_] = 5;
  f.n[n_Fgr_Tex2_] = 3;
  f.SetPos(4, 5, 6);
  RenderSys2::Sbros_NowIn();
  FgrDraw_Sbor::OnlyDekor(&f);
  ASSERT_EQ(RenderSys2::TorusDbl_Now, 1);
  EXPECT_EQ(TorusDbl_[1].y, 5);
  EXPECT_EQ(TorusDbl_int[1][0], 5);
  EXPECT_EQ(TorusDbl_int[1][1], 3);
  EXPECT_EQ(TorusDbl_int[1][2], 0);
  // A hidden torus files nothing, so the count stays at the one entry from before.
  f.n[n_Fgr_ShowMesh] = 0;
  FgrDraw_Sbor::OnlyDekor(&f);
  EXPECT_EQ(RenderSys2::TorusDbl_Now, 1);

  f.nf[nf_Fgr_FreeRadius] = 3;
  const MultiSpr_& pool = MuS.Spr[4];
  // The pool may hold other sprites, so the glows are picked out by their colour.
  auto glows = [&pool] {
    int n = 0;
    for (int i = 1; i < pool.count; ++i)
      n += pool.p[i].on != 0 && pool.p[i].b == 0.9f && pool.p[i].r == 0.1f;
    return n;
  };
  const int before = glows();
  FgrDraw_Sbor::GromBallSpr(&f);
  EXPECT_EQ(glows(), before + 1);
}

// The editor's help shapes: the ball and spawner markers, the decoration's
// move lines and the spheres of the other looks, all without GL errors.
TEST_F(MovingLooks, EditorHelpShapes) {
  const int savedIppi = org2n[org2::AktivIPPI], savedHelp = org2n[org2::DrawEditHelpLines];
  org2n[org2::AktivIPPI] = ippi_Edit1;
  org2n[org2::DrawEditHelpLines] = 1;
  const bool ownQuadric = GlobQuadric == nullptr;
  // Made only if there is none yet, and then deleted below; one that already existed is left in
  // place.
  if (ownQuadric) GlobQuadric = gluNewQuadric();
  using V = std::vector<int>;
  EXPECT_EQ(Run(FgrDraw_Sbor::WarBall), V{});
  EXPECT_EQ(Run(FgrDraw_Sbor::GromBall), V{});
  EXPECT_EQ(Run(FgrDraw_Sbor::AnSpawner), V{});
  // A nonzero value here makes the spawner's marker draw mesh 5 as well.
  f.n[n_Fgr_u2] = 100;
  EXPECT_EQ(Run(FgrDraw_Sbor::AnSpawner), V{5});
  f.n[n_Fgr_u2] = 0;
  f.n[n_Fgr_ShowMesh] = 1;
  // Each moving mode may add its own lines, but the mesh list must stay the same.
  for (int mode = 0; mode <= 4; ++mode) {
    f.n[n_Fgr_MovingCase] = mode;
    EXPECT_EQ(Run(FgrDraw_Sbor::OnlyDekor), V{41}) << mode;
  }
  for (auto draw : {FgrDraw_Sbor::Snar1, FgrDraw_Sbor::Bomb1, FgrDraw_Sbor::Vrag1,
                    FgrDraw_Sbor::WarFly, FgrDraw_Sbor::Medals, FgrDraw_Sbor::Patrons})
    EXPECT_FALSE(Run(draw).empty());
  org2n[org2::AktivIPPI] = savedIppi;
  org2n[org2::DrawEditHelpLines] = savedHelp;
  if (ownQuadric) {
    gluDeleteQuadric(GlobQuadric);
    GlobQuadric = nullptr;
  }
}

// The dispatch draws a hero shot only while its n[12] is set; an enemy shot
// always, and on the normal pass as a render order with its glow at once.
TEST_F(MovingLooks, ShotsThroughTheDispatch) {
  HeroV[1].pos = mV3(0, 0, 0);
  HalfAxisFogFar = 700;
  HalfAxisFogFar2 = 1400;
  const int savedPart = GlobPriv_FgrPartVBO;
  // At 0 the dispatch draws at once, so the recorder can count the meshes.
  GlobPriv_FgrPartVBO = 0;
  f.n[n_Fgr_Status] = f.n[n_Fgr_Active] = 1;
  struct Case {
    int kind, renderWay;
    size_t meshes;
  } cases[] = {{wrk_Snar, 0, 0}, {wrk_Snar, 1, 1}, {wrk_Bomb, 0, 0}, {wrk_Bomb, 1, 1},
               {wrk_PowerSnar, 0, 0}, {wrk_PowerSnar, 1, 1}, {wrk_SnarV1, 0, 1}};
  for (const Case& c : cases) {
    f.n[n_Fgr__Wrk] = c.kind;
    f.n[n_Fgr_RenderWay] = c.renderWay;
    f.nf[nf_Fgr_XShadowGbr] = 0;
    MeshRecorder rec;
    GlCheck gl;
    t_Fgr::Draw(&f);
    EXPECT_TRUE(gl.Same());
    EXPECT_EQ(MeshRecorder::Calls().size(), c.meshes) << c.kind << " " << c.renderWay;
    // Glow and mesh go together: a shot that is not drawn must not leave a glow either.
    EXPECT_EQ(f.nf[nf_Fgr_XShadowGbr] > 0, c.meshes > 0) << c.kind;
  }
  // The figure is still the enemy shot of the last case. Its mesh now becomes one queued order,
  // while the glow of size 2.5 is laid straight away.
  GlobPriv_FgrPartVBO = 1;
  RenderSys2::Sbros_NowIn();
  f.nf[nf_Fgr_XShadowGbr] = 0;
  MeshRecorder rec;
  t_Fgr::Draw(&f);
  EXPECT_TRUE(MeshRecorder::Calls().empty());
  EXPECT_EQ(RenderSys2::NowIn_RS2_M0Z, 1);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_XShadowGbr], 2.5f);
  GlobPriv_FgrPartVBO = savedPart;
}

}  // namespace
