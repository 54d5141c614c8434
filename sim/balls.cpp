// Fire and acid balls (12) and thunder balls (13): aiming, glows, splits,
// comebacks, the thunder ball's hunt and throws, and its prize.
#include "app/globals.h"
#include "foundation/helpers.h"
#include "game/game.h"
#include "game/count.h"
#include "game/frame.h"
#include "game/hero.h"
#include "menu/menu.h"
#include "render/camera.h"
#include "scene/scene.h"
#include "sim/collis.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "world/ifc.h"
#include "world/placement.h"
#include "world/shots.h"
#include "world/world.h"

namespace {
// Settles hits and drives the frames between them for two kinds of ball. Collision code leaves the
// striker's kind in n_Fgr_CDWith_Wrk, and the next update acts on it. WarBall glows and re-aims
// until struck, then spends a split, spends a return or is freed. GromBall is freed by a hit or at
// the end of its life, and until then turns toward the hero and builds up a throw timer.
// GromBall_TryAddNew supplies a new one while GlobPriv_NeedNewGromBall is set.
void Free(t_Fgr* f) { f->n[n_Fgr_Active] = f->n[n_Fgr_Status] = 0; }
int IsPlayerShot(int k) { return k >= wrk_Snar && k <= wrk_Missile; }
const int kAcid = 1;
}  // namespace

void FgrUpd_Sbor::WarHitPointsBonus(t_Fgr* f) {
  if (IsPlayerShot(f->n[n_Fgr_CDWith_Wrk])) Count1.AddArmor(Rand2(14, 18));
}

void FgrUpd_Sbor::WarBallAcidSpr(t_Fgr* f) {
  const mV3 p = f->obb.pos;
  const float r = f->nf[nf_Fgr_FreeRadius];
  MuS_Proc::_Create_Aura1_OneFrame_(5, p, r, Rand2(0, 3), 0, 0.2f, 0.9f, 0.3f, 0.8f);
  // Separate initialisers fix the order of the two Rand2 calls, which would be unspecified between
  // function arguments.
  const int cx = Rand2(1, 3), cy = Rand2(2, 3);
  MuS_Proc::_Create_Aura1_OneFrame_(1, p, 1.4f * r, cx, cy, 0.2f, 0.8f, 0.3f, 0.5f);
}

void FgrUpd_Sbor::WarBallFireSpr(t_Fgr* f) {
  const mV3 p = f->obb.pos;
  const float r = f->nf[nf_Fgr_FreeRadius];
  MuS_Proc::_Create_Aura1_OneFrame(5, p, r, Rand2(0, 3), 3);
  const int cx = Rand2(1, 3), cy = Rand2(2, 3);
  MuS_Proc::_Create_Aura1_OneFrame_(1, p, 1.8f * r, cx, cy, 0.9f, 0.4f, 0.2f, 0.5f);
  MuS_Proc::_Create_Aura1_OneFrame(5, p + GlobPriv_WarBallOrbit1, 0.7f, 0, 2);
}

void FgrUpd_Sbor::WarBall_NewAcidFrom(t_Fgr* f) {
  // The old ball moves two radii along m[0] and the new one is ordered two radii the other way:
  // with radius 2 and a unit axis they end 8 apart. The order uses the old position, so it
  // precedes SetPos.
  const mV3 v = f->obb.m[0] * (2 * f->nf[nf_Fgr_FreeRadius]);
  WarFlyZK._ZakazAdd(f->obb.pos - v, wrk_WarBall, 1, f->n[n_Fgr_u5_]);
  f->SetPos(f->obb.pos + v);
}

void FgrUpd_Sbor::WarBall_AddFireOrAcid(t_Fgr* f) {
  mV3 s = f->obb.m[0] * (3 * f->nf[nf_Fgr_FreeRadius]);
  s.y += 3;
  const mV3 p = Rand2(1, 8) <= 4 ? f->obb.pos - s : f->obb.pos + s;
  if (Rand2(1, 9) > 6) {
    WarFlyZK._ZakazAdd(p, wrk_WarBall, 1, Rand2(1, 2));
    ZSrcMainKot_Zakaz(nullptr, p, 0, 51, 0, 0.8f, Rand2F(0.7f, 0.8f, 10));
  } else {
    WarFlyZK._ZakazAdd(p, wrk_WarBall, 0, Rand2(0, 1));
    ZSrcMainKot_Zakaz(nullptr, p, 0, 47, 0, 0.8f, Rand2F(0.7f, 0.8f, 10));
  }
}

void FgrUpd_Sbor::WarBall(t_Fgr* f) {
  int* n = f->n;
  if (n[n_Fgr_CDWith_Wrk] <= 0) {
    if (Rand2(1, 9) > 4) f->ViewToPoint(HeroV[1].pos, 0);
    if (n[n_Fgr_VersWrkIFC] == kAcid)
      WarBallAcidSpr(f);
    else
      WarBallFireSpr(f);
    return;
  }
  // The bonus reads the hit kind, so it must run before the field is cleared.
  WarHitPointsBonus(f);
  n[n_Fgr_CDWith_Wrk] = 0;
  // With n[37] = 1 and n[30] = 0, an acid ball splits on its first hit while VragiOn is set and is
  // freed on the second.
  if (n[n_Fgr_VersWrkIFC] == kAcid && ArenV[1].VragiOn != 0 && n[37] > 0) {
    --n[37];
    WarBall_NewAcidFrom(f);
  } else if (n[30] != 0) {
    --n[30];
    WarFly_Respawn(f);
  } else {
    Free(f);
  }
}

int FgrUpd_Sbor::GromBall_TurnToHero(t_Fgr* f, const mV3& target, float r) {
  if (Fgr_NearToHero(f, r)) return 0;
  if (f->obb.pos.y > target.y + 1) f->Translate(0, -zn::FrT(0.002f), 0);
  return f->ViewToPoint_PlavnoDone(0, zn::FrT(0.03f), target, 1);
}

void FgrUpd_Sbor::GromBall(t_Fgr* f) {
  int* n = f->n;
  if (n[n_Fgr_CDWith_Wrk] != 0) {
    if (IsPlayerShot(n[n_Fgr_CDWith_Wrk])) {
      if (spe_GromBallPrizeNakop < 20) {
        ++spe_GromBallPrizeNakop;
        Count1.Add_RecScores(1, 0, 0);
      }
      GromBall_MortPrize(f->obb.pos);
    }
    Free(f);
    return;
  }
  n[n_Fgr_LifeTimeLeft] -= gFrameTime;
  if (n[n_Fgr_LifeTimeLeft] <= 0) {
    Free(f);
    return;
  }
  if (GromBall_TurnToHero(f, HeroV[1].pos, 10) == 1) {
    n[n_Fgr_ExtraMesh4] = 0;
  } else if (ArenV[1].VragiOn != 0) {
    // The timer grows while the turn does not return 1; a 1 restarts it. At 16 ms a frame the
    // 691st such frame reaches 11056 and throws.
    n[n_Fgr_ExtraMesh4] += gFrameTime;
    if (n[n_Fgr_ExtraMesh4] > 11050) {
      n[n_Fgr_ExtraMesh4] = 0;
      WarBall_AddFireOrAcid(f);
    }
  }
}

void FgrUpd_Sbor::GromBall_MortPrize(const mV3& p) {
  if (ski5_now == 0) return;
  // Up to level 2 both coin flips apply, at 3 and 4 just the second, so a quarter or a half of the
  // kills get past; from 5 up there is no flip.
  if (ski5_now <= 2 && Rand2(0, 1) == 1) return;
  if (ski5_now <= 4 && Rand2(0, 1) == 1) return;
  if (Pos_NearToHero(p, 10) || !Pos_NearToHero(p, 300)) return;
  int kind = wrk_Medals, preset = 0;
  if (ski2_now == 5 && ski5_now == 5 && Rand2(0, 3) == 0) {
    kind = wrk_Patrons;
    preset = 5;
  } else {
    switch (Rand2(1, 9)) {
      case 2: preset = 16; break;
      case 3: preset = 14; break;
      case 5: preset = 17; break;
      case 7: preset = 10; break;
      case 8: preset = 12; break;
      default: return;
    }
  }
  const int slot = Fish.GetNextFreeSlot(1);
  if (slot <= 0 || Fish.fgr == nullptr) return;
  t_Fgr* prize = &Fish.fgr[slot];
  // The flag covers this one init call and drops before the failure return, so a failed init
  // cannot leave it set.
  GP_RunTimeSpawn = 1;
  RunTimeSpawnP = p;
  const int made = Fish_InitFromCode(prize, kind, preset);
  GP_RunTimeSpawn = 0;
  if (made <= 0) return;
  prize->SetPos(p);
  InitFromCode_SetToOpora(prize, 1);
}

void FgrUpd_Sbor::GromBall_TryAddNew(t_Fgr* target) {
  if (GlobPriv_NeedNewGromBall == 0 || !Fgr_NearToHero(target, 350)) return;
  const int slot = FgrWarFly.GetNextFreeSlot(1);
  if (slot <= 0 || FgrWarFly.fgr == nullptr) return;
  if (Camera1 != nullptr)
    Camera1->ToMatrix3MySwap(Snar_IFC_Mtr);
  else
    Snar_IFC_Mtr.Identity();
  Snar_IFC_StPos = target->obb.pos + mV3(0, 24, 0);
  Snar_IFC_pOrigin = target;
  // The request flag drops only on success, so a failed init is tried again on a later call.
  if (FgrWarFly_InitFromCode(&FgrWarFly.fgr[slot], wrk_GromBall, 0) > 0)
    GlobPriv_NeedNewGromBall = 0;
  Snar_IFC_pOrigin = nullptr;
}
