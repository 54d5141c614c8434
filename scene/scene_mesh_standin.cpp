// STAND-INS (see scene_mesh_standin.h); delete with the header once the
// scene drawing provides these.
#include "scene/scene.h"

t_FintFloat TorusRotate1(0, 0, 360, 0.6f, 0, 15);
t_FintFloat TorusRotate2(0, 0, 360, 1.25f, 0, 15);
t_FintFloat torusTex1_ScrolX(0, 0, 10, 0.015f, 0, 10);
