// Smoke sources: the spawners, the emitting source and its graded colour, and
// the craft's own light.
#include "foundation/helpers.h"
#include "scene/scene.h"
#include "sim/car.h"
#include "sim/collis.h"
#include "sim/sim.h"
#include "world/ifc.h"
#include "world/world.h"

namespace {
// A kind-3 figure in the next free slot of i1_m0, or null.
t_Fgr* NewSmoke(int variant) {
  const int k = i1_m0.GetNextFreeSlot(1);
  // 0 is treated as no slot, so a smoke source does not take slot 0.
  if (k <= 0) return nullptr;
  t_Fgr* f = &i1_m0.fgr[k];
  if (IFC_i1_m0::i1_m0_InitFromCode(f, wrk_Smoke, variant) <= 0) return nullptr;
  return f;
}

t_Fgr* FreeSmoke(mV3 p, float dy, int life, float r, float g, float b, float f36, float f37,
                 float f38) {
  t_Fgr* f = NewSmoke(1);
  if (f == nullptr) return nullptr;
  f->SetPos(p + mV3(0, dy, 0));
  f->box.SinhroToPivot(f->obb.pos.x, f->obb.pos.y, f->obb.pos.z);
  // Life and full life start equal, so the life fraction begins at 1. The zero in n_Fgr_u1_ below
  // makes Emit use the fixed colour, not the graded one.
  f->n[n_Fgr_LifeTimeLeft] = f->n[n_Fgr_u1] = life;
  f->n[n_Fgr_u1_] = 0;
  f->nf[nf_Fgr_ClrR] = r, f->nf[nf_Fgr_ClrG] = g, f->nf[nf_Fgr_ClrB] = b;
  f->nf[36] = f36, f->nf[37] = f37, f->nf[38] = f38;
  f->n[32] = 108, f->n[33] = 124, f->n[36] = 50, f->n[37] = 68;
  return f;
}

// Life fraction of a graded source; a source without a full life counts as spent.
float LifeT(const t_Fgr* f) {
  return f->n[n_Fgr_u1] > 0 ? static_cast<float>(f->n[n_Fgr_LifeTimeLeft]) / f->n[n_Fgr_u1] : 0;
}

// The timer is a slot of the figure taken by reference, so it lasts between frames. On expiry it
// restarts from a fresh draw and the overshoot is dropped, so at most one puff comes per call.
void Emit(t_Fgr* f, int& timer, int lo, int hi, int stage) {
  timer -= gFrameTime;
  if (timer > 0) return;
  timer = Rand2(lo, hi);
  const float a = Rand2F(0.2f, 0.3f, 10);
  float r = f->nf[nf_Fgr_ClrR], g = f->nf[nf_Fgr_ClrG], b = f->nf[nf_Fgr_ClrB];
  if (f->n[n_Fgr_u1_] != 0) {
    r = FgrUpd_Sbor::Smoke1_GraR(f);
    g = FgrUpd_Sbor::Smoke1_GraG(f);
    b = FgrUpd_Sbor::Smoke1_GraB(f);
  }
  MuS_Proc::_Create_Smoke(3, f->obb.pos + mV3(0, f->nf[nf_Fgr_DkrTY], 0), f->obb.m[2],
                          f->nf[33], f->nf[34], f->nf[35], stage, f->nf[36], f->nf[37], f->nf[38],
                          f->nf[39], r, g, b, a);
}
}  // namespace

void Game_AddSmoke1_(t_Fgr* source, int variant, float dy, int lifeMs) {
  if (source == nullptr) return;
  t_Fgr* f = NewSmoke(variant);
  if (f == nullptr) return;
  // Emit sends smoke along obb.m[2], so copying the axes gives it the source's direction.
  f->obb.m = source->obb.m;
  f->SetPos(source->obb.pos + mV3(0, dy, 0));
  f->box.SinhroToPivot(f->obb.pos.x, f->obb.pos.y, f->obb.pos.z);
  f->n[n_Fgr_LifeTimeLeft] = f->n[n_Fgr_u1] = lifeMs;
}

t_Fgr* Game_AddFreeSmoke1(mV3 position, float dy, int lifeMs, float r, float g, float b, float f36,
                          float f37, float f38) {
  return FreeSmoke(position, dy, lifeMs, r, g, b, f36, f37, f38);
}

void Game_AddFreeSmoke2(mV3 position, float dy, int lifeMs, float r, float g, float b, float f36,
                        float f37, float f38, float f39, int e1min, int e1max, int e2min,
                        int e2max) {
  t_Fgr* f = FreeSmoke(position, dy, lifeMs, r, g, b, f36, f37, f38);
  if (f == nullptr) return;
  f->nf[39] = f39;
  // Replaces the wait ranges 108 to 124 and 50 to 68 that FreeSmoke has set.
  f->n[32] = e1min, f->n[33] = e1max, f->n[36] = e2min, f->n[37] = e2max;
}

float FgrUpd_Sbor::Smoke1_GraR(t_Fgr* f) { return FloGetFrom(LifeT(f), f->nf[52], f->nf[20]); }
float FgrUpd_Sbor::Smoke1_GraG(t_Fgr* f) { return FloGetFrom(LifeT(f), f->nf[53], f->nf[21]); }
float FgrUpd_Sbor::Smoke1_GraB(t_Fgr* f) { return FloGetFrom(LifeT(f), f->nf[54], f->nf[22]); }

void FgrUpd_Sbor::Smoke1(t_Fgr* f) {
  switch (f->n[n_Fgr_LifeStep]) {
    case 1:
      f->n[n_Fgr_LifeTimeLeft] -= gFrameTime;
      // Step 0 falls to the default branch on the next call, so a source in range gets one last
      // chance to emit before its slot is freed.
      if (f->n[n_Fgr_LifeTimeLeft] <= 0) f->n[n_Fgr_LifeStep] = 0;
      break;
    case 2:
      // A source in step 2 does not expire: its life is redrawn each frame against a full life of
      // 100, so a graded colour flickers between fractions 0.5 and 0.9.
      f->n[n_Fgr_LifeTimeLeft] = Rand2(50, 90);
      f->n[n_Fgr_u1] = 100;
      break;
    default:
      f->n[n_Fgr_Status] = 0;
      f->n[n_Fgr_Active] = 0;
      return;
  }
  // Out of range the emitters' timers stand still, while the life above goes on running.
  if (!Fgr_NearToHero(f, f->nf[nf_Fgr_DstEndAlfa])) return;
  Emit(f, f->n[31], f->n[32], f->n[33], f->n[30]);
  Emit(f, f->n[35], f->n[36], f->n[37], f->n[34]);
}

void FgrUpd_Sbor::Upd_Vert(t_Fgr* f) {
  f->DoAngles();
  const t_Car& car = Rulo[Rulo_Player];
  if (car.n[tCar::TormozMode] != 0) {
    f->nf[nf_Fgr_ClrR] = 1.0f, f->nf[nf_Fgr_ClrG] = 0.7f, f->nf[nf_Fgr_ClrB] = 0.5f;
    Add_SvetBall(f, 170, 1.0f, 0.5f, 0.2f);
    return;
  }
  // With MoveMode 0 and VertLineW1DRes at 0.5 the radius is 210 and blue is 0.75. Another mode
  // fixes the radius at 130, but blue still follows the value.
  const float r = car.n[tCar::MoveMode] != 0 ? 130 : 130 + 160 * VertLineW1DRes;
  f->nf[nf_Fgr_ClrR] = 1.0f, f->nf[nf_Fgr_ClrG] = 1.0f;
  f->nf[nf_Fgr_ClrB] = 1 - 0.5f * VertLineW1DRes;
  Add_SvetBall(f, static_cast<int>(r), 0.7f, 0.8f, Rand2F(0.78f, 0.82f, 4));
}
