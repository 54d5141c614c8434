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
void MuS_Proc::_Create_KubSignal(int, t_Fgr*, int) {}

int MuSStandIn_SigFreeKlv = 0;
// Stand-in: no particles yet.
void MuS_Proc::_Create_KubSigFree(int, int count, mV3, float, float, float, float, float, float,
                                  float) {
  if (count > 0) MuSStandIn_SigFreeKlv += count;
}

// Stand-ins: the per-frame scene steps only count their calls.
int SceneStandin_FrameStepKlv = 0;
void Flare_Sbor::FlareChain_Reset() { ++SceneStandin_FrameStepKlv; }
void SveKvad_box_UpdPos() { ++SceneStandin_FrameStepKlv; }
void PeregonSvetikTo_LandSvetik() { ++SceneStandin_FrameStepKlv; }
void PixBuf_RenderSveKvad() { ++SceneStandin_FrameStepKlv; }

int MuSStandIn_SnowKlv = 0, MuSStandIn_SnowPool = -1;
mV3 MuSStandIn_SnowPos;
float MuSStandIn_SnowClr[4] = {0, 0, 0, 0};
// Stand-in: no particles yet.
void MuS_Proc::_Create_Snow1(int pool, mV3 pos, float, float, float, float r, float g, float b,
                             float a) {
  ++MuSStandIn_SnowKlv;
  MuSStandIn_SnowPool = pool;
  MuSStandIn_SnowPos = pos;
  MuSStandIn_SnowClr[0] = r;
  MuSStandIn_SnowClr[1] = g;
  MuSStandIn_SnowClr[2] = b;
  MuSStandIn_SnowClr[3] = a;
}

int MuSStandIn_FlashKlv[8] = {0}, MuSStandIn_AuraKlv[8] = {0};
// Stand-ins: no particles yet; the calls are counted per pool.
int MuS_Proc::_Create_Flash(int pool, mV3, int, int, int, int, float, float, float, float, float) {
  if (pool >= 0 && pool < 8) ++MuSStandIn_FlashKlv[pool];
  return 0;
}
int MuS_Proc::_Create_Aura1_OneFrame(int pool, mV3, float, int, int) {
  if (pool >= 0 && pool < 8) ++MuSStandIn_AuraKlv[pool];
  return 0;
}
int MuS_Proc::_Create_Aura1_OneFrame_(int pool, mV3, float, int, int, float, float, float, float) {
  if (pool >= 0 && pool < 8) ++MuSStandIn_AuraKlv[pool];
  return 0;
}

int SceneStandin_PoorSparksKlv = 0;
void SetKubs_PoorSparks() { ++SceneStandin_PoorSparksKlv; }
