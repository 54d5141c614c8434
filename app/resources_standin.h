// Stand-ins until the resource loading and the program's modes land: the
// start goes on with nothing loaded and modes that only clear the screen.
#pragma once

int LoadGeneralRes();
void Extras_Kill();

struct Pro_ZOR_Elements {
    int zapas = 0;
    int init_Sbor();
};
extern Pro_ZOR_Elements ZOR_ELS;
extern Pro_ZOR_Elements* NowProj;

int AktivIPPI_ResidentOfGame();
int AktivIPPI_ResidentOfEditor();
