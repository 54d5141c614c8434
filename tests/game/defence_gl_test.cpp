// The defence stage e13 played through the game frame (drawing included) on
// the default data under Xvfb: a cannon turret fires at the craft, then its
// wreck stays.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app.h"
#include "app/resources.h"
#include "app/zormodes.h"
#include "foundation/foundation.h"
#include "game/game.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "render/screen.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "support/game_window.h"
#include "world/world.h"
#include "game_frame.h"

namespace {

class DefenceGl : public GameWindowTest {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    if (!std::filesystem::exists(GameData() / "lvl" / "e13")) GTEST_SKIP() << "no game data";
    ASSERT_NO_FATAL_FAILURE(EnterGame("zor_defence", kW, kH));
    ClockForward(7000000);
    menu::ik_InitProc();
    ASSERT_EQ(LoadGeneralRes(), 1);
  }
  void TearDown() override {
    for (Fgr_xLineika* c : {&Zon, &Plato, &Holm, &Kub, &Fish, &i1_m0, &i1_m1, &FgrWarFly,
                            &Fgr_Vr1, &Snar, &Fgr_MVert})
      c->ClearSlots();
    Land_SbrosAll();
    G_EtapResult = 0;
    GameChangeStatus = 0;
    GameWindowTest::TearDown();
  }
};

TEST_F(DefenceGl, TheCannonFiresAtTheCraftAndItsWreckDrawsThroughTheGameFrame) {
  ASSERT_EQ(ArenaStart::_LoadEtapNom(13), 1);
  org2n[org2::AktivIPPI] = ippi_Game;
  Glob_BuksGameAfterMenu_AfterLoadEtap = 1;
  ippi_zor1::Menu_ToGame();
  Count1.General_Armor = 100000;
  t_Fgr* cannon = nullptr;
  for (int i = 0; i <= i1_m0.capacity && cannon == nullptr; ++i)
    if (i1_m0.fgr[i].n[n_Fgr_Status] != 0 && i1_m0.fgr[i].n[n_Fgr__Wrk] == wrk_VragPushka &&
        i1_m0.fgr[i].n[n_Fgr_VersWrkIFC] == 1)
      cannon = &i1_m0.fgr[i];
  ASSERT_NE(cannon, nullptr);
  const int charges = cannon->n[28];
  // The craft 120 ahead of the cannon, inside its yaw window.
  const mV3 c = cannon->obb.pos;
  Fgr_MVert.fgr[0].SetPos(mV3(c.x, c.y + 20, c.z + 120));
  for (int i = 0; i < 500; ++i) GameFrame(20);
  EXPECT_LT(cannon->n[28], charges) << "the cannon fired";
  EXPECT_LT(Count1.General_Armor, 100000);
  // Shot down, it keeps its wreck look for the rest of the frames.
  cannon->n[34] = 0;
  for (int i = 0; i < 100; ++i) GameFrame(20);
  EXPECT_EQ(cannon->n[5], 0);
  EXPECT_EQ(cannon->n[n_Fgr_ExtraMesh1], -1);
  EXPECT_EQ(GameChangeStatus, 20);
}

}  // namespace
