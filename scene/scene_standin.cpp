// Stand-in: the shadow-circle list is not built yet.
#include "scene/scene.h"

int masPointersFgrTeneKrugi_NowKlv = 0;
