// Public interface of scene/.
#pragma once
#include "scene/terrain.h"
#include "scene/scenery.h"
#include "scene/rendersys.h"
#include "scene/fgrdraw.h"
#include "scene/scenepass.h"
#include "scene/particles.h"
#include "scene/lightlayer.h"
#include "scene/flare.h"

// Diffuse colour of light 7 in light preset 9: the harvester cube's light of
// this frame.
extern float Glob_KubHarvi_SvetR, Glob_KubHarvi_SvetG, Glob_KubHarvi_SvetB;
// The craft's rotor placement (1.2 and 0.5 at start) and its hover bob, written
// by the craft drawing and read in the next frame.
extern float Glob_Vint2TransY, Glob_Vint2Sc, VertLineW1DRes;
// Cube fan scales and the harvester cube's scale.
extern float Glob_KubSpringFanScXZ, Glob_KubHarviFanScXZ, Glob_KubHarviNormScale;
// Lift of medals and ammunition over their position (2.5 at start).
extern float Glob_MedalDekorUp;
