// STAND-INS for the scene drawing's later services that the 3D pass and the
// light and fog presets call, until the sky, tree, grass, shadow, cube,
// particle, flare and ground-light work lands.
#pragma once
#include "foundation/anim.h"
#include "foundation/box.h"
#include "foundation/vec3.h"

// Diffuse colour of light 7 in light preset 9, set by the cube drawing.
extern float Glob_KubHarvi_SvetR, Glob_KubHarvi_SvetG, Glob_KubHarvi_SvetB;
// Cube fog animators (colour red, green, blue; start; length), read by fog preset 12.
extern t_FintFloat KubFog_ClrPuls1, KubFog_ClrPuls2, KubFog_ClrPuls3, KubFog_Near, KubFog_ToFar;

// STAND-IN sky: draws nothing until the sky belt lands.
struct SkyDekorSbor {
  static void Fon_Draw(const mV3& eye);
};
// STAND-IN projected shadow polygons: nothing drawn.
void opt_ShadowPoly_Draw();
// STAND-IN stone and bush patches: nothing drawn.
void GrassPiv_DrawAll_Kamni(int halfSquare);
void GrassPiv_DrawAll_Kust(int halfSquare);
// STAND-IN ground light layer test: always 0 (the layer is never added).
int needSvetoLayer(const Box0* layer, const Box0* figure);
