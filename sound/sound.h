// Public interface of sound/: the OpenAL device, buffer groups and sound lists,
// the three source pools, the queued chains, the world-sound pool, the hero
// engine sound and the listener.
#pragma once
#include <AL/alc.h>

#include "foundation/vec3.h"

struct t_Fgr;

// ---- Device, buffer groups and sound lists ----

extern ALCdevice* pDevice;    // null while no device is open
extern ALCcontext* pContext;  // null while no context exists
// Ten buffer groups: an array of buffer names each (0 = empty slot), null
// while the group was never created; Zvu_Last is the group's last index.
const int Zvu_GruKlv = 10;
extern unsigned* Zvu_[Zvu_GruKlv];
extern short Zvu_Last[Zvu_GruKlv];
// Samples of the silent placeholder buffer (mono, 16-bit, 22050 Hz, two samples).
extern unsigned char DefaultWAV[4];
// 1 after a complete sound start; the shell frees the sound data only then.
extern int NeedKillALData;

// 1 when sound counts as off: org2::SoundE is 0 (read first, no OpenAL call),
// no context exists, or OpenAL reports a pending error (which this clears).
int NotSound();
// Opens the device ("DirectSound3D", else the default one) and makes a context current.
bool InitializeOpenAL();
// InitializeOpenAL, then listener gain 1, Doppler factor 1, speed of sound 343.
bool InitOpenAL();
// Deletes the dormant class's buffers, releases and destroys the context, closes the device.
void DestroyOpenAL();
void ExitOpenAL();
// false (after a message box) when the device / OpenAL reports an error.
bool CheckALCError();
bool CheckALError();

// 1 when (group, index) names a slot of a created group (the slot may be empty).
int Zvu_BufInAdr(int group, int index);
// Deletes the group's buffers, first stopping and detaching every pool source
// that holds one of them; the slot array stays.
void ZvuResetGru(int group);
// (Re)creates the group with count empty slots; a group outside 0..9 or a
// negative count is ignored.
void ZvuCreateGru(int group, int count);
// Reads one sound list into the group it names: 1, or 0 with a log line on a
// bad list, a taken slot, a WAV that does not decode or an OpenAL error. A
// file that does not open gives 0 and changes nothing; a bad group or count
// fails before anything is created; a load that fails part way keeps the
// entries loaded so far.
int LoadZvuGru(const char* path);

// Start-up: device, general list, source pools, listener; sound stays off for
// the run when a step fails (logged).
void StartOpenAL();
// Shut-down: frees the pools, the groups and the device; NeedKillALData = 0.
void KillALData();

// Test seam: how the device is opened and the attributes of its context
// (e.g. an ALC_SOFT_loopback device); null restores alcOpenDevice, no attributes.
struct SoundDeviceHook {
  ALCdevice* (*open)(const char* name);
  const ALCint* contextAttrs;
};
void SoundSetDeviceHook(const SoundDeviceHook* hook);

// ---- Sources, pools and mode switches ----

const int ZSrcChain_Last = 1;
const int ZSrcHero_Last = 1;
const int ZSrcMainKot_Last = 11;
const int ZSrc_Kubiki = 0;   // chain channel 0
const int ZSrc_Warning = 1;  // chain channel 1
extern unsigned ZSrcChain[ZSrcChain_Last + 1];
extern unsigned ZSrcHero[ZSrcHero_Last + 1];
extern unsigned ZSrcMainKot[ZSrcMainKot_Last + 1];
extern mV3 ZvuZeroPos, ZvuZeroVel;

// Every operation here except ZSrc_Reset and Zvu_PlayPro1 asks NotSound
// first and does nothing (answering 0) when sound is off; the setters also
// ignore a name that is not a live source.

// Generates one source with the defaults (buffer 0 of group 0, pitch and gain
// 1, at the origin, not looping); 0 on an OpenAL error.
int ZSrc_GetCreate(unsigned& name);
// Stops and deletes a live source, name = 0; 0 when it is not one.
int ZSrc_KillSrc(unsigned& name);
int ZSrcChain_Init();
int ZSrcHero_Init();
int ZSrcMainKot_Init();
int ZSrcChain_Free();
int ZSrcHero_Free();
int ZSrcMainKot_Free();

// Attaches buffer (group, index) when Zvu_BufInAdr holds; else the buffer stays.
void ZSrc_SetBuf(unsigned source, int group, int index);
// A pitch below 0.01 or not finite is set as 0.01.
void ZSrc_Pitch(unsigned source, float pitch);
void ZSrc_Gain(unsigned source, float gain);
void ZSrc_LoopFlag(unsigned source, int loop);
void ZSrc_Pos(unsigned source, float x, float y, float z);
void ZSrc_PosV(unsigned source, mV3 pos);
void ZSrc_Vel(unsigned source, float x, float y, float z);
void ZSrc_VelV(unsigned source, mV3 vel);
// 0 off / no source, 1 initial, 2 playing, 3 paused, 4 stopped.
int ZSrc_State(unsigned source);
int ZSrc_IsPlaying(unsigned source);
// Silences, stops and restores pitch, gain, position and velocity; the buffer stays.
void ZSrc_Reset(unsigned source);
// Rewinds and plays a source that is not playing when flag is non-zero: 1; else 0.
int Zvu_PlayPro1(int flag, unsigned source);
void ZSrc_SwitchToMenu(int);
void ZSrc_SwitchToGame(int);
void ZSrc_ResetOnStartLevel();

// ---- Queued chains ----

// Per place of a channel's five-place queue: taken flag, group, index; gain, pitch.
extern int ZSrcChain_zz1[2][3], ZSrcChain_zz2[2][3], ZSrcChain_zz3[2][3], ZSrcChain_zz4[2][3],
    ZSrcChain_zz5[2][3];
extern float ZSrcChain_zzf1[2][2], ZSrcChain_zzf2[2][2], ZSrcChain_zzf3[2][2], ZSrcChain_zzf4[2][2],
    ZSrcChain_zzf5[2][2];
void ZSrcChain_zz_Init();
// Plays (group, index) at once on the channel's chain source.
void ZSrcChain_Play(int channel, int group, int index, float gain, float pitch);
// Plays at once on an idle channel, else queues; a full queue or a wrong channel drops it.
void ZSrcChain_Zakaz(int channel, int group, int index, float gain, float pitch);
// Per game frame: each silent channel plays its oldest queued order.
void ZSrcChain_Rezident();

// ---- World-sound pool ----

const float ZSrcMainKot_Earshot = 500.0f;  // farther orders are refused, figures freed
const float KvadNearUho = 64.0f;           // nearer sounds are never taken over
const float ZSrcMainKot_FreeDst = 5200.0f;
// A figure's vel is its displacement over a 100 ms sample: times this, per second.
const float Fgr_VelPerSecond = 1000.0f / 100.0f;
extern float ZSrcMainKot_Dst[ZSrcMainKot_Last + 1];
extern t_Fgr* ZSrcMainKot_pFgr[ZSrcMainKot_Last + 1];

// Orders a world sound at pos, or following fgr (n[88] its slot, n[87] its
// priority); 1 when started, 0 when refused.
int ZSrcMainKot_Zakaz(t_Fgr* fgr, mV3 pos, int group, int index, int loop, float gain, float pitch);
// Starts the sound on the slot, taking it from a previous owner (whose n[88]
// becomes -1 when it still names the slot).
void ZSrcMainKot_AddZvu(int slot, t_Fgr* fgr, const mV3& pos, int group, int index, int loop,
                        float distance, float gain, float pitch);
// Frees slot 0..11 (others ignored): owner's n[88] = -1, source stopped.
void ZSrcMainKot_FreeKan(int slot);
// Per frame: the editor mute, figure sounds follow or are freed, the "AL:" line.
void ZSrcMainKot_StartKadrProc();

// ---- Hero engine sound and listener ----

extern const float spe_GainMotorSnd_Norm, spe_GainMotorSnd_Upor, spe_GainMotorSnd_Stop, spe_TurboSnd_kf;
extern float spe_ClimbGainMotorSnd_Now;  // engine gain applied now
extern float ListenerPos0[3], ListenerVel0[3], ListenerOriAt0[3], ListenerOriUp0[3];

// (Re)starts the engine loop on hero source 0 by gear.
void ZSrcHero_SetMotor();
// Engine pitch from the speed's share of the gear; gear 0 idles or is silenced.
void ZSrcHero_MotorPitch();
// Target gain by gear, one frame's glide towards it, applied to hero source 0.
void ZSrcHero_SetVolSpe();
void ZSrcHero_SetVolZeroGear();
// Speed share of a gear for the pitch: (v - lower) / (top - lower), 0.0001
// below the lower, 1 above the top speed, 0 when top is not above lower.
float ZSrcHero_GearShare(float lower, float top, float v);
void SetListener(const float* pos, const float* vel, const float* at, const float* up);
void SetListenerV(mV3 pos, mV3 vel, mV3 at, mV3 up);
// The origin, looking along -z; does not ask NotSound.
void SetListenerToZero();
// The hero's position, velocity (per second) and look, up +y.
void SetListenerToHero();
