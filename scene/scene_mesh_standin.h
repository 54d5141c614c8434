// STAND-INS for the scene drawing's mesh services until it lands: the
// torus animators.
#pragma once
#include "foundation/anim.h"

// Turns of the double torus and its texture scroll.
extern t_FintFloat TorusRotate1;
extern t_FintFloat TorusRotate2;
extern t_FintFloat torusTex1_ScrolX;
