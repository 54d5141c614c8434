// Stand-in: the shadow-circle list is not built yet.
#include "scene/scene.h"
#include "world/world.h"

int masPointersFgrTeneKrugi_NowKlv = 0;
void masPointersFgrTeneKrugi_Add(t_Fgr*) {
  StandIn_Note("masPointersFgrTeneKrugi_Add");
  ++masPointersFgrTeneKrugi_NowKlv;
}

void masJetSled_AddElem(float, float, float, float) {}
int MuSStandIn_BoomLandKlv = 0;
void masSnarBoomLand_AddElem(mV3) { ++MuSStandIn_BoomLandKlv; }
void MuS_Proc::_Create_KubSignal(int, t_Fgr*, int) {}

int MuSStandIn_SigFreeKlv = 0;
// Stand-in: no particles yet.
void MuS_Proc::_Create_KubSigFree(int, int count, mV3, float, float, float, float, float, float,
                                  float) {
  if (count > 0) MuSStandIn_SigFreeKlv += count;
}

// Stand-ins: the per-frame scene steps only count their calls.
int SceneStandin_FrameStepKlv = 0;
void UpdateFintsForFgrDraw() { ++SceneStandin_FrameStepKlv; }
void Snow_LastInKadrProc() { ++SceneStandin_FrameStepKlv; }
void Flare_Sbor::FlareChain_Reset() { ++SceneStandin_FrameStepKlv; }
void SveKvad_box_UpdPos() { ++SceneStandin_FrameStepKlv; }
void PeregonSvetikTo_LandSvetik() { ++SceneStandin_FrameStepKlv; }
void PixBuf_RenderSveKvad() { ++SceneStandin_FrameStepKlv; }

void SetShadowPolyUni(t_Fgr*) {}

// Stand-ins until the particle pools and effects land: counted only.
int MuSStandIn_Boom1Klv = 0, MuSStandIn_BoomExplsnKlv = 0, MuSStandIn_ExplosFrom16Klv = 0;
void MuS_Proc::_Create_Boom1(int, mV3, mV3, int) { ++MuSStandIn_Boom1Klv; }
void MuS_Proc::_Create_BoomExplsn(int, mV3, mV3, int count, float, float, float, int) {
  if (count > 0) MuSStandIn_BoomExplsnKlv += count;
}
void MuS_Proc::_Create_ExplosFrom16(int, mV3, float, int, float, float, float, float) {
  ++MuSStandIn_ExplosFrom16Klv;
}
