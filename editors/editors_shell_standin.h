// STAND-INS for the level, model and land editors' internals that the
// editor steps call, until the editors land. Each does nothing (or the
// least the steps rely on); the real editors replace this file.
#pragma once
#include "editors/edit1.h"
#include "render/panel.h"

extern t_LinesPole1 Edit1_Pult1, Edit1_PultVis, Edit1_PultVis2;
void Edit1_Pult1_KnoCases(int line);
void Edit1_PultVis_KnoCases(int line);
void Edit1_PultVis2_KnoCases(int line);
void Edit1_Pult1_Init();
void TBuf_InitGru_CoordsBin();

// STAND-INS for the button panel drawers until the panels land.
void Edit1_Pult1_DrawAlterBase();
void Edit1_PultVis_DrawAlterBase();
void Edit1_PultVis2_DrawAlterBase();
