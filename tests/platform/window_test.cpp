// Windows, the message queue and the translation of input events, headless.
#include <gtest/gtest.h>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>
#include "platform/platform.h"
#include "foundation/log.h"

using namespace plat;

namespace {

// One recorded call of TestProc. The window handle is not kept, so messages of two windows of the
// same class look alike in the record.
struct Seen {
    unsigned msg;
    WParam wp;
    LParam lp;
};

// Filled by TestProc for dispatched messages and also for those a call sends straight to the
// procedure, so a test may find entries here before it drains the queue. SetUp empties it as its
// last step.
std::vector<Seen> g_seen;
int g_postQuitOnClose = 1;

// Records first and acts afterwards, so a message raised while another is being handled stands
// behind its cause in g_seen. WM_CLOSE is answered here and never reaches DefWindowProc, which is
// why the window outlives a close request.
LResult TestProc(Wnd w, unsigned msg, WParam wp, LParam lp) {
    g_seen.push_back({msg, wp, lp});
    if (msg == WM_CLOSE && g_postQuitOnClose) {
        PostQuitMessage(0);
        return 0;
    }
    // The default handling is what turns SC_CLOSE into WM_CLOSE; without this line the close test
    // would see the system command and no quit.
    if (msg == WM_SYSCOMMAND) return DefWindowProc(w, msg, wp, lp);
    return 0;
}

class WindowTest : public ::testing::Test {
protected:
    // Leaves each test with a shown, active window, an empty queue, no held keys and an empty
    // record. A failed ASSERT ends SetUp early and skips the test body, but TearDown still runs,
    // then possibly with wnd null.
    void SetUp() override {
        ASSERT_TRUE(PlatformInit()) << "no display (run under xvfb-run)";
        SetHeadless(1);
        WndClass wc = {"zorWindowTest", CS_OWNDC, TestProc, 0};
        RegisterClass(wc);
        wnd = CreateWindowEx(WS_EX_APPWINDOW, "zorWindowTest", "test", WS_POPUP, 0, 0, 320, 240);
        ASSERT_NE(wnd, nullptr);
        ShowWindow(wnd, SW_SHOW);
        SetForegroundWindow(wnd);
        // Creating, showing and activating the window can leave messages waiting. They are
        // dispatched before the record is cleared, or they would count in the tests' exact message
        // totals.
        Drain();
        TestResetInput();
        g_seen.clear();
    }
    void TearDown() override {
        // A test may have destroyed the window itself. The window has to go before its class,
        // because UnregisterClass refuses while a window of the class lives.
        if (IsWindow(wnd)) DestroyWindow(wnd);
        UnregisterClass("zorWindowTest");
        TestResetInput();
    }
    // Dispatches every waiting message; answers 1 when WM_QUIT came.
    int Drain() {
        Msg m;
        int quit = 0;
        while (PeekMessage(&m, PM_REMOVE)) {
            // WM_QUIT belongs to no window, so it is noted and not dispatched. The loop goes on,
            // and messages queued behind the quit are still delivered.
            if (m.message == WM_QUIT) { quit = 1; continue; }
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
        return quit;
    }
    // Keeps the recorded order across up to three message numbers, so callers can check which came
    // first as well as how many there were. The default 0xFFFFFFFF equals no message used here and
    // leaves a slot without effect.
    std::vector<Seen> Only(unsigned a, unsigned b = 0xFFFFFFFF, unsigned c = 0xFFFFFFFF) {
        std::vector<Seen> out;
        for (const Seen& s : g_seen)
            if (s.msg == a || s.msg == b || s.msg == c) out.push_back(s);
        return out;
    }
    Wnd wnd = nullptr;
};

}  // namespace

TEST_F(WindowTest, KeyDownUpCarryVirtualKeyAndScanCode) {
    TestInjectKey(wnd, 'A', 1);
    // The injected key changes the asynchronous state at once, while its message still waits in
    // the queue for Drain.
    EXPECT_EQ(GetAsyncKeyState('A'), 0x8000);
    TestInjectKey(wnd, 'A', 0);
    EXPECT_EQ(GetAsyncKeyState('A'), 0);
    Drain();
    auto keys = Only(WM_KEYDOWN, WM_KEYUP);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].msg, WM_KEYDOWN);
    EXPECT_EQ(keys[0].wp, WParam('A'));
    // Bits 16 to 23 of lParam carry the scan code; the A key has 30 (0x1E), so a value with
    // 0x1E0000 in it gives 30 here.
    EXPECT_EQ((keys[0].lp >> 16) & 0xFF, 30);
    EXPECT_EQ(keys[1].msg, WM_KEYUP);
    EXPECT_EQ(keys[1].wp, WParam('A'));
    // Bit 30 tells that the key was down before this message, which holds for a key-up.
    EXPECT_NE(keys[1].lp & (LParam(1) << 30), 0);
}

TEST_F(WindowTest, KeysOfTheTableReachTheProcedure) {
    // usb usage -> virtual key of the message
    struct Case { int usb; WParam vk; } cases[] = {
        {41, 27}, {40, 13}, {44, 32}, {82, 38}, {81, 40}, {80, 37}, {79, 39}, {96, 104},
        {87, 107}, {86, 109}, {53, 192}, {45, 189}, {46, 187}, {58, 112}, {69, 123},
        {225, 16}, {229, 16}, {224, 17}, {43, 9}, {30, 49}, {39, 48},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty record, so exactly one down and one up must come from its
        // two injections. The table leaves out F10 and Alt, which arrive as system keys and would
        // not be found by this filter.
        g_seen.clear();
        TestInjectScancode(wnd, c.usb, 1);
        TestInjectScancode(wnd, c.usb, 0);
        Drain();
        auto keys = Only(WM_KEYDOWN, WM_KEYUP);
        ASSERT_EQ(keys.size(), 2u) << "usb " << c.usb;
        EXPECT_EQ(keys[0].wp, c.vk) << "usb " << c.usb;
        EXPECT_EQ(keys[1].wp, c.vk) << "usb " << c.usb;
    }
}

TEST_F(WindowTest, ModifiersAnswerAsyncForEitherSide) {
    TestInjectScancode(wnd, 229, 1);  // right shift
    // A held side key answers under its own code and under the common VK_SHIFT, while the other
    // side stays up. The messages, by contrast, carry the common code 16 for both usages 225 and
    // 229.
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0x8000);
    EXPECT_EQ(GetAsyncKeyState(VK_RSHIFT), 0x8000);
    EXPECT_EQ(GetAsyncKeyState(VK_LSHIFT), 0);
    TestInjectScancode(wnd, 229, 0);
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0);
    // Zero, negative and too large codes are answered as keys that are not pressed.
    EXPECT_EQ(GetAsyncKeyState(0), 0);
    EXPECT_EQ(GetAsyncKeyState(-5), 0);
    EXPECT_EQ(GetAsyncKeyState(999), 0);
}

TEST_F(WindowTest, AltAndF10AreSystemKeysAndKeysComeUpAsTheyWentDown) {
    TestInjectKey(wnd, 'W', 1);      // plain key down
    TestInjectKey(wnd, VK_MENU, 1);  // Alt
    TestInjectKey(wnd, 'W', 0);      // released while Alt is held
    TestInjectKey(wnd, VK_MENU, 0);
    TestInjectKey(wnd, VK_F10, 1);
    TestInjectKey(wnd, VK_F10, 0);
    Drain();
    auto keys = Only(WM_KEYDOWN, WM_KEYUP);
    // Only W counts as a plain key. Its release comes while Alt is held, yet keeps the plain kind
    // it went down with; a program that clears its key table on WM_KEYUP would otherwise see W
    // stuck.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].msg, WM_KEYDOWN);
    EXPECT_EQ(keys[1].msg, WM_KEYUP);  // not a system key-up: the key state clears
    EXPECT_EQ(keys[1].wp, WParam('W'));
    auto sys = Only(WM_SYSKEYDOWN, WM_SYSKEYUP);
    // The four are Alt down, Alt up, F10 down and F10 up, so index 2 is the press of F10 although
    // no Alt is held then.
    ASSERT_EQ(sys.size(), 4u);
    EXPECT_EQ(sys[0].wp, WParam(VK_MENU));
    EXPECT_EQ(sys[2].msg, WM_SYSKEYDOWN);
    EXPECT_EQ(sys[2].wp, WParam(VK_F10));
}

TEST_F(WindowTest, CharactersArriveAsWindows1251AfterTheirKey) {
    TestInjectKey(wnd, 'A', 1);
    // The input is UTF-8. The literal is split before the last '1' because a hex escape takes
    // every hex digit that follows, and "\xAD1" would be read as one escape.
    TestInjectText(wnd, "a\xD0\x96\xE4\xB8\xAD" "1");  // 'a', Cyrillic Zhe, a CJK sign, '1'
    TestInjectKey(wnd, 'A', 0);
    TestInjectKey(wnd, VK_RETURN, 1);
    TestInjectKey(wnd, VK_BACK, 1);
    TestInjectKey(wnd, VK_ESCAPE, 1);
    Drain();
    std::vector<Seen> order = Only(WM_KEYDOWN, WM_CHAR);
    // Four key-downs, three characters from the text and three control characters make ten. The
    // CJK sign has no place in Windows-1251 and yields no message, Zhe becomes the single byte
    // 0xC6, and the A key adds no character of its own beside the injected text.
    ASSERT_EQ(order.size(), 10u);
    EXPECT_EQ(order[0].msg, WM_KEYDOWN);
    const WParam chars[] = {'a', 0xC6, '1'};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(order[1 + i].msg, WM_CHAR);
        EXPECT_EQ(order[1 + i].wp, chars[i]);
    }
    // Enter, Backspace and Escape give their character right after the key.
    const WParam ctl[] = {13, 8, 27};
    // Key and character alternate from index 4: Enter at 4 and 5, Backspace at 6 and 7, Escape at
    // 8 and 9.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(order[4 + 2 * i].msg, WM_KEYDOWN);
        EXPECT_EQ(order[5 + 2 * i].msg, WM_CHAR);
        EXPECT_EQ(order[5 + 2 * i].wp, ctl[i]);
    }
}

TEST_F(WindowTest, WheelButtonsAndContextMenu) {
    // The wheel takes signed notches, 120 units each, so -2 must arrive as -240 in one message.
    // For buttons, 1 is left, 2 is middle and 3 is right.
    TestInjectWheel(wnd, 1);
    TestInjectWheel(wnd, -2);
    TestInjectMouseButton(wnd, 1, 1, 10, 20);
    EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON), 0x8000);
    TestInjectMouseButton(wnd, 1, 0, 10, 20);
    TestInjectMouseButton(wnd, 3, 1, 5, 6);
    TestInjectMouseButton(wnd, 3, 0, 5, 6);
    TestInjectMouseButton(wnd, 2, 1, 5, 6);
    TestInjectMouseButton(wnd, 2, 0, 5, 6);
    Drain();
    auto wheel = Only(WM_MOUSEWHEEL);
    ASSERT_EQ(wheel.size(), 2u);
    EXPECT_EQ(HiWordSigned(wheel[0].wp), 120);
    EXPECT_EQ(HiWordSigned(wheel[1].wp), -240);
    auto buttons = Only(WM_LBUTTONDOWN, WM_LBUTTONUP, WM_CONTEXTMENU);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0].msg, WM_LBUTTONDOWN);
    // lParam packs the client position, x in the low word and y in the high word.
    EXPECT_EQ(LoWord(std::uintptr_t(buttons[0].lp)), 10u);
    EXPECT_EQ(HiWord(std::uintptr_t(buttons[0].lp)), 20u);
    EXPECT_EQ(buttons[1].msg, WM_LBUTTONUP);
    EXPECT_EQ(buttons[2].msg, WM_CONTEXTMENU);  // after the right button's release
    EXPECT_EQ(Only(WM_RBUTTONDOWN).size(), 1u);
    EXPECT_EQ(Only(WM_RBUTTONUP).size(), 1u);
    EXPECT_EQ(Only(WM_MBUTTONDOWN).size(), 1u);
    EXPECT_EQ(Only(WM_MBUTTONUP).size(), 1u);
    EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON), 0);

    // The three forms of the context-menu message, each sent once, after the release.
    struct Step { int vk; int button; int down; };
    // In a step, a button other than 0 means a mouse step and vk is ignored; with button 0 the
    // step is a key. The field sent is the expected number of context-menu messages, and lp is
    // compared only when one is expected.
    struct Case { const char* name; std::vector<Step> steps; size_t sent; LParam lp; };
    Rect r;
    ASSERT_TRUE(GetWindowRect(wnd, &r));
    // Button messages carry client coordinates, but the context-menu message carries screen ones.
    // The popup has no frame, so its corner plus the click position (5, 6) gives the expected
    // point.
    const LParam screen = MakeLParam(r.left + 5, r.top + 6);
    const Case cases[] = {
        {"right release", {{0, 3, 1}, {0, 3, 0}}, 1, screen},
        {"Menu key", {{VK_APPS, 0, 1}, {VK_APPS, 0, 0}}, 1, LParam(-1)},
        {"Shift+F10", {{VK_SHIFT, 0, 1}, {VK_F10, 0, 1}, {VK_F10, 0, 0}, {VK_SHIFT, 0, 0}}, 1, LParam(-1)},
        {"right press alone", {{0, 3, 1}}, 0, 0},
        {"F10 alone", {{VK_F10, 0, 1}, {VK_F10, 0, 0}}, 0, 0},
        {"right release with Ctrl", {{VK_CONTROL, 0, 1}, {0, 3, 1}, {0, 3, 0}, {VK_CONTROL, 0, 0}}, 1, screen},
    };
    for (const Case& c : cases) {
        // "right press alone" ends with the button still held; the reset keeps that from leaking
        // into the next case.
        TestResetInput();
        g_seen.clear();
        size_t lastRelease = 0;
        for (const Step& s : c.steps) {
            if (s.button) TestInjectMouseButton(wnd, s.button, s.down, 5, 6);
            else TestInjectKey(wnd, s.vk, s.down);
            Drain();
            // Remembers how long the record was once the latest release had been drained. With
            // right down, right up and context menu as the only entries, the menu stands at index
            // 2 and this becomes 3, so the check below holds.
            if (!s.down) lastRelease = g_seen.size();
        }
        auto menus = Only(WM_CONTEXTMENU);
        ASSERT_EQ(menus.size(), c.sent) << c.name;
        if (!c.sent) continue;
        // Keyboard forms have no mouse position and carry -1 instead.
        EXPECT_EQ(menus[0].lp, c.lp) << c.name;
        // The search needs no end test, because exactly one such message was asserted above.
        size_t at = 0;
        while (g_seen[at].msg != WM_CONTEXTMENU) ++at;
        EXPECT_GT(at, 0u) << c.name;
        EXPECT_TRUE(g_seen[at - 1].msg == WM_KEYUP || g_seen[at - 1].msg == WM_SYSKEYUP ||
                    g_seen[at - 1].msg == WM_RBUTTONUP) << c.name << ": not after a release";
        EXPECT_LE(at, lastRelease) << c.name;
    }
    TestResetInput();
    g_seen.clear();
    TestInjectKey(wnd, VK_F10, 1);
    TestInjectKey(wnd, VK_F10, 0);
    Drain();
    EXPECT_EQ(Only(WM_SYSKEYDOWN).size(), 1u);  // F10 stays a system key
    EXPECT_EQ(Only(WM_SYSKEYUP).size(), 1u);
}

TEST_F(WindowTest, CursorFollowsMovesAndPlacement) {
    Rect r;
    ASSERT_TRUE(GetWindowRect(wnd, &r));
    TestInjectMouseMove(wnd, 30, 40);
    // Injected moves are in client coordinates while GetCursorPos answers in screen coordinates,
    // hence the window corner in the expected values.
    Point p;
    ASSERT_TRUE(GetCursorPos(&p));
    EXPECT_EQ(p.x, r.left + 30);
    EXPECT_EQ(p.y, r.top + 40);
    SetCursorPos(300, 200);
    ASSERT_TRUE(GetCursorPos(&p));
    EXPECT_EQ(p.x, 300);
    EXPECT_EQ(p.y, 200);
    Drain();
    auto moves = Only(WM_MOUSEMOVE);
    // Only the injected move gives a message; placing the cursor with SetCursorPos changes the
    // position without one.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].lp, MakeLParam(30, 40));
    // ShowCursor moves a counter and answers its new value, so hiding and showing again leaves it
    // where it started.
    const int c = ShowCursor(0);
    EXPECT_EQ(ShowCursor(1), c + 1);
}

TEST_F(WindowTest, FocusLossReleasesHeldKeysFirst) {
    TestInjectKey(wnd, 'D', 1);
    TestInjectFocus(wnd, 0);
    // The key state and the focus are already cleared when the injection returns; the messages
    // about it come with Drain.
    EXPECT_EQ(GetAsyncKeyState('D'), 0);
    EXPECT_EQ(GetFocus(), nullptr);
    Drain();
    auto seq = Only(WM_KEYUP, WM_ACTIVATE, WM_KILLFOCUS);
    // The held key's release must come ahead of the deactivation, so that a program which stops
    // handling keys when inactive has already let D go.
    ASSERT_EQ(seq.size(), 3u);
    EXPECT_EQ(seq[0].msg, WM_KEYUP);
    EXPECT_EQ(seq[0].wp, WParam('D'));
    EXPECT_EQ(seq[1].msg, WM_ACTIVATE);
    EXPECT_EQ(LoWord(seq[1].wp), WA_INACTIVE);
    EXPECT_EQ(seq[2].msg, WM_KILLFOCUS);
    g_seen.clear();
    TestInjectFocus(wnd, 1);
    Drain();
    auto back = Only(WM_ACTIVATE, WM_SETFOCUS);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(LoWord(back[0].wp), WA_ACTIVE);
    // The high word of WM_ACTIVATE is the minimised flag, the low word the kind of activation.
    EXPECT_EQ(HiWord(back[0].wp), 0u);
}

TEST_F(WindowTest, HeadlessMinimiseComesBackActive) {
    ASSERT_TRUE(ShowWindow(wnd, SW_MINIMIZE));
    // No Drain has run yet: WM_SIZE goes straight to the procedure from within ShowWindow.
    auto sent = Only(WM_SIZE);
    ASSERT_GE(sent.size(), 1u);
    EXPECT_EQ(sent[0].wp, WParam(SIZE_MINIMIZED));
    // Clearing here leaves only what the queue delivers, which must hold a single activation that
    // ends the minimised state.
    g_seen.clear();
    Drain();
    auto act = Only(WM_ACTIVATE);
    ASSERT_EQ(act.size(), 1u);
    EXPECT_EQ(LoWord(act[0].wp), WA_ACTIVE);
    EXPECT_EQ(HiWord(act[0].wp), 0u);  // not minimised: the loop may run frames again
    EXPECT_FALSE(IsIconic(wnd));
}

TEST_F(WindowTest, CloseRequestEndsInQuit) {
    TestInjectClose(wnd);
    // The path is SC_CLOSE through DefWindowProc to WM_CLOSE, where TestProc posts the quit that
    // Drain reports. Nothing in it destroys the window, as the last check shows.
    EXPECT_TRUE(Drain());
    auto seq = Only(WM_SYSCOMMAND, WM_CLOSE);
    ASSERT_EQ(seq.size(), 2u);
    EXPECT_EQ(seq[0].wp, WParam(SC_CLOSE));
    EXPECT_EQ(seq[1].msg, WM_CLOSE);
    EXPECT_TRUE(IsWindow(wnd));
}

TEST_F(WindowTest, PostedMessagesKeepOrderAndDieWithTheirWindow) {
    PostMessage(wnd, WM_USER + 1, 1, 2);
    PostMessage(wnd, WM_USER + 2, 3, 4);
    Msg m;
    // PM_NOREMOVE only looks, so the next call must return the same first message.
    ASSERT_TRUE(PeekMessage(&m, PM_NOREMOVE));
    EXPECT_EQ(m.message, WM_USER + 1);
    ASSERT_TRUE(PeekMessage(&m, PM_REMOVE));
    EXPECT_EQ(m.message, WM_USER + 1);
    EXPECT_EQ(m.wnd, wnd);
    DestroyWindow(wnd);
    EXPECT_FALSE(IsWindow(wnd));
    // The second posted message was still waiting when its window was destroyed, and it went with
    // it.
    EXPECT_FALSE(PeekMessage(&m, PM_REMOVE));
    // Dispatching a message for a window that is gone answers 0 and calls no procedure.
    EXPECT_EQ(DispatchMessage(&m), 0);
}

TEST_F(WindowTest, ClassesAreNamedOnce) {
    WndClass wc = {"zorWindowTest", 0, TestProc, 0};
    EXPECT_FALSE(RegisterClass(wc));                 // taken
    EXPECT_FALSE(UnregisterClass("zorWindowTest"));  // a window of it lives
    EXPECT_FALSE(UnregisterClass("noSuchClass"));
    EXPECT_EQ(CreateWindowEx(0, "noSuchClass", "x", WS_POPUP, 0, 0, 10, 10), nullptr);
    WndClass empty = {"", 0, TestProc, 0};
    EXPECT_FALSE(RegisterClass(empty));
}

TEST_F(WindowTest, FullScreenSwitchRefusesUnknownRatesAndSizes) {
    DevMode desk;
    ASSERT_TRUE(EnumDisplaySettings(ENUM_CURRENT_SETTINGS, &desk));
    EXPECT_GT(desk.displayFrequency, 0);
    // The flags name the fields that count. The depth of 32 has no flag, so this asks for width,
    // height and rate.
    DevMode m = {DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY, 800, 600, 32, 60};
    EXPECT_EQ(ChangeDisplaySettings(&m, CDS_TEST), DISP_CHANGE_SUCCESSFUL);
    // CDS_TEST only asks whether the mode would do and must not switch to it.
    EXPECT_FALSE(IsFullScreenMode());
    m.width = desk.width + 1;
    EXPECT_NE(ChangeDisplaySettings(&m, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
    m.width = 800;
    m.displayFrequency = 61;  // no display offers it here
    // The refusal can be expected only where the desktop itself does not run at 61 Hz.
    if (desk.displayFrequency != 61) {
        EXPECT_NE(ChangeDisplaySettings(&m, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
    }
    m.displayFrequency = 60;
    EXPECT_EQ(ChangeDisplaySettings(&m, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
    EXPECT_TRUE(IsFullScreenMode());
    // A null mode goes back to the desktop's own settings.
    EXPECT_EQ(ChangeDisplaySettings(nullptr, 0), DISP_CHANGE_SUCCESSFUL);
    EXPECT_FALSE(IsFullScreenMode());
}

TEST(MessageBoxTest, HeadlessAnswersWithoutBlockingAndLogs) {
    // mkdtemp writes the generated name over the X characters, so this must be a writable array
    // and not a pointer to a literal.
    char dir[] = "/tmp/zor_platform_mbXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    LogSetFolder(dir);
    LogResetCounters();
    SetHeadless(1);
    TestClearMessageBoxes();
    // With no scripted answer, a headless box gives the affirmative one for its type: Yes here, OK
    // for the two others. The bytes 0xC4 0xE0 are not valid UTF-8 and must reach the log
    // unchanged.
    EXPECT_EQ(MessageBox(nullptr, "Yes(\xC4\xE0): 800x600", "Size", MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(MessageBox(nullptr, "fail", "Error", MB_OK | MB_ICONWARNING), IDOK);
    // Scripted answers are used in the order they were pushed, one per box.
    TestPushMessageBoxAnswer(IDNO);
    TestPushMessageBoxAnswer(IDCANCEL);
    EXPECT_EQ(MessageBox(nullptr, "second", "Size", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBox(nullptr, "third", "Q", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(MessageBox(nullptr, "fourth", "Q", MB_OKCANCEL), IDOK);  // script used up
    EXPECT_EQ(TestMessageBoxCount(), 5);
    EXPECT_STREQ(TestLastMessageBoxText(), "fourth");
    EXPECT_STREQ(TestLastMessageBoxCaption(), "Q");
    EXPECT_EQ(TestLastMessageBoxType(), MB_OKCANCEL);
    // The folder is given up before the file is read and removed, so that later log lines do not
    // go to a deleted folder.
    LogSetFolder(nullptr);
    std::ifstream in(std::string(dir) + "/log.txt", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_NE(ss.str().find("Yes(\xC4\xE0): 800x600"), std::string::npos);
    std::remove((std::string(dir) + "/log.txt").c_str());
    rmdir(dir);
    TestClearMessageBoxes();
}

TEST(NamedMutexTest, SecondHolderSeesTheName) {
    // Starting at -1 makes a call that leaves the flag unset fail the check for 0.
    int exists = -1;
    const int a = CreateNamedMutex("zor_test_mutex", &exists);
    ASSERT_GT(a, 0);
    EXPECT_EQ(exists, 0);
    // The second creation succeeds with a handle of its own and only reports that the name is
    // taken. The name is free again once both handles are closed.
    const int b = CreateNamedMutex("zor_test_mutex", &exists);
    ASSERT_GT(b, 0);
    EXPECT_EQ(exists, 1);
    CloseNamedMutex(b);
    CloseNamedMutex(a);
    const int c = CreateNamedMutex("zor_test_mutex", &exists);
    EXPECT_EQ(exists, 0);
    CloseNamedMutex(c);
}

TEST_F(WindowTest, MinimiseThatNoWindowManagerCarriesOutComesBack) {
    SetHeadless(0);
    ASSERT_TRUE(ShowWindow(wnd, SW_MINIMIZE));
    int active = 0;
    // Waits at most 60 times 50 ms, about three seconds, and stops at the first activation whose
    // minimised flag is 0. The record is not cleared between rounds, so an activation from an
    // earlier round also counts.
    for (int i = 0; i < 60 && !active; ++i) {
        Sleep(50);
        Drain();
        for (const Seen& s : g_seen)
            if (s.msg == WM_ACTIVATE && LoWord(s.wp) != WA_INACTIVE && HiWord(s.wp) == 0) active = 1;
    }
    SetHeadless(1);
    EXPECT_TRUE(active) << "the loop would wait for an activation forever";
    EXPECT_FALSE(IsIconic(wnd));
}

TEST_F(WindowTest, FullScreenPopupOfTheDesktopSizeCoversTheDesktop) {
    DevMode desk;
    ASSERT_TRUE(EnumDisplaySettings(ENUM_CURRENT_SETTINGS, &desk));
    // Only width and height are flagged, so the zero depth and rate are not requests.
    DevMode m = {DM_PELSWIDTH | DM_PELSHEIGHT, desk.width, desk.height, 0, 0};
    ASSERT_EQ(ChangeDisplaySettings(&m, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
    Wnd fs = CreateWindowEx(WS_EX_APPWINDOW, "zorWindowTest", "fs", WS_POPUP | WS_VISIBLE, 0, 0, desk.width, desk.height);
    ASSERT_NE(fs, nullptr);
    Rect r;
    ASSERT_TRUE(GetClientRect(fs, &r));
    // A popup has no border or caption, so its client area must equal the full window size.
    EXPECT_EQ(r.right, desk.width);
    EXPECT_EQ(r.bottom, desk.height);
    EXPECT_EQ(ChangeDisplaySettings(nullptr, 0), DISP_CHANGE_SUCCESSFUL);
    DestroyWindow(fs);
}
