// STAND-INS for the scene drawing's later services that the 3D pass and the
// light presets call, until the cube, particle, flare and ground-light work
// lands.
#pragma once
#include "foundation/anim.h"
#include "foundation/box.h"
#include "foundation/vec3.h"

// Diffuse colour of light 7 in light preset 9, set by the cube drawing.
extern float Glob_KubHarvi_SvetR, Glob_KubHarvi_SvetG, Glob_KubHarvi_SvetB;
