// Stand-in: the render-order queues are not built yet.
#include "scene/scene.h"

int masPointersFgrTeneKrugi_NowKlv = 0;
void RenderSys2::Sbros_NowIn() {}

int MuSStandIn_SigFreeKlv = 0;
// Stand-in: no particles yet.
void MuS_Proc::_Create_KubSigFree(int, int count, mV3, float, float, float, float, float, float,
                                  float) {
  if (count > 0) MuSStandIn_SigFreeKlv += count;
}
