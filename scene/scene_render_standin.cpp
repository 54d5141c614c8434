// STAND-IN: fixed values until the scene drawing lands and animates them.
#include "scene/scene.h"

float Glob_KubHarvi_SvetR = 1, Glob_KubHarvi_SvetG = 1, Glob_KubHarvi_SvetB = 1;
int GlobPriv_SelFgrSvetDemo = 0;
t_FintFloat KubFog_ClrPuls1(0.5f, 0.3f, 0.7f, 0, 2, 100);
t_FintFloat KubFog_ClrPuls2(0.5f, 0.3f, 0.7f, 0, 2, 100);
t_FintFloat KubFog_ClrPuls3(0.5f, 0.3f, 0.7f, 0, 2, 100);
t_FintFloat KubFog_Near(100, 50, 200, 0, 2, 100);
t_FintFloat KubFog_ToFar(400, 200, 600, 0, 2, 100);
