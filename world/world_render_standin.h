// STAND-IN for the sun direction that the light presets read, until the
// stage description reader lands.
#pragma once
#include "foundation/vec3.h"

// Direction towards the sun of the current stage.
extern mV3 GlobVector_ViewToSun;
