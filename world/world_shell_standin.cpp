// STAND-INS for the world model (see world_shell_standin.h).
#include "editors/editors.h"
#include "world/world.h"

void FgrGlobManipul_Sel_Reset() { FgrGlobManipul_Sel = nullptr; }
void GetOffNextColorMaskForEdit_tt2_Upd() {}
