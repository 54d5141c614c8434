// STAND-INS (see scene_render_standin.h).
#include "scene/scene.h"
#include "world/world.h"

void Flare_Sbor::FlareChain_TryExe() {}
int needSvetoLayer(const Box0*, const Box0*) { return 0; }
