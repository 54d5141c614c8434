// Stand-in: the render-order queues are not built yet.
#include "scene/scene.h"

int masPointersFgrTeneKrugi_NowKlv = 0;
void RenderSys2::Sbros_NowIn() {}
