// Projectile motion and the behaviour of shots.
#include "app/globals.h"
#include "foundation/clock.h"
#include "foundation/geom.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/hero.h"
#include "render/light.h"
#include "scene/scene.h"
#include "sim/collis.h"
#include "sim/motion.h"
#include "sim/probe.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "world/world.h"

// Moves shots, balls and ground enemies through the world and runs the life of shots.
// _Root_MovingFgrSnar adds the frame's distance to nf_Fgr_Dst1, tries one clear jump for the fast
// kinds and otherwise walks in short sub-steps. Upd_Snar keeps a shot unborn until that distance
// passes VertMain_SnarBornRadius, and then gives it sound, light, spin and trail. Upd_SnarVrag1
// has no birth stage and ends its shot on contact.
float VertMain_SnarBornRadius = 6.0f;

void SnarMove_TeorProbeg(t_Fgr* fgr, float& d) {
  d = zn::FrT(fgr->nf[nf_Fgr_uf1]);
  // Adds the intended distance, whatever the collision steps later allow.
  fgr->nf[nf_Fgr_Dst1] += d;
}

int _Root_MovingFgrSnar_Alter(t_Fgr* fgr, float& d) {
  static mV3 end;
  const mV3 pos = fgr->obb.pos;
  end = pos + fgr->obb.m[2] * d;
  // A hit leaves the position untouched, so the caller can cover the same distance in sub-steps
  // instead.
  if (Otrez_PereFgrs(fgr, pos, end, 1)) return 0;
  if (Otrez_PereLandPlato(pos, end)) return 0;
  fgr->obb.pos = end;
  const int k = fgr->n[n_Fgr__Wrk];
  if (k >= wrk_WarFly && k <= wrk_GromBall) fgr->FindOpora();
  return 1;
}

namespace {
// Parts of at most `len` for distance d; a part below 0.0001 gives none.
int Parts(float d, float len, float& part) {
  // For d = 3 and len = 1.15 this gives 2 + 1 = 3 parts of 1.0, while d = 1 stays a single part.
  const int n = static_cast<int>(d / len) + 1;
  part = n > 1 ? d / n : d;
  return std::fabs(part) < 0.0001f ? 0 : n;
}
}  // namespace

void _Root_MovingFgrSnar(t_Fgr* fgr) {
  if (fgr == nullptr) return;
  _RootPlayer_needNewBB = 1;
  float L = 1.15f;
  const int k = fgr->n[n_Fgr__Wrk];
  float d = 0, T = 0;
  int fast = 0;
  switch (k) {
    case wrk_WarBall:
    case wrk_GromBall: fast = 1; break;
    case wrk_Snar:
    case wrk_SnarV1: fast = fgr->n[n_Fgr_VersWrkIFC] != 3; break;
    // An unborn bomb does not fall; n_Fgr_u1 is filled at birth.
    case wrk_Bomb: T = fgr->n[n_Fgr_u1] != 0 ? zn::FrT(0.2f) : 0; break;
    case wrk_PowerSnar:
      T = org2n[org2::Medal_Aruj_Might] < 0 ? zn::FrT(Rand2F(0.03f, 0.04f, 20)) : zn::FrT(0.0025f);
      break;
    case wrk_Vrag1: T = zn::FrT(0.005f); break;
    default: break;
  }
  const int moves = k == wrk_WarBall || k == wrk_GromBall || k == wrk_Snar || k == wrk_SnarV1 ||
                    k == wrk_Bomb || k == wrk_PowerSnar || k == wrk_Vrag1;
  if (moves) SnarMove_TeorProbeg(fgr, d);
  // A clear jump ends the move here, so fallStep is left alone.
  if (fast && _Root_MovingFgrSnar_Alter(fgr, d)) return;
  int engine = Parts(d, L, RootPSS_MotorPartFlo);
  int inertia = 0;
  // The new speed counts from the next frame, because d was taken from the old one above. On a
  // surface the bomb slows towards 0; in the air its speed tends to 0.004.
  if (k == wrk_Bomb && fgr->n[n_Fgr_u1] != 0) {
    if (fgr->n[n_Fgr_OnSurface] > 0)
      zn::Climbf(fgr->nf[nf_Fgr_uf1], zn::FrT(0.0009f), 0, 0.00001f);
    else
      zn::Climbf(fgr->nf[nf_Fgr_uf1], zn::FrT(0.0006f), 0.004f, 0.0002f);
    inertia = _Root_MFgrUpdEnerc(fgr, L);
    fgr->VelUpdate(1.5f);
  } else if (k == wrk_Vrag1) {
    if (fgr->n[n_Fgr_OnSurface] > 0)
      zn::Climbf(fgr->nf[nf_Fgr_uf1], zn::FrT(0.0008f), fgr->nf[nf_Fgr_uf2], 0.00001f);
    else
      zn::Climbf(fgr->nf[nf_Fgr_uf1], zn::FrT(0.0006f), 0.009f, 0.0002f);
    inertia = _Root_MFgrUpdEnerc(fgr, L);
    fgr->VelUpdate(1.25f);
  }
  zn::Climbf(fgr->fallStep, zn::FrT(0.0003f), T, 0.001f);
  int fall = Parts(fgr->fallStep, L, RootPSS_GraviLenPart);
  // The three counts run down together, so forward, inertia and fall parts are mixed within a
  // step. With engine 3, inertia 0 and fall 1 there are three steps, and fall is 0 in the second.
  // The loop also makes one step when all counts are 0, and stops once the figure's status is 0.
  do {
    _RootPlayer_StdStep(fgr, engine, inertia, fall);
    --engine, --inertia, --fall;
  } while ((engine > 0 || inertia > 0 || fall > 0) && fgr->n[n_Fgr_Status] != 0);
}

void FgrUpd_Sbor::Add_SvetBall(t_Fgr* f, int radius, float r, float g, float b) {
  if (f == nullptr) return;
  t_Svet* s = GetSvetikPro(0, f->obb.pos, radius);
  if (s == nullptr) return;
  s->diffuse[0] = f->nf[nf_Fgr_ClrR], s->diffuse[1] = f->nf[nf_Fgr_ClrG];
  s->diffuse[2] = f->nf[nf_Fgr_ClrB];
  s->specular[0] = r, s->specular[1] = g, s->specular[2] = b;
}

namespace {
void Free(t_Fgr* s) {
  s->n[n_Fgr_Active] = 0;
  s->n[n_Fgr_Status] = 0;
}
inline void Wrap360(float& a) {
  // One subtraction is enough because the spins here add about 10 a call at most.
  if (a > 360) a -= 360;
}
}  // namespace

void FgrUpd_Sbor::SnarBeforeBorn(t_Fgr* s) {
  if (s->n[n_Fgr_CDWith_Wrk] != 0) {
    Game_DestroyAnySnar_OnBadStart(s, 1);
    return;
  }
  if (!(s->nf[nf_Fgr_Dst1] > VertMain_SnarBornRadius)) return;
  const t_Fgr& hero = Fgr_MVert.fgr[0];
  if (gt3D::SferCollisionV(s->obb.pos, hero.obb.pos, s->nf[nf_Fgr_FreeRadius],
                           hero.nf[nf_Fgr_FreeRadius])) {
    Game_DestroyAnySnar_OnBadStart(s, 1);
    return;
  }
  s->n[n_Fgr_RenderWay] = 1;
  // Upd_Snar takes a non-zero n_Fgr_u1 as born, so n_Fgr_u1_ must not be 0, or the birth would
  // repeat each frame.
  s->n[n_Fgr_u1] = s->n[n_Fgr_u1_];
  const int count = Rand2(9, 12);
  const float speed = Rand2F(0.04f, 0.05f, 10);
  MuS_Proc::_Create_BoomExplsn(3, s->obb.pos, -s->obb.m[2], count, 1.2f, 1.8f, speed, 0);
  if (org2n[org2::Vert_FireSound] != 0) {
    const int index = Rand2(43, 44);
    ZSrcMainKot_Zakaz(nullptr, s->obb.pos, 0, index, 0, 0.8f, Rand2F(0.87f, 0.92f, 5));
  }
}

void FgrUpd_Sbor::Upd_Snar_UniZvu(t_Fgr* f) {
  const int w = f->n[n_Fgr_ZvKan];
  if (w == -1) {
    ZSrcMainKot_Zakaz(f, mV3(0, 0, 0), f->n[n_Fgr_u3], f->n[n_Fgr_u3_], 1, f->nf[nf_Fgr_uf2], 1.0f);
    return;
  }
  if (w < 0 || w > ZSrcMainKot_Last) return;
  // Mode 1 redraws the pitch only when the trail timer has run out; mode 2 does it each call and
  // raises it with the speed in nf_Fgr_uf1.
  if (f->n[n_Fgr_u4] == 1 && f->n[n_Fgr_u5] <= 0)
    ZSrc_Pitch(ZSrcMainKot[w], Rand2F(f->nf[nf_Fgr_uf3], f->nf[nf_Fgr_uf4], f->n[n_Fgr_u4_]));
  else if (f->n[n_Fgr_u4] == 2)
    ZSrc_Pitch(ZSrcMainKot[w], f->nf[nf_Fgr_uf3] + f->nf[nf_Fgr_uf1] +
                                   Rand2F(0, f->nf[nf_Fgr_uf4], f->n[n_Fgr_u4_]));
}

void FgrUpd_Sbor::Upd_Snar(t_Fgr* s) {
  // Life is taken off at the end of the call, so a shot whose life runs out is freed on the next
  // one.
  if (s->n[n_Fgr_LifeTimeLeft] <= 0) {
    Free(s);
    return;
  }
  if (s->n[n_Fgr_CDWith_Wrk] > 0) s->n[n_Fgr_CDWith_Wrk] = 0;
  // Returning from this branch leaves the life untouched, so it starts to run only after birth.
  if (s->n[n_Fgr_u1] == 0) {
    SnarBeforeBorn(s);
    return;
  }
  Upd_Snar_UniZvu(s);
  const float cr = s->nf[nf_Fgr_ClrR], cg = s->nf[nf_Fgr_ClrG], cb = s->nf[nf_Fgr_ClrB];
  Add_SvetBall(s, 300, 0.8f, 0.8f, 0.8f);
  Add_SvetBallPos(s->TailPos(40), 280, cr, cg, cb, 0.8f, 0.8f, 0.8f);
  const int k = s->n[n_Fgr__Wrk];
  if (k == wrk_Snar) {
    // Shots of this kind take one shared angle, so they spin in step.
    s->nf[nf_Fgr_DkrRotY] = Snar1_VertFint.value;
  } else if (k == wrk_Bomb) {
    s->nf[nf_Fgr_DkrRotX] += Rand2F(2, 4, 100);
    s->nf[nf_Fgr_DkrRotY] += Rand2F(5, 10, 100);
  } else if (k == wrk_PowerSnar) {
    s->nf[nf_Fgr_DkrRotY] += Rand2F(1, 2, 20);
  }
  Wrap360(s->nf[nf_Fgr_DkrRotX]);
  Wrap360(s->nf[nf_Fgr_DkrRotY]);
  int tick = 0;
  if (s->n[n_Fgr_u5] > 0) {
    s->n[n_Fgr_u5] -= gFrameTime;
  } else {
    tick = 1;
    // Varies the wait by up to 3 either way, so the trail's spacing is uneven.
    s->n[n_Fgr_u5] = s->n[n_Fgr_u5_] + Rand2(0, 6) - 3;
  }
  if (tick) {
    const mV3 p = s->obb.pos;
    float back = 0;
    if (k == wrk_Snar) {
      float a;
      if (s->n[n_Fgr_u2] == 10) {
        back = Rand2F(3.5f, 5.5f, 10);
        a = Rand2F(0.2f, 0.35f, 15);
      } else {
        back = Rand2F(2, 4, 10);
        a = Rand2F(0.15f, 0.25f, 10);
      }
      MuS_Proc::_Create_Flash(1, p, 0, 3, 3, 3, cr, cg, cb, a, 2);
      // Version 3 adds a second flash further back, at 6.5 to 8.5 against 5.5 at most for the
      // common one.
      if (s->n[n_Fgr_VersWrkIFC] == 3) {
        const float a2 = Rand2F(0.2f, 0.3f, 10);
        const float side = Rand2F(1.8f, 2.3f, 5);
        const int ang = Rand2(1, 360);
        const float b2 = Rand2F(6.5f, 8.5f, 10);
        MuS_Proc::_Create_Flash(5, s->TailStrafePos(b2, static_cast<float>(ang), side), 4, 7, 3,
                                3, cr, cg, cb, a2, 2);
      }
    } else if (k == wrk_Bomb) {
      back = Rand2F(2, 3, 10);
      MuS_Proc::_Create_Flash(1, p, 0, 0, 0, 0, cr, cg, cb, 0.5f, 2);
    } else {
      back = Rand2F(2, 3, 10);
      MuS_Proc::_Create_Flash(1, p, 0, 3, 0, 0, cr, cg, cb, 0.5f, 2);
    }
    const float a3 = Rand2F(0.1f, 0.2f, 10);
    const float side = Rand2F(1, 1.5f, 5);
    const int ang = Rand2(1, 360);
    MuS_Proc::_Create_Flash(5, s->TailStrafePos(back, static_cast<float>(ang), side), 0, 3, 0, 1,
                            cr, cg, cb, a3, 2.9f);
  }
  s->n[n_Fgr_LifeTimeLeft] -= gFrameTime;
}

void FgrUpd_Sbor::Upd_SnarVrag1(t_Fgr* s) {
  if (s->n[n_Fgr_LifeTimeLeft] <= 0) {
    Free(s);
    return;
  }
  if (s->n[n_Fgr_CDWith_Wrk] > 0) {
    _Root_FinC_SnarOff(s, 2);
    s->n[n_Fgr_CDWith_Wrk] = 0;
    Free(s);
    return;
  }
  // Homing on the hero works only while Medal_Bolt is negative.
  if (org2n[org2::Medal_Bolt] < 0)
    s->ViewToPoint_PlavnoDone(zn::FrT(0.015f), zn::FrT(0.02f), HeroV[1].pos, 0);
  Upd_Snar_UniZvu(s);
  if (s->n[n_Fgr_u5] > 0) {
    s->n[n_Fgr_u5] -= gFrameTime;
  } else {
    s->n[n_Fgr_u5] = s->n[n_Fgr_u5_] + Rand2(-2, 2);
    MuS_Proc::_Create_Flash(3, s->obb.pos, 0, 3, 1, 1, s->nf[nf_Fgr_ClrR], s->nf[nf_Fgr_ClrG],
                            s->nf[nf_Fgr_ClrB], Rand2F(0.3f, 0.4f, 20), 2);
  }
  s->n[n_Fgr_LifeTimeLeft] -= gFrameTime;
  Add_SvetBall(s, 280, 0.8f, 0.8f, 0.8f);
}
