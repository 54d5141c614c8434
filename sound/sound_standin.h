// Stand-ins for the sound services until the sound layer lands.
#pragma once

extern int NeedKillALData;
void StartOpenAL();
void KillALData();
int NotSound();
void ZSrcMainKot_StartKadrProc();
