// The global key commands, their built-in default bindings and the display
// names of keys.
#pragma once
#include "app/ikmd.h"

const int ik_hero_Main = 0;
const int ik_hero_Alter = 1;
const int ik_hero_Forw = 2;
const int ik_hero_Back = 3;
const int ik_hero_Left = 4;
const int ik_hero_Right = 5;
const int ik_hero_MiniL = 6;
const int ik_hero_MiniR = 7;
const int ik_hero_Space = 8;
const int ik_hero_Shift = 9;
const int ik_hero_Zoom = 10;
const int ik_hero_ArujNext = 11;
const int ik_hero_ArujPred = 12;
const int ik_hero_Last = 15;
const int ik_EscF12_Last = 12;
const int ik_Digits_Last = 9;
const int ik_edit_nums_Last = 9;

extern IK_ ik_hero[ik_hero_Last + 1];
extern IK_ ik_EscF12[ik_EscF12_Last + 1];
extern IK_ ik_Digits[ik_Digits_Last + 1];
extern IK_ ik_Digits11, ik_Digits12;
extern IK_ ik_KmdCase_2;
extern IK_ ik_EditMode;
extern IK_ ik__Shift, ik_Ctrl, ik_LMB, ik_RMB, ik_Plus, ik_Mins, ik_Divid, ik_Multip, ik_0Enter,
    ik_ShiftMesh;
extern IK_ ik_edit_space, ik_edit_kam_up, ik_edit_kam_down, ik_edit_KamSkUp, ik_edit_KamSkDn,
    ik_edit_KamForw, ik_edit_KamBack, ik_edit_KamLeft, ik_edit_KamRight, ik_edit_KamLookTo,
    ik_edit_Cycle3DKurs;
extern IK_ ik_ed_up, ik_ed_dn, ik_ed_left, ik_ed_rt, ik_ed_insert, ik_ed_delete, ik_ed_home,
    ik_ed_end, ik_ed_pgup, ik_ed_pgdn, ik_ed_Vis;
extern IK_ ik_edL_up, ik_edL_dn, ik_edL_left, ik_edL_rt;
// Constructed, never configured or tested.
extern IK_ ik_PUM;
extern IK_ ik_edit_nums[ik_edit_nums_Last + 1];

// Writes the default bindings; once, during the resource loading.
void LoadGeneral_InitAllKmd();

// Display name of key `which` (2 second, 3 third, else first) of hero command
// `row`, from the virtual-key names (scan 0) or the scan-code names.
// "" for a row outside 0..15 or an inactive command, "..." for an unnamed code.
const char* GameKmd_GetNameButton(int row, int which, int scan);

// The two name tables by code; null where a code has no name.
const char* KeyNameVK(int code);
const char* KeyNameScan(int code);
