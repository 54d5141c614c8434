// STAND-INS for the editors' internals (see editors_shell_standin.h).
#include "editors/editors.h"

#include "app/textinput.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "scene/scene.h"

t_LinesPole1 Edit1_Pult1, Edit1_PultVis, Edit1_PultVis2;
void Edit1_Pult1_KnoCases(int) {}
void Edit1_PultVis_KnoCases(int) {}
void Edit1_PultVis2_KnoCases(int) {}
void Edit1_Pult1_Init() {}

void TBuf_InitGru_CoordsBin() {}

// STAND-INS for the button panels and the position clipboard until they land:
// nothing is drawn and no position is read.
void Edit1_Pult1_DrawAlterBase() {}
void Edit1_PultVis_DrawAlterBase() {}
void Edit1_PultVis2_DrawAlterBase() {}
void _Edit_Sbor::SelFgrCoordLine_UpdateDraw() {}
void _Edit_Sbor::SelFgrCoordsBin_SetPos(int) {}
