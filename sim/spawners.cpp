// Flyer spawners (403), cube spawners (420) and enemy sectors (1620).
#include "app/globals.h"
#include "foundation/geom.h"
#include "foundation/helpers.h"
#include "game/frame.h"
#include "game/hero.h"
#include "scene/scene.h"
#include "sim/enemies.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "world/factories.h"
#include "world/ifc.h"
#include "world/placement.h"
#include "world/world.h"

// Brings flyers, cubes and sector enemies into play. Flyer and cube spawners share one step,
// SpawnDue, which runs life and wait down by gFrameTime and tells when a spawn is due; CountSpawn
// then takes one off the spawns left and switches the spawner off at zero. Enemy sectors go by the
// global Glob_NewVrag1Wait instead, so an enemy from one sector holds back the others too. The
// interval here is what that wait is set to.
int Glob_NewVrag1Wait_Interv = 20555;

namespace {
void SwitchOff(t_Fgr* s) { s->n[n_Fgr_Active] = 0; }
void CountSpawn(t_Fgr* s) {
  // The count is checked after a spawn: 3 gives three spawns, and a count that starts at 0 still
  // gives one.
  if (--s->n[n_Fgr_u2_] <= 0) {
    s->n[n_Fgr_u2_] = 0;
    SwitchOff(s);
  }
}
// The common step: life, the wait and the stop flag; 1 when a spawn is due.
int SpawnDue(t_Fgr* s, int needVragi) {
  int* n = s->n;
  if (n[n_Fgr_LifeStep] == 1) {
    n[n_Fgr_LifeTimeLeft] -= gFrameTime;
    if (n[n_Fgr_LifeTimeLeft] <= 0) n[n_Fgr_LifeStep] = n[n_Fgr_Active] = 0;
  } else if (n[n_Fgr_LifeStep] != 2) {
    return 0;
  }
  // While VragiOn is 0 a flyer spawner stops here, so its life still runs down but its wait stands
  // still.
  if (needVragi && ArenV[1].VragiOn == 0) return 0;
  n[32] -= gFrameTime;
  if (n[32] > 0) return 0;
  if (n[29] != 0) {
    SwitchOff(s);
    return 0;
  }
  // The wait restarts before the spawn is tried, so a try that finds no free slot costs a full
  // wait but no count. 3000 becomes 5000, 8000 stays.
  n[32] = n[33] <= 4999 ? 5000 : n[33];
  return 1;
}

void MakeCube(t_Fgr* s, int kind, int colour, int preset) {
  const int slot = Kub.GetNextFreeSlot(1);
  if (slot <= 0 || Kub.fgr == nullptr) return;
  t_Fgr* c = &Kub.fgr[slot];
  // The spawn point goes in through globals; the flag drops again before the result is tested, so
  // a failed init does not leave it set.
  GP_RunTimeSpawn = 1;
  RunTimeSpawnP = s->obb.pos;
  const int made = Kub_InitFromCode(c, kind, colour, preset);
  GP_RunTimeSpawn = 0;
  if (made <= 0) return;
  const mV3 p = s->obb.pos;
  // Up to eight random places are tried until the cube overlaps neither pool; the eighth is kept
  // either way.
  for (int i = 0; i < 8; ++i) {
    const float dz = Rand2F(-s->nf[nf_Fgr_GlobP1Z], s->nf[nf_Fgr_GlobP1Z], 100);
    const float dx = Rand2F(-s->nf[nf_Fgr_GlobP1X], s->nf[nf_Fgr_GlobP1X], 100);
    c->SetPos(mV3(p.x + dx, p.y, p.z + dz));
    InitFromCode_SetToOpora(c, 1);
    if (Kub.KubVVodaPereKub(c) == 0 && i1_m0.KubVVodaPereKub(c) == 0) break;
  }
  c->Translate(0, 100, 0);
  c->n[n_Fgr_u6] = 1;
  CountSpawn(s);
}
}  // namespace

void FgrUpd_Sbor::EnemySpawner(t_Fgr* s) {
  if (!SpawnDue(s, 1)) return;
  const int preset = s->n[n_Fgr_u2] == 1 ? 1 : (s->n[n_Fgr_u2] == 2 ? 2 : 0);
  const int slot = FgrWarFly.GetNextFreeSlot(1);
  if (slot <= 0 || FgrWarFly.fgr == nullptr) return;
  t_Fgr* f = &FgrWarFly.fgr[slot];
  if (FgrWarFly_InitFromCode(f, wrk_WarFly, preset) <= 0) return;
  f->obb.m = s->obb.m;
  f->SetPos(s->obb.pos);
  CountSpawn(s);
}

void FgrUpd_Sbor::AnSpawner(t_Fgr* s) {
  if (!SpawnDue(s, 0)) return;
  const int code = s->n[n_Fgr_u2];
  switch (code) {
    case 100: MakeCube(s, wrk_Kubik, Rand2(1, 4), 0); break;
    case 101: case 102: case 103: case 104: MakeCube(s, wrk_Kubik, code - 100, 0); break;
    case 105: MakeCube(s, wrk_Kubik, 6, 0); break;
    case 110: MakeCube(s, wrk_Kubik, 0, 1); break;
    case 111: MakeCube(s, wrk_Kubik_Rnd, 50, 0); break;
    case 115: MakeCube(s, wrk_Kubik_UniK, 0, 0); break;
    // Smoke does not call CountSpawn, so only the spawner's life or its stop flag ends it.
    case 200: {
      const mV3 p0 = s->obb.pos;
      const float dz = Rand2F(-s->nf[nf_Fgr_GlobP1Z], s->nf[nf_Fgr_GlobP1Z], 20);
      const float dx = Rand2F(-s->nf[nf_Fgr_GlobP1X], s->nf[nf_Fgr_GlobP1X], 20);
      const mV3 p(p0.x + dx, p0.y + 0.5f, p0.z + dz);
      Game_AddFreeSmoke1(p, 0.5f, 2300, s->nf[nf_Fgr_ClrR], s->nf[nf_Fgr_ClrG],
                         s->nf[nf_Fgr_ClrB], 0.009f, 2.5f, 5.0f);
      const float gain = Rand2F(0.7f, 0.85f, 15);
      ZSrcMainKot_Zakaz(nullptr, p, 0, 47, 0, gain, Rand2F(0.45f, 0.55f, 10));
      break;
    }
    default: break;
  }
}

void FgrUpd_Sbor::SektorV(t_Fgr* s) {
  if (ArenV[1].VragiOn != 0 && Glob_NewVrag1Wait == 0) SektorForVrag(s);
}

void FgrUpd_Sbor::SektorForVrag(t_Fgr* s) {
  if (!Fgr_NearToHero(s, s->box.GetHalfX())) return;
  t_Fgr* choice = nullptr;
  for (int i = 1; i <= 12; ++i) {
    t_Fgr* l = s->Get_pLink(i);
    if (l == nullptr || l->n[n_Fgr_Status] <= 0 || !l->WrkAs(wrk_Vrag1)) continue;
    // The first live link is taken and each later one may replace it, which favours later links:
    // with three and an even draw the chances are 1/4, 1/4 and 1/2.
    if (choice == nullptr || Rand2(1, 6) > 3) choice = l;
  }
  if (choice == nullptr) return;
  SektorV_NewVrag(s, choice);
  Glob_NewVrag1Wait = Glob_NewVrag1Wait_Interv;
}

int FgrUpd_Sbor::SektorV_NewVrag(t_Fgr* s, t_Fgr* tpl) {
  if (s == nullptr || tpl == nullptr) return 0;
  const mV3& h = HeroV[1].pos;
  mV3 d = s->obb.pos - h;
  d.y = 0;
  d = gt3D::Normalize(d);
  mV3 p = h + d * Rand2F(45, 55, 10);
  // The ground is probed before a slot is asked for, so a point with no land below takes none.
  float y = 0;
  if (Land_Wld::OtrezY_PereAnBase(y, p, 750) == 0) return 0;
  p.y = y + 1.5f;
  t_Fgr* e = Fgr_Vr1.GetNextFreeSlot_p(1);
  if (e == nullptr) return 0;
  if (Fgr_Vr1_InitFromCode(e, wrk_Vrag1, 0) <= 0) return 0;
  e->CopyOther_n(tpl);
  e->CopyOther_nf(tpl);
  e->CopyBaseFrom(tpl);
  // These are set after the copies, which would otherwise overwrite them with the template's
  // values.
  e->n[n_Fgr_Active] = 1;
  e->nf[nf_Fgr_RotY] = Rand2F(0, 170, 170);
  e->SetPos(p);
  Game_AddFreeSmoke1(p, 2.5f, 2900, 0.9f, 0.8f, 0.7f, 0.004f, 5.0f, 7.0f);
  ZSrcMainKot_Zakaz(nullptr, p, 0, 53, 0, 0.8f, Rand2F(0.6f, 0.7f, 10));
  return 1;
}
