/*
 * Checks the default key bindings set up by LoadGeneral_InitAllKmd and the names shown for keys.
 * One large table compares the fields of the global commands with their expected values, and two
 * tests then fire some of them through TryKmd. The remaining tests cover GameKmd_GetNameButton,
 * which names the keys of a hero command, and the two lookups KeyNameVK and KeyNameScan. The
 * commands are globals shared by the tests, so the fixture loads the defaults and clears firing
 * state before each one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/app_test_util.h"
#include "app/keybind.h"

namespace {

class KeyBindTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // Defaults first, then the resets. Only the commands that a test in this fixture passes to
    // TryKmd need their firing state cleared.
    LoadGeneral_InitAllKmd();
    // The globals carry their firing state from earlier tests.
    for (IK_& k : ik_EscF12) Reset(k);
    Reset(ik_EditMode);
  }
  // Clears when and whether the command last fired, but not its toggle value. The F4 test relies
  // on that value being 1 after the defaults are loaded.
  static void Reset(IK_& k) {
    k.LastTime = 0;
    k.n[IK_::n_Pressed] = 0;
    k.n[IK_::n_General] = 0;
  }
};

TEST_F(KeyBindTest, EveryDefaultBinding) {
  // A row follows the order of the members: active, three keys, toggle, highest toggle, mode,
  // interval, repeat delay, command case. It keeps a pointer to the global command, so the fields
  // are read when the row is checked, not when the table is built.
  struct Case {
    std::string name;
    const IK_* k;
    short e, v1, v2, v3;
    short toggle;  // 1: toggle 1/2 (n_ToggleLast 2 unless last says otherwise)
    short last, mode, interval, delay, kmdCase;
  };
  const short T = 1;
  // Keyboard entries are Windows virtual-key codes, for example 77 for M and 27 for Esc. Entries
  // from 301 up lie above that range and stand for mouse input, such as 301 for the left button.
  // Several commands share a key deliberately: the arrow codes 37 to 40 serve the hero, land and
  // editor commands at once.
  std::vector<Case> cases = {
      {"ShiftMesh", &ik_ShiftMesh, 1, 77, 0, 0, 0, 0, 0, 0, 0, 0},
      {"Ctrl", &ik_Ctrl, 1, 17, 0, 0, 0, 0, 0, 0, 0, 0},
      {"LMB", &ik_LMB, 1, 301, 0, 0, T, 2, 0, 0, 0, 0},
      {"RMB", &ik_RMB, 1, 302, 0, 0, T, 2, 0, 0, 0, 0},
      {"Plus", &ik_Plus, 1, 107, 0, 0, T, 2, 300, 0, 0, 0},
      {"Mins", &ik_Mins, 1, 109, 0, 0, T, 2, 300, 0, 0, 0},
      {"console", &ik_KmdCase_2, 1, 192, 0, 0, T, 2, 0, 0, 0, 2},
      {"Shift", &ik__Shift, 1, 16, 0, 0, 0, 0, 0, 0, 0, 0},
      {"0Enter", &ik_0Enter, 1, 13, 0, 0, T, 2, 0, 0, 0, 0},
      {"minus", &ik_Digits11, 1, 189, 0, 0, 0, 0, 0, 0, 0, 0},
      {"equals", &ik_Digits12, 1, 187, 0, 0, 0, 0, 0, 0, 0, 0},
      {"Esc", &ik_EscF12[0], 1, 27, 0, 0, T, 2, 0, 150, 0, 0},
      {"edit mode", &ik_EditMode, 0, 123, 0, 0, T, 2, 0, 0, 0, 0},
      {"hero main", &ik_hero[ik_hero_Main], 1, 301, 70, 0, 0, 0, 0, 0, 0, 0},
      {"hero alter", &ik_hero[ik_hero_Alter], 1, 303, 9, 0, T, 2, 0, 0, 0, 0},
      {"hero forward", &ik_hero[ik_hero_Forw], 1, 87, 302, 38, 0, 0, 0, 0, 0, 0},
      {"hero back", &ik_hero[ik_hero_Back], 1, 83, 40, 0, 0, 0, 0, 0, 0, 0},
      {"hero left", &ik_hero[ik_hero_Left], 1, 65, 37, 0, 0, 0, 0, 0, 0, 0},
      {"hero right", &ik_hero[ik_hero_Right], 1, 68, 39, 0, 0, 0, 0, 0, 0, 0},
      {"hero mini left", &ik_hero[ik_hero_MiniL], 1, 81, 0, 0, 0, 0, 0, 0, 0, 0},
      {"hero mini right", &ik_hero[ik_hero_MiniR], 1, 69, 0, 0, 0, 0, 0, 0, 0, 0},
      {"hero space", &ik_hero[ik_hero_Space], 1, 32, 0, 0, 0, 0, 0, 0, 0, 0},
      {"hero shift", &ik_hero[ik_hero_Shift], 1, 16, 0, 0, 0, 0, 0, 0, 0, 0},
      {"hero zoom", &ik_hero[ik_hero_Zoom], 1, 0, 67, 0, 0, 0, 0, 0, 0, 0},
      {"next weapon", &ik_hero[ik_hero_ArujNext], 1, 305, 107, 0, T, 2, 0, 55, 0, 0},
      {"previous weapon", &ik_hero[ik_hero_ArujPred], 1, 304, 109, 0, T, 2, 0, 55, 0, 0},
      {"edit space", &ik_edit_space, 1, 32, 0, 0, 0, 0, 0, 0, 0, 0},
      {"camera speed up", &ik_edit_KamSkUp, 1, 305, 0, 0, T, 2, 0, 0, 300, 0},
      {"camera speed down", &ik_edit_KamSkDn, 1, 304, 0, 0, T, 2, 0, 0, 300, 0},
      {"camera up", &ik_edit_kam_up, 1, 221, 0, 0, 0, 0, 0, 0, 0, 0},
      {"camera down", &ik_edit_kam_down, 1, 219, 0, 0, 0, 0, 0, 0, 0, 0},
      {"camera forward", &ik_edit_KamForw, 1, 80, 303, 0, 0, 0, 0, 0, 0, 0},
      {"camera back", &ik_edit_KamBack, 1, 186, 0, 0, 0, 0, 0, 0, 0, 0},
      {"camera left", &ik_edit_KamLeft, 1, 76, 0, 0, 0, 0, 0, 0, 0, 0},
      {"camera right", &ik_edit_KamRight, 1, 222, 0, 0, 0, 0, 0, 0, 0, 0},
      {"camera look", &ik_edit_KamLookTo, 1, 79, 0, 0, T, 2, 0, 0, 0, 0},
      {"3D cursor", &ik_edit_Cycle3DKurs, 1, 73, 0, 0, T, 2, 0, 0, 0, 0},
      {"divide", &ik_Divid, 1, 111, 0, 0, T, 2, 0, 0, 0, 0},
      {"multiply", &ik_Multip, 1, 106, 0, 0, T, 2, 0, 0, 0, 0},
      {"land up", &ik_edL_up, 1, 38, 0, 0, T, 2, 0, 0, 0, 0},
      {"land down", &ik_edL_dn, 1, 40, 0, 0, T, 2, 0, 0, 0, 0},
      {"land left", &ik_edL_left, 1, 37, 0, 0, T, 2, 0, 0, 0, 0},
      {"land right", &ik_edL_rt, 1, 39, 0, 0, T, 2, 0, 0, 0, 0},
      {"editor up", &ik_ed_up, 1, 38, 0, 0, 0, 0, 0, 0, 0, 0},
      {"editor down", &ik_ed_dn, 1, 40, 0, 0, 0, 0, 0, 0, 0, 0},
      {"editor left", &ik_ed_left, 1, 37, 0, 0, 0, 0, 0, 0, 0, 0},
      {"editor right", &ik_ed_rt, 1, 39, 0, 0, 0, 0, 0, 0, 0, 0},
      {"insert", &ik_ed_insert, 1, 45, 0, 0, 0, 0, 0, 0, 0, 0},
      {"delete", &ik_ed_delete, 1, 46, 0, 0, 0, 0, 0, 0, 0, 0},
      {"home", &ik_ed_home, 1, 36, 0, 0, 0, 0, 0, 0, 0, 0},
      {"end", &ik_ed_end, 1, 35, 0, 0, 0, 0, 0, 0, 0, 0},
      {"page up", &ik_ed_pgup, 1, 33, 0, 0, 0, 0, 0, 0, 0, 0},
      {"page down", &ik_ed_pgdn, 1, 34, 0, 0, 0, 0, 0, 0, 0, 0},
      {"visibility", &ik_ed_Vis, 1, 86, 0, 0, T, 2, 0, 0, 0, 0},
      {"never configured", &ik_PUM, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  // Digit codes are consecutive from 48, so digit 7 expects 55.
  for (int i = 0; i <= ik_Digits_Last; i++)
    cases.push_back({"digit " + std::to_string(i), &ik_Digits[i], 1, short(48 + i), 0, 0, 0, 0, 0, 0, 0, 0});
  // Starts at 1 because slot 0 is Esc, which has its own row. The code is 111 plus the number,
  // giving 112 for F1 and 123 for F12. F4 is the exception with three toggle values.
  for (int i = 1; i <= ik_EscF12_Last; i++)
    cases.push_back({"F" + std::to_string(i), &ik_EscF12[i], 1, short(111 + i), 0, 0, T,
                     short(i == 4 ? 3 : 2), 0, 0, 0, 0});
  // Hero rows from 13 on have no default and must be zero throughout, inactive included.
  for (int i = 13; i <= ik_hero_Last; i++)
    cases.push_back({"hero " + std::to_string(i), &ik_hero[i], 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  for (const IK_& k : ik_edit_nums)
    cases.push_back({"edit nums", &k, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const short* f = c.k->n;
    EXPECT_EQ(f[IK_::n_E], c.e);
    EXPECT_EQ(f[IK_::n_Vers1], c.v1);
    EXPECT_EQ(f[IK_::n_Vers2], c.v2);
    EXPECT_EQ(f[IK_::n_Vers3], c.v3);
    EXPECT_EQ(f[IK_::n_Toggle], c.toggle);
    EXPECT_EQ(f[IK_::n_ToggleLast], c.last);
    EXPECT_EQ(f[IK_::n_ToggleMode], c.mode);
    EXPECT_EQ(f[IK_::n_MinUseInterval], c.interval);
    EXPECT_EQ(f[IK_::n_ToggleRunDelay], c.delay);
    EXPECT_EQ(f[IK_::n_KmdCase], c.kmdCase);
    // Fields the bindings never name stay 0.
    for (short i : {IK_::n_OnlyUp, IK_::n_KomboMode, IK_::n_ToMStek, IK_::n_LogCase,
                    IK_::n_LogRank, IK_::n_WithOrgSh, IK_::n_Err, IK_::n_IskraType})
      EXPECT_EQ(f[i], 0) << "field " << i;
  }
}

TEST_F(KeyBindTest, F4CyclesThroughThree) {
  IK_& f4 = ik_EscF12[4];
  int seen[3];
  // One round is a press and a release, 20 ms apart. A toggle without a repeat delay fires once
  // per press, so without the release the second round would stay silent.
  for (int press = 0; press < 3; press++) {
    gMilli += 20;
    nsMKeys::n[115] = 1;
    EXPECT_EQ(f4.TryKmd(1), 1);
    seen[press] = f4.n[IK_::n_Toggle];
    gMilli += 20;
    nsMKeys::n[115] = 0;
    // The result does not matter, but the call does: the command has to see the key up before it
    // accepts a new press.
    f4.TryKmd(1);
  }
  // Starting from 1 with a highest value of 3, the presses give 2, 3 and then wrap to 1.
  EXPECT_EQ(seen[0], 2);
  EXPECT_EQ(seen[1], 3);
  EXPECT_EQ(seen[2], 1);
}

TEST_F(KeyBindTest, EditModeSilentWhileF12Fires) {
  // Both commands are bound to 123. They keep separate firing state, so F12 firing does not use up
  // the press for edit mode, which is silent only because n_E is 0.
  nsMKeys::n[123] = 1;
  EXPECT_EQ(ik_EscF12[12].TryKmd(1), 1);
  EXPECT_EQ(ik_EditMode.TryKmd(1), 0);
  ik_EditMode.n[IK_::n_E] = 1;  // the menus switch it on
  EXPECT_EQ(ik_EditMode.TryKmd(1), 1);
}

TEST_F(KeyBindTest, NamesOfHeroKeys) {
  // The arguments are the hero row, which of its three keys to name, and whether the code is to be
  // read as a scan code. A row outside the table gives an empty string, never null.
  EXPECT_STREQ(GameKmd_GetNameButton(16, 1, 0), "");
  EXPECT_STREQ(GameKmd_GetNameButton(-1, 1, 0), "");
  EXPECT_STREQ(GameKmd_GetNameButton(13, 1, 0), "");  // inactive row
  // Zoom has 0 as its first key and 67 as its second, so the first reads as dots and the second as
  // C. Dots mean that the row is active but the key has no name.
  EXPECT_STREQ(GameKmd_GetNameButton(ik_hero_Zoom, 1, 0), "...");
  EXPECT_STREQ(GameKmd_GetNameButton(ik_hero_Zoom, 2, 0), "  C  ");
  EXPECT_STREQ(GameKmd_GetNameButton(ik_hero_Main, 1, 0), " LMB ");
  EXPECT_STREQ(GameKmd_GetNameButton(ik_hero_Main, 2, 0), "  F  ");
  EXPECT_STREQ(GameKmd_GetNameButton(ik_hero_Forw, 3, 0), " Up  ");
  EXPECT_STREQ(GameKmd_GetNameButton(ik_hero_Main, 7, 0), " LMB ");  // other values: key 1
  EXPECT_STREQ(GameKmd_GetNameButton(ik_hero_Main, 2, 1), "Scroll");  // 70 as a scan code
  // Key 1 is 301, a mouse entry, for which there is no scan code name.
  EXPECT_STREQ(GameKmd_GetNameButton(ik_hero_Main, 1, 1), "...");
}

TEST_F(KeyBindTest, KeyNameTables) {
  struct Case {
    int code;
    const char* name;  // null: no name
  };
  // The rows sit at the edges of the named ranges: 48 and 57 for digits, 65 and 90 for letters, 96
  // and 105 for the number pad, 304 and 305 for the wheel, with 306 and -1 outside the table.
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
      // Asserted before the string checks, since strlen on null would crash the whole test
      // program.
      ASSERT_NE(got, nullptr);
      EXPECT_STREQ(got, c.name);
      // Names by virtual key are padded to a fixed width of five characters, hence the blanks in
      // the table.
      EXPECT_EQ(std::strlen(got), 5u);
    } else {
      EXPECT_EQ(got, nullptr);
    }
  }
  // Scan code names are not padded and vary in length, so only their text is compared. The letter
  // rows follow the keyboard, Q to P being 16 to 25.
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
