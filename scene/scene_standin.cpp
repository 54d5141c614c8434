// Stand-in: the flare chain.
#include "scene/scene.h"
#include "world/world.h"

// Stand-in: the flare chain's reset only counts its calls.
int SceneStandin_FrameStepKlv = 0;
void Flare_Sbor::FlareChain_Reset() { ++SceneStandin_FrameStepKlv; }

void Flare_Sbor::FlareChain_TryExe() {}
