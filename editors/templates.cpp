// The editor's template figures (null = none).
#include "editors/templates.h"

// All eleven pointers start as null, so any code that reads one has to test it before following
// it.
t_Fgr *FgrGlob_RotShab = nullptr, *FgrGlob_GbrShab = nullptr, *FgrGlob_DkrShab = nullptr,
      *FgrGlob_ClrShab = nullptr;
t_Fgr *FgrGlob_i1_m0Shab = nullptr, *FgrGlob_ZonShab = nullptr, *FgrGlob_KubShab = nullptr,
      *FgrGlob_FishShab = nullptr, *FgrGlob_HolmShab = nullptr, *FgrGlob_FgrWarFlyShab = nullptr,
      *FgrGlob_Vr1Shab = nullptr;
