// A loaded menu (the default frame and button files) in a fresh folder, with
// the grid laid out for an 800 x 600 screen.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "app/keybind.h"
#include "app/keys.h"
#include "app/textinput.h"
#include "foundation/clock.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "menu/menu.h"
#include "render/image_fixtures.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "support/gl_fixture.h"
#include "world/world.h"

// SetUp saves the global org2n block and Ekran, loads the frame and button lists into the menu's
// global records, lays out the grid and opens frame 0. TearDown clears the menu state and puts the
// saved globals back, so that tests can follow one another in one process. A test arranges records
// through Kno and Place, then drives them with ClickAt or Frame, which set the global mouse
// position or clock and run _Menu_Sbor::Update0 directly, without window events.
class MenuFixture : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    std::memcpy(savedOrg_, org2n, sizeof savedOrg_);
    savedEkran_ = Ekran;
    Ekran.W = 800;
    Ekran.H = 600;
    tmp_.Enter();
    namespace fs = std::filesystem;
    fs::copy(fs::path(ZOR_TEST_DATA) / "menu", "menu", fs::copy_options::recursive);
    // Being static, the clock carries on from test to test: the first runs at 15000000, the next
    // at 25000000. A time stamp left by one test thus lies in the past of the next, as long as no
    // test advances gMilli by more than 10000000.
    static unsigned clock = 5000000;
    clock += 10000000;
    gMilli = clock;
    gFrameTime = GFrameTime = 10;
    nsMKeys::nFlushProc();
    menu::ik_InitProc();
    LoadGeneral_InitAllKmd();
    ASSERT_EQ(_Menu_Sbor::Frms_LoadSbor("menu/frm_sbr1.txt"), 1);
    ASSERT_EQ(_Menu_Sbor::Knopki_LoadSbor("menu/mk_sbr1.txt"), 1);
    LvlGrid::InitProc();
    gr_TBuf_Create(menu::TBufGruForSelLevel, 40);
    for (int i = 0; i < 4; ++i) org2n[org2::MenuLvlSbor1_LastLine + 20 * i] = 12;
    ResetState();
    _Menu_Sbor::ResetMachine();
    Menu_LoadEtapFn = nullptr;
    _Menu_Sbor::SetAktivFrm(0);
  }
  void TearDown() override {
    Menu_LoadEtapFn = nullptr;
    ResetState();
    _Menu_Sbor::DestroyMenu0();
    nsMKeys::nFlushProc();
    tmp_.Leave();
    std::memcpy(org2n, savedOrg_, sizeof savedOrg_);
    Ekran = savedEkran_;
  }
  static void ResetState() {
    GameChangeStatus = GameChangeStatus_Wait = 0;
    was_menu_prize = 0;
    Glob_Frm3_EtapLoaded = 0;
    menu::AktivatLogCase = 0;
    menu::KursorAbove = menu::LastAktivatKno = -1;
    Menu_BlockAnyKmd_AnTime = 0;
    GameResultScreen_MayUseESC = 0;
    GameResultFon_Part = 1;
    Wait_AfterAchTableTry = 0;
    GLob_InputNameActive = 0;
    G_EtapResult = 0;
    LvlGrid::SelectedLvl = LvlGrid::SelectedLine = 0;
    LvlGrid::SLvlOld = -1;
    Glob_EmptyRecTableFile = 0;
    ArenV[1] = Arena_vars();
  }
  static t_MenuKno& Kno(int i) { return menu::pKnopki[i]; }
  // Puts button i at (x, y, 40, 20) on the current frame.
  static void Place(int i, int x, int y) {
    int* n = Kno(i).n;
    n[tMK::X] = x;
    n[tMK::Y] = y;
    n[tMK::W] = 40;
    n[tMK::H] = 20;
  }
  // Hover at (x, y) and a click, as the intake and the logic see them.
  static void ClickAt(int x, int y) {
    gMX = x;
    gMY = y;
    _Menu_Sbor::PriemKmd();
    // Set between the two calls: the intake has run at the new mouse position, and Update0 finds
    // the click in the same pass.
    menu::ik_Aktivat.n[IK_::n_General] = 1;
    _Menu_Sbor::Update0();
  }
  // One menu-logic frame dt ms later.
  static void Frame(int dt) {
    gMilli += static_cast<unsigned>(dt);
    gFrameTime = dt;
    _Menu_Sbor::Update0();
  }
  std::string Log() const { return tmp_.Log(); }

  imgfx::TempDirTest tmp_;
  int savedOrg_[7501];
  t_Main_Ekran savedEkran_;
};
