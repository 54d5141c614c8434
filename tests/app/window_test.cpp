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
#include "foundation/log.h"
#include "foundation/switches.h"
#include "platform/platform.h"
#include "render/render.h"
#include "editors/editors.h"
#include "menu/menu.h"
#include "support/tmp_dir.h"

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

// A wheel message sets the entry of its delta's sign from the high word,
// unless a popup menu is open (the hold over the following frames is the
// key state's).
TEST_F(WindowProc, WheelMessagesSetTheirDirection) {
    const struct {
        int delta, popup;
        int plus, minus;
    } cases[] = {{-120, 0, 0, 1}, {120, 0, 1, 0}, {-240, 0, 0, 1}, {0, 0, 1, 0}, {-120, 2, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delta << " popup " << c.popup);
        nsMKeys::nFlushProc();
        WPUM_OnWork = c.popup;
        Send(plat::WM_MOUSEWHEEL, plat::WParam(std::uint32_t(c.delta) << 16) | 0x1234);
        EXPECT_EQ(nsMKeys::n[nsMKeys::n_WheelPlusMB1], c.plus);
        EXPECT_EQ(nsMKeys::n[nsMKeys::n_WheelMinusMB1], c.minus);
    }
    WPUM_OnWork = 0;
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

TEST(Screen, RefusedRatesAreRetriedAt85Then75Then60) {
    org2n_InitProc();
    org2n[org2::MonitorFreq] = 0;
    EXPECT_EQ(ChangeScreenResolution2(99999, 99999, 32, 100), 0);  // no such size at any rate
    EXPECT_EQ(org2n[org2::MonitorFreq], 0);
    // A display that refuses the rates listed: the switch tries the asked
    // rate, then 85, 75 and 60, and takes the first one accepted.
    struct Case {
        int asked;
        std::vector<int> refused, tried;
        int result, rate;
    } cases[] = {
        {100, {}, {100}, 1, 100},
        {100, {100}, {100, 85}, 1, 85},
        {100, {100, 85}, {100, 85, 75}, 1, 75},
        {100, {100, 85, 75}, {100, 85, 75, 60}, 1, 60},
        {100, {100, 85, 75, 60}, {100, 85, 75, 60}, 0, 0},
        {50, {100}, {100, 85}, 1, 85},  // 50 is no choice and counts as 100
        {120, {120, 85}, {120, 85, 75}, 1, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.refused) + " of " + std::to_string(c.asked));
        org2n[org2::MonitorFreq] = 0;
        plat::TestRefuseDisplayRates(c.refused.data(), int(c.refused.size()));
        EXPECT_EQ(ChangeScreenResolution2(640, 480, 32, c.asked), c.result);
        EXPECT_EQ(org2n[org2::MonitorFreq], c.rate);
        int tried[16];
        const int n = plat::TestAskedDisplayRates(tried, 16);
        EXPECT_EQ(std::vector<int>(tried, tried + (n < 16 ? n : 16)), c.tried);
    }
    plat::TestRefuseDisplayRates(nullptr, -1);
    plat::ChangeDisplaySettings(nullptr, 0);
}

// Every rate refused: the question comes only after all four tries, and a
// No ends the start before any window exists.
TEST(Screen, QuestionFollowsTheFourRefusedRates) {
    const t_Main_Ekran savedEkran = Ekran;
    org2n_InitProc();
    Ekran.FullScreen = 1;
    Ekran.W = 640;
    Ekran.H = 480;
    const int all[] = {100, 85, 75, 60};
    plat::TestRefuseDisplayRates(all, 4);
    plat::TestClearMessageBoxes();
    plat::TestPushMessageBoxAnswer(plat::IDNO);
    EXPECT_EQ(CreateGLWindow(), 0);
    int tried[16];
    const int n = plat::TestAskedDisplayRates(tried, 16);
    EXPECT_EQ(std::vector<int>(tried, tried + (n < 16 ? n : 16)), (std::vector<int>{100, 85, 75, 60}));
    EXPECT_EQ(plat::TestMessageBoxCount(), 2) << "the question, then the refusal";
    EXPECT_STREQ(plat::TestLastMessageBoxText(), MsgBase(8));
    EXPECT_EQ(hWnd, nullptr);
    plat::UnregisterClass("anPrimOpenGL");
    plat::TestRefuseDisplayRates(nullptr, -1);
    plat::TestClearMessageBoxes();
    Ekran = savedEkran;
}

// The probe window reads the window-system extensions: without the
// pixel-format extension the start takes the standard window; without the
// multisample extension only one sample is offered and none is asked for.
TEST(ProbeWindow, MissingExtensionsChooseTheWindowAndSamples) {
    const t_Main_Ekran savedEkran = Ekran;
    Ekran.Samples = 4;
    struct Case {
        const char* list;
        int standard;
    } cases[] = {
        {"WGL_ARB_extensions_string WGL_EXT_swap_control WGL_ARB_multisample", 1},
        {"WGL_ARB_extensions_string WGL_ARB_pixel_format WGL_EXT_swap_control", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        UseStandardWindow = 0;
        Glob_numSamplesAA = 4;
        std::memset(samplesSupported, 7, sizeof samplesSupported);
        plat::TestSetExtensionsStringWS(c.list);
        ASSERT_EQ(CreateStartWindow(), 1);
        EXPECT_EQ(UseStandardWindow, c.standard);
        if (!c.standard) {
            EXPECT_EQ(samplesSupported[0], 1);
            for (int n = 1; n <= 16; ++n) EXPECT_EQ(samplesSupported[n], 0) << n;
            EXPECT_EQ(Glob_numSamplesAA, 0);
        }
        // The driver's own flags again for the tests that follow.
        plat::TestSetExtensionsStringWS(nullptr);
        initExtensions(hDCStart);
        KillStartWindow();
    }
    UseStandardWindow = 0;
    Glob_numSamplesAA = 0;
    Ekran = savedEkran;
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
    TmpDir logs;
    LogSetFolder(logs.File("").c_str());
    EXPECT_EQ(Root_IPPI.SaveScreenShot(), 0);  // no users folder: nothing written, the log says why
    LogSetFolder("");
    EXPECT_EQ(org2n[org2::NomScreen], before);
    EXPECT_NE(logs.Read("log.txt").find("screenshot not written: there is no users folder"), std::string::npos)
        << logs.Read("log.txt");
}

}  // namespace
