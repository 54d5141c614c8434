// STAND-IN for the scene drawing's globals that the light and fog presets
// read, until the scene drawing lands.
#pragma once
#include "foundation/anim.h"

// Diffuse colour of light 7 in light preset 9, set by the cube drawing.
extern float Glob_KubHarvi_SvetR, Glob_KubHarvi_SvetG, Glob_KubHarvi_SvetB;
// Non-zero while the level editor's selected object is drawn.
extern int GlobPriv_SelFgrSvetDemo;
// 1 while the collections' normal draw pass runs: figures file render orders.
extern int GlobPriv_FgrPartVBO;
