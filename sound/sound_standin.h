// STAND-INS for the sound services until the sound layer (device, source
// pools, queued chains) lands; sound stays off.
#pragma once

extern int NeedKillALData;
void StartOpenAL();
void KillALData();
int NotSound();
void ZSrcMainKot_StartKadrProc();

// Chain and hero source pools (OpenAL source names, 0 none).
const int ZSrcChain_Last = 1;
const int ZSrcHero_Last = 1;
extern unsigned ZSrcChain[ZSrcChain_Last + 1];
extern unsigned ZSrcHero[ZSrcHero_Last + 1];

void ZSrc_Reset(unsigned source);
void ZSrc_SetBuf(unsigned source, int group, int index);
// 0 while sound is off.
int ZSrc_State(unsigned source);
// Resets the channel's chain source, attaches (group, index), gain, pitch, plays.
void ZSrcChain_Play(int channel, int group, int index, float gain, float pitch);
