// Windows, the message queue, input translation, display modes and cursor on SDL2.
#include "platform/window.h"
#include "platform/internal.h"
#include "platform/system.h"
#include "foundation/log.h"

#include <SDL.h>
#include <cstring>

namespace plat {
namespace {

// Turns SDL events into window messages and runs the windows that receive them. Pump polls SDL,
// the Translate functions update the shared key, button, cursor and focus state and post to one
// ring queue, PeekMessage hands the messages out and DispatchMessage calls the window's class
// procedure. Calls made by the program itself, such as ShowWindow or SetFocus, mostly send their
// messages straight to the procedure instead. A class must be registered before a window of it is
// created, and the test seams feed made-up SDL events into the same translation.
struct ClassRec {
    int used;
    char name[64];
    WndClass wc;
};

const int kMaxClasses = 16;
ClassRec g_classes[kMaxClasses];
// A window handle is a pointer into this array, which lets Live check a handle by address range
// before reading it.
WindowRec g_windows[kMaxWindows];

const int kQueueSize = 1024;
Msg g_queue[kQueueSize];
int g_qHead = 0, g_qCount = 0;
int g_queueOverflowLogged = 0;

int g_videoUp = 0;
// 0 means not started. The stored value gets bit 0 set so that a start at tick 0 still counts as
// started; NowMs masks the bit off again.
Uint32 g_startTicks = 0;
Wnd g_focus = nullptr;

// Key state: down count per virtual key (sided and generic), per USB usage
// the way its down message went (0 none, 1 key, 2 system key).
unsigned char g_usbDown[256];
unsigned char g_usbKind[256];
// Counts, not flags: with both Shift keys down VK_SHIFT stands at 2, so letting one go leaves it
// held.
int g_vkCount[256];
int g_buttons = 0;  // MK_LBUTTON | MK_RBUTTON | MK_MBUTTON
Point g_cursor = {0, 0};
int g_cursorCount = 0;

int g_fullScreen = 0;
int g_injecting = 0;  // 1 while a test seam feeds an event

int ClassIndex(const char* name) {
    if (!name || !name[0]) return -1;
    for (int i = 0; i < kMaxClasses; ++i)
        if (g_classes[i].used && std::strcmp(g_classes[i].name, name) == 0) return i;
    return -1;
}

// The range test comes before w->used, so a pointer from elsewhere is rejected without being read.
int Live(Wnd w) {
    return w && w >= g_windows && w < g_windows + kMaxWindows && w->used;
}

SDL_Window* Sdl(Wnd w) { return static_cast<SDL_Window*>(w->sdlWindow); }

// SDL events name windows by id. An id of a window that is already gone finds nothing, and the
// callers then drop the event or fall back to the focus window.
Wnd FromId(Uint32 id) {
    for (int i = 0; i < kMaxWindows; ++i)
        if (g_windows[i].used && g_windows[i].sdlWindow && SDL_GetWindowID(Sdl(&g_windows[i])) == id)
            return &g_windows[i];
    return nullptr;
}

Wnd FirstWindow() {
    for (int i = 0; i < kMaxWindows; ++i)
        if (g_windows[i].used && g_classes[g_windows[i].classIndex].wc.proc) return &g_windows[i];
    return nullptr;
}

// Adds at the tail of the ring. When 1024 messages wait, the new one is dropped and 0 returned;
// the log line is written once, not per message.
int Post(Wnd w, unsigned msg, WParam wp, LParam lp) {
    if (g_qCount >= kQueueSize) {
        if (!g_queueOverflowLogged) {
            g_queueOverflowLogged = 1;
            LogInfo("\n platform: message queue full, messages dropped\n");
        }
        return 0;
    }
    Msg& m = g_queue[(g_qHead + g_qCount) % kQueueSize];
    m.wnd = w;
    m.message = msg;
    m.wParam = wp;
    m.lParam = lp;
    m.time = NowMs();
    ++g_qCount;
    return 1;
}

// Mouse moves of one window are merged while they wait.
void PostMouseMove(Wnd w, WParam wp, LParam lp) {
    // Only the newest waiting message may be overwritten. In move, click, move the second move
    // gets its own entry, so the click keeps its place between the two positions.
    if (g_qCount > 0) {
        Msg& last = g_queue[(g_qHead + g_qCount - 1) % kQueueSize];
        if (last.message == WM_MOUSEMOVE && last.wnd == w) {
            last.wParam = wp;
            last.lParam = lp;
            return;
        }
    }
    Post(w, WM_MOUSEMOVE, wp, lp);
}

// With sync the procedure runs before this returns and may change any state here, so callers
// update their records first. Otherwise the message waits for PeekMessage.
void Deliver(int sync, Wnd w, unsigned msg, WParam wp, LParam lp) {
    if (sync) SendMessage(w, msg, wp, lp);
    else Post(w, msg, wp, lp);
}

unsigned KeyFlags() {
    unsigned f = unsigned(g_buttons);
    if (g_vkCount[VK_SHIFT] > 0) f |= MK_SHIFT;
    if (g_vkCount[VK_CONTROL] > 0) f |= MK_CONTROL;
    return f;
}

// The answer becomes bit 24 of the key message's lParam.
int IsExtendedUsb(int usb) {
    switch (usb) {
        case 70: case 73: case 74: case 75: case 76: case 77: case 78: case 79: case 80:
        case 81: case 82: case 83: case 84: case 88: case 101: case 227: case 228:
        case 230: case 231:
            return 1;
        default:
            return 0;
    }
}

// The generic and the sided code are counted separately, and once when they are the same. Counts
// are held at 0 from below, so a release without a press cannot make a later press look unpressed.
void CountVk(int usb, int delta) {
    const int vk = VkFromUsbScancode(usb), sided = SidedVkFromUsbScancode(usb);
    if (vk > 0) g_vkCount[vk] += delta;
    if (sided > 0 && sided != vk) g_vkCount[sided] += delta;
    if (g_vkCount[vk] < 0) g_vkCount[vk] = 0;
    if (g_vkCount[sided] < 0) g_vkCount[sided] = 0;
}

// Packs the Win32 key lParam: repeat count 1, scan code from bit 16, extended bit 24, Alt bit 29,
// previous state bit 30, release bit 31. A release with scan code 0x1E and no Alt gives
// 0xC01E0001. The cast through int32 keeps bit 31 as the sign when LParam is wider.
LParam KeyLParam(int usb, int up, int repeat) {
    const unsigned scan = MapVirtualKey(unsigned(SidedVkFromUsbScancode(usb)), MAPVK_VK_TO_VSC);
    unsigned v = 1u | (scan << 16);
    if (IsExtendedUsb(usb)) v |= 1u << 24;
    if (g_vkCount[VK_MENU] > 0) v |= 1u << 29;
    if (up || repeat) v |= 1u << 30;
    if (up) v |= 1u << 31;
    return LParam(std::intptr_t(std::int32_t(v)));
}

void KeyUpMsg(Wnd w, int usb, int sync) {
    const int vk = VkFromUsbScancode(usb);
    const int kind = g_usbKind[usb];
    // Built before the count drops, so the release of Alt itself still carries the Alt bit.
    const LParam lp = KeyLParam(usb, 1, 0);
    if (g_usbDown[usb]) CountVk(usb, -1);
    g_usbDown[usb] = 0;
    g_usbKind[usb] = 0;
    // The release follows the way its press went, even if Alt changed in between: press F, press
    // Alt, release F still ends in WM_KEYUP. Only a release with no recorded press is judged by
    // the present state.
    const int sys = kind ? kind == 2 : (vk == VK_MENU || vk == VK_F10 || g_vkCount[VK_MENU] > 0);
    // Without a window the tables are still updated; DestroyWindow uses this to clear keys
    // silently.
    if (w) Deliver(sync, w, sys ? WM_SYSKEYUP : WM_KEYUP, WParam(vk), lp);
}

// Every key held comes up before the focus goes.
void ReleaseAllKeys(Wnd w) {
    for (int u = 0; u < 256; ++u)
        if (g_usbDown[u]) KeyUpMsg(w, u, 0);
    // Held mouse buttons are forgotten without button-up messages, unlike the keys.
    g_buttons = 0;
}

void GainFocus(Wnd w, int sync);

// Does nothing unless w holds the focus, so repeated loss events cost nothing.
void LoseFocus(Wnd w, int sync) {
    if (!w || g_focus != w) return;
    ReleaseAllKeys(w);
    // Cleared before the messages go out, so a handler that asks GetFocus already sees null.
    g_focus = nullptr;
    // The high word of wParam tells the window whether it is minimized.
    Deliver(sync, w, WM_ACTIVATE, WParam(WA_INACTIVE | (w->minimized ? 0x10000u : 0u)), 0);
    Deliver(sync, w, WM_KILLFOCUS, 0, 0);
}

void GainFocus(Wnd w, int sync) {
    if (!Live(w) || g_focus == w) return;
    if (g_focus) LoseFocus(g_focus, sync);
    // Set before delivery: a handler that focuses the same window again stops at the guard above
    // instead of recursing.
    g_focus = w;
    Deliver(sync, w, WM_ACTIVATE, WParam(WA_ACTIVE | (w->minimized ? 0x10000u : 0u)), 0);
    Deliver(sync, w, WM_SETFOCUS, 0, 0);
}

// The window comes back from a minimise (real, refused or simulated).
void Restored(Wnd w) {
    w->minimized = 0;
    w->minimizeAsked = 0;
    Post(w, WM_SIZE, SIZE_RESTORED, MakeLParam(w->w, w->h));
    // Dropping the focus record first lets GainFocus pass its guard, so the window is told of its
    // activation even if it was still recorded as focused.
    if (g_focus == w) g_focus = nullptr;
    GainFocus(w, 0);
}

void Minimized(Wnd w, int sync) {
    // Must be set before LoseFocus, which reads it to fill the minimized part of WM_ACTIVATE.
    w->minimized = 1;
    w->minimizeAsked = 0;
    Deliver(sync, w, WM_SIZE, SIZE_MINIMIZED, 0);
    // A focused window gets its WM_ACTIVATE from LoseFocus; another one gets it here, without
    // WM_KILLFOCUS.
    if (g_focus == w) LoseFocus(w, sync);
    else Deliver(sync, w, WM_ACTIVATE, WParam(WA_INACTIVE | 0x10000u), 0);
}

void ClientToScreen(Wnd w, int cx, int cy, int* sx, int* sy) {
    int x = w ? w->x : 0, y = w ? w->y : 0;
    // SDL's present position replaces the stored one. A window at (100, 50) maps client point (10,
    // 5) to (110, 55).
    if (w && w->sdlWindow) SDL_GetWindowPosition(Sdl(w), &x, &y);
    *sx = x + cx;
    *sy = y + cy;
}

void TranslateKey(const SDL_KeyboardEvent& k, int down) {
    Wnd w = FromId(k.windowID);
    if (!w) w = g_focus;
    const int usb = int(k.keysym.scancode);
    // The key tables hold 256 entries, and SDL has scancodes above that range.
    if (usb <= 0 || usb > 255) return;
    const int vk = VkFromUsbScancode(usb);
    if (vk == 0) return;
    if (!down) {
        KeyUpMsg(w, usb, 0);
        // The keyboard forms of the context menu: the Menu key, Shift+F10.
        if (w && (vk == VK_APPS || (vk == VK_F10 && g_vkCount[VK_SHIFT] > 0)))
            Post(w, WM_CONTEXTMENU, WParam(0), LParam(-1));
        return;
    }
    const int altHeld = g_vkCount[VK_MENU] > 0;
    // A press of a key already recorded as down counts as a repeat even when SDL does not mark it.
    const int repeat = k.repeat || g_usbDown[usb];
    // Repeats must not count again: one release takes off one, and a higher count would leave the
    // key held.
    if (!g_usbDown[usb]) CountVk(usb, +1);
    g_usbDown[usb] = 1;
    const int sys = vk == VK_MENU || vk == VK_F10 || altHeld;
    // Kept from the first press for KeyUpMsg, so a repeat sent after Alt went down does not change
    // how the release goes out.
    if (!g_usbKind[usb]) g_usbKind[usb] = (unsigned char)(sys ? 2 : 1);
    // Leaves only now, so that the key state is right even when no window takes the message.
    if (!w) return;
    const LParam lp = KeyLParam(usb, 0, repeat);
    Post(w, sys ? WM_SYSKEYDOWN : WM_KEYDOWN, WParam(vk), lp);
    if (!sys) {
        // SDL sends no text event for these control keys, so their characters are made here.
        // Printable ones arrive through TranslateText.
        int ch = 0;
        if (vk == VK_RETURN) ch = 13;
        else if (vk == VK_ESCAPE) ch = 27;
        else if (vk == VK_BACK) ch = 8;
        else if (vk == VK_TAB) ch = 9;
        if (ch) Post(w, WM_CHAR, WParam(ch), lp);
    }
}

void TranslateText(const SDL_TextInputEvent& t) {
    Wnd w = FromId(t.windowID);
    if (!w) w = g_focus;
    if (!w) return;
    char buf[64];
    const int n = Utf8ToCp1251(t.text, buf, int(sizeof(buf)));
    const unsigned msg = g_vkCount[VK_MENU] > 0 ? WM_SYSCHAR : WM_CHAR;
    // One message per character. The unsigned cast keeps codes above 127 positive: byte 0xC0 goes
    // out as 192, not as a negative number.
    for (int i = 0; i < n; ++i) Post(w, msg, WParam((unsigned char)buf[i]), 1);
}

void TranslateButton(const SDL_MouseButtonEvent& b, int down) {
    Wnd w = FromId(b.windowID);
    // Unlike keys and wheel, a button event without a known window is dropped, since its point has
    // meaning only inside that window.
    if (!w) return;
    unsigned bit, msgDown, msgUp;
    switch (b.button) {
        case SDL_BUTTON_LEFT: bit = MK_LBUTTON; msgDown = WM_LBUTTONDOWN; msgUp = WM_LBUTTONUP; break;
        case SDL_BUTTON_RIGHT: bit = MK_RBUTTON; msgDown = WM_RBUTTONDOWN; msgUp = WM_RBUTTONUP; break;
        case SDL_BUTTON_MIDDLE: bit = MK_MBUTTON; msgDown = WM_MBUTTONDOWN; msgUp = WM_MBUTTONUP; break;
        default: return;
    }
    // Changed before KeyFlags is read: a button-down message includes its own bit, a button-up
    // message does not.
    if (down) g_buttons |= int(bit);
    else g_buttons &= ~int(bit);
    ClientToScreen(w, b.x, b.y, &g_cursor.x, &g_cursor.y);
    Post(w, down ? msgDown : msgUp, KeyFlags(), MakeLParam(b.x, b.y));
    // The context menu message carries screen coordinates, the button message before it client
    // ones.
    if (!down && bit == MK_RBUTTON) Post(w, WM_CONTEXTMENU, WParam(0), MakeLParam(g_cursor.x, g_cursor.y));
}

void TranslateWheel(const SDL_MouseWheelEvent& e) {
    Wnd w = FromId(e.windowID);
    if (!w) w = g_focus;
    if (!w) return;
    int y = e.y;
    if (e.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
    if (y == 0) return;
    long delta = long(y) * WHEEL_DELTA;
    // The delta travels as a signed 16-bit value in the high word, so it is clamped: 300 notches
    // would be 36000 and become 32767. One notch down is -120, sent as 0xFF88 above the key flags.
    if (delta > 32767) delta = 32767;
    if (delta < -32768) delta = -32768;
    const WParam wp = WParam(KeyFlags() | ((unsigned(delta) & 0xFFFF) << 16));
    // The point is the last known cursor position, on the screen, not one taken from the wheel
    // event.
    Post(w, WM_MOUSEWHEEL, wp, MakeLParam(g_cursor.x, g_cursor.y));
}

void TranslateWindowEvent(const SDL_WindowEvent& e) {
    Wnd w = FromId(e.windowID);
    if (!w) return;
    // Headless, the focus is the program's own: other windows on the display do not take it.
    const int ownFocus = IsHeadless() && !g_injecting;
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: if (!ownFocus) GainFocus(w, 0); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: if (!ownFocus) LoseFocus(w, 0); break;
        // Goes in as a system command so the window procedure can refuse it. DefWindowProc turns
        // it into WM_CLOSE, and that into DestroyWindow.
        case SDL_WINDOWEVENT_CLOSE: Post(w, WM_SYSCOMMAND, SC_CLOSE, 0); break;
        case SDL_WINDOWEVENT_MINIMIZED: if (!w->minimized) Minimized(w, 0); break;
        // SDL also reports a restore when a maximized window returns to normal; without the test
        // that would send a false activation.
        case SDL_WINDOWEVENT_RESTORED: if (w->minimized) Restored(w); break;
        case SDL_WINDOWEVENT_MAXIMIZED: Post(w, WM_SIZE, SIZE_MAXIMIZED, MakeLParam(w->w, w->h)); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Stored before posting, because Restored, the maximize message and RecreateWithFormat
            // read the size from the record.
            w->w = e.data1;
            w->h = e.data2;
            Post(w, WM_SIZE, SIZE_RESTORED, MakeLParam(w->w, w->h));
            break;
        case SDL_WINDOWEVENT_MOVED: w->x = e.data1; w->y = e.data2; break;
        default: break;
    }
}

void Translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN: TranslateKey(e.key, 1); break;
        case SDL_KEYUP: TranslateKey(e.key, 0); break;
        case SDL_TEXTINPUT: TranslateText(e.text); break;
        case SDL_MOUSEBUTTONDOWN: TranslateButton(e.button, 1); break;
        case SDL_MOUSEBUTTONUP: TranslateButton(e.button, 0); break;
        case SDL_MOUSEWHEEL: TranslateWheel(e.wheel); break;
        case SDL_MOUSEMOTION: {
            Wnd w = FromId(e.motion.windowID);
            if (!w) break;
            ClientToScreen(w, e.motion.x, e.motion.y, &g_cursor.x, &g_cursor.y);
            PostMouseMove(w, KeyFlags(), MakeLParam(e.motion.x, e.motion.y));
            break;
        }
        case SDL_WINDOWEVENT: TranslateWindowEvent(e.window); break;
        case SDL_QUIT: {
            // The quit request becomes WM_CLOSE for the focused window, else for the first with a
            // procedure, which can still refuse it. With neither, WM_QUIT goes into the queue.
            Wnd w = g_focus ? g_focus : FirstWindow();
            if (w) Post(w, WM_CLOSE, 0, 0);
            else PostQuitMessage(0);
            break;
        }
        default: break;
    }
}

void Pump() {
    if (!g_videoUp) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e);
    // A minimise that nothing carried out (no window manager) comes back.
    const unsigned now = NowMs();
    for (int i = 0; i < kMaxWindows; ++i) {
        WindowRec& w = g_windows[i];
        if (!w.used || !w.minimizeAsked || w.minimized) continue;
        // SDL has carried the request out; its own event reports it.
        if (SDL_GetWindowFlags(Sdl(&w)) & SDL_WINDOW_MINIMIZED) continue;
        if (now - w.minimizeAsked > 1000) Restored(&w);
    }
}

}  // namespace

// Waits for one event, then drains whatever else came with it. 0 means the time ran out, or that
// video is not up, in which case it returns without waiting.
int WaitForEvents(unsigned ms) {
    if (!g_videoUp) return 0;
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, int(ms))) return 0;
    Translate(e);
    Pump();
    return 1;
}

namespace {

Uint32 SdlFlags(unsigned style) {
    Uint32 f = SDL_WINDOW_OPENGL;
    f |= (style & WS_VISIBLE) ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    // WS_CAPTION is made of several bits, so the whole mask is compared; a style with just one of
    // them stays borderless.
    if ((style & WS_CAPTION) != WS_CAPTION) f |= SDL_WINDOW_BORDERLESS;
    if (style & WS_THICKFRAME) f |= SDL_WINDOW_RESIZABLE;
    return f;
}

// Visibility comes from the argument, not from the record's style, so a window that was shown or
// hidden since creation can be rebuilt as it is now. Sizes of 0 or less become 1. Null when SDL
// fails.
SDL_Window* MakeSdlWindow(const WindowRec& w, int visible) {
    char title[400];
    Cp1251ToUtf8(w.title, title, int(sizeof(title)));
    unsigned style = w.style;
    if (visible) style |= WS_VISIBLE;
    else style &= ~WS_VISIBLE;
    Uint32 flags = SdlFlags(style);
    // A popup at (0, 0) of the desktop's size in a full-screen mode takes the whole desktop.
    SDL_DisplayMode desk;
    // On a 1920x1080 desktop a popup of that size at (0, 0) goes full screen; an 800x600 one stays
    // an ordinary window even in full-screen mode.
    if (g_fullScreen && (style & WS_POPUP) && w.x == 0 && w.y == 0 && SDL_GetDesktopDisplayMode(0, &desk) == 0 &&
        desk.w == w.w && desk.h == w.h)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return SDL_CreateWindow(title, w.x, w.y, w.w > 0 ? w.w : 1, w.h > 0 ? w.h : 1, flags);
}

// Goes straight to Translate and not through SDL's queue, so the resulting messages are already
// waiting when this returns. The flag lets injected focus events through in headless mode.
void InjectEvent(SDL_Event& e) {
    if (!g_startTicks) g_startTicks = SDL_GetTicks() | 1;
    g_injecting = 1;
    Translate(e);
    g_injecting = 0;
}

// 0 matches no SDL window: injected keys, text and wheel then go to the focused window, mouse and
// window events nowhere.
Uint32 IdOf(Wnd w) { return (Live(w) && w->sdlWindow) ? SDL_GetWindowID(Sdl(w)) : 0; }

// A zeroed event of the given type.
SDL_Event BlankEvent(Uint32 type) {
    SDL_Event e;
    std::memset(&e, 0, sizeof(e));
    e.type = type;
    return e;
}

// A window event (focus, close) for w.
void InjectWindowEvent(Wnd w, int event) {
    SDL_Event e = BlankEvent(SDL_WINDOWEVENT);
    e.window.windowID = IdOf(w);
    e.window.event = Uint8(event);
    InjectEvent(e);
}

}  // namespace

// --- shared with the other platform sources ---------------------------------

int EnsureVideo() {
    if (g_videoUp) return 1;
    // The hints are set before video starts. Closing the last window sends no quit event, a
    // full-screen window stays up when it loses focus, and the click that focuses a window is
    // delivered as well.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogInfo("\n platform: video start failed: %s\n", SDL_GetError());
        return 0;
    }
    g_videoUp = 1;
    if (!g_startTicks) g_startTicks = SDL_GetTicks() | 1;
    // Without text input on, no SDL_TEXTINPUT arrives and TranslateText has nothing to turn into
    // WM_CHAR.
    SDL_StartTextInput();
    return 1;
}

// Milliseconds since the first use of the clock. The value wraps after about 49.7 days, so times
// are compared by unsigned subtraction.
unsigned NowMs() {
    if (!g_startTicks) g_startTicks = SDL_GetTicks() | 1;
    return unsigned(SDL_GetTicks() - (g_startTicks & ~1u));
}

// SDL reads these when a window or context is created, so this must run before MakeSdlWindow. They
// stay in force until set again.
void ApplyGlAttributes(const PixelFormatAttribs& a) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, a.doubleBuffer ? 1 : 0);
    // Multisampling needs both a sample buffer and a sample count; with either at 0 it is off.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, a.sampleBuffers > 0 && a.samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, a.sampleBuffers > 0 ? a.samples : 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
}

// Swaps the SDL window under an unchanged record, so the handle, class and queued messages stay
// valid. The caller must not keep the old SDL window pointer, which is destroyed here.
int RecreateWithFormat(Wnd w, const PixelFormatAttribs& a) {
    if (!Live(w)) return 0;
    ApplyGlAttributes(a);
    const int visible = (SDL_GetWindowFlags(Sdl(w)) & SDL_WINDOW_SHOWN) != 0;
    // Made before the old one goes, so a failure leaves the window as it was.
    SDL_Window* fresh = MakeSdlWindow(*w, visible);
    if (!fresh) {
        LogInfo("\n platform: window with the pixel format failed: %s\n", SDL_GetError());
        return 0;
    }
    SDL_DestroyWindow(Sdl(w));
    w->sdlWindow = fresh;
    // The device context holds its own copy of the pointer and must follow.
    w->dc.sdlWindow = fresh;
    return 1;
}

// --- interface ---------------------------------------------------------------

int PlatformInit() { return EnsureVideo(); }

void PlatformShutdown() {
    // GL objects go first, while the windows they belong to still exist.
    DestroyAllGl();
    for (int i = 0; i < kMaxWindows; ++i)
        if (g_windows[i].used) DestroyWindow(&g_windows[i]);
    // Emptied after the windows are destroyed, since their WM_DESTROY handlers may have posted
    // more.
    g_qHead = g_qCount = 0;
    if (g_videoUp) {
        SDL_StopTextInput();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        g_videoUp = 0;
    }
}

int RegisterClass(const WndClass& wc) {
    // The name must fit the 64-byte field with its terminator, so 63 characters at most; this also
    // makes the strcpy below fit.
    if (!wc.name || !wc.name[0] || std::strlen(wc.name) >= sizeof(g_classes[0].name)) return 0;
    if (ClassIndex(wc.name) >= 0) return 0;
    for (int i = 0; i < kMaxClasses; ++i) {
        if (g_classes[i].used) continue;
        g_classes[i].used = 1;
        std::strcpy(g_classes[i].name, wc.name);
        g_classes[i].wc = wc;
        // Points at the record's own copy, so the caller's string need not outlive the call.
        g_classes[i].wc.name = g_classes[i].name;
        return 1;
    }
    return 0;
}

int UnregisterClass(const char* name) {
    const int c = ClassIndex(name);
    if (c < 0) return 0;
    // A window finds its procedure through the class index, so a class in use cannot go; a reused
    // slot would hand the window another class's procedure.
    for (int i = 0; i < kMaxWindows; ++i)
        if (g_windows[i].used && g_windows[i].classIndex == c) return 0;
    g_classes[c].used = 0;
    g_classes[c].name[0] = 0;
    return 1;
}

Wnd CreateWindowEx(unsigned exStyle, const char* className, const char* title, unsigned style,
                   int x, int y, int w, int h) {
    const int c = ClassIndex(className);
    if (c < 0 || !EnsureVideo()) return nullptr;
    WindowRec* rec = nullptr;
    for (int i = 0; i < kMaxWindows; ++i)
        if (!g_windows[i].used) { rec = &g_windows[i]; break; }
    if (!rec) return nullptr;
    // Clears what the slot's last window left. The slot stays unused until SDL succeeds, so a
    // failure needs no clean-up.
    std::memset(rec, 0, sizeof(*rec));
    rec->classIndex = c;
    rec->style = style;
    rec->exStyle = exStyle;
    rec->x = x;
    rec->y = y;
    rec->w = w;
    rec->h = h;
    // One byte less than the field; the clearing above left the terminator in place.
    std::strncpy(rec->title, title ? title : "", sizeof(rec->title) - 1);
    PixelFormatAttribs def = {8, 8, 8, 0, 16, 0, 1, 1, 1, 0, 0, 0};
    // Attributes set for an earlier window would otherwise carry over to this one.
    ApplyGlAttributes(def);
    SDL_Window* s = MakeSdlWindow(*rec, (style & WS_VISIBLE) != 0);
    if (!s) {
        LogInfo("\n platform: window creation failed: %s\n", SDL_GetError());
        return nullptr;
    }
    // Must come before WM_CREATE, because SendMessage ignores a window that is not live. The
    // answer of WM_CREATE is not looked at.
    rec->used = 1;
    rec->sdlWindow = s;
    rec->dc.owner = rec;
    rec->dc.sdlWindow = s;
    SendMessage(rec, WM_CREATE, 0, 0);
    // Sent and not posted: a visible window has had its activation and focus messages by the time
    // the handle is returned.
    if (style & WS_VISIBLE) GainFocus(rec, 1);
    return rec;
}

int DestroyWindow(Wnd w) {
    if (!Live(w)) return 0;
    // Sent while the record and the SDL window still exist, so the handler can use both.
    SendMessage(w, WM_DESTROY, 0, 0);
    if (g_focus == w) {
        // Null because the window is going: the key tables are cleared and no key-up messages are
        // posted.
        ReleaseAllKeys(nullptr);
        g_focus = nullptr;
    }
    ForgetDc(&w->dc);
    for (int i = 0; i < g_qCount; ++i) {
        Msg& m = g_queue[(g_qHead + i) % kQueueSize];
        // Waiting messages are blanked in place, which keeps the ring and the order of the others;
        // PeekMessage skips the blanks.
        if (m.wnd == w) { m.wnd = nullptr; m.message = WM_NULL; }
    }
    if (w->sdlWindow) SDL_DestroyWindow(Sdl(w));
    // Also clears used, which frees the slot and makes Live refuse the handle.
    std::memset(w, 0, sizeof(*w));
    return 1;
}

int IsWindow(Wnd w) { return Live(w); }

// The rectangle stays as it is: sizes here are client sizes, without a frame, in CreateWindowEx as
// in GetWindowRect.
int AdjustWindowRectEx(Rect* rect, unsigned, unsigned) { return rect ? 1 : 0; }

// Answers 1 for a live window, whatever its visibility was before.
int ShowWindow(Wnd w, int cmd) {
    if (!Live(w)) return 0;
    switch (cmd) {
        case SW_HIDE:
            SDL_HideWindow(Sdl(w));
            LoseFocus(w, 1);
            return 1;
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
            if (w->minimized) return 1;
            if (IsHeadless()) {
                // No window manager to bring it back: minimise and restore at once.
                Minimized(w, 1);
                Restored(w);
                return 1;
            }
            SDL_MinimizeWindow(Sdl(w));
            w->minimizeAsked = NowMs() | 1;
            return 1;
        case SW_RESTORE:
            SDL_RestoreWindow(Sdl(w));
            // Headless, the restore is recorded here; otherwise it follows from SDL's event. The
            // GainFocus below then finds the focus already set and sends nothing twice.
            if (w->minimized && IsHeadless()) Restored(w);
            SDL_ShowWindow(Sdl(w));
            GainFocus(w, 1);
            return 1;
        default:
            SDL_ShowWindow(Sdl(w));
            GainFocus(w, 1);
            return 1;
    }
}

int SetForegroundWindow(Wnd w) {
    if (!Live(w)) return 0;
    SDL_RaiseWindow(Sdl(w));
    GainFocus(w, 1);
    return 1;
}

// Answers the window that had the focus before. Null takes the focus away from all windows; a dead
// handle answers null and leaves the focus alone.
Wnd SetFocus(Wnd w) {
    Wnd before = g_focus;
    if (!w) {
        if (g_focus) LoseFocus(g_focus, 1);
        return before;
    }
    if (!Live(w)) return nullptr;
    GainFocus(w, 1);
    return before;
}

Wnd GetFocus() { return g_focus; }

int IsIconic(Wnd w) { return Live(w) ? w->minimized : 0; }

int GetWindowRect(Wnd w, Rect* r) {
    if (!Live(w) || !r) return 0;
    // The stored values are the fallback; SDL overwrites them with where the window is now.
    int x = w->x, y = w->y, cw = w->w, ch = w->h;
    SDL_GetWindowPosition(Sdl(w), &x, &y);
    SDL_GetWindowSize(Sdl(w), &cw, &ch);
    r->left = x;
    r->top = y;
    r->right = x + cw;
    r->bottom = y + ch;
    return 1;
}

int GetClientRect(Wnd w, Rect* r) {
    if (!Live(w) || !r) return 0;
    int cw = w->w, ch = w->h;
    SDL_GetWindowSize(Sdl(w), &cw, &ch);
    r->left = r->top = 0;
    r->right = cw;
    r->bottom = ch;
    return 1;
}

LResult DefWindowProc(Wnd w, unsigned msg, WParam wp, LParam lp) {
    if (!Live(w)) return 0;
    switch (msg) {
        case WM_CLOSE:
            DestroyWindow(w);
            return 0;
        case WM_SYSCOMMAND:
            // The low four bits of a system command are not part of the command, so they are
            // masked off.
            switch (wp & 0xFFF0) {
                // Sent through the procedure again and not destroyed here, so the program can
                // answer WM_CLOSE its own way.
                case SC_CLOSE: SendMessage(w, WM_CLOSE, 0, 0); break;
                case SC_MINIMIZE: ShowWindow(w, SW_MINIMIZE); break;
                case SC_RESTORE: ShowWindow(w, SW_RESTORE); break;
                default: break;
            }
            return 0;
        case WM_SYSKEYDOWN:
            // VK_F1 + 3 is F4 and bit 29 of lParam says Alt is held: Alt+F4 takes the same path as
            // the close button.
            if (wp == WParam(VK_F1 + 3) && (lp & (1 << 29))) SendMessage(w, WM_SYSCOMMAND, SC_CLOSE, 0);
            return 0;
        default:
            return 0;
    }
}

// Calls the procedure directly, ahead of everything queued. A class without a procedure gets the
// default handling, a dead window answers 0.
LResult SendMessage(Wnd w, unsigned msg, WParam wp, LParam lp) {
    if (!Live(w)) return 0;
    WndProcFn proc = g_classes[w->classIndex].wc.proc;
    return proc ? proc(w, msg, wp, lp) : DefWindowProc(w, msg, wp, lp);
}

// A null window is allowed and queues a message for no window; a dead handle is refused.
int PostMessage(Wnd w, unsigned msg, WParam wp, LParam lp) {
    if (w && !Live(w)) return 0;
    return Post(w, msg, wp, lp);
}

// Takes its turn in the queue, so messages posted earlier are read first.
void PostQuitMessage(int exitCode) { Post(nullptr, WM_QUIT, WParam(exitCode), 0); }

// Waiting messages go first; SDL is polled only when the queue has run empty, then the queue is
// tried once more. It never blocks. WM_QUIT answers 1 like any other message, so loops must test
// for it themselves.
int PeekMessage(Msg* out, unsigned removeFlag) {
    for (int pass = 0; pass < 2; ++pass) {
        while (g_qCount > 0) {
            const Msg& m = g_queue[g_qHead];
            if (m.message == WM_NULL && !m.wnd) {  // message of a destroyed window
                g_qHead = (g_qHead + 1) % kQueueSize;
                --g_qCount;
                continue;
            }
            if (out) *out = m;
            if (removeFlag & PM_REMOVE) {
                g_qHead = (g_qHead + 1) % kQueueSize;
                --g_qCount;
            }
            return 1;
        }
        if (pass == 0) Pump();
    }
    return 0;
}

// Only reports whether m is a key press. The characters were already queued by TranslateKey and
// TranslateText, so calling this adds none.
int TranslateMessage(const Msg* m) {
    return m && (m->message == WM_KEYDOWN || m->message == WM_SYSKEYDOWN) ? 1 : 0;
}

LResult DispatchMessage(const Msg* m) {
    if (!m || !Live(m->wnd)) return 0;
    return SendMessage(m->wnd, m->message, m->wParam, m->lParam);
}

// --- display modes -----------------------------------------------------------

namespace {
// Test seam of the display rates: -1 off, else the count of refused rates.
int g_refusedRateKlv = -1;
int g_refusedRates[8];
int g_askedRates[16];
int g_askedRateKlv = 0;

// 1 / 0 under the test seam, -1 when the display decides.
int SeamTakesRate(int rate) {
    // 0 refused rates still means the seam is on, and then every rate is taken.
    if (g_refusedRateKlv < 0) return -1;
    // Remembers the first 16 rates asked; later ones are still answered but not recorded.
    if (g_askedRateKlv < 16) g_askedRates[g_askedRateKlv++] = rate;
    for (int i = 0; i < g_refusedRateKlv; ++i)
        if (g_refusedRates[i] == rate) return 0;
    return 1;
}
}  // namespace

void TestRefuseDisplayRates(const int* rates, int n) {
    // The table holds eight rates. A negative n turns the seam off, and a null list with a
    // positive n counts as empty.
    if (n > 8) n = 8;
    if (!rates && n > 0) n = 0;
    g_refusedRateKlv = n < 0 ? -1 : n;
    for (int i = 0; i < n; ++i) g_refusedRates[i] = rates[i];
    g_askedRateKlv = 0;
}

int TestAskedDisplayRates(int* out, int max) {
    // Copies at most max rates but answers how many were recorded; a null out just asks for the
    // number.
    for (int i = 0; i < g_askedRateKlv && i < max && out; ++i) out[i] = g_askedRates[i];
    return g_askedRateKlv;
}

// Checks the mode and records full screen or not; the display itself is not switched. The flag
// takes effect when a window is next made, so this call belongs before CreateWindowEx.
int ChangeDisplaySettings(const DevMode* mode, unsigned flags) {
    if (!mode) {
        g_fullScreen = 0;
        // A null mode goes back to the desktop: full-screen windows that already exist become
        // ordinary ones.
        for (int i = 0; i < kMaxWindows; ++i)
            if (g_windows[i].used && (SDL_GetWindowFlags(Sdl(&g_windows[i])) & SDL_WINDOW_FULLSCREEN_DESKTOP))
                SDL_SetWindowFullscreen(Sdl(&g_windows[i]), 0);
        return DISP_CHANGE_SUCCESSFUL;
    }
    if (!EnsureVideo()) return DISP_CHANGE_FAILED;
    SDL_DisplayMode desk;
    if (SDL_GetDesktopDisplayMode(0, &desk) != 0) return DISP_CHANGE_FAILED;
    const int w = (mode->fields & DM_PELSWIDTH) ? mode->width : desk.w;
    const int h = (mode->fields & DM_PELSHEIGHT) ? mode->height : desk.h;
    // Fields not marked in the mode take the desktop's size. Anything larger than the desktop is
    // refused, as it could not be shown without a real mode switch.
    if (w <= 0 || h <= 0 || w > desk.w || h > desk.h) return DISP_CHANGE_BADMODE;
    if (mode->fields & DM_BITSPERPEL) {
        const int b = mode->bitsPerPel;
        if (b != 16 && b != 24 && b != 32) return DISP_CHANGE_BADMODE;
    }
    if (mode->fields & DM_DISPLAYFREQUENCY) {
        const int rate = mode->displayFrequency;
        const int seam = SeamTakesRate(rate);
        // 60 and the desktop's own rate pass at once; another rate must appear in SDL's mode list.
        // On a 75 Hz desktop, 60 and 75 pass and 85 needs a listed mode. The test seam replaces
        // all of this.
        int ok = seam >= 0 ? seam : rate == 60 || (desk.refresh_rate > 0 && rate == desk.refresh_rate);
        const int n = seam >= 0 ? 0 : SDL_GetNumDisplayModes(0);
        for (int i = 0; i < n && !ok; ++i) {
            SDL_DisplayMode m;
            if (SDL_GetDisplayMode(0, i, &m) == 0 && m.refresh_rate == rate) ok = 1;
        }
        if (!ok) return DISP_CHANGE_BADMODE;
    }
    // A test call leaves before the full-screen flag is touched.
    if (flags & CDS_TEST) return DISP_CHANGE_SUCCESSFUL;
    g_fullScreen = (flags & CDS_FULLSCREEN) ? 1 : 0;
    return DISP_CHANGE_SUCCESSFUL;
}

int EnumDisplaySettings(int modeNum, DevMode* mode) {
    if (!mode || !EnsureVideo()) return 0;
    SDL_DisplayMode m;
    // Callers count modeNum up from 0 until the answer is 0, which comes when SDL has no mode of
    // that number. The current settings are the desktop's.
    const int r = modeNum == ENUM_CURRENT_SETTINGS ? SDL_GetDesktopDisplayMode(0, &m)
                                                   : SDL_GetDisplayMode(0, modeNum, &m);
    if (r != 0) return 0;
    mode->fields = DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL | DM_DISPLAYFREQUENCY;
    mode->width = m.w;
    mode->height = m.h;
    const int bpp = SDL_BITSPERPIXEL(m.format);
    // A format with 24 colour bits stored in four bytes is reported as 32; a packed three-byte
    // format stays 24.
    mode->bitsPerPel = (bpp == 24 && SDL_BYTESPERPIXEL(m.format) == 4) ? 32 : bpp;
    mode->displayFrequency = m.refresh_rate > 0 ? m.refresh_rate : 60;
    return 1;
}

int IsFullScreenMode() { return g_fullScreen; }

// --- keyboard and mouse ------------------------------------------------------

int GetAsyncKeyState(int vk) {
    // Keeps the index inside the key table. The answer shows the state after the last translated
    // event, so it does not move on until messages are pumped.
    if (vk <= 0 || vk > 255) return 0;
    int down = 0;
    switch (vk) {
        case VK_LBUTTON: down = (g_buttons & MK_LBUTTON) != 0; break;
        case VK_RBUTTON: down = (g_buttons & MK_RBUTTON) != 0; break;
        case VK_MBUTTON: down = (g_buttons & MK_MBUTTON) != 0; break;
        default: down = g_vkCount[vk] > 0; break;
    }
    return down ? 0x8000 : 0;
}

int GetCursorPos(Point* p) {
    if (!p) return 0;
    // The place the window's own motion and button events left: SDL's global
    // mouse state is not kept up to date by every back end (X11 without raw
    // input refreshes it only on a button).
    *p = g_cursor;
    return 1;
}

int SetCursorPos(int x, int y) {
    // Recorded at once, so GetCursorPos agrees without waiting for a motion event. Headless, the
    // real pointer stays where it is.
    g_cursor.x = x;
    g_cursor.y = y;
    if (g_videoUp && !IsHeadless()) SDL_WarpMouseGlobal(x, y);
    return 1;
}

int ShowCursor(int show) {
    // A counter as in Win32: the cursor shows at 0 and above. Two hides bring it to -2 and need
    // two shows before it is visible again.
    g_cursorCount += show ? 1 : -1;
    if (g_videoUp) SDL_ShowCursor(g_cursorCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return g_cursorCount;
}

// --- test seams --------------------------------------------------------------

void TestInjectScancode(Wnd w, int usb, int down, int repeat) {
    SDL_Event e = BlankEvent(down ? SDL_KEYDOWN : SDL_KEYUP);
    e.key.windowID = IdOf(w);
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = Uint8(repeat ? 1 : 0);
    e.key.keysym.scancode = SDL_Scancode(usb);
    InjectEvent(e);
}

void TestInjectKey(Wnd w, int vk, int down, int repeat) {
    const int usb = UsbScancodeFromVk(vk);
    // A virtual key without a scancode is ignored.
    if (usb) TestInjectScancode(w, usb, down, repeat);
}

void TestInjectText(Wnd w, const char* utf8) {
    const char* s = utf8 ? utf8 : "";
    while (*s) {
        SDL_Event e = BlankEvent(SDL_TEXTINPUT);
        e.text.windowID = IdOf(w);
        int n = 0;
        // Splits long text between characters, as an SDL text event holds 32 bytes. A character
        // may start up to byte 26 and take four, so at most 30 are filled and the zeroed rest ends
        // the string. Two-byte letters go 14 to an event.
        while (s[n] && n < SDL_TEXTINPUTEVENT_TEXT_SIZE - 5) {
            int len = 1;
            const unsigned char c = (unsigned char)s[n];
            if (c >= 0xF0) len = 4;
            else if (c >= 0xE0) len = 3;
            else if (c >= 0xC0) len = 2;
            for (int i = 0; i < len && s[n]; ++i, ++n) e.text.text[n] = s[n];
        }
        s += n;
        InjectEvent(e);
    }
}

void TestInjectMouseButton(Wnd w, int button, int down, int x, int y) {
    SDL_Event e = BlankEvent(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP);
    e.button.windowID = IdOf(w);
    e.button.button = Uint8(button);
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    InjectEvent(e);
}

void TestInjectMouseMove(Wnd w, int x, int y) {
    SDL_Event e = BlankEvent(SDL_MOUSEMOTION);
    e.motion.windowID = IdOf(w);
    e.motion.x = x;
    e.motion.y = y;
    InjectEvent(e);
}

// The event has no point of its own; inject a mouse move first when the place of the wheel message
// matters.
void TestInjectWheel(Wnd w, int notches) {
    SDL_Event e = BlankEvent(SDL_MOUSEWHEEL);
    e.wheel.windowID = IdOf(w);
    e.wheel.y = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    InjectEvent(e);
}

// Works in headless mode too, where real focus events are ignored.
void TestInjectFocus(Wnd w, int gained) {
    InjectWindowEvent(w, gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

void TestInjectClose(Wnd w) { InjectWindowEvent(w, SDL_WINDOWEVENT_CLOSE); }

// Drops pending SDL events and queued messages and forgets held keys and buttons, without any
// release messages. Focus, cursor position and windows stay as they are.
void TestResetInput() {
    if (g_videoUp) SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    g_qHead = g_qCount = 0;
    std::memset(g_usbDown, 0, sizeof(g_usbDown));
    std::memset(g_usbKind, 0, sizeof(g_usbKind));
    std::memset(g_vkCount, 0, sizeof(g_vkCount));
    g_buttons = 0;
}

}  // namespace plat
