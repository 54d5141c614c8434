// The three source pools, their setters and queries, and the source states
// of the menu, the game and a new stage.
#include <AL/al.h>

#include <cmath>

#include "foundation/switches.h"
#include "sound/sound.h"

// Creates, sets, queries and frees the OpenAL sources that sounds play on. The chain and hero
// pools are tied to the listener, while the world pool is placed in space. The setters go through
// Live, whose NotSound call also clears a pending OpenAL error, so one failed call can cause the
// next setter to be skipped. The mode switches reset sources before giving them buffers, and leave
// the engine loop, world slots and listener to their own functions.
unsigned ZSrcChain[ZSrcChain_Last + 1] = {};
unsigned ZSrcHero[ZSrcHero_Last + 1] = {};
unsigned ZSrcMainKot[ZSrcMainKot_Last + 1] = {};
mV3 ZvuZeroPos(0, 0, 0), ZvuZeroVel(0, 0, 0);

namespace {

// Sound on and a live source.
bool Live(unsigned s) { return NotSound() == 0 && s != 0 && alIsSource(s); }

// Slots fill from index 0 and a failure leaves the earlier ones in place; FreePool walks in the
// same order and stops at the first slot that is not live.
int InitPool(unsigned* pool, int count, bool relative) {
  for (int i = 0; i < count; ++i) {
    if (!ZSrc_GetCreate(pool[i])) return 0;
    if (relative) {
      // A relative source at the origin sits on the listener, so its loudness does not change as
      // the listener moves.
      alSourcei(pool[i], AL_SOURCE_RELATIVE, AL_TRUE);
    } else {
      // With OpenAL's default distance model, distance 500 gives 25 / (25 + 0.001 * 475), about
      // 0.98, so distance hardly lowers the gain.
      alSourcef(pool[i], AL_ROLLOFF_FACTOR, 0.001f);
      alSourcef(pool[i], AL_REFERENCE_DISTANCE, 25.0f);
    }
  }
  return 1;
}

int FreePool(unsigned* pool, int count) {
  for (int i = 0; i < count; ++i)
    if (!ZSrc_KillSrc(pool[i])) return 0;
  return 1;
}

void ResetChainAndHero() {
  for (unsigned s : ZSrcChain) ZSrc_Reset(s);
  for (unsigned s : ZSrcHero) ZSrc_Reset(s);
}

}  // namespace

int ZSrc_GetCreate(unsigned& name) {
  if (NotSound()) return 0;
  ALuint s = 0;
  alGenSources(1, &s);
  if (alGetError() != AL_NO_ERROR || s == 0) return 0;
  // Written after the error check, so a failed call leaves the caller's value as it was.
  name = s;
  ALint buf = Zvu_BufInAdr(0, 0) ? static_cast<ALint>(Zvu_[0][0]) : 0;
  alSourcei(s, AL_BUFFER, buf);
  alSourcef(s, AL_PITCH, 1.0f);
  alSourcef(s, AL_GAIN, 1.0f);
  alSource3f(s, AL_POSITION, ZvuZeroPos.x, ZvuZeroPos.y, ZvuZeroPos.z);
  alSource3f(s, AL_VELOCITY, ZvuZeroVel.x, ZvuZeroVel.y, ZvuZeroVel.z);
  alSourcei(s, AL_LOOPING, AL_FALSE);
  return 1;
}

int ZSrc_KillSrc(unsigned& name) {
  if (!Live(name)) return 0;
  ALint st = 0;
  alGetSourcei(name, AL_SOURCE_STATE, &st);
  if (st == AL_PLAYING || st == AL_PAUSED) alSourceStop(name);
  alDeleteSources(1, &name);
  name = 0;
  return 1;
}

int ZSrcChain_Init() { return InitPool(ZSrcChain, ZSrcChain_Last + 1, true); }
int ZSrcHero_Init() { return InitPool(ZSrcHero, ZSrcHero_Last + 1, true); }
int ZSrcMainKot_Init() {
  if (!InitPool(ZSrcMainKot, ZSrcMainKot_Last + 1, false)) return 0;
  for (int i = 0; i <= ZSrcMainKot_Last; ++i) {
    ZSrcMainKot_Dst[i] = 0;
    ZSrcMainKot_pFgr[i] = nullptr;
  }
  return 1;
}
int ZSrcChain_Free() { return FreePool(ZSrcChain, ZSrcChain_Last + 1); }
int ZSrcHero_Free() { return FreePool(ZSrcHero, ZSrcHero_Last + 1); }
int ZSrcMainKot_Free() { return FreePool(ZSrcMainKot, ZSrcMainKot_Last + 1); }

// The source has to be stopped first, as OpenAL refuses a new buffer while it plays or is paused.
// An empty slot holds 0, which detaches the current buffer.
void ZSrc_SetBuf(unsigned source, int group, int index) {
  if (!Live(source) || !Zvu_BufInAdr(group, index)) return;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(Zvu_[group][index]));
}

// The negated comparison turns NaN into 0.01 as well, and isfinite does the same for positive
// infinity.
void ZSrc_Pitch(unsigned source, float pitch) {
  if (!Live(source)) return;
  // OpenAL refuses a pitch of 0 or below, and its error would silence the next call.
  if (!(pitch >= 0.01f) || !std::isfinite(pitch)) pitch = 0.01f;
  alSourcef(source, AL_PITCH, pitch);
}

void ZSrc_Gain(unsigned source, float gain) {
  if (Live(source)) alSourcef(source, AL_GAIN, gain);
}

void ZSrc_LoopFlag(unsigned source, int loop) {
  if (Live(source)) alSourcei(source, AL_LOOPING, loop != 0 ? AL_TRUE : AL_FALSE);
}

void ZSrc_Pos(unsigned source, float x, float y, float z) {
  if (Live(source)) alSource3f(source, AL_POSITION, x, y, z);
}
void ZSrc_PosV(unsigned source, mV3 pos) { ZSrc_Pos(source, pos.x, pos.y, pos.z); }

void ZSrc_Vel(unsigned source, float x, float y, float z) {
  if (Live(source)) alSource3f(source, AL_VELOCITY, x, y, z);
}
void ZSrc_VelV(unsigned source, mV3 vel) { ZSrc_Vel(source, vel.x, vel.y, vel.z); }

int ZSrc_State(unsigned source) {
  if (!Live(source)) return 0;
  ALint st = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &st);
  switch (st) {
    case AL_PLAYING:
      return 2;
    case AL_PAUSED:
      return 3;
    case AL_STOPPED:
      return 4;
    default:
      return 1;
  }
}

int ZSrc_IsPlaying(unsigned source) { return ZSrc_State(source) == 2 ? 1 : 0; }

void ZSrc_Reset(unsigned source) {
  // Checks the context instead of NotSound, so a source can still be silenced after the sound
  // switch goes off.
  if (pContext == nullptr || source == 0 || !alIsSource(source)) return;
  alSourcef(source, AL_GAIN, 0.0f);
  alSourcei(source, AL_LOOPING, AL_FALSE);
  alSourceStop(source);
  alSourcef(source, AL_PITCH, 1.0f);
  alSourcef(source, AL_GAIN, 1.0f);
  alSource3f(source, AL_POSITION, 0, 0, 0);
  alSource3f(source, AL_VELOCITY, 0, 0, 0);
}

int Zvu_PlayPro1(int flag, unsigned source) {
  if (flag == 0 || pContext == nullptr || source == 0 || !alIsSource(source)) return 0;
  ALint st = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &st);
  if (st == AL_PLAYING) return 0;
  // Rewinding makes a paused source start from the beginning instead of resuming.
  alSourceRewind(source);
  alSourcePlay(source);
  return 1;
}

void ZSrc_SwitchToMenu(int) {
  if (NotSound()) return;
  for (unsigned s : ZSrcChain) {
    ZSrc_Reset(s);
    ZSrc_SetBuf(s, 0, 1);
  }
  ZSrc_Reset(ZSrcHero[0]);
  ZSrc_SetBuf(ZSrcHero[0], 0, 3);
  ZSrc_Reset(ZSrcHero[1]);
  ZSrc_SetBuf(ZSrcHero[1], 0, 1);
  for (int i = 0; i <= ZSrcMainKot_Last; ++i) ZSrcMainKot_FreeKan(i);
  SetListenerToZero();
}

void ZSrc_SwitchToGame(int) {
  if (NotSound()) return;
  ResetChainAndHero();
  // Runs after the reset because it may start the engine loop, which a later reset would stop.
  ZSrcHero_SetMotor();
  SetListenerToHero();
}

// Leaves the engine source stopped; ZSrcHero_SetMotor has to start it.
void ZSrc_ResetOnStartLevel() {
  if (NotSound()) return;
  ResetChainAndHero();
  for (int i = 0; i <= ZSrcMainKot_Last; ++i) ZSrcMainKot_FreeKan(i);
  SetListenerToHero();
}
