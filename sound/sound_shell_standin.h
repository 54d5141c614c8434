// STAND-INS for the sound services the modes call, until the sound layer lands.
#pragma once

void ZSrc_SwitchToGame(int);
void ZSrc_SwitchToMenu(int);
void ZSrcChain_Rezident();
void ZSrcChain_zz_Init();
