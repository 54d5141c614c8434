/*
 * Writes the built-in key bindings into global IK_ commands and turns key codes into display
 * names. Each command is a row of numbered settings in its n array: an active flag, up to three
 * key codes, and toggle and interval values. LoadGeneral_InitAllKmd fills them through Keys and
 * Toggle12, then adjusts single settings, so those adjustments must follow the helper calls.
 * GameKmd_GetNameButton later reads the codes of the hero commands back and looks them up in one
 * of two fixed tables, one by virtual key, the other by scan code.
 */
#include "app/keybind.h"

#include "app/keys.h"
#include "platform/wintypes.h"

// Holds 16 entries, of which the defaults bind 0 to 12; 13 to 15 get no keys here.
IK_ ik_hero[ik_hero_Last + 1];
// Entry 0 is Esc, and from 1 on the index is the number of the F key, so entry 4 is F4.
IK_ ik_EscF12[ik_EscF12_Last + 1];
IK_ ik_Digits[ik_Digits_Last + 1];
IK_ ik_Digits11, ik_Digits12;
IK_ ik_KmdCase_2;
// Shares F12 with ik_EscF12[12], so once active both commands hang on the same key.
IK_ ik_EditMode;
IK_ ik__Shift, ik_Ctrl, ik_LMB, ik_RMB, ik_Plus, ik_Mins, ik_Divid, ik_Multip, ik_0Enter,
    ik_ShiftMesh;
IK_ ik_edit_space, ik_edit_kam_up, ik_edit_kam_down, ik_edit_KamSkUp, ik_edit_KamSkDn,
    ik_edit_KamForw, ik_edit_KamBack, ik_edit_KamLeft, ik_edit_KamRight, ik_edit_KamLookTo,
    ik_edit_Cycle3DKurs;
IK_ ik_ed_up, ik_ed_dn, ik_ed_left, ik_ed_rt, ik_ed_insert, ik_ed_delete, ik_ed_home, ik_ed_end,
    ik_ed_pgup, ik_ed_pgdn, ik_ed_Vis;
IK_ ik_edL_up, ik_edL_dn, ik_edL_left, ik_edL_rt;
IK_ ik_PUM;
IK_ ik_edit_nums[ik_edit_nums_Last + 1];

namespace {
short Key(char letter) { return static_cast<short>(letter); }  // 'A'..'Z' are their own codes

// Switches the command on and overwrites all three key slots, so a key left out becomes 0 rather
// than keeping an earlier binding. Toggle and interval settings stay as they are. The codes are
// either virtual keys or the mouse indices 301 to 305 of nsMKeys; one slot can hold either because
// both fit in the same number range.
void Keys(IK_& k, int v1, int v2 = 0, int v3 = 0) {
  k.n[IK_::n_E] = 1;
  k.n[IK_::n_Vers1] = static_cast<short>(v1);
  k.n[IK_::n_Vers2] = static_cast<short>(v2);
  k.n[IK_::n_Vers3] = static_cast<short>(v3);
}

// Toggle 1/2; mode 0 unless given.
void Toggle12(IK_& k, short mode = 0) {
  // The value starts at 1, the lower of the two. A command that needs more values raises
  // n_ToggleLast after this call.
  k.n[IK_::n_Toggle] = 1;
  k.n[IK_::n_ToggleLast] = 2;
  k.n[IK_::n_ToggleMode] = mode;
}

// One row of a name table. The names are string literals, so a pointer handed out by a lookup
// stays valid for the whole run and must not be freed.
struct KeyName {
  short code;
  const char* name;
};

// Virtual-key codes, followed by the mouse entries 301 to 305 that share the key slots. Every name
// is padded to five characters, so a new one should be as wide to keep the labels equal in width.
// Code 0, an empty key slot, has no row.
const KeyName kNamesVK[] = {
    {9, " Tab "}, {16, "Shift"}, {17, "Ctrl "}, {32, "Space"}, {33, " PUp "}, {34, " PDn "},
    {35, " End "}, {36, "Home "}, {37, "Left "}, {38, " Up  "}, {39, "Right"}, {40, "Down "},
    {45, " Ins "}, {46, " Dlt "}, {48, "  0  "}, {49, "  1  "}, {50, "  2  "}, {51, "  3  "},
    {52, "  4  "}, {53, "  5  "}, {54, "  6  "}, {55, "  7  "}, {56, "  8  "}, {57, "  9  "},
    {65, "  A  "}, {66, "  B  "}, {67, "  C  "}, {68, "  D  "}, {69, "  E  "}, {70, "  F  "},
    {71, "  G  "}, {72, "  H  "}, {73, "  I  "}, {74, "  J  "}, {75, "  K  "}, {76, "  L  "},
    {77, "  M  "}, {78, "  N  "}, {79, "  O  "}, {80, "  P  "}, {81, "  Q  "}, {82, "  R  "},
    {83, "  S  "}, {84, "  T  "}, {85, "  U  "}, {86, "  V  "}, {87, "  W  "}, {88, "  X  "},
    {89, "  Y  "}, {90, "  Z  "}, {93, " APP "}, {96, " np0 "}, {97, " np1 "}, {98, " np2 "},
    {99, " np3 "}, {100, " np4 "}, {101, " np5 "}, {102, " np6 "}, {103, " np7 "},
    {104, " np8 "}, {105, " np9 "}, {106, " Mlt "}, {107, " Add "}, {109, " Sub "},
    {110, "nDot "}, {111, " Div "}, {112, " F1  "}, {113, " F2  "}, {114, " F3  "},
    {115, " F4  "}, {116, " F5  "}, {117, " F6  "}, {118, " F7  "}, {119, " F8  "},
    {120, " F9  "}, {122, " F11 "}, {123, " F12 "}, {124, " F13 "}, {125, " F14 "},
    {126, " F15 "}, {127, " F16 "}, {128, " F17 "}, {129, " F18 "}, {130, " F19 "},
    {131, " F20 "}, {132, " F21 "}, {133, " F22 "}, {134, " F23 "}, {135, " F24 "},
    {160, " LSh "}, {161, " RSh "}, {162, "LCtrl"}, {163, "RCtrl"}, {186, " ;:  "},
    {187, " =+  "}, {188, " ,<  "}, {189, " -_  "}, {190, " .>  "}, {191, " /?  "},
    {192, "  ~  "}, {219, " [{  "}, {220, " BSl "}, {221, " ]}  "}, {222, " Ap' "},
    {301, " LMB "}, {302, " RMB "}, {303, " MMB "}, {304, "WMPrv"}, {305, "WMNxt"},
};
// Scan codes, a different numbering from the table above: 30 is the A key here, while 65, the
// virtual key of A, is F7 here. The names are not padded.
const KeyName kNamesScan[] = {
    {1, "ESC"}, {2, "1"}, {3, "2"}, {4, "3"}, {5, "4"}, {6, "5"}, {7, "6"}, {8, "7"}, {9, "8"},
    {10, "9"}, {11, "0"}, {12, "(-)"}, {13, "(=)"}, {14, "Back"}, {15, "Tab"}, {16, "Q"},
    {17, "W"}, {18, "E"}, {19, "R"}, {20, "T"}, {21, "Y"}, {22, "U"}, {23, "I"}, {24, "O"},
    {25, "P"}, {26, "L_["}, {27, "R_]"}, {28, "Enter"}, {29, "L_Ctrl"}, {30, "A"}, {31, "S"},
    {32, "D"}, {33, "F"}, {34, "G"}, {35, "H"}, {36, "J"}, {37, "K"}, {38, "L"}, {39, "(;)"},
    {40, "(')"}, {41, "Grave"}, {42, "L_Shft"}, {43, "Slash"}, {44, "Z"}, {45, "X"}, {46, "C"},
    {47, "V"}, {48, "B"}, {49, "N"}, {50, "M"}, {51, "(,)"}, {52, "(.)"}, {53, "(/)"},
    {54, "R_Shft"}, {55, "n(*)"}, {56, "L_Alt"}, {57, "Space"}, {58, "Caps"}, {59, "F1"},
    {60, "F2"}, {61, "F3"}, {62, "F4"}, {63, "F5"}, {64, "F6"}, {65, "F7"}, {66, "F8"},
    {67, "F9"}, {68, "F10"}, {69, "NumLk"}, {70, "Scroll"}, {71, "n7"}, {72, "n8"}, {73, "n9"},
    {74, "n(-)"}, {75, "n4"}, {76, "n5"}, {77, "n6"}, {78, "n(+)"}, {79, "n1"}, {80, "n2"},
    {81, "n3"}, {82, "n0"}, {83, "n(.)"}, {86, "OEM_102"}, {87, "F11"}, {88, "F12"},
    {100, "F13"}, {101, "F14"}, {102, "F15"}, {112, "Kana"}, {115, "ABNT_C1"}, {121, "Convert"},
    {123, "NoCnvrt"}, {125, "Yen"}, {126, "ABNT_C2"}, {141, "Equals"}, {144, "PrevTr"},
    {145, "AT(NEC)"}, {146, "(:)"}, {147, "Underline"}, {148, "Kanji"}, {149, "Stop(NEC)"},
    {150, "Japan AX"}, {151, "Unlabeled"}, {153, "NextTr"}, {156, "n(Enter)"}, {157, "R_Ctrl"},
    {160, "Mute"}, {161, "Clcltr"}, {162, "Play/Pause"}, {164, "Media_Stop"}, {174, "Vlm_Dn"},
    {176, "Vlm_Up"}, {178, "Web_Home"}, {179, "n(,)"}, {181, "n(/)"}, {183, "SysReq"},
    {184, "R_Alt"}, {197, "Pause"}, {199, "Home"}, {200, "n_Up"}, {201, "PageUp"},
    {203, "n_Left"}, {205, "n_Right"}, {207, "End"}, {208, "n_Down"}, {209, "Next"},
    {210, "Ins"}, {211, "Del"}, {219, "L_Win"}, {220, "R_Win"}, {221, "Apps"}, {222, "Power"},
    {223, "Sleep"}, {227, "Wake"}, {229, "Web_Search"}, {230, "Web_Favor"}, {231, "Web_Rfrsh"},
    {232, "Web_Stop"}, {233, "Web_Frwrd"}, {234, "Web_Back"}, {235, "My_Comp"}, {236, "Mail"},
    {237, "Media_Sel"},
};

// Linear search that returns the first match. N is deduced from the array, so rows can be added
// without updating a count, and their order has no effect as long as codes are unique.
template <size_t N>
const char* FindName(const KeyName (&t)[N], int code) {
  for (size_t i = 0; i < N; i++)
    if (t[i].code == code) return t[i].name;
  return nullptr;
}
}  // namespace

const char* KeyNameVK(int code) { return FindName(kNamesVK, code); }
const char* KeyNameScan(int code) { return FindName(kNamesScan, code); }

// Keys and Toggle12 store fixed values, so a second run would put the defaults back over any
// binding changed since. One key may serve several commands: VK_UP goes to ik_hero_Forw, ik_edL_up
// and ik_ed_up alike.
void LoadGeneral_InitAllKmd() {
  Keys(ik_ShiftMesh, Key('M'));
  Keys(ik_Ctrl, plat::VK_CONTROL);
  Keys(ik_LMB, nsMKeys::n_LMB1);
  Toggle12(ik_LMB);
  Keys(ik_RMB, nsMKeys::n_RMB1);
  Toggle12(ik_RMB);
  // Mode 300 never steps the value.
  Keys(ik_Plus, plat::VK_ADD);
  Toggle12(ik_Plus, 300);
  Keys(ik_Mins, plat::VK_SUBTRACT);
  Toggle12(ik_Mins, 300);
  Keys(ik_KmdCase_2, plat::VK_OEM_3);
  Toggle12(ik_KmdCase_2);
  ik_KmdCase_2.n[IK_::n_KmdCase] = 2;
  Keys(ik__Shift, plat::VK_SHIFT);
  Keys(ik_0Enter, plat::VK_RETURN);
  Toggle12(ik_0Enter);
  // The virtual keys of the digit row equal their character codes, so entry 7 gets '7', which is
  // 55.
  for (int i = 0; i <= ik_Digits_Last; i++) Keys(ik_Digits[i], static_cast<short>('0' + i));
  // These are the minus and equals keys of the main block. The keypad's plus and minus are VK_ADD
  // and VK_SUBTRACT, bound to ik_Plus and ik_Mins above.
  Keys(ik_Digits11, plat::VK_OEM_MINUS);
  Keys(ik_Digits12, plat::VK_OEM_PLUS);

  // Sets what all 13 entries have in common; the first key slot is filled below because Esc is not
  // next to the F keys in the numbering.
  for (int i = 0; i <= ik_EscF12_Last; i++) {
    ik_EscF12[i].n[IK_::n_E] = 1;
    Toggle12(ik_EscF12[i]);
    ik_EscF12[i].n[IK_::n_Vers2] = 0;
    ik_EscF12[i].n[IK_::n_Vers3] = 0;
  }
  ik_EscF12[0].n[IK_::n_Vers1] = plat::VK_ESCAPE;
  ik_EscF12[0].n[IK_::n_MinUseInterval] = 150;
  // The F keys have consecutive codes: i = 1 gives 112 for F1, i = 12 gives 123 for F12.
  for (int i = 1; i <= ik_EscF12_Last; i++)
    ik_EscF12[i].n[IK_::n_Vers1] = static_cast<short>(plat::VK_F1 + i - 1);
  // F4 runs through three values, 1 to 3. It has to come after the loop, where Toggle12 writes 2.
  ik_EscF12[4].n[IK_::n_ToggleLast] = 3;

  // Inactive until the menus switch it on.
  Keys(ik_EditMode, plat::VK_F12);
  // Keys has just set the flag to 1, so this must stay below that call.
  ik_EditMode.n[IK_::n_E] = 0;
  Toggle12(ik_EditMode);

  Keys(ik_hero[ik_hero_Main], nsMKeys::n_LMB1, Key('F'));
  Keys(ik_hero[ik_hero_Alter], nsMKeys::n_MMB1, plat::VK_TAB);
  Toggle12(ik_hero[ik_hero_Alter]);
  Keys(ik_hero[ik_hero_Forw], Key('W'), nsMKeys::n_RMB1, plat::VK_UP);
  Keys(ik_hero[ik_hero_Back], Key('S'), plat::VK_DOWN);
  Keys(ik_hero[ik_hero_Left], Key('A'), plat::VK_LEFT);
  Keys(ik_hero[ik_hero_Right], Key('D'), plat::VK_RIGHT);
  Keys(ik_hero[ik_hero_MiniL], Key('Q'));
  Keys(ik_hero[ik_hero_MiniR], Key('E'));
  Keys(ik_hero[ik_hero_Space], plat::VK_SPACE);
  Keys(ik_hero[ik_hero_Shift], plat::VK_SHIFT);
  // The first slot is left empty on purpose of the argument order: GameKmd_GetNameButton(10, 1, 0)
  // finds no name for 0 and gives "...", while which = 2 gives "  C  ".
  Keys(ik_hero[ik_hero_Zoom], 0, Key('C'));
  // The wheel has no key-up of its own. WheelMsg sets its entry and ProcWheelUpMB clears it some
  // frames later, so a notch reaches a command as a short key press.
  Keys(ik_hero[ik_hero_ArujNext], nsMKeys::n_WheelPlusMB1, plat::VK_ADD);
  Toggle12(ik_hero[ik_hero_ArujNext]);
  ik_hero[ik_hero_ArujNext].n[IK_::n_MinUseInterval] = 55;
  Keys(ik_hero[ik_hero_ArujPred], nsMKeys::n_WheelMinusMB1, plat::VK_SUBTRACT);
  Toggle12(ik_hero[ik_hero_ArujPred]);
  ik_hero[ik_hero_ArujPred].n[IK_::n_MinUseInterval] = 55;

  Keys(ik_edit_space, plat::VK_SPACE);
  Keys(ik_edit_KamSkUp, nsMKeys::n_WheelPlusMB1);
  Toggle12(ik_edit_KamSkUp);
  ik_edit_KamSkUp.n[IK_::n_ToggleRunDelay] = 300;
  Keys(ik_edit_KamSkDn, nsMKeys::n_WheelMinusMB1);
  Toggle12(ik_edit_KamSkDn);
  ik_edit_KamSkDn.n[IK_::n_ToggleRunDelay] = 300;
  Keys(ik_edit_kam_up, plat::VK_OEM_6);
  Keys(ik_edit_kam_down, plat::VK_OEM_4);
  // P, semicolon, L and apostrophe form a cross on a US keyboard, with P on top for forward and
  // the semicolon below it for back.
  Keys(ik_edit_KamForw, Key('P'), nsMKeys::n_MMB1);
  Keys(ik_edit_KamBack, plat::VK_OEM_1);
  Keys(ik_edit_KamLeft, Key('L'));
  Keys(ik_edit_KamRight, plat::VK_OEM_7);
  Keys(ik_edit_KamLookTo, Key('O'));
  Toggle12(ik_edit_KamLookTo);
  Keys(ik_edit_Cycle3DKurs, Key('I'));
  Toggle12(ik_edit_Cycle3DKurs);
  Keys(ik_Divid, plat::VK_DIVIDE);
  Toggle12(ik_Divid);
  Keys(ik_Multip, plat::VK_MULTIPLY);
  Toggle12(ik_Multip);

  // The three arrays run in parallel, up, down, left, right, and must keep that order. Both sets
  // share the arrow keys, but only the landArrows set gets a toggle.
  IK_* landArrows[4] = {&ik_edL_up, &ik_edL_dn, &ik_edL_left, &ik_edL_rt};
  IK_* edArrows[4] = {&ik_ed_up, &ik_ed_dn, &ik_ed_left, &ik_ed_rt};
  const short arrows[4] = {plat::VK_UP, plat::VK_DOWN, plat::VK_LEFT, plat::VK_RIGHT};
  for (int i = 0; i < 4; i++) {
    Keys(*landArrows[i], arrows[i]);
    Toggle12(*landArrows[i]);
    Keys(*edArrows[i], arrows[i]);
  }
  Keys(ik_ed_insert, plat::VK_INSERT);
  Keys(ik_ed_delete, plat::VK_DELETE);
  Keys(ik_ed_home, plat::VK_HOME);
  Keys(ik_ed_end, plat::VK_END);
  Keys(ik_ed_pgup, plat::VK_PRIOR);
  Keys(ik_ed_pgdn, plat::VK_NEXT);
  Keys(ik_ed_Vis, Key('V'));
  Toggle12(ik_ed_Vis);
}

const char* GameKmd_GetNameButton(int row, int which, int scan) {
  if (row < 0 || row > ik_hero_Last) return "";
  const IK_& k = ik_hero[row];
  if (!k.n || k.n[IK_::n_E] <= 0) return "";
  // Any value of which other than 2 or 3 falls back to the first key.
  const short code = which == 2 ? k.n[IK_::n_Vers2] : which == 3 ? k.n[IK_::n_Vers3] : k.n[IK_::n_Vers1];
  // scan only selects the table; the code is not converted. It must therefore match what the slots
  // hold: 87 reads as "  W  " among the virtual keys but as "F11" among the scan codes.
  const char* name = scan == 0 ? KeyNameVK(code) : KeyNameScan(code);
  return name ? name : "...";
}
