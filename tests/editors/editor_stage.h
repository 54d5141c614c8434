// The level editor on the default stage "lvl/e1" in a scratch game folder:
// the game's window set up as the shell does, the stage loaded as the game
// plays it and the console's switch to the editor, all put back afterwards. Base is the window's fixture
// (GlFixture or EditorWindowTest); Window() comes from it.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <GL/gl.h>

#include "app/app.h"
#include "editors/editors.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "platform/platform.h"
#include "render/font.h"
#include "render/glext2.h"
#include "render/pix.h"
#include "render/screen.h"
#include "scene/scene.h"
#include "support/game_gl.h"
#include "support/game_window.h"
#include "support/gl_fixture.h"
#include "support/read_file.h"
#include "tests/editors/editor_window.h"
#include "world/world.h"

// The shown 1024 x 768 editor window as a fixture, made current.
class EditorWindowTest : public ::testing::Test {
 public:
  static const int kW = EditorWindow::kW;
  static const int kH = EditorWindow::kH;
  static plat::Wnd Window() { return EditorWindow::Get().wnd; }
  static plat::Dc Dc() { return EditorWindow::Get().dc; }

 protected:
  void SetUp() override {
    ASSERT_NE(EditorWindow::Get().rc, nullptr) << "no OpenGL context (is the test run under xvfb-run?)";
    glViewport(0, 0, kW, kH);
  }
};

template <class Base>
class EditorStage : public GameWindowOn<Base> {
  typedef GameWindowOn<Base> Game;

 protected:
  // The window is set up; the game's window and sleep are saved.
  void SetUp() override {
    Base::SetUp();
    if (::testing::Test::HasFatalFailure()) return;
    savedWnd_ = hWnd;
    savedSleep_ = AppSleep;
    saved_ = 1;
  }
  // Loads "lvl/e1" from a copy of the game data in folder on a w x h screen;
  // the game mode is current afterwards.
  void LoadStage(const char* folder, int w, int h) {
    stageH_ = h;
    ASSERT_NO_FATAL_FAILURE(Game::EnterGame(folder, w, h));
    ASSERT_NO_FATAL_FAILURE(Game::LoadGameBase());  // lays the panels out on this screen
    ASSERT_NO_FATAL_FAILURE(Game::LoadMainWindow());
    ASSERT_NO_FATAL_FAILURE(Game::StartModes());
    EditModes_ResetFirstCalls();
    ASSERT_EQ(ArenaStart::_LoadEtapNom(1), 1) << ReadAll("log.txt");
  }
  // The stage plays (mode 2); the console then switches to the editor.
  void SwitchToEditor() {
    Root_IPPI.NomTek = ippi_Game;
    Root_IPPI.Tek = &Root_IPPI.Mas[ippi_Game];
    org2n[org2::ManualAktivIPPI] = 1;
    org2n[org2::AktivIPPI] = ippi_Edit1;
    ASSERT_EQ(Root_IPPI._6_TryChange(), 1);
    ASSERT_EQ(Root_IPPI.NomTek, ippi_Edit1);
    org2n[org2::MouseControlView] = 0;  // no mouse look in the test
    org2n[org2::FrustumE] = 1;          // as the window's GL set-up leaves it
    GameNizEdgeVws = 0;
    GameOknoVws = stageH_;
  }
  void TearDown() override {
    FgrGlobManipul_Sel_Reset();
    FgrGlobManipul_Sel = FgrGlobManipul_OldSel = nullptr;
    Camera1_LookToFlag = 0;
    Edit_Camera1ViewOnFgr = nullptr;
    pGrabFokusPole = nullptr;
    if (saved_) {
      hWnd = savedWnd_;
      AppSleep = savedSleep_;
    }
    Game::TearDown();
  }
  static void Pump() { PumpToShell(); }
  // A key held (or released) as the window and the key state see it.
  static void Hold(int key, int down) {
    plat::TestInjectKey(Base::Window(), key, down);
    Pump();
    nsMKeys::n[key] = static_cast<short>(down);
  }
  // Each character pressed and released through the window, step() after
  // each; '\r' is Enter.
  template <class Step>
  static void TypeKeys(const char* text, Step step) {
    for (const char* c = text; *c; ++c) {
      const int key = *c == '\r' ? plat::VK_RETURN : *c;
      plat::TestInjectKey(Base::Window(), key, 1);
      if (*c != '\r') {
        const char one[2] = {*c, 0};
        plat::TestInjectText(Base::Window(), one);
      }
      Pump();
      step();
      plat::TestInjectKey(Base::Window(), key, 0);
      Pump();
      step();
    }
  }
  static std::string LogText() { return ReadAll("log.txt"); }

 private:
  plat::Wnd savedWnd_ = nullptr;
  void (*savedSleep_)(int) = nullptr;
  int stageH_ = 0;
  int saved_ = 0;
};

// The editor in the shown window with the popup menus on: the menu draws over
// the last shown frame.
class EditorMenuStage : public EditorStage<EditorWindowTest> {
 protected:
  // The game's window is this one; AppSleep does not wait.
  void SetUp() override {
    EditorStage<EditorWindowTest>::SetUp();
    if (HasFatalFailure()) return;
    hWnd = Window();
    AppSleep = NoSleep;
  }
  // The popup menus on, after the switch to the editor.
  void StartMenus() {
    org2n[org2::WinPopUpMenu] = 1;
    plat::TestClearMenuAnswers();
    cWinPopUpMenu::BaseStart();
    cWinPopUpMenu::UpdateX();
  }
  void TearDown() override {
    plat::TestClearMenuAnswers();
    cWinPopUpMenu::BaseFinish();
    WPUM_OnWork = 0;
    EditorStage<EditorWindowTest>::TearDown();
  }
  static void Frame(int ms = 20) {
    gMilli += static_cast<unsigned>(ms);
    gFrameTime = GFrameTime = ms;
    ASSERT_EQ(ippi_zor1::Edit1_Step(), 1);
    glFinish();
    plat::SwapBuffers(EditorWindow::Get().dc);  // the menu draws over the shown frame
    // The shell lowers the popup's input block once a frame.
    if (WPUM_OnWork > 0) --WPUM_OnWork;
  }
  // A right-button press and release over the window's middle.
  static void RightClick() {
    plat::TestInjectMouseButton(Window(), 3, 1, kW / 2, kH / 2);
    plat::TestInjectMouseButton(Window(), 3, 0, kW / 2, kH / 2);
    Pump();
  }

 private:
  static void NoSleep(int) {}
};
