/*
 * Runs the program as a table of modes: each frame calls the current mode's procedure, swaps the
 * buffers, then tries a requested move to another mode. SetMain and SetSmena fill the table, First
 * picks the starting mode, and each call of _RunGeneral then drives one frame. A request made
 * during a frame waits in NomChangeTo until the frame's end. NomTek also selects the row of the
 * per-mode key tables that the small key functions read and write.
 */
#include "app/modes.h"

#include "app/ikmd.h"
#include "app/keybind.h"
#include "app/keys.h"
#include "app/mainloop.h"
#include "app/textinput.h"
#include "editors/editors.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "render/render.h"
#include "scene/scene.h"
#include "sound/sound.h"
#include "world/world.h"

t_Root_IPPI Root_IPPI;

namespace {
void RealSleep(int ms) { plat::Sleep(ms); }
bool InTable(int n) { return n >= 0 && n <= GlobKlasShem_ippi_Mas_Last; }
}  // namespace

void (*AppSleep)(int ms) = RealSleep;

int t_ippi_2::TryDoCoreProc() {
    // A mode without a procedure yields -1, so it counts as a failed step just like a result of 0
    // or less.
    const int r = CoreProc ? CoreProc() : -1;
    return r > 0 ? 1 : 0;
}

void t_Root_IPPI::SetMain(int mode, t_ippiProc proc) {
    if (InTable(mode)) Mas[mode].CoreProc = proc;
}

void t_Root_IPPI::SetSmena(int from, int to, t_ippiProc proc) {
    if (InTable(from) && InTable(to) && proc) Mas[from].Smena[to].Proc = proc;
}

int t_Root_IPPI::First(int mode) {
    if (mode < 1 || mode > GlobKlasShem_ippi_Mas_Last) return 0;
    NomTek = mode;
    org2n[org2::AktivIPPI] = mode;
    Tek = &Mas[mode];
    ProcFPS(FPS0);
    FPS0.FpsLast = 10;
    FPS0.FrameMilli = 1;
    return 1;
}

int t_Root_IPPI::ippi_TekNom_ChangeTo_Perehod() const {
    return InTable(NomChangeTo) && InTable(NomTek) ? 1 : 0;
}

void t_Root_IPPI::_1_FixSysErrors() {
    gMilli_SwapEvent = 0;
    gMilli = static_cast<unsigned>(sysTime());
    // A reading below the previous one means the clock wrapped or was set back, so the frame is
    // flagged and given a length of 1.
    if (gMilli_Old > gMilli) {
        gMilli_SwapEvent = 1;
        gFrameTime = 1;
    }
    gMilli_Old = gMilli;
    if (KmdCase_2_PredYchNom < 0 || KmdCase_2_PredYchNom > 7500) KmdCase_2_PredYchNom = 0;
    // Caps a long stall: a frame time of 400 counts as 150. The cap comes before the copy, so
    // gFrameTime and GFrameTime agree.
    if (gFrameTime > 150) gFrameTime = 150;
    GFrameTime = gFrameTime;
}

void t_Root_IPPI::_2_ExtraReLoad() {
    ProcWheelUpMB(1);
    menu::TimeCountProc();
}

void t_Root_IPPI::_3_PreUpdate() {
    if (WPUM_OnWork > 0) --WPUM_OnWork;
    zn::ToZero(MenuAlterStatusBar, gFrameTime);
    ZSrcMainKot_StartKadrProc();
    WarFlyZK._ResetCount();
    RenderSys2::Sbros_NowIn();
    masPointersFgrTeneKrugi_NowKlv = 0;
}

void t_Root_IPPI::_5_SwapBuf() {
    if (ik_EscF12[11].TryKmd(1)) org2n[org2::NeedScreen] = 1;
    if (org2n[org2::NeedScreen] == 1) {
        SaveScreenShot();
        org2n[org2::NeedScreen] = 0;
        return;
    }
    if (org2n[org2::FPS_TormozMilli] > 0) AppSleep(org2n[org2::FPS_TormozMilli]);
    // Pads short frames towards 10 ms: a frame time of 4 sleeps 6 more. A value of 1, which a
    // clock step back also gives, adds no sleep.
    if (gFrameTime > 1 && gFrameTime <= 9) AppSleep(10 - gFrameTime);
    Sys_Video_FinDraw();
    ProcFPS(FPS0);
    Sys_SwapBuf_DC();
}

int t_Root_IPPI::_6_TryChange() {
    // With the manual switch on, the table entry can request a mode; with it off, the entry merely
    // mirrors NomTek.
    if (org2n[org2::ManualAktivIPPI] != 0) {
        if (org2n[org2::AktivIPPI] != NomTek) NomChangeTo = org2n[org2::AktivIPPI];
    } else {
        org2n[org2::AktivIPPI] = NomTek;
    }
    if (!InTable(NomChangeTo) || !InTable(NomTek)) return 1;
    nsMKeys::nFlushProc();
    Glob_HeroSpeBombFlag = 0;
    Glob_ArujTekWait = 1200;
    const t_ippiProc proc = Mas[NomTek].Smena[NomChangeTo].Proc;
    // A missing or refusing transition leaves NomChangeTo set, so the request is tried again after
    // the next frame unless another replaces it.
    if (!proc || proc() == 0) return 0;
    NomTek = NomChangeTo;
    Tek = &Mas[NomTek];
    org2n[org2::AktivIPPI] = NomTek;
    NomChangeTo = -1;
    return 1;
}

int t_Root_IPPI::_RunGeneral() {
    if (!Tek) return 0;
    _1_FixSysErrors();
    _2_ExtraReLoad();
    _3_PreUpdate();
    // A failed step ends the frame here, with no buffer swap and no mode change.
    if (Tek->TryDoCoreProc() != 1) return 0;
    _5_SwapBuf();
    _6_TryChange();
    return 1;
}

// Key tables of the current mode.
int TekIPPI_KeyIsShift(int key) {
    return nsMKeys::Shifts[Root_IPPI.NomTek][key] != 0;
}
void TekIPPI_KeyLikeShift(int key) { nsMKeys::Shifts[Root_IPPI.NomTek][key] = 1; }
void TekIPPI_KeyShiftEv(int key, int value) {
    nsMKeys::ShiftsOUp[Root_IPPI.NomTek][key] = static_cast<short>(value);
}
int TekIPPI_KeyShiftEvBlok(int key) {
    return nsMKeys::ShiftsOUp[Root_IPPI.NomTek][key] != 0;
}
void TekIPPI_KeyIsShiftErrLog(int key) {
    // One flag per mode and key, so a call repeated every frame writes a single log entry.
    short& logged = nsMKeys::ShiftsLog[Root_IPPI.NomTek][key];
    if (logged) return;
    logged = 1;
    LogInfo("\n\n%s.. \n IPPI: %d  \n Error: \xca\xed\xee\xef\xea\xe0 %d \xef\xeb\xee\xf5\xee "
            "\xe8\xf1\xef\xee\xeb\xfc\xe7\xf3\xe5\xf2\xf1\xff \xea\xe0\xea \xf8\xe8\xf4\xf2 \xe8 "
            "\xef\xe5\xf0\xf1\xee\xed\xe0",
            MixDateCh(0, 0, 1), Root_IPPI.NomTek, key);
}
void TekIPPI_KmdRepRangErrLog(int pos, int way, int rank) {
    short& logged = nsMKeys::KmdRepRangLog[Root_IPPI.NomTek][pos];
    if (logged) return;
    logged = 1;
    LogInfo("\n\n%s.. \n IPPI: %d  \n Error: \xca\xee\xec\xe0\xed\xe4\xe0 %d ... Way %d ... "
            "\xef\xee\xe2\xf2\xee\xf0 WayRang %d",
            MixDateCh(0, 0, 1), Root_IPPI.NomTek, pos, way, rank);
}

int ippi_An_1Pre() { return 1; }
int ippi_An_2Beg() { return 1; }
int ippi_An_3Main() { return 1; }
int ippi_An_4End() { return 1; }
