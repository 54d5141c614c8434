// The level editor on the default stage "lvl/e1" in a scratch game folder:
// the messages, general resources, the main window's pictures, fonts and
// projection, the stage loaded as the game plays it and the console's switch
// to the editor, all put back afterwards. Base is the window's fixture
// (EditorGlTest or EditorWindowTest); Window() comes from it.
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
#include "support/gl_fixture.h"
#include "support/read_file.h"
#include "tests/editors/editor_window.h"
#include "world/world.h"

// The shown 1024 x 768 editor window as a fixture, its extensions set up once.
class EditorWindowTest : public ::testing::Test {
 public:
  static const int kW = EditorWindow::kW;
  static const int kH = EditorWindow::kH;
  static plat::Wnd Window() { return EditorWindow::Get().wnd; }

 protected:
  void SetUp() override {
    const HiddenGl& g = EditorWindow::Get();
    ASSERT_NE(g.rc, nullptr) << "no OpenGL context (is the test run under xvfb-run?)";
    static int extensions = 0;
    if (!extensions) {
      initExtensions(g.dc);
      extensions = Init_Extensions(1, 1);
    }
    ASSERT_EQ(extensions, 1);
    glViewport(0, 0, kW, kH);
  }
};

// The hidden 256 x 256 test window with the game's extensions.
class EditorGlTest : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    ASSERT_EQ(GameExtensions(), 1);
  }
};

template <class Base>
class EditorStage : public Base {
 protected:
  // The window is set up; the globals the stage changes are saved.
  void SetUp() override {
    Base::SetUp();
    if (::testing::Test::HasFatalFailure()) return;
    std::memcpy(savedOrg_, org2n, sizeof savedOrg_);
    savedEkran_ = Ekran;
    savedWnd_ = hWnd;
    savedSleep_ = AppSleep;
    for (int i = 0; i < 3; ++i) savedGlaz_[i] = glaz1[i];
    saved_ = 1;
  }
  // Loads "lvl/e1" from a copy of the game data in folder on a w x h screen;
  // the game mode is current afterwards.
  void LoadStage(const char* folder, int w, int h) {
    stageH_ = h;
    Ekran.W = w, Ekran.H = h;
    Ekran.CentrX = w / 2, Ekran.CentrY = h / 2;
    ASSERT_TRUE(data_.Enter(folder));
    Root_IPPI = t_Root_IPPI();
    Main_Done = 0;
    MainEtap.FirstInitDone = 0;
    nsMKeys::nFlushProc();
    ASSERT_EQ(LoadMsgBase(), 1);
    ASSERT_EQ(LoadGeneralRes(), 1);  // lays the panels out on this screen
    // The pictures and fonts the main window loads, the configured projection.
    ASSERT_TRUE(LoadRisGru("base/ris_sbr0.txt"));
    ASSERT_TRUE(LoadWinFonts("base/wfont_sbr0.txt"));
    ASSERT_TRUE(LoadFontProektors("base/proj_sbr0.txt"));
    glaz1[0] = 60, glaz1[1] = 1, glaz1[2] = 3000;
    ASSERT_EQ(ZOR_ELS.init_Sbor(), 1);
    ASSERT_EQ(Root_IPPI.First(1), 1);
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
    nsMKeys::nFlushProc();
    Extras_Kill();
    Fonts_Sbros();
    gr_Pix_Sbros(0);
    FreeMsgBase();
    Root_IPPI = t_Root_IPPI();
    Main_Done = 0;
    data_.Leave();
    if (!saved_) return;
    std::memcpy(org2n, savedOrg_, sizeof savedOrg_);
    Ekran = savedEkran_;
    hWnd = savedWnd_;
    AppSleep = savedSleep_;
    for (int i = 0; i < 3; ++i) glaz1[i] = savedGlaz_[i];
  }
  static void Pump() {
    for (plat::Msg m; plat::PeekMessage(&m, plat::PM_REMOVE);)
      WndProc(m.wnd, m.message, m.wParam, m.lParam);
  }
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

  GameDataCopy data_;

 private:
  int savedOrg_[sizeof(org2n) / sizeof(org2n[0])];
  double savedGlaz_[3];
  t_Main_Ekran savedEkran_;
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
