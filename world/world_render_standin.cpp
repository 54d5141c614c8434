// STAND-IN: stage variables with their defaults until the world model lands.
#include "world/world.h"

Arena_vars::Arena_vars() { SbrosZna(); }

void Arena_vars::SbrosZna() {
  FogClr[0] = FogClr[1] = FogClr[2] = 0;
  FogClr[3] = 1;
  SunAmbient[0] = SunAmbient[1] = SunAmbient[2] = 0.5f;
  SunDiffuse[0] = SunDiffuse[1] = SunDiffuse[2] = 1;
  SunSpecular[0] = SunSpecular[1] = SunSpecular[2] = 0.3f;
  LandLast = 0;
}

Arena_vars ArenV[2];
mV3 GlobVector_ViewToSun(0, 1, 0);
