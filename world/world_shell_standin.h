// STAND-INS for the editor helpers that the shell calls, until the level
// editor's selection and colour-mask work lands.
#pragma once

// STAND-IN: drops the level editor's selection (see editors' FgrGlobManipul_Sel).
void FgrGlobManipul_Sel_Reset();
// STAND-IN: the colour-mask blink countdown of the level editor.
void GetOffNextColorMaskForEdit_tt2_Upd();
