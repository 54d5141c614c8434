// Stand-ins for the menus' per-frame services until the menus land.
#pragma once

namespace menu {
void TimeCountProc();
void ik_InitProc();
}  // namespace menu

struct _Menu_Sbor {
    static void DestroyMenu0();
    // Shell stand-ins (menu/menu_shell_standin.cpp).
    static int Frms_LoadSbor(const char* list);
    static int Knopki_LoadSbor(const char* list);
    static void InitLoad_Titul0Tex();
    static void PriemKmd();
    static void Render_Menu0();
    static void SetAktivFrm(int frame);
    static void Update0();
};

extern int MenuAlterStatusBar;
extern int GlobKmd_KnoSmenFlag;
extern int GlobKmd_KnoSmenKey;
