// Collision response: the touched figure's kind chooses the shape test and
// the reaction of both figures.
#include "sim/collis.h"

#include "foundation/geom.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/count.h"
#include "game/frame.h"
#include "game/slots.h"
#include "game/statbar.h"
#include "menu/menu.h"
#include "sim/car.h"
#include "sim/motion.h"
#include "sim/sim.h"
#include "scene/scene.h"
#include "world/arena.h"
#include "world/fgr.h"
#include "world/fgrgrid.h"

namespace {

// Decides what a touch between two figures does to both of them. MainRoot screens the pair and
// picks a handler by the touched figure's kind; the handler tests the shapes before it reacts.
// Contacts are recorded through CDWith_Obmen or directly in n_Fgr_CDWith_Wrk, where the figures'
// own updates find them, while the _Root_FinC_ routines end shots and crash the hero. A result of
// 0 does not prove a miss: blocked shots at cubes, the wall's rescue step, teleports and zones all
// act and still return 0.
inline int Kind(const t_Fgr* f) { return f->n[n_Fgr__Wrk]; }
// A range test, so the shot kinds must keep consecutive codes from wrk_Snar to wrk_SnarV1.
inline int IsShot(int k) { return k >= wrk_Snar && k <= wrk_SnarV1; }
inline int IsProjectile(int k) { return k == wrk_WarBall || k == wrk_GromBall || IsShot(k); }

inline int Cone(t_Fgr* m, t_Fgr* o) { return m->TryPereKonus(o, o->nf[28]); }
inline int Column(t_Fgr* m, t_Fgr* o, int noTop = 0) {
  return m->TryPereStolb(o, o->nf[nf_Fgr_FreeRadius], noTop);
}
inline int SphereAt(t_Fgr* m, const mV3& p, float r) { return m->TryPereSfer(p, r); }

// Code that writes obb.pos directly must call this, or the box stays at the old place.
void Recentre(t_Fgr* f) { f->box.SinhroToPivot(f->obb.pos.x, f->obb.pos.y, f->obb.pos.z); }

// Projectiles end with mode, the hero crashes as at a pillar.
int ShotOrHeroPillar(t_Fgr* m, t_Fgr* o, int mode) {
  const int k = Kind(m);
  if (IsProjectile(k)) _Root_FinC_SnarOff(m, mode);
  else if (k == wrk_MainVert) _Root_FinC_PlayerBoomStolb(m, o);
  // Reports contact for other movers too, whereas Re_AnStolb returns 0 for them.
  return 1;
}

}  // namespace

void Fgr_UchotTouch(t_Fgr* fgr, int victory) {
  // The part above 100 marks a figure as not yet counted: 101 becomes 1 on the first touch and
  // later touches stop here.
  if (fgr->n[n_Fgr_Uchot] <= 100) return;
  fgr->n[n_Fgr_Uchot] -= 100;
  ++G_UchotGeneralNow;
  if (victory != 0) {
    ++G_UchotVictoryNow;
    org2n[org2::OtrUchotVictoryNow] = G_UchotVictoryNow;
  }
}

void (*FinCollisFaza_TestHook)(t_Fgr*, t_Fgr*) = nullptr;

int FinCollisFaza::MainRoot(t_Fgr* mover, t_Fgr* other) {
  // The hook runs before the null checks, so it must cope with null figures.
  if (FinCollisFaza_TestHook != nullptr) FinCollisFaza_TestHook(mover, other);
  if (mover == nullptr || other == nullptr || mover == other) return 0;
  if (StopUpdateWorld() || !mover->isOK() || !other->isOK()) return 0;
  // A projectile passes through the figure held in its link 2.
  if (IsProjectile(Kind(mover)) && mover->Get_pLink(2) == other) return 0;
  switch (Kind(other)) {
    case wrk_WarFly: return F_WarFlyX(mover, other);
    case wrk_WarBall: return F_WarBall(mover, other);
    case wrk_GromBall: return F_GromBall(mover, other);
    case wrk_LZon: return F_LZon(mover, other);
    case wrk_Vrag1: return F_Vrag1(mover, other);
    case wrk_VragPushka: return F_VragPushkaX(mover, other);
    case wrk_VragWalker: return F_VragWalkerX(mover, other);
    case wrk_Kubik:
      // A cube with a nonzero n[29] skips the SkiTaking_BlockWay test and reacts at once.
      if (other->n[29] != 0) return F_Kubiki(mover, other);
      return SkiTaking_BlockWay(mover) == 1 ? 0 : F_Kubiki(mover, other);
    case wrk_Kubik_Rnd: return SkiTaking_BlockWay(mover) == 1 ? 0 : F_Kubiki(mover, other);
    case wrk_Kubik_Spring:
    case wrk_Kubik_Harvi:
      return SkiTaking_BlockWay(mover) == 1 ? 0 : F_KubSpringHarvi(mover, other);
    case wrk_Kubik_UniK:
      // SkiTaking_BlockWay is asked only once a last colour is set; before that this cube cannot
      // be blocked.
      if (Glob_KubLastColorForUniK > 0 && SkiTaking_BlockWay(mover) == 1) return 0;
      return F_Kubiki(mover, other);
    case wrk_Patrons:
    case wrk_Medals:
      return SkiTaking_BlockWay(mover) == 1 ? 0 : F_PatronMedals(mover, other);
    case wrk_Stolb: return F_Stolb1(mover, other);
    case wrk_WallOBB: return F_WallOBB(mover, other);
    case wrk_Sfer: return F_Sfer1(mover, other);
    case wrk_Konus: return F_Konus1(mover, other);
    case wrk_TelePort: return F_Teleport(mover, other);
    case wrk_GabarNorm: return F_GabarNorm(mover, other);
    case wrk_GabarMini:
    case wrk_GabarBriket: return F_GabarSfer(mover, other);
    case wrk_GabarKlin: return F_GabarKlin(mover, other);
    case wrk_GabarBolt: return F_GabarBolt(mover, other);
    case wrk_GabarStop: return F_GabarSt(mover, other);
    case wrk_StaRace1:
    case wrk_LapGate: return F_GabarKon(mover, other);
    case wrk_FishTarget: return F_FishTarget(mover, other);
    case wrk_FishPoint: return F_FishPoint(mover, other);
    default: return 0;
  }
}

int FinCollisFaza::Re_AnStolb(t_Fgr* mover, t_Fgr* other, int mode) {
  const int k = Kind(mover);
  if (IsProjectile(k)) {
    _Root_FinC_SnarOff(mover, mode);
    return 1;
  }
  if (k == wrk_MainVert) {
    _Root_FinC_PlayerBoomStolb(mover, other);
    return 1;
  }
  return 0;
}

int FinCollisFaza::F_GabarKon(t_Fgr* m, t_Fgr* o) {
  if (!Cone(m, o)) return 0;
  CDWith_Obmen(m, o);
  Re_AnStolb(m, o, 1);
  return 1;
}
int FinCollisFaza::F_GabarKlin(t_Fgr* m, t_Fgr* o) { return F_GabarKon(m, o); }

int FinCollisFaza::F_GabarNorm(t_Fgr* m, t_Fgr* o) {
  if (!Column(m, o)) return 0;
  CDWith_Obmen(m, o);
  Re_AnStolb(m, o, 1);
  return 1;
}

int FinCollisFaza::F_GabarSt(t_Fgr* m, t_Fgr* o) {
  if (!m->TryPereOBB(&o->obb)) return 0;
  CDWith_Obmen(m, o);
  Re_AnStolb(m, o, 1);
  return 1;
}

int FinCollisFaza::F_GabarSfer(t_Fgr* m, t_Fgr* o) {
  if (!SphereAt(m, o->Pos(1), o->nf[nf_Fgr_FreeRadius])) return 0;
  CDWith_Obmen(m, o);
  // Balls are not ended by this shape, though their contact is recorded; the other gabarit
  // handlers stop them as well.
  if (IsShot(Kind(m))) _Root_FinC_SnarOff(m, 2);
  return 1;
}

int FinCollisFaza::F_GabarBolt(t_Fgr* m, t_Fgr* o) {
  const int hit = m->n[n_Fgr_VersWrkIFC] != 0 ? Cone(m, o) : Column(m, o);
  if (!hit) return 0;
  CDWith_Obmen(m, o);
  // At ski4_now 0 or below the contact takes effect, at 1 about half the time, and from 2 up not
  // at all. It is recorded and reported in each case.
  if (ski4_now <= 0) Re_AnStolb(m, o, 1);
  else if (ski4_now == 1 && Rand2(0, 1) != 0) Re_AnStolb(m, o, 1);
  return 1;
}

int FinCollisFaza::F_Stolb1(t_Fgr* m, t_Fgr* o) {
  if (!Column(m, o)) return 0;
  CDWith_Obmen(m, o);
  return ShotOrHeroPillar(m, o, 1);
}

int FinCollisFaza::F_Konus1(t_Fgr* m, t_Fgr* o) {
  if (!Cone(m, o)) return 0;
  CDWith_Obmen(m, o);
  return ShotOrHeroPillar(m, o, 1);
}

int FinCollisFaza::F_Sfer1(t_Fgr* m, t_Fgr* o) {
  // r is a local copy, so TryAvoidingAlterRadius can alter the radius for this mover without
  // touching the figure.
  float r = o->nf[nf_Fgr_FreeRadius];
  TryAvoidingAlterRadius(Kind(m), r);
  if (!SphereAt(m, o->Pos(1), r)) return 0;
  CDWith_Obmen(m, o);
  const int k = Kind(m);
  if (IsProjectile(k)) _Root_FinC_SnarOff(m, 1);
  else if (k == wrk_MainVert) _Root_FinC_PlayerBoomSfer(m, o);
  return 1;
}

int FinCollisFaza::F_WallOBB(t_Fgr* m, t_Fgr* o) {
  if (!m->TryPereOBB(&o->obb)) return 0;
  CDWith_Obmen(m, o);
  const int k = Kind(m);
  if (IsProjectile(k)) {
    _Root_FinC_SnarOff(m, 1);
    o->n[n_Fgr_CDWith_Wrk] = k;
    return 1;
  }
  if (k != wrk_MainVert) return 1;
  // The first crash below sets n[28] to 2. A touch while it is still above 0 moves the hero to the
  // point stored in the wall, stops him and clears it, so the next touch is a crash again.
  if (o->n[28] > 0) {
    // The box and then the grid are brought up to date after the move, so later tests find the
    // hero at the new place.
    m->obb.pos = mV3(o->nf[30], o->nf[31], o->nf[32]);
    Recentre(m);
    FgrGrid_Touch(m);
    m->n[n_Fgr_ZeroVel] = 1;
    // The target takes the hero's own height, which keeps the new view level.
    m->ViewToPoint(mV3(o->nf[24], m->obb.pos.y, o->nf[26]), 0);
    Rulo[Rulo_Player].TryToZeroStop(1);
    WallBoom_MVertKameraSet1(m);
    o->n[28] = 0;
    return 0;
  }
  _Root_FinC_PlayerBoomWall(m, o);
  WallBoom_MVertKameraSet1(m);
  o->n[28] = 2;
  o->n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
  return 1;
}

int FinCollisFaza::F_WarBall(t_Fgr* m, t_Fgr* o) {
  // Movers other than shots leave before the shape test, so touching the hero has no effect
  // through this handler.
  if (!IsShot(Kind(m))) return 0;
  if (!SphereAt(m, o->obb.pos, o->nf[nf_Fgr_FreeRadius])) return 0;
  CDWith_Obmen(m, o);
  Re_AnStolb(m, o, 1);
  return 1;
}

int FinCollisFaza::F_GromBall(t_Fgr* m, t_Fgr* o) {
  const int k = Kind(m);
  if (!(k == wrk_WarBall || IsShot(k))) return 0;
  if (!SphereAt(m, o->obb.pos, o->nf[nf_Fgr_FreeRadius])) return 0;
  // The shot is not ended here; the recorded contact is what GromBall acts on at its next update.
  CDWith_Obmen(m, o);
  return 1;
}

int FinCollisFaza::F_WarFlyX(t_Fgr* m, t_Fgr* o) {
  if (!SphereAt(m, o->obb.pos, o->nf[nf_Fgr_FreeRadius])) return 0;
  CDWith_Obmen(m, o);
  const int k = Kind(m);
  if (k == wrk_MainVert) _Root_FinC_PlayerBoomStolb(m, o);
  else if (IsShot(k)) _Root_FinC_SnarOff(m, 2);
  return 1;
}

int FinCollisFaza::F_Vrag1(t_Fgr* m, t_Fgr* o) {
  if (!SphereAt(m, o->obb.pos, o->nf[nf_Fgr_FreeRadius])) return 0;
  CDWith_Obmen(m, o);
  const int k = Kind(m);
  if (k == wrk_MainVert) {
    _Root_FinC_PlayerBoomVrag1(m, o);
    Count1.DamagePlayer(0, Rand2(47, 57), 0);
  } else if (IsShot(k)) {
    _Root_FinC_SnarOff(m, 2);
  }
  return 1;
}

int FinCollisFaza::F_VragWalkerX(t_Fgr* m, t_Fgr* o) {
  if (!Column(m, o)) return 0;
  CDWith_Obmen(m, o);
  const int k = Kind(m);
  if (k == wrk_MainVert) {
    _Root_FinC_PlayerBoomStolb(m, o);
  } else if (IsShot(k)) {
    _Root_FinC_SnarOff(m, 2);
    o->nf[33] -= 0.0001f;
  }
  return 1;
}

int FinCollisFaza::F_VragPushkaX(t_Fgr* m, t_Fgr* o) {
  if (!Cone(m, o)) return 0;
  o->n[n_Fgr_CDWith_Wrk] = Kind(m);
  F2_VragPushkaX(m, o);
  return 1;
}

void FinCollisFaza::F2_VragPushkaX(t_Fgr* shot, t_Fgr* turret) {
  const int k = Kind(shot);
  // Ordinary shots and balls end on the outer cone without harm. Bombs and power shots must also
  // reach the inner sphere, at height nf[34] with radius nf[33], to do damage.
  if (k == wrk_WarBall || k == wrk_GromBall || k == wrk_Snar || k == wrk_Missile ||
      k == wrk_SnarV1) {
    _Root_FinC_SnarOff(shot, 1);
  } else if (k == wrk_MainVert) {
    _Root_FinC_PlayerBoomStolb(shot, turret);
  } else if (k == wrk_Bomb || k == wrk_PowerSnar) {
    if (shot->n[28] > 0 && turret->n[5] > 0 &&
        gt3D::SferCollisionV(shot->obb.pos, turret->obb.pos + mV3(0, turret->nf[34], 0),
                             shot->nf[nf_Fgr_FreeRadius], turret->nf[33]))
      DamageVragPushkaX(shot, turret);
    _Root_FinC_SnarOff(shot, 2);
  }
}

void FinCollisFaza::DamageVragPushkaX(t_Fgr* shot, t_Fgr* turret) {
  int d = 0;
  if (Kind(shot) == wrk_Bomb) {
    // Integer maths: a bomb with n[28] = 100 does 40, while 21 gives 0 and is dropped by the check
    // below.
    d = shot->n[28] / 2 - 10;
  } else if (Kind(shot) == wrk_PowerSnar) {
    // This slot grows by a quarter to a sixth of n[39] per power shot, whatever the damage turns
    // out to be.
    turret->n[38] += turret->n[39] / Rand2(4, 6);
    d = shot->n[28];
  }
  // Without this a weak bomb would give strength back: n[28] = 10 yields -5.
  if (d < 1) return;
  turret->n[34] -= d;
  // With n[35] = 100, a hit that takes n[34] from 60 to 40 is the first to shift these three
  // values; further hits repeat it.
  if (turret->n[34] < turret->n[35] / 2) {
    FloAddPro(turret->nf[52], 0.05f, 0.2f, 1.0f);
    FloAddPro(turret->nf[53], -0.1f, 0.5f, 1.0f);
    FloAddPro(turret->nf[54], -0.1f, 0.3f, 1.0f);
  }
}

int FinCollisFaza::F_Kubiki(t_Fgr* m, t_Fgr* o) {
  const int k = Kind(m);
  if (k == wrk_GromBall) return 0;
  // The mover counts as a sphere of radius 3.5 whatever its own size.
  if (!gt3D::SferCollisionV(m->obb.pos, o->obb.pos, 3.5f, o->nf[nf_Fgr_FreeRadius])) return 0;
  if (k == wrk_WarBall || IsShot(k)) {
    // With this switch on, the projectile ends and the cube stays untouched: no contact is
    // recorded and nothing is counted.
    if (org2n[org2::NoSnarKubPere] != 0) {
      _Root_FinC_SnarOff(m, 1);
      return 0;
    }
    _Root_FinC_SnarOff(m, 0);
  }
  CDWith_Obmen(m, o);
  Fgr_UchotTouch(o, 0);
  return 1;
}

int FinCollisFaza::F_KubSpringHarvi(t_Fgr* m, t_Fgr* o) {
  if (!Column(m, o)) return 0;
  const int k = Kind(m);
  // In this state the spring cube is a pillar to the hero, so the touch is neither recorded nor
  // counted.
  if (Kind(o) == wrk_Kubik_Spring && o->n[30] == 100 && k == wrk_MainVert) {
    _Root_FinC_PlayerBoomStolb(m, o);
    return 1;
  }
  if (k == wrk_WarBall || IsShot(k)) {
    if (org2n[org2::NoSnarKubPere] != 0) {
      _Root_FinC_SnarOff(m, 1);
      return 0;
    }
    CDWith_Obmen(m, o);
    _Root_FinC_SnarOff(m, 0);
  }
  o->n[n_Fgr_CDWith_Wrk] = k;
  Fgr_UchotTouch(o, 0);
  return 1;
}

int FinCollisFaza::F_PatronMedals(t_Fgr* m, t_Fgr* o) {
  if (Kind(m) != wrk_MainVert) return 0;
  if (!gt3D::SferCollisionV(m->obb.pos, o->Pos(1), m->nf[nf_Fgr_FreeRadius],
                            o->nf[nf_Fgr_FreeRadius]))
    return 0;
  o->n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
  Fgr_UchotTouch(o, 0);
  return 1;
}

int FinCollisFaza::F_FishPoint(t_Fgr* m, t_Fgr* o) {
  const int k = Kind(m);
  if (IsProjectile(k)) {
    if (!Column(m, o)) return 0;
    _Root_FinC_SnarOff(m, 2);
    return 1;
  }
  if (k == wrk_MainVert) {
    // The hero's test passes noTop = 1, unlike the one for projectiles, and his touch also counts
    // toward victory.
    if (!Column(m, o, 1)) return 0;
    o->n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
    Fgr_UchotTouch(o, 1);
    return 1;
  }
  return 0;
}

int FinCollisFaza::F_FishTarget(t_Fgr* m, t_Fgr* o) {
  if (!Column(m, o)) return 0;
  CDWith_Obmen(m, o);
  const int k = Kind(m);
  if (k == wrk_MainVert) {
    _Root_FinC_PlayerBoomStolb(m, o);
    if (ski6_now > 5) ski6_now = 5;
    const int dmg = Rand2(250, 500);
    // The undivided case also covers ski6_now = 0, which must not be a divisor. A draw of 300
    // costs 300 at level 1, 75 at level 4 and 60 at level 5, the cap set above.
    Count1.DamagePlayer(0, ski6_now <= 1 ? dmg : dmg / ski6_now, 0);
    if (ski6_now <= 2) _RP_PoisonToHero(1);
    return 1;
  }
  if (k >= wrk_Snar && k <= wrk_Missile) {
    if (o->n[28] > 0) {
      // The centre is taken at the shot's height, so the offset from the axis is horizontal.
      const mV3 c(o->obb.pos.x, m->obb.pos.y, o->obb.pos.z);
      const mV3 v = gt3D::VecFromCentr(m->obb.pos, c, o->nf[nf_Fgr_FreeRadius]);
      const mV3 inner = o->obb.pos + mV3(0, o->nf[33], 0);
      MuS_Proc::_Create_Boom1(5, inner, v, org2n[org2::EffSpark_rask2]);
      // Touching the column is not enough to count: the shot must also reach the inner sphere
      // while n[28] is above 0. Otherwise it falls through and ends as on a plain obstacle.
      if (gt3D::SferCollisionV(m->obb.pos, inner, m->nf[nf_Fgr_FreeRadius], o->nf[34])) {
        o->n[n_Fgr_CDWith_Wrk] = k;
        Fgr_UchotTouch(o, 1);
        _Root_FinC_SnarOff(m, 0);
        return 1;
      }
    }
    _Root_FinC_SnarOff(m, 1);
  }
  return 1;
}

int FinCollisFaza::F_Teleport(t_Fgr* m, t_Fgr* o) {
  if (!Cone(m, o)) return 0;
  int bounce = 0;
  // Three things turn a mover away: no key medal, a portal still locked by n[29], or a position
  // outside the entry sphere.
  if (org2n[org2::Medal_KeyPorts] <= 0) {
    GameStatBar_OneWaySendSys(84, 3500);
    bounce = 1;
  } else if (o->n[29] > 0) {
    bounce = 1;
  } else {
    // The entry point is stored in the portal's own axes, so it turns along with the portal.
    const mV3 p = o->obb.PointToGlobal(mV3(o->nf[24], o->nf[25], o->nf[26]));
    if (!m->TryPereSfer(p, o->nf[33])) bounce = 1;
  }
  if (bounce) {
    const int k = Kind(m);
    if (IsProjectile(k)) _Root_FinC_SnarOff(m, 0);
    else if (k == wrk_MainVert) _Root_FinC_PlayerBoomStolb(m, o);
    return 1;
  }
  t_Fgr* target = o->Get_pLink(1);
  // A portal without a linked target logs the stage number and leaves the mover where it is.
  if (target == nullptr) {
    LogInfo("\n\n \xCD\xE5\xF2 \xEC\xE0\xF0\xEA\xE5\xF0\xE0 \xEF\xEE\xE7\xE8\xF6\xE8\xE8 \xEA\xF3\xE4\xE0 "
            "\xD2\xE5\xEB\xE5\xEF\xEE\xF0\xF2\xE8\xF0\xEE\xE2\xE0\xF2\xFC\xF1\xFF (lvl %d)\n",
            ArenV[1].EtapNom);
    return 0;
  }
  m->obb.pos = target->obb.pos;
  Recentre(m);
  FgrGrid_Touch(m);
  m->n[n_Fgr_ZeroVel] = 1;
  if (Kind(m) == wrk_MainVert) {
    Rulo[Rulo_Player].TryToZeroStop(1);
    Count1.DamagePlayer(0, 55, 0);
    Hero_PlayBoomSound(m->obb.pos, 0, 4, 0.6f, 0.5f);
    // Arriving has a price for the hero: speed and gear drop to 0, he takes 55 damage, and this
    // timer gets a random value between 50345 and 69785.
    Vert_AfterTPortSlomZeroWeapon = Rand2(50345, 69785);
    HeroSlots_TryResetMedalTurbo();
  }
  // Locks this portal for other movers too: while n[29] stays above 0 they take the bounce path.
  o->n[29] = 1000;
  return 0;
}

int FinCollisFaza::F_LZon(t_Fgr* m, t_Fgr* z) {
  // LZ_KapkanFor comes last because it may post status messages; a zone that is switched off is
  // rejected before that.
  if (org2n[org2::ZonNotWorkFromLoadLvl] != 0 || z->n[5] == -1 || z->n[n_Fgr_LogRKapkan] <= 0 ||
      z->n[37] > 0 || LZ_KapkanFor(z, m) == 0)
    return 0;
  int inside = 0;
  // The code picks the zone's shape: box, sphere, column or oriented box. With another code the
  // zone does not trigger.
  switch (z->n[n_Fgr_LogRKapkan]) {
    case 1: inside = m->TryPereBox0(&z->box); break;
    case 2: inside = SphereAt(m, z->obb.pos, z->nf[nf_Fgr_FreeRadius]); break;
    case 3: inside = Column(m, z); break;
    case 4: inside = m->TryPereOBB(&z->obb); break;
    default: break;
  }
  if (!inside) return 0;
  const int k = Kind(m);
  if (z->n[46] == 1 && (k == wrk_WarBall || IsShot(k))) _Root_FinC_SnarOff(m, 0);
  Fgr_UchotTouch(z, 0);
  // A negative case runs at once and leaves 10 in the zone's hit slot; otherwise 1 is left there.
  if (z->n[n_Fgr_LogRCase] < 0) {
    _LogikR_InstantCase(z->n[n_Fgr_LogRCase], m, z);
    z->n[n_Fgr_CDWith_Wrk] = 10;
  } else {
    z->n[n_Fgr_CDWith_Wrk] = 1;
  }
  // A zone reports no contact even after it fires, so it does not act as an obstacle.
  return 0;
}

int FinCollisFaza::LZ_KapkanFor(t_Fgr* z, t_Fgr* m) {
  const int k = Kind(m);
  // The filter says who may trigger the zone; a code outside 1 to 5 or 5 itself lets everyone in.
  // For the hero, energy is tested first, and the gear test runs only if that passes.
  switch (z->n[33]) {
    case 1:
      return k == wrk_MainVert && LZ_KapkanEnergyTestHero1(z) == 1 && LZ_KapkanMoveControl(z) == 1
                 ? 1 : 0;
    case 2: return k == wrk_Snar ? 1 : 0;
    case 3: return IsProjectile(k);
    case 4: return k == wrk_WarBall || k == wrk_Vrag1 || k == wrk_VragWalker ? 1 : 0;
    default: return 1;
  }
}

int FinCollisFaza::LZ_KapkanEnergyTestHero1(t_Fgr* z) {
  const int* r = &z->n[100];
  // A negative first value changes the meaning of the next two: r[1] is then a rank to reach and
  // r[2] a number of skill points, and energy is not looked at.
  if (r[0] < 0) {
    if (r[1] > Glob_CaptainRang) {
      InfoHero_Int = r[1];
      GameStatBar_OneWaySendSys(-200, 4200);
      return 0;
    }
    if (r[2] > Glob_Captain_ReservSkilPoints) {
      InfoHero_Int = r[2];
      GameStatBar_OneWaySendSys(-201, 4200);
      return 0;
    }
    GameStatBar_OneWaySendSys(202, 3000);
    return 1;
  }
  if (r[0] <= 0 && r[1] <= 0 && r[2] <= 0 && r[3] <= 0) return 1;
  // This only compares and takes nothing away. Needs of 10, 0, 5, 0 against 12, 0, 4, 0 fail on
  // the third value, and all four needs go to the status bar.
  if (Count1.Energ[0] >= r[0] && Count1.Energ[1] >= r[1] && Count1.Energ[2] >= r[2] &&
      Count1.Energ[3] >= r[3])
    return 1;
  KapkanInfo_NeedRed = r[0];
  KapkanInfo_NeedYellow = r[1];
  KapkanInfo_NeedGreen = r[2];
  KapkanInfo_NeedBlue = r[3];
  GameStatBar_OneWaySendSys(-20, 4200);
  return 0;
}

int FinCollisFaza::LZ_KapkanMoveControl(t_Fgr* z) {
  const int* p = &z->n[107];
  // The five slots stand for gears 0 to 4, and with none above 0 the gear is free. With 0, 0, 0,
  // 1, 0 the hero must be in gear 3.
  if (p[0] <= 0 && p[1] <= 0 && p[2] <= 0 && p[3] <= 0 && p[4] <= 0) return 1;
  const int g = Rulo[Rulo_Player].n[tCar::MoveMode];
  if (g < 0 || g > 4) return 0;
  return p[g] != 0 ? 1 : 0;
}
