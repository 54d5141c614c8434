// STAND-IN: sound is not built yet, so it stays switched off.
#include "sound/sound.h"

#include "foundation/helpers.h"
#include "foundation/log.h"

// Keeps sound off: NotSound answers 1, the source names start at 0 and the source calls do
// nothing, so callers that ask NotSound first take their silent path.
int NeedKillALData = 0;
void StartOpenAL() { LogInfo("\n%s.. sound: stand-in, sound stays off\n", MixDateCh(0, 0, 1)); }
void KillALData() { NeedKillALData = 0; }
int NotSound() { return 1; }
void ZSrcMainKot_StartKadrProc() {}

unsigned ZSrcChain[ZSrcChain_Last + 1] = {0, 0};
unsigned ZSrcHero[ZSrcHero_Last + 1] = {0, 0};
void ZSrc_Reset(unsigned) {}
void ZSrc_SetBuf(unsigned, int, int) {}
int ZSrc_State(unsigned) { return 0; }
void ZSrcChain_Play(int, int, int, float, float) {}
