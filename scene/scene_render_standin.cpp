// STAND-IN: the animators with their construction values until the scene
// drawing lands and advances them.
#include "scene/scene.h"

float Glob_KubHarvi_SvetR = 1, Glob_KubHarvi_SvetG = 1, Glob_KubHarvi_SvetB = 1;
int GlobPriv_SelFgrSvetDemo = 0;
int GlobPriv_FgrPartVBO = 0;
t_FintFloat KubFog_ClrPuls1(0.25f, 0.2f, 0.4f, 0.005f, 2, 15);
t_FintFloat KubFog_ClrPuls2(0.25f, 0.2f, 0.4f, 0.006f, 2, 15);
t_FintFloat KubFog_ClrPuls3(0.25f, 0.2f, 0.4f, 0.007f, 2, 15);
t_FintFloat KubFog_Near(195, 190, 240, 0.6f, 2, 15);
t_FintFloat KubFog_ToFar(85, 70, 95, 0.4f, 2, 15);
