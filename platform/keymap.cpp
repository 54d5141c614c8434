// Key tables: USB HID usage to virtual key (US layout, the numeric pad as with
// NumLock on) and virtual key to set-1 scan code.
#include "platform/window.h"

namespace plat {
namespace {

// Translates between USB key usages, virtual keys and set-1 scan codes by lookup in four 256-entry
// tables. The two forward tables are filled from ranges and short lists, and the two reverse
// tables are then derived from them, so the forward ones must be complete first. Several keys
// share a code, so a round trip can end on another key. T() builds the tables at the first lookup,
// and 0 means no mapping in each of them.
struct UsbVk { unsigned char usb, vk; };

// USB usage -> virtual key of the key messages.
const UsbVk kUsbToVk[] = {
    {40, VK_RETURN}, {41, VK_ESCAPE}, {42, VK_BACK}, {43, VK_TAB}, {44, VK_SPACE},
    {45, VK_OEM_MINUS}, {46, VK_OEM_PLUS}, {47, VK_OEM_4}, {48, VK_OEM_6}, {49, VK_OEM_5},
    {50, VK_OEM_5}, {51, VK_OEM_1}, {52, VK_OEM_7}, {53, VK_OEM_3}, {54, VK_OEM_COMMA},
    {55, VK_OEM_PERIOD}, {56, VK_OEM_2}, {57, VK_CAPITAL},
    {70, VK_SNAPSHOT}, {71, VK_SCROLL}, {72, VK_PAUSE}, {73, VK_INSERT}, {74, VK_HOME},
    {75, VK_PRIOR}, {76, VK_DELETE}, {77, VK_END}, {78, VK_NEXT}, {79, VK_RIGHT},
    {80, VK_LEFT}, {81, VK_DOWN}, {82, VK_UP}, {83, VK_NUMLOCK}, {84, VK_DIVIDE},
    {85, VK_MULTIPLY}, {86, VK_SUBTRACT}, {87, VK_ADD}, {88, VK_RETURN},
    {98, VK_NUMPAD0}, {99, VK_DECIMAL}, {100, VK_OEM_102}, {101, VK_APPS},
    {224, VK_CONTROL}, {225, VK_SHIFT}, {226, VK_MENU}, {227, VK_LWIN},
    {228, VK_CONTROL}, {229, VK_SHIFT}, {230, VK_MENU}, {231, VK_RWIN},
};

// Virtual key -> set-1 scan code.
const unsigned char kVkToScan[][2] = {
    {VK_ESCAPE, 0x01}, {VK_OEM_MINUS, 0x0C}, {VK_OEM_PLUS, 0x0D}, {VK_BACK, 0x0E},
    {VK_TAB, 0x0F}, {VK_OEM_4, 0x1A}, {VK_OEM_6, 0x1B}, {VK_RETURN, 0x1C},
    {VK_CONTROL, 0x1D}, {VK_LCONTROL, 0x1D}, {VK_RCONTROL, 0x1D}, {VK_OEM_1, 0x27},
    {VK_OEM_7, 0x28}, {VK_OEM_3, 0x29}, {VK_SHIFT, 0x2A}, {VK_LSHIFT, 0x2A},
    {VK_OEM_5, 0x2B}, {VK_OEM_COMMA, 0x33}, {VK_OEM_PERIOD, 0x34}, {VK_OEM_2, 0x35},
    {VK_DIVIDE, 0x35}, {VK_RSHIFT, 0x36}, {VK_MULTIPLY, 0x37}, {VK_SNAPSHOT, 0x54},
    {VK_MENU, 0x38}, {VK_LMENU, 0x38}, {VK_RMENU, 0x38}, {VK_SPACE, 0x39},
    {VK_CAPITAL, 0x3A}, {VK_NUMLOCK, 0x45}, {VK_PAUSE, 0x45}, {VK_SCROLL, 0x46},
    {VK_HOME, 0x47}, {VK_NUMPAD0 + 7, 0x47}, {VK_UP, 0x48}, {VK_NUMPAD0 + 8, 0x48},
    {VK_PRIOR, 0x49}, {VK_NUMPAD0 + 9, 0x49}, {VK_SUBTRACT, 0x4A}, {VK_LEFT, 0x4B},
    {VK_NUMPAD0 + 4, 0x4B}, {VK_CLEAR, 0x4C}, {VK_NUMPAD0 + 5, 0x4C}, {VK_RIGHT, 0x4D},
    {VK_NUMPAD0 + 6, 0x4D}, {VK_ADD, 0x4E}, {VK_END, 0x4F}, {VK_NUMPAD0 + 1, 0x4F},
    {VK_DOWN, 0x50}, {VK_NUMPAD0 + 2, 0x50}, {VK_NEXT, 0x51}, {VK_NUMPAD0 + 3, 0x51},
    {VK_INSERT, 0x52}, {VK_NUMPAD0, 0x52}, {VK_DELETE, 0x53}, {VK_DECIMAL, 0x53},
    {VK_OEM_102, 0x56}, {VK_F11, 0x57}, {VK_F12, 0x58}, {VK_LWIN, 0x5B},
    {VK_RWIN, 0x5C}, {VK_APPS, 0x5D},
};

// Letters in keyboard order by scan code rows.
const char kRow1[] = "QWERTYUIOP";  // 0x10..
const char kRow2[] = "ASDFGHJKL";   // 0x1E..
const char kRow3[] = "ZXCVBNM";     // 0x2C..

// Four direct-index tables, written only by the constructor. The index is a single byte, so
// callers must refuse codes above 255 before reading.
struct Tables {
    unsigned char usbToVk[256];
    unsigned char vkToScan[256];
    unsigned char scanToVk[256];
    unsigned char vkToUsb[256];
    // Value-initialising the arrays zeroes them, and the reverse loops below rely on that to skip
    // codes without a mapping.
    Tables() : usbToVk(), vkToScan(), scanToVk(), vkToUsb() {
        // Letters and digits have virtual keys equal to their ASCII codes, so usage 4 gives 'A'
        // and usage 29 gives 'Z'.
        for (int i = 0; i < 26; ++i) usbToVk[4 + i] = (unsigned char)('A' + i);
        for (int i = 0; i < 9; ++i) usbToVk[30 + i] = (unsigned char)('1' + i);
        // USB places 0 after 9, so it cannot be part of the run that starts at '1'.
        usbToVk[39] = '0';
        for (int i = 0; i < 12; ++i) usbToVk[58 + i] = (unsigned char)(VK_F1 + i);
        for (int i = 0; i < 12; ++i) usbToVk[104 + i] = (unsigned char)(VK_F1 + 12 + i);
        // The keypad digits also run 1 to 9, usages 89 to 97; keypad 0 is usage 98 and comes from
        // kUsbToVk.
        for (int i = 0; i < 9; ++i) usbToVk[89 + i] = (unsigned char)(VK_NUMPAD0 + 1 + i);
        for (const UsbVk& e : kUsbToVk) usbToVk[e.usb] = e.vk;

        for (int i = 0; i < 9; ++i) vkToScan['1' + i] = (unsigned char)(0x02 + i);
        vkToScan['0'] = 0x0B;
        // The position in the row is the offset from its first scan code: 'E' is at index 2,
        // giving 0x12. The loop ends at the string's terminating zero.
        for (int i = 0; kRow1[i]; ++i) vkToScan[(unsigned char)kRow1[i]] = (unsigned char)(0x10 + i);
        for (int i = 0; kRow2[i]; ++i) vkToScan[(unsigned char)kRow2[i]] = (unsigned char)(0x1E + i);
        for (int i = 0; kRow3[i]; ++i) vkToScan[(unsigned char)kRow3[i]] = (unsigned char)(0x2C + i);
        // Only F1 to F10 are consecutive here, 0x3B to 0x44. F11 and F12 lie apart at 0x57 and
        // 0x58 and come from kVkToScan.
        for (int i = 0; i < 10; ++i) vkToScan[VK_F1 + i] = (unsigned char)(0x3B + i);
        for (int i = 0; i < 11; ++i) vkToScan[VK_F1 + 12 + i] = (unsigned char)(0x64 + i);
        // F24 does not follow F23, which ends the run above at 0x6E, so it is set by itself.
        vkToScan[VK_F24] = 0x76;
        for (const auto& e : kVkToScan) vkToScan[e[0]] = e[1];

        // Reverse maps keep the first (lowest) code.
        for (int v = 255; v > 0; --v)
            if (vkToScan[v]) scanToVk[vkToScan[v]] = (unsigned char)v;
        // Prefer the main-block keys over the numeric pad and generic modifiers.
        const int prefer[] = {VK_HOME, VK_UP, VK_PRIOR, VK_LEFT, VK_RIGHT, VK_END, VK_DOWN,
                              VK_NEXT, VK_INSERT, VK_DELETE, VK_SHIFT, VK_CONTROL, VK_MENU,
                              VK_OEM_2, VK_NUMLOCK, VK_RSHIFT};
        // Runs after the loop so that it overrides the lowest-code rule. That matters for 0x35,
        // where VK_DIVIDE would otherwise beat VK_OEM_2, and for 0x45, where VK_PAUSE would beat
        // VK_NUMLOCK.
        for (int v : prefer) scanToVk[vkToScan[v]] = (unsigned char)v;
        // Counting down lets the lowest usage write last and win: VK_CONTROL is stored for 228 and
        // then replaced by 224, the left key.
        for (int u = 255; u > 0; --u)
            if (usbToVk[u]) vkToUsb[usbToVk[u]] = (unsigned char)u;
        vkToUsb[VK_RETURN] = 40;
        vkToUsb[VK_OEM_5] = 49;
        // usbToVk holds only the unsided modifiers, so the reverse loop never reaches the left and
        // right codes; without these lines they would give 0.
        vkToUsb[VK_LSHIFT] = 225; vkToUsb[VK_RSHIFT] = 229;
        vkToUsb[VK_LCONTROL] = 224; vkToUsb[VK_RCONTROL] = 228;
        vkToUsb[VK_LMENU] = 226; vkToUsb[VK_RMENU] = 230;
    }
};

// A function-local static is built once, on the first call, so lookups made during static
// initialisation elsewhere still find filled tables.
const Tables& T() {
    static const Tables t;
    return t;
}

}  // namespace

int VkFromUsbScancode(int usb) {
    if (usb < 0 || usb > 255) return 0;
    return T().usbToVk[usb];
}

// Tells left from right where VkFromUsbScancode gives the common code: 229 is VK_RSHIFT here and
// VK_SHIFT there. The Windows keys, 227 and 231, already have separate codes in the table and take
// the default path.
int SidedVkFromUsbScancode(int usb) {
    switch (usb) {
        case 224: return VK_LCONTROL;
        case 225: return VK_LSHIFT;
        case 226: return VK_LMENU;
        case 228: return VK_RCONTROL;
        case 229: return VK_RSHIFT;
        case 230: return VK_RMENU;
        default: return VkFromUsbScancode(usb);
    }
}

// Not an exact inverse of VkFromUsbScancode: keypad Enter, usage 88, becomes VK_RETURN, which maps
// back to 40.
int UsbScancodeFromVk(int vk) {
    if (vk <= 0 || vk > 255) return 0;
    return T().vkToUsb[vk];
}

unsigned MapVirtualKey(unsigned code, unsigned mapType) {
    // Scan codes carrying an extended prefix, such as 0xE047, are above 255 and give 0.
    if (code > 255) return 0;
    switch (mapType) {
        // Keys sharing a position give the same code: VK_HOME and VK_NUMPAD0 + 7 both return 0x47,
        // and mapping that back yields VK_HOME.
        case MAPVK_VK_TO_VSC: return T().vkToScan[code];
        case MAPVK_VSC_TO_VK: return T().scanToVk[code];
        case MAPVK_VK_TO_CHAR:
            // Letters come back in upper case because the virtual key itself is returned; the
            // punctuation below gives the unshifted US character.
            if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) return code;
            if (code >= (unsigned)VK_NUMPAD0 && code <= (unsigned)VK_NUMPAD0 + 9) return '0' + (code - VK_NUMPAD0);
            switch (code) {
                case VK_SPACE: return ' ';
                case VK_RETURN: return '\r';
                case VK_BACK: return '\b';
                case VK_TAB: return '\t';
                case VK_ESCAPE: return 27;
                case VK_OEM_1: return ';';
                case VK_OEM_PLUS: return '=';
                case VK_OEM_COMMA: return ',';
                case VK_OEM_MINUS: return '-';
                case VK_OEM_PERIOD: return '.';
                case VK_OEM_2: return '/';
                case VK_OEM_3: return '`';
                case VK_OEM_4: return '[';
                case VK_OEM_5: return '\\';
                case VK_OEM_6: return ']';
                case VK_OEM_7: return '\'';
                case VK_MULTIPLY: return '*';
                case VK_ADD: return '+';
                case VK_SUBTRACT: return '-';
                case VK_DECIMAL: return '.';
                case VK_DIVIDE: return '/';
                default: return 0;
            }
        default: return 0;
    }
}

}  // namespace plat
