// Flying enemies (11): touch and armour, height keeping, the liner and scout
// state machines, waypoint tracks, instant fire, comebacks. Waypoints (14)
// do nothing by themselves.
#include <cmath>

#include "foundation/geom.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "game/count.h"
#include "game/frame.h"
#include "game/hero.h"
#include "game/statbar.h"
#include "game/weapons.h"
#include "menu/menu.h"
#include "scene/scene.h"
#include "sim/enemies.h"
#include "sim/motion.h"
#include "sim/probe.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "world/world.h"

// Drives the flyers frame by frame. WarFly settles a touch first, then animates the mesh, corrects
// the height, runs the liner or scout machine and finally moves the figure. Both machines keep
// their state in n[5], its remaining time in n[28], the speed in nf[33] and a summed turn in
// nf[36]. The scout also passes the reason for a decision to WarFly_Brain1 through n[29]. Death
// goes through WarFly_FinishLife, which spends a spare life or frees the figure.
int First5_WarFlyBonus = 100;

namespace {
void Free(t_Fgr* f) { f->n[n_Fgr_Active] = f->n[n_Fgr_Status] = 0; }
const int kLiner = 1;
}  // namespace

void FgrUpd_Sbor::WayWFly(t_Fgr*) {}

// Returns 1 when the flyer dies. Without armour mode (n[62] other than 1) the first hit kills.
// With it, n[63] is drained: 150 survives a hit of 100 with 50 left, and the next one brings it to
// -50 and kills.
int FgrUpd_Sbor::WarFly_CrashArmor(t_Fgr* f, int d) {
  if (f->n[62] != 1) return 1;
  f->n[63] -= d;
  return f->n[63] <= 0 ? 1 : 0;
}

void FgrUpd_Sbor::WarFly_FinishLife(t_Fgr* f) {
  Count1.Add_RecScores(1, 0, 0);
  if (First5_WarFlyCount <= 4) ++First5_WarFlyCount;
  // The counter stops at 5, so this test stays true for every later kill. Zeroing the bonus is
  // what makes the reward a single payment on the fifth.
  if (First5_WarFlyCount > 4 && First5_WarFlyBonus != 0) {
    Count1.Add_RecScores(First5_WarFlyBonus, 0, 0);
    First5_WarFlyBonus = 0;
    HeroAruj_TryAddMaxKlvIn(2);
  }
  StdFgrTrigerMission(f);
  const mV3 p = f->obb.pos;
  MuS_Proc::_Create_Boom1(1, p, f->obb.m[2], org2n[org2::EffSpark_MutantProc]);
  ZSrcMainKot_Zakaz(nullptr, p, 0, 14, 0, 0.7f, Rand2F(0.5f, 0.65f, 15));
  switch (f->n[n_Fgr_VersWrkIFC]) {
    case 0: GameStatBar_OneWaySendSys(123, 1400); break;
    case 1: GameStatBar_OneWaySendSys(124, 1400); break;
    case 2: GameStatBar_OneWaySendSys(125, 1400); break;
    default: GameStatBar_OneWaySendSys(126, 1200); break;
  }
  // n[30] counts the spare lives, so a value of 2 means the flyer comes back twice and is freed on
  // the third death.
  if (f->n[30] > 0) {
    --f->n[30];
    WarFly_Respawn(f);
  } else {
    Free(f);
  }
}

void FgrUpd_Sbor::WarFly_Respawn(t_Fgr* f) {
  float* nf = f->nf;
  // Keeps the approach direction from being a zero vector before Normalize: either the sum is at
  // least 0.5, or x is redrawn from 0.4 upwards. A direction of (0.8, 0.6) puts the flyer 1600 and
  // 1200 units from the hero, at its old height.
  if (nf[24] + nf[26] < 0.5f) {
    nf[24] = Rand2F(0.4f, 0.8f, 10);
    nf[26] = Rand2F(-0.7f, 0.7f, 10);
  }
  const mV3 d = gt3D::Normalize(mV3(nf[24], 0, nf[26]));
  const mV3& h = HeroV[1].pos;
  f->SetPos(mV3(h.x + 2000 * d.x, f->obb.pos.y, h.z + 2000 * d.z));
  f->ViewToPoint(h, 1);
  // In the scout machine state 9 chases the hero until he is within 55 or the 15000 below runs
  // out. The liner machine has no state 9 and handles it as its default, flying straight on for
  // that time.
  if (f->WrkAs(wrk_WarFly)) f->n[5] = 9;
  nf[33] = nf[35];
  f->n[28] = 15000;
}

int FgrUpd_Sbor::WarFly_FireToHero(t_Fgr* f, const mV3& target) {
  // The last draw lets 3 tries in 20 through. Against a hero faster than 125 the next draws halve
  // that, and halve it again when ski3_now is above 3: 0.15, then 0.075, then 0.0375 per try.
  if (Glob_WarFlyFirePauz != 0 || !Fgr_NearToHero(f, 185) || Rand2(1, 20) <= 17) return 0;
  const float v = HeroV[1].kph;
  if (ski3_now > 3 && v > 125 && Rand2(0, 1) == 1) return 0;
  if (v > 125 && Rand2(1, 6) <= 3) return 0;
  const mV3 p = f->obb.pos, h = HeroV[1].pos;
  if (Otrez_PereFgrs(f, p, h, 0) != 0 || Otrez_PereLandPlato(p, h) != 0) return 0;
  // The pause is shared by all flyers, so one shot keeps every other flyer from firing until it is
  // back at 0.
  Glob_WarFlyFirePauz = 389;
  const int s = ski3_now;
  const int sub = f->n[n_Fgr_VersWrkIFC];
  // Higher ski3_now lowers the damage of variants 1 and 2 only. At 4, variant 1 draws from 41 to
  // 48 and variant 2 from 63 to 73, while the others stay at 45 to 67.
  const int dmg = sub == 1   ? Rand2(45 - s, 56 - 2 * s)
                  : sub == 2 ? Rand2(75 - 3 * s, 85 - 3 * s)
                             : Rand2(45, 67);
  Count1.DamagePlayer(0, dmg, 0);
  GameStatBar_OneWaySendSys(127, 2000);
  MuS_Proc::_Create_FlashLine(5, p, target);
  MuS_Proc::_Create_Boom1(5, target, mV3(0, 1, 0), org2n[org2::PatronBlueEffDolei]);
  ZSrcMainKot_Zakaz(nullptr, target, 0, 13, 0, 0.9f, Rand2F(0.6f, 0.7f, 10));
  return 1;
}

int FgrUpd_Sbor::WarFly_TurnToHero(t_Fgr* f, const mV3& target) {
  if (Fgr_NearToHero(f, 10)) return 0;
  // Aiming at the flyer's own height leaves only a sideways turn. The early return within 10
  // reports "not done", so callers waiting for the turn to finish stay in their state.
  const mV3 t(target.x, f->obb.pos.y, target.z);
  return f->ViewToPoint_PlavnoDone(0, zn::FrT(0.025f), t, 1);
}

void FgrUpd_Sbor::WarFly_StepToZero(t_Fgr* f) {
  f->n[5] = 0;
  f->n[28] = Rand2(f->n[32], f->n[33]);
  f->nf[33] = Rand2F(f->nf[34], f->nf[35], 20);
}

float FgrUpd_Sbor::WarFly_ScoutTurnY(t_Fgr* f, float rate, int accelerate) {
  const float turn = zn::FrT(rate);
  f->nf[nf_Fgr_RotY] += turn;
  f->DoAngles();
  if (accelerate) zn::Climbf(f->nf[33], zn::FrT(0.00002f), f->nf[35], 0.0001f);
  // The size of the turn is returned without its sign, so callers can sum left and right turns
  // alike in nf[36].
  return std::fabs(turn);
}

void FgrUpd_Sbor::WarFlyZvu(t_Fgr* f, int sound) {
  // Called every frame, so a sound is requested only while n_Fgr_ZvKan is negative.
  if (f->n[n_Fgr_ZvKan] >= 0) return;
  ZSrcMainKot_Zakaz(f, f->obb.pos, 0, sound, 1, 0.85f, Rand2F(0.5f, 0.55f, 5));
}

// Counts swings of more than 90 away from the last remembered yaw, to notice a flyer circling its
// waypoint. WarFly_MoveOnTrek starts the count at 1. Four swings bring it to 5, which triggers
// reaction 1 on each call while it stays there. Eight bring it to 9, which triggers reaction 2 and
// falls back to 5. A count of 0 switches the check off.
void FgrUpd_Sbor::AnFgr_Provorot(t_Fgr* f) {
  if (f->n[n_Fgr_Turn90Cnt] < 1) return;
  const float yaw = f->nf[nf_Fgr_RotY], ray = f->nf[nf_Fgr_Turn90Ray];
  if (yaw < ray - 90 || yaw > ray + 90) {
    f->nf[nf_Fgr_Turn90Ray] = yaw;
    ++f->n[n_Fgr_Turn90Cnt];
  }
  if (f->n[n_Fgr_Turn90Cnt] > 8) {
    Wrks_ReactOnProvorot(f, 2);
    f->n[n_Fgr_Turn90Cnt] = 5;
  } else if (f->n[n_Fgr_Turn90Cnt] == 5) {
    Wrks_ReactOnProvorot(f, 1);
  }
}

namespace {
int UsableWay(const t_Fgr* w) { return w != nullptr && w->WrkAs(wrk_WayWFly) && w->isOK(); }
}  // namespace

// Works for a flyer and for a waypoint alike. Link 12 must be usable even if link 11 is; a usable
// link 11 is only an alternative, drawn anew on each call with even odds.
t_Fgr* FgrUpd_Sbor::WarFly_WayWFlyTarget(t_Fgr* f) {
  t_Fgr* b = f->Get_pLink(12);
  if (!UsableWay(b)) return nullptr;
  t_Fgr* a = f->Get_pLink(11);
  if (UsableWay(a) && Rand2(0, 1) == 1) return a;
  return b;
}

int FgrUpd_Sbor::WarFly_MoveOnTrek(t_Fgr* f) {
  AnFgr_Provorot(f);
  t_Fgr* target = WarFly_WayWFlyTarget(f);
  if (target == nullptr) return 0;
  if (gt3D::Kub_PereBox0(f->obb.pos, 1, &target->box)) {
    // On reaching the waypoint, the waypoint itself is asked for its successor, which becomes the
    // flyer's link 12. The turn count restarts with it, so swings made around the old waypoint do
    // not count against the new one.
    target = WarFly_WayWFlyTarget(target);
    if (target == nullptr) return 0;
    f->LinkNorm(12, target);
    f->n[n_Fgr_Turn90Cnt] = 1;
    f->nf[nf_Fgr_Turn90Ray] = f->nf[nf_Fgr_RotY];
    if (f->nf[33] < f->nf[34]) f->nf[33] = f->nf[34];
  }
  const mV3 t(target->obb.pos.x, f->obb.pos.y, target->obb.pos.z);
  f->ViewToPoint_PlavnoDone(0, zn::FrT(f->nf[37]), t, 1);
  return 1;
}

void FgrUpd_Sbor::WarFly_Brain1(t_Fgr* f) {
  int* n = f->n;
  // States 7 and 8 add up their turn in nf[36] and end past 80, so the sum must start from 0 here.
  const auto circle = [f]() {
    f->n[5] = Rand2(7, 8);
    f->nf[36] = 0;
  };
  // n[29] is 3 when the attack ran out of time without a shot, and 4 when the turns after a shot
  // are finished. It is cleared once read, so the next decision falls to the plain draw: one in
  // three returns to the track, the rest attack.
  if (n[29] == 3) {
    n[29] = 0;
    if (!Fgr_NearToHero(f, 110)) {
      n[5] = 9;
      n[28] = n[33];
      f->nf[33] = f->nf[35];
    } else {
      circle();
    }
  } else if (n[29] == 4) {
    n[29] = 0;
    if (Rand2(0, 1) == 0) {
      n[5] = 0;
      n[28] = n[33];
    } else {
      circle();
    }
  } else if (Rand2(1, 3) == 1) {
    n[5] = 0;
    n[28] = Rand2(n[34], n[35]);
  } else {
    n[5] = 2;
    n[28] = 5000;
  }
}

void FgrUpd_Sbor::WarFly_ScoutMoveLife(t_Fgr* f) {
  int* n = f->n;
  float* nf = f->nf;
  const mV3 h = HeroV[1].pos;
  switch (n[5]) {
    case 1: WarFly_Brain1(f); break;
    case 2:
      if (WarFly_TurnToHero(f, h)) {
        // Variants other than 0 go on to fire as soon as they face the hero. Variant 0 lingers
        // until less than 250 of its time is left or a 1 in 30 draw succeeds.
        if (n[n_Fgr_VersWrkIFC] != 0 || n[28] < 250 || Rand2(1, 30) == 19) {
          n[5] = 3;
          n[28] = Rand2(n[32], n[33]);
        }
      } else if (n[28] <= 0) {
        n[5] = 0;
        n[28] = n[32];
      }
      break;
    case 3:
      if (WarFly_FireToHero(f, h)) {
        n[5] = 4;
      } else if (n[28] <= 0) {
        n[29] = 3;
        n[5] = 1;
      }
      zn::Climbf(nf[33], zn::FrT(0.00001f), nf[34], 0.0001f);
      break;
    case 4:
      // n[29] counts the side turns after a shot. The first three visits set it to 400, 401 and
      // 402, each sending the flyer through state 5 or 6 and back. The fourth replaces it with 4
      // for WarFly_Brain1 and returns to the track.
      if (n[29] < 402) {
        n[5] = Rand2(5, 6);
        n[28] = n[32];
        n[29] = n[29] < 400 ? 400 : n[29] + 1;
      } else {
        n[29] = 4;
        n[5] = 0;
        n[28] = Rand2(n[32], n[33]);
      }
      break;
    case 5:
    case 6:
      WarFly_ScoutTurnY(f, n[5] == 5 ? -nf[37] : nf[37], 1);
      if (n[28] <= 0) n[5] = 4;
      break;
    case 7:
    case 8:
      nf[36] += WarFly_ScoutTurnY(f, n[5] == 7 ? -0.05f : 0.05f, 0);
      if (nf[36] > 80) WarFly_StepToZero(f);
      break;
    case 9:
      WarFly_TurnToHero(f, h);
      if (Fgr_NearToHero(f, 55) || n[28] <= 0) n[5] = Rand2(0, 1);
      break;
    default:
      // A flyer with a usable waypoint stays on its track even after n[28] has run out; the timer
      // matters only when there is no track to follow.
      if (WarFly_MoveOnTrek(f) == 0 && n[28] <= 0) n[5] = 1;
      break;
  }
}

void FgrUpd_Sbor::WarFly_LinerMoveLife(t_Fgr* f) {
  int* n = f->n;
  float* nf = f->nf;
  const mV3 h = HeroV[1].pos;
  switch (n[5]) {
    case 1:
    case 2:
      // The turn stops once about 12 has been summed, and the liner then flies straight until the
      // timer ends.
      if (nf[36] < 12) nf[36] += WarFly_ScoutTurnY(f, n[5] == 1 ? -nf[37] : nf[37], 0);
      if (n[28] <= 0) {
        n[28] = Rand2(n[34], n[35]);
        n[5] = 3;
      }
      break;
    case 3:
      // The result is ignored, so the liner may fire repeatedly in this state, held back only by
      // the shared pause and the draws.
      WarFly_FireToHero(f, h);
      if (!Fgr_NearToHero(f, 300))
        n[5] = 4;
      else if (n[28] <= 0)
        WarFly_StepToZero(f);
      break;
    case 4:
      if (WarFly_TurnToHero(f, h)) WarFly_StepToZero(f);
      break;
    default:
      if (n[28] <= 0) {
        n[28] = 4000;
        nf[36] = 0;
        n[5] = Rand2(1, 2);
      }
      break;
  }
}

void FgrUpd_Sbor::WarFly(t_Fgr* f) {
  int* n = f->n;
  float* nf = f->nf;
  const int touch = n[n_Fgr_CDWith_Wrk];
  if (touch != 0) {
    int dead = 0;
    if (touch == wrk_MainVert) {
      dead = n[62] <= 0 ? 1 : WarFly_CrashArmor(f, 50);
      Count1.DamagePlayer(0, Rand2(30, 50), 0);
    } else if (touch >= wrk_Snar && touch <= wrk_SnarV1) {
      dead = n[62] <= 0 ? 1 : WarFly_CrashArmor(f, 100);
    }
    if (dead) WarFly_FinishLife(f);
    // Cleared after WarFly_FinishLife, so the hit that ended one life is not charged to the
    // respawned flyer in the next frame. The return skips movement and timers for this frame.
    n[n_Fgr_CDWith_Wrk] = 0;
    return;
  }
  const int liner = n[n_Fgr_VersWrkIFC] == kLiner;
  if (!liner) {
    // Meshes 107 to 156 form the animation loop, entered at a random pose. A step needs the
    // minimum time and a 2 in 3 draw, or passing the upper limit, which forces it.
    if (n[n_Fgr_Mesh] <= 106) {
      n[n_Fgr_Mesh] = Rand2(107, 156);
      n[n_Fgr_ExtraMesh4] = 0;
    } else {
      n[n_Fgr_ExtraMesh4] += gFrameTime;
      if (n[n_Fgr_ExtraMesh4] > org2n[org2::WarFlyTimeForAnimPoz] &&
          (Rand2(0, 2) != 0 || n[n_Fgr_ExtraMesh4] > org2n[org2::WarFlyTimeForAnimPozLimit])) {
        if (++n[n_Fgr_Mesh] > 156) n[n_Fgr_Mesh] = 107;
        n[n_Fgr_ExtraMesh4] = 0;
      }
    }
  }
  float y = 0;
  // The flyer is lifted when the ground reaches its underside: with a free radius of 3 the lift is
  // 5, so ground at 10 puts it at 15. The box must follow the changed position.
  const float lift = nf[nf_Fgr_FreeRadius] + 2;
  n[n_Fgr_OnSurface] =
      Land_Wld::OtrezY_PereAnBase(y, f->obb.pos - mV3(0, lift, 0), 0.5f) != 0 ? 1 : 0;
  if (n[n_Fgr_OnSurface]) {
    f->obb.pos.y = y + lift;
    f->box.SinhroToPivot(f->obb.pos.x, f->obb.pos.y, f->obb.pos.z);
  }
  if (liner) {
    WarFlyZvu(f, 41);
    WarFly_LinerMoveLife(f);
  } else {
    WarFlyZvu(f, 40);
    WarFly_ScoutMoveLife(f);
  }
  // Counted down after the state machine, so a time set there already loses this frame.
  n[28] -= gFrameTime;
  f->Move1(zn::FrT(nf[33]) * (Rulo_Player_OnGear3() ? 3.0f : 1.0f), 3);
  if (Rand2(1, 6) == 4)
    MuS_Proc::_Create_Flash(1, f->obb.pos - mV3(0, nf[nf_Fgr_FreeRadius], 0), 0, 2, 0, 2, 0.9f,
                            nf[nf_Fgr_ClrG], 0.8f, 0.15f, 0.25f);
  Add_SvetBall(f, 250, 0.8f, 0.8f, 0.8f);
}
