// The message loop driven through the platform's test seams: a scripted
// clock, recorded sleeps, and focus, minimise and close as the window
// system would send them.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "foundation/clock.h"
#include "foundation/switches.h"
#include "platform/platform.h"
#include "render/render.h"
#include "support/gl_fixture.h"

namespace {

unsigned gNow = 0;
unsigned FakeTime() { return gNow; }
int NoCounter(long long*) { return 0; }

// What happened, in order: "frame N", "sleep MS", "minimised", "activated".
std::vector<std::string> gEvents;
int gFrames = 0;
int gSleeps = 0;
std::function<void(int)> gOnFrame;  // called in frame N
std::function<void(int)> gOnSleep;  // called in the N-th sleep

int Step() {
  ++gFrames;
  gEvents.push_back("frame " + std::to_string(gFrames));
  gNow += 20;
  if (gOnFrame) gOnFrame(gFrames);
  if (gFrames >= 50) org2n[org2::NeedExit] = 1;  // a loop that never ends fails, not hangs
  return 1;
}

void Sleep(int ms) {
  ++gSleeps;
  gEvents.push_back("sleep " + std::to_string(ms));
  gNow += unsigned(ms);
  if (gOnSleep) gOnSleep(gSleeps);
  if (gSleeps >= 50) plat::PostQuitMessage(0);
}

plat::LResult LoopProc(plat::Wnd w, unsigned msg, plat::WParam wp, plat::LParam lp) {
  if (msg == plat::WM_SIZE && wp == plat::SIZE_MINIMIZED) gEvents.push_back("minimised");
  if (msg == plat::WM_ACTIVATE && plat::HiWord(wp) == 0 && plat::LoWord(wp) != plat::WA_INACTIVE)
    gEvents.push_back("activated");
  return WndProc(w, msg, wp, lp);
}

class FrameLoop : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    std::memcpy(savedOrg_, org2n, sizeof savedOrg_);
    savedEkran_ = Ekran;
    savedWnd_ = hWnd;
    static const ClockSource src{NoCounter, nullptr, FakeTime};
    ClockSetSource(&src);
    gNow = 100000;
    TimerInit();
    org2n_InitProc();
    AppSleep = Sleep;
    gEvents.clear();
    gFrames = gSleeps = 0;
    gOnFrame = nullptr;
    gOnSleep = nullptr;
    plat::WndClass wc = {"zorLoopTest", plat::CS_OWNDC, LoopProc, 0};
    ASSERT_EQ(plat::RegisterClass(wc), 1);
    hWnd = plat::CreateWindowEx(0, "zorLoopTest", "loop", plat::WS_POPUP, 0, 0, 64, 64);
    ASSERT_NE(hWnd, nullptr);
    plat::TestResetInput();
    Root_IPPI = t_Root_IPPI();
    Root_IPPI.SetMain(1, Step);
    ASSERT_EQ(Root_IPPI.First(1), 1);
    gEvents.clear();  // the start of the mode may sleep
    gSleeps = 0;
    Main_Done = 0;
    Ekran.Aktiv = 1;
    nsMKeys::nFlushProc();
  }
  void TearDown() override {
    plat::DestroyWindow(hWnd);
    plat::UnregisterClass("zorLoopTest");
    plat::TestResetInput();
    hWnd = savedWnd_;
    Root_IPPI = t_Root_IPPI();
    Main_Done = 0;
    gOnFrame = nullptr;
    gOnSleep = nullptr;
    nsMKeys::nFlushProc();
    ClockSetSource(nullptr);
    std::memcpy(org2n, savedOrg_, sizeof savedOrg_);
    Ekran = savedEkran_;
  }
  static std::vector<std::string> Events(std::initializer_list<const char*> e) {
    return std::vector<std::string>(e.begin(), e.end());
  }

  int savedOrg_[7501];
  t_Main_Ekran savedEkran_;
  plat::Wnd savedWnd_ = nullptr;
};

// Entry 3 set in frame 2: that frame finishes (its per-frame sleep included)
// and the loop ends before the next message is taken.
TEST_F(FrameLoop, QuitRequestEndsTheLoopAfterItsFrame) {
  org2n[org2::SleepEachFrame209] = 7;
  gOnFrame = [](int n) {
    if (n != 2) return;
    org2n[org2::NeedExit] = 1;
    plat::PostMessage(hWnd, plat::WM_KEYDOWN, 'A', 0);
  };
  MessageLoop();
  EXPECT_EQ(Main_Done, 1);
  EXPECT_EQ(gEvents, Events({"frame 1", "sleep 7", "frame 2", "sleep 7"}));
  EXPECT_EQ(nsMKeys::n['A'], 0) << "no message after the quit frame";
}

// Entry 38 set in a frame: cleared, the window minimised and inactive; the
// frames go on once the window is active again.
TEST_F(FrameLoop, MinimiseRequestHidesTheWindowUntilItIsActiveAgain) {
  gOnFrame = [](int n) {
    if (n == 1) org2n[org2::HideWnd] = 1;
    if (n == 2) org2n[org2::NeedExit] = 1;
  };
  MessageLoop();
  EXPECT_EQ(org2n[org2::HideWnd], 0);
  EXPECT_EQ(gEvents, Events({"frame 1", "minimised", "activated", "frame 2"}));
  EXPECT_EQ(Ekran.Aktiv, 1);
}

// While inactive no frame runs and the loop sleeps 500 ms a turn; the focus
// coming back restarts the frames, a close request ends the loop.
TEST_F(FrameLoop, InactiveWindowSleepsUntilFocusOrClose) {
  Ekran.Aktiv = 0;
  gOnSleep = [](int n) {
    if (n == 2) plat::TestInjectFocus(hWnd, 1);
  };
  gOnFrame = [](int n) {
    if (n == 1) org2n[org2::NeedExit] = 1;
  };
  MessageLoop();
  EXPECT_EQ(gEvents, Events({"sleep 500", "sleep 500", "activated", "frame 1"}));

  gEvents.clear();
  gSleeps = gFrames = 0;
  org2n[org2::NeedExit] = 0;
  Main_Done = 0;
  Ekran.Aktiv = 0;
  gOnSleep = [](int n) {
    if (n == 3) plat::TestInjectClose(hWnd);
  };
  MessageLoop();
  EXPECT_EQ(Main_Done, 1);
  EXPECT_EQ(gEvents, Events({"sleep 500", "sleep 500", "sleep 500"}));
}

}  // namespace
