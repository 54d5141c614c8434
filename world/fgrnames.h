// Figure names, parameter index checks, the level editor's selection, its
// draw-distance test and blink mask, and the collection of an input group.
#pragma once

struct t_Fgr;
struct Fgr_xLineika;

// Display name of a kind code, "no_name" when it has none.
const char* FgrNameFromWrk(int kind);
// 1 for an index of n (0..133) / of nf (0..82).
int NomForFgr_n_OK(int index);
int NomForFgr_nf_OK(int index);

// The level editor's selection (null none), the previous one and the last
// administrative decoration chosen. PosManipul_OldSel (app/globals.h) keeps
// the previous selection's world position.
extern t_Fgr* FgrGlobManipul_Sel;
extern t_Fgr* FgrGlobManipul_OldSel;
extern t_Fgr* FgrGlobManipul_LastAdmin;
void FgrGlobManipul_Sel_Reset();
// Selects fgr; with the auto-link option it also joins the last admin's links.
void FgrGlobManipul_Sel_Set(t_Fgr* fgr);

// 1 while the level editor's pick pass draws (defined by the editor);
// visible figures are not counted then.
extern int Glob_RenderForSelect;

// 1 when the level editor draws the figure from where the camera is.
int Edit_DstEndAlfaOK(const t_Fgr* fgr);

// Blink countdown in ms (3500 .. 1), lowered by the frame time.
extern int GetOffNextColorMaskForEdit_tt2;
void GetOffNextColorMaskForEdit_tt2_Upd();
// Channels of the blink for a countdown: bit 0 red, 1 green, 2 blue, 3 alpha.
int GetOffNextColorMaskForEdit_Bits(int countdown);
// glColorMask from the countdown.
void GetOffNextColorMaskForEdit();

// The collection of input group 2..8 and 12 (VVodaID_*), null for others.
Fgr_xLineika* Glob_GetVVodaPointerByIndex(int group);
