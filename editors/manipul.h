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
