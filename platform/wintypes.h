// Handles, records and constants of the window layer. The values are the
// ones the game's code relies on (message numbers, key codes, flags).
#pragma once
#include <cstdint>

namespace plat {

// Only declared here, so code that includes just this header can hold and compare handles but not
// look inside them. Because each record is its own type, passing a Dc where a Wnd is wanted does
// not compile.
struct WindowRec;
struct DcRec;
struct GlrcRec;
struct PbufferRec;
typedef WindowRec* Wnd;      // window handle, null = none
typedef DcRec* Dc;           // device context of a window or a pixel buffer
typedef GlrcRec* Glrc;       // OpenGL rendering context
typedef PbufferRec* Pbuffer; // off-screen pixel buffer

// Pointer-sized, so a message can carry a pointer in either parameter. WParam is unsigned and
// LParam signed, which matters when a value is widened or compared.
typedef std::uintptr_t WParam;
typedef std::intptr_t LParam;
typedef std::intptr_t LResult;
typedef LResult (*WndProcFn)(Wnd wnd, unsigned msg, WParam wParam, LParam lParam);

struct Rect { int left, top, right, bottom; };
struct Point { int x, y; };

// One window message as the message loop takes it.
struct Msg {
    // A queued message can outlive its window; DispatchMessage then answers 0 instead of calling a
    // procedure.
    Wnd wnd;
    unsigned message;
    WParam wParam;
    LParam lParam;
    // Wraps after 2^32 ms, about 49.7 days; subtract two times as unsigned to get a correct
    // interval across the wrap.
    unsigned time;  // ms since start of the platform layer
};

inline unsigned LoWord(std::uintptr_t v) { return unsigned(v & 0xFFFF); }
inline unsigned HiWord(std::uintptr_t v) { return unsigned((v >> 16) & 0xFFFF); }
// Going through short restores the sign: a high word of 0xFF88 gives -120 here, but 65416 from
// HiWord. Use it for values that can be negative, such as wheel deltas.
inline int HiWordSigned(std::uintptr_t v) { return int(short((v >> 16) & 0xFFFF)); }
// Each half is masked before joining, otherwise a negative lo would overwrite hi: (-1, 5) packs to
// 0x0005FFFF. Only 16 bits of each survive, so 70000 comes back as 4464.
inline LParam MakeLParam(int lo, int hi) { return LParam((unsigned(lo) & 0xFFFF) | ((unsigned(hi) & 0xFFFF) << 16)); }

// Window messages.
const unsigned WM_NULL = 0x0000;
const unsigned WM_CREATE = 0x0001;
const unsigned WM_DESTROY = 0x0002;
const unsigned WM_SIZE = 0x0005;
const unsigned WM_ACTIVATE = 0x0006;
const unsigned WM_SETFOCUS = 0x0007;
const unsigned WM_KILLFOCUS = 0x0008;
const unsigned WM_CLOSE = 0x0010;
// PeekMessage answers 1 for this like for other messages, so the loop itself has to compare the
// message number to notice the exit.
const unsigned WM_QUIT = 0x0012;
const unsigned WM_CONTEXTMENU = 0x007B;
const unsigned WM_KEYDOWN = 0x0100;
const unsigned WM_KEYUP = 0x0101;
const unsigned WM_CHAR = 0x0102;
// Each WM_SYS key message is its plain counterpart plus 4, for example 0x0100 and 0x0104. A
// procedure that handles only the plain ones misses keys pressed with Alt.
const unsigned WM_SYSKEYDOWN = 0x0104;
const unsigned WM_SYSKEYUP = 0x0105;
const unsigned WM_SYSCHAR = 0x0106;
const unsigned WM_COMMAND = 0x0111;
const unsigned WM_SYSCOMMAND = 0x0112;
const unsigned WM_MOUSEMOVE = 0x0200;
const unsigned WM_LBUTTONDOWN = 0x0201;
const unsigned WM_LBUTTONUP = 0x0202;
// The numbers run left, right, middle in steps of 3, whereas TestInjectMouseButton counts left,
// middle, right. Computing 0x0201 + 3 * (button - 1) would therefore turn button 2 into the right
// button.
const unsigned WM_RBUTTONDOWN = 0x0204;
const unsigned WM_RBUTTONUP = 0x0205;
const unsigned WM_MBUTTONDOWN = 0x0207;
const unsigned WM_MBUTTONUP = 0x0208;
const unsigned WM_MOUSEWHEEL = 0x020A;
const unsigned WM_USER = 0x0400;

// Signed on purpose of the arithmetic: a delta of -240 divided by it gives -2, while an unsigned
// divisor would convert the delta to a huge positive number.
const int WHEEL_DELTA = 120;  // wheel delta of one notch

// WM_ACTIVATE low word.
const unsigned WA_INACTIVE = 0;
const unsigned WA_ACTIVE = 1;
// Also means active, so test for activation with != WA_INACTIVE rather than == WA_ACTIVE.
const unsigned WA_CLICKACTIVE = 2;

// WM_SIZE wParam.
const unsigned SIZE_RESTORED = 0;
const unsigned SIZE_MINIMIZED = 1;
const unsigned SIZE_MAXIMIZED = 2;

// WM_SYSCOMMAND wParam.
const unsigned SC_SIZE = 0xF000;
const unsigned SC_MOVE = 0xF010;
const unsigned SC_MINIMIZE = 0xF020;
const unsigned SC_MAXIMIZE = 0xF030;
const unsigned SC_CLOSE = 0xF060;
const unsigned SC_KEYMENU = 0xF100;
const unsigned SC_RESTORE = 0xF120;
const unsigned SC_SCREENSAVE = 0xF140;
const unsigned SC_HOTKEY = 0xF150;
const unsigned SC_MONITORPOWER = 0xF170;
const unsigned SC_CONTEXTHELP = 0xF180;

// Mouse-message wParam flags.
const unsigned MK_LBUTTON = 0x0001;
const unsigned MK_RBUTTON = 0x0002;
const unsigned MK_SHIFT = 0x0004;
const unsigned MK_CONTROL = 0x0008;
// Not interchangeable with the VK_ button codes: left and right happen to match, but VK_MBUTTON is
// 0x04, which is MK_SHIFT here.
const unsigned MK_MBUTTON = 0x0010;

// PeekMessage.
const unsigned PM_NOREMOVE = 0;
const unsigned PM_REMOVE = 1;

// Class styles.
const unsigned CS_VREDRAW = 0x0001;
const unsigned CS_HREDRAW = 0x0002;
const unsigned CS_OWNDC = 0x0020;

// Window styles.
const unsigned WS_OVERLAPPED = 0x00000000;
const unsigned WS_POPUP = 0x80000000u;
const unsigned WS_VISIBLE = 0x10000000;
const unsigned WS_CLIPSIBLINGS = 0x04000000;
const unsigned WS_CLIPCHILDREN = 0x02000000;
// Two bits, so a test needs (style & WS_CAPTION) == WS_CAPTION.
const unsigned WS_CAPTION = 0x00C00000;
const unsigned WS_SYSMENU = 0x00080000;
const unsigned WS_THICKFRAME = 0x00040000;
const unsigned WS_MINIMIZEBOX = 0x00020000;
const unsigned WS_MAXIMIZEBOX = 0x00010000;
// The union of caption, system menu, thick frame and both box styles: 0xC00000 + 0x80000 + 0x40000
// + 0x20000 + 0x10000.
const unsigned WS_OVERLAPPEDWINDOW = 0x00CF0000;
const unsigned WS_EX_WINDOWEDGE = 0x00000100;
// Same bit as WS_THICKFRAME, so extended styles must stay in the exStyle argument. CreateWindowEx
// takes exStyle first, AdjustWindowRectEx takes it last, and the compiler cannot catch a swap.
const unsigned WS_EX_APPWINDOW = 0x00040000;

// ShowWindow commands.
const int SW_HIDE = 0;
const int SW_SHOWNORMAL = 1;
const int SW_SHOWMINIMIZED = 2;
const int SW_SHOW = 5;
const int SW_MINIMIZE = 6;
const int SW_RESTORE = 9;

// Display-mode record fields and ChangeDisplaySettings flags and results.
const unsigned DM_BITSPERPEL = 0x00040000;
const unsigned DM_PELSWIDTH = 0x00080000;
const unsigned DM_PELSHEIGHT = 0x00100000;
const unsigned DM_DISPLAYFREQUENCY = 0x00400000;
const unsigned CDS_TEST = 0x00000002;
const unsigned CDS_FULLSCREEN = 0x00000004;
// Success is 0 here, unlike the 1 / 0 answers of most calls in this layer; compare explicitly.
const int DISP_CHANGE_SUCCESSFUL = 0;
const int DISP_CHANGE_RESTART = 1;
const int DISP_CHANGE_FAILED = -1;
const int DISP_CHANGE_BADMODE = -2;
// Negative, so it cannot collide with a mode number counted up from 0.
const int ENUM_CURRENT_SETTINGS = -1;

// Message boxes: buttons, icons, answers.
const unsigned MB_OK = 0x00000000;
const unsigned MB_OKCANCEL = 0x00000001;
// Button sets are numbers in the low four bits, not flags; the icon occupies the next four.
// MB_YESNO | MB_ICONERROR is 0x14, and masking with 0xF gets the button set back.
const unsigned MB_YESNOCANCEL = 0x00000003;
const unsigned MB_YESNO = 0x00000004;
const unsigned MB_ICONERROR = 0x00000010;
const unsigned MB_ICONHAND = 0x00000010;
const unsigned MB_ICONQUESTION = 0x00000020;
const unsigned MB_ICONWARNING = 0x00000030;
const unsigned MB_ICONEXCLAMATION = 0x00000030;
const unsigned MB_ICONINFORMATION = 0x00000040;
const unsigned MB_ICONASTERISK = 0x00000040;
const int IDOK = 1;
const int IDCANCEL = 2;
const int IDYES = 6;
// Nonzero like the other answers, so a result must be compared with IDYES or IDOK, not used as a
// truth value.
const int IDNO = 7;

// Pixel-format descriptor flags.
const unsigned PFD_DOUBLEBUFFER = 0x00000001;
const unsigned PFD_DRAW_TO_WINDOW = 0x00000004;
const unsigned PFD_SUPPORT_OPENGL = 0x00000020;

// Acceleration of a pixel format.
const int ACCEL_NONE = 0x2025;
const int ACCEL_GENERIC = 0x2026;
const int ACCEL_FULL = 0x2027;

// MapVirtualKey map types.
const unsigned MAPVK_VK_TO_VSC = 0;
const unsigned MAPVK_VSC_TO_VK = 1;
const unsigned MAPVK_VK_TO_CHAR = 2;

// Virtual-key codes ('0'..'9' and 'A'..'Z' are their ASCII codes).
const int VK_LBUTTON = 0x01;
const int VK_RBUTTON = 0x02;
const int VK_CANCEL = 0x03;
const int VK_MBUTTON = 0x04;
const int VK_BACK = 0x08;
const int VK_TAB = 0x09;
const int VK_CLEAR = 0x0C;
const int VK_RETURN = 0x0D;
const int VK_SHIFT = 0x10;
const int VK_CONTROL = 0x11;
const int VK_MENU = 0x12;
const int VK_PAUSE = 0x13;
const int VK_CAPITAL = 0x14;
const int VK_ESCAPE = 0x1B;
const int VK_SPACE = 0x20;
const int VK_PRIOR = 0x21;
const int VK_NEXT = 0x22;
const int VK_END = 0x23;
const int VK_HOME = 0x24;
const int VK_LEFT = 0x25;
const int VK_UP = 0x26;
const int VK_RIGHT = 0x27;
const int VK_DOWN = 0x28;
const int VK_SNAPSHOT = 0x2C;
const int VK_INSERT = 0x2D;
const int VK_DELETE = 0x2E;
const int VK_LWIN = 0x5B;
const int VK_RWIN = 0x5C;
const int VK_APPS = 0x5D;
// The digit is the code minus 0x60. These codes overlap lower-case ASCII ('a' is 0x61), so letters
// must be upper case when used as key codes.
const int VK_NUMPAD0 = 0x60;  // ..VK_NUMPAD9 0x69
const int VK_MULTIPLY = 0x6A;
const int VK_ADD = 0x6B;
const int VK_SEPARATOR = 0x6C;
const int VK_SUBTRACT = 0x6D;
const int VK_DECIMAL = 0x6E;
const int VK_DIVIDE = 0x6F;
// Function key n is VK_F1 + n - 1: F10 is 0x70 + 9 = 0x79.
const int VK_F1 = 0x70;  // ..VK_F24 0x87
const int VK_F10 = 0x79;
const int VK_F11 = 0x7A;
const int VK_F12 = 0x7B;
const int VK_F24 = 0x87;
const int VK_NUMLOCK = 0x90;
const int VK_SCROLL = 0x91;
// Left codes are even and right ones odd, in the order of the generic codes: 0x10 + (0xA3 - 0xA0)
// / 2 gives 0x11, VK_CONTROL. VkFromUsbScancode yields the generic code and SidedVkFromUsbScancode
// these, so the two results do not compare equal for modifiers.
const int VK_LSHIFT = 0xA0;
const int VK_RSHIFT = 0xA1;
const int VK_LCONTROL = 0xA2;
const int VK_RCONTROL = 0xA3;
const int VK_LMENU = 0xA4;
const int VK_RMENU = 0xA5;
const int VK_OEM_1 = 0xBA;       // ;:
const int VK_OEM_PLUS = 0xBB;    // =+
const int VK_OEM_COMMA = 0xBC;   // ,<
const int VK_OEM_MINUS = 0xBD;   // -_
// Not the ASCII code of the character: '.' is 0x2E, which is VK_DELETE.
const int VK_OEM_PERIOD = 0xBE;  // .>
const int VK_OEM_2 = 0xBF;       // /?
const int VK_OEM_3 = 0xC0;       // `~
const int VK_OEM_4 = 0xDB;       // [{
const int VK_OEM_5 = 0xDC;       // \|
const int VK_OEM_6 = 0xDD;       // ]}
const int VK_OEM_7 = 0xDE;       // '"
const int VK_OEM_102 = 0xE2;     // <> of ISO keyboards

}  // namespace plat
