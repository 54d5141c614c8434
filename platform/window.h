// Windows, window classes, the message queue, display modes, keyboard and
// mouse state. Window sizes are client sizes; full screen is a borderless
// window at (0, 0) of the asked size.
#pragma once
#include "platform/wintypes.h"

namespace plat {

// A named window class.
struct WndClass {
    const char* name;
    unsigned style;             // CS_ flags
    WndProcFn proc;             // window procedure of its windows
    unsigned char blackBackground;
};

// Starts the platform layer (video); safe to call again. 1 / 0.
int PlatformInit();
// Stops it; windows and contexts still open are destroyed.
void PlatformShutdown();

// 1 registered; 0 when the name is empty, taken or the table is full.
int RegisterClass(const WndClass& wc);
// 1 unregistered; 0 when the name is unknown or a window of it still exists.
int UnregisterClass(const char* name);

// Creates a window of a registered class, hidden unless WS_VISIBLE; w and h
// are the client size. Sends WM_CREATE. Null on failure.
Wnd CreateWindowEx(unsigned exStyle, const char* className, const char* title, unsigned style,
                   int x, int y, int w, int h);
// Sends WM_DESTROY and destroys the window. 1 / 0.
int DestroyWindow(Wnd wnd);
// 1 while wnd is a live window.
int IsWindow(Wnd wnd);
// Client size equals window size here: leaves the rectangle as it is, 1.
int AdjustWindowRectEx(Rect* rect, unsigned style, unsigned exStyle);
// SW_ command; a minimise that no window manager carries out comes back as
// a restore (WM_SIZE, WM_ACTIVATE), so the loop never stalls. 1 / 0.
int ShowWindow(Wnd wnd, int cmd);
// Raise and activate: sends WM_ACTIVATE and WM_SETFOCUS when focus moves. 1 / 0.
// Headless, only these calls and the test seams move the focus.
int SetForegroundWindow(Wnd wnd);
// Gives the keyboard focus; answers the window that had it.
Wnd SetFocus(Wnd wnd);
// The window with the keyboard focus, null when none.
Wnd GetFocus();
// 1 while the window is minimised.
int IsIconic(Wnd wnd);
// Client area in screen coordinates. 1 / 0.
int GetWindowRect(Wnd wnd, Rect* rect);
// Client area from (0, 0). 1 / 0.
int GetClientRect(Wnd wnd, Rect* rect);

// Default handling: WM_CLOSE destroys, WM_SYSCOMMAND SC_CLOSE sends WM_CLOSE,
// SC_MINIMIZE / SC_RESTORE act, Alt+F4 closes. (WM_CONTEXTMENU follows every
// right-button release, the release of the Apps key and Shift+F10 by itself.)
LResult DefWindowProc(Wnd wnd, unsigned msg, WParam wParam, LParam lParam);
// Calls the window's procedure at once.
LResult SendMessage(Wnd wnd, unsigned msg, WParam wParam, LParam lParam);
// Queues a message. 1 / 0 (queue full).
int PostMessage(Wnd wnd, unsigned msg, WParam wParam, LParam lParam);
// Queues WM_QUIT with the exit code.
void PostQuitMessage(int exitCode);
// Takes (PM_REMOVE) or looks at (PM_NOREMOVE) the next message of any window
// without waiting; pumps the system events when the queue is empty. 1 / 0.
int PeekMessage(Msg* msg, unsigned removeFlag);
// Characters are made when the key events are taken; 1 for key messages.
int TranslateMessage(const Msg* msg);
// Calls the procedure of msg->wnd; 0 for a message without a live window.
LResult DispatchMessage(const Msg* msg);

// A display mode.
struct DevMode {
    unsigned fields;  // DM_ flags of the fields that count
    int width, height;
    int bitsPerPel;
    int displayFrequency;
};
// Full-screen switch (CDS_FULLSCREEN, CDS_TEST) or back to the desktop (null
// mode). Succeeds when the size fits the desktop and the rate is 60 or one
// the display lists. DISP_CHANGE_ result.
int ChangeDisplaySettings(const DevMode* mode, unsigned flags);
// Mode number i of the display (ENUM_CURRENT_SETTINGS: the desktop); rate 60
// where the display cannot say. 1 / 0 past the last.
int EnumDisplaySettings(int modeNum, DevMode* mode);
// 1 while a full-screen switch is in force.
int IsFullScreenMode();

// Keyboard and mouse.
// 0x8000 while the key (or VK_LBUTTON, VK_RBUTTON, VK_MBUTTON) is down, else 0.
// VK_SHIFT, VK_CONTROL and VK_MENU answer for either side.
int GetAsyncKeyState(int vk);
// MAPVK_VK_TO_VSC: set-1 scan code of a key (A is 30), MAPVK_VSC_TO_VK the
// reverse, MAPVK_VK_TO_CHAR the unshifted character; 0 where there is none.
unsigned MapVirtualKey(unsigned code, unsigned mapType);
// Virtual key of a USB HID usage code (the numeric pad as with NumLock on);
// modifiers give VK_SHIFT, VK_CONTROL, VK_MENU. 0 for keys without one.
int VkFromUsbScancode(int usb);
// Side-specific virtual key (VK_LSHIFT..VK_RMENU) of a USB modifier usage, else VkFromUsbScancode.
int SidedVkFromUsbScancode(int usb);
// A USB HID usage that gives the virtual key (reverse of VkFromUsbScancode), 0 when none.
int UsbScancodeFromVk(int vk);

// Cursor position in screen coordinates. 1 / 0.
int GetCursorPos(Point* p);
// Moves the cursor to screen coordinates. 1 / 0.
int SetCursorPos(int x, int y);
// Display count +1 (show) or -1 (hide); the cursor shows while it is >= 0.
int ShowCursor(int show);

// Test seams: events go through the same translation as the system's.
// usb is a USB HID usage code (A is 4).
void TestInjectScancode(Wnd wnd, int usb, int down, int repeat = 0);
// By virtual key (mapped back to its USB usage; VK_SHIFT etc. take the left key).
void TestInjectKey(Wnd wnd, int vk, int down, int repeat = 0);
// Typed text in UTF-8.
void TestInjectText(Wnd wnd, const char* utf8);
// button 1 left, 2 middle, 3 right; x, y client coordinates.
void TestInjectMouseButton(Wnd wnd, int button, int down, int x, int y);
void TestInjectMouseMove(Wnd wnd, int x, int y);
// notches > 0 away from the user.
void TestInjectWheel(Wnd wnd, int notches);
void TestInjectFocus(Wnd wnd, int gained);
// The window manager's close request.
void TestInjectClose(Wnd wnd);
// Drops the queued messages and releases every key held in the key state.
void TestResetInput();
// Full-screen switches then refuse the n rates listed and take every other
// rate, whatever the display lists (up to 8 rates); n < 0 returns to the
// display's own modes.
void TestRefuseDisplayRates(const int* rates, int n);
// The rates full-screen switches asked for since TestRefuseDisplayRates, in
// order (up to 16 kept); their count.
int TestAskedDisplayRates(int* out, int max);

}  // namespace plat
