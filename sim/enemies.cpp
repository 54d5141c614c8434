// Ground enemies (400) and walkers (416).
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/count.h"
#include "game/frame.h"
#include "game/hero.h"
#include "scene/scene.h"
#include "sim/enemies.h"
#include "sim/sim.h"
#include "world/ifc.h"
#include "world/world.h"

namespace {
// Drives ground enemies that turn to the hero and leap at him, and walkers that only flash when
// touched. An enemy's update settles support and touch first and stops if that removed it; after
// that come the walk animation and the steering, which depends on the hero's distance and on
// whether the enemy stands on a surface.
void Free(t_Fgr* f) { f->n[n_Fgr_Active] = f->n[n_Fgr_Status] = 0; }
int OnAnySupport(const t_Fgr* f) {
  const float x = f->obb.pos.x, z = f->obb.pos.z;
  return PosXZ_InArenaLands(x, z) != 0 || Plato.PointXZ_InAnyActiveGabarBox(x, z) != 0;
}
}  // namespace

// Returns 1 when the enemy has been freed, and the caller must then leave it alone; 0 lets its
// update go on.
int FgrUpd_Sbor::Vrag1_CDBreak(t_Fgr* f) {
  if (!OnAnySupport(f)) {
    Free(f);
    return 1;
  }
  int k = f->n[n_Fgr_CDWith_Wrk];
  if (k == 0) return 0;
  if (k >= wrk_Snar && k <= wrk_Missile) {
    // Shots score only until the shared counter reaches 10; later ones still kill but pay nothing.
    if (spe_Vrag1PrizeNakop <= 9) {
      ++spe_Vrag1PrizeNakop;
      Count1.Add_RecScores(2, 0, 0);
    }
    f->n[n_Fgr_CDWith_Wrk] = 0;
    // -1 matches no case and skips the ghost test, so control falls through to the removal at the
    // end.
    k = -1;  // fatal
  }
  switch (k) {
    case wrk_Oblomok: case wrk_Soplo: case wrk_DekorFly: case wrk_GromBall: case wrk_StaRace1:
      f->n[n_Fgr_CDWith_Wrk] = 0;
      return 0;
    case wrk_WarFly: case wrk_Vrag1: case wrk_VragPushka: case wrk_VragWalker:
    case wrk_Kubik_Spring: case wrk_Kubik_Harvi: case wrk_Stolb: case wrk_WallOBB: case wrk_Sfer:
    case wrk_Konus: case wrk_TelePort: case wrk_GabarNorm: case wrk_GabarKlin: case wrk_GabarBolt:
    case wrk_GabarStop: case wrk_LapGate: case wrk_FishTarget: case wrk_FishPoint:
      f->n[n_Fgr_CDWith_Wrk] = 0;
      // Obstacles turn the enemy roughly about, by 170 to 190 degrees, and lift it by 1.5 instead
      // of killing it.
      f->nf[nf_Fgr_RotY] += Rand2F(170, 190, 10);
      f->DoAnglesNew();
      f->Move1(3, 3);
      f->Translate(0, 1.5f, Rand2F(0.5f, 1, 5));
      f->nf[nf_Fgr_uf1] = Rand2F(0.01f, 0.015f, 5);
      f->n[n_Fgr_Mesh] = G_Vrag1MeshFirst;
      return 0;
    default: break;
  }
  if (k > 0 && Wrks_GhostBody(static_cast<unsigned short>(k)) != 0) return 0;
  MuS_Proc::_Create_KubSignal(1, f, org2n[org2::EffSpark_rask2]);
  f->n[n_Fgr_CDWith_Wrk] = 0;
  Free(f);
  return 1;
}

void FgrUpd_Sbor::Vrag1(t_Fgr* f) {
  if (Vrag1_CDBreak(f) == 1) return;
  f->n[n_Fgr_u2_] += gFrameTime;
  // u2 is the time per mesh and u2_ the time gathered so far; past the last mesh the cycle wraps
  // to the first.
  if (f->n[n_Fgr_u2_] > f->n[n_Fgr_u2]) {
    f->n[n_Fgr_u2_] = 0;
    if (++f->n[n_Fgr_Mesh] > G_Vrag1MeshLast) f->n[n_Fgr_Mesh] = G_Vrag1MeshFirst;
    if (f->n[n_Fgr_OnSurface] != 0)
      Game_AddFreeSmoke1(f->obb.pos, 0.75f, 840, 0.4f, 0.5f, 0.3f, 0.002f, 2, 3);
  }
  // Within 10 of the hero steering stops, though touches and animation above still run.
  if (Fgr_NearToHero(f, 10)) return;
  const mV3& h = HeroV[1].pos;
  const int onSurface = f->n[n_Fgr_OnSurface] != 0;
  if (!Fgr_NearToHero(f, 350)) {
    if (Rand2(0, 1) == 1 && onSurface) f->ViewToPoint(h, 1);
    return;
  }
  float* nf = f->nf;
  if (onSurface) {
    // Floors for the figure's own settings, so small or zero values cannot leave it stuck. With
    // nf[34] at 0.004, the push-off mesh sets nf[33] to 0.007.
    if (nf[34] < 0.004f) nf[34] = 0.004f;
    if (nf[35] < 0.02f) nf[35] = 0.02f;
    if (nf[37] < 0.05f) nf[37] = 0.05f;
    if (f->n[n_Fgr_Mesh] == G_Vrag1MeshDvig) nf[33] = nf[34] + 0.003f;
    // The target takes the enemy's own height, which keeps the turn level.
    const mV3 t(h.x, f->obb.pos.y, h.z);
    // Once the turn is complete the enemy leaps: pitched to -35, lifted by 1.5 and given nf[35] as
    // its nf[33].
    if (f->ViewToPoint_PlavnoDone(0, zn::FrT(nf[37]), t, 1)) {
      nf[nf_Fgr_RotX] = -35;
      f->DoAnglesNew();
      f->Translate(0, 1.5f, 0);
      nf[33] = nf[35];
      f->n[n_Fgr_Mesh] = G_Vrag1MeshFirst;
    }
  } else {
    // Off the surface the leap's pitch eases back to 0.
    zn::Climbf(nf[nf_Fgr_RotX], zn::FrT(0.03f), 0, 0.1f);
    f->DoAnglesNew();
  }
}

void FgrUpd_Sbor::VragWalker_Update(t_Fgr* f) {
  if (f->n[n_Fgr_CDWith_Wrk] > 0) {
    MuS_Proc::_Create_KubSignal(1, f, 3);
    f->n[n_Fgr_CDWith_Wrk] = 0;
  }
}

void FgrUpd_Sbor::Vrag1ZvuUp(t_Fgr*, int, float, float, float, int) {}

void FgrUpd_Sbor::Vrag1_OnActivate(t_Fgr*) {}
void FgrUpd_Sbor::Vrag1_OnDeactiv(t_Fgr*) {}
