/*
 * Starts the game, runs its main loop and takes everything down again. WinMain calls
 * WinProg_PrepOK for settings, window and sound, then loads the resources and enters MessageLoop,
 * which empties the window's message queue before it runs each frame. ProcFPS measures the frame
 * time into the shared gFrameTime, and NormFrmRerSec can stretch frames to a fixed period. Both
 * failed and normal runs end in ShutDown, and a failed start gives exit status 1.
 */
#include "app/mainloop.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <string>

#include "app/config.h"
#include "app/ikmd.h"
#include "app/keys.h"
#include "app/modes.h"
#include "app/stacks.h"
#include "app/window.h"
#include "editors/editors.h"
#include "foundation/clock.h"
#include "foundation/files.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "app/resources.h"
#include "app/zormodes.h"
#include "render/render.h"
#include "sound/sound.h"
#include "world/world.h"

t_FPS FPS0;
int Main_Done = 0;
short PrintFPS_TBuf = 0;  // reserved in text group 0 by the resource loading

namespace {
// Clock value at the end of the last paced frame. Since 0 is a possible clock value, gNormStamped
// tells whether it has been taken.
unsigned gNormStamp = 0;
bool gNormStamped = false;

// False when the path does not fit the buffer or the folder cannot be read.
bool GetCwd(t_Str256& buf) {
    buf.Clear();
    return getcwd(buf.s, sizeof buf.s - 1) != nullptr;
}
}  // namespace

// The start folder is recorded first because the code below leaves it and must find its way back.
// Any false return ends the start.
bool Start1() {
    if (!GetCwd(game_start_dir0)) return false;
    for (auto& g : gr_TBuf) g = nullptr;
    for (auto& g : gr_IK) g = nullptr;
    for (auto& g : gr_Pix) g = nullptr;
    sysBuildNormTable();
    Rand2Seed(static_cast<unsigned>(sysTime()));
    MultiStekStart();
    org2n_InitProc();
    menu::ik_InitProc();
    Ekran.FullScreen = 0;
    Ekran.Aktiv = 1;
    // Entering the folder is the test for its existence and also yields its full path. A missing
    // folder is no error; UserDirE is then not set here, and SaveScreenShot checks it.
    if (chdir("users") == 0) {
        if (GetCwd(game_user_dir0)) org2n[org2::UserDirE] = 1;
    }
    if (chdir(game_start_dir0.s) != 0) return false;

    int ask = 0, w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    if (!ReadKonfig_Txt(ask, w1, h1, w2, h2)) {
        LogInfo("\n%s.. konfig.txt: missing or unreadable, or the game data folder cannot be entered\n",
                MixDateCh(0, 0, 1));
        return false;
    }
    // Must come before the size question below, whose title is a text from this base.
    if (!LoadMsgBase()) return false;

    if (ask == 0) {
        Ekran.W = static_cast<unsigned short>(w2);
        Ekran.H = static_cast<unsigned short>(h2);
        Ekran.Mode = 2;
        Ekran.FullScreen = 1;
        Ekran.Ramka = 0;
    } else {
        // Fallback size, kept when the chosen one is out of range: Yes with 5000x1000 fails the
        // width test, so the window becomes 800x600 and Mode is not set here.
        int w = 800, h = 600;
        auto fits = [](int x, int y) { return x >= 300 && x <= 4000 && y >= 200 && y <= 3000; };
        char text[256];
        std::snprintf(text, sizeof text,
                      "Yes(\xc4\xe0): %dx%d    No(\xcd\xe5\xf2): %dx%d (konfig.txt)", w1, h1, w2, h2);
        const int answer = plat::MessageBox(nullptr, text, MsgBase(2), plat::MB_YESNO);
        // Any answer other than Yes is taken as No.
        if (answer == plat::IDYES) {
            if (fits(w1, h1)) {
                w = w1; h = h1;
                Ekran.Mode = 1; Ekran.FullScreen = 0; Ekran.Ramka = 0;
            }
        } else if (fits(w2, h2)) {
            w = w2; h = h2;
            Ekran.Mode = 3; Ekran.FullScreen = 1; Ekran.Ramka = 0;
        }
        Ekran.W = static_cast<unsigned short>(w);
        Ekran.H = static_cast<unsigned short>(h);
    }
    EkranCheckZna(Ekran);
    if (Main_NotNormZMouse && !SetExtraWheelMB(1)) {
        LogInfo("\n%s..\n %s: %s", MixDateCh(0, 0, 1), MsgBase(23), MsgBase(4));
        plat::MessageBox(nullptr, MsgBase(3), MsgBase(4), plat::MB_OK);
    }
    nsMKeys::KScanCodeInitProc();
    nsMKeys::Clear_Shifts();
    cWinPopUpMenu::BaseStart();
    return true;
}

int WinProg_PrepOK() {
    TimerInit();
    if (!Start1()) return 0;
    if (!CreateStartWindow()) return 0;
    KillStartWindow();
    // The extended window is tried unless the standard one is asked for. If it fails, the standard
    // window is the second attempt, except when Glob_LoadingFail_KillWindow is set, which ends the
    // start.
    if (UseStandardWindow || ForceStandardWindow) {
        if (!CreateGLWindow()) return 0;
    } else if (!InitExtendedGLWindow(true)) {
        if (Glob_LoadingFail_KillWindow) return 0;
        if (!CreateGLWindow()) return 0;
    }
    StartOpenAL();
    return 1;
}

// Expects one call per drawn frame, since each call counts as a frame and measures the time since
// the previous call.
void ProcFPS(t_FPS& fps) {
    const int now = sysTime();
    // The time since the last call does not describe a normal frame here, so the marks restart and
    // the frame counts as 1 ms. Without this, gFrameTime would jump by the length of the
    // interruption.
    if (gMilli_SwapEvent || org2n[org2::NeedScreen] > 0) {
        fps.SecondMark = now;
        fps.LastMilli = now;
        fps.FrameMilli = 1;
        gFrameTime = 1;
        fps.FrameCount = 0;
        return;
    }
    // The count covers slightly more than a second: 61 frames in 1016 ms show as 61. The present
    // frame is counted after the reset, so it belongs to the next span, and the gFrameTime printed
    // is still that of the previous frame.
    if (now - fps.SecondMark > 1000) {
        fps.SecondMark = now;
        fps.FpsLast = fps.FrameCount;
        if (org2n[org2::DrawFPS]) TBufUpdate(0, PrintFPS_TBuf, "FPS %d  %d", fps.FrameCount, gFrameTime);
        HeroSlots_Prover();
        fps.FrameCount = 0;
    }
    fps.FrameMilli = now - fps.LastMilli;
    fps.LastMilli = now;
    ++fps.FrameCount;
    // Two calls within the same millisecond would give a frame time of 0. LastMilli was taken
    // before the sleep, so the slept time is part of the next frame's measurement.
    if (fps.FrameMilli <= 0) {
        AppSleep(1);
        fps.FrameMilli = 1;
    }
    gFrameTime = fps.FrameMilli;
}

// Pads the frame to the period: with 20 ms set and 12 ms passed it sleeps 8. A frame that took
// longer is not made up for; the next one is measured from now.
void NormFrmRerSec() {
    const int period = org2n[org2::NormalizeFrame208];
    if (period == 0) return;
    const unsigned now = ClockTimeGetTime();
    if (!gNormStamped) {
        gNormStamped = true;
        gNormStamp = now;
        return;
    }
    // Unsigned subtraction gives the right distance even when the clock wraps past its maximum
    // between two frames.
    int passed = static_cast<int>(now - gNormStamp);
    if (passed > period) {
        gNormStamp = now;
        return;
    }
    // After a clock that stepped back by 3, the sleep would be period + 3; the clamp limits it to
    // one period.
    if (passed < 0) passed = 0;
    AppSleep(period - passed);
    gNormStamp = ClockTimeGetTime();
}

void ScreenShotName(char* out, int size, int counter) {
    std::string name = "kvo-ZOR104_";
    name += SysDateString(1000, 1);
    name += "_";
    name += IntToS(sysTime());
    name += "_";
    name += IntToS(counter, 4);
    name += ".bmp";
    std::snprintf(out, size, "%s", name.c_str());
}

// Returns 1 only when a picture was written. Writing needs a change of the working folder, so
// every path that left it goes through the label below to return.
int t_Root_IPPI::SaveScreenShot() {
    t_Str256 back;
    bool left = false;
    bool written = false;
    // Why no picture was written; the writer logs its own failures.
    auto not_written = [](const char* why) {
        LogInfo("\n%s.. screenshot not written: %s\n", MixDateCh(0, 0, 1), why);
    };
    if (!org2n[org2::UserDirE]) {
        not_written("there is no users folder");
    } else if (!HDD_FreeSpace(game_user_dir0.s, 1)) {
        not_written("the disk of the users folder is (nearly) full");
    } else {
        // Raised before the attempt, so a failed screenshot uses up its number too.
        ++org2n[org2::NomScreen];
        char name[300];
        ScreenShotName(name, sizeof name, org2n[org2::NomScreen]);
        // The buffer is larger than this limit, so an overlong name is noticed here even if it was
        // cut to fit.
        if (std::strlen(name) > 255) {
            not_written("its file name is too long");
        } else if (!GetCwd(back)) {
            not_written("the current folder cannot be read");
        } else if (chdir(game_user_dir0.s) != 0) {
            not_written("the users folder cannot be entered");
        } else {
            left = true;
            if (chdir("screens1") != 0) {
                std::error_code ec;
                // The error-code form does not throw on failure; the chdir that follows decides
                // whether the folder is usable.
                std::filesystem::create_directory("screens1", ec);
                if (chdir("screens1") != 0) {
                    not_written("the folder users/screens1 cannot be made or entered");
                    goto done;
                }
            }
            written = OGL_SaveViewportToBMP(name) != 0;
            if (!written) not_written(name);
        }
    }
done:
    if (written) {
        Sys_SwapBuf_DC();
        AppSleep(80);
        ProcFPS(FPS0);
        if (chdir(back.s) != 0) LogInfo("\n screenshot: cannot return to %s\n", back.s);
        return 1;
    }
    // left is set only once the folder has been changed, so earlier failures do not use the empty
    // back path.
    if (left && chdir(back.s) != 0) LogInfo("\n screenshot: cannot return to %s\n", back.s);
    Sys_Video_FinDraw();
    ProcFPS(FPS0);
    Sys_SwapBuf_DC();
    return 0;
}

namespace {
// Releases what Start1 set up. WinMain also calls it after a failed start, possibly before all
// three parts were set up.
void ShutDown() {
    FreeMsgBase();
    MultiStekFinish();
    cWinPopUpMenu::BaseFinish();
}

// Test seam: ZOR_QUIT_AFTER_FRAMES=n closes the window after n frames, the
// way a user would.
int gQuitAfterFrames = 0;

// Test seam: ZOR_START_STAGE=n loads stage n on the first menu frame and
// starts it as the menu's prize choice does, so a run can play a stage
// without clicking through the menus. A stage that does not load leaves the
// menu as it was.
int gStartStage = 0;

void StartStageFromMenu() {
    if (gStartStage <= 0 || Root_IPPI.Get_NomTekIPPI() != ippi_Menu) return;
    const int level = gStartStage;
    // Cleared before loading, so a stage that fails is not tried again on every menu frame.
    gStartStage = 0;
    // As the level grid's choice: the level's records file is read (or made).
    ArenV[1].LevelNom = level;
    LvlGrid::FileRecTableMix_Read(level);
    if (!ArenaStart::_LoadEtapNom(level)) {
        LogInfo("\n start stage %d: the stage does not load\n", level);
        return;
    }
    Glob_BuksGameAfterMenu_AfterLoadEtap = 1;
    GameChangeStatus = 2;
    _Menu_Sbor::ToGameWithItem(1);
}
}  // namespace

// Takes one message per pass and goes round again, so a frame runs only when the queue is empty.
void MessageLoop() {
    if (const char* q = std::getenv("ZOR_QUIT_AFTER_FRAMES")) gQuitAfterFrames = std::atoi(q);
    if (const char* s = std::getenv("ZOR_START_STAGE")) gStartStage = std::atoi(s);
    while (!Main_Done) {
        plat::Msg msg;
        if (plat::PeekMessage(&msg, plat::PM_REMOVE)) {
            if (msg.message == plat::WM_QUIT) Main_Done = 1;
            else {
                plat::TranslateMessage(&msg);
                plat::DispatchMessage(&msg);
            }
            continue;
        }
        if (Ekran.Aktiv) {
            StartStageFromMenu();
            Root_IPPI._RunGeneral();
            // The counter stops at 0, so the close is sent once. Unset or non-numeric text gives
            // 0, which means no limit.
            if (gQuitAfterFrames > 0 && --gQuitAfterFrames == 0) plat::TestInjectClose(hWnd);
            if (org2n[org2::HideWnd]) {
                org2n[org2::HideWnd] = 0;
                // Frames stop from here until Aktiv is set again; messages are still handled.
                Ekran.Aktiv = 0;
                plat::ShowWindow(hWnd, plat::SW_MINIMIZE);
            }
            if (org2n[org2::NeedExit]) Main_Done = 1;
            // This sleep counts as part of the frame that NormFrmRerSec measures next, so it
            // shortens the padding instead of adding to it.
            if (org2n[org2::SleepEachFrame209] > 0) AppSleep(org2n[org2::SleepEachFrame209]);
            NormFrmRerSec();
        } else {
            // Spares the processor while inactive; a message arriving meanwhile can wait up to
            // half a second.
            AppSleep(500);
        }
    }
}

namespace {
// A start that stopped ends the process with status 1, after its own messages.
int StartFailed(const char* step) {
    // Runs after ShutDown has freed the message base, so the text is a literal and not a MsgBase
    // entry.
    LogInfo("\n%s.. %s failed: the start ends\n", MixDateCh(0, 0, 1), step);
    return 1;
}
}  // namespace

int WinMain() {
    if (!WinProg_PrepOK()) {
        // The window paths clean up after themselves; the menus were never loaded.
        if (NeedKillALData) KillALData();
        ShutDown();
        return StartFailed("WinProg_PrepOK");
    }
    // Name of the first step that failed, or null. The chain below stops there, and the teardown
    // is the same either way.
    const char* failed = nullptr;
    if (!LoadGeneralRes()) failed = "LoadGeneralRes";
    else if (!NowProj->init_Sbor()) failed = "init_Sbor";
    else if (!Root_IPPI.First(org2n[org2::AktivIPPI])) failed = "Root_IPPI.First";
    if (failed == nullptr) {
        cWinPopUpMenu::UpdateX();
        plat::ShowCursor(false);
        MessageLoop();
    }
    KillGLWindow();
    _Menu_Sbor::DestroyMenu0();
    if (NeedKillALData) KillALData();
    ShutDown();
    return failed != nullptr ? StartFailed(failed) : 0;
}

int PrivetUser() {
    const int r = Rand2(0, 2);
    // A draw of 1 asks with text 27, 2 with text 28, anything else with text 2. Only Yes changes
    // Mode; the result is 1 regardless.
    const int msg = r == 1 ? 27 : (r == 2 ? 28 : 2);
    if (plat::MessageBox(nullptr, MsgBase(msg), MsgBase(29), plat::MB_YESNO) == plat::IDYES) Ekran.Mode = 1;
    return 1;
}

// Nothing calls the second-instance test; a single instance is assumed.
int WinProgStartOverlap(const char*) { return 0; }
