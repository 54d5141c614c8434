// Stand-in: the general resources and the real mode steps come later. Each
// registered mode clears the window to black and shows it.
#include <GL/gl.h>

#include "app/app.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"

Pro_ZOR_Elements ZOR_ELS;
Pro_ZOR_Elements* NowProj = &ZOR_ELS;

int LoadGeneralRes() {
    LogInfo("\n%s.. LoadGeneralRes: stand-in, nothing loaded\n", MixDateCh(0, 0, 1));
    return 1;
}

void Extras_Kill() {}

namespace {
int ClearStep() {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return 1;
}
int Pass() { return 1; }
}  // namespace

int Pro_ZOR_Elements::init_Sbor() {
    const int modes[6] = {ippi_Menu, ippi_Game, ippi_Shaders, ippi_Edit1, ippi_EditMdl, ippi_EditLands};
    for (int m : modes) Root_IPPI.SetMain(m, ClearStep);
    const int pairs[10][2] = {{1, 2}, {1, 8}, {2, 1}, {2, 11}, {8, 1},
                              {11, 2}, {11, 12}, {11, 13}, {12, 11}, {13, 11}};
    for (const auto& p : pairs) Root_IPPI.SetSmena(p[0], p[1], Pass);
    return 1;
}

int AktivIPPI_ResidentOfGame() { return org2n[org2::AktivIPPI] == 2 ? 1 : 0; }
int AktivIPPI_ResidentOfEditor() { return org2n[org2::AktivIPPI] == 11 ? 1 : 0; }
