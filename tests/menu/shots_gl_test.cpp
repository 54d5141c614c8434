// The default menu at 1024 x 768 on the game data, driven by injected mouse
// and keys through the shell's menu step: what each frame draws, read back,
// with a screenshot of each into menu_shots/ beside the test binary.
#include <gtest/gtest.h>
#include <GL/gl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/config.h"
#include "app/keys.h"
#include "app/mainloop.h"
#include "app/modes.h"
#include "app/resources.h"
#include "app/textinput.h"
#include "app/window.h"
#include "app/zormodes.h"
#include "foundation/clock.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "render/font.h"
#include "render/glext2.h"
#include "render/pix.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "menu_window.h"
#include "support/gl_context.h"
#include "support/shared_window.h"
#include "world/stage_fixture.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

const int kW = 1024, kH = 768;

// The game's 1024 x 768 window, current in every test.
struct ShotsWindowSpec {
  static constexpr int kW = ::kW, kH = ::kH;
  static constexpr const char* kClass = "zorMenuShots";
  static constexpr plat::WndProcFn Proc = nullptr;
};
using ShotsWindow = SharedGlWindow<ShotsWindowSpec>;

std::vector<unsigned char> Region(int x, int y, int w, int h) {
  std::vector<unsigned char> px(size_t(w) * h * 4);
  glFinish();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  return px;
}

// Share of the pixels of two equal regions that differ by more than 24 on a channel.
double Differs(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  size_t n = 0;
  for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
    for (int c = 0; c < 3; ++c)
      if (std::abs(int(a[i + c]) - int(b[i + c])) > 24) {
        ++n;
        break;
      }
  return a.empty() ? 0 : double(n) / double(a.size() / 4);
}

// Share of the pixels of a region whose colours spread by more than 40
// between channels or brightness steps: 0 for a plain fill.
double Busy(const std::vector<unsigned char>& px) {
  size_t n = 0;
  for (size_t i = 4; i + 3 < px.size(); i += 4)
    for (int c = 0; c < 3; ++c)
      if (std::abs(int(px[i + c]) - int(px[i - 4 + c])) > 20) {
        ++n;
        break;
      }
  return px.empty() ? 0 : double(n) / double(px.size() / 4);
}

class MenuShots : public MenuWindowOn<ShotsWindow> {
 protected:
  void SetUp() override {
    ShotsWindow::SetUp();
    shots_ = fs::absolute("menu_shots").string();  // beside the test binary
    fs::create_directories(shots_);
    ASSERT_NO_FATAL_FAILURE(EnterGame("zor_menushots", kW, kH));
    ClockForward(7000000);
    gFrameTime = GFrameTime = 20;
    if (!fs::exists("lvl/e1")) stagefx::WriteStage(1, stagefx::GeneralLines());
    _Menu_Sbor::ResetMachine();
    menu::ik_InitProc();
    ASSERT_NO_FATAL_FAILURE(LoadGameBase());
    ASSERT_NO_FATAL_FAILURE(LoadMainWindow());
    org2n[org2::MenuLvlSbor1_LastLine] = 12;
    org2n[org2::DrawFPS] = 0;
    ASSERT_EQ(menu::TekFrame, 0);
    glViewport(0, 0, kW, kH);
    Menu_SetVPortStd();
    FindOrigin();
  }
  void TearDown() override {
    GameChangeStatus = 0;
    G_EtapResult = 0;
    GLob_InputNameActive = 0;
    Glob_Frm3_EtapLoaded = 0;
    _Menu_Sbor::DestroyMenu0();
    MenuWindowOn::TearDown();
  }
  void Shot(const char* name) { EXPECT_EQ(OGL_SaveViewportToBMP(shots_ + "/" + name), 1) << name; }
  static std::vector<unsigned char> KnoRegion(int i) {
    const int* n = menu::pKnopki[i].n;
    return Region(n[tMK::X], n[tMK::Y], n[tMK::W], n[tMK::H]);
  }

  // The middle of the tick box drawn right of button i.
  void ClickTickBox(int i) {
    const int* n = menu::pKnopki[i].n;
    ClickAt(n[tMK::X] + n[tMK::W] + n[tMK::H] / 2, n[tMK::Y] + n[tMK::H] / 2);
  }
  // The tick box of button i, drawn with the mouse away from it.
  std::vector<unsigned char> TickBox(int i) {
    MoveTo(5, 5);
    Step(2);
    const int* n = menu::pKnopki[i].n;
    return Region(n[tMK::X] + n[tMK::W] + 2, n[tMK::Y] + 2, n[tMK::H] - 4, n[tMK::H] - 4);
  }

  std::string shots_;
};

// A level line without stage files: where START would appear, the message
// shows in the hint bar, where the frame's start hint stood.
TEST_F(MenuShots, ALevelWithoutAStageShowsItsMessageInTheHintBar) {
  ASSERT_FALSE(fs::exists("lvl/e2"));
  MoveTo(5, 5);
  Step(10);
  ClickKno(menu::Kno_Tutor0);
  ClickAt(LvlGrid::X + LvlGrid::W / 2, LvlGrid::mLY[1]);
  ASSERT_EQ(LvlGrid::SelectedLvl, 2);
  MoveTo(5, 5);
  const std::vector<unsigned char> before = Region(0, 0, kW, menu::HintBarH);
  const std::vector<unsigned char> start = KnoRegion(menu::Kno_Start);
  Step(70);
  ASSERT_EQ(menu::TekFrame, 1);
  Shot("frame1_no_stage.bmp");
  EXPECT_EQ(menu::pKnopki[menu::Kno_Start].n[tMK::RenderE], 0);
  EXPECT_LT(Differs(start, KnoRegion(menu::Kno_Start)), 0.01) << "no START drawn";
  EXPECT_STREQ(gr_TBuf[0][MenuAlterHint_TBuf].Text, MsgBase(menu::MsgNoStageFiles));
  EXPECT_GT(Differs(before, Region(0, 0, kW, menu::HintBarH)), 0.01) << "the message";
}

TEST_F(MenuShots, EachFrameDrawsWhatThePlayerNeeds) {
  // Title: the poster over the sky picture, the decoration, a lit button.
  MoveTo(5, 5);
  Step(150);  // the fade-in
  Shot("frame0_title.bmp");
  const std::vector<unsigned char> poster =
      Region(TitulPoster0X, TitulPoster0Y, TitulPoster0W, TitulPoster0H);
  EXPECT_GT(Busy(poster), 0.02) << "the poster's letters";
  const std::vector<unsigned char> plain = KnoRegion(menu::Kno_Tutor0);
  const int* t = menu::pKnopki[menu::Kno_Tutor0].n;
  // A plain move, no button, as a real display reports it: the drawn cursor
  // and the hover follow the window's motion events.
  plat::SetHeadless(0);
  MoveTo(t[tMK::X] + t[tMK::W] / 2, t[tMK::Y] + t[tMK::H] / 2);
  plat::SetHeadless(1);
  EXPECT_EQ(gMX, t[tMK::X] + t[tMK::W] / 2);
  EXPECT_EQ(gMY, t[tMK::Y] + t[tMK::H] / 2);
  Step(3);
  Shot("frame0_title_hover.bmp");
  EXPECT_EQ(menu::KursorAbove, menu::Kno_Tutor0);
  EXPECT_GT(Differs(plain, KnoRegion(menu::Kno_Tutor0)), 0.05) << "the lit look";
  EXPECT_EQ(menu::NowHint1_E, 1);

  // Level frame: the grid, then a chosen level's preview, name, text and rows.
  ClickKno(menu::Kno_Tutor0);
  ASSERT_EQ(menu::TekFrame, 1);
  Step(20);
  Shot("frame1_grid.bmp");
  {
    // The pointer arrow (mesh 30) above the middle while no level is chosen.
    const std::vector<unsigned char> px = Region(380, 440, 260, 110);
    int yellow = 0;
    for (size_t i = 0; i + 3 < px.size(); i += 4)
      yellow += px[i] > 200 && px[i + 1] > 160 && px[i + 2] < 120;
    EXPECT_GT(yellow, 1500) << "the pointer";
  }
  const std::vector<unsigned char> preview =
      Region(LvlGrid::PreFotoX, LvlGrid::PreFotoY, LvlGrid::PreFotoW, LvlGrid::PreFotoH);
  ClickAt(LvlGrid::X + LvlGrid::W / 2, LvlGrid::mLY[0]);
  ASSERT_EQ(LvlGrid::SelectedLvl, 1);
  ClickKno(menu::Kno_Navi);  // its tick
  ASSERT_EQ(menu::Navi_KnoOn, 1);
  Step(150);  // the description types itself; the Start button appears
  Shot("frame1_level.bmp");
  EXPECT_GT(Differs(preview, Region(LvlGrid::PreFotoX, LvlGrid::PreFotoY, LvlGrid::PreFotoW,
                                    LvlGrid::PreFotoH)),
            0.2)
      << "the preview";
  EXPECT_GT(Busy(Region(LvlGrid::mRecX[0], LvlGrid::mRecY[4], 300,
                        LvlGrid::mRecY[0] - LvlGrid::mRecY[4] + 10)),
            0.01)
      << "the records rows";

  // Loading frame: the three start-item windows once the stage has loaded.
  ClickKno(menu::Kno_Start);
  ASSERT_EQ(menu::TekFrame, 3);
  ASSERT_EQ(Glob_Frm3_EtapLoaded, 1);
  Step(40);
  Shot("frame3_loading.bmp");
  // The 3D start-item text and the three start-item windows hold pictures.
  auto startItemsShow = [&] {
    EXPECT_GT(Busy(Region(60, 40, 240, 80)), 0.02) << "the 3D start-item text";
    for (int i = menu::Kno_CarLeft; i <= menu::Kno_CarRight; ++i) {
      const int* n = menu::pKnopki[i].n;
      const int x = n[tMK::X] + (n[tMK::H] / 3) * 2, y = int(n[tMK::Y] + n[tMK::H] * 1.8f);
      const int s = n[tMK::W] - (n[tMK::H] / 3) * 4;
      EXPECT_GT(Busy(Region(x - 8, y - 8, s + 16, s + 16)), 0.01) << "start-item window " << i;
    }
  };
  startItemsShow();
  // The start waits on the loading frame, not on the pause frame, which
  // keeps its start-item windows with their pictures and its 3D text, the
  // buttons drawn but no longer taking clicks, until the game takes over.
  unsigned pictures[3];
  for (int i = 0; i < 3; ++i) pictures[i] = StaPrizeTex[i].TexName;
  Key(plat::VK_F1);
  int waited = 0;
  for (; waited < 70 && Root_IPPI.NomChangeTo != ippi_Game; ++waited) {
    ASSERT_NE(menu::TekFrame, 2) << "the pause frame while the stage starts, frame " << waited;
    if (waited == 10) Shot("frame3_starting.bmp");
    if (waited % 20 == 0) {
      SCOPED_TRACE(waited);
      startItemsShow();
      for (int i = menu::Kno_CarLeft; i <= menu::Kno_CarRight; ++i) {
        const int* n = menu::pKnopki[i].n;
        EXPECT_EQ(n[tMK::E], 0) << "start item " << i;
        EXPECT_EQ(n[tMK::RenderE], 1) << "start item " << i;
        EXPECT_EQ(StaPrizeTex[i - menu::Kno_CarLeft].TexName, pictures[i - menu::Kno_CarLeft]);
      }
    }
    Step(1);
  }
  EXPECT_GE(waited, 55);  // 1250 ms of 20 ms frames, less the key's own
  EXPECT_EQ(Root_IPPI.NomChangeTo, ippi_Game);
  Root_IPPI.NomChangeTo = -1;
  ippi_zor1::Menu_ToGame();
  EXPECT_EQ(menu::TekFrame, 2);
  EXPECT_EQ(Glob_Frm3_EtapLoaded, 0);
  for (const Pix_& p : StaPrizeTex) EXPECT_EQ(p.TexName, 0u) << "released once the game draws";

  // Paused: frame 2, then the key grid with a mouse icon under the mouse.
  G_EtapResult = 0;
  ippi_zor1::Game_ToMenu();
  ASSERT_EQ(menu::TekFrame, 2);
  Step(40);
  Shot("frame2_pause.bmp");
  ClickKno(menu::Kno_Control);
  ASSERT_EQ(menu::TekFrame, 4);
  // The second key column of the fire command holds the left mouse button.
  MoveTo(KmdGrd_TtlX2 + 20, KmdGrid.Y + KmdGrid.H - KmdGrid.LineH / 2);
  Step(5);
  Shot("frame4_keys.bmp");
  EXPECT_NE(Menu_DopMouseIcon, 0);
  const std::vector<unsigned char> icon = Region(Menu_DopMouseIconX, Menu_DopMouseIconY, 64, 64);
  MoveTo(5, 5);
  Step(5);
  EXPECT_GT(Differs(icon, Region(Menu_DopMouseIconX, Menu_DopMouseIconY, 64, 64)), 0.05)
      << "the mouse icon";
  // A click on the "replace keys" tick box switches it; Back leaves the frame.
  const int zamen = org2n[org2::KmdKeyZamen];
  ClickTickBox(32);
  EXPECT_NE(org2n[org2::KmdKeyZamen], zamen) << "the replace-keys tick";
  ClickTickBox(32);
  EXPECT_EQ(org2n[org2::KmdKeyZamen], zamen);
  ClickKno(30);
  EXPECT_EQ(menu::TekFrame, 2) << "the key grid's Back button";
  ClickKno(menu::Kno_Control);
  ASSERT_EQ(menu::TekFrame, 4);
  Key(plat::VK_ESCAPE);

  // Options: each tick box right of its button, on the screen, and a click on
  // the box switches it.
  ASSERT_EQ(menu::TekFrame, 2);
  ClickKno(menu::Kno_Options);
  ASSERT_EQ(menu::TekFrame, 6);
  Step(20);
  Shot("frame6_options.bmp");
  for (int i = 32; i <= 38; ++i) {
    const int* n = menu::pKnopki[i].n;
    EXPECT_LE(n[tMK::X] + n[tMK::W] + n[tMK::H], kW) << "tick box of button " << i;
    if (i == 32) continue;  // on the key grid
    const std::vector<unsigned char> before = TickBox(i);
    ClickTickBox(i);
    EXPECT_GT(Differs(before, TickBox(i)), 0.1) << "tick box of button " << i << " switched";
    ClickTickBox(i);
    EXPECT_LT(Differs(before, TickBox(i)), 0.02) << "tick box of button " << i << " back";
  }
  Key(plat::VK_ESCAPE);

  // A finished stage: the result frame, then the full table.
  ASSERT_NO_FATAL_FAILURE(ReturnFinished());
  Step(20);
  Shot("frame7_result.bmp");
  for (int i = 0; i < 400 && !GameResultScreen_MayUseESC; ++i) Step(1);
  Step(5);
  Shot("frame7_table.bmp");
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  G_EtapResult = 0;
}

}  // namespace
