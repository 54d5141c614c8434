// STAND-INS for the scene drawing's later services that the 3D pass and the
// light presets call, until the cube, particle, flare and ground-light work
// lands.
#pragma once
#include "foundation/anim.h"
#include "foundation/box.h"
#include "foundation/vec3.h"

// STAND-IN ground light layer test: always 0 (the layer is never added).
int needSvetoLayer(const Box0* layer, const Box0* figure);
