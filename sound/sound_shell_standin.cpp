// STAND-INS for the sound services (see sound_shell_standin.h); sound is off.
#include "sound/sound.h"

void ZSrc_SwitchToGame(int) {}
void ZSrc_SwitchToMenu(int) {}
void ZSrcChain_Rezident() {}
void ZSrcChain_zz_Init() {}
