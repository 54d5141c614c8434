// Gun turrets (415): life and regeneration, rail and zone moves with their
// sounds, aiming within the yaw window, cannon hits and rocket pairs.
#include <cmath>

#include "app/globals.h"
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
#include "render/camera.h"
#include "scene/scene.h"
#include "sim/enemies.h"
#include "sim/probe.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "world/shots.h"
#include "world/world.h"

// Runs a gun turret frame by frame: VragPushka_Update checks for death, regenerates, moves the
// turret along its rail or over the ground, waits out the pause after a shot, and then aims.
// Targeting turns the gun toward the hero and calls one of the two fire methods once it points
// right. A turret's own pause is n[38] and its rounds are n[28], while two global waits space out
// the shots of all turrets, one for cannons and one for rockets. The bonus here is paid once, on
// the fifth turret death.
int First5_PushkaBonus = 100;

namespace {
// Half the side of the square around a turret, measured in x and z only, inside which Update sets
// GameHero1_BlokFireKmd.
const float kSq32 = Pushki_halfNFire;

mV3 Muzzle(const t_Fgr* t) {
  return t->obb.pos + mV3(0, t->nf[nf_Fgr_DkrTX] + t->nf[nf_Fgr_DkrTY], 0);
}
void FreeSound(t_Fgr* t) {
  if (t->n[n_Fgr_ZvKan] >= 0) ZSrcMainKot_FreeKan(t->n[n_Fgr_ZvKan]);
}
void Sound(t_Fgr* owner, const mV3& p, int index, int loop, float gain, float pitch) {
  ZSrcMainKot_Zakaz(owner, p, 0, index, loop, gain, pitch);
}
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

float VragPushka_AimAngle(float num, float den) {
  // A ratio near the vertical would divide by almost zero, so the angle is given directly as 90,
  // -90 or 0. The ratio also loses the quadrant: 1 over -1 equals -1 over 1, which is why
  // Targeting corrects the yaw afterwards.
  if (std::fabs(den) < 0.000001f) return num > 0 ? 90.0f : (num < 0 ? -90.0f : 0.0f);
  return UgD_FromVec(num / den);
}

void FgrUpd_Sbor::VragPushka_Update(t_Fgr* t) {
  if (t->n[n_Fgr_LifeStep] <= 0) {
    FreeSound(t);
    return;
  }
  const mV3& h = HeroV[1].pos;
  const mV3& p = t->obb.pos;
  if (h.x >= p.x - kSq32 && h.x <= p.x + kSq32 && h.z >= p.z - kSq32 && h.z <= p.z + kSq32)
    GameHero1_BlokFireKmd = 1;
  // Death is checked before regeneration, so points gained in this frame cannot bring back a
  // turret that has run out.
  VragPushka_LifeProver(t);
  if (t->n[n_Fgr_LifeStep] == 50) VragPushka_AnRegener(t);
  // The sign of n_Fgr_u7 picks the way of moving; at 0 the turret stands still.
  if (t->n[n_Fgr_u7] < 0)
    VragPushka_RailVersMove(t);
  else if (t->n[n_Fgr_u7] > 0)
    VragPushka_TankVersMove(t);
  int* n = t->n;
  if (n[38] > 0) {
    n[38] -= gFrameTime;
    return;
  }
  // Without rounds the pause counter runs on below zero while the gun still follows the hero. Past
  // -2000 it jumps to half of n[39], so with 5500 the turret tracks for about 2000 and then rests
  // for 2750.
  if (n[28] <= 0) {
    n[38] -= gFrameTime;
    if (n[38] < -2000) n[38] = n[39] / 2;
  }
  if (Fgr_NearToHero(t, t->nf[nf_Fgr_uf6]) && n[30] > 0) VragPushka_Targeting(t);
}

void FgrUpd_Sbor::VragPushka_AnRegener(t_Fgr* t) {
  int* n = t->n;
  if (n[34] < n[35]) {
    n[6] -= gFrameTime;
    // The timer goes from 3000 to below 1000, so 5 points come back about every 2000 of frame
    // time.
    if (n[6] < 1000) {
      n[6] = 3000;
      n[34] += 5;
    }
  }
  // The last step can overshoot: 98 of 100 becomes 103 and is cut to 100.
  if (n[34] > n[35]) n[34] = n[35];
}

void FgrUpd_Sbor::VragPushka_LifeProver(t_Fgr* t) {
  int* n = t->n;
  // n[5] is cleared below, which makes the death effects run once even though n[34] stays under 1.
  if (n[34] >= 1 || n[5] <= 0) return;
  StdFgrTrigerMission(t);
  // These are the launch kinds of the two rocket sides; at 0 neither side launches.
  n[36] = n[37] = 0;
  n[5] = 0;
  if (First5_PushkaCount <= 4) ++First5_PushkaCount;
  // The count stops at 5 and the bonus is zeroed once paid, so a sixth death finds nothing left to
  // pay.
  if (First5_PushkaCount > 4 && First5_PushkaBonus != 0) {
    Count1.Add_RecScores(First5_PushkaBonus, 1, 1);
    First5_PushkaBonus = 0;
    HeroAruj_TryAddMaxKlvIn(3);
  }
  n[n_Fgr_ExtraMesh1] = -1;
  n[n_Fgr_Tex3] = 0;
  n[n_Fgr_Tex3_] = 15;
  n[n_Fgr_ExtraMesh2] = -1;
  n[n_Fgr_ExtraMesh3] = -1;
  // One unit below the muzzle height; the blast starts lower still, and the smoke at the muzzle.
  const float y0 = t->nf[nf_Fgr_DkrTX] + t->nf[nf_Fgr_DkrTY] - 1;
  const mV3 p = t->obb.pos;
  const int count = Rand2(10, 12);
  const float dy = Rand2F(1, 3, 100);
  MuS_Proc::_Create_BoomExplsn(3, p + mV3(0, y0 - dy, 0), mV3(0, 1, 0), count, 4, 5, 0.07f, 1);
  Game_AddFreeSmoke1(p + mV3(0, y0 + 1, 0), 0.5f, 3000, 0.9f, 0.9f, 0.9f, 0.003f, 7, 9);
  MuS_Proc::_Create_KubSigFree(5, org2n[org2::EffSpark_MutantProc], p + mV3(0, y0, 0), 0.01f, 2,
                               3, 1, 0.85f, 0.5f, 0.7f);
  MuS_Proc::_Create_KubSigFree(5, org2n[org2::EffSpark_rask2], p + mV3(0, y0 + 3, 0), 0.006f,
                               1.5f, 2, 0.8f, 0.8f, 0.2f, 0.6f);
  FreeSound(t);
  Sound(nullptr, p, 46, 0, 0.85f, Rand2F(0.75f, 0.85f, 20));
  Sound(nullptr, p, 38, 0, 1.0f, Rand2F(0.9f, 1, 3));
  switch (n[n_Fgr_VersWrkIFC]) {
    case 1: case 2: t->nf[nf_Fgr_StolbH] = 12, t->nf[nf_Fgr_YFloor2] = 1.0f; break;
    case 3: t->nf[nf_Fgr_StolbH] = 3, t->nf[nf_Fgr_YFloor2] = 0.5f; break;
    case 4: t->nf[nf_Fgr_StolbH] = 2.5f, t->nf[nf_Fgr_YFloor2] = 0.8f; break;
    default: break;
  }
}

void FgrUpd_Sbor::VragPushka_OnActivate(t_Fgr* t) {
  int* n = t->n;
  const int a = n[n_Fgr_DoOrder_];
  switch (n[n_Fgr_DoOrder]) {
    case 2:
      // Argument 0 also clears n[5], so VragPushka_LifeProver returns early and no blast is shown;
      // argument 1 leaves n[5] alone and the full death follows.
      if (a == 0) {
        n[34] = 0;
        n[5] = 0;
      } else if (a == 1) {
        n[34] = 0;
      }
      break;
    // Zero or a negative argument stands for a default: 2 more rounds here, then 10 rounds and a
    // pause of 5500 in the next two orders.
    case 3: n[28] += a <= 0 ? 2 : a; break;
    case 4: n[28] = a <= 0 ? 10 : a; break;
    case 5: n[39] = a <= 0 ? 5500 : a; break;
    case 6: t->nf[35] = static_cast<float>(Clamp(a, 0, 360)); break;
    case 7: t->nf[36] = static_cast<float>(Clamp(a, 10, 120)); break;
    // The argument is in thousandths: 20 gives a yaw speed of 0.02, which Targeting uses.
    case 8: t->nf[37] = static_cast<float>(Clamp(a, 5, 60)) / 1000.0f; break;
    case 9: t->nf[38] = static_cast<float>(Clamp(a, 100, 500)); break;
    default: break;
  }
  // Both fields are cleared so that an order is carried out once.
  n[n_Fgr_DoOrder] = n[n_Fgr_DoOrder_] = 0;
}

void FgrUpd_Sbor::VragPushka_Targeting(t_Fgr* t) {
  const mV3 m = Muzzle(t);
  const mV3& h = HeroV[1].pos;
  cdOBB work;
  work.pos = m;
  work.GL_LookAtPoint(h);
  const mV3 f = work.m[2];
  float pitch = VragPushka_AimAngle(f.y, f.z);
  float yaw = VragPushka_AimAngle(f.x, f.z);
  // Puts back the quadrant when the hero is on the lower z side: 30 becomes -150 and -30 becomes
  // 150.
  if (t->obb.pos.z > h.z) yaw += yaw > 0 ? -180.0f : 180.0f;
  CCamera cam;
  cam.PositionCamera(m.x, m.y, m.z, h.x, h.y, h.z, 0, 1, 0);
  float* nf = t->nf;
  const float lo = nf[35] - nf[36], hi = nf[35] + nf[36];
  // Moves the yaw by a full turn when the window crosses the 180 seam. With centre 170 and half
  // width 30 the window is 140 to 200, and a yaw of -175 becomes 185, which lies inside.
  if (nf[35] > 0) {
    if (yaw < lo && yaw < nf[35] - 180) yaw += 360;
  } else if (yaw > hi && yaw > nf[35] + 180) {
    yaw -= 360;
  }
  // Outside its limits the gun still turns as far as it may, but the out flag keeps it from
  // firing.
  int out = 0;
  if (yaw < lo) yaw = lo, out = 1;
  if (yaw > hi) yaw = hi, out = 1;
  if (pitch < -42) pitch = -42, out = 1;
  if (pitch > 70) pitch = 70, out = 1;
  // The old angles must be kept before the turn, since the fire methods compare them with the new
  // ones to see how far the gun swung in this frame.
  nf[nf_Fgr_OldRotX] = nf[nf_Fgr_RotX];
  nf[nf_Fgr_OldRotY] = nf[nf_Fgr_RotY];
  zn::Climbf(nf[nf_Fgr_RotX], zn::FrT(0.02f), pitch, 2);
  zn::Climbf(nf[nf_Fgr_RotY], zn::FrT(nf[37]), yaw, 2);
  if (t->n[28] <= 0 || out) return;
  // Only whole degrees are compared: 12.1 and 12.9 agree, 12.9 and 13.0 do not.
  if (static_cast<int>(nf[nf_Fgr_RotX]) != static_cast<int>(pitch) ||
      static_cast<int>(nf[nf_Fgr_RotY]) != static_cast<int>(yaw))
    return;
  if (t->n[30] == 1)
    VragPushka1_Fire(t);
  else if (t->n[30] == 2)
    VragPushka2_Fire(t, &cam);
}

void FgrUpd_Sbor::VragPushka1_Fire(t_Fgr* t) {
  if (Glob_MomentFire_WaitNewStart > 0) return;
  const int medal = org2n[org2::Medal_Bolt];
  if (medal > 0 && Rand2(1, 6) <= 3) {
    t->n[38] = Rand2(1000, 1500);
    return;
  }
  // A failed draw sets no pause, so the turret may try again in the next frame.
  if (!(Rand2(1, 9) > 6)) return;
  const float v = HeroV[1].kph;
  if (v > 112) return;
  if (std::fabs(t->nf[nf_Fgr_RotY] - t->nf[nf_Fgr_OldRotY]) >= 18) return;
  const mV3 p1 = Muzzle(t), p2 = HeroV[1].pos;
  if (Otrez_PereFgrs(t, p1, p2, 0) != 0 || Otrez_PereLandPlato(p1, p2) != 0) return;
  int hit;
  if (medal < 0 || Fgr_NearToHero(t, 32)) {
    hit = 1;
  } else {
    // A draw above 3 can hit. With even draws that is 1 in 4 above speed 75, 5 in 7 below 30 and 4
    // in 8 between; beyond 170 units a second draw must succeed as well.
    hit = v > 75 ? Rand2(1, 4) : (v < 30 ? Rand2(2, 8) : Rand2(0, 7));
    if (hit <= 3)
      hit = 0;
    else
      hit = gt3D::Distance(p2, p1) > 170 ? Rand2(0, 1) : 1;
  }
  const mV3 d = gt3D::Normalize(p2 - p1);
  MuS_Proc::_Create_BoomExplsn(5, p1, d, Rand2(7, 9), 2, 3, 0.07f, 1);
  const mV3 q = p1 + d * 10.0f;
  const int sub = t->n[n_Fgr_VersWrkIFC];
  if (sub == 1) {
    Game_AddFreeSmoke1(q, 0.5f, 1800, 0.9f, 0.8f, 0.7f, 0.006f, 5, 8);
    Sound(nullptr, q, 15, 0, 1.0f, Rand2F(0.9f, 1, 10));
  } else if (sub == 3) {
    Sound(nullptr, q, 14, 0, 1.0f, Rand2F(0.9f, 1, 10));
  }
  if (hit == 1) {
    GameStatBar_OneWaySendSys(69, 2240);
    org2n[org2::Hero_NoGravita] = 0;
    const int s = ski3_now;
    // A higher ski3_now lowers the damage: for sub 1 the range is 150 to 185 at 0 and 130 to 177
    // at 2.
    const int dmg = sub == 1 ? Rand2(150 - 10 * s, 185 - 4 * s) : Rand2(105 - s, 120 - 4 * s);
    Count1.DamagePlayer(0, dmg, 0);
    MuS_Proc::_Create_Boom1(5, p2, mV3(0, 1, 0), org2n[org2::PatronBlueEffDolei]);
    Sound(nullptr, p2, 45, 0, 0.5f, Rand2F(0.8f, 0.9f, 10));
    if (Fgr_MVert.fgr != nullptr) {
      t_Fgr& craft = Fgr_MVert.fgr[0];
      craft.obb.Move(d * 3.0f);
      // The box is kept apart from obb, so it has to follow the push.
      craft.box.SinhroToPivot(craft.obb.pos.x, craft.obb.pos.y, craft.obb.pos.z);
    }
  } else {
    mV3 s = gt3D::Normalize(gt3D::Cross(d, mV3(0, 1, 0))) * Rand2F(3, 5, 100);
    if (Rand2(1, 6) <= 3) s = s * -1.0f;
    // A miss bursts 3 to 5 units to one side of the hero and 5 to 8 beyond.
    const mV3 i = p2 + s + d * Rand2F(5, 8, 30);
    MuS_Proc::_Create_Boom1(1, i, d, org2n[org2::PatronBlueEffDolei]);
    Sound(nullptr, i, 46, 0, 0.7f, Rand2F(0.95f, 1, 5));
  }
  t->n[28] -= 1;
  t->n[38] = Rand2(900, 3000) + t->n[39];
  Glob_MomentFire_WaitNewStart = 1350;
}

void FgrUpd_Sbor::VragPushka2_Fire(t_Fgr* t, CCamera* cam) {
  if (Glob_SnarV1_WaitNewStart > 0) return;
  if (Rand2(1, 6) <= 3) return;
  if (std::fabs(t->nf[nf_Fgr_RotY] - t->nf[nf_Fgr_OldRotY]) >= 8) return;
  cam->ToMatrix3MySwap(Snar_IFC_Mtr);
  const mV3 m = Muzzle(t);
  const int sub = t->n[n_Fgr_VersWrkIFC];
  Sound(nullptr, m, 42, 0, 1.0f,
        sub == 4 ? Rand2F(0.8f, 0.9f, 10) : Rand2F(0.7f, 0.8f, 10));
  const mV3 f = gt3D::Normalize(Snar_IFC_Mtr.row[2]) * 2.5f;
  const mV3 r = gt3D::Normalize(Snar_IFC_Mtr.row[0]) * t->nf[nf_Fgr_x5];
  const int variant[2] = {t->n[36], t->n[37]};
  for (int side = 0; side < 2; ++side) {
    // Snar_AnZakaz gets its start point and owner through globals, so they are filled anew for
    // each side and the owner is cleared after the call.
    Snar_IFC_StPos = side == 0 ? m + f - r : m + f + r;
    Snar_IFC_pOrigin = t;
    if (variant[side] == 1)
      Snar_AnZakaz(wrk_SnarV1, 0);
    else if (variant[side] == 11)
      Snar_AnZakaz(wrk_SnarV1, 1);
    Snar_IFC_pOrigin = nullptr;
  }
  // A salvo costs two rounds even when one side launches nothing; a count of 1 drops to -1, which
  // the checks treat as empty.
  t->n[28] -= 2;
  t->n[38] = Rand2(500, 2000) + t->n[39];
  Glob_SnarV1_WaitNewStart = 2300;
}

void FgrUpd_Sbor::VragPushka_RailVersMove(t_Fgr* t) {
  int* n = t->n;
  int event = -1;
  // The states go round: -1 drives to the first end, -20 waits there, -2 drives to the second end,
  // -10 waits there, then -1 again. The direction is flipped on arrival, so it is already right
  // when the wait ends.
  switch (n[40]) {
    case -1:
    case -2: {
      t->Translate(t->freeNaprav, zn::FrT(t->nf[nf_Fgr_x4]));
      const int first = n[40] == -1;
      const mV3 end = first ? mV3(t->nf[24], t->nf[25], t->nf[26])
                            : mV3(t->nf[30], t->nf[31], t->nf[32]);
      if (gt3D::Kubs_3D_Pere(t->obb.pos, end, 3)) {
        n[41] = Rand2(2300, 4100);
        n[40] = first ? -20 : -10;
        t->freeNaprav = t->freeNaprav * -1.0f;
        event = 1;
      } else {
        event = 0;
      }
      break;
    }
    case -20:
    case -10:
      if (n[41] < 1) {
        n[40] = n[40] == -20 ? -2 : -1;
        event = 2;
      }
      n[41] -= gFrameTime;
      break;
    default: break;
  }
  if (event >= 0) VragPushka_RailVersMoveZvu(t, event);
}

void FgrUpd_Sbor::VragPushka_TankVersMove(t_Fgr* t) {
  int* n = t->n;
  float* nf = t->nf;
  if (n[41] <= 0) {
    n[41] = Rand2(5500, 8700);
    VragPushka_TankVersMoveZvu(t, 2);
  }
  // n[41] holds one cycle: the turret stands while it is above 4199 and drives for the rest. From
  // 6000 it stands for about 1800 and drives for about 4200.
  if (n[41] <= 4199) {
    t->Move1(zn::FrT(nf[nf_Fgr_x4]), n[42] == 1 ? 1 : 3);
    float y = 0;
    if (Land_Wld::OtrezY_PereAnBase(y, t->obb.pos, 5) != 0) {
      t->obb.pos.y = y + 0.25f;
      t->box.SinhroToPivot(t->obb.pos.x, t->obb.pos.y, t->obb.pos.z);
    }
    const mV3& p = t->obb.pos;
    // nf[24] and nf[26] are the centre of the zone, nf[30] and nf[32] its half sizes; a rail
    // turret uses the same fields for its end points.
    if (std::fabs(p.x - nf[24]) > nf[30] || std::fabs(p.z - nf[26]) > nf[32]) {
      VragPushka_TankVersMoveZvu(t, 1);
      n[41] = Rand2(5800, 6400);
      // At least 6200 here outlasts the stand that follows, at most about 2200, so no new draw
      // undoes the reversal before the turret drives back.
      n[43] = Rand2(6200, 8000);
      nf[nf_Fgr_x4] = -nf[nf_Fgr_x4];
    } else {
      VragPushka_TankVersMoveZvu(t, 0);
    }
  } else if (n[43] <= 0) {
    n[43] = Rand2(6200, 8000);
    n[42] = Rand2(0, 1);
    if (Rand2(0, 1) == 1) nf[nf_Fgr_x4] = -nf[nf_Fgr_x4];
  }
  n[41] -= gFrameTime;
  n[43] -= gFrameTime;
}

void FgrUpd_Sbor::VragPushka_RailVersMoveZvu(t_Fgr* t, int event) {
  const mV3 p = t->obb.pos;
  if (event == 0) {
    // Event 0 comes on each moving frame, so the loop is started only when no channel is held. The
    // loop is ordered with the turret as owner, the single sounds with none.
    if (t->n[n_Fgr_ZvKan] < 0) Sound(t, p, 24, 1, 0.5f, Rand2F(0.8f, 0.85f, 5));
  } else if (event == 1) {
    FreeSound(t);
    Sound(nullptr, p, 19, 0, 0.7f, Rand2F(0.8f, 0.85f, 5));
  } else if (event == 2) {
    FreeSound(t);
    Sound(nullptr, p, 25, 0, 0.6f, Rand2F(0.65f, 0.75f, 10));
  }
}

void FgrUpd_Sbor::VragPushka_TankVersMoveZvu(t_Fgr* t, int event) {
  const mV3 p = t->obb.pos;
  if (event == 0) {
    if (t->n[n_Fgr_ZvKan] < 0) Sound(t, p, 23, 1, 0.45f, Rand2F(0.85f, 0.95f, 10));
  } else if (event == 1) {
    FreeSound(t);
    Sound(nullptr, p, 16, 0, 0.7f, Rand2F(0.8f, 0.85f, 5));
  } else if (event == 2) {
    FreeSound(t);
    Sound(nullptr, p, 19, 0, 0.7f, Rand2F(0.7f, 0.75f, 5));
  }
}
