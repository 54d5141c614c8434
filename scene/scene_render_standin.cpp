// STAND-IN: the cube light colours and drawing state until the scene
// drawing lands.
#include "scene/scene.h"

float Glob_KubHarvi_SvetR = 1, Glob_KubHarvi_SvetG = 1, Glob_KubHarvi_SvetB = 1;
int GlobPriv_SelFgrSvetDemo = 0;
int GlobPriv_FgrPartVBO = 0;
