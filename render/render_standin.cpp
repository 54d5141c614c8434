// Stand-in: text buffers and fonts are not built yet; text is dropped.
#include "render/render.h"

void TBufUpdate(int, int, const char*, ...) {}
int LoadWinFonts(const char*) { return 1; }
int LoadFontProektors(const char*) { return 1; }
