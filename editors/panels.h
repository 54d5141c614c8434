// The level editor's three button panels: new-figure options (right edge),
// visibility groups with their counters (left edge) and the drawing aids.
#pragma once
#include "render/panel.h"

extern t_LinesPole1 Edit1_Pult1, Edit1_PultVis, Edit1_PultVis2;

// Lays out the three panels in screen pixels (once, at start-up).
void Edit1_Pult1_Init();
// Click handlers by line; lines outside the handled range do nothing.
void Edit1_Pult1_KnoCases(int line);
void Edit1_PultVis_KnoCases(int line);
void Edit1_PultVis2_KnoCases(int line);
// The hovered line of the main panel (the overlay calls it after the panel).
void Edit1_Pult1_DrawHover();
// Picture of the editor picture group that line shows now; 0 none.
int Edit1_Pult1_LinePicture(int line);
