// Shared set-up of the game tests: a scratch log folder, the message base,
// text group 0, and the game's state reset to a stage start before each test.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/config.h"
#include "app/keybind.h"
#include "app/keys.h"
#include "app/globals.h"
#include "app/modes.h"
#include "app/resources.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "menu/menu.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "world/world.h"
#include "tests/support/msgbase.h"

class GameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    LoadDataMsgBase();
    LoadGeneral_InitTBufs();
  }
  static void TearDownTestSuite() {
    FreeMsgBase();
    gr_TBuf_SbrosAll();
  }

  void SetUp() override {
    char tmpl[] = "/tmp/zor_game_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    LogSetFolder(dir_.c_str());
    std::memcpy(savedOrg_, org2n, sizeof(savedOrg_));
    Rand2Seed(7);
    gFrameTime = GFrameTime = 10;
    org2n[org2::Msg_SimpleKubs] = 1;
    org2n[org2::IconAruj_SnrKlvVws] = 100;
    org2n[org2::Armor_MejPlus1] = 1000;
    org2n[org2::AktivIPPI] = ippi_Game;
    org2n[org2::HeroFreeLook] = 1;
    for (int e = 550; e <= 563; ++e) org2n[e] = 0;
    org2n[org2::Hero_NoDamage] = org2n[org2::Hero_NoFire] = 0;
    org2n[org2::Medal_AltArujEnable] = 0;
    org2n[org2::Car_BrokenArmor] = org2n[org2::Car_BrokenMotor] = 0;
    ArenV[1].AntiOn = 0;
    Rulo[Rulo_Player].n[3] = 1;
    ski3_now = ski6_now = skiPoints = 0;
    spe_2008g_resetSkiWasRgUp();
    HeroV[1].rangArmor = HeroV[1].rangMotor = 0;
    HeroV[1].kmdFire = 0;
    Count1.ResetAll();
    Vznos_Nakop = Vznos_SumPred = Vznos_LastColor = Vznos_HalfPrib = Vznos_Target = 0;
    Vznos_NeedNakop = 1;
    Glob_CaptainRang = 2;
    Glob_Captain_ReservSkilPoints = 0;
    Glob_SignalRulesAnLevel = 0;
    Glob_PribForKadr = 0;
    ResetStatusBarSystem();
    OneWaySendSys_WaitRepeat = 0;
    Glob_Race1_InFirstLap = 0;
    ZigZag_Reset();
    HeroAruj_Init();
    Hero_NowAruj = 1;
    Glob_ArujTekWait = 0;
    Glob_HeroSpeBombFlag = Glob_HeroSpeBombTg = 0;
    Glob_Medal_AltArujMightAntiTime = Glob_Medal_AltArujFastTime = 0;
    Glob_Medal_AltArujMightTime = Glob_Medal_AltArujBombTime = 0;
    Vert_AfterTPortSlomZeroWeapon = 0;
    Need_BurningGrom = WaitNew_BurningGrom = 0;
    HeroSlots_ClearAll();
    HeroSlots_NowMaxKlv = 2;
    Ekran.W = 800;
    Ekran.H = 600;
    KubCharge_Init();
  }
  void TearDown() override {
    std::memcpy(org2n, savedOrg_, sizeof(savedOrg_));
    LogSetFolder(nullptr);
    std::string cmd = "rm -rf '" + dir_ + "'";
    if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cannot remove " << dir_;
  }

  // The buffer's text as far as its character count (an emptied buffer is "").
  static std::string Text(int index) {
    const orgT_TBuf_& b = gr_TBuf[0][index];
    return std::string(b.Text, b.Stat[orgT_TBuf_::n_Bukv]);
  }
  static std::string Eng(int message) { return MsgBaseForceEng(message); }
  static std::string Loc(int message) { return MsgBaseForceLoc(message); }
  // Runs the status-bar pacing for ms in frames of the fixture's frame time.
  static void Pace(int ms) {
    for (int t = 0; t < ms; t += gFrameTime) GameStatBar_UpdPacing();
  }

  std::string dir_;
  int savedOrg_[7501];
};

// The game frame's tests: the default key bindings, no key down, and the
// outcome and countdown state of a stage start.
class GameFrameTest : public GameTest {
 protected:
  static void SetUpTestSuite() {
    GameTest::SetUpTestSuite();
    LoadGeneral_InitAllKmd();
  }
  void SetUp() override {
    GameTest::SetUp();
    for (int i = 0; i <= nsMKeys::n_Last; ++i) nsMKeys::n[i] = 0;
    ResetOnNewLevel_Uchot();
    OtmotkaSbor1_Sbros();
    ArenV[1].TimeLeft = 600000;
  }
};
