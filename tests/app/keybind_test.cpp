#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/app_test_util.h"
#include "app/keybind.h"

namespace {

class KeyBindTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    LoadGeneral_InitAllKmd();
    // The globals carry their firing state from earlier tests.
    for (IK_& k : ik_EscF12) Reset(k);
    Reset(ik_EditMode);
  }
  static void Reset(IK_& k) {
    k.LastTime = 0;
    k.n[IK_::n_Pressed] = 0;
    k.n[IK_::n_General] = 0;
  }
};

TEST_F(KeyBindTest, DefaultsOfSomeCommands) {
  struct Case {
    const char* name;
    const IK_& k;
    short e, v1, v2, v3, toggle, last, mode, interval;
  };
  const Case cases[] = {
      {"Esc", ik_EscF12[0], 1, 27, 0, 0, 1, 2, 0, 150},
      {"F4", ik_EscF12[4], 1, 115, 0, 0, 1, 3, 0, 0},
      {"F11", ik_EscF12[11], 1, 122, 0, 0, 1, 2, 0, 0},
      {"edit mode", ik_EditMode, 0, 123, 0, 0, 1, 2, 0, 0},
      {"fire", ik_hero[ik_hero_Main], 1, 301, 70, 0, 0, 0, 0, 0},
      {"forward", ik_hero[ik_hero_Forw], 1, 87, 302, 38, 0, 0, 0, 0},
      {"zoom", ik_hero[ik_hero_Zoom], 1, 0, 67, 0, 0, 0, 0, 0},
      {"next weapon", ik_hero[ik_hero_ArujNext], 1, 305, 107, 0, 1, 2, 0, 55},
      {"unused hero row", ik_hero[13], 0, 0, 0, 0, 0, 0, 0, 0},
      {"numpad plus", ik_Plus, 1, 107, 0, 0, 1, 2, 300, 0},
      {"digit 7", ik_Digits[7], 1, 55, 0, 0, 0, 0, 0, 0},
      {"minus", ik_Digits11, 1, 189, 0, 0, 0, 0, 0, 0},
      {"land up", ik_edL_up, 1, 38, 0, 0, 1, 2, 0, 0},
      {"editor up", ik_ed_up, 1, 38, 0, 0, 0, 0, 0, 0},
      {"page down", ik_ed_pgdn, 1, 34, 0, 0, 0, 0, 0, 0},
      {"camera forward", ik_edit_KamForw, 1, 80, 303, 0, 0, 0, 0, 0},
      {"never configured", ik_PUM, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const short* f = c.k.n;
    EXPECT_EQ(f[IK_::n_E], c.e);
    EXPECT_EQ(f[IK_::n_Vers1], c.v1);
    EXPECT_EQ(f[IK_::n_Vers2], c.v2);
    EXPECT_EQ(f[IK_::n_Vers3], c.v3);
    EXPECT_EQ(f[IK_::n_Toggle], c.toggle);
    EXPECT_EQ(f[IK_::n_ToggleLast], c.last);
    EXPECT_EQ(f[IK_::n_ToggleMode], c.mode);
    EXPECT_EQ(f[IK_::n_MinUseInterval], c.interval);
  }
  EXPECT_EQ(ik_KmdCase_2.n[IK_::n_KmdCase], 2);
  EXPECT_EQ(ik_edit_KamSkUp.n[IK_::n_ToggleRunDelay], 300);
}

TEST_F(KeyBindTest, F4CyclesThroughThree) {
  IK_& f4 = ik_EscF12[4];
  int seen[3];
  for (int press = 0; press < 3; press++) {
    gMilli += 20;
    nsMKeys::n[115] = 1;
    EXPECT_EQ(f4.TryKmd(1), 1);
    seen[press] = f4.n[IK_::n_Toggle];
    gMilli += 20;
    nsMKeys::n[115] = 0;
    f4.TryKmd(1);
  }
  EXPECT_EQ(seen[0], 2);
  EXPECT_EQ(seen[1], 3);
  EXPECT_EQ(seen[2], 1);
}

TEST_F(KeyBindTest, EditModeSilentWhileF12Fires) {
  nsMKeys::n[123] = 1;
  EXPECT_EQ(ik_EscF12[12].TryKmd(1), 1);
  EXPECT_EQ(ik_EditMode.TryKmd(1), 0);
  ik_EditMode.n[IK_::n_E] = 1;  // the menus switch it on
  EXPECT_EQ(ik_EditMode.TryKmd(1), 1);
}

TEST_F(KeyBindTest, NamesOfHeroKeys) {
  EXPECT_STREQ(GameKmd_GetNameButton(16, 1, 0), "");
  EXPECT_STREQ(GameKmd_GetNameButton(-1, 1, 0), "");
  EXPECT_STREQ(GameKmd_GetNameButton(13, 1, 0), "");  // inactive row
  EXPECT_STREQ(GameKmd_GetNameButton(ik_hero_Zoom, 1, 0), "...");
  EXPECT_STREQ(GameKmd_GetNameButton(ik_hero_Zoom, 2, 0), "  C  ");
  EXPECT_STREQ(GameKmd_GetNameButton(ik_hero_Main, 1, 0), " LMB ");
  EXPECT_STREQ(GameKmd_GetNameButton(ik_hero_Main, 2, 0), "  F  ");
  EXPECT_STREQ(GameKmd_GetNameButton(ik_hero_Forw, 3, 0), " Up  ");
  EXPECT_STREQ(GameKmd_GetNameButton(ik_hero_Main, 7, 0), " LMB ");  // other values: key 1
  EXPECT_STREQ(GameKmd_GetNameButton(ik_hero_Main, 2, 1), "Scroll");  // 70 as a scan code
  EXPECT_STREQ(GameKmd_GetNameButton(ik_hero_Main, 1, 1), "...");
}

TEST_F(KeyBindTest, KeyNameTables) {
  struct Case {
    int code;
    const char* name;  // null: no name
  };
  const Case vk[] = {{9, " Tab "},    {16, "Shift"},  {38, " Up  "},  {48, "  0  "},
                     {57, "  9  "},   {65, "  A  "},  {90, "  Z  "},  {96, " np0 "},
                     {105, " np9 "},  {112, " F1  "}, {120, " F9  "}, {121, nullptr},
                     {122, " F11 "},  {124, " F13 "}, {135, " F24 "}, {162, "LCtrl"},
                     {192, "  ~  "},  {222, " Ap' "}, {304, "WMPrv"}, {305, "WMNxt"},
                     {27, nullptr},   {13, nullptr},  {8, nullptr},   {0, nullptr},
                     {306, nullptr},  {-1, nullptr}};
  for (const Case& c : vk) {
    SCOPED_TRACE(c.code);
    const char* got = KeyNameVK(c.code);
    if (c.name) {
      ASSERT_NE(got, nullptr);
      EXPECT_STREQ(got, c.name);
      EXPECT_EQ(std::strlen(got), 5u);
    } else {
      EXPECT_EQ(got, nullptr);
    }
  }
  const Case scan[] = {{1, "ESC"},       {2, "1"},          {10, "9"},         {11, "0"},
                       {16, "Q"},        {25, "P"},         {30, "A"},         {38, "L"},
                       {44, "Z"},        {50, "M"},         {59, "F1"},        {68, "F10"},
                       {87, "F11"},      {150, "Japan AX"}, {162, "Play/Pause"}, {237, "Media_Sel"},
                       {84, nullptr},    {0, nullptr},      {238, nullptr}};
  for (const Case& c : scan) {
    SCOPED_TRACE(c.code);
    const char* got = KeyNameScan(c.code);
    if (c.name) {
      ASSERT_NE(got, nullptr);
      EXPECT_STREQ(got, c.name);
    } else {
      EXPECT_EQ(got, nullptr);
    }
  }
}

}  // namespace
