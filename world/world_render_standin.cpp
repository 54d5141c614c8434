// STAND-IN: the sun direction until the stage description reader lands.
#include "world/world.h"

mV3 GlobVector_ViewToSun(0, 1, 0);
