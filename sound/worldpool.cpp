// The twelve positional world sources: orders by distance and priority, and
// the per-frame step that moves figure sounds with their figures.
#include <AL/al.h>

#include "app/resources.h"
#include "foundation/geom.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "render/tbuf.h"
#include "sound/sound.h"
#include "world/world.h"

// Shares a fixed set of world sources among sounds that may outnumber them. ZSrcMainKot_Zakaz
// picks a slot, ZSrcMainKot_AddZvu starts the sound there, ZSrcMainKot_StartKadrProc moves it with
// its figure, and ZSrcMainKot_FreeKan lets it go. A slot and its figure refer to each other
// through ZSrcMainKot_pFgr and n[88], so both sides must change together. ZSrcMainKot_Dst holds
// the distance that decides which sound gives way.
float ZSrcMainKot_Dst[ZSrcMainKot_Last + 1] = {};
t_Fgr* ZSrcMainKot_pFgr[ZSrcMainKot_Last + 1] = {};

namespace {
int inerPause = 0;                    // 1 while the editor mute holds the listener at gain 0
int kan12[ZSrcMainKot_Last + 1] = {};  // playing marks of the last frame step
}  // namespace

int ZSrcMainKot_Zakaz(t_Fgr* fgr, mV3 pos, int group, int index, int loop, float gain, float pitch) {
  if (NotSound() || org2n[org2::SoundMute]) return 0;
  const mV3 at = fgr != nullptr ? fgr->Pos(1) : pos;
  const float d = gt3D::Distan1V(at, HeroV[1].pos);
  if (d > ZSrcMainKot_Earshot) return 0;
  int slot = -1;
  for (int i = 0; i <= ZSrcMainKot_Last && slot < 0; ++i)
    if (!ZSrc_IsPlaying(ZSrcMainKot[i])) slot = i;
  if (slot < 0) {
    int far = -1;
    for (int i = 0; i <= ZSrcMainKot_Last; ++i)
      if (ZSrcMainKot_Dst[i] >= KvadNearUho && (far < 0 || ZSrcMainKot_Dst[i] > ZSrcMainKot_Dst[far])) far = i;
    // With every slot playing nearer than 64, nothing may be taken over.
    if (far < 0) return 0;
    // A farther sound gives way to a nearer one; otherwise the order needs a figure with a higher
    // n[87] than the owner's. With the farthest slot at 300 and an order at 400, an n[87] of 2
    // beats an owner's 1 but is refused against 2. A slot with no owner yields to any figure.
    if (!(ZSrcMainKot_Dst[far] > d)) {
      if (fgr == nullptr) return 0;
      const t_Fgr* owner = ZSrcMainKot_pFgr[far];
      if (owner != nullptr && owner->n[87] >= fgr->n[87]) return 0;
    }
    slot = far;
  }
  ZSrcMainKot_AddZvu(slot, fgr, pos, group, index, loop, d, gain, pitch);
  return 1;
}

void ZSrcMainKot_AddZvu(int slot, t_Fgr* fgr, const mV3& pos, int group, int index, int loop,
                        float distance, float gain, float pitch) {
  if (slot < 0 || slot > ZSrcMainKot_Last) return;
  // The previous owner re-orders its loop later and cannot stop this sound.
  t_Fgr* prev = ZSrcMainKot_pFgr[slot];
  // Must come before the new owner is recorded: when prev and fgr are the same figure, clearing
  // later would wipe its new slot number.
  if (prev != nullptr && prev->n[88] == slot) prev->n[88] = -1;
  const unsigned s = ZSrcMainKot[slot];
  ZSrcMainKot_Dst[slot] = distance;
  ZSrc_Reset(s);
  ZSrc_SetBuf(s, group, index);
  ZSrc_LoopFlag(s, loop);
  ZSrc_Gain(s, gain);
  ZSrc_Pitch(s, pitch);
  if (fgr != nullptr) {
    fgr->n[88] = slot;
    ZSrcMainKot_pFgr[slot] = fgr;
    ZSrc_PosV(s, fgr->Pos(1));
  } else {
    ZSrcMainKot_pFgr[slot] = nullptr;
    ZSrc_PosV(s, pos);
  }
  if (s != 0 && alIsSource(s)) alSourcePlay(s);
}

void ZSrcMainKot_FreeKan(int slot) {
  if (slot < 0 || slot > ZSrcMainKot_Last) return;
  // Ownership is cleared even with sound off; just the stop below needs sound on.
  if (ZSrcMainKot_pFgr[slot] != nullptr) ZSrcMainKot_pFgr[slot]->n[88] = -1;
  ZSrcMainKot_pFgr[slot] = nullptr;
  ZSrcMainKot_Dst[slot] = ZSrcMainKot_FreeDst;
  if (NotSound() == 0 && ZSrcMainKot[slot] != 0 && alIsSource(ZSrcMainKot[slot]))
    alSourceStop(ZSrcMainKot[slot]);
}

void ZSrcMainKot_StartKadrProc() {
  if (NotSound()) return;
  // The listener gain changes once on entering the mute and once on leaving it; the sources keep
  // playing unheard meanwhile.
  if (org2n[org2::SoundMute]) {
    if (!inerPause) {
      inerPause = 1;
      alListenerf(AL_GAIN, 0.0f);
    }
    return;
  }
  if (inerPause) {
    inerPause = 0;
    alListenerf(AL_GAIN, 1.0f);
  }
  for (int i = 0; i <= ZSrcMainKot_Last; ++i) {
    kan12[i] = 0;
    // A finished sound is skipped but keeps its owner until the slot is taken over or freed.
    if (!ZSrc_IsPlaying(ZSrcMainKot[i])) continue;
    kan12[i] = 1;
    t_Fgr* owner = ZSrcMainKot_pFgr[i];
    // A sound with no figure keeps the position and distance it was ordered with.
    if (owner == nullptr) continue;
    if (!owner->isOK()) {
      kan12[i] = 0;
      ZSrcMainKot_FreeKan(i);
      continue;
    }
    const mV3 at = owner->Pos(1);
    ZSrcMainKot_Dst[i] = gt3D::Distan1V(at, HeroV[1].pos);
    if (ZSrcMainKot_Dst[i] > ZSrcMainKot_Earshot) {
      kan12[i] = 0;
      ZSrcMainKot_FreeKan(i);
      continue;
    }
    ZSrc_PosV(ZSrcMainKot[i], at);
    ZSrc_VelV(ZSrcMainKot[i], owner->vel * Fgr_VelPerSecond);
  }
  if (org2n[org2::GameStatusBar_Radio] == 1)
    TBufUpdate(0, ZSrcMainKot_TBuf, "AL: %d,%d,%d,%d,   %d,%d,%d,%d,   %d,%d,%d,%d", kan12[0], kan12[1],
               kan12[2], kan12[3], kan12[4], kan12[5], kan12[6], kan12[7], kan12[8], kan12[9], kan12[10],
               kan12[11]);
}
