// Land light and shadow baking of the level editor: the slow light photo
// (a grey BMP of an N x N grid), the shadow-map photo and the figure photo.
#pragma once
#include <string>

// Sun view of the shadow map.
extern float ShadTexLandHalfX, ShadTexSunVecLen, ShadTexSunViewNear, ShadTexSunViewFar;
// The depth texture of a running shadow-map photo (0 between photos) and
// the sun's saved model-view and projection.
extern unsigned ShadTexLand_Tex;
extern float ShadTexLand_SunMV[16], ShadTexLand_SunProj[16];
// "shad_lvl_" + level + "_land" + piece + ".bmp".
std::string ShadFotoLand_Name(int piece);
