// Stand-ins for the scene drawing's per-frame services until it lands.
#pragma once

struct RenderSys2 {
    static void Sbros_NowIn();
};
extern int masPointersFgrTeneKrugi_NowKlv;
