// Stand-ins for the editors' popup menus until the editors land.
#pragma once

extern int WPUM_OnWork;  // frames the editor popup menu still blocks input

struct cWinPopUpMenu {
    static void BaseStart();
    static void BaseFinish();
    static void UpdateX();
    static void ProcMsg(int id);
};
void TryAktivPopUpMenu();

struct t_Fgr;
// STAND-IN until the editors' selection editing lands: lays a decoration's
// linked figures on its circle or rows; this one does nothing.
void TryRadialAdmin1(t_Fgr* admin, int withFrustum);
