// STAND-INS for the key rebinding's capture state and the key-grid frame
// procedures, until the key rebinding lands.
#pragma once

extern int GlobKmd_KnoSmenFlag;
extern int GlobKmd_KnoSmenKey;
// STAND-IN key-grid procedures of frame types 4 and 5: the first only
// switches the hints off, the second ends the capture.
void KmdGrid_FrmUpdate();
void Set_Kmd_KnoVers();
