// The menu on the game's window, driven by injected mouse and keys through
// the shell's window procedure and menu step. GlBase also names its window
// by a static Window().
#pragma once
#include "app/textinput.h"
#include "foundation/clock.h"
#include "game/game.h"
#include "menu/menu.h"
#include "support/game_window.h"

template <class GlBase>
class MenuWindowOn : public GameWindowOn<GlBase> {
 protected:
  // Where the window's client origin lies on the screen; for SetUp.
  void FindOrigin() {
    plat::TestInjectMouseMove(GlBase::Window(), 0, 0);
    PumpToShell();
    plat::Point p = {0, 0};
    plat::GetCursorPos(&p);
    originX_ = p.x;
    originY_ = p.y;
  }
  // n menu frames of 20 ms, each drawn into the back buffer.
  static void Step(int n) {
    for (int i = 0; i < n; ++i) {
      PumpToShell();
      gMilli += 20;
      gFrameTime = GFrameTime = 20;
      ippi_zor1::Menu_Step();
    }
  }
  // Window position of a point given with the bottom-left origin.
  int WinX(int x) const { return x - originX_ - 1; }
  int WinY(int y) const { return static_cast<int>(Ekran.H) - y - originY_; }
  void MoveTo(int x, int y) {
    plat::TestInjectMouseMove(GlBase::Window(), WinX(x), WinY(y));
    Step(2);
  }
  void ClickAt(int x, int y) {
    MoveTo(x, y);
    plat::TestInjectMouseButton(GlBase::Window(), 1, 1, WinX(x), WinY(y));
    Step(2);
    plat::TestInjectMouseButton(GlBase::Window(), 1, 0, WinX(x), WinY(y));
    Step(10);
  }
  void ClickKno(int i) {
    const int* n = menu::pKnopki[i].n;
    ASSERT_EQ(n[tMK::E], 1) << "button " << i;
    ClickAt(n[tMK::X] + n[tMK::W] / 2, n[tMK::Y] + n[tMK::H] / 2);
  }
  static void Key(int vk) {
    plat::TestInjectKey(GlBase::Window(), vk, 1);
    Step(2);
    plat::TestInjectKey(GlBase::Window(), vk, 0);
    Step(2);
  }

  // A finished stage returns to the menu, which shows the result frame.
  static void ReturnFinished() {
    G_EtapResult = 1;
    GLob_InputNameActive = 1;
    GameResultFon_Part = 1;
    Wait_AfterAchTableTry = 0;
    ippi_zor1::Game_ToMenu();
    ASSERT_EQ(menu::TekFrame, 7);
  }

 private:
  int originX_ = 0, originY_ = 0;
};
