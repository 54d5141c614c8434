// Behaviour of the solid scenery: blocks, walls and doors, the teleport.
#include "foundation/clock.h"
#include "foundation/geom.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/frame.h"
#include "game/hero.h"
#include "scene/scene.h"
#include "sim/pickups.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "world/world.h"

// Runs solid figures frame by frame, with their state held in each figure's numbered slots. The
// block handlers read the kind of the last toucher, answer it with a signal, a burst or a step
// change, then zero it so that one contact is handled once. Doors do not react to touches: WallOBB
// passes the order in n[30] to WallOBB_Door, which first fixes a target height and then climbs to
// it over later frames. The teleport works from two timers.
int Glob_SndLoopUniDoor = 34, Glob_SndUpDoorStop = 17, Glob_SndDnDoorStop = 18;

namespace {
inline int& Touch(t_Fgr* f) { return f->n[n_Fgr_CDWith_Wrk]; }
void Burst(const mV3& p) { MuS_Proc::_Create_Boom1(3, p, mV3(0, 1, 0), Rand2(5, 8)); }
void Darken(t_Fgr* f) {
  for (int i = nf_Fgr_ClrR; i <= nf_Fgr_ClrB; ++i) FloAddPro(f->nf[i], -0.15f, 0, 1);
}
}  // namespace

int FgrUpd_Sbor::GabarNorm_WarSensFor(int sensor, int k) {
  switch (sensor) {
    case 1: return k == wrk_MainVert ? 1 : 0;
    case 2: return k == wrk_Snar || k == wrk_Bomb ? 1 : 0;
    case 3: return k == wrk_WarBall || k == wrk_GromBall || (k >= wrk_Snar && k <= wrk_SnarV1);
    case 4:
      return k == wrk_WarBall || k == wrk_GromBall || k == wrk_SnarV1 || k == wrk_Vrag1 ||
                     k == wrk_VragWalker
                 ? 1 : 0;
    default: return 1;
  }
}

void FgrUpd_Sbor::GabarNorm_WarSens(t_Fgr* f) {
  // n[36] is the wait before the next firing and n[35] its length. With n[35] = 500 and 20 a
  // frame, GabarNorm already takes 20 off in the firing frame, so the sensor is ready again 25
  // frames later.
  if (GabarNorm_WarSensFor(f->n[33], Touch(f)) == 0 || f->n[36] > 0) return;
  f->n[36] = f->n[35];
  StdFgrTrigerMission(f);
  Burst(f->obb.pos + mV3(0, f->nf[nf_Fgr_StolbH], 0));
}

void FgrUpd_Sbor::AnimTex_GabTele(t_Fgr* f) {
  float step, period;
  switch (f->n[51]) {
    case 1: step = 0.0015f, period = 1; break;
    case 2: step = 0.002f, period = 10; break;
    case 3: step = 0.0017f, period = 10; break;
    default: return;
  }
  f->n[n_Fgr_UseTex1Tral] = 1;
  f->nf[nf_Fgr_Tex1TralY] += zn::FrT(step);
  // Subtracting keeps the overshoot, so the scroll does not jump: in mode 1 an offset of 1.01
  // becomes 0.01.
  if (f->nf[nf_Fgr_Tex1TralY] > period) f->nf[nf_Fgr_Tex1TralY] -= period;
}

void FgrUpd_Sbor::GabarNorm(t_Fgr* f) {
  if (f->n[n_Fgr_VersWrkIFC] == 1 && f->n[n_Fgr_ShowMesh] > 0) AnimTex_GabTele(f);
  if (Touch(f) > 0) {
    if (f->n[33] >= 0) GabarNorm_WarSens(f);
    pickup::Signal(f, org2::EffSpark_rask2);
    Touch(f) = 0;
  }
  if (f->n[36] > 0) f->n[36] -= gFrameTime;
}

// Steps run 20, 19, 18 and back to 20. The first touch only arms the block; in step 19
// wrk_PowerSnar hides it while other kinds may twist it, and step 18 is the hidden state.
void FgrUpd_Sbor::GabarMini(t_Fgr* f) {
  if (Touch(f) <= 0) return;
  switch (f->n[n_Fgr_LifeStep]) {
    case 20:
      f->n[n_Fgr_LifeStep] = 19;
      pickup::Signal(f, org2::EffSpark_MutantProc);
      f->n[92] = f->n[94], f->n[93] = f->n[95];
      break;
    case 19:
      if (Touch(f) == wrk_PowerSnar) {
        pickup::Signal(f, org2::EffSpark_rask4);
        f->n[n_Fgr_ShowMesh] = 0;
        f->n[n_Fgr_LifeStep] = 18;
      } else {
        pickup::Signal(f, org2::EffSpark_rask2);
        if (Rand2(1, 6) > 3) f->nf[nf_Fgr_RotY] += Rand2F(0, 15, 15);
      }
      break;
    case 18:
      if (gt3D::Distan1V(HeroV[1].pos, f->obb.pos) > 400 && Rand2(1, 500) == 250) {
        f->n[n_Fgr_LifeStep] = 20;
        f->n[n_Fgr_ShowMesh] = 1;
        f->nf[nf_Fgr_RotY] = 0;
        f->n[92] = f->n[96], f->n[93] = f->n[97];
      }
      break;
    default: break;
  }
  Touch(f) = 0;
}

// n[28] is the direction, 1 out to 0.7 and 2 back to 0, and n[29] the pause after each stroke. The
// limits 0.69 and 0.01 lie just short of the targets, so turning needs no exact float match.
void FgrUpd_Sbor::GabarKlinGorizV_DkrUpd(t_Fgr* f) {
  if (f->n[29] > 0) {
    f->n[29] -= gFrameTime;
    return;
  }
  float& x = f->nf[nf_Fgr_DkrTZ];
  if (f->n[28] == 1) {
    zn::Climbf(x, zn::FrT(0.0007f), 0.7f, 0.025f);
    if (x > 0.69f) f->n[29] = Rand2(50, 90), f->n[28] = 2;
  } else if (f->n[28] == 2) {
    zn::Climbf(x, zn::FrT(0.0008f), 0, 0.015f);
    if (x < 0.01f) f->n[29] = Rand2(290, 400), f->n[28] = 1;
  }
}

void FgrUpd_Sbor::GabarKlin(t_Fgr* f) {
  const int sub3 = f->n[n_Fgr_VersWrkIFC] == 3;
  if (sub3) GabarKlinGorizV_DkrUpd(f);
  if (Touch(f) <= 0) return;
  if (sub3 && f->n[28] > 0 && Touch(f) == wrk_PowerSnar) {
    Burst(f->obb.pos + mV3(0, 4, 0));
    Darken(f);
    // Freezes the part at its current offset and, by failing the test above, keeps later hits from
    // repeating the burst.
    f->n[28] = 0;
  }
  pickup::Signal(f, org2::EffSpark_rask2);
  Touch(f) = 0;
}

void FgrUpd_Sbor::GabarBriket(t_Fgr* f) {
  if (Touch(f) <= 0) return;
  // One wait is shared by the whole kind, so touching several in a row gives one spark. It is
  // tested for exactly 0, so the countdown has to stop there.
  if (glob_wait_brik_spark == 0) {
    glob_wait_brik_spark = 800;
    pickup::Signal(f, org2::EffSpark_rask2);
  }
  if (f->n[n_Fgr_LifeStep] == 20) {
    f->n[n_Fgr_LifeStep] = 19;
    f->n[92] = f->n[93];
    f->n[94] = f->n[95];
    f->n[27] = 0;
  }
  Touch(f) = 0;
}

void FgrUpd_Sbor::GabarBolt(t_Fgr* f) {
  if (Touch(f) <= 0) return;
  if (f->n[n_Fgr_LifeStep] == 20) {
    f->n[n_Fgr_LifeStep] = 19;
    StdFgrTrigerMission(f);
    if (f->n[n_Fgr_VersWrkIFC] != 0) {
      f->nf[nf_Fgr_StolbH] = 3.0f;
    } else {
      f->nf[nf_Fgr_FreeRadius] = 1.15f;
      f->nf[nf_Fgr_StolbH] = 2.6f;
    }
    Darken(f);
    Burst(f->obb.pos + mV3(0, 4, 0));
    pickup::Signal(f, org2::EffSpark_rask4);
  } else if (f->n[n_Fgr_LifeStep] != 19) {
    pickup::Signal(f, org2::EffSpark_rask2);
  }
  Touch(f) = 0;
}

void FgrUpd_Sbor::GabarStop(t_Fgr* f) {
  int& st = f->n[n_Fgr_LifeStep];
  if (Touch(f) > 0) {
    pickup::Signal(f, org2::EffSpark_rask4);
    if (st == 20) st = 19;
    Touch(f) = 0;
  }
  float& tilt = f->nf[nf_Fgr_DkrRotX];
  // A touch at rest plays a full swing: the tilt goes to -28, back to 0, then settles near -14,
  // where step 20 waits again. Touches during the swing spark without restarting it.
  switch (st) {
    case 19:
      zn::Climbf(tilt, zn::FrT(0.038f), -28, 0.2f);
      if (tilt < -27) st = 18;
      break;
    case 18:
      zn::Climbf(tilt, zn::FrT(0.046f), 0, 0.2f);
      if (tilt > -1) st = 17;
      break;
    case 17:
      zn::Climbf(tilt, zn::FrT(0.032f), -14, 0.2f);
      if (tilt < -13.9f) st = 20;
      break;
    default: break;
  }
}

void FgrUpd_Sbor::Wall_StartToUpDoor(t_Fgr* f) { f->nf[35] = f->obb.pos.y + f->nf[33]; }
void FgrUpd_Sbor::Wall_StartToDnDoor(t_Fgr* f) { f->nf[35] = f->obb.pos.y - f->nf[33]; }

int FgrUpd_Sbor::Wall_TryFinishMove(t_Fgr* f) {
  // A zero or negative speed would keep the door from reaching its target.
  if (f->nf[34] < 0.00005f) f->nf[34] = 0.00005f;
  if (zn::Climb2(f->obb.pos.y, zn::FrT(f->nf[34]), f->nf[35], 0.05f)) {
    // Keeps the finished order in n[31]. WallOBB_Door works out a new target only when n[31] is 0,
    // so a new order must reset it as well.
    f->n[31] = f->n[30];
    f->n[30] = 0;
    if (f->n[n_Fgr_ZvKan] >= 0) ZSrcMainKot_FreeKan(f->n[n_Fgr_ZvKan]);
    return 1;
  }
  if (f->n[n_Fgr_ZvKan] == -1)
    ZSrcMainKot_Zakaz(f, mV3(0, 0, 0), 0, Glob_SndLoopUniDoor, 1, 0.6f, 0.8f);
  return 0;
}

int FgrUpd_Sbor::WallOBB_Door(t_Fgr* f) {
  // Copied first because Wall_TryFinishMove zeroes n[30] on arrival, and the stop sound still
  // depends on the direction.
  const int st = f->n[30];
  if (st != 1 && st != 2) return 0;
  // The target is relative to the present height, so it is set once and -1 then marks the move as
  // running. Setting it each frame would push the target ahead of the door.
  if (f->n[31] == 0) {
    f->n[31] = -1;
    if (st == 1) Wall_StartToUpDoor(f);
    else Wall_StartToDnDoor(f);
  }
  if (Wall_TryFinishMove(f)) {
    if (st == 1)
      ZSrcMainKot_Zakaz(nullptr, f->obb.pos, 0, Glob_SndUpDoorStop, 0, 0.9f, Rand2F(0.95f, 1, 5));
    else
      ZSrcMainKot_Zakaz(nullptr, f->obb.pos, 0, Glob_SndDnDoorStop, 0, 0.5f,
                        Rand2F(0.68f, 0.72f, 4));
  }
  return 0;
}

void FgrUpd_Sbor::WallOBB(t_Fgr* f) {
  if (f->n[28] > 0) --f->n[28];
  if (f->n[30] >= 0) WallOBB_Door(f);
}

void FgrUpd_Sbor::TelePort(t_Fgr* f) {
  if (f->n[n_Fgr_ShowMesh] > 0) AnimTex_GabTele(f);
  Add_SvetBall(f, 50, 0.5f, 0.4f, 0.7f);
  if (f->n[29] > 0) {
    f->n[29] -= gFrameTime;
    return;
  }
  f->n[28] += gFrameTime;
  // At 20 a frame from 0, the sum is 4700 after 235 frames and the burst comes on the 236th.
  if (f->n[28] <= 4700) return;
  f->n[28] = 0;
  const mV3 p = f->obb.PointToGlobal(mV3(f->nf[24], f->nf[25], f->nf[26]));
  MuS_Proc::_Create_Boom1(1, p, p - f->obb.pos, Rand2(6, 9));
  ZSrcMainKot_Zakaz(nullptr, f->obb.pos, 0, 8, 0, 0.6f, Rand2F(0.4f, 0.45f, 5));
}
