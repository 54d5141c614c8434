// Stand-ins for the scene drawing's per-frame services until it lands.
#pragma once

struct RenderSys2 {
    static void Sbros_NowIn();
    // Model-group binding (stand-in bodies in scene_mesh_standin.cpp).
    static void Bind_MGru(int group, int forceRAM);
    static void BindClear_MGru();
    static int bindUseVBO;  // 1 when the open binding uses buffer objects
};
extern int masPointersFgrTeneKrugi_NowKlv;
