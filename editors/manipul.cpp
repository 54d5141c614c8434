// Editing the selection by keyboard.
#include "editors/manipul.h"

float Glob_RezidPribFromDstKam = 0.1f;
int n_FgrGlobManipul_EditLast = 0, nf_FgrGlobManipul_EditLast = 0, FgrGlobManipul_EditLastZnaN = 0;
float FgrGlobManipul_EditLastZnaNF = 0;
int Stat_LastSelFgrN = 0, Stat_LastSelFgrN_Zna = 0, Stat_LastSelFgrNF = 0;
float Stat_LastSelFgrNF_Flo = 0;
int InputFor_SelFgrYch = 0;
int FgrCreate_RepeatKmd_KMD = 0, FgrCreate_R_Spe = 0, Fgr_RepeatKmdForSel_KMD = 0,
    Glob_LastProcMsg = 0;
