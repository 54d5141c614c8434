// The game's 3D scene pass (the _Game_Sbor render members are defined in
// scenepass.cpp) and the stage-start letterbox.
#pragma once

// Start effect: 1 requested, 2 running, 0 or below off.
extern int flagEtapStart;
// Letterbox bar and 3D band height for a window of height h and a bar value:
// the band stays at least 1 pixel, the bar at most (h - 1) / 2.
void StartEf_Bands(int h, float value, int& bar, int& inner);
// The view GL holds now (model-view, projection, viewport) kept in HeroV[1]
// for flares and picking, and the frustum Fru1 rebuilt from it.
void StoreEyeView();
