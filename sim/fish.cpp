// Shooting targets and sensor points: the victory tally's objects.
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/count.h"
#include "game/frame.h"
#include "game/game.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "world/world.h"

// Runs the objects counted for victory, with n[28] as their stage: positive is live, negative is
// hit and shrinking, 0 is finished. A hit adds to G_UchotVictoryNow2 and sets n[28] to -2 in the
// same call, so each live object is counted once.
void FgrUpd_Sbor::FishTarget(t_Fgr* f) {
  int* n = f->n;
  float* nf = f->nf;
  if (n[28] > 0) {
    Add_SvetBall(f, 110, 0.8f, 0.8f, 0.8f);
    if (n[6] <= 0) {
      n[6] = 16500 + Rand2(1, 3500);
      // The wait is shared by all targets, so they do not call at the same time. A target that
      // finds it running still re-arms its own n[6] and misses this turn.
      if (Glob_ZvuFishTarOnAir <= 0) {
        Glob_ZvuFishTarOnAir = Rand2(8250, 9855);
        ZSrcMainKot_Zakaz(nullptr, f->obb.pos, 0, 0, 0, 0.9f, Rand2F(0.84f, 0.92f, 8));
        if (ArenV[1].AntiOn == 0) GlobPriv_NeedNewGromBall = 1;
      }
    }
    n[6] -= gFrameTime;
    GromBall_TryAddNew(f);
    const int by = n[n_Fgr_CDWith_Wrk];
    // Only touch kinds 200 to 203 score a hit; other touches are just cleared below.
    if (by >= 200 && by <= 203) {
      ++G_UchotVictoryNow2;
      n[28] = -2;
      Count1.Add_RecScores(ArenV[1].AntiOn != 0 || ArenV[1].VragiOn != 0 ? 2 : Rand2(1, 2), 1, 0);
      StdFgrTrigerMission(f);
      MuS_Proc::_Create_BoomExplsn(3, f->obb.pos + mV3(0, Rand2F(2, 2.5f, 100), 0), mV3(0, 1, 0),
                                   Rand2(7, 8), 0.8f, 1.5f, 0.07f, 1);
      ZSrcMainKot_Zakaz(nullptr, f->obb.pos, 0, 50, 0, 0.5f, Rand2F(0.45f, 0.5f, 5));
    }
    if (n[n_Fgr_CDWith_Wrk] > 0) n[n_Fgr_CDWith_Wrk] = 0;
  } else if (n[28] < 0) {
    zn::Climbf(nf[nf_Fgr_StolbH], zn::FrT(0.0025f), 4.5f, 0.2f);
    // The test sits slightly above the 4.5 the column shrinks to, so the stage ends without
    // needing an exact match.
    if (nf[nf_Fgr_StolbH] < 4.6f) {
      n[28] = 0;
      nf[29] = 2.1f;
      nf[nf_Fgr_ClrR] = 0.8f;
      nf[nf_Fgr_ClrG] = 0.8f;
      nf[nf_Fgr_ClrB] = 0.2f;
    }
  } else {
    n[96] = 12;
  }
}

int FgrUpd_Sbor::FishPoint(t_Fgr* f) {
  int* n = f->n;
  float* nf = f->nf;
  // Unlike a target, a live point accepts any touch, and it pays 55 to 77 armour.
  if (n[28] > 0 && n[n_Fgr_CDWith_Wrk] > 0) {
    ++G_UchotVictoryNow2;
    n[28] = -2;
    Count1.AddArmor(Rand2(55, 77));
    StdFgrTrigerMission(f);
    MuS_Proc::_Create_KubSignal(1, f, org2n[org2::EffSpark_FishPoint]);
    ZSrcMainKot_Zakaz(nullptr, f->obb.pos, 0, 18, 0, 1.0f, Rand2F(0.94f, 0.99f, 5));
    n[n_Fgr_CDWith_Wrk] = 0;
  } else if (n[28] < 0) {
    zn::Climbf(nf[nf_Fgr_StolbH], zn::FrT(0.002f), 0.2f, 0.05f);
    if (nf[nf_Fgr_StolbH] < 0.21f) {
      n[28] = 0;
      // Darkens the three colour fields once, as n[28] is already 0; the loop needs them to be
      // consecutive.
      for (int c = nf_Fgr_ClrR; c <= nf_Fgr_ClrB; ++c) nf[c] -= 0.2f;
    }
  }
  return 0;
}
