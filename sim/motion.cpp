// The motion step: the driver of the hero craft and walkers, the shared
// sub-step, the near lists, turning, the boundary stop and the hero hits.
#include "sim/motion.h"
#include "sim/collis.h"

#include "app/globals.h"
#include "app/window.h"
#include "foundation/box.h"
#include "foundation/clock.h"
#include "foundation/geom.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "menu/menu.h"
#include "platform/window.h"
#include "render/camera.h"
#include "render/screen.h"
#include "sim/car.h"
#include "world/arena.h"
#include "world/fgrgrid.h"
#include "world/lineika.h"

// Moves the hero craft through a frame in short sub-steps, so that ground and collisions are
// tested along the way and not just at the end. _Root_MovingFgr turns the figure, splits the
// engine, inertia and fall distances into parts and calls _RootPlayer_StdStep for as many steps as
// the longest of them needs. The part lengths travel in the RootPSS_ globals, which must be set
// before a sub-step runs. Near figures are gathered in two stages, a big list rebuilt now and then
// and this small list refilled per sub-step. The rest handles boundary stops, hits on the hero and
// helpers for the collision response.
t_Fgr* wpFgr_2[wpFgr_2_Last + 1];

int _RootPlayer_needNewBB = 1;
float RootPSS_MotorPartFlo = 0;
float RootPSS_VelocityPartFlo = 0;
float RootPSS_GraviLenPart = 0;
int Glob_VertInAir = 0;
int HeroAmortiz_StopGravity = 0;
int Glob_KrutSklonPinok = 0;
int spe_GravityDopEff = 0;
int straf_toch_monolit = 0;
int straf_toch_monolit_w = 5000;
int Glob_TimeCurseTormoz = 0;
int TimeCurseTormozMin = 5111, TimeCurseTormozMax = 7222;
int Glob_TimeCurseStone = 0;
int SkiTaking_BlockWayMil = 0;

// Repeats the initial values given above, so a changed start value has to be changed in both
// places.
void SimMotion_ResetState() {
  for (t_Fgr*& p : wpFgr_2) p = nullptr;
  _RootPlayer_needNewBB = 1;
  RootPSS_MotorPartFlo = RootPSS_VelocityPartFlo = RootPSS_GraviLenPart = 0;
  Glob_VertInAir = HeroAmortiz_StopGravity = Glob_KrutSklonPinok = 0;
  spe_GravityDopEff = straf_toch_monolit = 0;
  straf_toch_monolit_w = 5000;
  Glob_TimeCurseTormoz = Glob_TimeCurseStone = SkiTaking_BlockWayMil = 0;
  TimeCurseTormozMin = 5111;
  TimeCurseTormozMax = 7222;
}

namespace {

const float kPartLen = 0.5f;

// Parts of length at most `len` for distance d; the part into `part`; 0
// parts when the part is below 0.0001.
int Parts(float d, float len, float& part) {
  // Written as negated tests so that NaN also ends up as 0, along with negative and absurdly large
  // distances.
  if (!(d >= 0) || !(d < 1e6f)) d = 0;
  // With len 0.5 a distance of 1.2 gives int(2.4) + 1 = 3 parts of 0.4, and 0.3 stays one part of
  // 0.3. The extra part keeps the length from exceeding len.
  const int parts = static_cast<int>(d / len) + 1;
  part = parts > 1 ? d / parts : d;
  return part < 0.0001f ? 0 : parts;
}

void RootAll_wpFgr_2(t_Fgr* fgr) {
  // The index bound matters as much as the null test, because a full list has no terminating null.
  for (int i = 0; i <= wpFgr_2_Last; ++i) {
    if (wpFgr_2[i] == nullptr) break;
    FgrGrid_Touch(wpFgr_2[i]);
    FinCollisFaza::MainRoot(fgr, wpFgr_2[i]);
  }
}

void CubeBox(Box0& b, const mV3& c, float h) {
  b.x = c.x;
  b.y = c.y;
  b.z = c.z;
  b.SetHalfs(h, h, h);
}

// Null while the array is missing; the hit tests accept that and report no hit.
t_Fgr* Hero() { return Fgr_MVert.fgr != nullptr ? &Fgr_MVert.fgr[0] : nullptr; }

}  // namespace

void _Root_MovingFgr(t_Fgr* fgr) {
  if (fgr == nullptr) return;
  t_Car& car = Rulo[Rulo_Player];
  // The big list built just below has half size r and serves only the turn. The flag makes the
  // first sub-step build the wider one it relies on.
  _RootPlayer_needNewBB = 1;
  mV3 p = fgr->obb.pos;
  const float r = fgr->obb.radius;
  _RootPlayer_UpdBig(p.x, p.y, p.z, r);
  Sfer_LIST_wpFgr_Big_TO_wpFgr_2(fgr->obb.pos, r);
  const int kind = fgr->n[n_Fgr__Wrk];
  if (kind == wrk_MainCar && (needAutoPovorot() || car.n[tCar::Povorot]))
    _RootPlayerCar_Turn(fgr);
  else if (kind == wrk_MainVert && car.n[tCar::Povorot])
    _RootPlayerVert_Turn(fgr);
  RootAll_wpFgr_2(fgr);

  // These stay 0 for any kind but wrk_MainVert. Parts then returns 0 for both, so such a figure
  // turns and collides here but makes no sub-steps.
  float engine = 0, fall = 0;
  int res = 0;
  if (kind == wrk_MainVert) {
    // Uses the support found by the previous frame's sub-steps. Glob_VertInAir has to be asked
    // first, since FindOpora_MVert sets n_Fgr_OnSurface to 1 in the air as well.
    car.n[tCar::OnLandType] = Glob_VertInAir ? 0 : fgr->n[n_Fgr_OnSurface];
    const float g = HeroV[1].gravi;
    // The cushion wins over the height limit: half gravity within it, double above TopY, plain
    // otherwise. The extra effect below adds 2g to any of them, so a craft on the cushion falls at
    // 2.5g.
    if (HeroAmortiz_StopGravity) {
      fall = FrT(g / 2, 0);
    } else if (HeroV[1].pos.y > ArenV[1].TopY) {
      fall = FrT(2 * g, 0);
      car.TryToLimit1();
    } else {
      fall = FrT(g, 0);
    }
    if (spe_GravityDopEff) fall += FrT(2 * g, 0);
    if (ArenV[1].DamageY > HeroV[1].pos.y) {
      // Damage follows frame time, so the rate hardly depends on the frame rate: a 16 ms frame
      // costs (16 + 2) / 2 = 9.
      Count1.DamagePlayer(0, (gFrameTime + 2) / 2, 0);
      HeroV[1].floorHit = 1;
    }
    res = car.Move_TeorProbeg(engine, fgr->nf[nf_Fgr_RotX]);
    if (org2n[org2::Medal_Turbo] > 0) {
      if (car.n[tCar::MoveMode] == 2) engine *= 1.4f;
      if (car.n[tCar::MoveMode] == 3) engine *= 1.3f;
    }
  }

  int engineParts = 0;
  if (org2n[org2::Hero_NoMove] > 0) {
    // A held craft keeps neutral but drops any other gear to 1. Its engine parts stay 0, while
    // inertia and fall still act.
    if (car.n[tCar::MoveMode] != 0) car.n[tCar::MoveMode] = 1;
  } else {
    engineParts = Parts(engine, kPartLen, RootPSS_MotorPartFlo);
    // Parts works on a positive distance, so the direction is put into the part length afterwards:
    // result 2 means reversing.
    if (engineParts && res == 2) RootPSS_MotorPartFlo = -RootPSS_MotorPartFlo;
  }
  int inertiaParts = 0;
  if (kind == wrk_MainVert && org2n[org2::Hero_NoEnerc] <= 0) {
    float len = kPartLen;
    // The distance is taken before VelUpdate gets the new divisor, so a change of speed made there
    // counts from the next frame.
    inertiaParts = _Root_MFgrUpdEnerc(fgr, len);
    fgr->VelUpdate(_Root_MVertForEnerc(Rulo_Player, 1));
  }
  fgr->fallStep = fall;
  int fallParts = 0;
  if (org2n[org2::Hero_NoGravita] <= 0) fallParts = Parts(fall, kPartLen, RootPSS_GraviLenPart);

  // The longest count sets the number of steps. With engine 3, inertia 1 and fall 2, the first
  // step applies all three, the second engine and fall, the third the engine alone.
  int steps = engineParts;
  if (inertiaParts > steps) steps = inertiaParts;
  if (fallParts > steps) steps = fallParts;
  for (int i = 0; i < steps; ++i) {
    _RootPlayer_StdStep(fgr, engineParts, inertiaParts, fallParts);
    --engineParts;
    --inertiaParts;
    --fallParts;
  }
}

int _Root_MFgrUpdEnerc(t_Fgr* fgr, float& partLen) {
  // Speed is distance per 100 ms: a 16 ms frame at speed 5 gives 0.8, which Parts splits into 2
  // parts of 0.4.
  const float d = gFrameTime / 100.0f * fgr->speed;
  return Parts(d, partLen, RootPSS_VelocityPartFlo);
}

float _Root_MVertForEnerc(int c, int h) {
  if (c < 0 || c > Rulo_Last) c = Rulo_Player;
  if (h < 0 || h > 1) h = 1;
  t_Car& car = Rulo[c];
  const int gear = car.n[tCar::MoveMode];
  const int turbo = org2n[org2::Medal_Turbo] > 0;
  float target = car.nf[tCar::nf_VelNormD];
  if (gear == 1)
    target = car.nf[tCar::nf_VelDirtD];
  else if (gear == 2 && turbo)
    target = car.nf[tCar::nf_VelSlideD];
  else if (gear == 3 && turbo)
    target = car.nf[tCar::nf_VelSlideD] - 0.03f;
  // limitKadr overrides the choice by gear and turbo.
  if (HeroV[h].limitKadr) target = car.nf[tCar::nf_VelSlideD];
  // Target and eased value are both held at 1 or more, since dividing by less would make the craft
  // gain speed.
  if (target < 1) target = 1;
  float& d = car.nf[tCar::nf_VelDelitel];
  zn::Climbf(d, zn::FrT(0.0005f), target, 0.001f);
  if (d < 1) d = 1;
  return d;
}

void _RootPlayer_StdStep(t_Fgr* fgr, int engineLeft, int inertiaLeft, int fallLeft) {
  if (fgr == nullptr || !fgr->isOK()) return;
  // The world position from before the sub-step is stored ahead of the first move; saved later, it
  // would already include the fall.
  fgr->basePos = fgr->Pos(1);
  if (fallLeft > 0) fgr->Translate(0, -RootPSS_GraviLenPart, 0);
  // Comes before the pushes so that a clamp can cancel them. The counts are this call's own
  // copies, so the caller's loop goes on and the next sub-step checks the boundary again.
  if (ArenV[1].MonolitOn) RootPlayer_MonolitStop(fgr, inertiaLeft, engineLeft);
  if (inertiaLeft > 0) fgr->Translate(fgr->velDir, RootPSS_VelocityPartFlo);
  // Runs between inertia and engine: support may change height and pitch, and the engine push then
  // follows the updated forward axis m[2].
  fgr->FindOpora();
  if (engineLeft > 0) fgr->obb.pos += fgr->obb.m[2] * RootPSS_MotorPartFlo;
  fgr->box.SinhroToPivot(fgr->obb.pos.x, fgr->obb.pos.y, fgr->obb.pos.z);
  if (StopUpdateWorld()) return;

  t_Fgr* hero = Hero();
  // A shot that hits the hero is ended by its handler, so the sub-step stops without colliding it
  // with anything else.
  switch (fgr->n[n_Fgr__Wrk]) {
    case wrk_GromBall:
      if (_RP_GromBall(hero, fgr)) return;
      break;
    case wrk_WarBall:
      if (_RP_WarBall(hero, fgr)) return;
      break;
    case wrk_SnarV1:
      if (_RP_SnarV1(hero, fgr)) return;
      break;
    default:
      break;
  }
  const float r = fgr->obb.radius;
  const mV3& p = fgr->obb.pos;
  CubeBox(RootPSS_NormBox, p, r);
  // The big list reaches 2r from where it was built, and the small box needs r around the figure,
  // so it stays valid while the figure moves less than r on each axis. With r = 5 and a build at x
  // = 100 it covers 90 to 110; at 104 the box spans 99 to 109 and fits, at 106 it would not, so
  // the list is rebuilt.
  if (!Box0_PointIn(p.x, p.y, p.z, &RootPSS_NormBoxSta)) _RootPlayer_needNewBB = 1;
  if (_RootPlayer_needNewBB) {
    _RootPlayer_needNewBB = 0;
    mV3 c = p;
    _RootPlayer_UpdBig(c.x, c.y, c.z, 2 * r);
    CubeBox(RootPSS_NormBoxSta, p, r);
  }
  Box0_LIST_wpFgr_Big_TO_wpFgr_2(&RootPSS_NormBox);
  RootAll_wpFgr_2(fgr);
}

void _RootPlayer_UpdBig(float& x, float& y, float& z, float half) {
  static Box0 box;
  CubeBox(box, mV3(x, y, z), half);
  wpFgr_Big_Now = 0;
  Fgr_xLineika* const order[7] = {&Zon, &Fish, &Kub, &i1_m0, &i1_m1, &FgrWarFly, &Fgr_Vr1};
  for (Fgr_xLineika* l : order) l->ListForBox0_wpFgr_Big(&box, -1, -1);
}

int Box0_LIST_wpFgr_Big_TO_wpFgr_2(Box0* box) {
  int k = 0;
  if (box != nullptr)
    for (int i = 0; i <= wpFgr_Big_Last; ++i) {
      t_Fgr* e = wpFgr_Big[i];
      if (e == nullptr) break;
      Box0 eb;
      CubeBox(eb, e->Pos(1), e->obb.radius);
      if (!gt3D::Box0_PereBox0(&eb, box, 0.001f)) continue;
      wpFgr_2[k++] = e;
      // All 41 entries are used, so there is no room for the terminating null and further figures
      // are dropped.
      if (k > wpFgr_2_Last) return 2;
    }
  wpFgr_2[k] = nullptr;
  return k ? 1 : 0;
}

int Sfer_LIST_wpFgr_Big_TO_wpFgr_2(mV3 c, float r) {
  int k = 0;
  for (int i = 0; i <= wpFgr_Big_Last; ++i) {
    t_Fgr* e = wpFgr_Big[i];
    if (e == nullptr) break;
    if (!gt3D::SferCollisionV(e->Pos(1), c, e->obb.radius, r)) continue;
    wpFgr_2[k++] = e;
    if (k > wpFgr_2_Last) return 2;
  }
  wpFgr_2[k] = nullptr;
  return k ? 1 : 0;
}

// ---- turning

void _RootPlayer_PovorotFree(t_Fgr* fgr) {
  Rulo[Rulo_Player].PovorotUseZnaOnFgr(fgr);
  fgr->DoAngles();
}

void _RootPlayerVert_Turn(t_Fgr* fgr) { _RootPlayer_PovorotFree(fgr); }

void _RootPlayerCar_Turn(t_Fgr* fgr) {
  // The trial turn is needed only with something near. The small list must be fresh, which
  // _Root_MovingFgr ensures by filling it just before the turn.
  if (!StopUpdateWorld() && wpFgr_2[0] != nullptr)
    _RootPlayer_PovorotTry(fgr);
  else
    _RootPlayer_PovorotFree(fgr);
}

void _RootPlayer_PovorotTry(t_Fgr* fgr) {
  // The turn is tried on a stand-alone figure carrying only kind, angles and box, so a rejected
  // turn leaves the real one untouched.
  static t_Fgr scratch;
  scratch.n[n_Fgr__Wrk] = fgr->n[n_Fgr__Wrk];
  for (int i = nf_Fgr_RotX; i <= nf_Fgr_RotZ; ++i) scratch.nf[i] = fgr->nf[i];
  scratch.obb = fgr->obb;
  Rulo[Rulo_Player].PovorotUseZnaOnFgr(&scratch);
  scratch.DoAngles();
  for (int i = 0; i <= wpFgr_2_Last; ++i) {
    const t_Fgr* e = wpFgr_2[i];
    if (e == nullptr) break;
    // One overlapping sphere rejects the whole turn; there is no partial turn.
    if (gt3D::SferCollisionV(scratch.obb.pos, e->Pos(1), scratch.obb.radius, e->obb.radius))
      return;
  }
  for (int i = nf_Fgr_RotX; i <= nf_Fgr_RotZ; ++i) fgr->nf[i] = scratch.nf[i];
  fgr->obb = scratch.obb;
}

// ---- world boundary

void RootPlayer_MonolitStopSet1(int& inertiaLeft, int& engineLeft) {
  inertiaLeft = 0;
  engineLeft = 0;
  Rulo[Rulo_Player].SetSpeed_1Gear();
  GlobHero_MonolitStop = 1;
  // The score is charged once per countdown: contact costs 1 point and further contact is free
  // until the timer has run down to 0.
  if (straf_toch_monolit == 0) {
    straf_toch_monolit = straf_toch_monolit_w;
    Count1.Add_RecScores(-1, 0, 0);
  }
}

void RootPlayer_MonolitStop(t_Fgr* fgr, int& inertiaLeft, int& engineLeft) {
  if (fgr == nullptr || fgr->n[n_Fgr__Wrk] != wrk_MainVert) return;
  const Arena_vars& a = ArenV[1];
  mV3& p = fgr->obb.pos;
  // In a corner an x and a z test can both fire; the second finds the penalty timer already
  // running and charges nothing more.
  if (FloZnaLowRub(p.x, a.MonolitXMin)) RootPlayer_MonolitStopSet1(inertiaLeft, engineLeft);
  if (FloZnaHiRub(p.x, a.MonolitXMax)) RootPlayer_MonolitStopSet1(inertiaLeft, engineLeft);
  if (FloZnaLowRub(p.z, a.MonolitZMin)) RootPlayer_MonolitStopSet1(inertiaLeft, engineLeft);
  if (FloZnaHiRub(p.z, a.MonolitZMax)) RootPlayer_MonolitStopSet1(inertiaLeft, engineLeft);
}

// ---- hero hits

int _RP_SnarV1(t_Fgr* hero, t_Fgr* shot) {
  if (hero == nullptr || shot == nullptr) return 0;
  if (!shot->TryPereSfer(hero->obb.pos, hero->nf[nf_Fgr_FreeRadius] + 0.75f)) return 0;
  if (shot->n[n_Fgr_u2] == 1) _RP_PoisonToHero(1);
  Count1.DamagePlayer(wrk_SnarV1, shot->n[n_Fgr_u1], 0);
  _Root_FinC_SnarOff(shot, 2);
  return 1;
}

int _RP_GromBall(t_Fgr* hero, t_Fgr* shot) {
  if (hero == nullptr || shot == nullptr) return 0;
  if (!shot->TryPereSfer(hero->obb.pos, hero->nf[nf_Fgr_FreeRadius] + 1.0f)) return 0;
  _RP_PoisonToHero(1);
  Count1.DamagePlayer(0, shot->n[n_Fgr_u1], 0);
  _Root_FinC_SnarOff(shot, 2);
  return 1;
}

int _RP_WarBall(t_Fgr* hero, t_Fgr* shot) {
  if (hero == nullptr || shot == nullptr) return 0;
  if (!shot->TryPereSfer(hero->obb.pos, hero->nf[nf_Fgr_FreeRadius] + 0.5f)) return 0;
  // AntiOn keeps the stone curse off, but the fixed damage of 48 is still passed on.
  if (ArenV[1].AntiOn == 0) _RP_PoisonToHero(2);
  Count1.DamagePlayer(0, 48, 0);
  _Root_FinC_SnarOff(shot, 1);
  return 1;
}

void _RP_PoisonToHero(int type) {
  if (type == 1) {
    GameStatBar_OneWaySendSys(38, 2325);
    // A new hit replaces the time left instead of adding to it, so the curse can even get shorter.
    Glob_TimeCurseTormoz = Rand2(TimeCurseTormozMin, TimeCurseTormozMax);
  } else if (type == 2) {
    Glob_TimeCurseStone = Rand2(12000, 15000);
  }
}

// ---- for the collision response

void CDWith_Obmen(t_Fgr* a, t_Fgr* b) {
  if (a == nullptr || b == nullptr) return;
  // A projectile kind already noted is kept, so a later bump in the same pass cannot hide a hit.
  // Otherwise each figure learns the other's kind, which is what the medal and ammunition code
  // tests for a touch.
  if (!Wrk_IsSnar(b->n[n_Fgr_CDWith_Wrk])) b->n[n_Fgr_CDWith_Wrk] = a->n[n_Fgr__Wrk];
  if (!Wrk_IsSnar(a->n[n_Fgr_CDWith_Wrk])) a->n[n_Fgr_CDWith_Wrk] = b->n[n_Fgr__Wrk];
}

int SkiTaking_BlockWay(t_Fgr* fgr) {
  if (fgr == nullptr || fgr->n[n_Fgr__Wrk] != wrk_MainVert) return 0;
  if (ski2_now == 5) return 0;
  const int gear = Rulo[Rulo_Player].n[tCar::MoveMode];
  if (!(gear == 3 || (gear == 2 && org2n[org2::Medal_Turbo] > 0))) return 0;
  if (ski2_now == 0) return 1;
  // Once a draw has blocked, the result holds for 1500 ms instead of being drawn on every contact.
  // A failed draw opens no window, so the next contact draws again.
  if (SkiTaking_BlockWayMil > 0) return 1;
  const int hit = ski2_now <= 2 ? Rand2(0, 3) != 0 : Rand2(0, 1) != 0;
  if (!hit) return 0;
  SkiTaking_BlockWayMil = 1500;
  return 1;
}

void TryAvoidingAlterRadius(int kind, float& r) {
  // ski4_now acts as a percentage of half the radius range: 40 gives 0.8 r, 50 leaves r as it is,
  // 60 gives 1.2 r. Zero means no change, not a zero radius.
  if (kind == wrk_MainVert && ski4_now != 0) r = r * (2.0f * ski4_now / 100);
}

void WallBoom_MVertKameraSet1(t_Fgr* fgr) {
  if (fgr == nullptr || org2n[org2::HeroFreeLook] <= 0) return;
  const mV3& p = fgr->obb.pos;
  const mV3& f = fgr->obb.m[2];
  // Looks at a point 10 units ahead at the craft's own height, so pitch does not tilt the target
  // up or down.
  if (Camera1 != nullptr) Camera1->SetView(p.x + 10 * f.x, p.y, p.z + 10 * f.z);
  if (hWnd == nullptr) return;
  plat::Rect r = {0, 0, 0, 0};
  if (!plat::GetWindowRect(hWnd, &r)) return;
  // The cursor takes screen coordinates, hence the window's corner is added to the centre offsets.
  plat::SetCursorPos(r.left + Ekran.CentrX, r.top + Ekran.CentrY);
}

int Rulo_Player_OnGear3() { return Rulo[Rulo_Player].n[tCar::MoveMode] == 3 ? 1 : 0; }

// k = 1 returns a, and a larger k pulls the result toward b: 10 and 0 with k = 4 give 2.5. k must
// not be 0.
mV3 EnercPlusVec(mV3 a, mV3 b, float k) { return b + (a - b) / k; }
