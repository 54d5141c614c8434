// STAND-IN for the stage variables and the sun direction that the light and
// fog presets read, until the world model lands. Only the fields the
// presets use are here; the real record replaces this file.
#pragma once
#include "foundation/vec3.h"

struct Arena_vars {
  float FogClr[4];      // fog colour RGBA
  float SunAmbient[3];  // colours of the sun (light 0)
  float SunDiffuse[3];
  float SunSpecular[3];
  int LandLast = 0;     // index of the last terrain piece
  int EtapNom = 0;      // stage number

  Arena_vars();
  // All fields to their defaults.
  void SbrosZna();
};

// Entry 1 is the live stage.
extern Arena_vars ArenV[2];
// Direction towards the sun of the current stage.
extern mV3 GlobVector_ViewToSun;
