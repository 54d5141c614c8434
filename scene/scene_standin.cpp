// Stand-in: the shadow-circle list is not built yet.
#include "scene/scene.h"
#include "world/world.h"

int masPointersFgrTeneKrugi_NowKlv = 0;
void masPointersFgrTeneKrugi_Add(t_Fgr*) {
  StandIn_Note("masPointersFgrTeneKrugi_Add");
  ++masPointersFgrTeneKrugi_NowKlv;
}

void masJetSled_AddElem(float, float, float, float) {}
void masSnarBoomLand_AddElem(mV3) {}

// Stand-ins: the per-frame scene steps only count their calls.
int SceneStandin_FrameStepKlv = 0;
void Flare_Sbor::FlareChain_Reset() { ++SceneStandin_FrameStepKlv; }
void SveKvad_box_UpdPos() { ++SceneStandin_FrameStepKlv; }
void PeregonSvetikTo_LandSvetik() { ++SceneStandin_FrameStepKlv; }
void PixBuf_RenderSveKvad() { ++SceneStandin_FrameStepKlv; }

