// Ground support by kind: the hovering craft, vehicles, resting figures,
// projectiles and balls; the support-figure registry.
#include "sim/opora.h"
#include "sim/collis.h"
#include "sim/sim.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "foundation/clock.h"
#include "foundation/files.h"
#include "foundation/geom.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "scene/scene.h"
#include "sim/car.h"
#include "sim/motion.h"
#include "sim/probe.h"
#include "sound/sound.h"
#include "world/arena.h"
#include "world/fgr.h"
#include "world/fgrgrid.h"

namespace {

// Finds the ground under a figure and makes it react according to its kind. t_Fgr::FindOpora picks
// the routine, and all of them use Probe to learn whether land is within reach and at what height.
// Craft, vehicles and resting figures are set to a height above the land, shots and bombs explode
// on it, and balls ride along it. The hovering craft also leaves its results in globals that the
// motion step reads for gravity and gear. The registry at the end is separate: it places figures
// at table offsets from registered support figures.
const float kRadToDeg = 57.2958f;

int Probe(float& y, const mV3& p, float dy) { return Land_Wld::OtrezY_PereAnBase(y, p, dy); }

// countOption is an index into org2n. The position is read from the figure, so call this while it
// still stands at the point of impact.
void Explode(t_Fgr* f, int countOption, float g0, float g1, int gs, float p0, float p1, int ps) {
  MuS_Proc::_Create_KubSignal(1, f, org2n[countOption]);
  // Gain and pitch are drawn in separate statements because C++ leaves the order of evaluation of
  // call arguments open; this fixes the order of the random draws.
  const float gain = Rand2F(g0, g1, gs);
  const float pitch = Rand2F(p0, p1, ps);
  ZSrcMainKot_Zakaz(nullptr, f->obb.pos, 0, 6, 0, gain, pitch);
}

void Remove(t_Fgr* f) {
  f->n[n_Fgr_Active] = 0;
  f->n[n_Fgr_Status] = 0;
}

// Pitch target quantised to 0, +-7, 14, 23, 32, 45.
float QuantPitch(float t) {
  // Works on the size and restores the sign at the end, rounding toward zero: 30 gives 23, -10
  // gives -7, and exactly 7 still gives 0.
  const float a = t < 0 ? -t : t;
  float q = 0;
  if (a > 7) {
    if (a > 45)
      q = 45;
    else if (a > 32)
      q = 32;
    else if (a > 23)
      q = 23;
    else if (a > 14)
      q = 14;
    else
      q = 7;
  }
  return t < 0 ? -q : q;
}

// The craft on a steep slope: lifted, pushed down the slope, nose turned
// down it, stopped.
void SlopeKick(t_Fgr* fgr, float y) {
  Glob_Race1ClearLapBonusFaza = 2;
  mV3& p = fgr->obb.pos;
  p.y = y + 5;
  // The steeper slope class gets the bigger push, used both sideways along the normal and as extra
  // height.
  const float k = Glob_KrutSklonPinok == 1 ? 4.0f : 6.0f;
  const mV3 nrm = TDL_TrgNormal;
  p.x += k * nrm.x;
  p.z += k * nrm.z;
  // The land under the new x and z replaces the starting height if the land index is valid.
  // Without one the height stays y + 5, so for class 1 and y = 20 the craft ends at 25 + 4 = 29.
  float ny = p.y;
  if (TDL_FavorNomLand >= 0 && TDL_FavorNomLand <= Land_Last)
    Land[TDL_FavorNomLand].GetYPereWithVertikLine(p.x, ny, p.z);
  p.y = ny + k;
  mV3 h(nrm.x, 0, nrm.z);
  h.norm();
  const float a = gt3D::AngleMej2V(h, fgr->_VecZ(0, 1)) * kRadToDeg;
  fgr->nf[nf_Fgr_RotY] += a;
  fgr->DoAngles();
  // The angle between two vectors does not tell which way to turn, so the first attempt may go
  // wrong. A nose 30 off, turned the wrong way, is 60 off; taking back twice the angle brings it
  // into line.
  if (gt3D::AngleMej2V(h, fgr->_VecZ(0, 1)) * kRadToDeg > 5) {
    fgr->nf[nf_Fgr_RotY] -= 2 * a;
    fgr->DoAngles();
  }
  fgr->n[n_Fgr_ZeroVel] = 1;
  Rulo[Rulo_Player].TryToZeroStop(1);
}

}  // namespace

void t_Fgr::FindOpora() {
  switch (n[n_Fgr__Wrk]) {
    case wrk_WarBall: FindOpora_WarBall(this); break;
    case wrk_GromBall: FindOpora_GromBall(this); break;
    case wrk_MainCar: case wrk_AnCar: FindOpora_MCar(); break;
    case wrk_MainVert: FindOpora_MVert(this); break;
    case wrk_Snar: case wrk_PowerSnar: FindOpora_Snar(this); break;
    case wrk_Bomb: FindOpora_Bomb(this); break;
    case wrk_SnarV1: FindOpora_SnarV1(this); break;
    default: FindOpora_Default(); break;
  }
}

void FindOpora_MVert(t_Fgr* fgr) {
  if (fgr == nullptr) return;
  Glob_VertInAir = 0;
  float y = 0, dummy = 0;
  fgr->n[n_Fgr_OnSurface] = Probe(y, fgr->obb.pos, 5);
  // The land number is stored only for a hit whose triangle index is at most 99; otherwise -1
  // marks no land.
  HeroV[1].nomLandOpora =
      fgr->n[n_Fgr_OnSurface] && TDL_FavorTriug <= 99 ? TDL_FavorNomLand : -1;
  if (!fgr->n[n_Fgr_OnSurface]) {
    Glob_VertInAir = 1;
    // Set to 1 even in the air, so code that must know the difference has to ask Glob_VertInAir.
    fgr->n[n_Fgr_OnSurface] = 1;
    // A slightly longer probe tells whether the craft is still within the cushion, where gravity
    // is halved. Beyond it the nose is eased back to level.
    HeroAmortiz_StopGravity = Probe(dummy, fgr->obb.pos, 6);
    if (!HeroAmortiz_StopGravity) {
      zn::Climbf(fgr->nf[nf_Fgr_RotX], zn::FrT(0.01f), 0, 0.5f);
      fgr->DoAngles();
    }
    return;
  }
  if (HeroV[1].floorHit)
    masJetSled_AddElem(fgr->obb.pos.x, fgr->obb.pos.z, 0.85f, 0.6f);
  else if (org2n[org2::Medal_Turbo] != 0)
    masJetSled_AddElem(fgr->obb.pos.x, fgr->obb.pos.z, 0.6f, 0.85f);
  else
    masJetSled_AddElem(fgr->obb.pos.x, fgr->obb.pos.z, 0.6f, 0.7f);
  // Below SlopeFloorY the slope class is cancelled, so no kick takes place there.
  if (fgr->obb.pos.y < ArenV[1].SlopeFloorY) Glob_KrutSklonPinok = 0;
  if (Glob_KrutSklonPinok > 0) {
    SlopeKick(fgr, y);
    return;
  }
  // The craft is put at ground height only while the four corner points are worked out, then
  // raised to its hover height of 5. Corners that find no land keep their computed height.
  fgr->obb.pos.y = y;
  mV3 pt[4] = {fgr->obb.PointToGlobal(mV3(-2, -2, -2)), fgr->obb.PointToGlobal(mV3(2, -2, -2)),
               fgr->obb.PointToGlobal(mV3(-2, -2, 2)), fgr->obb.PointToGlobal(mV3(2, -2, 2))};
  fgr->obb.pos.y = y + 5;
  HeroAmortiz_StopGravity = Probe(dummy, fgr->obb.pos, 6);
  for (mV3& q : pt) {
    float h = 0;
    if (Probe(h, q, 0.5f)) q.y = h;
  }
  const float a = fgr->Find_XUg(pt[0], pt[1], pt[2], pt[3], 5);
  const float pitch = fgr->nf[nf_Fgr_RotX];
  // Aims halfway to the measured angle and then quantises: pitch 10 and slope 30 give 20, so the
  // target is 14. This and the slow climb keep small bumps from shaking the nose.
  const float t = QuantPitch(pitch + (a - pitch) / 2);
  zn::Climbf(fgr->nf[nf_Fgr_RotX], zn::FrT(0.02f), t, 0.15f);
  fgr->DoAngles();
  fgr->n[n_Fgr_OnSurface] = 1;
}

void t_Fgr::FindOpora_MCar() {
  float y = 0;
  n[n_Fgr_OnSurface] = Probe(y, obb.pos, obb.minXZhalf + 0.5f);
  if (n[n_Fgr_OnSurface]) obb.pos.y = y + obb.minXZhalf;
  // Wheels follow once the body has its new height, since they are updated relative to it.
  // Skipping a link to the vehicle itself prevents endless recursion.
  for (int i = 1; i <= 4; ++i) {
    t_Fgr* k = pLink[i];
    if (k == nullptr || k == this || k->n[n_Fgr__Wrk] != wrk_Koleso) continue;
    t_Fgr::_MainUpdate(k);
    k->FindOpora();
  }
  FgrCar_FindNosBokUgs(0);
  DoAngles();
}

void t_Fgr::FindOpora_Default() {
  const int kind = n[n_Fgr__Wrk];
  const float h = kind == wrk_Koleso || kind == wrk_Soplo ? nf[nf_Fgr_FreeRadius] : 0.5f;
  float y = 0;
  if (pLink[0] == nullptr) {
    // The reach is a little longer than the resting height, so a figure already at y + h still
    // finds its support.
    n[n_Fgr_OnSurface] = Probe(y, obb.pos, h + 0.1f);
    if (n[n_Fgr_OnSurface]) obb.pos.y = y + h;
    return;
  }
  // The pivot is parent-relative: it moves by the world correction, so the
  // world height becomes y + h as without a parent.
  const mV3 w = Pos(1);
  n[n_Fgr_OnSurface] = Probe(y, w, h);
  float gy = w.y;
  if (n[n_Fgr_OnSurface]) {
    // For example, world height 10, land 9.2 and h = 1 move the pivot by -0.8 + 1 = 0.2, to world
    // height 10.2.
    obb.pos.y += (y - w.y) + h;
    gy = y + h;
  }
  nf[nf_Fgr_GlobP1X] = w.x;
  nf[nf_Fgr_GlobP1Y] = gy;
  nf[nf_Fgr_GlobP1Z] = w.z;
}

void FindOpora_Snar(t_Fgr* fgr) {
  if (fgr == nullptr) return;
  float y = 0;
  fgr->n[n_Fgr_OnSurface] = Probe(y, fgr->obb.pos, 0.25f);
  if (!fgr->n[n_Fgr_OnSurface]) return;
  // A shot with u1 at 0 that meets land is handed over as a bad start, without explosion or ground
  // mark.
  if (fgr->n[n_Fgr_u1] == 0) {
    Game_DestroyAnySnar_OnBadStart(fgr, 0);
    return;
  }
  Explode(fgr, org2::EffSpark_rask8, 0.7f, 0.8f, 10, 0.6f, 0.7f, 20);
  Remove(fgr);
  fgr->n[n_Fgr_LifeTimeLeft] = -1;
  masSnarBoomLand_AddElem(fgr->obb.pos);
}

void FindOpora_SnarV1(t_Fgr* fgr) {
  if (fgr == nullptr) return;
  float y = 0;
  fgr->n[n_Fgr_OnSurface] = Probe(y, fgr->obb.pos, 0.25f);
  if (!fgr->n[n_Fgr_OnSurface]) return;
  Explode(fgr, org2::EffSpark_rask4, 0.55f, 0.65f, 10, 0.8f, 0.9f, 10);
  Game_AddSmoke1_(fgr, 1, 1.0f, 2200);
  masSnarBoomLand_AddElem(fgr->obb.pos);
  Remove(fgr);
  fgr->n[n_Fgr_LifeTimeLeft] = -1;
}

void FindOpora_Bomb(t_Fgr* fgr) {
  if (fgr == nullptr) return;
  float y = 0;
  fgr->n[n_Fgr_OnSurface] = Probe(y, fgr->obb.pos, 0.4f);
  if (!fgr->n[n_Fgr_OnSurface]) return;
  Explode(fgr, org2::EffSpark_rask4, 0.6f, 0.7f, 10, 0.4f, 0.5f, 20);
  Game_AddSmoke1_(fgr, 1, 1.0f, 1200);
  masSnarBoomLand_AddElem(fgr->obb.pos);
  Remove(fgr);
  fgr->n[n_Fgr_LifeTimeLeft] = -1;
}

void FindOpora_WarBall(t_Fgr* fgr) {
  if (fgr == nullptr) return;
  const float r2 = 2 * fgr->nf[nf_Fgr_FreeRadius];
  mV3 p = fgr->obb.pos;
  // The probe starts two radii below the centre, and a hit puts the centre the same distance above
  // the land, so both must use r2.
  p.y -= r2;
  float y = 0;
  fgr->n[n_Fgr_OnSurface] = Probe(y, p, 1.0f);
  if (!fgr->n[n_Fgr_OnSurface]) {
    // u5 is a time reserve that grows in the air and is spent on the ground, where reaching 0
    // blows the ball up. The limit is tested before adding, so it may be passed by one frame's
    // time.
    if (fgr->n[n_Fgr_u5] <= 80110) fgr->n[n_Fgr_u5] += gFrameTime;
    fgr->nf[nf_Fgr_uf1] = fgr->nf[nf_Fgr_uf3];
    return;
  }
  fgr->obb.pos.y = y + r2;
  fgr->nf[nf_Fgr_uf1] = fgr->nf[nf_Fgr_uf2];
  fgr->n[n_Fgr_u5] -= gFrameTime;
  if (fgr->n[n_Fgr_u5] <= 0) {
    Explode(fgr, org2::EffSpark_rask2, 0.55f, 0.65f, 10, 0.8f, 0.9f, 10);
    Game_AddSmoke1_(fgr, 1, 1.5f, 4100);
    Remove(fgr);
  }
}

void FindOpora_GromBall(t_Fgr* fgr) {
  if (fgr == nullptr) return;
  const float r2 = 2 * fgr->nf[nf_Fgr_FreeRadius];
  mV3 p = fgr->obb.pos;
  p.y -= r2;
  float y = 0;
  // In step 10 only close land counts. The first contact moves the ball to step 9, and from then
  // on the long reach of 100 keeps it on the ground over dips and drops.
  fgr->n[n_Fgr_OnSurface] = Probe(y, p, fgr->n[n_Fgr_LifeStep] == 10 ? 0.4f : 100.0f);
  if (!fgr->n[n_Fgr_OnSurface]) return;
  if (fgr->n[n_Fgr_LifeStep] == 10) fgr->n[n_Fgr_LifeStep] = 9;
  fgr->obb.pos.y = y + r2;
}

// ---- registry

tFgrOporPointers::tFgrOporPointers() {
  // The offset table is cleared only here; ResetOpor leaves it alone, so loaded offsets survive a
  // reset.
  std::memset(Pr_FgrOP2Flo, 0, sizeof Pr_FgrOP2Flo);
  ResetOpor();
}

void tFgrOporPointers::Load_FgrOP2Flo(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  std::string line;
  // The first line is read and dropped, so table row 0 comes from the second line of the file.
  StreamReadLine(in, line);
  int row = 0;
  for (; row <= Pr_FgrOPCase_Last && StreamReadLine(in, line); ++row) {
    float a = 0, b = 0;
    // A line without two numbers keeps the row's former values but still uses up its index, so
    // later rows do not shift.
    if (std::sscanf(line.c_str(), "%f %f", &a, &b) == 2) {
      Pr_FgrOP2Flo[row][0] = a;
      Pr_FgrOP2Flo[row][1] = b;
    }
  }
  if (row <= Pr_FgrOPCase_Last)
    LogInfo("\n tFgrOporPointers::Load_FgrOP2Flo: %s holds %d of 401 rows\n", path, row);
}

int tFgrOporPointers::Add(int slot, t_Fgr* fgr) {
  if (fgr == nullptr || slot < 0 || slot > Pr_FgrOP_Last) return 0;
  // An occupied slot is only logged; the new figure still replaces the old one.
  if (Pr_FgrOP[slot] != nullptr)
    LogInfo("\n _FgrOporPointers[%d] \xe1\xee\xeb\xe5\xe5 \xee\xe4\xed\xee\xe9 "
            "\xf4\xe8\xe3\xf3\xf0\xfb \xed\xe0\xe7\xed\xe0\xf7\xe5\xed\xee",
            slot);
  Pr_FgrOP[slot] = fgr;
  return 1;
}

int tFgrOporPointers::Povtor(int row) {
  // The result reads as a refusal: 1 for a row out of range or already used, 0 for a free one,
  // which is marked as used by this very call.
  if (row < 0 || row > Pr_FgrOPCase_Last || Pr_FgrOPCase[row]) return 1;
  Pr_FgrOPCase[row] = 1;
  return 0;
}

int tFgrOporPointers::Use(int slot, t_Fgr* fgr) {
  if (fgr == nullptr || slot < 0 || slot > Pr_FgrOP_Last || Pr_FgrOP[slot] == nullptr) return 0;
  const int row = fgr->n[n_Fgr_BlendBox];
  // Asked after the slot checks, because asking claims the row and a failed call must not use one
  // up.
  if (Povtor(row)) return 0;
  const t_Fgr* s = Pr_FgrOP[slot];
  // Only x and z are set: a support at (100, 50) with row offsets 3 and -2 puts the figure at
  // (103, 48), and its height is left as it was.
  fgr->obb.pos.x = s->obb.pos.x + Pr_FgrOP2Flo[row][0];
  fgr->obb.pos.z = s->obb.pos.z + Pr_FgrOP2Flo[row][1];
  FgrGrid_Touch(fgr);
  return 1;
}

void tFgrOporPointers::ResetOpor() {
  for (t_Fgr*& p : Pr_FgrOP) p = nullptr;
  std::memset(Pr_FgrOPCase, 0, sizeof Pr_FgrOPCase);
}
