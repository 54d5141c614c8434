// A fixture stage played in mode 2 under Xvfb: the start state, the chase
// camera over held forward, and a victory in the bunker handed to the menu.
#include <gtest/gtest.h>
#include <unistd.h>

#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "foundation/foundation.h"
#include "game/game.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "render/camera.h"
#include "render/glext2.h"
#include "render/pix.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "support/gl_fixture.h"
#include "world/stage_fixture.h"
#include "world/world.h"
#include "world/world_test_util.h"

namespace {

class PlayGl : public GlFixture {
 protected:
  static void SetUpTestSuite() { LoadGeneral_InitAllKmd(); }
  void SetUp() override {
    GlFixture::SetUp();
    initExtensions(Dc());
    tmp_.Enter();
    std::memcpy(savedOrg_, org2n, sizeof savedOrg_);
    saved_ = ArenV[1];
    static unsigned testClock = 5000000;
    testClock += 10000000;
    gMilli = testClock;
    nsMKeys::nFlushProc();
    Root_IPPI = t_Root_IPPI();
  }
  void TearDown() override {
    nsMKeys::nFlushProc();
    gr_Pix_Sbros(1);
    Land_SbrosAll();
    GrassPiv_ResetPreStartEtap();
    StaPrizeTex_Sbros();
    Fgr_MVert.ClearSlots();
    if (BcgList != 0) glDeleteLists(BcgList, 1);
    BcgList = 0;
    ArenV[1] = saved_;
    std::memcpy(org2n, savedOrg_, sizeof savedOrg_);
    G_EtapResult = 0;
    GameChangeStatus = 0;
    Root_IPPI = t_Root_IPPI();
    tmp_.Leave();
  }
  // A stage without targets: the craft at (0, 20, 0) heading along +z, the
  // bunker 40 ahead of it.
  static void StageAhead(int n) {
    std::vector<std::string> l = stagefx::GeneralLines();
    l[2] = "300000 TimeLeft";
    l[9] = "0 20 0 start";
    l[10] = "0 yaw";
    l[11] = "0 20 40 bunker centre";
    l[12] = "10 10 10 bunker halves";
    stagefx::WriteStage(n, l);
  }
  // Forward held (or released) as the window and the key state see it.
  static void Forward(int down) {
    const short key = ik_hero[ik_hero_Forw].n[IK_::n_Vers1];
    plat::TestInjectKey(Window(), key, down);
    nsMKeys::n[key] = static_cast<short>(down);
  }
  static void Frame(int ms) {
    gFrameTime = GFrameTime = ms;
    gMilli += static_cast<unsigned>(ms);
    Root_IPPI.NomChangeTo = -1;
    ippi_zor1::Game_Step();
    for (plat::Msg m; plat::PeekMessage(&m, plat::PM_REMOVE);) {
    }
  }
  imgfx::TempDirTest tmp_;
  Arena_vars saved_;
  int savedOrg_[7501];
};

TEST_F(PlayGl, AStageStartsWithFullArmourWeaponOneAndTwoOpenSlots) {
  StageAhead(2);
  Count1.General_Armor = 5;
  Hero_NowAruj = 3;
  Glob_Race1_GenTime = 77;
  RaceOne_Q1Time = 1;
  ASSERT_EQ(ArenaStart::_LoadEtapNom(2), 1) << tmp_.Log();
  EXPECT_EQ(Count1.Get_General_Armor(), 800);
  EXPECT_EQ(Hero_NowAruj, 1);
  EXPECT_EQ(HeroSlots_NowMaxKlv, 2);
  EXPECT_EQ(GameStatBar_NowIn, 0);
  EXPECT_EQ(Glob_Race1_GenTime, 0);
  EXPECT_EQ(Glob_Race1_BestLap, Race1Priv_ZeroRecord);
  EXPECT_EQ(RaceOne_Q1Time, 599333);
  EXPECT_EQ(G_EtapResult, 0);
  EXPECT_EQ(G_BunkerWait, 60000);
  EXPECT_EQ(Game_PausePriemKmd, 3000);
  EXPECT_EQ(GameToMenu_FirstFrmResult, 1);
}

TEST_F(PlayGl, ASingleRaceGateKeepsItsQualifyingTimesOverTheStart) {
  StageAhead(2);
  Zon.ClearSlots();
  t_Fgr& gate = Zon.fgr[1];
  MakeLive(gate, wrk_LapGate, mV3(0, 20, 10));
  gate.n[n_Fgr_u2] = 1;  // single race
  gate.n[n_Fgr_Device1Src] = 300111;
  gate.n[n_Fgr_Device1Nom] = 200222;
  gate.n[n_Fgr_Device2Src] = 100333;
  ASSERT_EQ(Zon._Save_Block(2, ""), 1);
  Zon.ClearSlots();
  ASSERT_EQ(ArenaStart::_LoadEtapNom(2), 1) << tmp_.Log();
  EXPECT_EQ(RaceOne_Q1Time, 300111);
  EXPECT_EQ(RaceOne_Q2Time, 200222);
  EXPECT_EQ(RaceOne_Q3Time, 100333);
  EXPECT_EQ(Indy500_QTime, 50777);  // the other race keeps its reset value
  Zon.ClearSlots();
}

TEST_F(PlayGl, HeldForwardKeepsTheChaseEyeBehindAndAboveTheCraft) {
  StageAhead(2);
  ASSERT_EQ(ArenaStart::_LoadEtapNom(2), 1) << tmp_.Log();
  ASSERT_NE(Camera1, nullptr);
  G_UchotVictoryWasReg = 1;  // keep the bunker shut: only the drive is watched
  ASSERT_EQ(Rulo[Rulo_Player].LoadFromTxt(ZOR_TEST_DATA "/base/rulo-v3e.txt"), 1);
  org2n[org2::HeroFreeLook] = 0;
  org2n[org2::AktivIPPI] = ippi_Game;
  Glob_BuksGameAfterMenu_AfterLoadEtap = 1;
  ippi_zor1::Menu_ToGame();
  EXPECT_EQ(Glob_BuksGameAfterMenu, 0);
  Game_PausePriemKmd = 0;
  const mV3 start = Fgr_MVert.fgr[0].Pos(1);
  Forward(1);
  const int left = ArenV[1].TimeLeft;
  for (int t = 0; t < 3000; t += 20) Frame(20);
  Forward(0);
  EXPECT_EQ(ArenV[1].TimeLeft, left - 3000);
  // Held forward brakes from 190 ms on, and from a standstill that drives in
  // reverse; the chase eye then trails the travel from in front of the nose.
  EXPECT_EQ(Rulo[Rulo_Player].n[tCar::MoveMode], 4);
  const mV3 craft = Fgr_MVert.fgr[0].Pos(1);
  mV3 travel = craft - start;
  travel.y = 0;
  const float moved = std::sqrt(travel | travel);
  EXPECT_GT(moved, 1.0f);
  travel.norm();
  const mV3 eye = Camera1->m_vPosition;
  EXPECT_GT(eye.y, craft.y + 2);                      // above
  EXPECT_LT((eye - craft) | travel, -3.0f);           // behind the travel
  EXPECT_GT((Camera1->m_vView - eye) | travel, 0.0f);  // looking along it
  EXPECT_EQ(tmp_.Log().find("fail"), std::string::npos) << tmp_.Log();
}

TEST_F(PlayGl, VictoryInTheBunkerHandsTheResultToTheMenu) {
  StageAhead(2);
  ASSERT_EQ(ArenaStart::_LoadEtapNom(2), 1) << tmp_.Log();
  org2n[org2::AktivIPPI] = ippi_Game;
  Glob_BuksGameAfterMenu_AfterLoadEtap = 1;
  ippi_zor1::Menu_ToGame();
  Frame(20);
  EXPECT_EQ(G_BunkerIsOpen, 1);  // no targets: open in the first step
  // The drive model is not here yet: the craft is put into the bunker.
  Fgr_MVert.fgr[0].SetPos(0, 18, 40);
  Frame(20);  // the hero record follows the craft
  Frame(20);
  EXPECT_EQ(G_EtapResult, 1);
  EXPECT_NE(GameChangeStatus, 200);  // the 200 ms film
  int frames = 0;
  while (GameChangeStatus != 200 && frames < 20) {
    Frame(20);
    ++frames;
  }
  EXPECT_EQ(GameChangeStatus, 200);
  EXPECT_EQ(Root_IPPI.NomChangeTo, -1);
  Frame(20);
  EXPECT_EQ(Root_IPPI.NomChangeTo, ippi_Menu);
  // The result frame opens (the default menu loaded for it).
  char here[4096];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  ASSERT_EQ(chdir(ZOR_TEST_DATA), 0);
  const int menuLoaded = _Menu_Sbor::Frms_LoadSbor("menu/frm_sbr1.txt") &&
                         _Menu_Sbor::Knopki_LoadSbor("menu/mk_sbr1.txt");
  ASSERT_EQ(chdir(here), 0);
  ASSERT_EQ(menuLoaded, 1);
  _Menu_Sbor::ResetMachine();
  menu::TekFrame = -1;
  EXPECT_EQ(ippi_zor1::Game_ToMenu(), 1);
  EXPECT_EQ(menu::TekFrame, 7);
  _Menu_Sbor::DestroyMenu0();
}

}  // namespace
