// The two queued announcement channels: five places each, pumped once a game frame.
#include <AL/al.h>

#include "sound/sound.h"

// Plays announcements one after another on two channels, each with its own queue. ZSrcChain_Zakaz
// plays at once on a free channel or queues the sound, and ZSrcChain_Rezident starts the next one
// when the source falls silent. An entry holds a used flag, group and index here, with gain and
// pitch in the float arrays. Used places have no gaps, and place 0 is next.
int ZSrcChain_zz1[2][3], ZSrcChain_zz2[2][3], ZSrcChain_zz3[2][3], ZSrcChain_zz4[2][3], ZSrcChain_zz5[2][3];
float ZSrcChain_zzf1[2][2], ZSrcChain_zzf2[2][2], ZSrcChain_zzf3[2][2], ZSrcChain_zzf4[2][2],
    ZSrcChain_zzf5[2][2];

namespace {

const int kPlaces = 5;
int (*const zz[kPlaces])[3] = {ZSrcChain_zz1, ZSrcChain_zz2, ZSrcChain_zz3, ZSrcChain_zz4, ZSrcChain_zz5};
float (*const zzf[kPlaces])[2] = {ZSrcChain_zzf1, ZSrcChain_zzf2, ZSrcChain_zzf3, ZSrcChain_zzf4,
                                  ZSrcChain_zzf5};

void Put(int place, int c, int group, int index, float gain, float pitch) {
  zz[place][c][0] = 1;
  zz[place][c][1] = group;
  zz[place][c][2] = index;
  zzf[place][c][0] = gain;
  zzf[place][c][1] = pitch;
}

}  // namespace

void ZSrcChain_zz_Init() {
  for (int p = 0; p < kPlaces; ++p)
    for (int c = 0; c < 2; ++c) {
      zz[p][c][0] = zz[p][c][1] = zz[p][c][2] = 0;
      zzf[p][c][0] = zzf[p][c][1] = 1.0f;
    }
}

void ZSrcChain_Play(int channel, int group, int index, float gain, float pitch) {
  if (NotSound() || channel < 0 || channel > ZSrcChain_Last) return;
  const unsigned s = ZSrcChain[channel];
  ZSrc_Reset(s);
  ZSrc_SetBuf(s, group, index);
  ZSrc_Gain(s, gain);
  ZSrc_Pitch(s, pitch);
  if (s != 0 && alIsSource(s)) alSourcePlay(s);
}

void ZSrcChain_Zakaz(int c, int group, int index, float gain, float pitch) {
  // With the fifth place taken the queue is full and the new sound is dropped.
  if (c < 0 || c > 1 || zz[kPlaces - 1][c][0]) return;
  if (!zz[0][c][0]) {
    if (ZSrc_IsPlaying(ZSrcChain[c]))
      Put(0, c, group, index, gain, pitch);
    else
      ZSrcChain_Play(c, group, index, gain, pitch);
    return;
  }
  // Something is already waiting, so the new sound goes behind it even if the source is silent,
  // which keeps the order.
  for (int p = 1; p < kPlaces; ++p)
    if (!zz[p][c][0]) {
      Put(p, c, group, index, gain, pitch);
      return;
    }
}

void ZSrcChain_Rezident() {
  for (int c = 0; c < 2; ++c) {
    if (!zz[0][c][0] || ZSrc_IsPlaying(ZSrcChain[c])) continue;
    ZSrcChain_Play(c, zz[0][c][1], zz[0][c][2], zzf[0][c][0], zzf[0][c][1]);
    int last = 0;
    for (int p = 1; p < kPlaces && zz[p][c][0]; ++p) {
      for (int k = 0; k < 3; ++k) zz[p - 1][c][k] = zz[p][c][k];
      for (int k = 0; k < 2; ++k) zzf[p - 1][c][k] = zzf[p][c][k];
      last = p;
    }
    // After the shift the old last place is a duplicate and is freed: with places 0 to 2 used, 0
    // and 1 stay. A lone entry frees place 0.
    zz[last][c][0] = 0;
  }
}
