// The editor's template figures: the sources of rotation, size, decor and
// colour for new figures, and one clone template per input group 3..9.
#pragma once

struct t_Fgr;

extern t_Fgr *FgrGlob_RotShab, *FgrGlob_GbrShab, *FgrGlob_DkrShab, *FgrGlob_ClrShab;
extern t_Fgr *FgrGlob_i1_m0Shab, *FgrGlob_ZonShab, *FgrGlob_KubShab, *FgrGlob_FishShab,
    *FgrGlob_HolmShab, *FgrGlob_FgrWarFlyShab, *FgrGlob_Vr1Shab;
