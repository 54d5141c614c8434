#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/textinput.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "platform/platform.h"
#include "render/render.h"
#include "editors/editors.h"
#include "menu/menu.h"

namespace {

std::vector<int> gSleeps;
void FakeSleep(int ms) { gSleeps.push_back(ms); }

plat::LResult Send(unsigned msg, plat::WParam w, plat::LParam l = 0) {
    return WndProc(nullptr, msg, w, l);
}

class WindowProc : public ::testing::Test {
protected:
    void SetUp() override {
        org2n_InitProc();
        nsMKeys::nFlushProc();
        CharPressed = 0;
        WheelUpTimeMB1 = 3;
    }
};

TEST_F(WindowProc, KeysReachTheStateUnlessTheTextInputHoldsThem) {
    Send(plat::WM_KEYDOWN, 'A');
    EXPECT_EQ(nsMKeys::n['A'], 1);
    Send(plat::WM_KEYUP, 'A');
    EXPECT_EQ(nsMKeys::n['A'], 0);

    org2n[org2::UniIS_Input] = 2;  // typing
    Send(plat::WM_KEYDOWN, 'B');
    EXPECT_EQ(nsMKeys::n['B'], 0);
    EXPECT_EQ(CharPressed, 1);
    Send(plat::WM_KEYDOWN, plat::VK_RETURN);  // not after a release: nothing
    EXPECT_EQ(org2n[org2::UniIS_Input], 2);
    nsMKeys::n['B'] = 1;
    Send(plat::WM_KEYUP, 'B');  // key-ups always reach the state
    EXPECT_EQ(nsMKeys::n['B'], 0);
    EXPECT_EQ(CharPressed, 0);
    Send(plat::WM_KEYDOWN, plat::VK_RETURN);
    EXPECT_EQ(org2n[org2::UniIS_Input], 3);

    org2n[org2::UniIS_Input] = 1;  // starting: the first key clears the line
    Send(plat::WM_KEYDOWN, 'C');
    EXPECT_EQ(org2n[org2::UniIS_Input], 2);
    EXPECT_EQ(nsMKeys::n['C'], 0);
    org2n[org2::UniIS_Input] = 0;
}

TEST_F(WindowProc, MenuKeyCapture) {
    GlobKmd_KnoSmenFlag = 1;
    Send(plat::WM_KEYDOWN, plat::VK_RETURN);
    EXPECT_EQ(GlobKmd_KnoSmenFlag, 1);
    Send(plat::WM_KEYDOWN, 'Q');
    EXPECT_EQ(GlobKmd_KnoSmenFlag, 2);
    EXPECT_EQ(GlobKmd_KnoSmenKey, 'Q');
    EXPECT_EQ(nsMKeys::n['Q'], 0);

    // Esc is recorded at entry 27, also under scan codes or a running input.
    GlobKmd_KnoSmenFlag = 1;
    org2n[org2::ScanCodes] = 1;
    org2n[org2::UniIS_Input] = 2;
    Send(plat::WM_KEYDOWN, plat::VK_ESCAPE);
    EXPECT_EQ(nsMKeys::n[plat::VK_ESCAPE], 1);
    EXPECT_EQ(GlobKmd_KnoSmenFlag, 1);
    org2n[org2::ScanCodes] = 0;
    org2n[org2::UniIS_Input] = 0;

    // Past state 1 the capture takes nothing, Esc included.
    nsMKeys::nFlushProc();
    GlobKmd_KnoSmenFlag = 2;
    GlobKmd_KnoSmenKey = 'Q';
    Send(plat::WM_KEYDOWN, plat::VK_ESCAPE);
    Send(plat::WM_KEYDOWN, 'W');
    EXPECT_EQ(nsMKeys::n[plat::VK_ESCAPE], 0);
    EXPECT_EQ(nsMKeys::n['W'], 0);
    EXPECT_EQ(GlobKmd_KnoSmenKey, 'Q');
    GlobKmd_KnoSmenFlag = 0;
}

TEST_F(WindowProc, WheelNotchIsHeldThreeFrames) {
    Send(plat::WM_MOUSEWHEEL, plat::WParam(std::uint32_t(-120) << 16));
    EXPECT_EQ(nsMKeys::n[nsMKeys::n_WheelMinusMB1], 1);
    for (int frame = 1; frame <= 3; ++frame) {  // held in the three frames that follow
        ProcWheelUpMB(1);
        EXPECT_EQ(nsMKeys::n[nsMKeys::n_WheelMinusMB1], 1) << frame;
    }
    ProcWheelUpMB(1);  // released in the fourth
    EXPECT_EQ(nsMKeys::n[nsMKeys::n_WheelMinusMB1], 0);
    Send(plat::WM_MOUSEWHEEL, plat::WParam(120 << 16));
    EXPECT_EQ(nsMKeys::n[nsMKeys::n_WheelPlusMB1], 1);
}

TEST_F(WindowProc, ButtonsFocusAndClose) {
    Send(plat::WM_LBUTTONDOWN, 0);
    EXPECT_EQ(nsMKeys::n[nsMKeys::n_LMB1], 1);
    WPUM_OnWork = 2;  // a popup menu swallows presses, not releases
    Send(plat::WM_RBUTTONDOWN, 0);
    EXPECT_EQ(nsMKeys::n[nsMKeys::n_RMB1], 0);
    Send(plat::WM_LBUTTONUP, 0);
    EXPECT_EQ(nsMKeys::n[nsMKeys::n_LMB1], 0);
    WPUM_OnWork = 0;

    Ekran.Aktiv = 1;
    org2n[org2::WinExtraToolsOn] = 1;  // a dialog is up
    Send(plat::WM_KILLFOCUS, 0);
    EXPECT_EQ(org2n[org2::HideWnd], 0);
    org2n[org2::WinExtraToolsOn] = 0;
    Send(plat::WM_KILLFOCUS, 0);
    EXPECT_EQ(org2n[org2::HideWnd], 1);
    Ekran.Aktiv = 0;
    Send(plat::WM_ACTIVATE, plat::WA_ACTIVE);
    EXPECT_EQ(Ekran.Aktiv, 1);
}

TEST(Dialogs, ColourClampsAndCustomSlots) {
    plat::TestClearDialogAnswers();
    float r = 1.5f, g = -1, b = 0.5f;
    EXPECT_EQ(GetNewColor(r, g, b, 30), 0);  // cancelled; slot 30 has no custom colour
    EXPECT_FLOAT_EQ(r, 1);
    EXPECT_FLOAT_EQ(g, 0);
    plat::TestPushColorAnswer(1, 0x0000FF);
    EXPECT_EQ(GetNewColor(r, g, b, 0), 1);
    EXPECT_FLOAT_EQ(r, 1);
    EXPECT_FLOAT_EQ(g, 0);
    EXPECT_FLOAT_EQ(b, 0);
}

TEST(Dialogs, OpenFileTakesTheNameAndReturnsToTheDataFolder) {
    char cwd[4096];
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    char tmpl[] = "/tmp/zor_dlg_XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    org2n_InitProc();
    game_sys_dir0.Clear();
    std::snprintf(game_sys_dir0.s, sizeof game_sys_dir0.s, "%s", tmpl);
    std::snprintf(GlobalFileName00.s, sizeof GlobalFileName00.s, "old.txt");
    plat::TestClearDialogAnswers();
    const std::string level = std::filesystem::canonical(tmpl).string() + "/level.txt";
    std::ofstream(level) << "x";
    struct Case { const char* answer; int chosen; std::string name; } cases[] = {
        {level.c_str(), 1, level},
        {nullptr, 0, level},            // cancelled: the last name stays
        {"/x/level.txt", 0, level},     // no such file: the open form refuses it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "cancel");
        ASSERT_EQ(chdir("/"), 0);
        plat::TestPushFileAnswer(c.answer);
        nsMKeys::n['A'] = 1;
        EXPECT_EQ(OpenFileDlg(), c.chosen);
        EXPECT_EQ(GlobalFileName00.s, c.name);
        EXPECT_EQ(nsMKeys::n['A'], 0);
        EXPECT_EQ(org2n[org2::WinExtraToolsOn], 0);
        EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(tmpl));
    }
    ASSERT_EQ(chdir(cwd), 0);
    std::filesystem::remove_all(tmpl);
    game_sys_dir0.Clear();
}

TEST(Screen, RefusedRatesFallBackTo60) {
    org2n_InitProc();
    org2n[org2::MonitorFreq] = 0;
    EXPECT_EQ(ChangeScreenResolution2(99999, 99999, 32, 100), 0);  // no such size at any rate
    EXPECT_EQ(org2n[org2::MonitorFreq], 0);
    plat::DevMode desk{};
    ASSERT_TRUE(plat::EnumDisplaySettings(plat::ENUM_CURRENT_SETTINGS, &desk));
    for (int rate : {100, 50}) {  // 50 is no choice and counts as 100
        SCOPED_TRACE(rate);
        org2n[org2::MonitorFreq] = 0;
        EXPECT_EQ(ChangeScreenResolution2(640, 480, 32, rate), 1);
        const int got = org2n[org2::MonitorFreq];
        EXPECT_TRUE(got == 100 || got == 85 || got == 75 || got == 60) << got;
        if (desk.displayFrequency == 60) {
            EXPECT_EQ(got, 60);
        }
    }
    plat::ChangeDisplaySettings(nullptr, 0);
}

TEST(FramePacing, PeriodLimiterSleepsTheRest) {
    static unsigned now = 1000;
    static const ClockSource src{nullptr, nullptr, [] { return now; }};
    ClockSetSource(&src);
    AppSleep = FakeSleep;
    org2n_InitProc();
    org2n[org2::NormalizeFrame208] = 20;
    NormFrmRerSec();  // first call only stamps
    gSleeps.clear();
    now += 5;
    NormFrmRerSec();
    now += 25;
    NormFrmRerSec();
    EXPECT_EQ(gSleeps, std::vector<int>{15});
    org2n[org2::NormalizeFrame208] = 0;
    ClockSetSource(nullptr);
}

TEST(ScreenShot, NameCarriesTheCounterAndNeedsAUsersFolder) {
    char name[300];
    ScreenShotName(name, sizeof name, 3);
    const std::string s = name;
    EXPECT_EQ(s.rfind("kvo-ZOR104_", 0), 0u);
    EXPECT_EQ(s.substr(s.size() - 9), "_0003.bmp");
    org2n_InitProc();
    const int before = org2n[org2::NomScreen];
    EXPECT_EQ(Root_IPPI.SaveScreenShot(), 0);  // no users folder: nothing written
    EXPECT_EQ(org2n[org2::NomScreen], before);
}

}  // namespace
