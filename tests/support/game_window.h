// The game's window for the GL tests that drive the shell on the default
// data: the switch table, screen and view saved, a scratch copy of the game
// data entered, the mode tree and keys fresh; then, as a test asks, the
// message base and general resources, what the main window loads and the
// start of the mode tree. TearDown frees what those load and undoes the rest.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "app/config.h"
#include "app/keys.h"
#include "app/mainloop.h"
#include "app/modes.h"
#include "app/resources.h"
#include "app/window.h"
#include "app/zormodes.h"
#include "foundation/clock.h"
#include "foundation/switches.h"
#include "platform/platform.h"
#include "render/font.h"
#include "render/pix.h"
#include "render/screen.h"
#include "support/game_gl.h"
#include "support/gl_fixture.h"
#include "world/world.h"

// Every waiting message through the shell's window procedure.
inline void PumpToShell() {
  for (plat::Msg m; plat::PeekMessage(&m, plat::PM_REMOVE);) WndProc(m.wnd, m.message, m.wParam, m.lParam);
}

// GlBase is the fixture of the context: it makes it current in SetUp and
// names its device context by a static Dc(). GameWindowTest draws on the
// shared test window.
template <class GlBase>
class GameWindowOn : public GlBase {
 protected:
  // For SetUp, after GlBase::SetUp: the extensions, the saved state, a w x h
  // screen and the data copy (its folder the current one, with the log).
  void EnterGame(const char* prefix, int w, int h) {
    ASSERT_EQ(GameExtensions(GlBase::Dc()), 1);
    std::memcpy(savedOrg_, org2n, sizeof savedOrg_);
    std::memcpy(savedGlaz_, glaz1, sizeof savedGlaz_);
    savedEkran_ = Ekran;
    entered_ = true;
    org2n[org2::State2D] = 0;
    Ekran.W = static_cast<unsigned short>(w);
    Ekran.H = static_cast<unsigned short>(h);
    Ekran.CentrX = static_cast<unsigned short>(w / 2);
    Ekran.CentrY = static_cast<unsigned short>(h / 2);
    ASSERT_TRUE(data_.Enter(prefix));
    Root_IPPI = t_Root_IPPI();
    Main_Done = 0;
    MainEtap.FirstInitDone = 0;  // each test is a fresh start of the stage tree
    nsMKeys::nFlushProc();
  }
  // The clock moved on past anything an earlier test of the process left
  // (timers remember when they last fired); a fresh process starts at
  // start + 10000000.
  static void ClockForward(unsigned start) { gMilli = std::max(gMilli, start) + 10000000; }
  // The message base and the general resources.
  static void LoadGameBase() {
    ASSERT_EQ(LoadMsgBase(), 1);
    ASSERT_EQ(LoadGeneralRes(), 1);
  }
  // The main window's set-up on this window (the screen's size): its GL
  // state, light count, off-screen buffers, pictures, fonts and view.
  void LoadMainWindow() {
    mainWindow_ = true;
    ASSERT_EQ(StandInGameWindow(Ekran.W, Ekran.H), 1);
  }
  // The mode tree registered and started as the main window starts it.
  static void StartModes() {
    ASSERT_EQ(ZOR_ELS.init_Sbor(), 1);
    ASSERT_EQ(Root_IPPI.First(1), 1);
  }
  // A test's own clean-up comes first, then this.
  void TearDown() override {
    if (!entered_) return;
    nsMKeys::nFlushProc();
    if (mainWindow_) StandInGameWindowEnd();
    Extras_Kill();
    Fonts_Sbros();
    gr_Pix_Sbros(0);
    FreeMsgBase();
    Root_IPPI = t_Root_IPPI();
    Main_Done = 0;
    data_.Leave();
    std::memcpy(org2n, savedOrg_, sizeof savedOrg_);
    std::memcpy(glaz1, savedGlaz_, sizeof savedGlaz_);
    Ekran = savedEkran_;
  }

  GameDataCopy data_;

 private:
  bool entered_ = false;
  bool mainWindow_ = false;
  int savedOrg_[7501];
  double savedGlaz_[3];
  t_Main_Ekran savedEkran_;
};

typedef GameWindowOn<GlFixture> GameWindowTest;
