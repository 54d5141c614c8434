// STAND-INS for the key rebinding's capture state that the shell reads,
// until the key rebinding lands.
#pragma once

extern int GlobKmd_KnoSmenFlag;
extern int GlobKmd_KnoSmenKey;
