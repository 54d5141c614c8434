/*
 * Inert picture support: list loading reports success, viewport saving reports failure.
 */
#include "render/render.h"
int OGL_SaveViewportToBMP(const char*) { return 0; }
CPixelBuffer PixBuf128_1, PixBuf512_1;
int LoadRisGru(const char*) { return 1; }
