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

void SetShadowPolyUni(t_Fgr*) {}
