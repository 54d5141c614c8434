// Key tables, Windows-1251 conversion and the sample-count choice.
#include <gtest/gtest.h>
#include <cstring>
#include "platform/platform.h"

using namespace plat;

// Runs the key, text and sample-count lookups through tables of inputs and expected results, with
// no window or context. The tables pin single values, out-of-range input among them, while the
// loops over whole ranges check that a pair of opposite conversions agrees. The tests share no
// state, and a failing table row prints its input.
TEST(KeyMap, UsbUsageToVirtualKey) {
    struct Case { int usb, vk; } cases[] = {
        {4, 'A'}, {29, 'Z'}, {30, '1'}, {39, '0'}, {40, VK_RETURN}, {41, VK_ESCAPE},
        {42, VK_BACK}, {43, VK_TAB}, {44, VK_SPACE}, {45, VK_OEM_MINUS}, {46, VK_OEM_PLUS},
        {53, VK_OEM_3}, {58, VK_F1}, {67, VK_F10}, {69, VK_F12}, {104, 124}, {115, VK_F24},
        {79, VK_RIGHT}, {82, VK_UP}, {76, VK_DELETE},
        // Numeric pad as with NumLock on.
        {98, VK_NUMPAD0}, {89, 97}, {96, 104}, {97, 105}, {99, VK_DECIMAL}, {87, VK_ADD},
        {86, VK_SUBTRACT}, {85, VK_MULTIPLY}, {84, VK_DIVIDE}, {88, VK_RETURN},
        {224, VK_CONTROL}, {225, VK_SHIFT}, {226, VK_MENU}, {228, VK_CONTROL}, {229, VK_SHIFT},
        {0, 0}, {1, 0}, {300, 0}, {-1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(VkFromUsbScancode(c.usb), c.vk) << "usb " << c.usb;
    // The plain lookup gives VK_SHIFT for both 225 and 229; this one keeps the sides apart and
    // returns a key without a side unchanged.
    EXPECT_EQ(SidedVkFromUsbScancode(225), VK_LSHIFT);
    EXPECT_EQ(SidedVkFromUsbScancode(229), VK_RSHIFT);
    EXPECT_EQ(SidedVkFromUsbScancode(228), VK_RCONTROL);
    EXPECT_EQ(SidedVkFromUsbScancode(4), 'A');
}

TEST(KeyMap, EveryVirtualKeyMapsBackToItsUsage) {
    for (int usb = 1; usb < 256; ++usb) {
        const int vk = VkFromUsbScancode(usb);
        if (!vk) continue;
        // Starts from the key and not the usage, because two usages may share a key: 40 and 88
        // both give VK_RETURN, so 88 need not come back as 88.
        EXPECT_EQ(VkFromUsbScancode(UsbScancodeFromVk(vk)), vk) << "vk " << vk;
    }
    EXPECT_EQ(UsbScancodeFromVk(VK_RSHIFT), 229);
    EXPECT_EQ(UsbScancodeFromVk(0), 0);
}

TEST(KeyMap, VirtualKeyToSet1ScanCode) {
    struct Case { unsigned vk, scan; } cases[] = {
        {'A', 30}, {'Q', 0x10}, {'P', 0x19}, {'L', 0x26}, {'Z', 0x2C}, {'M', 0x32},
        {'1', 2}, {'9', 10}, {'0', 11}, {unsigned(VK_ESCAPE), 1}, {unsigned(VK_RETURN), 0x1C},
        {unsigned(VK_SPACE), 0x39}, {unsigned(VK_F1), 0x3B}, {unsigned(VK_F10), 0x44},
        {unsigned(VK_F11), 0x57}, {unsigned(VK_F12), 0x58}, {unsigned(VK_SHIFT), 0x2A},
        {unsigned(VK_RSHIFT), 0x36}, {unsigned(VK_CONTROL), 0x1D}, {unsigned(VK_MENU), 0x38},
        {unsigned(VK_UP), 0x48}, {unsigned(VK_NUMPAD0) + 8, 0x48}, {unsigned(VK_LEFT), 0x4B},
        {unsigned(VK_OEM_3), 0x29}, {unsigned(VK_OEM_MINUS), 0x0C}, {unsigned(VK_ADD), 0x4E},
        {0, 0}, {7, 0}, {300, 0},
    };
    // Up and numpad 8 share scan code 0x48, so that code alone cannot tell them apart; the reverse
    // lookup below settles on VK_UP.
    for (const Case& c : cases) EXPECT_EQ(MapVirtualKey(c.vk, MAPVK_VK_TO_VSC), c.scan) << "vk " << c.vk;
    EXPECT_EQ(MapVirtualKey(30, MAPVK_VSC_TO_VK), unsigned('A'));
    EXPECT_EQ(MapVirtualKey(0x48, MAPVK_VSC_TO_VK), unsigned(VK_UP));
    EXPECT_EQ(MapVirtualKey('a' - 32, MAPVK_VK_TO_CHAR), unsigned('A'));
    EXPECT_EQ(MapVirtualKey(VK_OEM_PERIOD, MAPVK_VK_TO_CHAR), unsigned('.'));
}

TEST(Cp1251, Utf8Conversion) {
    char out[64];
    // "Привет, Ёё №" in UTF-8.
    EXPECT_EQ(Utf8ToCp1251("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\x81\xD1\x91 \xE2\x84\x96", out, sizeof(out)), 12);
    // Six letters, comma, space, two letters, space and the number sign make the 12 bytes counted;
    // the terminator is not included.
    EXPECT_STREQ(out, "\xCF\xF0\xE8\xE2\xE5\xF2, \xA8\xB8 \xB9");
    // Unmappable characters and broken sequences are dropped.
    EXPECT_EQ(Utf8ToCp1251("a\xE4\xB8\xAD" "b\xF0\x9F\x98\x80" "c\x80\xC3", out, sizeof(out)), 3);
    EXPECT_STREQ(out, "abc");
    // The output is cut, never overrun.
    EXPECT_EQ(Utf8ToCp1251("abcdef", out, 4), 3);
    // The size of 4 includes the terminator, which leaves room for three characters.
    EXPECT_STREQ(out, "abc");
    EXPECT_EQ(Utf8ToCp1251(nullptr, out, sizeof(out)), 0);
}

TEST(Cp1251, EveryByteRoundTrips) {
    for (int c = 1; c < 256; ++c) {
        const unsigned cp = CodepointFromCp1251((unsigned char)c);
        // 0x98 has no character in Windows-1251, and 0 is the answer for that.
        if (c == 0x98) { EXPECT_EQ(cp, 0u); continue; }
        ASSERT_NE(cp, 0u) << c;
        EXPECT_EQ(Cp1251FromCodepoint(cp), c);
        char in[2] = {char(c), 0}, utf8[8], back[4];
        Cp1251ToUtf8(in, utf8, sizeof(utf8));
        EXPECT_EQ(Utf8ToCp1251(utf8, back, sizeof(back)), 1);
        // Where char is signed, 0xC0 would otherwise compare as -64 and not 192.
        EXPECT_EQ((unsigned char)back[0], c);
    }
    EXPECT_EQ(Cp1251FromCodepoint(0x4E2D), -1);
}

TEST(SampleCount, PicksFromSupported) {
    struct Case { int requested; int counts[4]; int expected; } cases[] = {
        {0, {2, 4, 8, 0}, 0},
        {2, {2, 4, 0, 0}, 2},
        {2, {4, 0, 0, 0}, 0},
        {4, {2, 4, 0, 0}, 4},
        {6, {2, 4, 0, 0}, 2},  // a request that cannot be met falls back to 2
        {6, {4, 0, 0, 0}, 0},
        {8, {2, 8, 0, 0}, 8},
        {3, {4, 0, 0, 0}, 4},  // other requests count as 4
        {16, {2, 4, 16, 0}, 4},
        {4, {0, 0, 0, 0}, 0},  // nothing offered
    };
    for (const Case& c : cases) {
        unsigned char supported[17] = {};
        supported[0] = 1;
        // Counts of 0 just pad the row; supported[0], set above, marks the format without samples.
        for (int n : c.counts) if (n > 0) supported[n] = 1;
        // An offered count is not enough by itself: a request for 16 with 2, 4 and 16 on offer
        // still gives 4.
        EXPECT_EQ(PickSampleCount(c.requested, supported), c.expected) << "request " << c.requested;
    }
    EXPECT_EQ(PickSampleCount(4, nullptr), 0);
}
