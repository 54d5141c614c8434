// Stages of the built game folder played in mode 2 under Xvfb, as the game
// loads them: default stage 1 (its start state, the chase camera over held
// forward, a screenshot of the frame) and the generator's fixture stage
// without targets (a drive into the open bunker handed to the menu).
#include <gtest/gtest.h>
#include <unistd.h>

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "foundation/foundation.h"
#include "game/game.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "render/camera.h"
#include "render/pix.h"
#include "render/render.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "support/game_window.h"
#include "support/read_file.h"
#include "world/world.h"
#include "game_frame.h"

namespace {

// The generator's fixture stage without targets (the bunker ahead of the start).
const int kAheadStage = 47;

class StagePlayGl : public GameWindowTest {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    saved_ = ArenV[1];
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    home_ = here;
    ASSERT_NO_FATAL_FAILURE(EnterGame("zor_stageplay", kW, kH));
    ClockForward(0);
    dir_ = data_.Dir();
    const std::string gen = std::string(ZOR_TOOLS_BIN) + "/gen_stages '" + dir_ + "' --fixtures > /dev/null";
    ASSERT_EQ(std::system(gen.c_str()), 0) << gen;
    gFrameTime = GFrameTime = 1;
    savedFov_ = glaz1_GlobFOV_const;
    ASSERT_NO_FATAL_FAILURE(LoadMainWindow());
    ASSERT_EQ(LoadGeneralRes(), 1) << Log();
    ASSERT_EQ(ZOR_ELS.init_Sbor(), 1);
  }
  void TearDown() override {
    Land_SbrosAll();
    GrassPiv_ResetPreStartEtap();
    StaPrizeTex_Sbros();
    for (Fgr_xLineika* c : {&Zon, &Plato, &Holm, &Kub, &Fish, &i1_m0, &i1_m1, &FgrWarFly, &Fgr_Vr1,
                            &Snar, &Fgr_MVert})
      c->ClearSlots();
    ResetMega();
    G_EtapResult = 0;
    GameChangeStatus = 0;
    ArenV[1] = saved_;
    glaz1_GlobFOV_const = savedFov_;
    GameWindowTest::TearDown();
  }
  std::string Log() const { return ReadAll(dir_ + "/log.txt"); }
  // The stage loaded and mode 2 entered the way the menu starts a stage,
  // with the menu's vehicle (slot 3) copied into the player's.
  static void Start(int n) {
    ASSERT_EQ(ArenaStart::_LoadEtapNom(n), 1);
    ASSERT_EQ(Rulo[3].n[tCar::Status], 1);
    Rulo[3].CopyTo(Rulo[Rulo_Player]);
    org2n[org2::HeroFreeLook] = 0;
    org2n[org2::AktivIPPI] = ippi_Game;
    Glob_BuksGameAfterMenu_AfterLoadEtap = 1;
    ippi_zor1::Menu_ToGame();
    Game_PausePriemKmd = 0;
  }
  static void Forward(int down) {
    const short key = ik_hero[ik_hero_Forw].n[IK_::n_Vers1];
    plat::TestInjectKey(Window(), key, down);
    nsMKeys::n[key] = static_cast<short>(down);
  }
  static mV3 Craft() { return Fgr_MVert.fgr[0].Pos(1); }

  std::string home_, dir_;
  Arena_vars saved_;
  double savedFov_ = 0;
};

TEST_F(StagePlayGl, DefaultStageOneStartsWithFullArmourWeaponOneAndTwoOpenSlots) {
  Count1.General_Armor = 5;
  Hero_NowAruj = 3;
  GameStatBar_OneWaySendSys(44, 2000);
  Glob_Race1_GenTime = 77;
  Indy500_QTime = 1;
  ASSERT_EQ(ArenaStart::_LoadEtapNom(1), 1) << Log();
  EXPECT_EQ(Count1.Get_General_Armor(), 800);
  EXPECT_EQ(Hero_NowAruj, 1);
  EXPECT_EQ(HeroSlots_NowMaxKlv, 2);
  EXPECT_EQ(GameStatBar_NowIn, 0);
  EXPECT_EQ(Glob_Race1_GenTime, 0);
  EXPECT_EQ(Glob_Race1_GenTimeBest, Race1Priv_ZeroRecord);
  EXPECT_EQ(Indy500_TimeBest, Race1Priv_ZeroRecord);
  EXPECT_EQ(RaceOne_Q1Time, 599333);
  EXPECT_EQ(RaceOne_Q2Time, 359333);
  EXPECT_EQ(RaceOne_Q3Time, 188555);
  EXPECT_EQ(Indy500_QTime, 50777);
  EXPECT_EQ(Indy500_QTimeMega, 43777);
  EXPECT_GT(G_UchotVictoryWasReg, 0);
  EXPECT_EQ(G_BunkerIsOpen, 0);
}

// Three seconds of held forward on stage 1: the craft moves (held forward
// brakes from 190 ms on, which from a standstill drives in reverse), the chase
// eye trails it from above, and the frame shows the stage: sky above, ground
// below and the HUD, in many colours. The frame is kept as
// game_stage1.bmp in the test's folder.
TEST_F(StagePlayGl, HeldForwardOnStageOneShowsTheStageFromTheChaseCamera) {
  Start(1);
  ASSERT_NE(Camera1, nullptr);
  const mV3 start = Craft();
  const int left = ArenV[1].TimeLeft;
  Forward(1);
  for (int t = 0; t < 3000; t += 20) GameFrame(20);
  Forward(0);
  EXPECT_EQ(ArenV[1].TimeLeft, left - 3000);
  EXPECT_EQ(G_EtapResult, 0);
  const mV3 craft = Craft();
  mV3 travel = craft - start;
  travel.y = 0;
  EXPECT_GT(std::sqrt(travel | travel), 1.0f);
  travel.norm();
  const mV3 eye = Camera1->m_vPosition;
  EXPECT_GT(eye.y, craft.y + 2);
  EXPECT_LT((eye - craft) | travel, -3.0f);

  GameFrame(20);
  EXPECT_EQ(OGL_SaveViewportToBMP(home_ + "/game_stage1.bmp"), 1);
  const std::vector<unsigned char> px = ReadRegion(0, 0, kW, kH);
  auto at = [&px](int x, int y) { return &px[(static_cast<size_t>(y) * kW + x) * 4]; };
  // Sky: the band under the HUD's top bars is bluish and bright.
  int sky = 0, ground = 0;
  std::set<int> colours;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const unsigned char* c = at(x, y);
      colours.insert(c[0] >> 3 << 10 | c[1] >> 3 << 5 | c[2] >> 3);
      if (y > kH * 6 / 10 && y < kH * 8 / 10 && c[2] > c[0] && c[2] > 150) ++sky;
      if (y > kH * 2 / 10 && y < kH * 4 / 10 && c[2] < 150 && c[0] + c[1] + c[2] > 30) ++ground;
    }
  EXPECT_GT(sky, kW * kH / 10 / 2);
  EXPECT_GT(ground, kW * kH / 10 / 2);
  EXPECT_GT(colours.size(), 50u);
  const std::string log = Log();
  EXPECT_EQ(log.find("fail"), std::string::npos) << log;
  EXPECT_EQ(log.find("Fail"), std::string::npos) << log;
}

// A frame after a stage start runs only the started stage's render orders,
// each for a live figure, however many frames the stage before it ran; and
// the lights its cubes ask for are lit.
TEST_F(StagePlayGl, AStageStartedAfterAnotherRunsOnlyItsOwnRenderOrders) {
  struct Orders {
    int solid, translucent;
  };
  auto orders = [] {
    for (int i = 0; i < 10; ++i) GameFrame(20);
    for (int i = 1; i <= RenderSys2::NowIn_RS2_M0Z; ++i)
      EXPECT_TRUE(RS2_M0Z[i].fgr->isOK()) << "order " << i;
    for (int i = 1; i <= RenderSys2::NowIn_RS2_M0ZAlf; ++i)
      EXPECT_TRUE(RS2_M0ZAlf[i].fgr->isOK()) << "translucent order " << i;
    return Orders{RenderSys2::NowIn_RS2_M0Z, RenderSys2::NowIn_RS2_M0ZAlf};
  };
  Start(13);
  const Orders alone = orders();
  Start(1);
  const Orders first = orders();
  EXPECT_GT(first.solid, alone.solid);
  Start(13);
  const Orders after = orders();
  EXPECT_EQ(after.solid, alone.solid);
  EXPECT_EQ(after.translucent, alone.translucent);

  Svet::ProcCase(7);
  EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
  Svet::priv_GLDisLightX(100);
}

// On the fixture stage without targets the bunker opens in the first step; a
// tap on forward starts the cruise, which drives the craft straight into it:
// victory, the 200 ms film, then the menu's result frame.
TEST_F(StagePlayGl, OnAStageWithoutTargetsTheCruiseReachesTheOpenBunker) {
  Start(kAheadStage);
  GameFrame(20);
  EXPECT_EQ(G_BunkerIsOpen, 1);
  Forward(1);
  GameFrame(20);
  GameFrame(20);
  Forward(0);
  int frames = 0;
  while (G_EtapResult == 0 && frames < 600) {
    GameFrame(50);
    ++frames;
  }
  ASSERT_EQ(G_EtapResult, 1) << "craft at " << Craft().x << " " << Craft().z;
  EXPECT_EQ(Box0_PointInTop2D(Craft().x, Craft().z, &G_BunkerBox), 1);
  frames = 0;
  while (GameChangeStatus != 200 && frames < 20) {
    GameFrame(20);
    ++frames;
  }
  EXPECT_EQ(GameChangeStatus, 200);
  GameFrame(20);
  EXPECT_EQ(Root_IPPI.NomChangeTo, ippi_Menu);
  menu::TekFrame = -1;
  EXPECT_EQ(ippi_zor1::Game_ToMenu(), 1);
  EXPECT_EQ(menu::TekFrame, 7);
  const std::string log = Log();
  EXPECT_EQ(log.find("fail"), std::string::npos) << log;
}

// Stage 1 played to its end: a tap on forward starts the cruise, the craft
// passes the three fish points on its way, the bunker opens and the cruise
// drives into it.
TEST_F(StagePlayGl, StageOneCruisedThroughItsTargetsEndsInTheBunker) {
  Start(1);
  const int targets = G_UchotVictoryWasReg;
  ASSERT_GT(targets, 0);
  Forward(1);
  GameFrame(20);
  GameFrame(20);
  Forward(0);
  int frames = 0;
  while (G_EtapResult == 0 && frames < 2400) {
    GameFrame(50);
    ++frames;
  }
  EXPECT_EQ(G_UchotVictoryNow, targets);
  EXPECT_EQ(G_EtapResult, 1) << "craft at " << Craft().x << " " << Craft().z;
  const std::string log = Log();
  EXPECT_EQ(log.find("fail"), std::string::npos) << log;
}

}  // namespace
