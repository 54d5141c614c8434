// Editing the selection by keyboard: step sizes, moves, turns and resizes,
// the held-letter property keys, ground placement and the repeat keys.
#pragma once
#include "foundation/vec3.h"

struct t_Fgr;

// Current step size (Edit1_ManipulPrib, or the last property key's step).
extern float Glob_RezidPribFromDstKam;
// The last edited parameter: int index 0..133 and float index 0..82 with
// their values, and the status copies the overlay prints.
extern int n_FgrGlobManipul_EditLast, nf_FgrGlobManipul_EditLast, FgrGlobManipul_EditLastZnaN;
extern float FgrGlobManipul_EditLastZnaNF;
extern int Stat_LastSelFgrN, Stat_LastSelFgrN_Zna, Stat_LastSelFgrNF;
extern float Stat_LastSelFgrNF_Flo;
extern int InputFor_SelFgrYch;  // index being typed
// Repeat ids stored by the popup commands: the last create command (with
// FgrCreate_R_Spe 1 or 2 for its range, 0 none), the last command for the
// selection, the last command of any kind.
extern int FgrCreate_RepeatKmd_KMD, FgrCreate_R_Spe, Fgr_RepeatKmdForSel_KMD, Glob_LastProcMsg;

// The message line with its age (Edit_ModeInfo_UpdZna - age ms shown).
void Ed1_Msg(int age, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A save's result: "Ed: Saved: what" or "Ed: Not saved: what" (message base
// 209 / 210) on the message line and in the log; ok back.
int Ed1_SaveResult(int ok, const char* what);
// 1 (with the message "Ed Fgr N[%d]: ReadOnly") for the int parameters the
// editor never writes: the live flag n[0], the shadow vertex index n[45]
// and the collection code n[117].
int Ed1_N_ReadOnly(int index);

// Distance class 1..7 of p from the camera eye (> 10, 50, 100, 200, 500, 1000).
int LenIndex_PosFromCamera1(const mV3& p);
// Step size by F4 state and camera distance, into Glob_RezidPribFromDstKam.
float Edit1_ManipulPrib();
// Numeric-pad plus and minus: repeat, console entry, mesh, last parameters
// or the text-line viewer's line.
void ShiftVers_PlusMinus();
// Space combinations: flat camera, its scale, value repeat, clean view.
extern int Ed1_SpaceShifting_Wait;  // ms before Space + right button toggles again
void Ed1_SpaceShifting();
// The last typed int / float value onto the selection; 1 when done.
int Ed1_FgrRepeatOldN();
int Ed1_FgrRepeatOldNF();
// Held-letter property rows (C, X, comma, period, T, Y, G, H).
void Ed1_Fgr_DopKombiKeys_Smen();
void Ed1_Fgr_DKKAutoTex1On(t_Fgr* f);
void Ed1_Fgr_DKKAutoTex2On(t_Fgr* f);
void Ed1_Fgr_DKKSmen_AutoTex1Sc(t_Fgr* f);
void Ed1_Fgr_DKKSmen_AutoTex1Trl(t_Fgr* f);
void Ed1_Fgr_DKKSmen_AutoTex2Sc(t_Fgr* f);
void Ed1_Fgr_DKKSmen_AutoTex2Trl(t_Fgr* f);
// Shift + editing keys raise, turn and resize; the arrows move.
void Edit1_MoveTurn_Sel();
void Fgr_UpdAfterEditorTurn(t_Fgr* f, int rebuildAngles);
// Ground placement of the selection (an admin decor arranges its links).
void Edit_TrySetOporaToSel();
void Edit_TrySetOporaFrustumToSel();
// The repeat keys F6 and F7.
void FgrCreate_RepeatKmd();
void Fgr_RepeatKmdForSel();
